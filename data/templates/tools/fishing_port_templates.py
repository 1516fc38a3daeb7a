#!/usr/bin/env python3
"""Writes the line templates of the fishing-port check's page (偏心傾斜荷重の検討, PLOX_V6's
nnHSKKJ.PDT): VXM_HKG0 (a row with φ = 0, no figure), VXM_HKG1 (a row read from one chart,
its figure of 35 lines beside the text, which stays left of the chart's axis texts, about
33 columns), VXM_HKG2 (a row read from two charts; the figure of both follows the text) and
VXM_HKG3 (the two charts' N).

Run from anywhere: python3 data/templates/tools/fishing_port_templates.py

Fields: 00 H, 01 V, 02 tanθ, 03 e, 04 B, 05 |ε|, 06 N, 07 allowable F, 08 q, 09 F,
10 the comparison sign, 11 OK / OUT, 13 γ; in VXM_HKG3 00 and 01 the charts' N.
"""
from pfm import write

M2 = "(kN/m$U2$Z)"
M3 = "(kN/m$U3$Z)"


def wide():
    return [
        "  鉛直力         V    = {01:8} (kN/m)",
        "  水平力         H    = {00:8} (kN/m)",
        "  荷重傾斜       tanθ = H / V = {02:6}",
        "  偏心量         e    = {03:6} (m)     底面幅  B = {04:6} (m)",
        "  偏心率         |ε|  = |2e / B| = {05:6}",
        "  支持力係数     N    = {06:6}",
        "  単位体積重量   γ    = {13:6} %s" % M3,
        "  支持力         q    = γ・B・N / 2 = {08:8} %s" % M2,
        "  安全率         F    = q・B / V = {09:6}  {10:2}  {07:5} (許容値)  ･･･ {11}",
    ]


def narrow():
    """The same within 33 columns, beside the figure."""
    return [
        "  V    = {01:8} (kN/m)",
        "  H    = {00:8} (kN/m)",
        "  tanθ = H/V = {02:6}",
        "  e    = {03:6} (m)",
        "  B    = {04:6} (m)",
        "  |ε|  = |2e/B| = {05:6}",
        "  N    = {06:6}",
        "  γ    = {13:6} %s" % M3,
        "  q = γ・B・N/2",
        "       = {08:8} %s" % M2,
        "  F = q・B/V = {09:6}",
        "         {10:2}  {07:5} (許容値)",
        "  判定       {11}",
    ]


def main():
    write("VXM_HKG0.PFM", wide())
    lines = narrow()
    write("VXM_HKG1.PFM", lines + [""] * (35 - len(lines)))
    write("VXM_HKG2.PFM", wide())
    write("VXM_HKG3.PFM", ["  図表の読み取り値   N$S1$Z = {00:6}   N$S2$Z = {01:6}"
                           "   N = N$S1$Z + (φ - φ$S1$Z) / 5・(N$S2$Z - N$S1$Z)"])


if __name__ == "__main__":
    main()
