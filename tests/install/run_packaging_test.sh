#!/usr/bin/env bash
# A packager's run-path options on a tree of the module, the model library and
# dtmhost alone, laid out as on Debian (LIBDIR lib/x86_64-linux-gnu, prefix
# /usr): the tree is configured with each option in turn (only the files are
# linked anew), installed with DESTDIR, and its run paths and dtmhost, in the
# tree and installed, are checked. It is built without optimisation: the
# options change only how files are linked and installed.
#   run_packaging_test.sh SOURCE_DIR CONSUMER_SOURCE WORK_DIR GENERATOR CXX [CMAKE_ARG...]
# The CMAKE_ARGs are given to every configuration (where CLI11 and
# nlohmann-json are).
set -euo pipefail
export LC_ALL=C
source="$1" consumer="$2" work="$3" generator="$4" cxx="$5"
shift 5
here=$(cd "$(dirname "$0")" && pwd)
tree="$work/tree" stage="$work/stage" log="$work/log"
libdir=lib/x86_64-linux-gnu
module=MGXVQPB152F0101.so
built=("$tree/bin/dtmhost" "$tree/bin/$module" "$tree/bin/libddmodel.so.1.0.0")
installed=("$stage/usr/bin/dtmhost" "$stage/usr/$libdir/dtm/$module" "$stage/usr/$libdir/libddmodel.so.1.0.0")
rm -rf "$work"
mkdir -p "$work"

fail() { echo "$options: $*"; exit 1; }
logged() { "$@" >"$log" 2>&1 || { cat "$log"; fail "failed: $*"; }; }

# Configures the tree with the options given (the others back to their
# defaults), builds it and installs it into $stage.
configure() {
    options="${*:-no run-path option}"
    logged cmake -S "$source" -B "$tree" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" \
        -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DBUILD_TESTING=OFF -DDTM_BENCHMARKS=OFF \
        -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_LIBDIR="$libdir" "${extra[@]}" \
        -DCMAKE_SKIP_RPATH=OFF -DCMAKE_SKIP_INSTALL_RPATH=OFF -DCMAKE_INSTALL_RPATH= "$@"
    logged cmake --build "$tree" -j 2 --target ddmodel dtm_module dtmhost
    rm -rf "$stage"
    logged env DESTDIR="$stage" cmake --install "$tree"
}
extra=("$@")

# The RPATH and RUNPATH entries of an ELF file, one a line.
run_path() {
    readelf -d "$1" | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]$/\2/p'
}
expect_run_path() {
    local file="$1" expected="$2" actual
    actual=$(run_path "$file")
    [ "$actual" = "$expected" ] || fail "${file#"$work/"} has the run path [${actual}], expected [${expected}]"
}
# Every file built has a run path without an empty or relative entry, and
# the files that need one have it.
check_tree() {
    logged "$here/../elf/check_run_paths.sh" "$tree" "${built[@]}"
}
# dtmhost ($1) loads the module installed or built beside it ($2); the rest
# of the arguments go before it (LD_LIBRARY_PATH=...).
runs() {
    local program="$1" module_file="$2" info
    shift 2
    info=$(env "$@" "$program" info 2>&1) || fail "${program#"$work/"} does not run: $info"
    [[ "$info" == *"\"modulePath\":\"$module_file\""* ]] || fail "${program#"$work/"} did not load $module_file: $info"
}

# The build tree keeps its run paths, the installed files have none, and the
# installed dtmhost runs where the loader is pointed at the installed libdir.
configure -DCMAKE_SKIP_INSTALL_RPATH=ON
check_tree
runs "$tree/bin/dtmhost" "$tree/bin/$module"
for file in "${installed[@]}"; do expect_run_path "$file" ""; done
runs "${installed[0]}" "${installed[1]}" LD_LIBRARY_PATH="$stage/usr/$libdir"

# No file has a run path, in the tree or installed.
configure -DCMAKE_SKIP_RPATH=ON
for file in "${built[@]}" "${installed[@]}"; do expect_run_path "$file" ""; done
runs "$tree/bin/dtmhost" "$tree/bin/$module" LD_LIBRARY_PATH="$tree/bin"
runs "${installed[0]}" "${installed[1]}" LD_LIBRARY_PATH="$stage/usr/$libdir"

# The installed files carry the run path asked for, dtmhost and the module
# after the way to the installed model library; the tree's files have no
# empty entry.
configure -DCMAKE_INSTALL_RPATH=/opt/custom/lib
check_tree
runs "$tree/bin/dtmhost" "$tree/bin/$module"
expect_run_path "${installed[0]}" "\$ORIGIN/../$libdir:/opt/custom/lib"
expect_run_path "${installed[1]}" "\$ORIGIN/../:/opt/custom/lib"
expect_run_path "${installed[2]}" /opt/custom/lib
runs "${installed[0]}" "${installed[1]}"
# The install test on this tree: its installed files find the model library
# by their run paths, and a host project builds against it.
"$here/run_install_test.sh" "$tree" "$consumer" "$work/install" "$generator" "$cxx" >"$log" 2>&1 \
    || { cat "$log"; fail "the install test failed"; }

rm -rf "$work"
echo "packaging options test passed"
