#!/usr/bin/env bash
# Installs a build tree into a fresh prefix, then builds and runs a small host
# project against the installed tree alone, and the installed dtmhost; then
# finds the package again as a split development package has it, without
# dtmhost. The folders (bin, the libdir, include) are those the tree was
# configured with.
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
    # The installed file finds the installed model library by itself. What
    # the loader finds, as ldd tells it: "libddmodel.so.1 => PATH", or
    # "libddmodel.so.1 => not found".
    found=$(ldd "$prefix/$user" | awk '$1 == "libddmodel.so.1" { sub(/^[ \t]+/, ""); sub(/ \(0x[0-9a-f]+\)$/, ""); print }')
    path=${found#libddmodel.so.1 => }
    [ "$path" != "$found" ] && [ -e "$path" ] && [ "$(realpath "$path")" = "$(realpath "$prefix/$lib/libddmodel.so.1.0.0")" ] \
        || { echo "the installed $user does not find the installed model library: ${found:-ldd does not list libddmodel.so.1}"; exit 1; }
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

# The package names the installed dtmhost, which tells its own version (the
# project's) and that of the module it would load (its version resource).
program=$(cat "$work/consumer/dtmhost_program.txt" 2>/dev/null) || { echo "the package has no FlowmeterDtm::dtmhost"; exit 1; }
[ "$program" = "$prefix/$bin/dtmhost" ] || { echo "FlowmeterDtm::dtmhost is $program, not the installed dtmhost"; exit 1; }
module_version=$("$program" resource version 1 - | sed -n 's/^FILEVERSION //p')
expected="dtmhost $(cached CMAKE_PROJECT_VERSION)
module $prefix/$bin/$(realpath -m --relative-to="/$bin" "/$lib/dtm")/MGXVQPB152F0101.so $module_version"
version=$("$program" --version)
[ "$version" = "$expected" ] || { printf 'dtmhost --version printed\n%s\nexpected\n%s\n' "$version" "$expected"; exit 1; }

# A split development package: without bin/dtmhost (the program in a package
# of its own), or without its export set's files, the package is found all
# the same, without FlowmeterDtm::dtmhost. The consumer is configured anew.
split() {
    rm -f "$work/consumer/dtmhost_program.txt"
    cmake "$work/consumer" >"$work/split.log" 2>&1 \
        || { cat "$work/split.log"; echo "find_package(FlowmeterDtm) fails $1"; exit 1; }
    [ ! -e "$work/consumer/dtmhost_program.txt" ] || { echo "the package has FlowmeterDtm::dtmhost $1"; exit 1; }
}
mv "$prefix/$bin/dtmhost" "$work/dtmhost"
split "without bin/dtmhost"
mv "$work/dtmhost" "$prefix/$bin/dtmhost"
mkdir "$work/tool-targets"
mv "$prefix/$package"/FlowmeterDtmToolTargets*.cmake "$work/tool-targets/"
split "without the files of dtmhost's export set"
rm -rf "$work"
echo "install test passed"
