"""Prints what an independent reader finds in an .xls file, as JSON.

For every sheet: its name and, per cell, its type, value, bold, font size,
font name and number format.
"""
import json
import sys

import xlrd


def main(path):
    book = xlrd.open_workbook(path, formatting_info=True)
    sheets = []
    for sheet in book.sheets():
        rows = []
        for r in range(sheet.nrows):
            row = []
            for c in range(sheet.ncols):
                cell = sheet.cell(r, c)
                xf = book.xf_list[cell.xf_index]
                font = book.font_list[xf.font_index]
                fmt = book.format_map.get(xf.format_key)
                row.append({
                    "type": {xlrd.XL_CELL_TEXT: "text", xlrd.XL_CELL_NUMBER: "number",
                             xlrd.XL_CELL_EMPTY: "empty", xlrd.XL_CELL_BLANK: "empty"}.get(
                                 cell.ctype, "other"),
                    "value": cell.value,
                    "bold": font.weight >= 700,
                    "size": font.height / 20.0,
                    "font": font.name,
                    "format": fmt.format_str if fmt else "",
                })
            rows.append(row)
        sheets.append({"name": sheet.name, "rows": sheet.nrows, "cells": rows})
    json.dump({"sheets": sheets}, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main(sys.argv[1])
