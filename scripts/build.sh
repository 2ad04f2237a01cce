#!/usr/bin/env bash
# Configures and builds one configuration of the project's own checks:
#   scripts/build.sh release        CMake Release (-O3) with GCC, into build/,
#                                   with _FORTIFY_SOURCE=3 as distributions
#                                   build (it needs optimisation, so the
#                                   other two go without it)
#   scripts/build.sh sanitize       clang with AddressSanitizer and
#                                   UndefinedBehaviorSanitizer, into
#                                   build-sanitize/
#   scripts/build.sh sanitize-gcc   the same sanitizers with GCC (its own
#                                   instrumentation and shared runtime), into
#                                   build-sanitize-gcc/
# All treat warnings as errors and build the tests. Targets given after the
# configuration (scripts/build.sh sanitize-gcc host_tests) are built alone,
# with what they need; by default everything is built.
set -euo pipefail
cd "$(dirname "$0")/.."
config="${1:-release}"
shift || true
case "$config" in
    release)
        dir=build
        flags=(-DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DDTM_BENCHMARKS=ON
               "-DCMAKE_CXX_FLAGS=-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3") ;;
    # Optimised lightly, so that the sweeps stay fast under the sanitizers.
    sanitize)
        dir=build-sanitize
        flags=(-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1"
               -DDTM_SANITIZE=ON -DBUILD_TESTING=ON) ;;
    # Not optimised: it builds a third faster, and the tests that CI runs
    # in it (no sweeps) stay short.
    sanitize-gcc)
        dir=build-sanitize-gcc
        flags=(-DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O0"
               -DDTM_SANITIZE=ON -DBUILD_TESTING=ON) ;;
    *) echo "unknown configuration $config" >&2; exit 2 ;;
esac
targets=()
[ $# -eq 0 ] || targets=(--target "$@")
generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
cmake -S . -B "$dir" "${generator[@]}" "${flags[@]}" -DDTM_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$dir" -j "$(nproc)" "${targets[@]}"
