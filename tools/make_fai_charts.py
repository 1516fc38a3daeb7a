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

Each labelled curve's label place is its point a third of the way down (one unit to its
right), or the nearest point along the curve from there where the label, as the chart
windows and the page HSKKJ draw it, stands clear of the labels placed before it and inside
the frame; the last curve's place also keeps the page's "N=" beside it clear of the grid
lines in both of the page's figures, and its value in the one-chart figure where it can.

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

# The curves whose value the windows and the page write (FaiCurveLabelled in
# checks/eccentric): some crowded curves of the 40° and 45° charts go unlabelled.
UNLABELLED = {30: (), 35: (), 40: (2, 6), 45: (2, 4, 6, 8)}

# Where a label of n characters at (x, y) lies, in chart units (x 0-100, y up), as the
# drawings place it: the windows write it from its whole-unit place rightwards and down
# (frmGraph2's 40 twips a unit, a character of the 8-point font up to 90 twips wide and
# 180 high), the page centres it (the two-chart figure's 11.82 a unit, 50 high, a
# character half as wide); the page writes "N=" above and right of the last label.
WINDOW_CHAR, WINDOW_HIGH = 90 / 40, 180 / 40
PAGE_HALF_CHAR, PAGE_HALF_HIGH = 25 / 2 / 11.82, 25 / 11.82
N_MARK = (PAGE_HALF_HIGH, 3 * PAGE_HALF_HIGH, 2 * PAGE_HALF_HIGH, 4 * PAGE_HALF_HIGH)
GAP, FRAME_GAP = 0.5, 0.2  # between two labels; between a label and the frame
# The page's two figures (scale, text height): one chart, and two side by side. "N=" stands
# clear of the grid lines in both (crossed by a vertical line it read "N≠"), the last
# curve's value in the first where it can.
PAGE_FIGURES = ((18.91, 55), (11.82, 50))
GRID_GAP = 0.3  # chart units between those texts and a grid line


def label_boxes(x, y, n, last):
    """The boxes (x1, y1, x2, y2) a label of n characters at (x, y) takes."""
    wx, wy = round(x), round(y)
    boxes = [(min(wx, x - PAGE_HALF_CHAR * n), min(wy - WINDOW_HIGH, y - PAGE_HALF_HIGH),
              max(wx + WINDOW_CHAR * n, x + PAGE_HALF_CHAR * n), max(wy, y + PAGE_HALF_HIGH))]
    if last:
        dx1, dx2, dy1, dy2 = N_MARK
        boxes.append((x + dx1, y + dy1, x + dx2, y + dy2))
    return boxes


def clear_of_grid(x1, y1, x2, y2, top):
    """Whether the box misses every grid line of the chart by GRID_GAP."""
    for k in range(0, 101, 10):
        if x1 - GRID_GAP < k < x2 + GRID_GAP:
            return False
    for k in range(0, int(round(top)) + 1, 10):
        if y1 - GRID_GAP < k < y2 + GRID_GAP:
            return False
    return True


def last_label_clear_of_grid(x, y, n, top, value_figures):
    """Whether "N=" beside the last curve's value of n characters at (x, y) misses every
    grid line in both figures of the page, and the value itself in value_figures: the value
    centred on its place, "N=" h/2 right of and h above it, each byte h/2 wide."""
    for s, h in PAGE_FIGURES:
        u = h / s  # the text height in chart units
        if not clear_of_grid(x + u / 2, y + u, x + 3 * u / 2, y + 2 * u, top):
            return False
        if (s, h) in value_figures and not clear_of_grid(x - n * u / 4, y - u / 2,
                                                         x + n * u / 4, y + u / 2, top):
            return False
    return True


def fits(boxes, placed, top):
    for x1, y1, x2, y2 in boxes:
        if x1 < FRAME_GAP or x2 > 100 - FRAME_GAP or y1 < FRAME_GAP or y2 > top - FRAME_GAP:
            return False
        for a1, b1, a2, b2 in placed:
            if x1 < a2 + GAP and a1 < x2 + GAP and y1 < b2 + GAP and b1 < y2 + GAP:
                return False
    return True


def n_gamma(phi):
    p = math.radians(phi)
    nq = math.exp(math.pi * math.tan(p)) * math.tan(math.radians(45 + phi / 2)) ** 2
    return (nq - 1) * math.tan(1.4 * p)


def curve(phi, limit, n, points=POINTS):
    """Points (x, y) of the curve of N = n from its upper end down to y = 0."""
    ng = n_gamma(phi)
    p = math.radians(phi)
    r = math.sqrt(n / ng)  # (1 - |ε|)(1 - θ/φ) on the curve
    theta_top = min(p * (1 - r), math.atan(limit))
    pts = []
    for k in range(points):
        theta = theta_top * (1 - k / (points - 1))
        eps = 1 - r / (1 - theta / p)
        pts.append((round(100 * max(eps, 0.0), 3), round(100 * math.tan(theta), 3)))
    return pts


def label_place(phi, limit, n, placed, last):
    """The label place of the curve of N = n, its boxes added to placed."""
    text = len("%g" % n)
    top = 100 * limit
    fine = curve(phi, limit, n, 10 * (POINTS - 1) + 1)
    start = 10 * (POINTS // 3)  # the point a third of the way down, as before
    # The last curve's value misses the grid lines too where the curve has such a place:
    # in the one-chart figure it can; in the two-chart one it and "N=" together are wider
    # than a grid cell.
    tiers = (PAGE_FIGURES[:1], ()) if last else ((),)
    for value_figures in tiers:
        for k in sorted(range(len(fine)), key=lambda k: (abs(k - start), k)):
            x, y = fine[k][0] + 1, fine[k][1]
            boxes = label_boxes(x, y, text, last)
            if fits(boxes, placed, top) and (
                    not last or last_label_clear_of_grid(x, y, text, top, value_figures)):
                placed.extend(boxes)
                return x, y
    raise ValueError("no place for the label of N %g on the %d° chart" % (n, phi))


def chart_text(phi, limit, values):
    lines = ["%d" % len(values)]
    placed = []
    for j, n in enumerate(values):
        pts = curve(phi, limit, n)
        if j in UNLABELLED[phi]:
            lx, ly = pts[POINTS // 3][0] + 1, pts[POINTS // 3][1]
        else:
            lx, ly = label_place(phi, limit, n, placed, j == len(values) - 1)
        lines.append("%g,%d,%g,%g" % (n, len(pts), round(lx, 3), ly))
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
