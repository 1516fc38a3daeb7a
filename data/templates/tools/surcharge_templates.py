#!/usr/bin/env python3
"""Writes the installed line templates of the surcharge page (VQZ_JW01-06) and of the
other-forces page (VQZ_GA21-26).

Run from anywhere: python3 data/templates/tools/surcharge_templates.py
The templates go into data/templates/ as CP932 text with CR LF, each file its own name,
its line count and its lines. Columns are counted in CP932 bytes without page markup
($S, $U, $Z), as the viewer counts them; every line stays within the 102 columns of a
sheet.

Line counts follow the pages' keep-together counts: the column heads (JW01, JW04, GA21,
GA24) are two lines, every row and sum line one. Field widths are those of the pages'
formats ("%8.3f ×%7.3f" is 18 columns), so decimal points line up down a table.
"""
import os
import re

OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
SHEET_COLUMNS = 102


def cols(text):
    """Columns of a template text: fields count their width, markup counts nothing."""
    text = re.sub(r"\{\d\d:(\d+)\}", lambda m: "#" * int(m.group(1)), text)
    text = re.sub(r"\{\d\d\}", "", text).replace("{_}", "")
    text = re.sub(r"\$[SUZ]", "", text)
    return len(text.encode("cp932"))


class Line:
    """A template line built left to right at given columns."""

    def __init__(self):
        self.text = ""

    def at(self, column, text=""):
        width = cols(self.text)
        if width > column:
            raise ValueError("column %d taken by %r" % (column, self.text))
        self.text += " " * (column - width) + text
        return self

    def right(self, end, text):
        return self.at(end - cols(text), text)

    def field(self, column, nn, width=None):
        return self.at(column, "{%02d}" % nn if width is None else "{%02d:%d}" % (nn, width))

    def rule(self):
        self.text += "{_}"
        return self

    def __str__(self):
        return self.text


def write(name, lines):
    lines = [str(l) for l in lines]
    for l in lines:
        if cols(l) > SHEET_COLUMNS:
            raise ValueError("%s: line wider than a sheet: %r" % (name, l))
    data = "".join(l + "\r\n" for l in [name, str(len(lines))] + lines)
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data.encode("cp932"))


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
