#!/usr/bin/env python3
"""Writes the installed templates and explanatory drawings of the page of the check with
the passive resistance of the backfill berm (受働土圧を考慮した照査).

Run from anywhere: python3 data/templates/tools/passive_templates.py
VXB_ZN00: the berm and what the page checks (with VXB_ZN00.PZK: the berm, d1, d2, h1 and
the passive wedge); VXB_ZN04: the formulas of Kp and cot ζ (with VXB_ZN04.PZK: the
angles); VXB_ZN06 / VXB_ZN07: one check point, wedge cut by the back slope / reaching the
crown (with VXB_ZN06.PZK: the cut wedge); VXB_ZN02: sliding and overturning with R and MR.
Where one of the two factors is not formed (its ΣH or ΣMH below zero) each stands in a
block of its own: VXB_ZN03 sliding and VXB_ZN05 overturning as in VXB_ZN02, VXB_ZN08 and
VXB_ZN09 the same without a factor, field 03 or 09 holding "----" and the reason.
The texts stay left of column 70, where the drawings begin.
"""
from pfm import field_line as line
from pfm import write, write_drawing

KN = "(kN/m)"
KNM = "(kN・m/m)"


def point_lines(full):
    rows = [
        line((6, "内部摩擦角 φ"), (22, "="), (24, 0, 6), (31, "(度)"), (38, "壁面摩擦角 δ ="), (54, 1, 6), (61, "(度)")),
        line((6, "θ"), (22, "="), (24, 2, 7), (31, "(度)"), (38, "cot ζ ="), (54, 3, 8)),
        line((6, "底面幅 B"), (22, "="), (24, 4, 7), (31, "(m)"), (38, "天端幅 b ="), (54, 5, 7), (61, "(m)")),
        line((6, "高さ H"), (22, "="), (24, 6, 7), (31, "(m)")),
        line((6, "tan ζ = 1/cot ζ"), (38, "="), (40, 7, 6)),
        line((6, "x0 = B/((B-b)/H・tan ζ + 1)"), (38, "="), (40, 8, 7), (48, "(m)")),
        line((6, "受働土圧係数 Kp"), (38, "="), (40, 9, 8)),
        line((6, "γ"), (38, "="), (40, 10, 7), (48, "(kN/m$U3$Z)")),
        line((6, "Pp = 1/2・γ・H$U2$Z・Kp"), (38, "="), (40, 11, 9), (50, KN)),
    ]
    if full:
        rows.append(line((6, "Pp' = Pp (破壊面が天端に達する)"), (38, "="), (40, 12, 9), (50, KN)))
    else:
        rows.append(line((6, "Pp' = Pp・tan ζ・{(x0+b)(H-x0・tan ζ)")))
        rows.append(line((10, "+ x0$U2$Z・tan ζ}/H$U2$Z"), (38, "="), (40, 12, 9), (50, KN)))
    rows += [
        line((6, "抵抗力 R = Pp'・cos"), (26, 17, 7), (38, "="), (40, 13, 9), (50, KN)),
        line((6, "作用位置 y = H/3"), (38, "="), (40, 14, 7), (48, "(m)")),
        line((6, "MR = R・y"), (38, "="), (40, 15, 9), (50, KNM)),
    ]
    return rows


def main():
    write("VXB_ZN00.PFM", [
        line((4, "壁体前面の裏込め(底面幅 d1、天端幅 d2、高さ h1)の受働土圧による")),
        line((4, "抵抗力 R と抵抗モーメント MR を考慮して、滑動と転倒を照査する。")),
    ])
    write("VXB_ZN04.PFM", [
        line((4, "受働土圧係数 Kp と崩壊面の角度 ζ")),
        line((6, "Kp = cos$U2$Z(φ-θ) / [cosθ・cos(δ-θ)・{1-√(sin(φ-δ)・sin(φ-θ)/cos(δ-θ))}$U2$Z]")),
        line((6, "cot ζ = tan(φ-δ) + √(sin(φ-δ)・cos(δ-θ)/sin(φ-θ)) / cos(φ-δ)")),
        line((6, "δ:壁面摩擦角(受働側は -|δ| とする)  θ = tan$U-1$Zk'(地震時)")),
    ] + [line() for _ in range(6)])
    write("VXB_ZN06.PFM", point_lines(False))
    write("VXB_ZN07.PFM", point_lines(True))
    slide, over = factor_block(True, True), factor_block(False, True)
    write("VXB_ZN02.PFM", slide + over)
    write("VXB_ZN03.PFM", slide)
    write("VXB_ZN05.PFM", over)
    write("VXB_ZN08.PFM", factor_block(True, False))
    write("VXB_ZN09.PFM", factor_block(False, False))
    berm_drawing()
    angle_drawing()
    cut_wedge_drawing()


def factor_block(sliding, formed):
    """The sliding or the overturning block of VXB_ZN02; without a factor formed its last
    line has the formula and field 03 (09) for "----" and the reason, no verdict."""
    if sliding:
        rows = [
            line((6, "【滑動】")),
            line((8, "ΣV ="), (14, 0, 10), (25, KN), (36, "ΣH ="), (42, 1, 10), (53, KN), (64, "f ="), (69, 2, 5)),
            line((8, "抵抗力 R ="), (20, 13, 8), (29, KN)),
        ]
        head, f, sign, need, verdict = "Fs = (f・ΣV + R)/ΣH", 3, 6, 4, 5
    else:
        rows = [
            line((6, "【転倒】")),
            line((8, "ΣMV ="), (14, 7, 12), (27, KNM), (40, "ΣMH ="), (46, 8, 12), (59, KNM)),
            line((8, "MR ="), (20, 14, 8), (29, KNM)),
        ]
        head, f, sign, need, verdict = "Fo = (ΣMV + MR)/ΣMH", 9, 12, 10, 11
    if formed:
        rows.append(line((8, head + " ="), (32, f, 7), (40, sign, 2), (43, need, 5), (49, "(所要安全率)"),
                         (64, "判定"), (69, verdict, 3)))
    else:
        rows.append(line((8, head)).field(33, f))
    return rows


class Drawing:
    def __init__(self, name, rows):
        self.name, self.rows, self.rec = name, rows, []

    def L(self, x1, y1, x2, y2, st=0, pen=3):
        self.rec.append("L %4d %4d %4d %4d %d %d" % (x1, y1, x2, y2, st, pen))

    def K(self, x, y, t, s=40, angle=0):
        self.rec.extend(["K %4d %4d %4d %4d %d 2" % (x, y, s, s, angle), t])

    def Y(self, x1, y1, x2, y2):
        self.rec.append("Y %4d %4d %4d %4d 25 12 2" % (x1, y1, x2, y2))

    def P(self, x1, y1, x2, y2, x3, y3):
        self.rec.append("P %4d %4d %4d %4d %4d %4d 2" % (x1, y1, x2, y2, x3, y3))

    def save(self):
        write_drawing(self.name, self.rows, self.rec)


def berm_drawing():
    """The wall, the berm in front of it with d1, d2, h1, the passive wedge and R."""
    d = Drawing("VXB_ZN00.PZK", 9)
    wall, plane, crown, b_end, d_end = 1600, 700, 300, 2200, 2800
    d.L(wall, 100, wall, plane + 100)              # wall face
    d.L(wall - 400, plane + 100, wall, plane + 100)
    d.K(wall - 380, 380, "壁体")
    d.L(wall, plane, d_end + 200, plane, 3, 2)     # check plane
    d.K(d_end + 220, plane + 15, "検討面")
    d.L(wall, crown, b_end, crown)                 # crown
    d.L(b_end, crown, d_end, plane)                # back slope
    d.L(wall, plane, 2500, crown + 50, 1, 3)       # failure plane
    d.K(2050, 420, "受働くさび")
    d.Y(wall, plane + 60, d_end, plane + 60)
    d.K(2150, plane + 130, "d1")
    d.Y(wall, crown - 50, b_end, crown - 50)
    d.K(1850, crown - 70, "d2")
    d.Y(wall - 80, plane, wall - 80, crown)
    d.K(wall - 150, 540, "h1")
    d.Y(wall + 250, 600, wall, 600)
    d.K(wall + 270, 620, "R")
    d.K(2900, 380, "裏込め")
    d.save()


def angle_drawing():
    """The angles of the passive wedge: ζ at the heel, δ of Pp at the wall face; below the
    four formula lines of the template."""
    d = Drawing("VXB_ZN04.PZK", 10)
    wall, plane = 1200, 950
    d.L(wall, 480, wall, plane + 50)
    d.L(wall, plane, 2400, plane, 3, 2)
    d.L(wall, plane, 2200, 550, 1, 3)
    d.P(wall + 150, plane, wall, plane, wall + 140, plane - 55)
    d.K(wall + 170, plane - 10, "ζ")
    d.L(wall + 300, 650, wall, 730)               # Pp inclined by δ
    d.L(wall, 730, wall + 40, 700)
    d.L(wall, 730, wall + 45, 745)
    d.L(wall, 730, wall + 300, 730, 3, 2)
    d.K(wall + 320, 650, "Pp")
    d.K(wall + 320, 760, "δ")
    d.K(1800, 920, "φ, γ")
    d.save()


def cut_wedge_drawing():
    """The wedge cut by the back slope: x0 where the plane leaves it, b, B, H, ζ, Pp'."""
    d = Drawing("VXB_ZN06.PZK", 12)
    wall, plane, crown, b_end, d_end = 3000, 1050, 450, 3550, 4150
    ye, xe = 722, 3821  # the plane at tan ζ 0.4 meets the back slope
    d.L(wall, 250, wall, plane + 100)
    d.L(wall, plane, d_end + 50, plane, 3, 2)
    d.L(wall, crown, b_end, crown)
    d.L(b_end, crown, d_end, plane)
    d.L(wall, plane, xe, ye, 1, 3)
    d.L(xe, ye, wall, ye, 1, 3)
    d.P(wall + 120, plane, wall, plane, wall + 111, plane - 44)
    d.K(wall + 140, plane - 5, "ζ")
    d.Y(wall, plane + 60, d_end, plane + 60)
    d.K(3500, plane + 130, "B")
    d.Y(wall, crown - 50, b_end, crown - 50)
    d.K(3250, crown - 70, "b")
    d.Y(wall, ye - 40, xe, ye - 40)
    d.K(3350, ye - 60, "x0")
    d.Y(wall - 80, plane, wall - 80, crown)
    d.K(wall - 150, 780, "H")
    d.Y(wall + 250, 850, wall, 850)
    d.K(wall + 270, 870, "Pp'")
    d.save()


if __name__ == "__main__":
    main()
