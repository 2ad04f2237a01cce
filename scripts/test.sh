#!/usr/bin/env bash
# Builds and runs all tests: the release build (where each test program also
# runs whole, as one process in shuffled order), then the AddressSanitizer
# and UndefinedBehaviorSanitizer build with clang and leak detection, then
# the same sanitizers with GCC over the module as a host loads it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh release
ctest --test-dir build --output-on-failure -j "$(nproc)"
sanitizer_options=(ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1)
scripts/build.sh sanitize
env "${sanitizer_options[@]}" ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
# With GCC, the tests that load the module file: every item's attributes,
# validity and registrations over the golden scenarios (through dtmhost),
# the methods, frames, host faults and null answers of the host tests, and
# the model's own tests. The long sweeps of the unit tests ran under clang's
# sanitizers above; the unit tests and the command-line tests are not built.
scripts/build.sh sanitize-gcc dtmhost host_tests model_tests
env "${sanitizer_options[@]}" \
    ctest --test-dir build-sanitize-gcc --output-on-failure -j "$(nproc)" -L '^(golden|host_tests|model_tests)$'
