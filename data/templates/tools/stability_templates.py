#!/usr/bin/env python3
"""Writes the installed line templates of the verification page (force table VXM_AN00-02,
VXM_AN10; safety-factor verification VXM_AN03-06, AN20-23, AN41; H30 verification
VQZ_AN11-14, 19, 20, 31-33, 37, 38) and of the anchor pages (VQZ_TBL21-24, 31-34, 51-54,
61-64, 45, 46; VXM_ANK0-5; the push wave's VXM_TSUAN04).

Run from anywhere: python3 data/templates/tools/stability_templates.py
Field widths are those of the page's formats ("%10.3f" is 10 columns), so the decimal
points line up down a table.
"""
from pfm import Line, write

# ---- force table: name 4 (16), V 23 (10), H 35 (10), M(V) 49 (12), M(H) 65 (12) ----
NAME, V, H, MV, MH = 4, 23, 35, 49, 65
HEAD = Line().at(NAME, "項    目").right(V + 10, "鉛直力 V").right(H + 10, "水平力 H") \
    .right(MV + 12, "抵抗モーメント").right(MH + 12, "転倒モーメント")
UNITS = Line().right(V + 10, "(kN/m)").right(H + 10, "(kN/m)").right(MV + 12, "(kN・m/m)") \
    .right(MH + 12, "(kN・m/m)").rule()
write("VXM_AN00.PFM", [HEAD, UNITS])
write("VXM_AN10.PFM", [Line().at(V + 4, "〈滑動用の値〉").at(MV + 6, "〈転倒用の値〉"), HEAD, UNITS])
write("VXM_AN01.PFM", [
    Line().field(NAME, 1, 16).field(V, 2, 10).field(H, 3, 10).field(MV, 4, 12).field(MH, 5, 12)])
write("VXM_AN02.PFM", [
    Line().at(NAME).rule(),
    Line().at(NAME, "合    計").field(V, 1, 10).field(H, 2, 10).field(MV, 3, 12).field(MH, 4, 12)])

# ---- safety-factor verification ----
SLIDE = "   [滑 動]"
OVER = "   [転 倒]"
PLAIN = "         (アンカーを考慮しない場合 F = {%s})"
write("VXM_AN03.PFM", [
    SLIDE, "     F = f・V / H = {02:5} × {00:10} / {01:10} = {03}"])
write("VXM_AN20.PFM", [
    SLIDE, "     F = f・(V + TV) / (H - TH)",
    "       = {02:5} × ({00:10} + {20:10}) / ({01:10} - {21:10}) = {03}", PLAIN % "24"])
write("VXM_AN22.PFM", [
    SLIDE, "     F = (f・(V + TV) + TH) / H",
    "       = ({02:5} × ({00:10} + {20:10}) + {21:10}) / {01:10} = {03}", PLAIN % "24"])
write("VXM_AN41.PFM", [
    SLIDE, "     F = f・(V + TV + TH) / H",
    "       = {02:5} × ({00:10} + {20:10} + {21:10}) / {01:10} = {03}", PLAIN % "24"])
write("VXM_AN04.PFM", [
    OVER, "     F = ΣM$SV$Z / ΣM$SH$Z = {07:12} / {08:12} = {09}"])
write("VXM_AN21.PFM", [
    OVER, "     F = (ΣM$SV$Z + M(TV)) / (ΣM$SH$Z - M(TH))",
    "       = ({07:12} + {22:12}) / ({08:12} - {23:12}) = {09}", PLAIN % "25"])
write("VXM_AN23.PFM", [
    OVER, "     F = (ΣM$SV$Z + M(TV) + M(TH)) / ΣM$SH$Z",
    "       = ({07:12} + {22:12} + {23:12}) / {08:12} = {09}", PLAIN % "25"])
write("VXM_AN05.PFM", [
    OVER,
    "     x = (ΣM$SV$Z - ΣM$SH$Z) / V = ({07:12} - {08:12}) / {00:10} = {09:6} (m)",
    "     e = B/2 - x = {10:6} / 2 - {17:6} = {11:6} (m)",  # 17: x as a term
    "     |e| = {16:6}  {15:2}  B/{13} = {12:6} (m)  ... {14}"])
write("VXM_AN06.PFM", [
    OVER,
    "     d = (ΣM$SV$Z - ΣM$SH$Z) / V = ({07:12} - {08:12}) / {00:10} = {09:6} (m)",
    "     d = {09:6}  {15:2}  B/{13} = {12:6} (m)   (B = {10:6} m)  ... {14}"])

# ---- H30 verification ----
RD, SD = "     耐力  R$Sd$Z = ", "     作用  S$Sd$Z = "
KN, KNM = " (kN/m)", " (kN・m/m)"
write("VQZ_AN11.PFM", [
    SLIDE,
    RD + "γ$SR$Z・μ・V = {04:4}×{03:5}×{01:9} = {06:9}" + KN,
    SD + "γ$SS$Z・H = {05:4}×{02:9} = {07:9}" + KN])
write("VQZ_AN12.PFM", [
    SLIDE,
    RD + "γ$SR$Z・μ・(V + TV) = {04:4}×{03:5}×({01:9} + {08:8}) = {06:9}" + KN,
    SD + "γ$SS$Z・(H {00:3}) = {05:4}×({02:9} {09:11}) = {07:9}" + KN])
write("VQZ_AN13.PFM", [
    SLIDE,
    RD + "γ$SR$Z・(μ・(V + TV) {00:3})",
    "                = {04:4}×({03:5}×({01:9} + {08:8}) {09:11}) = {06:9}" + KN,
    SD + "γ$SS$Z・H = {05:4}×{02:9} = {07:9}" + KN])
write("VQZ_AN14.PFM", [
    SLIDE,
    RD + "γ$SR$Z・μ・(V + TV {00:3})",
    "                = {04:4}×{03:5}×({01:9} + {08:8} {09:11}) = {06:9}" + KN,
    SD + "γ$SS$Z・H = {05:4}×{02:9} = {07:9}" + KN])
write("VQZ_AN31.PFM", [
    OVER,
    RD + "γ$SR$Z・ΣM$SV$Z = {04:4}×{01:10} = {06:10}" + KNM,
    SD + "γ$SS$Z・ΣM$SH$Z = {05:4}×{02:10} = {07:10}" + KNM])
write("VQZ_AN32.PFM", [
    OVER,
    RD + "γ$SR$Z・(ΣM$SV$Z + MTV) = {04:4}×({01:10} + {08:9}) = {06:10}" + KNM,
    SD + "γ$SS$Z・(ΣM$SH$Z {00:4}) = {05:4}×({02:10} {09:12}) = {07:10}" + KNM])
write("VQZ_AN33.PFM", [
    OVER,
    RD + "γ$SR$Z・(ΣM$SV$Z + MTV {00:4})",
    "                = {04:4}×({01:10} + {08:9} {09:12}) = {06:10}" + KNM,
    SD + "γ$SS$Z・ΣM$SH$Z = {05:4}×{02:10} = {07:10}" + KNM])
RATIO = "     {10}  m・S$Sd$Z/R$Sd$Z = {01:4}×{02:9} / {03:9} = {04:6}  {05}"
RATIO_PLAIN = "                 (アンカーを考慮しない場合 {06:6})"
for plain, anchored in (("VQZ_AN19.PFM", "VQZ_AN20.PFM"), ("VQZ_AN37.PFM", "VQZ_AN38.PFM")):
    write(plain, [RATIO])
    write(anchored, [RATIO, RATIO_PLAIN])

# ---- anchor tension tables: label 4 (10), per situation i two columns of 8 ----
def sit_col(i):
    return 16 + 20 * i


def tension_head(m):
    names, kinds, units = Line().at(4, "検討点"), Line(), Line()
    for i in range(m):
        names.field(sit_col(i), 2 * i + 1, 18)
        kinds.right(sit_col(i) + 8, "滑 動").right(sit_col(i) + 18, "転 倒")
        units.right(sit_col(i) + 8, "(kN/m)").right(sit_col(i) + 18, "(kN/m)")
    return [names, kinds, units.rule()]


def tension_row(m):
    row = Line().field(4, 0, 10)
    for i in range(m):
        row.field(sit_col(i), 2 * i + 1, 8).field(sit_col(i) + 10, 2 * i + 2, 8)
    return [row]


def uplift_head(m):
    names, units = Line().at(4, "潮  位"), Line()
    for i in range(m):
        names.field(16 + 14 * i, i + 1, 12)
        units.right(16 + 14 * i + 8, "(kN/m)")
    return [names, units.rule()]


def uplift_row(m):
    row = Line().field(4, 0, 10)
    for i in range(m):
        row.field(16 + 14 * i, i + 1, 8)
    return [row]


for m in range(1, 5):
    write("VQZ_TBL%02d.PFM" % (20 + m), tension_head(m))
    write("VQZ_TBL%02d.PFM" % (30 + m), tension_row(m))
    write("VQZ_TBL%02d.PFM" % (50 + m), uplift_head(m))
    write("VQZ_TBL%02d.PFM" % (60 + m), uplift_row(m))

# ---- anchor components per check point: label 4 (10), TV 16 (9), TH 28 (9),
# xa - x 40 (7), ya - y 50 (7), M(TV) 60 (11), M(TH) 74 (11) ----
write("VQZ_TBL45.PFM", [
    Line().at(4, "検討点").right(25, "TV").right(37, "TH").right(47, "x$Sa$Z - x")
    .right(57, "y$Sa$Z - y").right(71, "M(TV)").right(85, "M(TH)"),
    Line().right(25, "(kN/m)").right(37, "(kN/m)").right(47, "(m)").right(57, "(m)")
    .right(71, "(kN・m/m)").right(85, "(kN・m/m)").rule()])
# The push wave's table takes its lever arms from the check point to the anchor head.
write("VXM_TSUAN04.PFM", [
    Line().at(4, "検討点").right(25, "TV").right(37, "TH").right(47, "x - x$Sa$Z")
    .right(57, "y - y$Sa$Z").right(71, "M(TV)").right(85, "M(TH)"),
    Line().right(25, "(kN/m)").right(37, "(kN/m)").right(47, "(m)").right(57, "(m)")
    .right(71, "(kN・m/m)").right(85, "(kN・m/m)").rule()])
write("VQZ_TBL46.PFM", [
    Line().field(4, 1, 10).field(16, 3, 9).field(28, 4, 9).field(40, 5, 7).field(50, 6, 7)
    .field(60, 7, 11).field(74, 8, 11)])

# ---- body length: name 4 (24), T 30 (8), then the bond values ----
def length_head(formula, columns):
    head, units = Line().at(4, "状    態").right(38, "T"), Line().right(38, "(kN/本)")
    for end, title, unit in columns:
        head.right(end, title)
        units.right(end, unit)
    return [Line().at(4, formula), head, units.rule()]


BOND = [(48, "D", "(mm)"), (58, "τ$Sa$Z", "(N/mm$U2$Z)"), (70, "l$Sa$Z", "(mm)")]
write("VXM_ANK0.PFM", length_head("テンドン付着長  l$Sa$Z = T・1000 / (π・D・τ$Sa$Z)", BOND))
write("VXM_ANK4.PFM", length_head(
    "テンドン付着長  l$Sa$Z = T・1000 / (U・τ$Sa$Z)   U: テンドン周長",
    [(48, "U", "(mm)")] + BOND[1:]))
BOND_ROW = Line().field(4, 0, 24).field(30, 1, 8).field(42, 2, 6).field(52, 3, 6) \
    .field(62, 4, 8)
write("VXM_ANK1.PFM", [BOND_ROW])
write("VXM_ANK5.PFM", [BOND_ROW])
write("VXM_ANK2.PFM", length_head(
    "アンカー体長  l$Sg$Z = T・1000・F$Ss$Z / (π・d・τ)",
    [(46, "F$Ss$Z", ""), (56, "d", "(mm)"), (66, "τ", "(N/mm$U2$Z)"), (78, "l$Sg$Z", "(mm)")]))
write("VXM_ANK3.PFM", [
    Line().field(4, 0, 24).field(30, 1, 8).field(42, 2, 4).field(51, 3, 5).field(60, 4, 6)
    .field(70, 5, 8)])
