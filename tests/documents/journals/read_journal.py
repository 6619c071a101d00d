# Computes a journal from the document tables with an independent reader
# (dbfread) and prints it, then "---", then the journal's result table as
# the program wrote it, in the same form:
#   row|<document key>|<number>|<date>|<group name>[|<amount>]
#   total|<group name>|<documents>[|<amount>]      one per group, in order
#   grand|<documents>[|<amount>]
# Arguments: folder, journal (plat_gur, dov_gur, dog_gur), first and last
# day (YYYYMMDD), then the marked partners, firms and partner groups, each
# a comma list or "-".
import sys
from datetime import datetime
from decimal import Decimal

import dbfread


def rows(folder, name):
    return list(dbfread.DBF(f"{folder}/{name}.dbf", encoding="cp1251", char_decode_errors="strict",
                            ignorecase=True))


def keys(text):
    return None if text == "-" else {int(k) for k in text.split(",") if k}


folder, journal = sys.argv[1], sys.argv[2]
start = datetime.strptime(sys.argv[3], "%Y%m%d").date()
end = datetime.strptime(sys.argv[4], "%Y%m%d").date()
partners, firms, groups = keys(sys.argv[5]), keys(sys.argv[6]), keys(sys.argv[7])

members = None
if groups is not None:
    tree = rows(folder, "partn")
    chosen, grew = set(groups), True
    while grew:
        grew = False
        for g in tree:
            if int(g["PARENT_KOD"]) in chosen and int(g["KOD"]) not in chosen:
                chosen.add(int(g["KOD"]))
                grew = True
    members = set()
    for g in tree:
        if int(g["KOD"]) in chosen:
            members |= {int(line) for line in (g["ID_P"] or "").split() if line.strip()}

names = {int(p["KOD"]): p["NAME"].rstrip() for p in rows(folder, "postav")}
table, partner, firm, date, number, group, amount = {
    "plat_gur": ("plat_por", "P_ID", "FR_ID", "DATA", "NOMD", "PLAT", "SUMMA"),
    "dov_gur": ("dover", "PLAT_KOD", "FIRM_KOD", "DATA", "NUM", "FIRMA", None),
    "dog_gur": ("dogovor", "P_ID", "F_ID", "D_DATA", "DOG_ID", "DFIRMA", None),
}[journal]


def wanted(r):
    if not r[date] or not start <= r[date] <= end:
        return False
    if partners is not None and int(r[partner]) not in partners:
        return False
    if firms is not None and int(r[firm]) not in firms:
        return False
    if members is not None and int(r[partner]) not in members:
        return False
    return True


expected = []
for n, r in enumerate(rows(folder, table)):
    if not wanted(r):
        continue
    r = dict(r)
    if journal == "dog_gur":
        if int(r["P_ID"]) not in names or int(r["F_ID"]) not in names:
            continue
        r["PARTNER"], r["DFIRMA"] = names[int(r["P_ID"])], names[int(r["F_ID"])]
    r["_n"] = n
    expected.append(r)
expected.sort(key=lambda r: (r[group].rstrip().encode("cp1251"), r[date], r["_n"]))


def show(records):
    out, totals = [], []
    for r in records:
        line = f"row|{int(r['ID'])}|{int(r[number])}|{r[date]:%Y%m%d}|{r[group].rstrip()}"
        if amount:
            line += f"|{Decimal(str(r[amount])):.2f}"
        out.append(line)
        name = r[group].rstrip()
        if not totals or totals[-1][0] != name:
            totals.append([name, 0, Decimal(0)])
        totals[-1][1] += 1
        if amount:
            totals[-1][2] += Decimal(str(r[amount]))
    for name, count, total in totals:
        out.append(f"total|{name}|{count}" + (f"|{total:.2f}" if amount else ""))
    grand = sum((t[2] for t in totals), Decimal(0))
    out.append(f"grand|{len(records)}" + (f"|{grand:.2f}" if amount else ""))
    return out


result = {"plat_gur": "tmp_plat", "dov_gur": "tmp_dov", "dog_gur": "tmp_dog"}[journal]
print("\n".join(show(expected)))
print("---")
print("\n".join(show(rows(folder, result))))
