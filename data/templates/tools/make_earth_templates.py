#!/usr/bin/env python3
"""Writes the installed templates of the surcharge conversion sections (上載荷重の算定) of
the earth-pressure page, and their explanatory drawings.

Run from anywhere: python3 data/templates/tools/make_earth_templates.py
VXM_JKnn: straight ground line (strip surcharges), VXM_MRnn: embankment shape;
VXM_JK00.PZK / VXM_JK01.PZK: the failure wedge under strip surcharges, persistent and with
the failure angle ζ from k' in the earthquake.

The line counts follow the writers' keep-together counts: the angle head, every angle row,
every load row, the surcharge, polygon and weight heads one line; the strip totals three
(ΣP, B, W); the surcharge total, the polygon areas and the soil-load total two; the
equivalent load three.
"""
from pfm import line, write, write_drawing

M2 = "(kN/m$U2$Z)"
KNM = "(kN/m)"
KG = "(kN/m$U3$Z)"


def intro(text):
    return [line((4, text))]


def main():
    # heads with the explanatory drawing: the drawing takes its own height beside them
    write("VXM_JK00.PFM", intro("地表面の上載荷重を、崩壊面(崩壊角 ζ)の上の換算等分布荷重 W に置き換える。"))
    write("VXM_JK01.PFM", intro("地表面の上載荷重を、崩壊面(崩壊角 ζ:k'による)の上の換算等分布荷重 W に置き換える。"))
    write("VXM_MR00.PFM", intro("盛土形状の土荷重と上載荷重を、崩壊面(崩壊角 ζ)の上の換算等分布荷重 W に置き換える。"))
    write("VXM_MR01.PFM", intro("盛土形状の土荷重と上載荷重を、崩壊面(崩壊角 ζ:k'による)の上の換算等分布荷重 W に置き換える。"))

    # failure angles: layer, its bottom level, ζ
    write("VXM_JK02.PFM", [line((6, "層"), (14, "下端レベル"), (32, "崩壊角 ζ")).rule()])
    write("VXM_JK03.PFM", [line((9, 1, 3), (24, 2, 9), (44, 3, 16))])

    # strip pieces on the wedge top
    write("VXM_JK05.PFM", [line((6, "No."), (12, "上載荷重 q" + M2), (35, "幅(m)"),
                                (46, "荷重" + KNM)).rule()])
    write("VXM_JK06.PFM", [line((9, 0, 3), (26, 1, 8), (40, 2, 9), (54, 3, 10))])
    write("VXM_JK07.PFM", [
        line((6, "合計 ΣP"), (54, 1, 10), (55, KNM)),
        line((6, "崩壊幅 B"), (40, 0, 9), (41, "(m)")),
        line((6, "換算等分布荷重 W = ΣP/B"), (54, 2, 10), (55, M2)),
    ])

    # embankment: surcharge conversion
    write("VXM_MR10.PFM", [line((8, "上載荷重 q" + M2), (31, "幅(m)"), (42, "荷重" + KNM)).rule()])
    write("VXM_MR11.PFM", [line((20, 1, 8), (36, 2, 9), (50, 3, 10))])
    write("VXM_MR12.PFM", [line((8, "合計 ΣP"), (50, 1, 10), (51, KNM)), line()])

    # soil load by polygons: corners, area terms, areas
    write("VXM_MR02.PFM", [line((6, "No."), (14, "座標 X"), (26, "座標 Y"),
                                (40, "Xi・Yi+1 − Xi+1・Yi")).rule()])
    write("VXM_MR03.PFM", [line((9, 1, 3), (22, 2, 8), (34, 3, 8), (58, 4, 16))])
    write("VXM_MR05.PFM", [line((14, "2A = Σ"), (58, 1, 16)),
                           line((14, "面積 A"), (58, 2, 16), (59, "(m$U2$Z)"))])
    write("VXM_MR06.PFM", [line((6, "No."), (18, "面積(m$U2$Z)"), (32, "単位体積重量" + KG),
                                (56, "土荷重" + KNM)).rule()])
    write("VXM_MR07.PFM", [line((9, 1, 3), (30, 2, 16), (44, 3, 8), (66, 4, 10))])
    write("VXM_MR08.PFM", [line((6, "合計 ΣW"), (66, 1, 10), (67, KNM)), line()])

    # equivalent uniform load
    write("VXM_MR09.PFM", [
        line((6, "土荷重 ΣW"), (40, 1, 10), (41, KNM), (54, "上載荷重 ΣP"), (80, 2, 10), (81, KNM)),
        line((6, "崩壊幅 B"), (40, 3, 8), (41, "(m)")),
        line((6, "換算等分布荷重 W = (ΣW + ΣP)/B"), (56, 4, 10), (57, M2)),
    ])

    wedge_drawing("VXM_JK00.PZK", "ζ")
    wedge_drawing("VXM_JK01.PZK", "ζ(k')")


def wedge_drawing(name, angle):
    """The failure wedge behind the wall back: strip loads q on the ground, the failure line
    at ζ from the layer's bottom point, B the wedge width at the ground, W = ΣP/B."""
    # The sketch begins a line down: the template's line of text runs across its width.
    rows = 8
    wall, top, bottom, wedge = 2300, 250, 750, 2800  # wall back X, ground Y, point Y, wedge X
    rec = []
    L = lambda x1, y1, x2, y2, st=0, pen=2: rec.append("L %4d %4d %4d %4d %d %d" % (x1, y1, x2, y2, st, pen))
    K = lambda x, y, t, s=40: rec.extend(["K %4d %4d %4d %4d 0 2" % (x, y, s, s), t])
    L(wall, top - 50, wall, bottom + 30, 0, 3)           # wall back
    L(wall, top, 3400, top)                              # ground line
    L(wall, bottom, wedge, top)                          # failure line
    rec.append("P %4d %4d %4d %4d %4d %4d 2" % (wall + 80, bottom, wall, bottom, wall + 40, bottom - 70))
    L(wall, bottom, wall + 140, bottom)
    K(wall + 120, bottom - 12, angle)
    for x1, x2, h in ((2450, 2650, 60), (2650, 3100, 40)):  # strip loads on the ground
        L(x1, top, x1, top - h)
        L(x1, top - h, x2, top - h)
        L(x2, top - h, x2, top)
    K(2470, top - 70, "q")
    rec.append("Y %4d %4d %4d %4d 25 12 2" % (wall, top + 60, wedge, top + 60))
    K(wall + 220, top + 110, "B")
    K(3000, top + 270, "W = ΣP/B")
    write_drawing(name, rows, rec)


if __name__ == "__main__":
    main()
