#!/usr/bin/env python3
"""Draws the toolbar, page-button and splash pictures of the main window into
data/pictures/ (PNG). Run again after changing a picture; the PNGs are committed."""
import os
import struct
import sys
import zlib


class Pic:
    def __init__(self, w, h, bg=None):
        self.w, self.h = w, h
        self.px = [[bg for _ in range(w)] for _ in range(h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x1, y1, x2, y2, c, fill=True):
        for y in range(y1, y2 + 1):
            for x in range(x1, x2 + 1):
                if fill or x in (x1, x2) or y in (y1, y2):
                    self.set(x, y, c)

    def line(self, x1, y1, x2, y2, c):
        dx, dy = abs(x2 - x1), -abs(y2 - y1)
        sx, sy = (1 if x1 < x2 else -1), (1 if y1 < y2 else -1)
        err = dx + dy
        while True:
            self.set(x1, y1, c)
            if x1 == x2 and y1 == y2:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x1 += sx
            if e2 <= dx:
                err += dx
                y1 += sy

    def poly(self, pts, c):
        ys = [p[1] for p in pts]
        for y in range(min(ys), max(ys) + 1):
            xs = []
            n = len(pts)
            for i in range(n):
                (x1, y1), (x2, y2) = pts[i], pts[(i + 1) % n]
                if (y1 <= y < y2) or (y2 <= y < y1):
                    xs.append(x1 + (y - y1) * (x2 - x1) / (y2 - y1))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                for x in range(int(round(a)), int(round(b)) + 1):
                    self.set(x, y, c)

    def disc(self, cx, cy, r, c, ring=None):
        for y in range(cy - r, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                d = (x - cx) ** 2 + (y - cy) ** 2
                if d <= r * r:
                    if ring is not None and d >= (r - ring) ** 2:
                        self.set(x, y, c)
                    elif ring is None:
                        self.set(x, y, c)

    def png(self, path):
        raw = b""
        for row in self.px:
            raw += b"\x00"
            for c in row:
                raw += bytes(c) if c is not None else b"\x00\x00\x00\x00"
        def chunk(t, d):
            return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)
        data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(data)


def C(r, g, b):
    return (r, g, b, 255)


K, W, GR, DG = C(0, 0, 0), C(255, 255, 255), C(160, 160, 160), C(90, 90, 90)
BL, LB, NV = C(30, 90, 200), C(120, 180, 240), C(20, 40, 110)
RD, YL, GN, BR = C(210, 40, 40), C(240, 200, 60), C(40, 150, 60), C(150, 100, 50)
LBR = C(200, 160, 110)


def sheet(p):
    p.poly([(4, 2), (13, 2), (16, 5), (16, 18), (4, 18)], W)
    p.line(4, 2, 13, 2, DG); p.line(13, 2, 16, 5, DG); p.line(16, 5, 16, 18, DG)
    p.line(16, 18, 4, 18, DG); p.line(4, 18, 4, 2, DG); p.line(13, 2, 13, 5, DG); p.line(13, 5, 16, 5, DG)


def magnifier(p, plus):
    p.disc(8, 8, 6, NV, ring=2)
    p.disc(8, 8, 4, C(220, 235, 250))
    for i in range(4):
        p.rect(12 + i, 12 + i, 14 + i, 14 + i, DG)
    p.rect(5, 7, 11, 9, NV)
    if plus:
        p.rect(7, 5, 9, 11, NV)


def toolbar(out):
    p = Pic(20, 20); sheet(p); p.png(out + "tb_new.png")
    p = Pic(20, 20)
    p.poly([(1, 5), (7, 5), (9, 7), (17, 7), (17, 17), (1, 17)], C(200, 150, 40))
    p.poly([(4, 10), (19, 10), (16, 17), (1, 17)], YL)
    p.png(out + "tb_open.png")
    p = Pic(20, 20)
    p.rect(2, 2, 17, 17, BL); p.rect(5, 2, 14, 8, W); p.rect(11, 3, 13, 7, DG); p.rect(5, 11, 14, 17, LB)
    p.png(out + "tb_save.png")
    p = Pic(20, 20)
    p.rect(3, 1, 16, 18, DG); p.rect(5, 3, 14, 6, C(180, 220, 160))
    for y in (9, 12, 15):
        for x in (5, 9, 13):
            p.rect(x, y, x + 1, y + 1, W)
    p.png(out + "tb_calc.png")
    p = Pic(20, 20)
    p.rect(5, 1, 14, 7, W, fill=True); p.rect(5, 1, 14, 7, DG, fill=False)
    p.rect(1, 7, 18, 14, GR); p.rect(1, 7, 18, 14, DG, fill=False)
    p.rect(5, 12, 14, 18, W); p.rect(5, 12, 14, 18, DG, fill=False); p.set(16, 9, GN)
    p.png(out + "tb_print.png")
    p = Pic(20, 20)
    p.rect(5, 5, 14, 14, LB); p.rect(5, 5, 14, 14, NV, fill=False)
    for (a, b, c, d) in ((1, 1, 4, 4), (18, 1, 15, 4), (1, 18, 4, 15), (18, 18, 15, 15)):
        p.line(a, b, c, d, NV)
    for (x, y) in ((1, 1), (18, 1), (1, 18), (18, 18)):
        p.rect(min(x, x + (2 if x < 9 else -2)), min(y, y + (2 if y < 9 else -2)),
               max(x, x + (2 if x < 9 else -2)), max(y, y + (2 if y < 9 else -2)), NV, fill=False)
    p.png(out + "tb_fit.png")
    p = Pic(20, 20); magnifier(p, True); p.png(out + "tb_zoomin.png")
    p = Pic(20, 20); magnifier(p, False); p.png(out + "tb_zoomout.png")
    p = Pic(20, 20)
    p.disc(10, 10, 9, BL)
    for (x, y) in ((7, 5), (8, 4), (9, 4), (10, 4), (11, 4), (12, 5), (13, 6), (13, 7), (12, 8), (11, 9),
                   (10, 10), (10, 11), (10, 12)):
        p.rect(x, y, x + 1, y + 1, W)
    p.rect(10, 14, 11, 15, W)
    p.png(out + "tb_help.png")
    p = Pic(20, 20)
    p.poly([(10, 2), (18, 6), (10, 10), (2, 6)], C(200, 200, 210))
    p.poly([(2, 6), (10, 10), (10, 18), (2, 14)], GR)
    p.poly([(10, 10), (18, 6), (18, 14), (10, 18)], DG)
    p.png(out + "tb_3d.png")


def pages(out):
    icons = []
    p = Pic(20, 20); sheet(p)
    for y in (7, 10, 13, 16):
        p.line(6, y, 14, y, BL)
    icons.append(p)
    p = Pic(20, 20)
    p.rect(1, 5, 18, 8, C(190, 150, 90)); p.rect(1, 9, 18, 13, BR); p.rect(1, 14, 18, 18, C(110, 75, 40))
    icons.append(p)
    p = Pic(20, 20)
    p.rect(12, 3, 17, 17, GR); p.rect(2, 9, 9, 11, RD); p.poly([(8, 6), (12, 10), (8, 14)], RD)
    icons.append(p)
    p = Pic(20, 20)
    for x in range(20):
        y = 8 + int(round(2.5 * __import__("math").sin(x / 3.2)))
        p.rect(x, y, x, 18, LB)
        p.set(x, y, BL)
    p.rect(14, 2, 18, 18, GR)
    icons.append(p)
    p = Pic(20, 20)
    p.rect(4, 2, 15, 8, GR); p.rect(4, 2, 15, 8, K, fill=False)
    p.rect(2, 9, 17, 17, C(190, 190, 190)); p.rect(2, 9, 17, 17, K, fill=False)
    p.line(7, 9, 7, 17, DG); p.line(12, 9, 12, 17, DG); p.rect(0, 18, 19, 19, BR)
    icons.append(p)
    p = Pic(20, 20)
    p.rect(3, 3, 11, 17, GR); p.line(11, 0, 11, 19, K); p.line(0, 17, 19, 17, K)
    p.disc(11, 17, 2, RD)
    icons.append(p)
    p = Pic(20, 20)
    p.line(2, 10, 17, 10, NV); p.line(2, 6, 2, 14, NV); p.line(17, 6, 17, 14, NV)
    p.poly([(3, 10), (6, 7), (6, 13)], NV); p.poly([(16, 10), (13, 7), (13, 13)], NV)
    icons.append(p)
    p = Pic(20, 20)
    p.poly([(1, 17), (7, 7), (13, 7), (19, 17)], LBR); p.line(1, 17, 19, 17, BR)
    p.line(1, 17, 7, 7, BR); p.line(7, 7, 13, 7, BR); p.line(13, 7, 19, 17, BR)
    icons.append(p)
    p = Pic(20, 20)
    p.poly([(0, 18), (0, 10), (4, 5), (9, 3), (14, 4), (17, 7), (13, 7), (11, 10), (12, 14), (19, 18)], BL)
    p.poly([(9, 3), (14, 4), (17, 7), (13, 7)], W)
    icons.append(p)
    p = Pic(20, 20)
    p.poly([(0, 18), (0, 11), (4, 7), (9, 5), (13, 6), (10, 9), (10, 14), (14, 18)], BL)
    p.rect(14, 6, 18, 18, GR); p.disc(14, 15, 2, RD)
    icons.append(p)
    for i, p in enumerate(icons):
        p.png(out + "page%d.png" % i)


def splash(out):
    p = Pic(320, 200)
    for y in range(200):
        t = y / 199.0
        c = C(int(10 + 20 * t), int(30 + 50 * t), int(80 + 90 * t))
        for x in range(320):
            p.px[y][x] = c
    # A caisson quay wall seen in section at the left: sea, caisson on its mound, backfill.
    p.rect(0, 130, 60, 199, C(30, 90, 160))
    for x in range(0, 60, 6):
        p.line(x, 131, x + 3, 131, C(150, 200, 240))
    p.poly([(100, 100), (320, 100), (320, 199), (96, 199)], C(120, 90, 55))
    p.rect(54, 70, 100, 172, C(170, 170, 175)); p.rect(54, 70, 100, 172, C(60, 60, 65), fill=False)
    for x in (69, 85):
        p.line(x, 72, x, 170, C(120, 120, 125))
    p.rect(54, 56, 104, 70, C(190, 190, 195)); p.rect(54, 56, 104, 70, C(60, 60, 65), fill=False)
    p.rect(46, 172, 108, 184, C(110, 110, 115))
    p.poly([(20, 199), (36, 184), (118, 184), (134, 199)], C(90, 80, 60))
    p.line(0, 199, 319, 199, C(60, 50, 40))
    p.png(out + "splash.png")


def icon(out):
    # The program icon: the splash's caisson on its mound, between sea and backfill.
    p = Pic(32, 32, C(225, 235, 245))
    p.rect(0, 18, 9, 31, C(30, 90, 160))
    p.poly([(20, 12), (31, 12), (31, 31), (19, 31)], C(120, 90, 55))
    p.rect(9, 8, 21, 26, C(170, 170, 175)); p.rect(9, 8, 21, 26, C(60, 60, 65), fill=False)
    p.line(15, 9, 15, 25, C(120, 120, 125))
    p.rect(8, 5, 22, 8, C(190, 190, 195)); p.rect(8, 5, 22, 8, C(60, 60, 65), fill=False)
    p.poly([(2, 31), (7, 27), (23, 27), (28, 31)], C(90, 80, 60))
    p.rect(0, 0, 31, 31, C(60, 60, 65), fill=False)
    p.png(out + "icon.png")


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data", "pictures")
    out = os.path.join(out, "")
    os.makedirs(out, exist_ok=True)
    toolbar(out)
    pages(out)
    splash(out)
    icon(out)
