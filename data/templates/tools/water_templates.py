#!/usr/bin/env python3
"""Writes the installed line templates of the water pages: residual water (VXM_ZSU4-7),
dynamic water (VQZ_DS01 with its drawing, DS03-DS08) and the backwash wave (VQZ_HT01-HT35,
VQZ_HTB01-HTB26 with the standing-wave drawings, VXM_DV08-DV09).

Run from anywhere: python3 data/templates/tools/water_templates.py
Field widths are those of the page's formats ("1/2 ×%8.3f ×%7.3f " is 25 columns, × taking
two), so the decimal points line up down a table. The column head (ZSU4) is two lines, every piece,
total and carry line one.
"""
import math

from pfm import Line, cols, write, write_drawing

# label 2 (16), No 19 (3), p × h 23 (25), P 49 (10), y 61 (8), M 71 (12)
LABEL, NO, PAIR, FORCE, ARM, MOMENT = 2, 19, 23, 49, 61, 71
PAIR_WIDTH = 25
FORCE_END, ARM_END, MOMENT_END = FORCE + 10, ARM + 8, MOMENT + 12

write("VXM_ZSU4.PFM", [
    Line().at(LABEL, "検討点").at(NO, "No").at(PAIR, "残留水圧強度 pw × 高さ h")
    .right(FORCE_END, "合力").right(ARM_END + 2, "作用位置 y").right(MOMENT_END, "モーメント"),
    Line().at(PAIR, "(kN/m$U2$Z) × (m)").field(FORCE, 1, 6).at(FORCE + 6, "(kN/m)")
    .right(ARM_END, "(m)").field(MOMENT, 2, 9).at(MOMENT + 9, "(kN・m/m)").rule(),
])


def piece_rows(piece, total, carry):
    """The piece, total and carry rows the residual and wave tables share."""
    write(piece, [
        Line().field(NO, 1, 3).field(PAIR, 2, PAIR_WIDTH).field(FORCE, 3, 10).field(ARM, 4, 8)
        .field(MOMENT, 5, 12),
    ])
    write(total, [
        Line().field(LABEL, 1, 16).at(PAIR, "合計").field(FORCE, 3, 10).field(MOMENT, 5, 12)
        .rule(),
    ])
    write(carry, [
        Line().at(PAIR, "ΣP × 次の検討点までの距離").field(ARM, 4, 8).field(MOMENT, 5, 12).rule(),
    ])


piece_rows("VXM_ZSU5.PFM", "VXM_ZSU6.PFM", "VXM_ZSU7.PFM")

# ---- dynamic water pressure ----
write("VQZ_DS01.PFM", [
    Line().at(2, "動水圧は Westergaard の近似式により算定する。"),
    Line().at(4, "動水圧強度   p$Sdw$Z = 7/8・kh・γw・√(H・y)"),
    Line().at(4, "動水圧合力   P$Sdw$Z = 7/12・kh・γw・√H・y$U3/2$Z"),
    Line().at(4, "作用位置     h$Sdw$Z = 3/5・y (静水面から)"),
    Line().at(4, "y: 静水面からの深さ (m)   H: 静水面から海底面までの水深 (m)"),
    Line().at(4, "設計震度 kh =").field(18, 3, 6).at(28, "単位体積重量 γw =").field(46, 4, 6)
    .at(53, "(kN/m$U3$Z)"),
    Line(), Line(), Line(), Line(),
])


def L(x1, y1, x2, y2, style=0, pen=2):
    return "L %4d %4d %4d %4d %d %d" % (x1, y1, x2, y2, style, pen)


def K(x, y, text, size=40, angle=0):
    return ["K %4d %4d %4d %4d %4d 2" % (x, y, size, size, angle), text]


def westergaard_drawing():
    """The explanatory figure beside VQZ_DS01: wall front, water surface, sea bed and the
    parabolic distribution with its depth y and resultant."""
    wall_x, top, bed = 3700, 120, 800
    recs = [L(wall_x, 100, wall_x, bed + 50, 0, 3), L(2900, top, wall_x, top, 3, 2),
            L(2900, bed, wall_x, bed)]
    prev = (wall_x, top)
    for k in range(1, 21):
        y = top + (bed - top) * k / 20.0
        x = wall_x - int(400 * ((y - top) / (bed - top)) ** 0.5)
        recs.append(L(prev[0], prev[1], x, int(y)))
        prev = (x, int(y))
    recs.append(L(prev[0], prev[1], wall_x, bed))
    recs += K(2960, top - 10, "静水面") + K(2960, bed - 10, "海底面")
    recs.append("Y %4d %4d %4d %4d 25 12 2" % (wall_x + 80, top, wall_x + 80, bed))
    recs += K(wall_x + 110, (top + bed) // 2, "H") + K(wall_x - 480, bed + 60, "pdw")
    write_drawing("VQZ_DS01.PZK", 9, recs)


westergaard_drawing()

# label 2 (18), y 21 (6), pdw 29 (7), Pdw 38 (7), hdw 47 (7), Y 56 (7), M 65 (8)
D_LABEL, D_Y, D_P, D_F, D_H, D_ARM, D_M = 2, 21, 29, 38, 47, 56, 65
write("VQZ_DS03.PFM", [
    Line().right(D_Y + 6, "水深 y").right(D_P + 7, "強度pdw").right(D_F + 7, "合力Pdw")
    .right(D_H + 7, "位置hdw"),
    Line().right(D_Y + 6, "(m)").right(D_P + 7, "(kN/m$U2$Z)").right(D_F + 7, "(kN/m)")
    .right(D_H + 7, "(m)").rule(),
])
write("VQZ_DS04.PFM", [
    Line().field(D_Y, 2, 6).field(D_P, 3, 7).field(D_F, 4, 7).field(D_H, 5, 7).rule(),
])
write("VQZ_DS05.PFM", [
    Line().at(D_LABEL, "検討点").right(D_Y + 6, "水深 y").right(D_P + 7, "強度pdw")
    .right(D_F + 7, "合力Pdw").right(D_H + 7, "位置hdw").right(D_ARM + 7, "作用位置")
    .right(D_M + 9, "モーメント"),
    Line().right(D_Y + 6, "(m)").right(D_P + 7, "(kN/m$U2$Z)").right(D_F + 7, "(kN/m)")
    .right(D_H + 7, "(m)").right(D_ARM + 7, "(m)").right(D_M + 9, "(kN・m/m)").rule(),
])
write("VQZ_DS06.PFM", [
    Line().field(D_LABEL, 1, 18).field(D_Y, 2, 6).field(D_P, 3, 7).field(D_F, 4, 7)
    .field(D_H, 5, 7).field(D_ARM, 6, 7).field(D_M, 7, 8),
])
write("VQZ_DS07.PFM", [
    Line().field(D_LABEL, 1, 18).at(D_P, "合計").field(D_F, 4, 7).field(D_M, 7, 8).rule(),
])
write("VQZ_DS08.PFM", [
    Line().at(4, "地盤高 =").field(13, 1, 9).at(23, "m    水深 H =").field(37, 2, 9).at(47, "m"),
])

# ---- backwash wave ----
M2, M3 = "(kN/m$U2$Z)", "(kN/m$U3$Z)"


def chain(column, *items):
    """A line of texts and fields (nn, width) set one after another from column."""
    l = Line().at(column)
    for it in items:
        if isinstance(it, tuple):
            l.field(cols(l.text), it[0], it[1])
        else:
            l.at(cols(l.text), it)
    return l


write("VQZ_HT01.PFM", [
    Line().at(4, "波長 L は微小振幅波の分散関係式により算定する。"),
    Line().at(6, "L = g・T$U2$Z/(2π)・tanh(2πh/L)      g = 9.81 (m/s$U2$Z)"),
    chain(6, "周期 T = ", (2, 6), " (s)    水深 h = ", (1, 6), " (m)"),
    chain(6, "波長 L = ", (0, 7), " (m)"),
])
write("VQZ_HT02.PFM", [chain(4, "波長 L = ", (0, 7), " (m)  (入力値)")])
write("VQZ_HT03.PFM", [chain(4, "設計波高 H = ", (0, 7), " (m)")])

# The standing wave: the formulas with the trough at the wall, then the values with the
# pressure distribution; both drawings stand right of the text (columns up to 66).
write("VQZ_HTB23.PFM", [
    Line().at(4, "引き波時の波圧は、重複波の谷が壁体前面にあるときの波圧とする。"),
    Line().at(4, "静水面で 0、波の谷 (静水面下 H-δ$S0$Z) で p$S1$Z、水底面で p$S2$Z の直線分布とする。"),
    Line(),
    Line().at(6, "δ$S0$Z = πH$U2$Z/L・coth(2πh/L)"),
    Line().at(6, "p$S1$Z = ω・(H - δ$S0$Z)"),
    Line().at(6, "p$S2$Z = ω・H/cosh(2πh/L)"),
    Line(),
    Line().at(6, "ω: 海水の単位体積重量").field(32, 0, 6).at(39, M3),
    Line().at(6, "h: 水深").field(32, 1, 6).at(39, "(m)"),
    Line().at(6, "H: 設計波高").field(32, 2, 6).at(39, "(m)"),
    Line().at(6, "L: 波長").field(31, 3, 7).at(39, "(m)"),
])
def standing_wave_figure():
    """The wave trough at the wall: still water level, trough H - δ0 below it, sea bed."""
    wall, swl, trough, bed, left = 4000, 300, 500, 950, 3050
    recs = [L(wall, 80, wall, 1000, 0, 4), L(left, swl, wall, swl, 3, 2),
            L(left, bed, wall, bed, 0, 2)]
    n = 20
    step = (wall - left) / n
    ys = [trough - int((trough - 200) * (1 - math.cos(math.pi * k / n)) / 2) for k in range(n + 1)]
    for k in range(n):
        recs.append(L(int(wall - step * k), ys[k], int(wall - step * (k + 1)), ys[k + 1]))
    recs += ["Y %4d %4d %4d %4d   25   12 2" % (wall + 100, swl, wall + 100, bed),
             "Y %4d %4d %4d %4d   25   12 2" % (wall - 80, swl, wall - 80, trough)]
    recs += K(left + 20, swl - 15, "静水面") + K(left + 20, bed - 15, "水底面")
    recs += K(wall + 130, 640, "h") + K(wall - 300, 430, "H-δ\\D0")
    write_drawing("VQZ_HTB23.PZK", 11, recs)


standing_wave_figure()

write("VQZ_HTB24.PFM", [
    chain(6, "δ$S0$Z = π×", (2, 6), "$U2$Z/", (3, 7), "×coth(2π×", (1, 6), "/", (3, 7), ")"),
    chain(9, "= ", (4, 6), " (m)"),
    chain(6, "p$S1$Z = ω×(H - δ$S0$Z) = ", (0, 6), "×(", (2, 6), " - ", (4, 6), ")"),
    chain(9, "= ", (5, 7), " " + M2),
    chain(6, "p$S2$Z = ω×H/cosh(2πh/L) = ", (0, 6), "×", (2, 6), "/cosh(2π×", (1, 6), "/", (3, 7),
          ")"),
    chain(9, "= ", (6, 7), " " + M2),
])
def standing_pressure_figure():
    """The pressure on the wall: 0 at the still water level, p1 at the trough, p2 at the
    sea bed."""
    wall, swl, trough, bed, left = 3600, 60, 220, 560, 3150
    recs = [L(wall, 20, wall, 590, 0, 4), L(left, swl, wall, swl, 3, 2),
            L(left, trough, wall, trough, 1, 1), L(left, bed, wall, bed, 0, 2),
            L(wall, swl, wall + 400, trough), L(wall + 400, trough, wall + 300, bed),
            L(wall + 300, bed, wall, bed), L(wall, trough, wall + 400, trough, 0, 1)]
    recs += K(left + 10, swl - 10, "静水面") + K(left + 10, trough - 10, "波の谷")
    recs += K(left + 10, bed - 10, "水底面") + K(wall + 430, trough + 20, "p\\D1")
    recs += K(wall + 330, bed + 30, "p\\D2")
    write_drawing("VQZ_HTB24.PZK", 6, recs)


standing_pressure_figure()

# The explanation only: VQZ_HTB26 follows it on every tide level with the numbers.
write("VQZ_HTB25.PFM", [
    Line().at(4, "引き波時の波圧は、静水面で 0、静水面下 0.5H で p' とし、それ以深は一様とする。"),
    Line().at(6, "p' = 0.5・ω・H"),
    Line().at(6, "ω: 海水の単位体積重量").field(32, 0, 6).at(39, M3),
    Line().at(6, "H: 設計波高").field(32, 1, 6).at(39, "(m)"),
])
write("VQZ_HTB26.PFM", [
    chain(6, "p' = 0.5・ω・H = 0.5 × ", (0, 6), " × ", (1, 6), " = ", (2, 7), " " + M2),
])

# resultants per check point: the columns of the residual water table
write("VQZ_HTB01.PFM", [
    Line().at(LABEL, "検討点").at(NO, "No").at(PAIR, "波圧強度 p × 高さ h")
    .right(FORCE_END, "合力").right(ARM_END + 2, "作用位置").right(MOMENT_END, "モーメント"),
    Line().at(PAIR, "(kN/m$U2$Z) × (m)").field(FORCE, 1, 6).at(FORCE + 6, "(kN/m)")
    .field(ARM + 2, 3, 2).at(ARM + 4, "(m)").field(MOMENT, 2, 9).at(MOMENT + 9, "(kN・m/m)").rule(),
])
piece_rows("VQZ_HTB02.PFM", "VQZ_HTB03.PFM", "VQZ_HTB04.PFM")

# uplift intensity
write("VQZ_HT28.PFM", [
    Line().at(4, "壁体底面の揚圧力強度は、重複波の水底面の波圧の式による。"),
    Line().at(6, "p$Su$Z = ω・H/cosh(2πh'/L)    h': 静水面から壁体底面までの深さ"),
    chain(9, "= ", (1, 6), "×", (2, 6), "/cosh(2π×", (3, 6), "/", (4, 7), ")"),
    chain(9, "= ", (5, 7), " " + M2),
])
write("VQZ_HT29.PFM", [
    Line().at(4, "揚圧力強度は一様部の波圧強度 p' に等しいとする。"),
    chain(6, "p$Su$Z = p' = 0.5・ω・H = 0.5 × ", (1, 6), " × ", (2, 6), " = ", (3, 7), " " + M2),
])
write("VQZ_HT31.PFM", [
    Line().at(4, "※ 壁体底面以外の検討面では、その検討面の位置の波圧強度を揚圧力強度とする。"),
])
write("VQZ_HT35.PFM", [
    Line().at(4, "揚圧力強度は、各検討面の位置における波圧強度とする。"),
    Line().at(4, "揚圧力は前趾で p$Su$Z、後趾で 0 の三角形分布とする。"),
])

# uplift and its moment per check point
U_PAIR = PAIR - 1
write("VQZ_HTB05.PFM", [
    Line().at(LABEL, "検討点").at(U_PAIR, "揚圧力強度 pu × 幅 B")
    .right(FORCE_END, "合力").right(ARM_END + 2, "作用位置 x").right(MOMENT_END, "モーメント"),
    Line().at(U_PAIR, "(kN/m$U2$Z) × (m)").field(FORCE, 1, 6).at(FORCE + 6, "(kN/m)")
    .right(ARM_END, "(m)").field(MOMENT, 2, 9).at(MOMENT + 9, "(kN・m/m)").rule(),
])
write("VQZ_HTB06.PFM", [
    Line().field(LABEL, 1, 19).field(U_PAIR, 2, 24).field(FORCE, 3, 10).field(ARM, 4, 8)
    .field(MOMENT, 5, 12),
])

# H19 design values, mean value block without the uplift: the force row and, under it,
# the moment row; the factor head reads μPn/Pnk over its two lines.
DV_LABEL, DV_K, DV_F, DV_D, DV_UNIT = 2, 24, 38, 45, 60
write("VXM_DV08.PFM", [
    Line().field(DV_LABEL, 11, 20),
    Line().field(DV_K + 6, 2, 6).field(DV_F, 13, 6).field(DV_D + 6, 4, 6).field(DV_UNIT, 12),
    Line().field(DV_K + 4, 22, 8).field(DV_F, 23, 6).field(DV_D + 4, 24, 8).field(DV_UNIT, 32)
    .rule(),
])
write("VXM_DV09.PFM", [
    Line().field(DV_LABEL, 1, 20).field(DV_K, 2, 12).field(DV_F, 3, 5).field(DV_D, 4, 12)
    .at(DV_UNIT, "(kN/m)"),
    Line().field(DV_K, 12, 12).field(DV_F, 13, 5).field(DV_D, 14, 12).at(DV_UNIT, "(kN・m/m)")
    .rule(),
])
