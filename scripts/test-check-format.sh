#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The format gate must fail, and say why, when it cannot list the files: with no git on the
# PATH, and in a copy of the tree outside a git checkout. In the checkout itself it passes.
set -euo pipefail
gate="$(cd "$(dirname "$0")" && pwd)/check-format.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs the gate as given and requires a non-zero exit with the given words in its message.
refuses() {
    local why=$1 words=$2 status=0
    shift 2
    "$@" >"$work/out" 2>&1 || status=$?
    [ "$status" -ne 0 ] || fail "$why: the gate passed: $(cat "$work/out")"
    grep -q "$words" "$work/out" || fail "$why: exit $status without '$words': $(cat "$work/out")"
    echo "$why: exit $status, $(tail -n 1 "$work/out")"
}

# Every program of the system but git, linked in one go: a process a program is seconds on a
# loaded machine.
mkdir "$work/bin"
declare -A programs=()
for program in /usr/local/bin/* /usr/bin/* /bin/*; do
    name=${program##*/}
    [ "$name" = git ] || [ -n "${programs[$name]:-}" ] || programs[$name]=$program
done
ln -s -t "$work/bin" "${programs[@]}"
refuses "no git" "git not found" env PATH="$work/bin" bash "$gate"

# The tree as an archive unpacks it: the same files, no repository around them.
mkdir -p "$work/copy/scripts"
cp "$gate" "$work/copy/scripts/"
cp "$(dirname "$gate")/../.clang-format" "$work/copy/"
printf 'int main() { return 0; }\n' >"$work/copy/main.cpp"
refuses "outside a checkout" "not a git checkout" env GIT_CEILING_DIRECTORIES="$work" \
    bash "$work/copy/scripts/check-format.sh"

bash "$gate" >"$work/out" 2>&1 || fail "the checkout itself: $(cat "$work/out")"
echo "the checkout: $(tail -n 1 "$work/out")"
