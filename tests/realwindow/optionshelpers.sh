# SPDX-License-Identifier: MIT
# Helpers for the tests of the options menu and the kept settings, sourced after xsession.sh.
# They use $shot for screenshots.

# Starts the game with the given environment settings, and gives it the keyboard.
start() {
    xs_start_live_game "$executable" "$@"
    read -r XS_X XS_Y _ _ < <(xs_geometry)
    xs_focus "$XS_WINDOW"
}
# The popup menu is the game's one override-redirect window.
menu_shown() {
    local window
    for window in $(xdotool search --onlyvisible --class matchora 2>/dev/null); do
        xwininfo -id "$window" 2>/dev/null | grep -q "Override Redirect State: yes" && return 0
    done
    return 1
}
menu_gone() { ! menu_shown; }
close_menu() {
    local attempt
    for attempt in 1 2 3; do
        menu_shown || return 0
        xdotool key Escape
        xs_poll 2 menu_gone && return 0
    done
    xs_fail "the menu did not close"
}
expect_menu() {
    xs_poll 5 menu_shown || xs_fail "no menu after $1"
    echo "menu opened by $1"
    close_menu
}
# Keys through the open menu: Down to the nth entry (1-based), then the given keys.
menu_keys() {
    local entry=$1 i
    shift
    xdotool key Menu
    xs_poll 5 menu_shown || xs_fail "no menu for the keys $*"
    for ((i = 0; i < entry; i++)); do xdotool key Down; done
    xdotool key "$@"
    xs_poll 5 menu_gone || xs_fail "the menu stayed open after $*"
}
# Succeeds when table slots first..last all show the named picture.
slots_show() {
    local picture=$1 first=$2 last=$3 index
    xs_grab "$shot"
    for ((index = first; index <= last; index++)); do
        [ "$(xs_slot_picture "$shot" "$index")" = "$picture" ] || return 1
    done
}
describe_slots() {
    local first=$1 last=$2 index out=""
    for ((index = first; index <= last; index++)); do out+="$(xs_slot_picture "$shot" "$index") "; done
    echo "$out"
}
