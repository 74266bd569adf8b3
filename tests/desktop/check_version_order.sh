#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ハカリドン制作室
# SPDX-License-Identifier: MIT
# The package's versions on each release sort below Debian's own first package of the same
# program version, and the newer release's above the older's, so that an upgrade of the
# machine takes it and an official package replaces any of them.
#   check_version_order.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source=$1 work=$2
rm -rf "$work"
versions=()
for release in 12 13 ""; do
    mkdir -p "$work/$release."
    cp -r "$source/debian" "$work/$release."
    "$source/packaging/prepare_release" "$work/$release." "$release"
    versions+=("$(dpkg-parsechangelog -l "$work/$release./debian/changelog" -S Version)")
done
rm -rf "$work"
upstream=${versions[0]%-*}
echo "Debian 12: ${versions[0]}, Debian 13: ${versions[1]}, unstable: ${versions[2]}"
ordered=("${versions[@]}" "$upstream-1")
for ((i = 1; i < ${#ordered[@]}; i++)); do
    dpkg --compare-versions "${ordered[i - 1]}" lt "${ordered[i]}" ||
        { echo "${ordered[i - 1]} does not sort below ${ordered[i]}"; exit 1; }
done
echo "each sorts below the next, and all below Debian's $upstream-1"
