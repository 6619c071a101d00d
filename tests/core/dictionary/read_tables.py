# Reads every table of the given folders with an independent reader and
# prints, per table: its name, its record count and its field names.
import os
import sys

import dbfread

for folder in sys.argv[1:]:
    for name in sorted(os.listdir(folder)):
        if not name.lower().endswith(".dbf"):
            continue
        table = dbfread.DBF(os.path.join(folder, name), encoding="cp1251",
                            char_decode_errors="strict")
        records = list(table)
        print(name[:-4].lower(), len(records), ",".join(table.field_names))
