#!/usr/bin/env python3
"""Writes the installed line templates of the surcharge page (VQZ_JW01-06) and of the
other-forces page (VQZ_GA21-26).

Run from anywhere: python3 data/templates/tools/surcharge_templates.py
The templates go into data/templates/ as pfm.py writes them.

Line counts follow the pages' keep-together counts: the column heads (JW01, JW04, GA21,
GA24) are two lines, every row and sum line one. Field widths are those of the pages'
formats ("%8.3f ×%7.3f" is 18 columns), so decimal points line up down a table.
"""
from pfm import Line, write


# ---- surcharge on the wall ----
# label 2 (18), No 20 (3), ω × b or Vd × kh 25 (18), force 46 (8), arm 58 (7), moment 69 (9)
LABEL, NO, PAIR, FORCE, ARM, MOMENT = 2, 20, 25, 46, 58, 69
FORCE_END, ARM_END, MOMENT_END = FORCE + 8, ARM + 7, MOMENT + 9


def strip_row(pair, force, arm, moment, closing=False):
    l = (Line().field(LABEL, 1, 18).field(NO, 2, 3).field(PAIR, pair, 18)
         .field(FORCE, force, 8).field(ARM, arm, 7).field(MOMENT, moment, 9))
    return l.rule() if closing else l


def sum_row(force, moment):
    return Line().at(NO, "合計").field(FORCE, force, 8).field(MOMENT, moment, 9).rule()


write("VQZ_JW01.PFM", [
    Line().at(LABEL, "検討点").at(NO, "No").at(PAIR, "荷重強度 ω × 幅 b").at(FORCE, "鉛直力")
    .right(ARM_END, "作用位置 x").right(MOMENT_END + 2, "モーメント"),
    Line().at(PAIR, "(kN/m$U2$Z) × (m)").field(FORCE, 1, 4).at(FORCE + 4, "(kN/m)")
    .right(ARM_END, "(m)").right(MOMENT_END + 2, "(kN・m/m)").rule(),
])
write("VQZ_JW02.PFM", [strip_row(3, 5, 6, 7)])
write("VQZ_JW03.PFM", [sum_row(5, 7)])
write("VQZ_JW04.PFM", [
    Line().at(LABEL, "検討点").at(NO, "No").field(PAIR, 1, 20).at(FORCE, "慣性力")
    .right(ARM_END, "作用位置 y").right(MOMENT_END + 2, "モーメント"),
    Line().at(PAIR, "(kN/m) 設計震度 kh").field(FORCE, 2, 4).at(FORCE + 4, "(kN/m)")
    .right(ARM_END, "(m)").right(MOMENT_END + 2, "(kN・m/m)").rule(),
])
write("VQZ_JW05.PFM", [strip_row(3, 4, 5, 6)])
write("VQZ_JW06.PFM", [sum_row(4, 6)])

# ---- other external forces ----
# label 2 (18), name 21 (22), force 44 (8), arm 56 (7), moment 66 (10), factor 80 (6)
G_LABEL, G_NAME, G_FORCE, G_ARM, G_MOMENT, G_FACTOR = 2, 21, 44, 56, 66, 80


def force_head(factor):
    head = (Line().at(G_LABEL, "検討点").at(G_NAME, "名称").right(G_FORCE + 8, "作用力")
            .right(G_ARM + 7, "作用位置").right(G_MOMENT + 10, "モーメント"))
    if factor:
        head.right(G_FACTOR + 6, "係数")
    units = (Line().field(G_FORCE + 2, 3, 6).field(G_ARM + 3, 4, 4).field(G_MOMENT + 2, 5, 8))
    if factor:
        units.field(G_FACTOR, 7)
    return [head, units.rule()]


def force_row(factor, closing):
    l = (Line().field(G_LABEL, 1, 18).field(G_NAME, 2, 22).field(G_FORCE, 3, 8)
         .field(G_ARM, 4, 7).field(G_MOMENT, 5, 10))
    if factor:
        l.field(G_FACTOR, 7, 6)
    return l.rule() if closing else l


write("VQZ_GA21.PFM", force_head(False))
write("VQZ_GA22.PFM", [force_row(False, True)])
write("VQZ_GA23.PFM", [force_row(False, False)])
write("VQZ_GA24.PFM", force_head(True))
write("VQZ_GA25.PFM", [force_row(True, True)])
write("VQZ_GA26.PFM", [force_row(True, False)])
