# Judges an office after the storm of ./bench office with a reader of the
# table files of its own (dbfread), against the journals of the copies:
#   - every confirmed new order, change and deletion is there;
#   - an operation that was under way when its copy was killed happened
#     whole or not at all;
#   - no order key, and no number of one firm, is held by two live orders;
#   - no order is half-written: each live order is one the copies made, with
#     all of its fields;
#   - the event log agrees with the data: each confirmed write has its row,
#     and the last row of each order tells its state.
# Prints one line per fault; exits 1 when there is any.
#   office_check.py INSTALLATION COPIES
import re
import sys
from collections import defaultdict
from decimal import Decimal

import dbfread

root, copies = sys.argv[1], int(sys.argv[2])
faults = []


def table(name):
    return list(dbfread.DBF(f"{root}/program/main/{name}.dbf", encoding="cp1251",
                            char_decode_errors="strict", ignorecase=True))


# What each copy meant to do and what the program confirmed, by order tag:
# the states the order may be in now ("gone" or an amount).
confirmed = {}   # tag -> the last confirmed state
possible = {}    # tag -> the states it may be in
writes, deletions = [], []  # confirmed (tag, amount) and tags
for copy in range(1, copies + 1):
    pending = None
    with open(f"{root}/journal{copy}.txt") as journal:
        for line in journal:
            fields = line.split()
            if len(fields) < 2:
                continue
            what = fields[0]
            if what == "a":
                tag, amount = fields[2], Decimal(fields[3])
                possible[tag] = {"gone", amount}
                pending = ("a", tag, amount)
            elif what == "e":
                tag, amount = fields[2], Decimal(fields[4])
                possible[tag] = {confirmed[tag], amount}
                pending = ("e", tag, amount)
            elif what == "d":
                tag = fields[2]
                possible[tag] = {confirmed[tag], "gone"}
                pending = ("d", tag, None)
            elif what in "AE" and pending:
                _, tag, amount = pending
                confirmed[tag] = amount
                possible[tag] = {amount}
                writes.append((tag, amount))
                pending = None
            elif what == "D" and pending:
                confirmed[pending[1]] = "gone"
                possible[pending[1]] = {"gone"}
                deletions.append(pending[1])
                pending = None

orders = table("plat_por")
live = defaultdict(list)
for order in orders:
    live[order["KODD"].strip()].append(order)

for tag, rows in live.items():
    if tag not in possible:
        faults.append(f"order {tag!r} was made by nobody")
    elif len(rows) > 1:
        faults.append(f"order {tag} stands {len(rows)} times")
for tag, states in possible.items():
    rows = live.get(tag, [])
    state = rows[0]["SUMMA"] if rows else "gone"
    if state not in states:
        faults.append(f"order {tag} is {state}, it may only be {sorted(map(str, states))}")

keys = defaultdict(int)
numbers = defaultdict(int)
for order in orders:
    keys[order["ID"]] += 1
    numbers[(order["FR_ID"], order["NOMD"])] += 1
    tag = order["KODD"].strip()
    if (order["NOMD"] <= 0 or order["DATA"] is None or order["FR_ID"] not in (1, 2)
            or order["PLAT"].strip() != f"ООО Фирма {order['FR_ID']}"
            or order["SOD_PLAT"].strip() != f"Оплата по счету {tag}"):
        faults.append(f"order {tag} is half-written: {dict(order)}")
faults += [f"key {k} is held by {n} orders" for k, n in keys.items() if n > 1]
faults += [f"number {k[1]} of firm {k[0]} is held by {n} orders" for k, n in numbers.items()
           if n > 1]

# The event log: "П/п N <number> от <date> <payer> ... сумма <amount>".
events = defaultdict(list)  # (firm's payer, number) -> [(event, amount)]
logged = set()
for row in table("log"):
    if row["EVENT_ID"] not in (10, 11, 12) or row["EFLG"] == "/":
        continue
    found = re.match(r"П/п N (\d+) от \S+ (.*?) сч\. .* сумма (\S+)$", row["EVENT_INFO"].strip())
    if not found:
        faults.append(f"a log row tells no order: {row['EVENT_INFO']!r}")
        continue
    number, payer, amount = int(found[1]), found[2].strip(), Decimal(found[3])
    events[(payer, number)].append((row["EVENT_ID"], amount))
    if row["EVENT_ID"] in (10, 11):
        logged.add(amount)

for tag, amount in writes:
    if amount not in logged:
        faults.append(f"the confirmed write {amount} of order {tag} is not in the log")
for order in orders:
    history = events.get((order["PLAT"].strip(), order["NOMD"]))
    if not history:
        faults.append(f"order {order['KODD'].strip()} is not in the log")
    elif history[-1][0] not in (10, 11) or history[-1][1] != order["SUMMA"]:
        faults.append(f"the log's last word on order {order['KODD'].strip()} is {history[-1]},"
                      f" the order holds {order['SUMMA']}")
live_numbers = {(o["PLAT"].strip(), o["NOMD"]) for o in orders}
for key, history in events.items():
    if key not in live_numbers and history[-1][0] != 12:
        faults.append(f"order {key} is gone, and its last log row is no deletion: {history[-1]}")

print(f"{len(orders)} live orders, {len(writes)} confirmed writes, {len(deletions)} deletions,"
      f" {sum(map(len, events.values()))} log rows")
for fault in faults[:50]:
    print(fault)
sys.exit(1 if faults else 0)
