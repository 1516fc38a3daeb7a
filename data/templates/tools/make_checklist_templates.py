#!/usr/bin/env python3
"""Writes the installed line templates of the input check-list page.

Run from anywhere: python3 data/templates/tools/make_checklist_templates.py
The templates go into data/templates/ as CP932 text with CR LF, each file its own name,
its line count and its lines. Columns are counted in CP932 bytes without page markup
($S, $U, $Z), as the viewer counts them; every line stays within the 102 columns of a
sheet.

The line counts are fixed by the page's keep-together counts: a polygon block's table
is five lines, a rectangle's six, a vertical wave-absorbing block's seven, a catalogue
block's six, a caisson's eight, an L-shaped block's five; fill heads are two lines (three
when the thicknesses of more than four cells go on a line of their own), the anchor head
three, every other row one line.
"""
import sys

from pfm import KG, OUT, Line, cols, write


# ---- blocks ----
# Label at column 5, then up to three items of a name and a value: names at 27, 51 and
# 75, values ending 18 columns after their name, so decimal points line up.
LABEL = 5
NAME = (27, 51, 75)
END = tuple(n + 18 for n in NAME)


def labelled(label, *items):
    """items: (name, field, width of its formatted value); a value, not text."""
    l = Line().at(LABEL, label)
    for k, (name, nn, width) in enumerate(items):
        if name:
            l.at(NAME[k], name)
        l.value(END[k], nn, width)
    return l


def text_item(label, nn, second=None):
    """A label and a text field; second: (name, field) of a text item in the middle column."""
    l = Line().at(LABEL, label).field(NAME[0], nn, NAME[1] - NAME[0] if second else None)
    if second:
        name, f = second
        l.at(NAME[1], name).field(NAME[1] + cols(name) + 2, f)
    return l


SET = "部分係数(H19)"

# Polygon: unit weights, placement, lengths, partial-factor set, and the head of the
# point rows (three points a row).
POINT = (17, 45, 73)  # number at POINT[k], X ending at +12, Y ending at +22


def point_head():
    l = Line().at(LABEL, "構成点座標")
    for p in POINT:
        l.right(p + 2, "No").right(p + 12, "X").right(p + 22, "Y")
    return l.rule()


write("VXM_IB00.PFM", [
    labelled("単位体積重量 " + KG, ("飽和", 1, 6), ("湿潤", 2, 6), ("水中", 3, 6)),
    labelled("配置基準 (m)", ("x", 4, 8), ("y", 5, 8)),
    labelled("延長 (m)", ("重量算定", 6, 7), ("m換算", 7, 7)),
    text_item(SET, 8),
    point_head(),
])
row = Line()
for k, p in enumerate(POINT):
    row.value(p + 2, 3 * k, 2).value(p + 12, 3 * k + 1, 8).value(p + 22, 3 * k + 2, 8)
write("VXM_IB01.PFM", [row])

write("VXM_IB02.PFM", [
    labelled("単位体積重量 " + KG, ("飽和", 7, 7), ("湿潤", 8, 7), ("水中", 9, 7)),
    labelled("配置基準 (m)", ("x", 5, 8), ("y", 6, 8)),
    labelled("寸法 (m)", ("横断方向", 1, 8), ("鉛直方向", 2, 8), ("縦断方向", 3, 8)),
    labelled("延長 (m換算)", ("", 4, 8)),
    text_item(SET, 10),
    "",
])

write("VXM_IB03.PFM", [
    labelled("実重量 (kN/個)", ("", 2, 9)),
    labelled("コンクリート体積 (m$U3$Z)", ("", 3, 8)),
    labelled("寸法 (m)", ("横断方向", 4, 8), ("鉛直方向", 5, 8), ("縦断方向", 6, 8)),
    labelled("鉛直面勾配", ("", 7, 4)).at(NAME[1], SET).field(NAME[1] + cols(SET) + 2, 15),
    labelled("単位体積重量 " + KG, ("γ", 10, 8), ("γ'", 11, 8)),
    labelled("ブロック重心 (m)", ("x", 8, 8), ("y", 9, 8)),
    labelled("ブロック配置基準 (m)", ("x", 12, 8), ("y", 13, 8)),
])

write("VXM_IB04.PFM", [
    labelled("コンクリート体積 (m$U3$Z)", ("", 3, 8)),
    labelled("寸法 (m)", ("横断方向", 4, 8), ("鉛直方向", 5, 8), ("縦断方向", 6, 8)),
    labelled("単位体積重量 " + KG, ("γ", 10, 8)),
    labelled("ブロック重心 (m)", ("x", 8, 8), ("y", 9, 8)),
    labelled("ブロック配置基準 (m)", ("x", 12, 8), ("y", 13, 8)),
    text_item("ブロックの向き", 14, (SET, 15)),
])

# Caisson and cellular block; the last line heads the cell-size rows (VXM_IB06), whose
# fields carry their own "室寸法" label: cells across under 横断方向, along under 縦断方向.
CELL = (NAME[0], NAME[1])
write("VXM_IB05.PFM", [
    text_item("フーチング種類", 2, (SET, 23)),
    labelled("配置基準 (m)", ("x", 20, 8), ("y", 21, 8), ("m換算延長", 24, 6)),
    labelled("単位体積重量 " + KG, ("γ", 3, 7), ("γ'", 4, 7)),
    labelled("横断方向 (m)", ("幅", 5, 6), ("側壁厚", 6, 6), ("隔壁厚", 7, 6)),
    labelled("縦断方向 (m)", ("延長", 8, 6), ("側壁厚", 9, 6), ("隔壁厚", 10, 6)),
    labelled("高さ (m)", ("高さ", 11, 6), ("底版厚", 12, 6), ("ハンチ", 22, 6)),
    labelled("フーチング (m)", ("幅", 13, 6), ("高さ", 14, 6), ("ハンチ", 15, 6)),
    Line().at(LABEL, "室数、室寸法 (m)")
    .at(CELL[0], "横断方向").value(CELL[0] + 14, 16, 3)
    .at(CELL[1], "縦断方向").value(CELL[1] + 14, 17, 3),
])
write("VXM_IB06.PFM", [Line().field(CELL[0], 0, 14).field(CELL[1], 1)])

# L-shaped block: the dimension lines follow the column layout of the three labelled
# values the page writes into VXM_IB08 (label and value in one field).
DIM = (5, 30, 56)
write("VXM_IB07.PFM", [
    text_item("形状タイプ", 2, (SET, 14)),
    labelled("配置基準 (m)", ("x", 3, 7), ("y", 4, 7), ("扶壁数", 13, 3)),
    labelled("単位体積重量 " + KG, ("水上", 5, 7), ("水中", 6, 7)),
    Line().at(DIM[0], "全奥行").value(DIM[0] + 19, 7, 6).at(DIM[1], "全高")
    .value(DIM[1] + 20, 8, 6).at(DIM[2], "全幅").value(DIM[2] + 22, 9, 6),
    Line().at(DIM[0], "前壁厚").value(DIM[0] + 19, 10, 6).at(DIM[1], "底版厚")
    .value(DIM[1] + 20, 11, 6).at(DIM[2], "扶壁厚").value(DIM[2] + 22, 12, 6),
])
write("VXM_IB08.PFM", [Line().field(DIM[0], 1, 19).field(DIM[1], 2, 20).field(DIM[2], 3)])

# ---- fill and backfill tables ----
# Row: name (16 columns) at 7; one thickness per layer, or one per cell; the three unit
# weights; the partial-factor set; the pull-out switch of a cellular block.
NAME_AT = 7
FIRST = 25  # first value column
GAMMAS = ("飽和", "湿潤", "水中")
GROUP = "単位体積重量 " + KG
SW = "抜出SW"


def fill_row_tail(l, base, cellular, head):
    """The unit weights at base, base+8, base+16, the set and the switch after them."""
    for k, g in enumerate(GAMMAS):
        if head:
            l.right(base + 8 * k + 6, g)
        else:
            l.field(base + 8 * k, 2 + k, 6)
    set_at = base + 24
    if head:
        l.at(set_at, "部分係数")
        if cellular:
            l.at(set_at + 10, SW)
    else:
        l.field(set_at, 5, 10 if cellular else None)
        if cellular:
            l.field(set_at + 12, 6)
    return l


def single(head, row, cellular):
    """One thickness per layer."""
    base = FIRST + 8
    h1 = Line().right(FIRST + 6, "層厚").at(base, GROUP)
    h2 = fill_row_tail(Line().at(NAME_AT, "名称").right(FIRST + 6, "(m)"), base, cellular, True)
    write(head, [h1, h2.rule()])
    r = Line().field(NAME_AT, 1, 16).field(FIRST, 10, 6)
    write(row, [fill_row_tail(r, base, cellular, False)])


def cell_letters(n):
    return [chr(ord("A") + k) for k in range(n)]


def per_cell(head, row, cells, cellular):
    """One thickness per cell, up to four cells, on the row's line."""
    base = FIRST + 8 * cells + 2
    h1 = Line().at(FIRST, "各室の層厚 (m)").at(base, GROUP)
    h2 = Line().at(NAME_AT, "名称")
    for k, c in enumerate(cell_letters(cells)):
        h2.right(FIRST + 8 * k + 6, c)
    write(head, [h1, fill_row_tail(h2, base, cellular, True).rule()])
    r = Line().field(NAME_AT, 1, 16)
    for k in range(cells):
        r.field(FIRST + 8 * k, 10 + k, 6)
    write(row, [fill_row_tail(r, base, cellular, False)])


def wide(head, row, cells, cellular):
    """Five cells or more: the thicknesses on a second line of the row."""
    h1 = Line().at(FIRST, GROUP)
    h2 = fill_row_tail(Line().at(NAME_AT, "名称"), FIRST, cellular, True)
    h3 = Line().at(NAME_AT, "各室の層厚 (m)")
    for k, c in enumerate(cell_letters(cells)):
        h3.right(FIRST + 7 * k + 6, c)
    write(head, [h1, h2, h3.rule()])
    r1 = fill_row_tail(Line().field(NAME_AT, 1, 16), FIRST, cellular, False)
    r2 = Line()
    for k in range(cells):
        r2.field(FIRST + 7 * k, 10 + k, 6)
    write(row, [r1, r2])


single("VXM_IB09.PFM", "VXM_IB10.PFM", False)  # caisson, and the backfill of L-shaped blocks
single("VXM_IB20.PFM", "VXM_IB21.PFM", True)   # cellular block
for c in (2, 3, 4):
    per_cell("VXM_IB%02d.PFM" % (2 * c + 7), "VXM_IB%02d.PFM" % (2 * c + 8), c, False)
    per_cell("VXM_IB%02d.PFM" % (2 * c + 18), "VXM_IB%02d.PFM" % (2 * c + 19), c, True)
wide("VXM_IB17.PFM", "VXM_IB18.PFM", 8, False)
wide("VXM_IB28.PFM", "VXM_IB29.PFM", 8, True)
# Above eight cells both kinds of block share one table, with the pull-out switch.
wide("VXM_IB31.PFM", "VXM_IB32.PFM", 10, True)

# ---- H19 partial factors ----
# The page writes the heads and labels with a leading blank; values end under the end of
# their column head.
T = 4
write("VXM_CHK31.PFM", [Line().field(T, 0, 24).field(28, 1, 10).field(38, 2, 10).field(48, 3).rule()])
write("VXM_CHK32.PFM", [Line().field(T, 0, 27).field(31, 1, 10).field(41, 2, 8).field(49, 3)])
write("VXM_CHK41.PFM", [Line().at(T + 1, "基礎の支持力(Bishop)用").at(29, "部分係数").rule()])
write("VXM_CHK42.PFM", [Line().field(T, 0, 29).field(33, 1)])

# ---- H30 partial factors ----
# Situation name at 2, the check at 34, then γR, γS and m ten columns apart; the head's
# second line (fields 12 to 14) names the factors under the first line's terms.
SIT = 2
CHECK = 34
F30 = (42, 52, 62)
write("VQZ_PSF00.PFM", [
    Line().field(F30[0], 2, 10).field(F30[1], 3, 10).field(F30[2], 4),
    Line().field(F30[0], 12, 10).field(F30[1], 13, 10).field(F30[2], 14).rule(),
])
write("VQZ_PSF01.PFM", [Line().field(SIT, 1, 30).field(CHECK, 2, 8)
                        .field(F30[0], 3, 10).field(F30[1], 4, 10).field(F30[2], 5)])
write("VQZ_PSF02.PFM", [
    Line().field(F30[0], 2),
    Line().field(F30[0], 12).rule(),
])
write("VQZ_PSF03.PFM", [Line().field(SIT, 1, 30).field(CHECK, 2, 7).field(F30[0] - 1, 3)])
write("VQZ_PSF04.PFM", [
    Line().field(SIT, 1, 30).field(CHECK, 2, 7).field(F30[0] - 1, 3),
    Line().field(CHECK, 12, 7).field(F30[0] - 1, 13).rule(),
])

# ---- anchor catalogue ----
A_NAME = 4
A = (38, 50, 62, 74)  # value ends: Tus, Tys, Tas persistent, Tas earthquake
write("VQZ_TBL11.PFM", [
    Line().right(A[0], "引張荷重").right(A[1], "降伏点荷重").at(A[2] - 7, "許容荷重 Tas (kN)"),
    Line().at(A_NAME, "呼称").right(A[0], "Tus (kN)").right(A[1], "Tys (kN)")
    .right(A[2], "常時").right(A[3], "地震時"),
    Line().value(A[2], 3, 8).field(A[3] - 8, 4).rule(),
])
write("VQZ_TBL12.PFM", [Line().field(A_NAME, 1, 26).value(A[0], 2, 8).value(A[1], 3, 8)
                        .value(A[2], 4, 8).value(A[3], 5, 8)])

print("templates written to", OUT, file=sys.stderr)
