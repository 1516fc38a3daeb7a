#!/usr/bin/env python3
"""Writes the installed templates of the earth-pressure page (土圧の算定) and its three
explanatory drawings.

Run from anywhere: python3 data/templates/tools/make_doatsu_templates.py
VXM_DKSn: coefficients (0/1 the explanations of the persistent and the earthquake
formulas, 2-6 the table heads and rows); VXM_SHIn: the apparent seismic coefficient below
the R.W.L. (0-2 the formulas, 3/4 one row per layer); VXM_DKKn: the intensities and their
reduction; VXM_DATn: the resultants; VXM_DHVn: their horizontal and vertical parts;
VXM_DK00/01: the user's resultants; VXM_DVnn: the H19 design values.

The line counts follow the writers' keep-together counts: every table head two lines
(the mean-value head four), every row one line per intensity value (a layer with both
values two), the explanation of the resultants nine.
"""
import math

from pfm import line, write, write_drawing

M2 = "(kN/m$U2$Z)"
M3 = "(kN/m$U3$Z)"


def text(*rows):
    return [line((3, r)) if r else line() for r in rows]


# ---- coefficients ----------------------------------------------------------------------

# level range (01, 16 wide), β φ δ ψ (5 wide), then k θ Ka of the earthquake (6 wide)
LV, B, P, D, S, K, T, KA = 20, 28, 35, 42, 49, 58, 66, 75


def coefficients():
    legend = ["β:地表面の傾斜角", "φ:土の内部摩擦角", "δ:壁面摩擦角", "ψ:壁背面と鉛直面のなす角"]
    bar = "─" * 42
    write("VXM_DKS0.PFM", text(
        "主働土圧係数 Ka はクーロンの式による。",
        "",
        "                                  cos$U2$Z(φ-ψ)",
        "Ka = " + bar,
        "      cos$U2$Zψ・cos(δ+ψ)・[1+√{sin(φ+δ)・sin(φ-β)/(cos(δ+ψ)・cos(ψ-β))}]$U2$Z",
        "", *legend, ""))
    write("VXM_DKS1.PFM", text(
        "地震時の主働土圧係数 Ka は物部・岡部の式による。",
        "",
        "                                    cos$U2$Z(φ-ψ-θ)",
        "Ka = " + "─" * 47,
        "      cosθ・cos$U2$Zψ・cos(δ+ψ+θ)・[1+√{sin(φ+δ)・sin(φ-β-θ)/(cos(δ+ψ+θ)・cos(ψ-β))}]$U2$Z",
        "",
        "θ:地震合成角 θ = tan$U-1$Z k",
        "   (k:震度、残留水位以下は見掛けの震度 k')",
        *legend, ""))
    head = line((3, "土層レベル(m)"), (B - 4, "β"), (P - 4, "φ"), (D - 4, "δ"), (S - 4, "ψ"),
                (53, "主働土圧係数 Ka"))
    write("VXM_DKS2.PFM", [head, line((B - 5, "(°)"), (P - 5, "(°)"), (D - 5, "(°)"),
                                      (S - 5, "(°)")).rule()])
    write("VXM_DKS3.PFM", [line((LV, 1, 16), (B, 2, 5), (P, 3, 5), (D, 4, 5), (S, 5, 5),
                                (62, 6, 6))])
    write("VXM_DKS4.PFM", [
        line((3, "土層レベル(m)"), (B - 4, "β"), (P - 4, "φ"), (D - 4, "δ"), (S - 4, "ψ"),
             (K - 6, "震度 k"), (T - 4, "θ"), (KA - 4, "Ka")),
        line((B - 5, "(°)"), (P - 5, "(°)"), (D - 5, "(°)"), (S - 5, "(°)"), (T - 5, "(°)")).rule()])
    row = [(B, 2, 5), (P, 3, 5), (D, 4, 5), (S, 5, 5), (K, 6, 6), (T, 7, 6), (KA, 8, 6)]
    write("VXM_DKS5.PFM", [line((LV, 1, 16), *row)])
    write("VXM_DKS6.PFM", [line((LV - 7, 1, 9), *row),
                           line((LV, 9, 7), (K, 10, 6), (T, 11, 6), (KA, 12, 6))])

    # the apparent seismic coefficient below the residual water level
    write("VXM_SHI0.PFM", text(
        "残留水位以下の見掛けの震度 k' は次式による。",
        "",
        "        Σγh + γw・hw + w",
        "k' = ─────────── × k",
        "          Σγh + w",
        "",
        "Σγh:土層の重量(残留水位以下は水中単位体積重量)  γw・hw:残留水位からの水圧  w:換算上載荷重",
        ""))
    write("VXM_SHI1.PFM", text("残留水位以下の見掛けの震度 k' は入力値による。", ""))
    write("VXM_SHI2.PFM", text(
        "残留水位以下の見掛けの震度 k' は荒井・横井の式による。",
        "",
        "            2・(Σγh + Σγsat・h + w) + γsat・h",
        "k' = ────────────────────────── × k",
        "      2・{Σγh + Σ(γsat - 10)・h + w} + (γsat - 10)・h",
        "",
        "Σγh:残留水位以上の土層の重量  γsat:飽和単位体積重量  h:層厚  w:換算上載荷重",
        ""))
    write("VXM_SHI3.PFM", [
        line((3, "{00}")),
        line((6, "R.W.L.以上の Σγh = {01:7}   Σγsat・h = {02:7}   w = {03:7}   γsat・h = {04:7}")),
        line((6, "Σ(γsat-10)・h = {05:7}   (γsat-10)・h = {06:7}   k = {07:6}   k' = {08}")),
    ])
    write("VXM_SHI4.PFM", [
        line((3, "{00}")),
        line((6, "k' = (Σγh {01:7} + γw・hw {02:7} + w {03:7}) / (Σγh {01:7} + w {03:7})"
                 " × k {04:6} = {05}")),
    ])


# ---- intensities -----------------------------------------------------------------------

# level, h, γ, γh, Σγh, ψ, ω・cosψ/cos(ψ-β), Ka, pa
IL, IH, IG, IGH, IS, IPSI, IQ, IK, IP = 13, 22, 30, 40, 50, 57, 68, 78, 90


def intensities():
    write("VXM_DKK.PFM", text(
        "土圧強度は次式による。",
        "",
        "pa = (Σγh + ω・cosψ / cos(ψ - β))・Ka{00}",
        "",
        "pa:土圧強度" + M2 + "  γ:土の単位体積重量" + M3 + "  h:層厚(m)",
        "ω:上載荷重" + M2 + "  Ka:主働土圧係数",
        ""))
    write("VXM_DKK3.PFM", [
        line((3, "土層レベル"), (IH - 6, "層厚 h"), (IG - 4, "γ"), (IGH - 4, "γh"),
             (IS - 5, "Σγh"), (IPSI - 3, "ψ"), (IQ - 9, "ω・cosψ"), (IK - 7, "{00:8}"),
             (IP - 9, "土圧強度 pa")),
        line((6, "(m)"), (IH - 3, "(m)"), (IG - 7, M3), (IGH - 7, M2), (IS - 7, M2),
             (IPSI - 4, "(°)"), (IQ - 9, "/cos(ψ-β)"), (IK - 7, "{01:8}"),
             (IP - 7, M2)).rule()])
    values = [(IL, 0, 8), (IH, 1, 6), (IG, 2, 6), (IGH, 3, 8), (IS, 4, 8), (IPSI, 5, 6),
              (IQ, 6, 9), (IK, 7, 6), (IP, 8, 8)]
    write("VXM_DKK4.PFM", [line(*[(e, n + 1, w) for e, n, w in values]),
                           line(*[(e, n + 10, w) for e, n, w in values])])
    write("VXM_DKK5.PFM", [
        line((3, "土層レベル"), (24, "低減前の土圧強度 pa"), (50, "低減後の土圧強度 pa")),
        line((6, "(m)"), (30, M2), (56, M2)).rule()])
    write("VXM_DKK6.PFM", [line((IL, 1, 8), (40, 2, 8), (66, 3, 8)),
                           line((IL, 11, 8), (40, 12, 8), (66, 13, 8))])
    drawing_dkk()


# ---- resultants and their parts --------------------------------------------------------

RN, RF, RP, RY, RM = 9, 40, 52, 62, 75  # No., 1/2 × p × h, force, arm, moment


def resultants():
    write("VXM_DAT.PFM", text(
        "土圧強度の分布を層ごとに三角形に分割し、三角形ごとに合力と作用位置を求める。",
        "",
        "{00:4} = 1/2 × pa × h  (kN/m)",
        "y    :検討点から三角形の図心までの高さ(m)",
        "M    = {00} × y  (kN・m/m)",
        "",
        "pa:三角形の上端または下端の土圧強度" + M2 + "  h:層厚(m)",
        "番号は土圧強度分布図の三角形の番号を示す。",
        ""))

    def head(force, moment, unit):
        return [line((6, "No."), (18, "計算式 1/2 × pa × h"), (RP - 10, force),
                     (RY - 5, "y(m)"), (RM - 10, moment)),
                line((19, M2), (33, "(m)"), (RM - 12, unit)).rule()]

    write("VXM_DAT1.PFM", head("PG(kN/m)", "モーメント", "MPH(kN・m/m)"))
    write("VXM_DAT4.PFM", head("{01:3}(kN/m)", "{02:10}", "{03}"))
    one = lambda b: line((RN, b + 1, 3), (13, "{%02d:27}" % (b + 2)), (RP, b + 3, 8),
                         (RY, b + 4, 8), (RM, b + 5, 9))
    for two, single in (("VXM_DAT2.PFM", "VXM_DAT3.PFM"), ("VXM_DAT5.PFM", "VXM_DAT6.PFM")):
        write(two, [one(0), one(5)])
        write(single, [one(0)])
    write("VXM_DAT7.PFM", [line((13, "合  計"), (RP, 1, 8), (RM, 2, 9))])

    # horizontal and vertical parts: No., force, factor, part, arm, moment
    HN, HF, HC, HP, HY, HM = 9, 22, 34, 46, 58, 72

    def parts_head(force, factor, arm):
        return [line((6, "No."), (HF - 8, force), (HC - 9, factor), (HP - 10, "{01:10}"),
                     (HY - 5, arm), (HM - 10, "{02:10}")),
                line((HF - 6, "(kN/m)"), (HY - 4, "(m)"), (HM - 12, "{03}")).rule()]

    write("VXM_DHV1.PFM", parts_head("PG", "cos(δ+ψ)", "y"))
    write("VXM_DHV5.PFM", parts_head("PG", "sin(δ+ψ)", "x"))
    write("VXM_DHV6.PFM", [line((6, "No."), (HF - 10, "{04:10}"), (HC - 9, "tan(δ+ψ)"),
                                (HP - 10, "{01:10}"), (HY - 5, "x"), (HM - 10, "{02:10}")),
                           line((HY - 4, "(m)"), (HM - 12, "{03}")).rule()])
    part = lambda b: line((HN, b + 1, 3), (HF, b + 2, 9), (HC, b + 3, 9), (HP, b + 4, 9),
                          (HY, b + 5, 9), (HM, b + 6, 9))
    write("VXM_DHV2.PFM", [part(0), part(6)])
    write("VXM_DHV3.PFM", [part(0)])
    write("VXM_DHV4.PFM", [line((13, "合  計"), (HP, 1, 8), (HM, 2, 9))])
    zero = lambda b: line((HN, b + 1, 3), (HF, b + 2, 9), (HC, b + 3, 9), (HC + 4, "{%02d}" % (b + 4)))
    write("VXM_DHV7.PFM", [zero(0), zero(6)])
    write("VXM_DHV8.PFM", [zero(0)])

    # the user's resultants
    write("VXM_DK00.PFM", [
        line((5, "検討点"), (34, "{02:8}"), (48, "{03:8}"), (64, "{04:8}"), (78, "{05:8}")),
        line((33, "(kN/m)"), (46, "(kN・m/m)"), (63, "(kN/m)"), (76, "(kN・m/m)")).rule()])
    write("VXM_DK01.PFM", [line((3, "{01:18}"), (40, 2, 8), (56, 3, 9), (70, 4, 8), (86, 5, 9))])


# ---- H19 design values -----------------------------------------------------------------

V1, V2, V3, V4, V5, V6 = 36, 45, 60, 75, 84, 99  # PHk, γPH, PHd, PVk, γPV, PVd


def design_values():
    cap = lambda n, end: (end - 8, "{%02d:8}" % n)
    write("VXM_DV01.PFM", [
        line((3, "{01:18}"), cap(2, V1), (V2 - 6, "{03:6}"), cap(4, V3), cap(5, V4),
             (V5 - 6, "{06:6}"), cap(7, V6)),
        line((V1 - 10, "{11}")).rule()])
    write("VXM_DV02.PFM", [line((3, "{01:18}"), (V1, 2, 12), (V2, 3, 6), (V3, 4, 12),
                                (V4, 5, 12), (V5, 6, 6), (V6, 7, 12))])
    write("VXM_DV04.PFM", [
        line((3, "{01:18}"), cap(2, V1), (V2 - 6, "{03:6}"), cap(4, V3)),
        line((V1 - 10, "{11}")).rule()])
    write("VXM_DV05.PFM", [line((3, "{01:18}"), (V1, 2, 12), (V2, 3, 6), (V3, 4, 12))])
    write("VXM_DV06.PFM", [
        line((3, "{11:18}"), cap(2, V1), (V2 - 6, "{13:6}"), cap(4, V3), cap(5, V4),
             (V5 - 6, "{16:6}"), cap(7, V6)),
        line((V1 - 10, "{12}")),
        line((V1 - 10, "{22:10}"), (V2 - 6, "{23:6}"), (V3 - 10, "{24:10}"), (V4 - 10, "{25:10}"),
             (V5 - 6, "{26:6}"), (V6 - 10, "{27}")),
        line((V1 - 10, "{32}")).rule()])
    write("VXM_DV07.PFM", [
        line((3, "{01:18}"), (V1, 2, 12), (V2, 3, 6), (V3, 4, 12), (V4, 5, 12), (V5, 6, 6),
             (V6, 7, 12)),
        line((V1, 12, 12), (V2, 13, 6), (V3, 14, 12), (V4, 15, 12), (V5, 16, 6), (V6, 17, 12))])


# ---- explanatory drawings --------------------------------------------------------------

class Drawing:
    def __init__(self, name, rows):
        self.name = name
        self.rows = rows
        self.rec = []

    dy = 0  # the sketch stands below the template lines it explains

    def L(self, x1, y1, x2, y2, st=0, pen=2):
        self.rec.append("L %4d %4d %4d %4d %d %d" % (x1, y1 + self.dy, x2, y2 + self.dy, st, pen))

    def K(self, x, y, t, s=40):
        self.rec.extend(["K %4d %4d %4d %4d 0 2" % (x, y + self.dy, s, s), t])

    def arrow(self, x1, y1, x2, y2):
        """An arrow ending at (x2, y2) with a small head."""
        self.L(x1, y1, x2, y2)
        a = math.atan2(y2 - y1, x2 - x1)
        for d in (2.6, -2.6):
            self.L(x2, y2, int(x2 + 50 * math.cos(a + d)), int(y2 + 50 * math.sin(a + d)))

    def save(self):
        write_drawing(self.name, self.rows, self.rec)


def drawing_wedge(name, quake, rows, dy):
    """The Coulomb wedge behind an inclined wall back (ψ) under an inclined ground (β):
    the failure plane, the earth pressure P at δ to the normal of the back, with the
    seismic resultant angle θ in the earthquake."""
    d = Drawing(name, rows)
    d.dy = dy
    top, bottom = (3000, 150), (3150, 700)   # wall back: top and heel
    d.L(top[0], top[1] - 30, bottom[0], bottom[1] + 30, 0, 3)
    d.L(top[0], top[1], top[0], bottom[1], 3, 1)            # the vertical through the top
    d.K(top[0] + 20, top[1] + 170, "ψ")
    d.L(top[0], top[1], 4050, top[1] - 120)                 # ground at β
    d.L(3700, top[1] - 75, 4050, top[1] - 75, 3, 1)
    d.K(3880, top[1] - 70, "β")
    d.L(bottom[0], bottom[1], 3900, top[1] - 90)            # failure plane
    d.L(bottom[0], bottom[1], 3450, bottom[1], 3, 1)
    d.K(3360, bottom[1] - 15, "ω")
    d.arrow(2750, 330, 3070, 470)                           # P against the back at δ
    d.K(2700, 310, "P")
    d.K(2880, 470, "δ")
    d.K(3450, 420, "W")
    d.arrow(3480, 300, 3480, 390)
    if quake:
        d.arrow(3600, 350, 3480, 350)                       # kW
        d.K(3610, 370, "kW")
        d.K(3500, 270, "θ")
    d.save()


def drawing_dkk():
    """The intensity along the wall back: the surcharge part at the top, Σγh growing
    down to the layer's bottom."""
    d = Drawing("VXM_DKK.PZK", 6)
    x0, y0, y1 = 3000, 120, 620
    d.L(x0, y0 - 40, x0, y1 + 40, 0, 3)
    d.L(x0, y0, x0 + 150, y0, 0, 1)
    d.L(x0 + 150, y0, x0 + 650, y1, 0, 1)
    d.L(x0 + 650, y1, x0, y1, 0, 1)
    d.L(x0, y1, x0 + 150, y0, 1, 1)
    d.K(x0 + 190, y0 + 10, "ω・cosψ/cos(ψ-β)・Ka", 36)
    d.K(x0 + 420, y1 + 55, "pa", 40)
    d.save()


def main():
    coefficients()
    intensities()
    resultants()
    design_values()
    drawing_wedge("VXM_DKS0.PZK", False, 12, 450)  # the heel's mark ends in line 12
    drawing_wedge("VXM_DKS1.PZK", True, 14, 650)


if __name__ == "__main__":
    main()
