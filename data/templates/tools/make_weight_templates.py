#!/usr/bin/env python3
"""Writes the installed line templates of the self-weight and buoyancy pages.

Run from anywhere: python3 data/templates/tools/make_weight_templates.py
VQZ_BKnn: the block weight tables (one per piece), VQZ_BVnn: the weights, buoyancy and
design weights per check point, VQZ_BHnn: the inertia forces per check point.

The line counts are fixed by the writers' keep-together counts: the heads of the area
tables are two lines (three with the single row of a one-element table, four with its
weight per metre), a row with its length over more than 1 m keeps a second line free;
the member heads and the inertia heads are two lines; every head of a both-sides or
mean-value table is three; every row, total and spacer between check points one line.
The caisson member rows (no keep-together count) take two lines so that all ten values
fit the sheet.
"""
import sys

from pfm import Line, write

KNM = "(kN/m)"
MNT = "(kN・m/m)"
M = "(m)"


def heads(*items):
    """items: (end column, text) right-aligned, or (column, text, None) left-aligned."""
    l = Line()
    for it in items:
        if len(it) == 3:
            l.at(it[0], it[1])
        else:
            l.right(it[0], it[1])
    return l


def fields(*items):
    """items: ("f", column, nn, width) a padded field, ("v", end, nn, width) a value,
    ("t", column, text) fixed text."""
    l = Line()
    for it in items:
        if it[0] == "f":
            l.field(it[1], it[2], it[3])
        elif it[0] == "v":
            l.value(it[1], it[2], it[3])
        else:
            l.at(it[1], it[2])
    return l


# ---- area tables (layouts A to D and G) ----
# No., the dimension product, W, x, y, W・x, W・y; DIM the dimension column.
DIM = 7


def area_cols(with_length):
    """Value ends of W, x, y, W・x, W・y after a product of 27 or 35 columns."""
    w = DIM + (35 if with_length else 27) + 11
    return (w, w + 10, w + 20, w + 33, w + 45)


def area_head(label_nn, with_length, weight, moments=True):
    ends = area_cols(with_length)
    h1 = Line().right(5, "No").field(DIM, label_nn, 35 if with_length else 27)
    h1.right(ends[0], weight).right(ends[1], "x").right(ends[2], "y")
    h2 = Line().right(ends[0], KNM).right(ends[1], M).right(ends[2], M)
    if moments:
        h1.right(ends[3], weight + "・x").right(ends[4], weight + "・y")
        h2.right(ends[3], MNT).right(ends[4], MNT)
    return [h1, h2.rule()]


def area_row(with_length, moments=True, first=1):
    ends = area_cols(with_length)
    l = Line().field(2, first, 3).field(DIM, first + 1, 35 if with_length else 27)
    l.value(ends[0], first + 2, 9).value(ends[1], first + 3, 8).value(ends[2], first + 4, 8)
    if moments:
        l.value(ends[3], first + 5, 10).value(ends[4], first + 6, 10)
    return l


def area_total(with_length):
    ends = area_cols(with_length)
    return (Line().at(DIM, "計").value(ends[0], 3, 9).value(ends[1], 4, 8).value(ends[2], 5, 8)
            .value(ends[3], 6, 10).value(ends[4], 7, 10))


def per_metre(with_length, label_nn, value_nn, column=DIM, end=None, width=9):
    ends = area_cols(with_length)
    return Line().field(column, label_nn, 34).value(end or ends[0], value_nn, width)


for variant, (head, row, total, single, weight) in enumerate(
        [(0, 1, 2, 3, "W"), (11, 12, 13, 14, "Wf")]):
    write("VQZ_BK%02d.PFM" % head, area_head(1, False, weight))
    write("VQZ_BK%02d.PFM" % row, [area_row(False)])
    write("VQZ_BK%02d.PFM" % total, [area_total(False)])
    # one element (also the volume-per-length piece): head with the product's label in 00
    l1, l2 = area_head(0, False, weight, moments=False)
    write("VQZ_BK%02d.PFM" % single, [l1, l2, area_row(False, moments=False)])

for variant, (head, row, total, metre, single, weight) in enumerate(
        [(22, 23, 24, 25, 30, "W"), (26, 27, 28, 29, 31, "Wf")]):
    write("VQZ_BK%02d.PFM" % head, area_head(1, True, weight))
    # self-weight rows over a length keep a second line free (the per-element weights of
    # the long blocks stand apart from one another)
    write("VQZ_BK%02d.PFM" % row, [area_row(True)] + ([""] if variant == 0 else []))
    write("VQZ_BK%02d.PFM" % total, [area_total(True)])
    write("VQZ_BK%02d.PFM" % metre, [per_metre(True, 1, 3)])
    l1, l2 = area_head(0, True, weight, moments=False)
    write("VQZ_BK%02d.PFM" % single,
          [l1, l2, area_row(True, moments=False), per_metre(True, 11, 13)])

# ---- member tables (layout F) ----
MEMBER = (52, 63, 72, 84)  # ends of count, V, γ, W
write("VQZ_BK04.PFM", [
    Line().at(2, "名称").at(20, "B × L × H").right(MEMBER[0], "個数").right(MEMBER[1], "体積 V")
    .field(MEMBER[2] - 6, 1, 6).field(MEMBER[3] - 4, 2),
    Line().at(20, "(m)").right(MEMBER[1], "(m$U3$Z)").right(MEMBER[2] + 2, "(kN/m$U3$Z)")
    .right(MEMBER[3], "(kN)").rule(),
])
write("VQZ_BK05.PFM", [Line().field(2, 1, 16).field(20, 2, 27).value(MEMBER[0], 3, 3)
                       .value(MEMBER[1], 4, 9).value(MEMBER[2], 5, 7).value(MEMBER[3], 6, 10)])
write("VQZ_BK06.PFM", [Line().field(2, 1, 16).value(MEMBER[1], 2, 9).value(MEMBER[3], 3, 10)])
write("VQZ_BK07.PFM", [Line().field(2, 2 - 1, 34).value(MEMBER[3], 3, 10)])
CENTRE = (30, 39, 48, 61, 74)  # ends of W, x, y, W・x, W・y
for head, row, total, weight in [(8, 9, 10, "W"), (15, 16, 17, "Wf")]:
    write("VQZ_BK%02d.PFM" % head, [
        heads((2, "名称", None), (CENTRE[0], weight), (CENTRE[1], "x"), (CENTRE[2], "y"),
              (CENTRE[3], weight + "・x"), (CENTRE[4], weight + "・y")),
        heads((CENTRE[0], "(kN)"), (CENTRE[1], M), (CENTRE[2], M), (CENTRE[3], "(kN・m)"),
              (CENTRE[4], "(kN・m)")).rule(),
    ])
    cols = lambda: (Line().field(2, 1, 16).value(CENTRE[0], 2, 10).value(CENTRE[1], 3, 7)
                    .value(CENTRE[2], 4, 7).value(CENTRE[3], 5, 11).value(CENTRE[4], 6, 11))
    write("VQZ_BK%02d.PFM" % row, [cols()])
    write("VQZ_BK%02d.PFM" % total, [cols()])

# ---- caisson members with a head band (layout E): two lines a member ----
CA = (60, 71, 83)       # ends of count, V, W on the first line
CB = (40, 53, 62, 75)   # ends of x, W・x, y, W・y on the second
write("VQZ_BK51.PFM", [
    Line().at(2, "部材").at(15, "摘要").at(28, "B × L × H (m)").right(CA[0], "個数")
    .right(CA[1], "V(m$U3$Z)").right(CA[2], "W(kN)"),
    heads((CB[0], "x(m)"), (CB[1], "W・x"), (CB[2], "y(m)"), (CB[3], "W・y")),
    heads((CB[1], "(kN・m)"), (CB[3], "(kN・m)")).rule(),
])


def caisson_values(first_line):
    return [first_line.field(28, 3, 27).value(CA[0], 4, 3).value(CA[1], 5, 9).value(CA[2], 6, 10),
            Line().value(CB[0], 7, 7).value(CB[1], 8, 11).value(CB[2], 9, 7).value(CB[3], 10, 11)]


write("VQZ_BK52.PFM", caisson_values(Line().field(2, 1, 12).field(15, 2, 12)))
write("VQZ_BK53.PFM", caisson_values(Line()))
write("VQZ_BK54.PFM", [
    Line().at(2, "計").value(CA[1], 1, 9).value(CA[2], 2, 10),
    Line().value(CB[0], 3, 7).value(CB[1], 4, 11).value(CB[2], 5, 7).value(CB[3], 6, 11),
])
write("VQZ_BK55.PFM", [Line().field(2, 1, 36).value(CA[2], 2, 10)])

# ---- caisson section below water (layouts H and I) ----
write("VQZ_BK18.PFM", [
    heads((DIM, "B × H × (γ-γ')", None), (40, "Wf"), (50, "x")),
    heads((DIM, "(m)×(m)×(kN/m$U3$Z)", None), (40, KNM), (50, M)).rule(),
    Line().field(DIM, 1, 22).value(40, 3, 10).value(50, 4, 8),
])
FH = (50, 61, 71, 83)  # ends of count, W, x, W・x
write("VQZ_BK19.PFM", [
    heads((2, "名称", None), (20, "B × H × (γ-γ')", None), (FH[0], "個数"), (FH[1], "Wf"),
          (FH[2], "x"), (FH[3], "Wf・x")),
    heads((20, "(m)×(m)×(kN/m$U3$Z)", None), (FH[1], KNM), (FH[2], M), (FH[3], MNT)).rule(),
])
write("VQZ_BK20.PFM", [Line().field(2, 1, 16).field(20, 2, 27).value(FH[0], 3, 2)
                       .value(FH[1], 4, 9).value(FH[2], 5, 8).value(FH[3], 6, 10)])
write("VQZ_BK21.PFM", [Line().at(2, "計").value(FH[1], 4, 9).value(FH[2], 5, 8)
                       .value(FH[3], 6, 10)])
FI = (71, 81, 94)  # ends of W, x, W・x
write("VQZ_BK36.PFM", [
    heads((2, "名称", None), (20, "B × H × L × (γ-γ')", None), (FI[0], "Wf"), (FI[1], "x"),
          (FI[2], "Wf・x")),
    heads((20, "(m)×(m)×(m)×(kN/m$U3$Z)", None), (FI[0], "(kN)"), (FI[1], M),
          (FI[2], "(kN・m)")).rule(),
])
write("VQZ_BK37.PFM", [Line().field(2, 1, 16).field(20, 11, 39).value(FI[0], 12, 10)
                       .value(FI[1], 13, 8).value(FI[2], 14, 11)])
write("VQZ_BK38.PFM", [Line().at(2, "計").value(FI[0], 2, 10).value(FI[1], 3, 8)
                       .value(FI[2], 4, 11)])
write("VQZ_BK39.PFM", [Line().field(2, 1, 36).value(FI[0], 2, 10)])

# ---- weights and buoyancy per check point ----
# letter, name, then W, x, W・x (one side) or W, x1, W・x1, x2, W・x2 (both sides).
PW = (50, 60, 73, 83, 96)
SIDES = ("山と港外", "谷と港内")


def point_head(both, group_line):
    h1 = Line().at(2, "ブロック").at(12, "名称").field(PW[0] - 6, 1, 6).right(PW[1], "x")
    h1.field(PW[2] - 6, 2, 6 if both else None)
    h2 = Line().right(PW[0], KNM).right(PW[1], M).right(PW[2], MNT)
    if both:
        h1.right(PW[3], "x").at(PW[4] - 10, "〃")
        h2.right(PW[3], M).right(PW[4], MNT)
    lines = [h1, h2.rule()]
    if group_line:
        lines.insert(0, Line().right(PW[2], SIDES[0]).right(PW[4], SIDES[1]))
    return lines


def point_row(both):
    l = Line().field(4, 1, 8).field(12, 2, 24).value(PW[0], 4, 10).value(PW[1], 5, 8)
    l.value(PW[2], 6, 10)
    if both:
        l.value(PW[3], 7, 8).value(PW[4], 8, 10)
    return l


def point_total(both):
    l = Line().field(2, 1, 34).value(PW[0], 4, 10).value(PW[2], 6, 10)
    if both:
        l.value(PW[4], 8, 10)
    return l.rule()


write("VQZ_BV01.PFM", point_head(False, False))
write("VQZ_BV02.PFM", [point_row(False)])
write("VQZ_BV03.PFM", [point_total(False)])
write("VQZ_BV04.PFM", [""])
write("VQZ_BV05.PFM", point_head(True, True))
write("VQZ_BV06.PFM", [point_row(True)])
write("VQZ_BV07.PFM", [point_total(True)])
write("VQZ_BV08.PFM", [""])

# design weights: letter, name, Wk, factor, Wd (and x, Wd・x on one or both sides)
DW = (39, 45, 56, 64, 75, 83, 94)
SL = (50, 58, 72)  # ends of Wk, factor, Wd
write("VQZ_BV09.PFM", [
    heads((2, "ブロック", None), (12, "名称", None), (SL[0], "W$Sk$Z" + KNM), (SL[1], "γ"),
          (SL[2], "W$Sd$Z" + KNM)).rule(),
])
write("VQZ_BV10.PFM", [Line().field(4, 1, 6).field(12, 2, 20).value(SL[0], 3, 10)
                       .value(SL[1], 4, 4).value(SL[2], 5, 10)])
write("VQZ_BV11.PFM", [Line().field(2, 1, 34).value(SL[2], 5, 10).rule()])
write("VQZ_BV12.PFM", [""])


def design_head(both, caption):
    h1 = heads((2, "ブロック", None), (12, "名称", None), (DW[0], "W$Sk$Z"), (DW[1], caption),
               (DW[2], "W$Sd$Z"), (DW[3], "x"), (DW[4], "W$Sd$Z・x"))
    h2 = heads((DW[0], KNM), (DW[2], KNM), (DW[3], M), (DW[4], MNT))
    if both:
        h1.right(DW[5], "x").right(DW[6], "W$Sd$Z・x")
        h2.right(DW[5], M).right(DW[6], MNT)
    return [h1, h2.rule()]


def seven_column_row(ends, widths, both):
    """letter, name, then seven values ending at ends (the last two of the second side);
    widths: of the 2nd and of the 4th and 6th values (the others are ten wide)."""
    l = (Line().field(2, 1, 6).field(12, 2, 16).value(ends[0], 3, 10).value(ends[1], 4, widths[0])
         .value(ends[2], 5, 10).value(ends[3], 6, widths[1]).value(ends[4], 7, 10))
    if both:
        l.value(ends[5], 8, widths[1]).value(ends[6], 9, 10)
    return l


def seven_column_total(ends, both):
    l = Line().field(2, 1, 30).value(ends[2], 5, 10).value(ends[4], 7, 10)
    if both:
        l.value(ends[6], 9, 10)
    return l.rule()


def design_row(both):
    return seven_column_row(DW, (4, 7), both)


def design_total(both):
    return seven_column_total(DW, both)


GROUP = Line().right(DW[4], SIDES[0]).right(DW[6], SIDES[1])
MEAN = Line().at(2, "γ: 平均値の係数")
write("VQZ_BV13.PFM", design_head(False, "γ"))
write("VQZ_BV14.PFM", [design_row(False)])
write("VQZ_BV15.PFM", [design_total(False)])
write("VQZ_BV16.PFM", [""])
write("VQZ_BV17.PFM", [MEAN] + design_head(False, "γ"))
write("VQZ_BV18.PFM", [GROUP] + design_head(True, "γ"))
write("VQZ_BV19.PFM", [design_row(True)])
write("VQZ_BV20.PFM", [design_total(True)])
write("VQZ_BV21.PFM", [""])
write("VQZ_BV22.PFM", [GROUP] + design_head(True, "γ"))

# ---- inertia forces per check point ----
# letter, name, W, Kh, P, y, P・y (and y, P・y of the second side)
IN = (39, 46, 57, 66, 78, 87, 99)


def inertia_head(both, first=None):
    h1 = (Line().at(2, "ブロック").at(12, "名称").field(IN[0] - 6, 1, 6).right(IN[1], "Kh")
          .field(IN[2] - 6, 2, 6).right(IN[3], "y").field(IN[4] - 8, 3, 8 if both else None))
    h2 = heads((IN[0], KNM), (IN[2], KNM), (IN[3], M), (IN[4], MNT))
    if both:
        h1.right(IN[5], "y").at(IN[6] - 10, "〃")
        h2.right(IN[5], M).right(IN[6], MNT)
    return ([first] if first else []) + [h1, h2.rule()]


def inertia_row(both):
    return seven_column_row(IN, (5, 8), both)


def inertia_total(both):
    return seven_column_total(IN, both)


IGROUP = Line().right(IN[4], SIDES[0]).right(IN[6], SIDES[1])
write("VQZ_BH01.PFM", inertia_head(False))
write("VQZ_BH02.PFM", [inertia_row(False)])
write("VQZ_BH03.PFM", [inertia_total(False)])
write("VQZ_BH04.PFM", [""])
write("VQZ_BH05.PFM", inertia_head(False, Line().at(2, "支持力照査用(平均値)")))
write("VQZ_BH06.PFM", inertia_head(True, IGROUP))
write("VQZ_BH07.PFM", [inertia_row(True)])
write("VQZ_BH08.PFM", [inertia_total(True)])
write("VQZ_BH09.PFM", [""])
write("VQZ_BH10.PFM", inertia_head(True, IGROUP))

print("templates written", file=sys.stderr)
