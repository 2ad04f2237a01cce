#!/usr/bin/env bash
# Installs a build tree into a fresh prefix, then builds and runs a small host
# project against the installed tree alone, and the installed dtmhost.
#   run_install_test.sh BUILD_DIR CONSUMER_SOURCE WORK_DIR GENERATOR CXX
set -euo pipefail
build="$1" consumer="$2" work="$3" generator="$4" cxx="$5"
rm -rf "$work"
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/dtmhost lib/libddmodel.so lib/dtm/MGXVQPB152F0101.so include/dtm/dtm.h include/dtm/host.h \
            include/ddmodel/ddmodel.h lib/cmake/FlowmeterDtm/FlowmeterDtmConfig.cmake \
            lib/cmake/FlowmeterDtm/FlowmeterDtmConfigVersion.cmake; do
    [ -e "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
# The installed module finds the installed model library by itself.
found=$(ldd "$prefix/lib/dtm/MGXVQPB152F0101.so" | awk '$1 == "libddmodel.so" { print $3 }')
[ -n "$found" ] && [ "$(realpath "$found")" = "$(realpath "$prefix/lib/libddmodel.so")" ] \
    || { echo "the installed module does not find the installed model library: ${found:-none}"; exit 1; }

cmake -S "$consumer" -B "$work/consumer" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_PACKAGE_NO_PACKAGE_REGISTRY=ON >/dev/null
cmake --build "$work/consumer" >/dev/null
output=$("$work/consumer/consumer")
echo "$output"
[[ "$output" == *"1379 items, ident number 5423"* ]] || { echo "unexpected consumer output"; exit 1; }

# The installed dtmhost finds the installed module without --module.
info=$("$prefix/bin/dtmhost" info)
[[ "$info" == *"\"modulePath\":\"$prefix/lib/dtm/MGXVQPB152F0101.so\""* ]] \
    || { echo "installed dtmhost did not load the installed module: $info"; exit 1; }
rm -rf "$work"
echo "install test passed"
