#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ハカリドン制作室
# SPDX-License-Identifier: MIT
#
# Every file of the tree says its copyright and licence, as `reuse lint` checks: two comment
# lines at its top, or, for a file that cannot carry a comment, a line of .reuse/dep5. reuse
# reads the files git knows of; outside a git checkout it would read the build's files too, so
# the check is skipped there (status 77).
#   check_licences.sh SOURCE_DIR
set -uo pipefail
cd "$1"
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || {
    echo "not a git checkout: the files of the tree cannot be told from the build's"
    exit 77
}
report=$(reuse lint 2>&1)
status=$?
echo "$report"
if [ "$status" -ne 0 ]; then
    echo
    echo "A file listed above lacks its licence lines: copy the two SPDX lines of a file of its"
    echo "kind to its top (in its comment syntax), or name it in .reuse/dep5 if it cannot carry"
    echo "a comment."
fi
exit "$status"
