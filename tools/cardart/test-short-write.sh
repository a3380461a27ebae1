#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The generator must fail, naming the file, when the disk takes only part of a picture or of
# the resource list: /dev/full stands for a full disk.
# Usage: test-short-write.sh CARDART
set -euo pipefail
cardart=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/cards" "$work/icons"
ln -s /dev/full "$work/cards/STD1.bmp"
ln -s /dev/full "$work/cards/cards.qrc"
if QT_QPA_PLATFORM=offscreen "$cardart" "$work/cards" "$work/sheet.png" "$work/icons" \
    2>"$work/errors"; then
    echo "FAIL: exit status 0 after short writes" >&2
    exit 1
fi
for name in STD1.bmp cards.qrc; do
    grep -q "could not write .*/$name\$" "$work/errors" ||
        { echo "FAIL: no message for $name: $(cat "$work/errors")" >&2; exit 1; }
done
echo "PASS: both short writes reported"
