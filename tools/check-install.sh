#!/bin/sh
# Installs a build tree into a fresh folder and checks the installation from
# outside, leaving the build tree as it is: its files, run paths that stay
# inside it, the installed console program giving the build tree's output on
# SAMPLE, a C caller of the installed service library and, when given, the
# desktop program's end-to-end run on the installed programs.
# tools/check-install.sh BUILD_DIR SAMPLE [IN_DISPLAY E2E_SCRIPT SERVICE ROOT_WRITER ROWS_WRITER]
# CMAKE, CC and CXX name the tools (default cmake, cc, c++); CFLAGS are the C
# caller's flags.
set -eu
build=$(cd "$1" && pwd -P)
sample=$2
shift 2
work=$(mktemp -d "${TMPDIR:-/tmp}/geotrafo-install-XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

out=$("${CMAKE:-cmake}" --install "$build" --prefix "$prefix" 2>&1) || fail "install: $out"

# The deliverables and nothing else: no test program, benchmark, stand-in or
# fuzz target.
listing() { (cd "$prefix/$1" && LC_ALL=C ls | tr '\n' ' '); }
libraries="libdatumcalc.so libkvcrypto.so libostavdgm.so libtrafokern_ni.so libtrafokerndata_ni.so"
[ "$(listing .)" = "bin components include lib " ] || fail "installation holds $(listing .)"
[ "$(listing bin)" = "$libraries libveskar_ni.so veskarcmd veskarwin " ] ||
    fail "bin/ holds $(listing bin)"
[ "$(listing lib)" = "libdatumcalc.so libkvcrypto.so libkvdgm.so libostavdgm.so libtrafokern_ni.so libtrafokerndata_ni.so libtrv_leapsec.so libveskar_ni.so " ] ||
    fail "lib/ holds $(listing lib)"
diff -r "$build/root/components" "$prefix/components" >&2 || fail "components differ from the build's root"

# Each header compiles on its own from the installed folder.
compiles() {
    echo "#include <$2>" | "$1" -fsyntax-only $3 -I "$prefix/include" - || fail "$2 does not compile"
}
for header in "$prefix"/include/*.h "$prefix"/include/veskar/*.h; do
    compiles "${CC:-cc}" "${header#"$prefix"/include/}" "-x c"
done
for header in "$prefix"/include/kvdgm/*.h; do
    compiles "${CXX:-c++}" "${header#"$prefix"/include/}" "-x c++ -std=c++20"
done

# Every installed program and library looks for libraries beside itself only,
# finds all of them, and takes the system's own ones from outside the build.
for file in "$prefix"/bin/* "$prefix"/lib/*; do
    dir=$(dirname "$file")
    paths=$(readelf -d "$file" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]/\1 \2/p')
    [ "$paths" = 'RUNPATH $ORIGIN' ] || fail "$file has run path '$paths'"
    resolved=$(env -u LD_LIBRARY_PATH ldd "$file")
    ! echo "$resolved" | grep -q 'not found' || fail "$file: $resolved"
    echo "$resolved" | while read -r name arrow path rest; do
        [ "$arrow" = "=>" ] || continue
        case "$path" in "$build"/*) fail "$file takes $name from the build tree: $path" ;; esac
        if [ -e "$dir/$name" ] && [ "$path" != "$dir/$name" ]; then
            fail "$file takes $name from $path, not from beside it"
        fi
    done
done

# Runs a command in the work folder without the variables that could point
# it at the build tree's libraries or data: it must find them on its own.
outside() {
    (cd "$work" && env -u LD_LIBRARY_PATH -u TARVO_GLOBAL_DIR -u TARVO_USER_DIR \
        -u TARVO_ROOT_DIR -u GEOID_PATH "$@")
}

# The installed console program on the sample, from its own root: the build
# tree's points, a line for each point, a normal end.
run() {
    status=0
    outside "$1" -l NISA7P_P53 -t ETLS -2D <"$sample" >"$2" 2>"$2.log" || status=$?
    [ "$status" -eq 0 ] || fail "$1 ended with status $status: $(cat "$2.log")"
}
run "$build/root/bin/veskarcmd" "$work/built.out"
run "$prefix/bin/veskarcmd" "$work/installed.out"
cmp "$work/built.out" "$work/installed.out" >&2 || fail "the installed console program's points differ"
[ "$(grep -vc '^#' "$work/installed.out")" -eq "$(grep -vc '^#' "$sample")" ] ||
    fail "not a point line for each point: $(cat "$work/installed.out")"
grep -q 'Normales Ende' "$work/installed.out.log" || fail "no normal end: $(cat "$work/installed.out.log")"

# A C caller built against the installed headers and lib/: the service
# library there takes the installation as its root as well.
"${CC:-cc}" ${CFLAGS:-} -I "$prefix/include" "$(dirname "$0")/check-install-caller.c" -L "$prefix/lib" \
    -lveskar_ni -Wl,-rpath,"$prefix/lib" -o "$work/caller" || fail "the C caller does not build"
out=$(outside "$work/caller" 2>&1) || fail "the C caller on lib/: $out"

if [ $# -eq 5 ]; then
    sh "$1" sh "$2" "$prefix/bin" "$3" "$4" "$5"
fi
echo "installation: passed"
