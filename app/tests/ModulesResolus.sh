#!/bin/sh
# ModulesResolus.sh <nm> <server> <module.so>...
#
# Fails when a module needs a symbol that neither its own libraries nor the server's dynamic
# table define: the server, which loads its modules with every symbol bound at once, would refuse
# that module. The loader's own relocation of the module alone (ldd -r) names what is left for
# the loading program; the server must export each of those names.
set -eu
nm="$1"
serveur="$2"
shift 2
temp=$(mktemp -d)
trap 'rm -rf "$temp"' EXIT
"$nm" --dynamic --defined-only --format=just-symbols "$serveur" | sed 's/@.*//' | sort -u > "$temp/exportes"
etat=0
for module in "$@"; do
    ldd -r "$module" 2>&1 | sed -n 's/^undefined symbol: \([^ 	]*\).*/\1/p' | sort -u > "$temp/besoins"
    comm -23 "$temp/besoins" "$temp/exportes" > "$temp/manquants"
    if [ -s "$temp/manquants" ]; then
        echo "$(basename "$module") needs $(wc -l < "$temp/manquants") symbols that the server does not export, e.g.:"
        head -n 10 "$temp/manquants"
        etat=1
    else
        echo "$(basename "$module") takes $(wc -l < "$temp/besoins") symbols from the server, all exported"
    fi
done
exit $etat
