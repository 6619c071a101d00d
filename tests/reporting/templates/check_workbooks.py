#!/usr/bin/python3
"""Reads the delivered workbooks as another program does and checks what the
workbook engine and the printed blank rely on.

    check_workbooks.py FOLDER      FOLDER holds Журнал.xls and pl_por.xls

Prints one line per fault and ends with status 1 when there is any."""

import os
import re
import struct
import sys

import xlrd
from xlrd import compdoc

FOLDER = sys.argv[1]
faults = []


def check(condition, text):
    if not condition:
        faults.append(text)
    return condition


def page_setup(path):
    """Paper, fit to pages and orientation from the sheet's SETUP and WSBOOL records."""
    stream = compdoc.CompDoc(open(path, "rb").read()).get_named_stream("Workbook")
    found, pos = {}, 0
    while pos + 4 <= len(stream):
        kind, length = struct.unpack("<HH", stream[pos:pos + 4])
        body = stream[pos + 4:pos + 4 + length]
        if kind == 0x00A1:
            paper, _, _, wide, tall, flags = struct.unpack("<HHHHHH", body[:12])
            found.update(paper=paper, wide=wide, tall=tall, portrait=bool(flags & 0x2))
        elif kind == 0x0081:
            found["fit"] = bool(struct.unpack("<H", body[:2])[0] & 0x100)
        pos += 4 + length
    return found


def font(book, sheet, row, col):
    f = book.font_list[book.xf_list[sheet.cell_xf_index(row, col)].font_index]
    return f.name, f.height / 20, f.weight >= 700


def borders(book, sheet, row, col):
    b = book.xf_list[sheet.cell_xf_index(row, col)].border
    return "".join(side for side, style in (("L", b.left_line_style), ("T", b.top_line_style),
                                             ("R", b.right_line_style), ("B", b.bottom_line_style))
                   if style)


# --- Журнал.xls: the base of the grid export ---------------------------------
journal = os.path.join(FOLDER, "Журнал.xls")
if check(os.path.exists(journal), "нет книги " + journal):
    book = xlrd.open_workbook(journal, formatting_info=True)
    sheet = book.sheet_by_index(0)
    check(sheet.nrows == 0, "первый лист Журнал.xls не пуст: в него ложатся данные")
    check((book.font_list[0].name, book.font_list[0].height) == ("Arial", 200),
          "шрифт Журнал.xls: %s %s" % (book.font_list[0].name, book.font_list[0].height))
    titles = [n.result.text for n in book.name_obj_list if n.name == "Print_Titles"]
    check(titles and titles[0].endswith("$2:$IV$2"), "шапка колонок Журнал.xls не на каждой странице: %s" % titles)
    setup = page_setup(journal)
    check(setup.get("paper") == 9 and not setup.get("portrait") and setup.get("fit")
          and setup.get("wide") == 1 and setup.get("tall") == 0,
          "страница Журнал.xls не А4 альбомом на ширину листа: %s" % setup)

# --- pl_por.xls: the payment order, form 0401060 ------------------------------
order = os.path.join(FOLDER, "pl_por.xls")
if not check(os.path.exists(order), "нет книги " + order):
    print("\n".join(faults))
    sys.exit(1)
book = xlrd.open_workbook(order, formatting_info=True)
sheet = next(s for s in book.sheets() if "@" not in s.name)
setup = page_setup(order)
check(setup.get("paper") == 9 and setup.get("portrait") and setup.get("fit")
      and (setup.get("wide"), setup.get("tall")) == (1, 1),
      "поручение не помещается на одну страницу А4: %s" % setup)

markers = {}
for row in range(sheet.nrows):
    text = str(sheet.cell_value(row, 0)).upper()
    for marker in ("PGHEAD", "DETAIL", "END"):
        if text.startswith(marker):
            markers.setdefault(marker, row)
check(sorted(markers) == ["DETAIL", "END", "PGHEAD"], "маркеры полос: %s" % markers)
pghead, detail, end = markers.get("PGHEAD", 0), markers.get("DETAIL", 0), markers.get("END", 0)
check(pghead < detail and detail + 3 <= end < 150, "полосы не по порядку: %s" % markers)

# With a page header of several rows the detail row ends the columns with END.
codes = [str(sheet.cell_value(detail, c)) for c in range(1, sheet.ncols)]
last = next((i for i, code in enumerate(codes) if code.strip().upper().startswith("END")), None)
check(last == 20, "маркер последней колонки в строке DETAIL: %s" % last)
detail_fields = {code[1:]: col + 1 for col, code in enumerate(codes[:last or 0]) if code.startswith("*")}
check(set(detail_fields) == {"kbk", "okato", "op", "nper", "pnd", "pdd", "tpl"},
      "поля строки данных: %s" % sorted(detail_fields))

# Millimetres of the blank, as the office keeps them (1/256 of a character
# per column, twips per row); the sum-marker and formula rows leave the report.
widths = [sheet.colinfo_map[c].width for c in range(sheet.ncols)]
per_mm = sum(widths[1:21]) / 180.0
heights = [sheet.rowinfo_map[r].height / 20 * 25.4 / 72 for r in range(sheet.nrows)]


def place(row, col, rows=1, cols=1):
    x = sum(widths[1:col]) / per_mm
    y = sum(h for r, h in enumerate(heights[:row]) if r not in (detail + 1, detail + 2))
    return x, y, sum(widths[col:col + cols]) / per_mm, sum(heights[row:row + rows])


check(abs(widths[5] / per_mm - 10) < 0.2 and abs(widths[19] / per_mm - 3) < 0.2,
      "ширины колонок бланка не в миллиметрах")

merged = {(r0, c0): (r1 - r0, c1 - c0) for r0, r1, c0, c1 in sheet.merged_cells}
EXPRESSION = re.compile(r'"[^"]*"|\'[^\']*\'|([A-Za-z_][A-Za-z_0-9]*)\s*(\()?')
found = {}
for row in range(sheet.nrows):
    if row == detail or row >= end:
        continue
    for col in range(1, sheet.ncols):
        text = sheet.cell_value(row, col)
        if isinstance(text, str) and "$" in text:
            names = {m.group(1).lower() for m in EXPRESSION.finditer(text.replace("$", ""))
                     if m.group(1) and not m.group(2)}
            for name in names:
                check(name not in found, "поле %s стоит в двух ячейках" % name)
                found[name] = place(row, col, *merged.get((row, col), (1, 1)))
for name, col in detail_fields.items():
    check(name not in found, "поле %s стоит в двух ячейках" % name)
    found[name] = place(detail, col)[:2]

# Boxes of the blank (x, y, width, height in mm): every value stands in its
# box; the fields of the data row are checked by their left top corner.
BOXES = {
    "nomd": (0, 16, 85, 7), "data": (85, 16, 35, 7), "vid_plat": (125, 16, 35, 7),
    "pkod": (173, 16, 7, 7), "sumpr": (20, 30, 160, 15), "plat_inn": (0, 45, 50, 5),
    "plat_kpp": (50, 45, 50, 5), "strsum": (115, 45, 65, 15), "plat": (0, 50, 100, 20),
    "plat_s": (115, 60, 65, 15), "plat_b": (0, 75, 100, 10), "plat_rkc": (0, 75, 100, 10),
    "plat_bik": (115, 75, 65, 5), "plat_ks": (115, 80, 65, 10), "pol_b": (0, 90, 100, 10),
    "pol_rkc": (0, 90, 100, 10), "pol_bik": (115, 90, 65, 5), "pol_ks": (115, 95, 65, 10),
    "pol_inn": (0, 105, 50, 5), "pol_kpp": (50, 105, 50, 5), "pol_s": (115, 105, 65, 15),
    "pol": (0, 110, 100, 20), "v_pl": (115, 120, 20, 5), "naz_pl": (115, 125, 20, 5),
    "kodd": (115, 130, 20, 5), "srok": (155, 120, 25, 5), "ocher": (155, 125, 25, 5),
    "rez": (155, 130, 25, 5), "sode_plat": (0, 140, 180, 25),
    "kbk": (0, 135), "okato": (45, 135), "op": (75, 135), "nper": (85, 135),
    "pnd": (110, 135), "pdd": (145, 135), "tpl": (170, 135),
}
check(set(found) == set(BOXES), "поля шаблона: лишние %s, нет %s"
      % (sorted(set(found) - set(BOXES)), sorted(set(BOXES) - set(found))))
for name, box in BOXES.items():
    if name in found:
        check(all(abs(a - b) < 0.4 for a, b in zip(found[name], box)),
              "%s не в своей клетке: %s вместо %s" % (name, tuple(round(v, 1) for v in found[name]), box))

# Right rules between the tax fields, and the code box closed on every side.
rules = sorted(round(place(detail, c)[0] + place(detail, c)[2]) for c in range(1, 21)
               if "R" in borders(book, sheet, detail, c))
check(rules == [45, 75, 85, 110, 145, 170], "линии между налоговыми полями: %s" % rules)
code = next(((r, c) for r in range(pghead) for c in range(1, 21) if sheet.cell_value(r, c) == "0401060"), None)
check(code is not None and borders(book, sheet, *code) == "LTRB", "код формы не в рамке")
check(code is not None and all(abs(a - b) < 0.4 for a, b in
                               zip(place(*code, *merged.get(code, (1, 1))), (165, 0, 15, 7))),
      "код формы не на месте")

title = next(((r, c) for r in range(pghead) for c in range(1, 21)
              if "ПЛАТЕЖНОЕ ПОРУЧЕНИЕ" in str(sheet.cell_value(r, c))), None)
check(title is not None and font(book, sheet, *title) == ("Times New Roman", 12, True),
      "заголовок не Times 12 полужирным")
caption = next(((r, c) for r in range(pghead) for c in range(1, 21) if sheet.cell_value(r, c) == "Дата"), None)
check(caption is not None and font(book, sheet, *caption)[:2] == ("Times New Roman", 8), "подпись под датой не 8 пт")
check(font(book, sheet, detail, 1)[:2] == ("Times New Roman", 10), "налоговые поля не Times 10")
check(sum(h for r, h in enumerate(heights[:end]) if r not in (detail + 1, detail + 2)) <= 287,
      "бланк выше листа А4")

print("\n".join(faults))
sys.exit(1 if faults else 0)
