#!/usr/bin/env bash
# Checks the run paths (RPATH and RUNPATH) of every ELF file under a build
# tree: each entry must be an absolute folder or start at $ORIGIN. The
# dynamic loader reads an empty entry (a leading, trailing or doubled colon)
# as the current folder and a relative one from the current folder, so a
# program with such an entry loads libraries from wherever it is run.
#   check_run_paths.sh BUILD_DIR [FILE...]
# The FILEs (the programs and libraries the build must have made) must be
# among the ELF files checked.
set -euo pipefail
export LC_ALL=C
build="$1"
shift
declare -A checked=()
failures=0 files=0 with_paths=0

# True when entry $1 names a folder that does not depend on the current one.
anchored() {
    case "$1" in
        /*|'$ORIGIN'|'$ORIGIN/'*|'${ORIGIN}'|'${ORIGIN}/'*) return 0 ;;
        *) return 1 ;;
    esac
}

while IFS= read -r -d '' file; do
    magic=
    IFS= read -r -n 4 -d '' magic < "$file" || true
    [ "$magic" = $'\x7fELF' ] || continue
    files=$((files + 1))
    checked["$(realpath "$file")"]=1
    dynamic=$(readelf -d "$file") || { echo "readelf cannot read $file"; failures=$((failures + 1)); continue; }
    while IFS= read -r line; do
        kind=${line#*(}
        kind=${kind%%)*}
        value=${line#*\[}
        value=${value%]}
        with_paths=$((with_paths + 1))
        # A trailing colon leaves an empty last entry, which read would drop.
        IFS=: read -r -a entries <<< "$value:"
        for entry in "${entries[@]}"; do
            if [ -z "$entry" ]; then
                echo "$file: $kind [$value] has an empty entry (the current folder)"
                failures=$((failures + 1))
            elif ! anchored "$entry"; then
                echo "$file: $kind [$value] has the relative entry $entry"
                failures=$((failures + 1))
            fi
        done
    done < <(grep -E '\((RPATH|RUNPATH)\)' <<< "$dynamic" || true)
done < <(find "$build" -type f -print0)

for file in "$@"; do
    if [ -z "${checked["$(realpath -m "$file")"]:-}" ]; then
        echo "$file is not an ELF file of $build"
        failures=$((failures + 1))
    fi
done
echo "$files ELF files checked, $with_paths run paths, $failures faults"
[ "$failures" -eq 0 ]
