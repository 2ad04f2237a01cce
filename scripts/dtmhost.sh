#!/usr/bin/env bash
# Builds the module and the reference host, then runs dtmhost with the given
# arguments (default: dump, the attributes of every item).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh >&2
scripts/build.sh release >&2
if [ $# -eq 0 ]; then set -- dump; fi
exec build/bin/dtmhost "$@"
