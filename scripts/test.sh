#!/usr/bin/env bash
# Builds and runs all tests: the release build, where each test program also
# runs whole, as one process in shuffled order; then AddressSanitizer and
# UndefinedBehaviorSanitizer with leak detection, the work split between
# clang and GCC. After a failure it says, on stderr, which stage failed and
# which stages did not run; the exit status is the failure's.
set -euo pipefail
cd "$(dirname "$0")/.."

stages=("the release build (GCC, build/) and all its tests"
        "clang's sanitizer build (build-sanitize/): the unit and command-line tests, the golden outputs"
        "GCC's sanitizer build (build-sanitize-gcc/): the host and model tests, the golden outputs")
stage=0  # the stage running; 0 while what is missing is installed
report() {
    local status=$? i
    [ "$status" -ne 0 ] || return 0
    {
        if [ "$stage" -eq 0 ]; then
            echo "scripts/test.sh: failed before the first stage, installing what is missing"
        else
            echo "scripts/test.sh: stage $stage of ${#stages[@]} failed: ${stages[stage - 1]}"
        fi
        for ((i = stage; i < ${#stages[@]}; i++)); do echo "  not run: stage $((i + 1)), ${stages[i]}"; done
    } >&2
}
trap report EXIT

scripts/install-deps.sh
stage=1
scripts/build.sh release
ctest --test-dir build --output-on-failure -j "$(nproc)"

# Builds configuration $1 (into $2) with the test programs given after them and
# dtmhost, then runs those programs' tests and the golden outputs (every
# item's attributes and validity through dtmhost) under the sanitizers, and
# checks the run paths of every ELF file built.
sanitized() {
    local config="$1" dir="$2"
    shift 2
    scripts/build.sh "$config" dtmhost "$@"
    local programs
    programs="$(IFS='|'; echo "$*")"
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" -L "^(golden|run_paths|$programs)\$"
}
# clang: the unit tests, among them the long sweeps, and the command-line
# tests; GCC: the tests that load the module file as a host does and the
# model's own.
stage=2
sanitized sanitize build-sanitize unit_tests cli_tests
stage=3
sanitized sanitize-gcc build-sanitize-gcc host_tests model_tests
