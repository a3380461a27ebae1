#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every text the sources mark for translation is translated in every shipped language: lupdate
# reads the product's sources into a copy of each .ts file, and any message it leaves unfinished
# (a text new to the sources, or a translation never filled in) fails the check, named.
# Usage: translations_complete.sh <lupdate> <source folder> <ts file>...
set -euo pipefail
lupdate=$1 sources=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copies=()
for ts in "$@"; do
    cp "$ts" "$work/"
    copies+=("$work/$(basename "$ts")")
done
(cd "$sources" && "$lupdate" -silent -locations none -no-obsolete app rules cards game platform \
    -ts "${copies[@]}")
status=0
for copy in "${copies[@]}"; do
    unfinished=$(python3 - "$copy" <<'PY'
import sys, xml.etree.ElementTree as tree
for message in tree.parse(sys.argv[1]).iter('message'):
    translation = message.find('translation')
    forms = [f.text for f in translation.iter('numerusform')] or [translation.text]
    if translation.get('type') == 'unfinished' or not all(forms):
        print(' ', message.findtext('source').replace('\n', '\\n'))
PY
)
    if [ -n "$unfinished" ]; then
        echo "$(basename "$copy"): not translated:"
        echo "$unfinished"
        status=1
    fi
done
[ $status -eq 0 ] && echo "every marked text is translated in ${#copies[@]} languages"
exit $status
