# Reads the sample's tables with an independent reader and prints, one line
# each: every order as "id nomd fr_id p_id data summa", every partner as
# "kod inn name", every counter as "npp kodf nom".
import sys

import dbfread


def rows(folder, name):
    return dbfread.DBF(f"{folder}/{name}.dbf", encoding="cp1251", char_decode_errors="strict")


folder = sys.argv[1]
for r in rows(folder, "plat_por"):
    print("order", r["ID"], r["NOMD"], r["FR_ID"], r["P_ID"], r["DATA"].strftime("%Y%m%d"),
          "%.2f" % r["SUMMA"])
for r in rows(folder, "postav"):
    print("partner", r["KOD"], r["INN"], r["NAME"])
for r in rows(folder, "nom_doc"):
    print("counter", r["NPP"], r["KODF"], r["NOM"])
