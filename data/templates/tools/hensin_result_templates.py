#!/usr/bin/env python3
"""Writes the result lines that the Bishop-result dialog puts in place of each row's marker
on the eccentric inclined load page: VQZ_HKK4 (safety-factor method, 安全率 F), VQZ_HKK5
(H19, 耐力作用比) and VQZ_HKK6 (H30, the report term in field 10).

Run from anywhere: python3 data/templates/tools/hensin_result_templates.py

Fields: 00 the typed value and 01 the allowable value (six columns each, as the dialog
formats them), 02 the comparison sign, 03 the verdict (OK / OUT), 10 the H30 term.
"""
from pfm import write


def result_line(label):
    return "  %s = {00:6}  {02:2}  {01:6} (許容値)  ･･･ {03}" % label


def main():
    write("VQZ_HKK4.PFM", ["  ビショップ法による円弧すべりの検討結果",
                           result_line("安全率 F      ")])
    write("VQZ_HKK5.PFM", ["  ビショップ法による円弧すべりの検討結果",
                           result_line("耐力作用比    ")])
    write("VQZ_HKK6.PFM", ["  ビショップ法による円弧すべりの検討結果",
                           "  {10:14} = {00:6}  {02:2}  {01:6} (許容値)  ･･･ {03}"])


if __name__ == "__main__":
    main()
