#!/usr/bin/env python3
"""Writes the installed line templates of the results summary page (検討結果のまとめ).

Run from anywhere: python3 data/templates/tools/matome_templates.py

Four columns as the page fills them: field 01 the check (滑動, 転倒, 支持力, 直線すべり,
円形すべり), 02 the row's subject (check point, eccentric-load or slip caption), 03 the
result without and 04 with the surcharge on the wall. VQZ_MT00/MT04 the column heads (with
and without column 1; MT04 heads column 1 with its own texts, over the dash lines the page
writes there), MT01/MT05 a row, MT21/MT25 an overturning row followed by its infill
row, MT03/MT07 a slip row; the templates without column 1 keep field 04 where the page
still writes a dash line there (rows of check points). Bearing rows take 03 and 04 for the
two caption lines, 05, 09, 11 and 06 for P1, P2, b and the comparison with qa of column 0,
07, 10, 12 and 08 for column 1: VQZ_MT14/MT15 (qa given), MT16/MT17 (no qa at the wall
bottom), MT02/MT06 (the ground pressure qG alone).
"""
from pfm import Line, write

CHECK, SUBJECT, COL0, COL1 = 1, 12, 30, 58
CHECK_W, SUBJECT_W, RESULT_W, CAPTION_W = 10, 17, 27, 16


def row(col1, slip=False):
    l = Line().field(CHECK, 1, CHECK_W).field(SUBJECT, 2, SUBJECT_W).field(COL0, 3, RESULT_W)
    if col1 or not slip:
        l.field(COL1, 4, RESULT_W)
    return [l]


# The texts the page gives the heads of column 1 (fields 03, 04 of VQZ_MT00).
HEAD_WITH = (" 壁体上の上載荷重を", "       考慮した場合")


def heads(col1):
    top, bottom = Line().field(COL0, 1, RESULT_W), Line().field(COL0, 2, RESULT_W)
    if col1:
        top.field(COL1, 3, RESULT_W)
        bottom.field(COL1, 4, RESULT_W)
    else:
        # The page still writes column 1's dash lines on the check points' rows: the
        # column keeps its heading, where and as the two-column head has it.
        top.at(COL1, HEAD_WITH[0])
        bottom.at(COL1, HEAD_WITH[1])
    return [top, bottom]


def bearing(col1, qg):
    def line(caption, left, right):
        l = Line()
        if caption is not None:
            if caption == 3:
                l.field(CHECK, 1, CHECK_W)
            l.field(SUBJECT, caption, CAPTION_W)
        if left is not None:
            l.field(COL0, left, RESULT_W)
            if col1:
                l.field(COL1, right, RESULT_W)
        return l

    if qg:
        return [line(3, 5, 7), line(4, None, None), line(None, 6, 8)]
    return [line(3, 5, 7), line(4, 9, 10), line(None, 11, 12), line(None, 6, 8)]


def main():
    write("VQZ_MT00.PFM", heads(True))
    write("VQZ_MT04.PFM", heads(False))
    for name, col1 in (("VQZ_MT01.PFM", True), ("VQZ_MT05.PFM", False),
                       ("VQZ_MT21.PFM", True), ("VQZ_MT25.PFM", False)):
        write(name, row(col1))
    write("VQZ_MT03.PFM", row(True, slip=True))
    write("VQZ_MT07.PFM", row(False, slip=True))
    for name, col1 in (("VQZ_MT14.PFM", True), ("VQZ_MT16.PFM", True),
                       ("VQZ_MT15.PFM", False), ("VQZ_MT17.PFM", False)):
        write(name, bearing(col1, qg=False))
    write("VQZ_MT02.PFM", bearing(True, qg=True))
    write("VQZ_MT06.PFM", bearing(False, qg=True))


if __name__ == "__main__":
    main()
