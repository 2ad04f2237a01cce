#!/usr/bin/env bash
# Golden outputs of dtmhost over a few value scenarios: every registration,
# transaction and dependency, the information object, and the attributes and
# validity of every item.
#
#   scripts/golden.sh check [BINDIR]    compares with tests/golden/ (exit 1 on a difference)
#   scripts/golden.sh update [BINDIR]   writes tests/golden/ anew, for review as a diff
#
# BINDIR holds dtmhost and the module file beside it (default: build/bin).
# The scenarios are in tests/golden/scenarios.txt. "defaults" is kept whole;
# every other scenario keeps the lines of dump and valid that differ from it.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
golden="$here/tests/golden"
mode="${1:-}"
bindir="$(cd "${2:-$here/build/bin}" && pwd)"
dtmhost="$bindir/dtmhost"
case "$mode" in
    check|update) ;;
    *) echo "usage: scripts/golden.sh check|update [BINDIR]" >&2; exit 2 ;;
esac

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

"$dtmhost" items > "$out/items.txt"
"$dtmhost" transactions > "$out/transactions.txt"
"$dtmhost" dependents > "$out/dependents.txt"
# The module's paths are where it was built; the rest is fixed.
"$dtmhost" info | sed "s#$bindir/##g" > "$out/info.txt"

# Variables, menus and methods have a validity.
mapfile -t valid_items < <(awk -F'\t' '$2 == 0 || $2 == 2 || $2 == 4 { print $1 }' "$out/items.txt")

# Lines of $2 that differ from the same line of $1.
changed_lines() { awk 'NR == FNR { base[FNR] = $0; next } base[FNR] != $0' "$1" "$2"; }

while read -r name sets; do
    case "$name" in ''|'#'*) continue ;; esac
    read -r -a options <<< "$sets"
    "$dtmhost" dump "${options[@]}" > "$out/dump.$name.jsonl"
    "$dtmhost" valid "${valid_items[@]}" "${options[@]}" > "$out/valid.$name.jsonl"
done < "$golden/scenarios.txt"

for file in "$out"/dump.*.jsonl "$out"/valid.*.jsonl; do
    case "$file" in *.defaults.jsonl) continue ;; esac
    kind="${file##*/}"
    kind="${kind%%.*}"
    changed_lines "$out/$kind.defaults.jsonl" "$file" > "$file.delta"
    mv "$file.delta" "$file"
done

if [ "$mode" = update ]; then
    find "$golden" -name '*.jsonl' -delete
    rm -f "$golden"/{items,transactions,dependents,info}.txt
    cp "$out"/* "$golden/"
    echo "golden outputs written to tests/golden/; review them with git diff"
    exit 0
fi

cp "$golden/scenarios.txt" "$out/"
if ! diff -r -u "$golden" "$out" > "$out.diff"; then
    head -n 200 "$out.diff"
    echo "dtmhost's output differs from tests/golden/ (above, - golden, + now)."
    echo "If the change is meant, run scripts/golden.sh update and review the diff."
    rm -f "$out.diff"
    exit 1
fi
rm -f "$out.diff"
echo "golden outputs match"
