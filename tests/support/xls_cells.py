"""Prints what an independent reader finds in an .xls file, as JSON.

For every sheet: its name, its row count and, per cell, its type, value,
bold, font size and name, fill colour index, top and bottom border styles and
number format; the merged blocks, the row heights in points and the hidden
rows.
"""
import json
import sys

import xlrd

TYPES = {xlrd.XL_CELL_TEXT: "text", xlrd.XL_CELL_NUMBER: "number", xlrd.XL_CELL_EMPTY: "empty",
         xlrd.XL_CELL_BLANK: "empty", xlrd.XL_CELL_DATE: "date"}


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
                    "type": TYPES.get(cell.ctype, "other"),
                    "value": cell.value,
                    "bold": font.weight >= 700,
                    "size": font.height / 20.0,
                    "font": font.name,
                    "fill": xf.background.pattern_colour_index if xf.background.fill_pattern else 0,
                    "top": xf.border.top_line_style,
                    "bottom": xf.border.bottom_line_style,
                    "format": fmt.format_str if fmt else "",
                })
            rows.append(row)
        heights = {str(r + 1): info.height / 20.0 for r, info in sheet.rowinfo_map.items()}
        hidden = [r + 1 for r, info in sheet.rowinfo_map.items() if info.hidden]
        merged = [[r0 + 1, c0 + 1, r1, c1] for r0, r1, c0, c1 in sheet.merged_cells]
        sheets.append({"name": sheet.name, "rows": sheet.nrows, "cells": rows, "merged": merged,
                       "heights": heights, "hidden": hidden})
    json.dump({"sheets": sheets}, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main(sys.argv[1])
