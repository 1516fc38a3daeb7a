#!/usr/bin/env python3
"""Writes the installed line templates of the straight-line sliding page (直線すべり).

Run from anywhere: python3 data/templates/tools/sliding_templates.py

One block per load row: VXB_SB13 the angle α of the plane from h and its horizontal
length; VXB_SB02 (with a step of the sea-side mound over the wall base) or VXB_SB03 (none)
the area and weight of the mound wedge; VXB_SB09 the foot-protection block, then VXB_SB08
(with it) or VXB_SB07 (without) the sum of the vertical forces ΣW; VXB_SB04 ΣH outside the
earthquake, or VXB_SB05 the wedge's inertia, VXB_SB12 the block's, then VXB_SB11 (with the
block) or VXB_SB10 (without) ΣH; the verdict by the safety factor (VXB_SB06), by the H19
partial factors (VXB_SB14) or the H30 ones (VXB_SB15, field 20 the name of the ratio).
Field widths are those the page writes, so numbers stay in their columns. Fields 04 of
VXB_SB13 and 11 of VXB_SB02/03 carry the name the figure gives the length, and each
length is printed under that name: the page and the figure name every length once.
"""
from pfm import field_line as line
from pfm import write

KN = "(kN/m)"
KG = "(kN/m$U3$Z)"
M = "(m)"
M2 = "(m$U2$Z)"
DEG = "(度)"
# What b2 and Bf stand for, under the same names as the figure's dimensions: b2 from the
# wall's sea-side toe to the start of the plane (the wall base width B or the
# load-distribution width b' of the grid), Bf and Hf the foot-protection block.
LEGEND = "(b2：すべり開始位置までの幅 = B または b'   Bf：根固ブロック幅)"


def main():
    write("VXB_SB13.PFM", [
        line((4, "【すべり面の傾斜角】")),
        line((6, "α = tan$U-1$Z(h / "), (21, 4, 3), (24, ")"), (30, "h ="), (34, 1, 6), (41, M),
             (46, "水平長"), (53, 4, 3), (56, "="), (58, 2, 6), (65, M)),
        line((6, "α ="), (34, 3, 6), (41, DEG)),
    ])
    # Field 11 names the wedge's base length as the formula of A and the figure do: L2
    # with a step, L1 without one (where L1 = b1, so no line of its own).
    for name, step in (("VXB_SB02.PFM", True), ("VXB_SB03.PFM", False)):
        rows = [line((4, "【すべり土塊の重量】"))]
        if step:
            rows += [
                line((6, "法肩幅 b1 ="), (20, 1, 6), (27, M), (32, "h2 ="), (37, 3, 6), (44, M),
                     (49, "L1 = h2・n + b1 ="), (67, 2, 6), (74, M)),
                line((6, 11, 3), (9, "= L1 + b2 + Bf ="), (27, 4, 6), (34, M), (39, "h ="), (43, 5, 6),
                     (50, M)),
                line((8, LEGEND)),
                line((6, "A = (b1 + L1)・h2 / 2 + "), (30, 11, 3), (33, "・h / 2 ="), (44, 6, 7), (52, M2)),
            ]
        else:
            rows += [
                line((6, "法肩幅 b1 ="), (20, 1, 6), (27, M), (32, "h2 ="), (37, 3, 6), (44, M),
                     (49, "(段差なし)")),
                line((6, 11, 3), (9, "= b1 + b2 + Bf ="), (27, 4, 6), (34, M), (39, "h ="), (43, 5, 6),
                     (50, M)),
                line((8, LEGEND)),
                line((6, "A = "), (10, 11, 3), (13, "・h / 2 ="), (24, 6, 7), (32, M2)),
            ]
        rows += [
            line((6, "W2 = A・γ' ="), (20, 6, 7), (28, "×"), (31, 7, 6), (38, KG), (50, "="),
                 (52, 8, 8), (61, KN)),
            line((6, "W1 (壁体底面の鉛直力) ="), (30, 9, 9), (40, KN), (50, "ΣW ="), (55, 10, 9), (65, KN)),
        ]
        write(name, rows)
    write("VXB_SB09.PFM", [
        line((4, "【根固ブロックの重量】")),
        line((6, "W3 = Bf・Hf・γ' ="), (24, 1, 6), (31, "×"), (33, 2, 6), (40, "×"), (42, 3, 5),
             (48, "="), (50, 4, 7), (58, KN)),
    ])
    write("VXB_SB08.PFM", [
        line((4, "【鉛直力の合計】")),
        line((6, "ΣW = W1 + W2 + W3 ="), (28, 1, 9), (38, "+"), (40, 2, 8), (49, "+"), (51, 3, 7),
             (59, "="), (61, 4, 9), (71, KN)),
    ])
    write("VXB_SB07.PFM", [
        line((4, "【鉛直力の合計】"), (24, "(根固ブロックなし  W3 ="), (48, 3, 7), (55, ")")),
        line((6, "ΣW = W1 + W2 ="), (28, 1, 9), (38, "+"), (40, 2, 8), (59, "="), (61, 4, 9), (71, KN)),
    ])
    write("VXB_SB04.PFM", [
        line((4, "【水平力】")),
        line((6, "ΣH = H1 ="), (28, 1, 8), (37, KN)),
    ])
    write("VXB_SB05.PFM", [
        line((4, "【水平力】")),
        line((6, "H2 = A・γ・kh ="), (22, 2, 7), (30, "×"), (32, 3, 6), (39, "×"), (41, 4, 4),
             (46, "="), (48, 5, 7), (56, KN)),
    ])
    write("VXB_SB12.PFM", [
        line((6, "H3 = Bf・Hf・γ・kh ="), (28, 1, 6), (35, "×"), (37, 2, 6), (44, "×"), (46, 3, 5),
             (52, "×"), (54, 4, 4), (59, "="), (61, 5, 7), (69, KN)),
    ])
    write("VXB_SB11.PFM", [
        line((6, "ΣH = H1 + H2 + H3 ="), (28, 1, 8), (37, "+"), (39, 2, 7), (47, "+"), (49, 3, 7),
             (57, "="), (59, 4, 8), (68, KN)),
    ])
    write("VXB_SB10.PFM", [
        line((6, "ΣH = H1 + H2 ="), (28, 1, 8), (37, "+"), (39, 2, 7), (47, "(H3 ="), (53, 3, 7), (60, ")"),
             (62, "="), (64, 4, 8), (73, KN)),
    ])
    forces = line((6, "ΣW ="), (11, 1, 9), (21, KN), (29, "α ="), (33, 2, 6), (40, DEG),
                  (46, "ΣH ="), (51, 3, 8), (60, KN), (68, "φ ="), (72, 4, 6), (79, DEG))
    write("VXB_SB06.PFM", [
        line((4, "【安全率の照査】")),
        forces,
        line((6, "F = (ΣW・cosα - ΣH・sinα)・tanφ / (ΣW・sinα + ΣH・cosα)")),
        line((6, "  ="), (10, 5, 6), (16, 6, 25)),
    ])
    write("VXB_SB14.PFM", [
        line((4, "【部分係数による照査(H19)】")),
        forces,
        line((6, "R = (ΣW・cosα - ΣH・sinα)・tanφ"), (56, "="), (58, 6, 9), (68, KN)),
        line((6, "S = γR・(ΣW・sinα + ΣH・cosα)"), (46, "γR ="), (51, 5, 4), (56, "="), (58, 7, 9), (68, KN)),
        line((6, "R / S ="), (14, 8, 6), (20, 9, 25)),
    ])
    write("VXB_SB15.PFM", [
        line((4, "【部分係数による照査(H30)】")),
        forces,
        line((6, "Rd = γR・(ΣW・cosα - ΣH・sinα)・tanφ"), (50, "γR ="), (55, 10, 4), (60, "="),
             (62, 6, 9), (72, KN)),
        line((6, "Sd = γS・(ΣW・sinα + ΣH・cosα)"), (50, "γS ="), (55, 5, 4), (60, "="),
             (62, 7, 9), (72, KN)),
        line((6, "m ="), (11, 11, 4)),
        line((6, 20, 12), (19, "= m・Sd / Rd ="), (34, 8, 6), (40, 9, 25)),
    ])


if __name__ == "__main__":
    main()
