#!/usr/bin/env python3
"""Writes the installed line templates of the tabular results summary (VXM_KE01-25,
VXM_KE51-53, VXM_KE61-65, VXM_KE70).

Run from anywhere: python3 data/templates/tools/summary_templates.py

The case table comes in five groups by its column count D (5-7, 8, 9, 10, 11). Field c
(3 to D + 2) is the force column c of the page, 20 + c its moment, 40 + c its symbol,
60 + c and 80 + c its units; the two ratio columns (sliding, overturning) follow the last
force column. A force is written "%10.3f", so a force column is 11 columns wide: a value
of the format's full width keeps a blank before the next ("26632.427-10778.550" where the
columns were as wide as the values). The tables of 8 to 11 columns are wider than a sheet:
every line of such a template is padded (field 99, never written) to the same width, so
the viewer squeezes all its lines alike and the columns stay in line.
"""
import pfm
from pfm import Line, write

LEFT = 2
FORCE_WIDTH = 11  # "%10.3f" and the blank after it
RATIO_WIDTH = 8
PAD = 99  # a field no page writes: blanks up to the template's width


def pad(line, end):
    width = pfm.cols(str(line))
    if width < end:
        line.field(width, PAD, end - width)
    return line


def group_templates(group, d_max, width):
    first = group * 5 + 1
    slide = LEFT + d_max * width + 1
    over = slide + RATIO_WIDTH
    end = over + RATIO_WIDTH
    columns = range(3, d_max + 3)

    def x(c):
        return LEFT + (c - 3) * width

    def row(offset, slide_field=None, over_field=None, text=None, inset=0):
        line = Line()
        for c in columns:
            line.field(x(c) + inset, offset + c, width - inset)
        if slide_field is not None:
            line.field(slide, slide_field, RATIO_WIDTH)
        if over_field is not None:
            line.field(over, over_field, RATIO_WIDTH)
        if text is not None:
            line.at(slide + 2, text[0]).at(over + 2, text[1])
        return pad(line, end)

    def wide(field, column=LEFT):
        return pad(Line().field(column, field, end - column), end)

    def result(caption_field=None):
        lines = []
        if caption_field is not None:
            lines.append(wide(caption_field, LEFT + 2))
        lines.append(pad(Line().field(LEFT + 2, 1, slide - LEFT - 3).field(slide, 2, RATIO_WIDTH)
                         .field(over, 3, RATIO_WIDTH), end).rule())
        return lines

    saved = pfm.SHEET_COLUMNS
    pfm.SHEET_COLUMNS = max(saved, end)
    names = ["VXM_KE%02d.PFM" % (first + i) for i in range(5)]
    # the heads stand over the right-aligned values: two columns in
    inset = 2
    head_name = Line()
    for c in columns:
        head_name.field(x(c) + inset, c, width - inset)
    head_name.field(slide, 21, 2 * RATIO_WIDTH)
    head_second = Line()
    for c in columns:
        head_second.field(x(c) + inset, 20 + c, width - inset)
    head_second.field(slide, 41, 2 * RATIO_WIDTH)
    write(names[0], [
        wide(0).rule(),
        pad(head_name, end),
        pad(head_second, end),
        row(40, text=("滑動", "転倒"), inset=inset),
        row(60, 81, 82, inset=inset),
        row(80, inset=1).rule(),
    ])
    write(names[1], [wide(0), row(0, over_field=2), row(20, over_field=22)])
    write(names[2], result())
    write(names[3], result(caption_field=0))
    write(names[4], [wide(1, LEFT + 2), pad(Line().field(LEFT + 2, 2, end - LEFT - 2), end).rule()])
    pfm.SHEET_COLUMNS = saved


# Group: its largest D.
for group, d_max in enumerate([7, 8, 9, 10, 11]):
    group_templates(group, d_max, FORCE_WIDTH)

# ---- case conditions ----
write("VXM_KE70.PFM", [Line()] + [Line().field(LEFT, i) for i in range(7)] + [Line()])

# ---- base reaction ----
HALF = 52  # the second variant's column
UNIT2 = "(kN/m$U2$Z)"


def reaction_lines(variants):
    lines = [Line(), Line()]
    title = Line().at(LEFT, "  壁体底面反力")
    if variants == 2:
        title.at(HALF, "  壁体底面反力")
    lines.append(title)
    rows = [("    P1 =", 1, 8, " " + UNIT2 + "  偏心量 e =", 4, 7, " (m)"),
            ("    P2 =", 2, 8, " " + UNIT2 + "         x =", 5, 7, " (m)"),
            ("     b =", 3, 7, " (m)              θ =", 6, 7, " (度)")]
    for head, f1, w1, mid, f2, w2, tail in rows:
        line = Line()
        for p in range(variants):
            column = LEFT if p == 0 else HALF
            line.at(column, head).field(column + pfm.cols(head), 10 * p + f1, w1)
            line.at(pfm.cols(str(line)), mid)
            line.field(pfm.cols(str(line)), 10 * p + f2, w2).at(pfm.cols(str(line)), tail)
        lines.append(line)
    return lines


write("VXM_KE51.PFM", [Line(),
                       Line().at(LEFT, "〔壁体上の上載荷重を考慮しない場合〕")
                       .at(HALF, "〔壁体上の上載荷重を考慮した場合〕")])
write("VXM_KE52.PFM", reaction_lines(1))
write("VXM_KE53.PFM", reaction_lines(2))

# ---- bearing capacity: a heading line, then five lines per bearing plane ----
write("VXM_KE61.PFM", [Line(), Line().field(LEFT, 1, HALF - LEFT).field(HALF, 11)])
for name, variants in [("VXM_KE62.PFM", 2), ("VXM_KE63.PFM", 2), ("VXM_KE64.PFM", 1),
                       ("VXM_KE65.PFM", 1)]:
    lines = []
    for k in range(1, 6):
        line = Line()
        if variants == 2:
            line.field(LEFT, k, HALF - LEFT).field(HALF, 10 + k)
        else:
            line.field(LEFT, k)
        lines.append(line)
    write(name, lines)
