#!/usr/bin/env bash
# The main road of a newcomer in a real window under a virtual display,
# driven from the keyboard only: a fresh installation, the login as admin,
# an own firm and a recipient entered in the partner list, a payment order
# written with the firm as payer and the partner as recipient, saved with
# Ctrl+Enter, printed with F7 and saved as PDF from the viewer, and the
# program closed with Ctrl+Q.  An independent reader of the table files then
# reads the saved order, and the PDF's words are found inside their boxes.
#
#   road_window_test.sh PROGRAM SETUP DATA_FOLDER [SHOTS_FOLDER]
#
# With SHOTS_FOLDER the partner card, the lists, the order form, the choosers,
# the viewer and the printed page are saved there as pictures.  Every wait is
# for a window the program shows, by its name, with a deadline; a failure
# names the step it happened in.
set -euo pipefail
program=$1 setup=$2 data=$3 shots=${4:-}

step="start"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/real_window.sh"
# ended PID: the process is gone, or only waits to be reaped.
ended() { [[ ! -e /proc/$1 || $(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null) == Z ]]; }
not_active_named() { local name; name=$(xdotool getactivewindow getwindowname 2>/dev/null) && [[ $name != "$1" ]]; }
# wait_active SECONDS TITLE WHAT: waits for the window TITLE to take the keyboard.
wait_active() { until_true "$1" active_named "$2" || fail "$3 (the active window is '$(xdotool getactivewindow getwindowname 2>/dev/null)')"; }
# back N: N presses of Shift+Tab, one at a time.
back() { for ((i = 0; i < $1; i++)); do xdotool key shift+Tab; done; }
# A key at a time, as a typist does, so that a loaded machine keeps up.
type_text() { xdotool type --delay 40 "$1"; }

main_title='Платежные поручения'
partners_title="$main_title - [Партнеры]"
orders_title="$main_title - [Платежные поручения]"
card_title='Добавить Партнера'
order_title="$main_title - [Добавить платежное поручение]"
payer_title="$main_title - [Выберите плательщика (платежные поручения)]"
recipient_title="$main_title - [Выберите получателя (платежные поручения)]"
viewer_title='Платежное поручение ...'
pdf=$root/order.pdf

# The steps that every window test shares, each named for a failure.
set_up() {
    step="installation"
    lay_out_installation "$setup" "$data" "$program"
    step="display"
    start_display
    step="program start"
    start_program
}

log_in_as_admin() {
    step="login"
    log_in 80716
    wait_active 20 "$main_title" "the main window does not take the keyboard"
    # From here on the Russian layout, as the office types.
    setxkbmap ru
}

# from_data_menu TITLE: opens the form TITLE from the main menu "Данные"
# (Alt+G).  The bars below it that are not built yet are disabled and
# skipped by the arrow keys, so the form is looked for from the bottom up;
# a form that opens in its place is closed again.
from_data_menu() {
    local ups
    for ups in 1 2 3 4 5; do
        xdotool key alt+g
        for ((i = 0; i < ups; i++)); do xdotool key Up; done
        xdotool key Return
        # Something opens in the main window's place, or nothing does.
        until_true 15 not_active_named "$main_title" || continue
        active_named "$1" && return 0
        xdotool key Escape
        wait_active 10 "$main_title" "a form opened in place of '$1' did not close with Esc"
    done
    fail "the menu \"Данные\" does not open '$1'"
}

open_partners() {
    step="partner list"
    from_data_menu "$partners_title"
}

# add_partner SHOT FORM NAME ADDRESS INN KPP ACCOUNT CORR BANK CENTRE BIK ROLE_TABS:
# a new card filled from the form of ownership on, the role check box ROLE_TABS
# Tabs after the BIK ticked, saved with Ctrl+Enter.
add_partner() {
    step="partner card $3"
    xdotool key Insert
    wait_active 20 "$card_title" "Ins did not open the card"
    type_text "$2"
    tabs 1
    type_text "$3"
    tabs 5  # ФИО, passport, licence, issued, address
    type_text "$4"
    tabs 5  # telephone, fax, contact, position, ИНН
    type_text "$5"
    tabs 1
    type_text "$6"
    tabs 3  # ОКПО, ОКОНХ, account
    type_text "$7"
    tabs 1
    type_text "$8"
    tabs 1
    type_text "$9"
    tabs 1
    type_text "${10}"
    tabs 1
    type_text "${11}"
    tabs "${12}"
    xdotool key space
    shot "$1"
    xdotool key ctrl+Return
    wait_active 20 "$partners_title" "Ctrl+Enter did not save the partner and bring back the list"
}

enter_partners() {
    add_partner card_firm 'ооо' 'Ромашка' 'г. Тверь, ул. Советская, 1' 6901000001 690101001 \
        40702810100000000001 30101810700000000679 'Тверское отделение Сбербанка' 'ГРКЦ г. Тверь' \
        042809679 1  # "Фирма"
    add_partner card_recipient 'зао' 'Лютик' 'г. Москва, ул. Тверская, 7' 7701000002 770101002 \
        40702810200000000002 30101810400000000225 'ПАО Сбербанк' 'ГУ Банка России по ЦФО' \
        044525225 4  # "Поставщик"
    shot partner_list
    xdotool key Escape
    wait_active 20 "$main_title" "Esc did not close the partner list"
}

# choose TITLE WHAT: the lookup button under the focus opens the chooser
# TITLE, whose first row (name order) is taken with Enter.  "Лютик" comes
# before "Ромашка": the saved payer is the firm only when the payer's chooser
# shows the own firms alone, and the recipient is "Лютик" only when the
# recipient's chooser shows every partner.
choose() {
    xdotool key space
    wait_active 20 "$1" "the button did not open the chooser of the $2"
    shot "chooser_$2"
    xdotool key Return
    wait_active 20 "$order_title" "the chooser of the $2 did not hand its choice back to the order"
    # The form gives the focus back to the lookup's text box.
    xdotool sleep 0.3
}

# The focus order of the order form, from the number: date, delivery, code,
# ИНН, КПП, amount, "Плательщик", payer, account, bank, БИК, centre, К\С,
# the recipient's bank, БИК, centre, К\С, ИНН, КПП, account, "Получатель",
# recipient, then the codes and at last the purpose.
write_order() {
    step="order list"
    from_data_menu "$orders_title"
    step="order form"
    xdotool key Insert
    wait_active 20 "$order_title" "Ins did not open the order form"
    step="payer"
    tabs 7
    choose "$payer_title" payer
    step="recipient"
    tabs 13
    choose "$recipient_title" recipient
    step="amount"
    back 16
    type_text '1234.50'
    step="purpose"
    tabs 30
    type_text 'Оплата по счету № 15 от 20.12.2026'
    xdotool key Return
    type_text 'за канцелярские товары'
    shot order_form
    step="order save"
    xdotool key ctrl+Return
    wait_active 20 "$orders_title" "Ctrl+Enter did not save the order and bring back the list"
    shot order_list
}

print_order() {
    step="print"
    xdotool key F7
    wait_active 30 "$viewer_title" "F7 did not show the printed order"
    shot viewer
    step="pdf"
    xdotool key ctrl+s
    wait_active 20 'Сохранить как PDF' "Ctrl+S did not ask for the PDF's file"
    xdotool sleep 0.5
    shot save_dialog  # the name offered: the title without its dots
    # The file name is Latin: typed under the Latin layout.
    setxkbmap us
    xdotool key ctrl+a
    xdotool type --delay 10 "$pdf"
    xdotool key Return
    wait_active 20 "$viewer_title" "the file question did not close"
    until_true 20 test -s "$pdf" || fail "no PDF at $pdf"
    xdotool key Escape
    wait_active 20 "$orders_title" "Esc did not close the viewer"
}

quit_program() {
    step="exit"
    xdotool key ctrl+q
    until_true 30 ended "$program_pid" || fail "Ctrl+Q did not end the program"
    local status=0
    wait "$program_pid" || status=$?
    [[ $status -eq 0 ]] || fail "the program ended with $status: $(cat "$root/program.log")"
}

check_row() {
    step="saved order"
    /usr/bin/python3 - "$home/program/main/plat_por.dbf" "$home/program/main/postav.dbf" <<'PY' || fail "the saved order is not as entered"
import sys
from dbfread import DBF
orders = list(DBF(sys.argv[1], encoding="cp1251"))
assert len(orders) == 1, f"{len(orders)} orders saved, not 1"
o = orders[0]
firm = [p for p in DBF(sys.argv[2], encoding="cp1251") if p["NAME"].strip() == "Ромашка"]
assert len(firm) == 1 and firm[0]["FIRMA"], "the firm Ромашка is not saved as an own firm"
text = lambda v: v.strip() if isinstance(v, str) else v
want = {"NOMD": 1, "FR_ID": firm[0]["KOD"], "PLAT": "ООО Ромашка",
        "PLAT_S": "40702810100000000001", "PLAT_KS": "30101810700000000679",
        "PLAT_B": "Тверское отделение Сбербанка", "PLAT_RKC": "ГРКЦ г. Тверь",
        "PLAT_BIK": "042809679", "PLAT_INN": "6901000001", "PLAT_KPP": "690101001",
        "POL": "ЗАО Лютик", "POL_S": "40702810200000000002", "POL_KS": "30101810400000000225",
        "POL_B": "ПАО Сбербанк", "POL_RKC": "ГУ Банка России по ЦФО", "POL_BIK": "044525225",
        "POL_INN": "7701000002", "POL_KPP": "770101002", "SUMMA": 1234.5,
        "V_PL": "01", "VID_PLAT": "Электронно",
        "SOD_PLAT": "Оплата по счету № 15 от 20.12.2026\nза канцелярские товары"}
for field, value in want.items():
    got = text(o[field]).replace("\r", "") if field == "SOD_PLAT" else text(o[field])
    assert got == value, f"{field}: {got!r}, not {value!r}"
assert o["ID"] > 0 and o["P_ID"] not in (0, o["FR_ID"]), "no key or no recipient"
print("order", o["NOMD"], "of", o["PLAT"].strip(), "to", o["POL"].strip(), "read back")
PY
}

# The words of the page and where they stand: each value right of its label
# on the label's line, or under the caption of its box, and all of it on the page.
check_pdf() {
    step="printed page"
    pdftotext -bbox "$pdf" "$root/order.html" || fail "pdftotext cannot read $pdf"
    /usr/bin/python3 - "$root/order.html" <<'PY' || fail "the printed order does not hold its values in their boxes"
import html, re, sys
page = open(sys.argv[1], encoding="utf-8").read()
pages = re.findall(r'<page width="([\d.]+)" height="([\d.]+)"', page)
assert len(pages) == 1, f"{len(pages)} pages, not 1"
width, height = map(float, pages[0])
words = [(float(a), float(b), float(c), float(d), html.unescape(t)) for a, b, c, d, t in
         re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>', page)]

def find(phrase, nth=0):
    """The box around the words of the phrase, in reading order; the nth such."""
    tokens, found = phrase.split(), []
    for i in range(len(words) - len(tokens) + 1):
        run = words[i:i + len(tokens)]
        if [w[4] for w in run] == tokens:
            found.append((min(w[0] for w in run), min(w[1] for w in run),
                          max(w[2] for w in run), max(w[3] for w in run)))
    assert len(found) > nth, f"{phrase!r} is not on the page"
    return found[nth]

def on_page(phrase, box):
    assert 0 <= box[0] and box[2] <= width and 0 <= box[1] and box[3] <= height, \
        f"{phrase!r} stands outside the page: {box}"

def right_of(phrase, label, nth=0, value_nth=0):
    """The value on the line of the nth label, after it."""
    v, l = find(phrase, value_nth), find(label, nth)
    on_page(phrase, v)
    assert v[0] > l[2] and abs(v[1] - l[1]) < 4, f"{phrase!r} is not beside {label!r}: {v} and {l}"
    return v

def under(phrase, above, below, left_of):
    """The value between two captions, left of the right-hand column."""
    v, a, b, r = find(phrase), find(above), find(below), find(left_of)
    on_page(phrase, v)
    assert a[3] <= v[1] and v[3] <= b[1] and v[2] < r[0], \
        f"{phrase!r} is not in its box between {above!r} and {below!r}: {v}"

payer_caption, recipient_caption = "Плательщик", "Получатель"
right_of("1234-50", "Сумма", nth=1)
right_of("Одна тысяча двести тридцать четыре рубля 50 копеек", "Сумма", nth=0)
right_of("6901000001", "ИНН", nth=0)
right_of("7701000002", "ИНН", nth=1)
right_of("40702810100000000001", "Сч. №", nth=0)
right_of("042809679", "БИК", nth=0)
right_of("30101810700000000679", "Сч. №", nth=1)
right_of("044525225", "БИК", nth=1)
right_of("30101810400000000225", "Сч. №", nth=2)
right_of("40702810200000000002", "Сч. №", nth=3)
under("ООО Ромашка", "ИНН 6901000001", payer_caption, "Сумма 1234-50")
under("Тверское отделение Сбербанка ГРКЦ г. Тверь", payer_caption, "Банк плательщика", "Сумма 1234-50")
under("ПАО Сбербанк ГУ Банка России по ЦФО", "Банк плательщика", "Банк получателя", "Сумма 1234-50")
under("ЗАО Лютик", "ИНН 7701000002", recipient_caption, "Сумма 1234-50")
# The payer's BIK and account stand in the payer's bank box, the recipient's in theirs.
assert find("Банк плательщика")[1] > find("042809679")[1] > find(payer_caption)[1], "the payer's BIK is out of its box"
assert find("Банк получателя")[1] > find("044525225")[1] > find("Банк плательщика")[1], "the recipient's BIK is out of its box"
on_page("purpose", find("Оплата по счету № 15 от 20.12.2026"))
assert find("за канцелярские товары")[1] > find("Оплата по счету № 15 от 20.12.2026")[3] - 1, "the purpose lost its second line"
right_of("1", "ПЛАТЕЖНОЕ ПОРУЧЕНИЕ №")
print("printed order: amount, names, accounts and BIKs in their boxes")
PY
    [[ -z $shots ]] || pdftoppm -png -r 80 -singlefile "$pdf" "$shots/printed_page"
}

set_up
log_in_as_admin
open_partners
enter_partners
write_order
print_order
quit_program
check_row
check_pdf
echo "road: partners, order number 1, print and PDF"
