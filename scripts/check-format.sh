#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails, showing the changes, if clang-format 14 with the committed .clang-format would change
# any tracked C++ file. Another clang-format version formats some lines differently, so only
# 14 (Debian 12's) is accepted. Run by test.sh before it builds anything.
set -euo pipefail
cd "$(dirname "$0")/.."
format=${CLANG_FORMAT:-clang-format-14}
if ! command -v "$format" >/dev/null; then
    echo "check-format: $format not found (Debian package clang-format-14)" >&2
    exit 2
fi
if ! "$format" --version | grep -q 'version 14\.'; then
    echo "check-format: $format is not clang-format 14: $("$format" --version)" >&2
    exit 2
fi

# Listed first, so that a missing git or a copy outside a checkout fails here instead of
# checking nothing.
if ! command -v git >/dev/null; then
    echo "check-format: git not found (Debian package git); it lists the files to check" >&2
    exit 2
fi
if ! files=$(git ls-files '*.cpp' '*.h'); then
    echo "check-format: cannot list the tracked files: $(pwd) is not a git checkout" >&2
    exit 2
fi
if [ -z "$files" ]; then
    echo "check-format: git lists no C++ files in $(pwd)" >&2
    exit 2
fi

# One run over them all; only where it finds something is each file's diff made.
mapfile -t listed <<<"$files"
if "$format" --style=file --dry-run --Werror "${listed[@]}" >/dev/null 2>&1; then
    echo "check-format: all ${#listed[@]} tracked C++ files are formatted"
    exit 0
fi
unformatted=0
while IFS= read -r file; do
    if ! "$format" --style=file "$file" | diff -u --label "$file" --label "$file (formatted)" \
        "$file" -; then
        unformatted=$((unformatted + 1))
    fi
done <<<"$files"

if [ "$unformatted" -ne 0 ]; then
    echo "check-format: $unformatted file(s) need formatting: $format -i FILE" >&2
    exit 1
fi
echo "check-format: all $(wc -l <<<"$files") tracked C++ files are formatted"
