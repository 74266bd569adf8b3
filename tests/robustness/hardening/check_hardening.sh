#!/usr/bin/env bash
# Checks the hardening of an optimised build with Debian's hardening-check.
#   check_hardening.sh PROGRAM FORTIFY_PROBE
# The program must be a PIE with stack protector and full RELRO. Its fortification is proven
# on the probe: hardening-check only sees checked calls where the compiler could not prove a
# copy safe, and a program may have no such call ("only unprotected functions found").
set -euo pipefail
program=$1 probe=$2

report=$(hardening-check "$program" || true)
echo "$report"
failed=0
for line in "Position Independent Executable: yes" "Stack protected: yes" \
            "Read-only relocations: yes" "Immediate binding: yes"; do
    grep -qF "$line" <<<"$report" || { echo "missing in $program: $line"; failed=1; }
done
grep -qE "Fortify Source functions: (yes|no, only unprotected functions found)" <<<"$report" \
    || { echo "fortified calls are missing in $program"; failed=1; }

probe_report=$(hardening-check "$probe" || true)
echo "$probe_report"
grep -qF "Fortify Source functions: yes" <<<"$probe_report" \
    || { echo "the probe is not fortified: _FORTIFY_SOURCE does not reach the compiler"; failed=1; }
exit $failed
