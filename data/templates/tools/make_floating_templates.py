#!/usr/bin/env python3
"""Writes the installed line templates of the caisson floating-stability page
(<NN>FYJ<kk>.PDT): the weight tables VXM_FU00-03, the balance of moments VXM_FU06, FU15, the totals VXM_FU09-11, the draught
VXM_FU05, FU12, FU13, the freeboard VXM_FU14, FU19, the installation margin VXM_FU16,
the water plane VXM_FU07, FU20 with the sea-water rooms VXM_FU21, and GM VXM_FU08.

Run from anywhere: python3 data/templates/tools/make_floating_templates.py
The line counts follow the page's keep-together counts: a part row and its head are two
lines each (name in two lines; x, W・x on the first, y, W・y on the second), the totals
and sea-water rows one, the free-surface water-plane block five. Field widths are those
the page writes (funFmtNum widths), so the decimal points line up down a table.
"""
from pfm import Line, write

M = "(m)"
KN = "(kN)"
KNM = "(kN・m)"

# ---- part tables: name 0 (14), a×b×c 15 (27), count end 47, V end 58, W end 69,
# x / y end 78, W・x / W・y end 91 ----
NAME, DIMS, COUNT, VOL, WT, ARM, MOM = 0, 15, 47, 58, 69, 78, 91
write("VXM_FU00.PFM", [
    Line().at(NAME + 1, "名称").at(DIMS + 2, "寸法 a×b×c").right(COUNT, "個数")
    .right(VOL, "体積").right(WT, "重量").right(ARM, "x").right(MOM, "W・x"),
    Line().at(DIMS + 2, M).right(VOL, "(m$U3$Z)").right(WT, KN).right(ARM, "y")
    .right(MOM, "W・y").rule(),
])


def row(with_name):
    l1 = Line()
    if with_name:
        l1.field(NAME, 1, 14)
    l1.field(DIMS, 3, 27).value(COUNT, 4, 4).value(VOL, 5, 10).value(WT, 6, 10)
    l1.value(ARM, 7, 8).value(MOM, 8, 12)
    l2 = Line()
    if with_name:
        l2.field(NAME, 2, 14)
    l2.value(ARM, 9, 8).value(MOM, 10, 12)
    return [l1, l2]


write("VXM_FU01.PFM", row(True))
write("VXM_FU03.PFM", row(False))
write("VXM_FU02.PFM", [
    Line().at(NAME + 1, "合計").value(VOL, 1, 10).value(WT, 2, 10).value(ARM, 3, 8)
    .value(MOM, 4, 12),
    Line().value(ARM, 5, 8).value(MOM, 6, 12).rule(),
])

# ---- totals: name 1 (14), W end 32, x end 42, y end 52, W・x end 66, W・y end 80 ----
TN, TW, TX, TY, TMX, TMY = 1, 32, 42, 52, 66, 80
write("VXM_FU09.PFM", [
    Line().at(TN + 1, "名称").right(TW, "重量 (kN)").right(TX, "x (m)").right(TY, "y (m)")
    .right(TMX, "W・x " + KNM).right(TMY, "W・y " + KNM).rule()])
write("VXM_FU10.PFM", [
    Line().field(TN, 1, 14).value(TW, 2, 10).value(TX, 3, 8).value(TY, 4, 8).value(TMX, 5, 12)
    .value(TMY, 6, 12)])
write("VXM_FU11.PFM", [
    Line().at(TN + 1, "合計").value(TW, 1, 10).value(TX, 2, 8).value(TY, 3, 8)
    .value(TMX, 4, 12).value(TMY, 5, 12).rule()])

# ---- draught ----
DRAFT = "   ■ 喫水"
write("VXM_FU05.PFM", [
    "", DRAFT,
    "     d = (ΣW - V$Sf$Z・γ$Sw$Z) / (γ$Sw$Z・B・L)",
    "       = ({01:10} - {04:8} × {05:4}) / ({05:4} × {06:6} × {07:6}) = {08:6} (m)",
    "         V$Sf$Z : フーチング部の体積 (m$U3$Z)"])
write("VXM_FU12.PFM", [
    "", DRAFT,
    "     d = (ΣW - (V$Sf$Z + V$Sm$Z)・γ$Sw$Z) / (γ$Sw$Z・B・L)",
    "       = ({01:10} - ({04:8} + {09:8}) × {05:4}) / ({05:4} × {06:6} × {07:6}) = {08:6} (m)",
    "         V$Sf$Z : フーチング部の体積, V$Sm$Z : フーチング下の摩擦増大マットの体積 (m$U3$Z)"])
write("VXM_FU13.PFM", [
    "", DRAFT,
    "     d = ΣW / (γ$Sw$Z・B・L)",
    "       = {01:10} / ({05:4} × {06:6} × {07:6}) = {08:6} (m)"])

# ---- freeboard and installation margin ----
write("VXM_FU14.PFM", [
    "", "   ■ 乾舷",
    "     f = H - d = {01:7} - {02:6} = {03:6} (m)     許容値 {04}",
    "     f = {03:6} (m) {05}"])
write("VXM_FU19.PFM", [
    "", "   ■ 乾舷",
    "     f = H + t$Sm$Z - d = {01:7} + {06:6} - {02:6} = {03:6} (m)     許容値 {04}",
    "     f = {03:6} (m) {05}",
    "         t$Sm$Z : 摩擦増大マット厚 (m)"])
write("VXM_FU16.PFM", [
    "", "   ■ 据付余裕高",
    "     h = 据付時マウンド水深 - d = {01:6} - {02:6} = {03:6} (m)     許容値 {04}",
    "     h = {03:6} (m) {05}"])

# ---- balance of the moments about the sea-side end (eccentric caissons) ----
BALANCE = "   ■ 重心と浮心の釣合い (ΣW・x = W$SB$Z・x$SB$Z)"
write("VXM_FU06.PFM", ["", BALANCE, "     {01}", "     {02}"])
write("VXM_FU15.PFM", ["", BALANCE, "     {01}", "     {02}", "     {03}"])

# ---- water plane ----
write("VXM_FU07.PFM", [
    "", "   ■ 喫水面の断面2次モーメント",
    "     I = {01}$U3$Z / 12 = {02:6} × {03:6}$U3$Z / 12 = {04:10} (m$U4$Z)"])
write("VXM_FU20.PFM", [
    "", "   ■ 喫水面の断面2次モーメント (海水注入隔室の自由水面を差し引く)",
    "     I = {01}$U3$Z / 12 - Σi",
    "       = {02:6} × {03:6}$U3$Z / 12 - {05:10} = {04:10} (m$U4$Z)",
    ""])
write("VXM_FU21.PFM", [
    Line().field(8, 1, 8).field(17, 2, 8).field(26, 3, 5).field(32, 4, 10).field(43, 5, 10)
    .field(54, 6, 10).field(65, 7, 12)])

# ---- metacentric height ----
write("VXM_FU08.PFM", [
    "", "   ■ 傾心高 GM",
    "     GM = I / V - (KG - KB) = {00:10} / {01:10} - ({02:6} - {03:6})",
    "        = {04:6} (m) {05} 0",
    "     GM = {04:6} (m) {07} 0.05・d = {06:6} (m) ･････ {08}"])
