# Judges an office after the storm of ./bench office with a reader of the
# table files of its own (dbfread), against the journals of the copies:
#   - every confirmed new order, change and deletion is there;
#   - an operation that was under way when its copy was killed happened
#     whole or not at all;
#   - no order key, and no number of one firm, is held by two live orders;
#   - no order is half-written: each live order is one the copies made, with
#     all of its fields;
#   - the event log agrees with the data: each confirmed write has its row,
#     and the last row of each order tells its state;
#   - the same of the powers of attorney, whose item lines are all of one
#     save: never some of two, never lines without their power.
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


def journal_lines(copy):
    """The lines of a copy's journal as their words; a line cut by a kill
    before its sequence number is passed over."""
    with open(f"{root}/journal{copy}.txt") as journal:
        for line in journal:
            fields = line.split()
            if len(fields) >= 2:
                yield fields


# What each copy meant to do and what the program confirmed, by order tag:
# the states the order may be in now ("gone" or an amount).
confirmed = {}   # tag -> the last confirmed state
possible = {}    # tag -> the states it may be in
writes, deletions = [], []  # confirmed (tag, amount) and tags
for copy in range(1, copies + 1):
    pending = None
    for fields in journal_lines(copy):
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

# Powers of attorney, by tag: the saves whose lines each may hold now
# ("gone", or the sequence number of the save that wrote them).
p_confirmed, p_possible = {}, {}
p_writes = defaultdict(int)  # tag -> confirmed saves
for copy in range(1, copies + 1):
    pending = None
    for fields in journal_lines(copy):
        what, seq = fields[0], int(fields[1])
        if what == "p":
            p_possible[fields[2]] = {"gone", seq}
            pending = (fields[2], seq)
        elif what == "w":
            p_possible[fields[2]] = {p_confirmed[fields[2]], seq}
            pending = (fields[2], seq)
        elif what == "q":
            p_possible[fields[2]] = {p_confirmed[fields[2]], "gone"}
            pending = (fields[2], "gone")
        elif what in "PWQ" and pending:
            tag, state = pending
            p_confirmed[tag] = state
            p_possible[tag] = {state}
            if state != "gone":
                p_writes[tag] += 1
            pending = None
        elif what.islower():
            pending = None

powers = table("dover")
power_lines = defaultdict(list)
for row in table("dov_sod"):
    power_lines[row["ID"]].append(row)
power_keys = defaultdict(int)
power_numbers = defaultdict(int)
by_tag = defaultdict(list)
for power in powers:
    tag = power["D_NUM"].strip()
    by_tag[tag].append(power)
    power_keys[power["ID"]] += 1
    power_numbers[(power["FIRM_KOD"], power["NUM"])] += 1
    if (power["NUM"] <= 0 or power["DATA"] is None or power["FIRM_KOD"] not in (1, 2)
            or power["FIRMA"].strip() != f"ООО Фирма {power['FIRM_KOD']}"
            or power["SOTRUD"].strip() != f"Сотрудник {tag}"
            or power["DOC"].strip() != "Паспорт"):
        faults.append(f"power {tag} is half-written: {dict(power)}")
    # Its lines: all of one save, each once, as many as that save wrote.
    lines = power_lines.get(power["ID"], [])
    saves = {row["TEXT"].strip().rsplit("/", 1)[0] for row in lines}
    places = sorted(int(row["TEXT"].strip().rsplit("/", 1)[1]) for row in lines)
    if len(saves) != 1 or not next(iter(saves)).startswith(tag + "/"):
        faults.append(f"power {tag} holds the lines of {sorted(saves)}")
        continue
    version = int(next(iter(saves)).split("/")[1])
    if places != list(range(1, 2 + version % 4)) or any(
            row["KOL"] != int(row["TEXT"].strip().rsplit("/", 1)[1]) or row["EI"].strip() != "шт"
            for row in lines):
        faults.append(f"power {tag} holds lines {places} of save {version}")
    if tag in p_possible and version not in p_possible[tag]:
        faults.append(f"power {tag} holds the lines of save {version}, it may only hold"
                      f" {sorted(map(str, p_possible[tag]))}")
live_power_keys = {power["ID"] for power in powers}
for key, lines in power_lines.items():
    if key not in live_power_keys:
        faults.append(f"{len(lines)} lines of power key {key} belong to no power")
for tag, rows in by_tag.items():
    if tag not in p_possible:
        faults.append(f"power {tag!r} was made by nobody")
    elif len(rows) > 1:
        faults.append(f"power {tag} stands {len(rows)} times")
for tag, states in p_possible.items():
    if tag not in by_tag and "gone" not in states:
        faults.append(f"power {tag} is gone, it may only be {sorted(map(str, states))}")
faults += [f"key {k} is held by {n} powers" for k, n in power_keys.items() if n > 1]
faults += [f"number {k[1]} of firm {k[0]} is held by {n} powers"
           for k, n in power_numbers.items() if n > 1]

# Their event log: "Доверенность N <number> ... выдана Сотрудник <tag> на ...".
power_events = defaultdict(list)  # tag -> events
for row in table("log"):
    if row["EVENT_ID"] not in (16, 17, 18) or row["EFLG"] == "/":
        continue
    found = re.search(r"выдана Сотрудник (\S+) на получение", row["EVENT_INFO"])
    if not found:
        faults.append(f"a log row tells no power: {row['EVENT_INFO']!r}")
        continue
    power_events[found[1]].append(row["EVENT_ID"])
for tag, count in p_writes.items():
    if sum(e in (16, 17) for e in power_events.get(tag, [])) < count:
        faults.append(f"power {tag} has {count} confirmed saves, the log fewer")
for tag, history in power_events.items():
    if (tag in by_tag) != (history[-1] != 18):
        faults.append(f"the log's last word on power {tag} is {history[-1]},"
                      f" the power is {'there' if tag in by_tag else 'gone'}")
for tag in by_tag:
    if tag not in power_events:
        faults.append(f"power {tag} is not in the log")

print(f"{len(orders)} live orders, {len(writes)} confirmed writes, {len(deletions)} deletions,"
      f" {sum(map(len, events.values()))} log rows; {len(powers)} live powers of attorney with"
      f" {sum(map(len, power_lines.values()))} lines, {sum(p_writes.values())} confirmed saves")
for fault in faults[:50]:
    print(fault)
sys.exit(1 if faults else 0)
