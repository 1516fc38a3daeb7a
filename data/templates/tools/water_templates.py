#!/usr/bin/env python3
"""Writes the installed line templates of the residual water page (VXM_ZSU4-7).

Run from anywhere: python3 data/templates/tools/water_templates.py
Field widths are those of the page's formats ("1/2 ×%8.3f ×%7.3f " is 24 columns), so the
decimal points line up down a table. The column head (ZSU4) is two lines, every piece,
total and carry line one.
"""
from pfm import Line, write

# label 2 (16), No 19 (3), p × h 23 (24), P 48 (10), y 60 (8), M 70 (12)
LABEL, NO, PAIR, FORCE, ARM, MOMENT = 2, 19, 23, 48, 60, 70
FORCE_END, ARM_END, MOMENT_END = FORCE + 10, ARM + 8, MOMENT + 12

write("VXM_ZSU4.PFM", [
    Line().at(LABEL, "検討点").at(NO, "No").at(PAIR, "残留水圧強度 pw × 高さ h")
    .right(FORCE_END, "合力").right(ARM_END + 2, "作用位置 y").right(MOMENT_END, "モーメント"),
    Line().at(PAIR, "(kN/m$U2$Z) × (m)").field(FORCE, 1, 6).at(FORCE + 6, "(kN/m)")
    .right(ARM_END, "(m)").field(MOMENT, 2, 9).at(MOMENT + 9, "(kN・m/m)").rule(),
])
write("VXM_ZSU5.PFM", [
    Line().field(NO, 1, 3).field(PAIR, 2, 24).field(FORCE, 3, 10).field(ARM, 4, 8)
    .field(MOMENT, 5, 12),
])
write("VXM_ZSU6.PFM", [
    Line().field(LABEL, 1, 16).at(PAIR, "合計").field(FORCE, 3, 10).field(MOMENT, 5, 12).rule(),
])
write("VXM_ZSU7.PFM", [
    Line().at(PAIR, "ΣP × 次の検討点までの距離").field(ARM, 4, 8).field(MOMENT, 5, 12).rule(),
])
