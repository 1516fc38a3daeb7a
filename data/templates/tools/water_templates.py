#!/usr/bin/env python3
"""Writes the installed line templates of the residual water page (VXM_ZSU4-7).

Run from anywhere: python3 data/templates/tools/water_templates.py
Field widths are those of the page's formats ("1/2 ×%8.3f ×%7.3f " is 24 columns), so the
decimal points line up down a table. The column head (ZSU4) is two lines, every piece,
total and carry line one.
"""
from pfm import Line, write

# label 2 (16), No 19 (3), p × h 23 (24), P 48 (10), y 60 (8), M 70 (12)
LABEL, NO, PAIR, FORCE, ARM, MOMENT = 2, 19, 23, 48, 60, 70
FORCE_END, ARM_END, MOMENT_END = FORCE + 10, ARM + 8, MOMENT + 12

write("VXM_ZSU4.PFM", [
    Line().at(LABEL, "検討点").at(NO, "No").at(PAIR, "残留水圧強度 pw × 高さ h")
    .right(FORCE_END, "合力").right(ARM_END + 2, "作用位置 y").right(MOMENT_END, "モーメント"),
    Line().at(PAIR, "(kN/m$U2$Z) × (m)").field(FORCE, 1, 6).at(FORCE + 6, "(kN/m)")
    .right(ARM_END, "(m)").field(MOMENT, 2, 9).at(MOMENT + 9, "(kN・m/m)").rule(),
])
write("VXM_ZSU5.PFM", [
    Line().field(NO, 1, 3).field(PAIR, 2, 24).field(FORCE, 3, 10).field(ARM, 4, 8)
    .field(MOMENT, 5, 12),
])
write("VXM_ZSU6.PFM", [
    Line().field(LABEL, 1, 16).at(PAIR, "合計").field(FORCE, 3, 10).field(MOMENT, 5, 12).rule(),
])
write("VXM_ZSU7.PFM", [
    Line().at(PAIR, "ΣP × 次の検討点までの距離").field(ARM, 4, 8).field(MOMENT, 5, 12).rule(),
])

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


def westergaard_drawing():
    """The explanatory figure beside VQZ_DS01: wall front, water surface, sea bed and the
    parabolic distribution with its depth y and resultant."""
    wall_x, top, bed = 3700, 120, 800
    recs = ["VQZ_DS01.PZK", "46  9",
            "L %4d %4d %4d %4d 0 3" % (wall_x, 100, wall_x, bed + 50),
            "L %4d %4d %4d %4d 3 2" % (2900, top, wall_x, top),
            "L %4d %4d %4d %4d 0 2" % (2900, bed, wall_x, bed)]
    prev = (wall_x, top)
    for k in range(1, 21):
        y = top + (bed - top) * k / 20.0
        x = wall_x - int(400 * ((y - top) / (bed - top)) ** 0.5)
        recs.append("L %4d %4d %4d %4d 0 2" % (prev[0], prev[1], x, int(y)))
        prev = (x, int(y))
    recs += ["L %4d %4d %4d %4d 0 2" % (prev[0], prev[1], wall_x, bed),
             "K %4d %4d   40   40    0 2" % (2960, top - 10), "静水面",
             "K %4d %4d   40   40    0 2" % (2960, bed - 10), "海底面",
             "Y %4d %4d %4d %4d 25 12 2" % (wall_x + 80, top, wall_x + 80, bed),
             "K %4d %4d   40   40    0 2" % (wall_x + 110, (top + bed) // 2), "H",
             "K %4d %4d   40   40    0 2" % (wall_x - 480, bed + 60), "pdw",
             "$E"]
    import os
    from pfm import OUT
    with open(os.path.join(OUT, "VQZ_DS01.PZK"), "wb") as f:
        f.write("".join(r + "\r\n" for r in recs).encode("cp932"))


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
