#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ハカリドン制作室
# SPDX-License-Identifier: MIT
#
# Fails on a name that a map of the code gives in backticks and the tree no longer has, so
# that a rename or a move fails here until the map says it too:
#   - a path (it has a slash or a file's ending) must exist; a pattern must match a file, and
#     a generated file must have its template (NAME.in);
#   - a qualified C++ name (a::B::c) must be declared: each part found in a file that declares
#     the part before it as a namespace, class, struct or enum, or written as that pair;
#     A name of Qt's, declared outside the tree, must be used in the sources as written;
#   - a test's name (test_…) must be one that ctest lists in the build;
#   - a plain name (a function, a class, an objectName) must occur as a word in the sources.
# Fenced blocks are commands, not claims about the tree, and are left out.
#   check_map.sh SOURCE_DIR BUILD_DIR MAP...
set -euo pipefail
tests=$(ctest --test-dir "$2" -N | sed -n 's/^ *Test *#[0-9]*: //p')
cd "$1"
shift 2
folders=(chem assets ui app version tests tools bench packaging scripts)
[ -d debian ] && folders+=(debian)
failures=()

# Every code span of a map, one a line: fenced blocks left out, and each paragraph joined into
# one line first so that a span broken over two lines stays whole.
spans_of() {
    awk '/^```/ { fenced = !fenced; next }
         fenced { next }
         /^[ \t]*$/ { print paragraph; paragraph = ""; next }
         { paragraph = paragraph " " $0 }
         END { print paragraph }' "$1" |
        grep -o '`[^`]*`' | tr -d '`' | sort -u
}

words_in_sources() {
    grep -rqw --include='*.h' --include='*.cpp' --include='*.in' --include='*.txt' \
        --include='*.cmake' --include='*.sh' -e "$1" "${folders[@]}" CMakeLists.txt
}

# The C++ files that declare NAME as a namespace (also as the last part of a nested one), a
# class, a struct or an enum.
declaring_files() {
    grep -rlE --include='*.h' --include='*.cpp' --include='*.in' \
        "(namespace ([A-Za-z_][A-Za-z0-9_]*::)*$1\b|(class|struct|enum|enum class) $1\b)" \
        "${folders[@]}" || true
}

check_path() {
    local path=${1%/}
    case $path in
        build/* | ~* | /*) return ;;
    esac
    local matches
    matches=$(compgen -G "$path" || true)
    # A file named alone, where the text around it gives its folder, is looked for anywhere.
    if [ -z "$matches" ] && [[ $path != */* ]]; then
        matches=$(find "${folders[@]}" -name "$path" -print -quit)
    fi
    [ -n "$matches" ] || [ -e "$path.in" ] || failures+=("$map: \`$1\`: no such file or folder")
}

check_qualified() {
    local name=${1%()}
    local -a parts
    IFS=: read -r -a parts <<<"${name//::/:}"
    local i
    for ((i = 1; i < ${#parts[@]}; i++)); do
        local scope=${parts[i - 1]} member=${parts[i]}
        local files
        files=$(declaring_files "$scope")
        if [ -z "$files" ] && [[ $scope == Q* ]] && ((i == 1)); then
            grep -rq --include='*.h' --include='*.cpp' -e "$name\b" "${folders[@]}" ||
                failures+=("$map: \`$1\`: not used in the sources")
            return
        fi
        if [ -z "$files" ]; then
            failures+=("$map: \`$1\`: nothing declares $scope")
            return
        fi
        # Comments left out: a name that was renamed often stays in the text that explains it.
        # shellcheck disable=SC2086
        grep -hv '^[[:space:]]*//' $files | grep -w -e "$member" >/dev/null ||
            grep -rq --include='*.h' --include='*.cpp' -e "$scope::$member\b" "${folders[@]}" ||
            { failures+=("$map: \`$1\`: no $member in what declares $scope"); return; }
    done
}

for map in "$@"; do
    while IFS= read -r span; do
        [ -n "$span" ] || continue
        first=${span%% *}
        if [[ $first =~ ^[A-Za-z_.][A-Za-z0-9_.*-]*(/[A-Za-z0-9_.*@-]*)+$ ]] ||
            [[ $span =~ ^[A-Za-z0-9_.*-]+\.(h|cpp|cmake|md|txt|json|in|sh|xml|desktop)$ ]]; then
            check_path "$first"
        elif [[ $span =~ ^[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)+(\(\))?$ ]]; then
            check_qualified "$span"
        elif [[ $span =~ ^test_[A-Za-z0-9_]+$ ]]; then
            grep -qx -e "$span" <<<"$tests" || failures+=("$map: \`$span\`: no such test")
        elif [[ $span =~ ^[A-Za-z_][A-Za-z0-9_]*(\(\))?$ ]]; then
            words_in_sources "${span%()}" || failures+=("$map: \`$span\`: not in the sources")
        fi
    done < <(spans_of "$map")
done

if ((${#failures[@]})); then
    echo "Names in the map that the tree does not have (mend the map or the tree):"
    printf '  %s\n' "${failures[@]}"
    exit 1
fi
echo "Every path and name in $* is in the tree"
