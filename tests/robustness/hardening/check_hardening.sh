#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ハカリドン制作室
# SPDX-License-Identifier: MIT
# Checks the hardening of an optimised build with Debian's hardening-check, every line of it.
#   check_hardening.sh PROGRAM FORTIFY_PROBE START_FILE
# START_FILE is the C runtime start file the compiler links into a PIE (`g++
# -print-file-name=Scrt1.o`). Two lines may not apply, each for a reason checked here:
# - "Fortify Source functions": hardening-check only sees checked calls where the compiler
#   could not prove a copy safe, and a program may have none ("only unprotected functions
#   found"). Fortification is then proven on the probe, which has such a copy.
# - "Control flow integrity": the linker marks an executable as protected only when every
#   object it links carries the IBT and SHSTK property, and Debian 12's glibc start files do
#   not. While they do not, the program's own code must still be compiled for it: its main()
#   begins with the branch target mark endbr64. Once they do, the line must say yes.
# - "Branch Protection": the newer hardening-check (Debian 13) reports AArch64's pointer
#   authentication and branch target marks on every architecture. Elsewhere than on AArch64
#   it cannot show, and the x86 counterpart is the line above.
set -euo pipefail
program=$1 probe=$2 start_file=$3

failed=0
skips=()
report=$(hardening-check "$program" || true)
echo "$report"

if grep -qF "Fortify Source functions: no, only unprotected functions found" <<<"$report"; then
    skips+=(--nofortify)
fi

probe_skips=()
if ! readelf -n "$start_file" | grep -q "x86 feature: IBT, SHSTK"; then
    echo "$start_file carries no IBT/SHSTK property: control flow integrity cannot show"
    skips+=(--nocfprotection)
    probe_skips+=(--nocfprotection)
    first=$(objdump -d --no-show-raw-insn "$program" |
            awk '/^[0-9a-f]+ <main>:$/ { getline; print $2 }')
    [ "$first" = endbr64 ] ||
        { echo "main() of $program begins with '$first', not endbr64: -fcf-protection is missing"; failed=1; }
fi

if grep -q "^ Branch Protection:" <<<"$report" && [ "$(uname -m)" != aarch64 ]; then
    echo "Branch Protection is an AArch64 property, and this is $(uname -m)"
    skips+=(--nobranchprotection)
    probe_skips+=(--nobranchprotection)
fi

hardening-check --quiet "${skips[@]}" "$program" ||
    { echo "hardening-check fails on $program beyond the lines above"; failed=1; }
hardening-check --quiet "${probe_skips[@]}" "$probe" ||
    { echo "hardening-check fails on the probe $probe"; failed=1; }
exit $failed
