#!/usr/bin/env python3
"""Writes the N charts of the fishing-port eccentric inclined load check, data/FAI30.CSV to
data/FAI45.CSV (φ = 30, 35, 40, 45 degrees), in the layout the check reads: the curve
count, then per curve its N, point count, label place and points (x = 100·|ε|,
y = 100·tanθ), each curve from its upper end down to tanθ = 0, the curves in the order in
which a horizontal line meets them from x = 0 (N falling).

The standard's digitised curves are not available here: these curves of equal N follow
N = Nγ(φ)·(1 - |ε|)²·(1 - θ/φ)², θ = atan(tanθ), Nγ = (Nq - 1)·tan(1.4φ),
Nq = e^(π·tanφ)·tan²(45° + φ/2) (effective width and inclination factor), clipped to the
chart's tanθ range (0.6, 0.7, 0.8, 0.8). An office replaces the four files with its own
digitised charts of the standard.

After the last point each file has a line beginning "STAND-IN": the check reads only
the curves and never reaches it, and where it finds it the dialog and the page say that
N comes from these approximate charts. An office's own files carry no such line.

Run from anywhere: python3 tools/make_fai_charts.py
"""
import math
import os

OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))

CHARTS = [
    (30, 0.6, [10, 7, 5, 3, 2, 1, 0.5, 0.2, 0.1]),
    (35, 0.7, [30, 20, 15, 10, 7, 5, 3, 2, 1, 0.5, 0.2, 0.1]),
    (40, 0.8, [70, 50, 30, 20, 15, 10, 5, 2, 1, 0.5, 0.2, 0.1]),
    (45, 0.8, [200, 150, 100, 70, 50, 30, 20, 10, 5, 2, 1, 0.5, 0.2, 0.1]),
]
POINTS = 31


def n_gamma(phi):
    p = math.radians(phi)
    nq = math.exp(math.pi * math.tan(p)) * math.tan(math.radians(45 + phi / 2)) ** 2
    return (nq - 1) * math.tan(1.4 * p)


def curve(phi, limit, n):
    """Points (x, y) of the curve of N = n from its upper end down to y = 0."""
    ng = n_gamma(phi)
    p = math.radians(phi)
    r = math.sqrt(n / ng)  # (1 - |ε|)(1 - θ/φ) on the curve
    theta_top = min(p * (1 - r), math.atan(limit))
    pts = []
    for k in range(POINTS):
        theta = theta_top * (1 - k / (POINTS - 1))
        eps = 1 - r / (1 - theta / p)
        pts.append((round(100 * max(eps, 0.0), 3), round(100 * math.tan(theta), 3)))
    return pts


def chart_text(phi, limit, values):
    lines = ["%d" % len(values)]
    for n in values:
        pts = curve(phi, limit, n)
        lx, ly = pts[POINTS // 3]
        lines.append("%g,%d,%g,%g" % (n, len(pts), lx + 1, ly))
        for k in range(0, len(pts), 5):
            lines.append(",".join("%g,%g" % p for p in pts[k:k + 5]))
    lines.append("STAND-IN: approximate curves of a bearing-capacity formula, "
                 "not the standard's charts")
    return "".join(l + "\r\n" for l in lines)


def main():
    for phi, limit, values in CHARTS:
        if max(values) >= n_gamma(phi):
            raise ValueError("N %g reaches Nγ of %d°" % (max(values), phi))
        with open(os.path.join(OUT, "FAI%d.CSV" % phi), "wb") as f:
            f.write(chart_text(phi, limit, values).encode("ascii"))


if __name__ == "__main__":
    main()
