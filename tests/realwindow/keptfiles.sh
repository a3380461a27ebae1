#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real game started on one kind of kept settings file. A file it cannot use gives the
# defaults, all of them, and one warning; a place it cannot write gives one warning however often
# it tries, and the game plays on with what the player chose.
# Usage: keptfiles.sh <executable> <valid|empty|garbage|outofrange|folderfile|readonly|notafolder>
set -euo pipefail
executable=$1 case=$2
here=$(dirname "$0")
source "$here/xsession.sh"
source "$here/optionshelpers.sh"

xs_start_server
export XDG_CONFIG_HOME="$XS_DIR/home/config" XDG_DATA_HOME="$XS_DIR/home/data"
folder="$XDG_CONFIG_HOME/matchora" file="$XDG_CONFIG_HOME/matchora/settings.conf"
xs_load_pictures "$here/../../assets/cards"
shot="$XS_DIR/shot.xwd"
mkdir -p "$folder"

# Two players, 4 pairs, Fishes 1; the given line added or put in place of its key's.
kept() {
    local line=${1:-}
    {
        echo "[General]"
        for setting in Version=1 Players=2 CardsPerSet=2 MatchType=ValuesAndSuits Sets=4 Back=FISHES1 View=Normal; do
            [ -n "$line" ] && [ "${setting%%=*}" = "${line%%=*}" ] || echo "$setting"
        done
        [ -z "$line" ] || echo "$line"
    } >"$file"
}
# What the table should show: the back and the number of cards; and the warnings expected at
# start-up and after the choices below.
case $case in
valid) kept && back=FISHES1 cards=8 read_warnings=0 ;;
empty) : >"$file" && back=STD1 cards=20 read_warnings=1 ;;
garbage) head -c 3000 /dev/urandom >"$file" && back=STD1 cards=20 read_warnings=1 ;;
# Valid but for one setting: nothing of it is taken, the back included.
outofrange) kept Sets=25 && back=STD1 cards=20 read_warnings=1 ;;
# Neither read nor written: one warning for each.
folderfile) mkdir "$file" && back=STD1 cards=20 read_warnings=1 ;;
readonly)
    kept && back=FISHES1 cards=8 read_warnings=0
    if [ "$(id -u)" -eq 0 ]; then
        # The superuser writes through permissions: mount the folder read-only for the game alone.
        # A chroot whose root is no mount point cannot have a mount namespace of its own.
        if ! unshare -m true 2>"$XS_DIR/unshare.log"; then
            echo "SKIP: no mount namespace for a read-only folder: $(cat "$XS_DIR/unshare.log")"
            exit 77
        fi
        cat >"$XS_DIR/readonly" <<EOT
#!/bin/sh
exec unshare -m sh -c 'mount --bind -o ro "\$0" "\$0" && exec "\$1"' "$folder" "$executable"
EOT
        chmod +x "$XS_DIR/readonly"
        executable="$XS_DIR/readonly"
    else
        chmod a-w "$folder"
    fi
    ;;
notafolder) rmdir "$folder" && : >"$folder" && back=STD1 cards=20 read_warnings=0 ;;
*) xs_fail "no case $case" ;;
esac
before=$(find "$XS_DIR/home" -type f -exec md5sum {} + | sort)
warnings() { grep -c -E "kept settings file|settings cannot be kept" "$XS_DIR/game.log" || true; }

start
xs_poll 5 slots_show "$back" 0 $((cards - 1)) ||
    xs_fail "the table shows $(describe_slots 0 19), not $cards of $back"
[ "$cards" -eq 40 ] || slots_show bare "$cards" $((cards + 1)) || xs_fail "more than $cards cards: $(describe_slots 0 21)"
[ "$(warnings)" -eq "$read_warnings" ] || xs_fail "$(warnings) warnings at start-up, not $read_warnings: $(cat "$XS_DIR/game.log")"
echo "$case: $cards cards of $back, $(warnings) warning(s) at start-up"

# Keep on where it is off, then two backs in turn: Shell and Robot.
grep -q "^Back=FISHES1" "$file" 2>/dev/null && [ "$case" != outofrange ] || menu_keys 3 Return
menu_keys 1 Right Down Down Down Down Down Down Down Down Down Return
xs_poll 5 slots_show SHELL 0 $((cards - 1)) || xs_fail "after Shell: $(describe_slots 0 19)"
menu_keys 1 Right Down Down Down Down Down Down Down Return
xs_poll 5 slots_show ROBOT 0 $((cards - 1)) || xs_fail "after Robot: $(describe_slots 0 19)"
xs_alive
case $case in
readonly | notafolder | folderfile)
    [ "$(warnings)" -eq $((read_warnings + 1)) ] ||
        xs_fail "$(warnings) warnings after the writes, not $((read_warnings + 1)): $(cat "$XS_DIR/game.log")"
    [ "$(find "$XS_DIR/home" -type f -exec md5sum {} + | sort)" = "$before" ] || xs_fail "the files changed"
    ;;
*)
    [ "$(warnings)" -eq "$read_warnings" ] || xs_fail "a warning on writing: $(cat "$XS_DIR/game.log")"
    grep -q "^Back=ROBOT" "$file" || xs_fail "the new back was not kept: $(cat "$file")"
    ;;
esac
echo "$case: the game plays on with the back chosen; $(warnings) warning(s) in all"
echo "PASS"
