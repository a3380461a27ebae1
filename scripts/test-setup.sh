#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# matchora_setup installs what is missing without a question and without recommended packages:
# as root straight through apt-get (a minimal Debian has no sudo), as another user through
# sudo, and, as another user where there is no sudo, not at all but saying how. Debian's own
# tools are stood in for by recorders, so nothing is installed.
set -euo pipefail
setup="$(cd "$(dirname "$0")" && pwd)/setup.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A PATH of bash's own needs and the stand-ins: `id` says the user, `dpkg-query` finds nothing
# installed, `apt-get` and `sudo` write down how they were called.
stage() {
    local user=$1 with_sudo=$2
    rm -rf "$work/bin" "$work/calls"
    mkdir "$work/bin"
    for program in grep cat env; do
        ln -s "$(command -v "$program")" "$work/bin/$program"
    done
    printf '#!/bin/bash\necho %s\n' "$user" >"$work/bin/id"
    printf '#!/bin/bash\nexit 1\n' >"$work/bin/dpkg-query"
    printf '#!/bin/bash\necho "apt-get $* frontend=${DEBIAN_FRONTEND:-}" >>%s\n' \
        "$work/calls" >"$work/bin/apt-get"
    if [ "$with_sudo" = yes ]; then
        # Like sudo's default env_reset: the caller's environment stays behind.
        printf '#!/bin/bash\necho "sudo $1" >>%s\nexec env -u DEBIAN_FRONTEND "$@"\n' \
            "$work/calls" >"$work/bin/sudo"
    fi
    chmod +x "$work/bin"/*
}

run_setup() {
    env -i PATH="$work/bin" /bin/bash -c "source '$setup'; matchora_setup play" \
        >"$work/out" 2>&1
}

for case in "root without sudo:0:no" "a user with sudo:1000:yes"; do
    IFS=: read -r why user with_sudo <<<"$case"
    stage "$user" "$with_sudo"
    run_setup || fail "$why: setup failed: $(cat "$work/out")"
    install=$(grep "apt-get install" "$work/calls") || fail "$why: no install: $(cat "$work/calls")"
    for word in " -y " "--no-install-recommends" " cmake " "frontend=noninteractive"; do
        [[ "$install " == *"$word"* ]] || fail "$why: '$word' missing from: $install"
    done
    if [ "$with_sudo" = yes ]; then
        grep -q "^sudo" "$work/calls" || fail "$why: apt-get not run through sudo"
    else
        ! grep -q "^sudo" "$work/calls" || fail "$why: sudo called"
    fi
    echo "$why: $install"
done

stage 1000 no
status=0
run_setup || status=$?
[ "$status" -ne 0 ] || fail "a user without sudo: setup passed: $(cat "$work/out")"
[ ! -e "$work/calls" ] || fail "a user without sudo: apt-get called: $(cat "$work/calls")"
grep -q "There is no sudo here" "$work/out" || fail "a user without sudo: says $(cat "$work/out")"
grep -q "cmake" "$work/out" || fail "a user without sudo: names no package: $(cat "$work/out")"
echo "a user without sudo: exit $status, $(tail -n 1 "$work/out")"
