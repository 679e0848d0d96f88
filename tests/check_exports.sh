#!/usr/bin/env bash
# check_exports.sh LIBRARY: it exports exactly the classes, free functions and static data that
# exports.txt lists, template arguments aside.
set -euo pipefail

symbols() {
    if [[ $1 == *.dll ]]; then
        x86_64-w64-mingw32-objdump -p "$1" |
            sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/s/^\t\[ *[0-9]*\] //p'
    else
        nm --dynamic --defined-only --format=just-symbols "$1"
    fi
}

expected() {
    local wanted='s/ (linux)$//'
    [[ $1 != *.dll ]] || wanted='/ (linux)$/d'
    sed "$wanted" "$(dirname "$0")/exports.txt"
}

symbols "$1" | c++filt | sed -E '
    s/^(vtable|typeinfo|typeinfo name|guard variable) for //
    s/\[abi:[a-z0-9]+\]//g
    :template
    s/<[^<>]*>//g
    t template
    s/^\w+\*? //
    /^\w+::[ms]_\w+$/! s/(::|\().*//' | LC_ALL=C sort -u | diff --unified <(expected "$1") -
