"""Prints, as JSON, what each worksheet of an .xls file says in its own
records, independently of the office that wrote it: whether it is protected
(its PROTECT record, 0x0012, set), whether a PASSWORD record (0x0013) with a
non-zero hash stands beside that, and how many columns carry AutoFilter
buttons (its AUTOFILTERINFO record, 0x009D; 0 without one).
"""
import json
import struct
import sys

from xlrd import compdoc


def main(path):
    data = open(path, "rb").read()
    doc = compdoc.CompDoc(data)
    stream = doc.get_named_stream("Workbook") or doc.get_named_stream("Book")
    sheets = []
    pos = 0
    depth = 0
    current = None
    while pos + 4 <= len(stream):
        code, size = struct.unpack("<HH", stream[pos:pos + 4])
        body = stream[pos + 4:pos + 4 + size]
        pos += 4 + size
        if code == 0x0809:  # BOF
            depth += 1
            kind = struct.unpack("<H", body[2:4])[0] if len(body) >= 4 else 0
            if depth == 1 and kind == 0x0010:
                current = {"protected": False, "password": False, "autofilter": 0}
            continue
        if code == 0x000A:  # EOF
            if depth == 1 and current is not None:
                sheets.append(current)
                current = None
            depth -= 1
            continue
        if current is not None and depth == 1:
            if code == 0x0012 and len(body) >= 2:
                current["protected"] = struct.unpack("<H", body[:2])[0] == 1
            elif code == 0x0013 and len(body) >= 2:
                current["password"] = struct.unpack("<H", body[:2])[0] != 0
            elif code == 0x009D and len(body) >= 2:
                current["autofilter"] = struct.unpack("<H", body[:2])[0]
    json.dump({"sheets": sheets}, sys.stdout)


if __name__ == "__main__":
    main(sys.argv[1])
