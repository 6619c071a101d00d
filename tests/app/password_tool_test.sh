#!/usr/bin/env bash
# The administrator's change of the new users' password: two different
# entries and a short one are refused and change nothing; two equal ones
# leave in the profile's constants only the password's checksum, as an
# independent reader sees it.  With --audit the sheets' password of the
# audit report is stored as it is, beside the other.
#
#   password_tool_test.sh PASSWORD_TOOL SETUP DATA_FOLDER
set -euo pipefail
tool=$1 setup=$2 data=$3
root=$(mktemp -d "${TMPDIR:-/tmp}/plat-password-XXXXXX")
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export XDG_CONFIG_HOME=$root/config XDG_DATA_HOME=$root/share
"$setup" --home "$root/home" --data "$data" >/dev/null || fail "no installation"

# constant [ID]: the value of constant ID (195 unless given) of the first profile.
constant() {
    command -p python3 - "$root/home/program/main/konst.dbf" "${1:-195}" <<'PY'
import sys
import dbfread
for row in dbfread.DBF(sys.argv[1], encoding="cp1251"):
    if int(row["ID"]) == int(sys.argv[2]):
        print(row["CVALUE"].strip())
PY
}

printf 'Весна2026\nВесна2027\n' | "$tool" --home "$root/home" 2>"$root/err" && fail "different entries taken"
grep -q "Ошибка при вводе пароля" "$root/err" || fail "no message for different entries"
printf 'абв\nабв\n' | "$tool" --home "$root/home" 2>"$root/err" && fail "a short password taken"
grep -q "более 3 символов" "$root/err" || fail "no message for a short password"
[[ -z $(constant) ]] || fail "a refused change was written"

printf 'Весна2026\nВесна2026\n' | "$tool" --home "$root/home" >/dev/null || fail "the change failed"
# The checksum of "Весна2026" in the code page of the tables.
expected=$(command -p python3 -c '
c = 0xFFFF
for b in "Весна2026".encode("cp1251"):
    c ^= b << 8
    for _ in range(8):
        c = ((c << 1) ^ 0x1021) & 0xFFFF if c & 0x8000 else (c << 1) & 0xFFFF
print(c)')
[[ $(constant) == "$expected" ]] || fail "constant 195 holds '$(constant)', not the checksum $expected"
! grep -rqa "Весна2026" "$root/home" || fail "the password itself was written"
iconv -f utf-8 -t cp1251 <<<"Весна2026" | head -c 9 >"$root/needle"
! grep -rqaF -f "$root/needle" "$root/home" || fail "the password itself was written in the tables' code page"

printf 'Листы7\nЛисты7\n' | "$tool" --home "$root/home" --audit >/dev/null || fail "the audit change failed"
[[ $(constant 196) == "Листы7" ]] || fail "constant 196 holds '$(constant 196)'"
[[ $(constant) == "$expected" ]] || fail "the audit change touched the users' password"
echo "ok"
