#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ハカリドン制作室
# SPDX-License-Identifier: MIT
# Fails when any ELF file under the given folders has an empty or relative entry in its
# RUNPATH or RPATH: the loader reads an empty entry as the current folder and a relative one
# from wherever the program is started, so a library placed there would be loaded.
#   check_runpath.sh FOLDER...
set -euo pipefail

failed=0 checked=0
while IFS= read -r -d '' file; do
    [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
    checked=$((checked + 1))
    while IFS= read -r paths; do
        IFS=: read -r -a entries <<<"$paths:"
        for entry in "${entries[@]}"; do
            if [[ "$entry" != /* ]]; then
                echo "$file: search path [$paths] has the entry '$entry'"
                failed=1
                break
            fi
        done
    done < <(readelf -d "$file" 2>/dev/null | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*: \[\(.*\)\]$/\2/p')
done < <(find "$@" -type f \( -perm -u+x -o -name '*.so*' \) -print0)
echo "$checked ELF files checked"
[ "$checked" -gt 0 ] || { echo "no ELF file found under $*"; failed=1; }
exit $failed
