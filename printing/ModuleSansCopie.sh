#!/bin/sh
# ModuleSansCopie.sh <nm> <module.so> <library.a>...
#
# Fails when the module defines a symbol that one of the static libraries defines strongly (code,
# data, read-only or zeroed data): the module then holds its own copy of that code, and of every
# static object in it. Inline functions and template instances, which every user holds, are weak
# and not compared.
set -eu
nm="$1"
module="$2"
shift 2
temp=$(mktemp -d)
trap 'rm -rf "$temp"' EXIT
forts='$2 ~ /^[TDRBtdrb]$/ { print $1 }'
"$nm" --defined-only --format=posix "$module" | awk "$forts" | sort -u > "$temp/module"
for bibliotheque in "$@"; do
    "$nm" --defined-only --extern-only --format=posix "$bibliotheque" 2>/dev/null | awk "$forts"
done | sort -u > "$temp/dessous"
comm -12 "$temp/module" "$temp/dessous" > "$temp/copies"
if [ -s "$temp/copies" ]; then
    echo "the module holds $(wc -l < "$temp/copies") symbols of the libraries below it, e.g.:"
    head -n 10 "$temp/copies"
    exit 1
fi
echo "the module defines $(wc -l < "$temp/module") symbols, none of the libraries below it"
