#!/usr/bin/env bash
# The main job: builds the module, the model library and dtmhost (no tests,
# no benchmark) into build-dtmhost/, then runs dtmhost with the given
# arguments (default: dump, the attributes of every item).
#
# dtmhost runs in the caller's folder, so relative paths (--module, the file
# of `resource`) are the caller's. Everything but dtmhost's own output goes
# to stderr.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$root/build-dtmhost"
"$root/scripts/install-deps.sh" main >&2
# Ninja when it is there; a configured folder keeps its generator.
generator=()
[ -f "$dir/CMakeCache.txt" ] || ! command -v ninja >/dev/null 2>&1 || generator=(-G Ninja)
# Warnings stay warnings here: a newer compiler must not stop the main job
# (the checks of scripts/test.sh make them errors).
cmake -S "$root" -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF -DDTM_BENCHMARKS=OFF -DDTM_WARNINGS_AS_ERRORS=OFF >/dev/null
cmake --build "$dir" --target dtmhost -j "$(nproc)" >&2
if [ $# -eq 0 ]; then set -- dump; fi
exec "$dir/bin/dtmhost" "$@"
