#!/usr/bin/env bash
# Validates the AppStream data strictly, without the network. A program with no home page
# gets AppStream 1.0's warning that it has none: when the build says so (the second
# argument is "no-homepage"), that one complaint is allowed, and only that one.
#   check_metainfo.sh METAINFO [no-homepage]
set -uo pipefail
metainfo=$1 allowed=${2:-}
report=$(appstreamcli validate --no-net --strict "$metainfo" 2>&1)
status=$?
echo "$report"
[ "$status" -eq 0 ] && exit 0
[ "$allowed" = no-homepage ] || exit 1
# Issue lines read "W: component-id:line: tag" (tag, then perhaps more words).
others=$(sed -nE 's/^[EWIP]: [^:]*:[^:]*: ([a-z0-9-]+).*/\1/p' <<<"$report" | grep -vx url-homepage-missing)
if [ -n "$others" ] || ! grep -qE '^W: .*: url-homepage-missing' <<<"$report"; then
    echo "more is wrong than the missing home page: ${others:-the validator failed otherwise}"
    exit 1
fi
echo "only the missing home page is reported, as expected for a program without one"
