#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command with a fontconfig set-up of the named faces alone and the system's own rules,
# as on a system where the others are not installed.
# Usage: onlyfaces.sh <family>... -- <command>...
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folders=""
while [ "$1" != -- ]; do
    [ "$(fc-match -f '%{family[0]}' "$1")" = "$1" ] || { echo "this check needs $1" >&2; exit 1; }
    folders+="<dir>$(dirname "$(fc-match -f '%{file}' "$1")")</dir>"
    shift
done
shift
rules=$(dirname "$(fc-conflist | sed -n 's/^[+-] \(.*\.conf\):.*/\1/p' | grep /conf.d/ | head -n 1)")
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<fontconfig>
  $folders
  <cachedir>$work/fontcache</cachedir>
  <include ignore_missing="yes">$rules</include>
</fontconfig>
CONF
FONTCONFIG_FILE="$work/fonts.conf" "$@"
