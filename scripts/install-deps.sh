#!/usr/bin/env bash
# Installs what the build needs from Debian's packages, where it is missing.
#   scripts/install-deps.sh        everything: the checks of scripts/test.sh
#                                  (GCC and clang with its sanitizer runtime,
#                                  GoogleTest, Google Benchmark)
#   scripts/install-deps.sh main   what the module and dtmhost need alone
set -euo pipefail
scope="${1:-all}"
case "$scope" in
    all|main) ;;
    *) echo "unknown scope $scope (all or main)" >&2; exit 2 ;;
esac

need=()
command -v cmake >/dev/null 2>&1 || need+=(cmake)
command -v ninja >/dev/null 2>&1 || need+=(ninja-build)
command -v g++ >/dev/null 2>&1 || need+=(g++)
[ -f /usr/include/CLI/CLI.hpp ] || need+=(libcli11-dev)
[ -f /usr/include/nlohmann/json.hpp ] || need+=(nlohmann-json3-dev)
if [ "$scope" = all ]; then
    command -v clang++ >/dev/null 2>&1 || need+=(clang)
    # clang's sanitizer runtime (the sanitizer build)
    case "$(clang++ -print-file-name=libclang_rt.asan-x86_64.a 2>/dev/null)" in
        /*) ;;
        *) need+=(libclang-rt-dev) ;;
    esac
    [ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
    [ -f /usr/include/gmock/gmock.h ] || need+=(libgmock-dev)
    [ -f /usr/include/benchmark/benchmark.h ] || need+=(libbenchmark-dev)
fi

if [ ${#need[@]} -gt 0 ]; then
    echo "installing: ${need[*]}"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${need[@]}"
fi
