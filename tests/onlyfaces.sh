#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes a fontconfig set-up of the named faces alone with the system's own rules, as on a
# system where the others are not installed, and runs the command after -- under it, if any.
# Usage: onlyfaces.sh <fonts.conf to write> <family>... [-- <command>...]
set -euo pipefail
conf=$1
shift
folders=""
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    [ "$(fc-match -f '%{family[0]}' "$1")" = "$1" ] || { echo "this check needs $1" >&2; exit 1; }
    folders+="<dir>$(dirname "$(fc-match -f '%{file}' "$1")")</dir>"
    shift
done
rules=$(dirname "$(fc-conflist | sed -n 's/^[+-] \(.*\.conf\):.*/\1/p' | grep /conf.d/ | head -n 1)")
mkdir -p "$(dirname "$conf")"
cat >"$conf" <<CONF
<?xml version="1.0"?>
<fontconfig>
  $folders
  <cachedir>$(dirname "$conf")/fontcache</cachedir>
  <include ignore_missing="yes">$rules</include>
</fontconfig>
CONF
[ $# -gt 0 ] || exit 0
shift
FONTCONFIG_FILE="$conf" exec "$@"
