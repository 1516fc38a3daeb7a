#!/usr/bin/env python3
"""Writes the installed templates of the bearing capacity page (支持力の検討, VQZ_SJnn,
VXM_JBKn, VXM_JGnn) and of the eccentric inclined load page (VQZ_HKnn), and the
explanatory drawings that their template lines name.

Run from anywhere: python3 data/templates/tools/make_bearing_templates.py

Field texts come formatted from the engine (their widths are those of the page's C
formats), so a field is written with that width and the text after it keeps its column.
Templates that carry a drawing keep their text within 66 columns: the drawing stands to
the right of it, from x = 2900 drawing units (one column is about 42 units).
"""
import os
import re

from pfm import OUT, write

M2 = "(kN/m$U2$Z)"
KN = "(kN/m)"
KNM = "(kN・m/m)"


def f(nn, w):
    return "{%02d:%d}" % (nn, w)


def g(nn):
    return "{%02d}" % nn


def templates():
    t = {}
    # ---- Base reaction ---------------------------------------------------------------
    t["VQZ_SJ00"] = [
        "  鉛直力        V   = %s %s" % (f(2, 9), KN),
        "  抵抗モーメント ΣMv = %s %s   転倒モーメント ΣMh = %s %s" % (f(0, 10), KNM, f(1, 10), KNM),
        "  合力作用位置  x   = (ΣMv - ΣMh) / V = %s (m)" % f(3, 6),
        # x after "B/2 -" is a term (field 06, a negative one in parentheses); field 03 is
        # the result after "=".
        "  偏心量        e   = B/2 - x = %s / 2 - %s = %s (m)" % (f(4, 6), f(6, 6), f(5, 6)),
    ]
    t["VQZ_SJ01"] = [
        "  |e| = %s (m) ≦ B/6 = %s (m) : 台形分布" % (f(0, 6), f(10, 6)),
        "  p$S1$Z = V/B×(1 + 6e/B)",
        "     = %s / %s ×(1 + 6×%s / %s)" % (f(2, 9), f(1, 6), f(0, 6), f(1, 6)),
        "     = %s %s" % (f(3, 8), M2),
        "  p$S2$Z = V/B×(1 - 6e/B)",
        "     = %s / %s ×(1 - 6×%s / %s)" % (f(2, 9), f(1, 6), f(0, 6), f(1, 6)),
        "     = %s %s" % (f(4, 8), M2),
    ]
    t["VQZ_SJ02"] = [
        "  e > B/6 = %s (m) : 三角形分布" % f(10, 6),
        "  b' = 3x = 3×%s = %s (m)" % (f(1, 6), f(3, 6)),
        "  p$S1$Z = 2V / b' = 2×%s / %s = %s %s" % (f(0, 9), f(3, 6), f(2, 8), M2),
    ]
    t["VQZ_SJ03"] = [
        "  反力は等分布とする。",
        "  p$S1$Z = V / B = %s / %s = %s %s" % (f(0, 9), f(1, 6), f(2, 8), M2),
    ]
    t["VQZ_SJ04"] = [
        "  |e| > B/6 = %s (m) : 三角形分布(逆偏心)" % f(10, 6),
        "  x' = B - x = %s - %s = %s (m)" % (f(4, 6), f(1, 6), f(5, 6)),
        "  b' = 3x' = 3×%s = %s (m)" % (f(5, 6), f(3, 6)),
        "  p$S1$Z = 2V / b' = 2×%s / %s = %s %s" % (f(0, 9), f(3, 6), f(2, 8), M2),
    ]
    t["VQZ_SJ05"] = [
        "  端趾圧の照査   端趾圧  ≦  %s" % g(4),
        "    p$S1$Z = %s %s  %s  許容端趾圧 = %s %s  ... %s" % (f(0, 8), M2, f(2, 2), f(1, 8), M2, g(3)),
    ]
    # ---- Spread ------------------------------------------------------------------------
    # Field 01 names what is divided: (H/V), or H - TH and V + TV where the anchor is in.
    t["VQZ_SJ11"] = [
        "  合力の傾斜角",
        "    θ = tan$U-1$Z%s = tan$U-1$Z(%s / %s)" % (g(1), f(2, 9), f(3, 9)),
        "      = %s°" % f(4, 5),
    ]
    t["VQZ_SJ12"] = [
        "  荷重の分散角  θ$S1$Z = %s°   θ$S2$Z = %s°" % (f(4, 5), f(13, 5)),
        # The spread angles are 30° + θ1 ahead and 30° - θ2 behind.
        "  分散幅  B' = b$S0$Z + h×{{tan(30°+θ$S1$Z) + tan(30°-θ$S2$Z)}",
        "            = %s + %s×{{tan(30°+%s°) + tan(30°-%s°)} = %s (m)" % (
            f(5, 6), f(6, 6), f(4, 5), f(13, 5), f(7, 6)),
        "  p$S1$Z' = b$S0$Z / B'×p$S1$Z + Σγh",
        "      = %s / %s×%s + %s %s" % (f(5, 6), f(7, 6), f(8, 7), g(9), g(14)),
        "      = %s %s" % (f(10, 7), M2),
        "  p$S2$Z' = b$S0$Z / B'×p$S2$Z + Σγh",
        "      = %s / %s×%s + %s %s" % (f(5, 6), f(7, 6), f(11, 7), g(9), g(14)),
        "      = %s %s" % (f(12, 7), M2),
    ]
    # ---- Sandy ground ------------------------------------------------------------------
    t["VQZ_SJ13"] = [
        " ** 砂質土地盤の%s" % g(5),
        "  内部摩擦角  φ = √(%sN) + %s" % (f(1, 3), f(2, 3)),
        "              = √(%s×%s) + %s = %s°" % (f(1, 3), f(0, 5), f(2, 3), f(3, 4)),
        "  採用する内部摩擦角  φ = %s°" % f(4, 4),
    ]
    t["VQZ_SJ14"] = [
        " ** 砂質土地盤の%s" % g(5),
        "  内部摩擦角  φ = %s°" % f(4, 4),
    ]
    qa_head = {
        "sf": "  許容支持力  q$Sa$Z = 1/F×(βγ'B'N$Sγ$Z + γ$S1$ZD$S1$ZN$Sq$Z) + γ$S2$ZD$S2$Z",
        "sfc": "  許容支持力  q$Sa$Z = 1/F×{βγ'B'N$Sγ$Z + γ$S1$ZD$S1$Z(N$Sq$Z-1)} + γ$S2$ZD$S2$Z",
        "h19": "  支持力  q = γ$SR$Z×(βγ'B'N$Sγ$Z/2 + γ$S1$ZD$S1$ZN$Sq$Z) + γ$S2$ZD$S2$Z",
        "h19c": "  支持力  q = γ$SR$Z×{βγ'B'N$Sγ$Z/2 + γ$S1$ZD$S1$Z(N$Sq$Z-1)} + γ$S2$ZD$S2$Z",
        "h30": "  支持力  q = 1/m$SB$Z×(βγ'B'N$Sγ$Z/2 + γ$S1$ZD$S1$ZN$Sq$Z) + γ$S2$ZD$S2$Z",
        "h30c": "  支持力  q = 1/m$SB$Z×{βγ'B'N$Sγ$Z/2 + γ$S1$ZD$S1$Z(N$Sq$Z-1)} + γ$S2$ZD$S2$Z",
    }
    factor = {"sf": "F", "h19": "γ$SR$Z", "h30": "m$SB$Z"}
    first = {
        "sf": "1/%s×(" % f(8, 4),
        "h19": "%s×(" % f(8, 4),
        "h30": "1/%s×(" % f(8, 4),
    }
    half = {"sf": "", "h19": "/2", "h30": "/2"}
    for name, kind, computed in [("VQZ_SJ15", "sf", 0), ("VQZ_SJ35", "sf", 1),
                                 ("VQZ_SJ36", "h19", 0), ("VQZ_SJ34", "h19", 1),
                                 ("VQZ_SJ46", "h30", 0), ("VQZ_SJ45", "h30", 1)]:
        opening = first[kind] if not computed else first[kind][:-1] + "{{"
        # φ as the factors were read with it: "%4.1f" where they are computed, "%3.0f" else.
        t[name] = [
            qa_head[kind + ("c" if computed else "")],
            "    φ = %s°   N$Sγ$Z = %s   N$Sq$Z = %s   β = %s   %s = %s" % (
                f(4, 4 if computed else 3), f(5, 6), f(6, 6), f(7, 4), factor[kind], f(8, 4)),
            "    q = %s%s×%s×%s×%s%s + %s" % (opening, f(7, 4), f(9, 6), f(10, 6), f(5, 6),
                                               half[kind], g(11)),
            "            %s" % g(12),
            "      = %s %s" % (f(14, 8), M2),
            "  p$S1$Z' = %s %s  %s  %s %s  ... %s" % (
                f(15, 7), M2, f(16, 2), f(14, 8), M2, g(17)),
        ]
    t["VQZ_SJ33"] = [
        "  支持力係数 (φ = %s°)   N$Sq$Z = %s   N$Sγ$Z = %s" % (f(1, 4), f(2, 6), f(3, 6)),
    ]
    # ---- Clay ground -------------------------------------------------------------------
    clay_head = {
        "sf": "  許容支持力  q$Sa$Z = 1/F×(a・k・B' + b・c$S0$Z) + γD",
        "h19": "  支持力  q = γ$SR$Z×(a・k・B' + b・c$S0$Z) + γD",
        "h30": "  支持力  q = 1/m$SB$Z×(a・k・B' + b・c$S0$Z) + γD",
    }
    clay_open = {"sf": "1/%s×(" % f(3, 4), "h19": "%s×(" % f(3, 4), "h30": "1/%s×(" % f(3, 4)}
    for name, kind, code0 in [("VQZ_SJ16", "sf", 1), ("VQZ_SJ17", "sf", 0),
                              ("VQZ_SJ37", "h19", 1), ("VQZ_SJ38", "h19", 0),
                              ("VQZ_SJ47", "h30", 1), ("VQZ_SJ48", "h30", 0)]:
        lines = [" ** 粘性土地盤の%s **" % ("許容支持力" if kind == "sf" else "支持力"),
                 "    %s" % g(0),
                 clay_head[kind]]
        if code0:
            lines.append("    (強度増加のない粘性土)  a = %s   b = %s" % (f(1, 5), f(2, 4)))
        else:
            lines.append("    a = %s   b = %s" % (f(1, 5), f(2, 4)))
        lines += [
            "    k = %s (kN/m$U3$Z)   B' = %s (m)   c$S0$Z = %s %s" % (f(4, 6), f(5, 6), f(6, 7), M2),
            "    q = %s%s×%s×%s + %s×%s) + %s%s" % (clay_open[kind], f(1, 5), f(4, 6), f(5, 6),
                                                 f(2, 4), f(6, 7), g(7), g(8)),
            "      = %s %s" % (f(9, 8), M2),
        ]
        t[name] = lines
    t["VQZ_SJ18"] = [
        "  p$S1$Z' = %s %s  %s  %s %s  ... %s" % (f(0, 7), M2, f(2, 2), f(1, 8), M2, g(3)),
        "    %s" % g(5),
    ]
    # ---- SCP-improved ground -------------------------------------------------------------
    t["VQZ_SJ19"] = [
        " ** 改良地盤(SCP)の支持力 **",
        "  砂杭部  q$Ss$Z = α$Ss$Z/F$Ss$Z×(%sγ$Ss$ZB'N$Sr$Z + γhN$Sq$Z)" % f(3, 4),
        "    φ$Ss$Z = %s°   N$Sr$Z = %s   N$Sq$Z = %s   F$Ss$Z = %s   α$Ss$Z = %s" % (
            f(0, 5), f(1, 6), f(2, 6), f(4, 4), f(5, 4)),
        "    q$Ss$Z = %s / %s×(%s×%s×%s×%s + %s" % (f(5, 4), f(4, 4), f(3, 4), f(6, 6), f(7, 6),
                                               f(1, 6), g(8)),
        "                %s" % g(9),
        "       = %s %s" % (f(10, 8), M2),
    ]
    for name, code0 in [("VQZ_SJ20", 1), ("VQZ_SJ21", 0)]:
        t[name] = [
            "  粘性土部  q$Sc$Z = (1 - α$Ss$Z)/F$Sc$Z×(a・k・B' + b・c$So$Z)",
            "    %s" % g(0),
            "    a = %s   b = %s   F$Sc$Z = %s   k = %s   B' = %s   c$So$Z = %s" % (
                f(1, 5), f(2, 4), f(3, 4), f(4, 6), f(5, 6), f(6, 7)) +
            ("" if not code0 else ""),
            "    q$Sc$Z = (1 - %s) / %s×(%s×%s×%s + %s×%s)" % (
                f(7, 5), f(3, 4), f(1, 5), f(4, 6), f(5, 6), f(2, 4), f(6, 7)),
            "       = %s %s" % (f(8, 8), M2),
        ]
    t["VQZ_SJ22"] = [
        "  改良地盤の支持力  q = q$Ss$Z + q$Sc$Z + γD",
        "    q = %s + %s + %s" % (f(0, 8), f(1, 8), g(2)),
        "      = %s %s" % (f(4, 8), M2),
        "  p$S1$Z' = %s %s  %s  %s %s  ... %s" % (f(5, 7), M2, f(6, 2), f(4, 8), M2, g(7)),
    ]
    # ---- Fishing-port limit shoulder width ---------------------------------------------
    for name, kind, back in [("VQZ_SJ23", "砂質土", 0), ("VQZ_SJ24", "砂質土", 1),
                             ("VQZ_SJ25", "粘性土", 0), ("VQZ_SJ26", "粘性土", 1)]:
        t[name] = [
            "  限界法肩幅 (下層%s地盤%s)" % (kind, "・逆偏心" if back else ""),
            "    θ$S1$Z = %s°  θ$S2$Z = %s°  φ = %s°  K = %s" % (f(4, 5), f(13, 5), f(5, 3), f(6, 6)),
            "    x'' = %s (m)  DS1 = %s (m)  B = %s (m)" % (f(7, 6), f(8, 6), f(9, 6)),
            "    比 = %s   限界法肩幅 = %s (m)" % (f(10, 7), f(11, 7)),
            "    法肩幅 = %s (m)  (採用 l = %s (m), s = %s (m))" % (f(12, 7), f(16, 6), f(17, 6)),
            "    法肩幅 %s 限界法肩幅" % g(14),
            "    %s" % g(15),
            "    %s" % g(20),
        ]
    # ---- Finite rubble mound --------------------------------------------------------------
    for name, shape in [("VQZ_SJ27", "台形分布"), ("VQZ_SJ28", "三角形分布"),
                        ("VQZ_SJ29", "等分布")]:
        t[name] = [
            " ** 捨石マウンド底面に作用する地盤反力 **",
            "  壁体底面の反力 (%s)  b' = %s (m)  x'' = %s (m)" % (shape, f(0, 6), f(1, 6)),
            "    p$S1$Z = %s %s   p$S2$Z = %s %s" % (f(2, 7), M2, f(3, 7), M2),
            "  等分布換算  q' = V / 2x'' = %s %s  (2x'' = %s (m))" % (f(4, 7), M2, f(5, 6)),
        ]
    t["VQZ_SJ30"] = [
        "  マウンド底面への分散  θ$S1$Z = %s°  θ$S2$Z = %s°  DS1 = %s (m)" % (
            f(4, 5), f(13, 5), f(6, 6)),
        "    b$S1$Z = x'' + DS1・tan(30°+θ$S1$Z) = %s (m)   b$S2$Z = x'' + DS1・tan(30°-θ$S2$Z) = %s (m)" % (
            f(21, 6), f(22, 6)),
        "    q'' = 2x''・q' / (b$S1$Z + b$S2$Z) = 2×%s×%s / (%s + %s)" % (
            f(20, 6), f(23, 7), f(21, 6), f(22, 6)),
        "        = %s %s" % (f(24, 7), M2),
    ]
    t["VQZ_SJ31"] = [
        "  捨石の重量  γD = %s" % g(9),
        "            = %s %s   (B = %s (m))" % (f(25, 7), M2, f(5, 6)),
        "    海側  l$S1$Z = %s  s$S1$Z = %s  a$S1$Z = %s (m)" % (f(26, 6), f(27, 6), f(28, 6)),
        "    陸側  l$S2$Z = %s  s$S2$Z = %s  a$S2$Z = %s (m)" % (f(29, 6), f(30, 6), f(31, 6)),
    ]
    t["VQZ_SJ32"] = [
        "  マウンド底面の等分布荷重",
        "    V'' = q''(b$S1$Z+b$S2$Z) + γD(a$S1$Z+a$S2$Z)",
        "        = %s×(%s+%s) + %s×(%s+%s)" % (f(24, 7), f(21, 6), f(22, 6), f(25, 7), f(28, 6), f(31, 6)),
        "        = %s %s" % (f(32, 8), KN),
        "    M$S1$Z = %s   M$S2$Z = %s %s" % (f(33, 9), f(34, 9), KNM),
        "    B$S1$Z' = %s (m)   B$S2$Z' = %s (m)" % (f(36, 6), f(37, 6)),
        "    (B/2 %s , B/2 %s)" % (g(7), g(8)),
        "    q$Se$Z = V'' / (B$S1$Z' + B$S2$Z') = %s / %s" % (f(32, 8), f(38, 6)),
        "        = %s %s" % (f(35, 7), M2),
    ]
    # ---- N-value table -------------------------------------------------------------------
    for name, mode in [("VQZ_SJ62", "一括設定"), ("VQZ_SJ63", "各層で設定")]:
        t[name] = [
            "  N値表 (単位体積重量: %s)" % mode,
            "     標高(m)    N値   層厚(m)  γ(kN/m$U3$Z)  p$Svo$Z'(kN/m$U2$Z)   φ(°)",
        ]
    for name in ["VQZ_SJ64", "VQZ_SJ65"]:
        t[name] = ["    %s %s %s    %s      %s  %s" % (
            f(1, 7), f(2, 7), f(3, 7), f(4, 7), f(5, 7), f(6, 7))]
    for name in ["VQZ_SJ66", "VQZ_SJ67"]:
        t[name] = ["    平均    %s                                 %s" % (f(2, 7), f(6, 7))]
    t["VQZ_SJ61"] = [
        " ** 砂質土地盤の%s" % g(5),
        "  内部摩擦角φは、各層のN値と有効上載圧から求めた値の平均とする。",
    ]
    # ---- Explanations -----------------------------------------------------------------
    t["VXM_JBK0"] = [
        " 【支持力の検討方法】",
        "  壁体底面の地盤反力を捨石マウンド内で分散させ、",
        "  支持地盤面に作用する地盤反力と支持力を比較する。",
        "  分散は合力の傾斜を考慮した角度で行う。",
    ]
    t["VXM_JBK1"] = ["  支持力は地盤の種類に応じて次式により求める。"]
    t["VXM_JBK2"] = ["  %s砂質土地盤: 許容支持力 q$Sa$Z = 1/F×(βγ'B'N$Sγ$Z + γ$S1$ZD$S1$ZN$Sq$Z) + γ$S2$ZD$S2$Z%s" % (g(0), g(1))]
    t["VXM_JBK3"] = ["  %s粘性土地盤: 許容支持力 q$Sa$Z = 1/F×(a・k・B' + b・c$S0$Z) + γD%s" % (g(0), g(1))]
    t["VXM_JBK4"] = ["  %s改良地盤: 許容支持力 q$Sa$Z = q$Ss$Z + q$Sc$Z + γD%s" % (g(0), g(1))]
    t["VXM_JBK5"] = ["  %s粘性土地盤: 許容支持力 q$Sa$Z = 1/F×(1.018k・B' + 5.14c$S0$Z) + γD%s" % (g(0), g(1))]
    t["VXM_JBK6"] = ["  %s改良地盤(SCP): 支持力 q = q$Ss$Z + q$Sc$Z + γD%s" % (g(0), g(1))]
    t["VQZ_SJ51"] = ["  %s砂質土地盤: 支持力 q = γ$SR$Z×{βγ'B'N$Sγ$Z/2 + γ$S1$ZD$S1$Z(N$Sq$Z-1)} + γ$S2$ZD$S2$Z%s" % (g(0), g(1))]
    t["VQZ_SJ52"] = ["  %s砂質土地盤: 支持力 q = γ$SR$Z×(βγ'B'N$Sγ$Z/2 + γ$S1$ZD$S1$ZN$Sq$Z) + γ$S2$ZD$S2$Z%s" % (g(0), g(1))]
    t["VQZ_SJ53"] = ["  %s粘性土地盤: 支持力 q = γ$SR$Z×(1.018k・B' + 5.14c$S0$Z) + γD%s" % (g(0), g(1))]
    t["VQZ_SJ54"] = ["  %s砂質土地盤: 支持力 q = 1/m$SB$Z×{βγ'B'N$Sγ$Z/2 + γ$S1$ZD$S1$Z(N$Sq$Z-1)} + γ$S2$ZD$S2$Z%s" % (g(0), g(1))]
    t["VQZ_SJ55"] = ["  %s砂質土地盤: 支持力 q = 1/m$SB$Z×(βγ'B'N$Sγ$Z/2 + γ$S1$ZD$S1$ZN$Sq$Z) + γ$S2$ZD$S2$Z%s" % (g(0), g(1))]
    t["VQZ_SJ56"] = ["  %s粘性土地盤: 支持力 q = 1/m$SB$Z×(1.018k・B' + 5.14c$S0$Z) + γD%s" % (g(0), g(1))]
    # The forms the other explanations lack: computed factors under the safety factors, and
    # the clay formula of the other standards under H19 (γR multiplies) and H30.
    t["VQZ_SJ57"] = ["  %s砂質土地盤: 許容支持力 q$Sa$Z = 1/F×{βγ'B'N$Sγ$Z + γ$S1$ZD$S1$Z(N$Sq$Z-1)} + γ$S2$ZD$S2$Z%s" % (g(0), g(1))]
    t["VQZ_SJ58"] = ["  %s粘性土地盤: 支持力 q = γ$SR$Z×(a・k・B' + b・c$S0$Z) + γD%s" % (g(0), g(1))]
    t["VQZ_SJ59"] = ["  %s粘性土地盤: 支持力 q = 1/m$SB$Z×(a・k・B' + b・c$S0$Z) + γD%s" % (g(0), g(1))]
    # ---- Fishing-port explanations --------------------------------------------------------
    t["VXM_JG20"] = [
        " 【支持力の検討方法(漁港基準)】",
        "  捨石マウンドの法肩幅を限界法肩幅と比較し、上層地盤が有限か無限かを判定する。",
    ]
    t["VXM_JG21"] = ["  %s下層が砂質土地盤の場合の限界法肩幅" % f(1, 4),
                     "     限界法肩幅 = K・x''・(1 + DS1/B)"]
    t["VXM_JG22"] = ["  %s下層が粘性土地盤の場合の限界法肩幅" % f(1, 4),
                     "     限界法肩幅 = K・x''"]
    t["VXM_JG23"] = ["  %s法肩幅 ＞ 限界法肩幅 のとき上層地盤は有限、≦ のとき無限とする。" % f(1, 4)]
    t["VXM_JG24"] = ["  %s上層地盤が無限の場合は二層地盤の境界面に作用する地盤反力で算定する。" % f(1, 4)]
    t["VXM_JG25"] = ["  %s上層地盤が有限の場合は捨石マウンド底面に作用する地盤反力で算定する。" % f(1, 4)]
    t["VXM_JG26"] = ["     マウンド底面の荷重は、分散荷重と捨石の重量を等分布に換算する。"]
    t["VXM_JG27"] = ["     q$Se$Z = V'' / (B$S1$Z' + B$S2$Z')"]
    t["VXM_JG28"] = ["  %s砂質土地盤の支持力" % f(1, 4)]
    # The capacity formulas of the fishing-port explanation come from the engine (field 02),
    # in the form the method computes them with.
    t["VXM_JG29"] = ["  %s粘性土地盤の支持力  %s" % (f(1, 4), g(2))]
    t["VXM_JG30"] = [
        " 【支持力の検討方法(漁港基準)】",
        "  壁体底面の地盤反力を分散させ、支持地盤面の地盤反力と支持力を比較する。",
    ]
    t["VXM_JG32"] = ["     %s  (限界法肩幅による)" % g(2)]
    t["VXM_JG33"] = ["     %s" % g(2)]
    # ---- Eccentric inclined load -------------------------------------------------------
    width_form = {
        "VQZ_HK00": ("2x = 2(ΣMv - ΣMh) / V", "%s (m)" % f(4, 6)),
        "VQZ_HK04": ("2b' = 2(B - x)  (逆偏心)", "%s (m)" % f(4, 6)),
        "VQZ_HK05": ("2b' = B  (等分布)", "%s (m)" % f(4, 6)),
    }
    for name, (rule, _) in width_form.items():
        t[name] = [
            "  載荷幅  %s" % rule,
            "    ΣMv = %s %s   ΣMh = %s %s" % (f(1, 10), KNM, f(2, 10), KNM),
            "    V = %s %s   2x = %s (m)" % (f(3, 9), KN, f(4, 6)),
            "    採用載荷幅 = %s (m)" % f(6, 6),
            "  載荷重  q = V / 採用載荷幅 = %s %s" % (f(5, 8), M2),
        ]
    t["VQZ_HK01"] = [
        "  載荷重の設計用値  q$Sd$Z = γ$Sq$Z・q",
        "    q$Sd$Z = %s×%s = %s %s" % (f(1, 4), f(2, 8), f(3, 8), M2),
        "    載荷幅 = %s (m)" % f(4, 6),
    ]
    for name, form in [("VQZ_HK02", "台形分布"), ("VQZ_HK03", "三角形分布")]:
        t[name] = [
            "  地盤反力 (%s)  p$S1$Z = %s %s   p$S2$Z = %s %s" % (form, f(0, 8), M2, f(1, 8), M2),
            "    x'' = %s (m)   b' = %s (m)" % (f(2, 6), f(3, 6)),
            "  載荷幅  2x'' = %s (m)" % f(5, 6),
            "  載荷重  q = %s %s" % (f(4, 8), M2),
            "  水平力  H = %s %s" % (f(6, 8), KN),
        ]
    return t


# ---- Explanatory drawings (record language, x from 2900) ----------------------------------

def pzk(name, lines, records):
    out = [name, "46  %d" % lines] + records + ["$E"]
    data = "".join(l + "\r\n" for l in out)
    with open(os.path.join(OUT, name), "wb") as fh:
        fh.write(data.encode("cp932"))


def L(x1, y1, x2, y2, a=0, b=2):
    return "L %4d %4d %4d %4d %d %d" % (x1, y1, x2, y2, a, b)


def K(x, y, text, size=40):
    return ["K %4d %4d %4d %4d 0 2" % (x, y, size, size), text]


def Y(x1, y1, x2, y2):
    return "Y %4d %4d %4d %4d 25 12 2" % (x1, y1, x2, y2)


def arrows(x1, x2, ybase, y1, y2, step=80):
    recs = []
    x = x1 + step // 2
    while x < x2:
        h = y1 + (y2 - y1) * (x - x1) // (x2 - x1)
        recs.append("Y %4d %4d %4d %4d 20 10 1" % (x, h, x, ybase))
        x += step
    return recs


def wall(x0, x1, ytop, ybase):
    return [L(x0, ybase, x1, ybase), L(x0, ytop, x0, ybase), L(x1, ytop, x1, ybase),
            L(x0, ytop, x1, ytop)]


def drawings():
    d = {}
    # Trapezoid reaction under the wall.
    r = wall(3100, 3900, 100, 400)
    r += [L(3100, 400, 3100, 620), L(3100, 620, 3900, 480), L(3900, 480, 3900, 400)]
    r += arrows(3100, 3900, 400, 620, 480)
    r += K(3000, 680, "p\\D1") + K(3920, 520, "p\\D2")
    r += [Y(3100, 740, 3900, 740)] + K(3460, 730, "B")
    r += [L(3300, 100, 3300, 400, 1, 2)] + K(3310, 360, "V")
    d["VQZ_SJ01"] = (8, r)
    # Inclined resultant.
    r = [L(3400, 100, 3400, 500), L(3400, 500, 3250, 100, 1, 2), "P 3380  400 3400  500 3357  385 2"]
    r += K(3420, 200, "V") + K(3180, 200, "R") + K(3330, 340, "θ") + [L(3100, 500, 3400, 500)] + K(3120, 480, "H")
    d["VQZ_SJ11"] = (5, r)
    # N value to φ.
    r = [L(3000, 450, 3700, 450), L(3000, 450, 3000, 80), L(3000, 400, 3650, 120)]
    r += K(3660, 500, "N") + K(2940, 70, "φ") + K(3300, 230, "φ=√(dN)+e")
    d["VQZ_SJ13"] = (5, r)
    # Rubble mound with shoulders (sandy / clay below, limit shoulder width).
    for name, lower in [("VQZ_SJ23", "砂質土"), ("VQZ_SJ25", "粘性土"), ("VQZ_SJ26", "粘性土")]:
        r = wall(3300, 3800, 60, 300)
        r += [L(2950, 500, 3100, 300), L(3100, 300, 4000, 300), L(4000, 300, 4150, 500),
              L(2900, 500, 4200, 500, 1, 2)]
        r += [Y(3100, 260, 3300, 260)] + K(3150, 250, "l")
        r += [L(3300, 300, 3180, 500, 1, 2), L(3800, 300, 3920, 500, 1, 2)]
        r += K(3900, 580, lower)
        d[name] = (7, r)
    # Loads on the rubble base: spread load, rubble weight, equivalent load.
    r = [L(3000, 100, 4000, 100)] + arrows(3200, 3800, 100, 220, 220)
    r += [L(3200, 220, 3800, 220)] + K(3820, 200, "q''")
    r += [L(3000, 400, 4000, 400)] + arrows(3100, 3900, 400, 500, 500) + [L(3100, 500, 3900, 500)]
    r += K(3920, 480, "γD")
    r += [L(3000, 700, 4000, 700)] + arrows(3150, 3850, 700, 800, 800) + [L(3150, 800, 3850, 800)]
    r += K(3870, 780, "q\\De") + [Y(3150, 860, 3850, 860)] + K(3380, 850, "B1'+B2'")
    d["VQZ_SJ32"] = (9, r)
    # N value profile.
    r = [L(3000, 100, 3000, 500), L(3000, 100, 3700, 100)]
    r += [L(3100, 150, 3300, 250), L(3300, 250, 3250, 350), L(3250, 350, 3500, 450)]
    r += ["A 3100  150   10 1", "A 3300  250   10 1", "A 3250  350   10 1", "A 3500  450   10 1"]
    r += K(3710, 120, "φ") + K(2930, 520, "標高")
    d["VQZ_SJ61"] = (6, r)  # "標高" stands under the axis
    # Spread of the reaction through the mound.
    r = wall(3200, 3800, 60, 260)
    r += [L(2950, 560, 3200, 260), L(3800, 260, 4100, 560), L(2900, 560, 4200, 560, 1, 2)]
    r += [L(3200, 260, 3200, 360), L(3200, 360, 3800, 300), L(3800, 300, 3800, 260)]
    r += [L(2950, 560, 2950, 620), L(2950, 620, 4100, 600), L(4100, 600, 4100, 560)]
    r += K(4120, 600, "p'") + [Y(2950, 680, 4100, 680)] + K(3500, 670, "B'")
    r += K(3220, 450, "θ") + K(3300, 200, "b\\D0")
    d["VXM_JBK0"] = (7, r)
    # Limit shoulder width, sandy and clay.
    for name, word in [("VXM_JG21", "砂質土"), ("VXM_JG22", "粘性土")]:
        r = wall(3300, 3700, 0, 150)
        r += [L(3000, 300, 3100, 150), L(3100, 150, 3900, 150), L(3900, 150, 4000, 300),
              L(2950, 300, 4050, 300, 1, 2)] + [Y(3100, 120, 3300, 120)] + K(3150, 110, "l")
        r += K(3950, 380, word)
        d[name] = (4, r)
    r = [L(3000, 0, 4000, 0)] + arrows(3200, 3800, 0, 100, 100) + [L(3200, 100, 3800, 100)]
    r += K(3820, 90, "q\\De")
    d["VXM_JG27"] = (2, r)
    r = [L(3000, 0, 3000, 200), L(3000, 200, 3900, 200), L(3000, 0, 3900, 0, 1, 2)]
    r += K(3100, 150, "捨石マウンド") + K(3100, 280, "支持地盤")
    d["VXM_JG28"] = (3, r)
    # Loaded width 2x (or 2b') and the load q.
    for name, label in [("VQZ_HK00", "2x"), ("VQZ_HK04", "2b'"), ("VQZ_HK05", "B")]:
        r = wall(3200, 3800, 50, 300) + [L(3200, 300, 3200, 420), L(3200, 420, 3700, 420),
                                         L(3700, 420, 3700, 300)]
        r += arrows(3200, 3700, 300, 420, 420) + [Y(3200, 470, 3700, 470)] + K(3400, 460, label)
        r += K(3720, 400, "q")
        d[name] = (5, r)
    r = [L(3000, 200, 4100, 200)] + arrows(3200, 3800, 200, 60, 60) + [L(3200, 60, 3800, 60)]
    r += K(3820, 70, "q\\Dd") + K(3300, 300, "ビショップ法")
    d["VQZ_HK01"] = (3, r)
    return d


def main():
    for name, lines in templates().items():
        write(name + ".PFM", lines)
    for name, (height, records) in drawings().items():
        pzk(name + ".PZK", height, records)


if __name__ == "__main__":
    main()
