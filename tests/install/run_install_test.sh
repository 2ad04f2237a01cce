#!/usr/bin/env bash
# Installs a build tree into a fresh prefix, then builds and runs a small host
# project against the installed tree alone, and the installed dtmhost. The
# folders (bin, the libdir, include) are those the tree was configured with.
#   run_install_test.sh BUILD_DIR CONSUMER_SOURCE WORK_DIR GENERATOR CXX
set -euo pipefail
build="$1" consumer="$2" work="$3" generator="$4" cxx="$5"
rm -rf "$work"
prefix="$work/prefix"

# The folders the tree was configured to install into, under the prefix.
cached() {
    local value
    value=$(sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt")
    case "$value" in
        '') echo "$1 is not in $build/CMakeCache.txt" >&2; return 1 ;;
        /*) echo "$1 is absolute ($value): the tree does not install under a prefix" >&2; return 1 ;;
    esac
    echo "$value"
}
bin=$(cached CMAKE_INSTALL_BINDIR)
lib=$(cached CMAKE_INSTALL_LIBDIR)
include=$(cached CMAKE_INSTALL_INCLUDEDIR)
package="$lib/cmake/FlowmeterDtm"

cmake --install "$build" --prefix "$prefix" >/dev/null

for file in "$bin/dtmhost" "$lib/libddmodel.so" "$lib/libddmodel.so.1" "$lib/libddmodel.so.1.0.0" \
            "$lib/dtm/MGXVQPB152F0101.so" "$include/dtm/dtm.h" "$include/dtm/host.h" \
            "$include/ddmodel/ddmodel.h" "$package/FlowmeterDtmConfig.cmake" \
            "$package/FlowmeterDtmConfigVersion.cmake"; do
    [ -e "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
# The model library carries a versioned SONAME, the links a linker and the
# loader look for point to it, and what links it records that SONAME.
soname=$(objdump -p "$prefix/$lib/libddmodel.so.1.0.0" | awk '$1 == "SONAME" { print $2 }')
[ "$soname" = libddmodel.so.1 ] || { echo "the model library's SONAME is ${soname:-none}"; exit 1; }
for link in libddmodel.so libddmodel.so.1; do
    [ -L "$prefix/$lib/$link" ] && [ "$(realpath "$prefix/$lib/$link")" = "$(realpath "$prefix/$lib/libddmodel.so.1.0.0")" ] \
        || { echo "$lib/$link is not a link to the model library"; exit 1; }
done
for user in "$lib/dtm/MGXVQPB152F0101.so" "$bin/dtmhost"; do
    needed=$(objdump -p "$prefix/$user" | awk '$1 == "NEEDED" && $2 ~ /^libddmodel/ { print $2 }')
    [ "$needed" = libddmodel.so.1 ] || { echo "$user records the model library as ${needed:-nothing}"; exit 1; }
    # The installed file finds the installed model library by itself.
    found=$(ldd "$prefix/$user" | awk '$1 == "libddmodel.so.1" { print $3 }')
    [ -n "$found" ] && [ "$(realpath "$found")" = "$(realpath "$prefix/$lib/libddmodel.so.1.0.0")" ] \
        || { echo "the installed $user does not find the installed model library: ${found:-none}"; exit 1; }
done

cmake -S "$consumer" -B "$work/consumer" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_PACKAGE_NO_PACKAGE_REGISTRY=ON >/dev/null
cmake --build "$work/consumer" >/dev/null
needed=$(objdump -p "$work/consumer/consumer" | awk '$1 == "NEEDED" && $2 ~ /^libddmodel/ { print $2 }')
[ "$needed" = libddmodel.so.1 ] || { echo "the consumer records the model library as ${needed:-nothing}"; exit 1; }
output=$("$work/consumer/consumer")
echo "$output"
[[ "$output" == *"1379 items, ident number 5423"* ]] || { echo "unexpected consumer output"; exit 1; }

# The installed dtmhost finds the installed module without --module.
info=$("$prefix/$bin/dtmhost" info)
[[ "$info" == *"\"modulePath\":\"$prefix/$lib/dtm/MGXVQPB152F0101.so\""* ]] \
    || { echo "installed dtmhost did not load the installed module: $info"; exit 1; }
rm -rf "$work"
echo "install test passed"
