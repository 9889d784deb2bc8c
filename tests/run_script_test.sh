#!/usr/bin/env bash
# Tests ./run, with stand-ins for the build, the program and the spooler.
source "$(dirname "$0")/support/script_test.sh"

mkdir -p tree/build/release/bin
cp -R "$1/run" "$1/scripts" tree
touch tree/build/release/Makefile
stand_in tools/cmake 'echo "up to date"'
stand_in tools/lpstat 'echo "no system default destination"'
stand_in tree/build/release/bin/bookbase 'LC_ALL=C ls'
stand_in tree/build/release/bin/dateinfo 'ls'
export XDG_DATA_HOME=$work/data

# A first run names the folder, says nothing else, and lays everything out.
books=$work/data/deskbase/bookbase
test "$(tree/run bookbase 2>&1 | xargs)" = "Data folder: $books LPT1 bprodata.dat manager.exe"
cmp "$books/bprodata.dat" <(printf ' 0 \r\n')
"$books/manager.exe"

# A later run overwrites nothing.
for file in "$books"/*; do echo mine >"$file"; done
tree/run bookbase >/dev/null
test "$(cat "$books"/* | xargs)" = "mine mine mine"

# No LPT1 hides a default printer, and the date calculator needs no data.
stand_in tools/lpstat 'echo "system default destination: laser"'
test "$(tree/run bookbase 'my books' | xargs)" = "Data folder: $work/my books bprodata.dat manager.exe"
test "$(tree/run dateinfo dates | xargs)" = "Data folder: $work/dates manager.exe"

if tree/run nothing 2>usage; then exit 1; fi
grep -q '^Usage: ./run PROGRAM' usage
