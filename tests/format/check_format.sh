#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ハカリドン制作室
# SPDX-License-Identifier: MIT
# Fails, naming the files, when a C++ source of the tree is not as clang-format and the
# tree's .clang-format would write it.
#   check_format.sh SOURCE_DIR
set -euo pipefail
cd "$1"
mapfile -d '' files < <(find . \( -path './build*' -o -path ./.git \) -prune -o \
                               \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
((${#files[@]})) || { echo "no C++ source found under $1"; exit 1; }
# One call for the whole tree; file by file only to name the ones at fault.
if ! clang-format --dry-run --Werror "${files[@]}" >/dev/null 2>&1; then
    unformatted=()
    for file in "${files[@]}"; do
        clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
    done
    echo "Not formatted as .clang-format says (clang-format -i FILE mends each):"
    printf '  %s\n' "${unformatted[@]}"
    exit 1
fi
echo "${#files[@]} files formatted as .clang-format says ($(clang-format --version))"
