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

unformatted=0
while IFS= read -r -d '' file; do
    if ! "$format" --style=file "$file" | diff -u --label "$file" --label "$file (formatted)" \
        "$file" -; then
        unformatted=$((unformatted + 1))
    fi
done < <(git ls-files -z '*.cpp' '*.h')

if [ "$unformatted" -ne 0 ]; then
    echo "check-format: $unformatted file(s) need formatting: $format -i FILE" >&2
    exit 1
fi
echo "check-format: every tracked C++ file is formatted"
