#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real game started on one kind of kept settings file. A file it cannot use gives the
# defaults, all of them, and one warning; a place it cannot write gives one warning however often
# it tries, and the game plays on with what the player chose.
# Nothing in the file's place, or the lock file's, holds the window up for more than a moment.
# Usage: keptfiles.sh <executable> <valid|empty|garbage|outofrange|folderfile|readonly|notafolder|
#        fifo|loop|huge|fulldisk|stalecopy|lockfolder|lockempty|lockgarbage|lockotherhost>
set -euo pipefail
executable=$1 case=$2
here=$(dirname "$0")
# A nearly full disk is a small file system of the test's own, seen by the test and the game alike: the
# whole test runs in a mount namespace of its own.
if [ "$case" = fulldisk ] && [ -z "${KEPT_FILES_NAMESPACE:-}" ]; then
    [ "$(id -u)" -eq 0 ] || { echo "SKIP: a small file system needs the superuser"; exit 77; }
    unshare -m true 2>/dev/null || { echo "SKIP: no mount namespace for a small file system"; exit 77; }
    KEPT_FILES_NAMESPACE=1 exec unshare -m --propagation private bash "$0" "$@"
fi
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
fifo) mkfifo "$file" && back=STD1 cards=20 read_warnings=1 ;;
loop) ln -s settings.conf "$file" && back=STD1 cards=20 read_warnings=1 ;;
huge) kept && truncate -s 1G "$file" && back=STD1 cards=20 read_warnings=1 ;;
fulldisk)
    # ext4, whose writes of a nearly full disk fail only once the data goes to the disk.
    truncate -s 4M "$XS_DIR/disk.img"
    mkfs.ext4 -q -F -m 0 "$XS_DIR/disk.img"
    mount -o loop "$XS_DIR/disk.img" "$folder" 2>"$XS_DIR/mount.log" ||
        { echo "SKIP: no loop device for a small file system: $(cat "$XS_DIR/mount.log")"; exit 77; }
    trap 'umount "$folder"; xs_stop' EXIT
    kept && back=FISHES1 cards=8 read_warnings=0
    head -c 8M /dev/zero >"$folder/filler" 2>/dev/null || true
    sync
    ;;
# A partial copy that a writer killed an hour ago left.
stalecopy) kept && echo "[General]" >"$file.Ab12Cd" && touch -d "1 hour ago" "$file.Ab12Cd" &&
    back=FISHES1 cards=8 read_warnings=0 ;;
# What QSettings' lock file of an older game can be left as.
lockfolder) kept && mkdir "$file.lock" && back=FISHES1 cards=8 read_warnings=0 ;;
lockempty) kept && : >"$file.lock" && back=FISHES1 cards=8 read_warnings=0 ;;
lockgarbage) kept && head -c 300 /dev/urandom >"$file.lock" && back=FISHES1 cards=8 read_warnings=0 ;;
lockotherhost) kept && printf '1\nmatchora\nelsewhere\n' >"$file.lock" && back=FISHES1 cards=8 read_warnings=0 ;;
*) xs_fail "no case $case" ;;
esac
# The writes that cannot happen, and what they must leave.
case $case in
readonly | notafolder | folderfile | fulldisk) write_warnings=1 ;;
*) write_warnings=0 ;;
esac
[ "$write_warnings" -eq 0 ] || before=$(find "$XS_DIR/home" -type f -exec md5sum {} + | sort)
warnings() { grep -c -E "kept settings file|settings cannot be kept" "$XS_DIR/game.log" || true; }

start
xs_poll 5 slots_show "$back" 0 $((cards - 1)) ||
    xs_fail "the table shows $(describe_slots 0 19), not $cards of $back"
[ "$cards" -eq 40 ] || slots_show bare "$cards" $((cards + 1)) || xs_fail "more than $cards cards: $(describe_slots 0 21)"
[ "$(warnings)" -eq "$read_warnings" ] || xs_fail "$(warnings) warnings at start-up, not $read_warnings: $(cat "$XS_DIR/game.log")"
# The file is not read into memory: a start-up's peak stays far below its gigabyte.
peak=$(awk '/^VmHWM/ { print $2 }' "/proc/$XS_GAME/status")
[ "$peak" -lt 400000 ] || xs_fail "the game's memory peaked at $peak kB at start-up"
echo "$case: $cards cards of $back, $(warnings) warning(s) at start-up"

# Keep on where it is off, then three backs in turn: the one on view, Shell and Robot.
[ "$read_warnings" -eq 0 ] && [ "$case" != notafolder ] || menu_keys 3 Return
# The back on view chosen again: a write of what the file already holds, which must still be
# tried; the first write that fails warns at once.
if [ "$back" = FISHES1 ]; then menu_keys 1 Right Down Down Return; else menu_keys 1 Right Return; fi
warned() { [ "$(warnings)" -ge "$1" ]; }
xs_poll 3 warned $((read_warnings + write_warnings)) || true
[ "$(warnings)" -eq $((read_warnings + write_warnings)) ] ||
    xs_fail "$(warnings) warnings after the first write, not $((read_warnings + write_warnings)), the file of $(stat -c %s "$file" 2>/dev/null) bytes: $(cat "$XS_DIR/game.log")"
menu_keys 1 Right Down Down Down Down Down Down Down Down Down Return
xs_poll 5 slots_show SHELL 0 $((cards - 1)) || xs_fail "after Shell: $(describe_slots 0 19)"
menu_keys 1 Right Down Down Down Down Down Down Down Return
xs_poll 5 slots_show ROBOT 0 $((cards - 1)) || xs_fail "after Robot: $(describe_slots 0 19)"
xs_alive
[ "$(warnings)" -eq $((read_warnings + write_warnings)) ] ||
    xs_fail "$(warnings) warnings after the writes, not $((read_warnings + write_warnings)): $(cat "$XS_DIR/game.log")"
if [ "$write_warnings" -eq 1 ]; then
    [ "$(find "$XS_DIR/home" -type f -exec md5sum {} + | sort)" = "$before" ] || xs_fail "the files changed"
else
    grep -q "^Back=ROBOT" "$file" || xs_fail "the new back was not kept: $(cat "$file")"
fi
# One warning, said as a sentence, and nothing else of the settings' own.
! grep -q "QSettings" "$XS_DIR/game.log" || xs_fail "more than the warning: $(cat "$XS_DIR/game.log")"
! grep -q "it its" "$XS_DIR/game.log" || xs_fail "the warning does not read: $(cat "$XS_DIR/game.log")"
[ ! -e "$file.Ab12Cd" ] || xs_fail "the stale partial copy is still there"
echo "$case: the game plays on with the back chosen; $(warnings) warning(s) in all"
echo "PASS"
