#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Works the options menu's Table size through AT-SPI, as a screen reader does, in the real
window: the entry and its four choices by name, the one in use checked; each choice made through
its action resizes the real window (read from the X server) to 784 x 564 times its factor, or as
large as the screen allows for Fit the screen, is checked afterwards, and is kept in the file
only while Keep is on, Normal as no key at all.
Usage: tablesize_atspi.py XID SETTINGS_FILE [--keep]"""
import os
import re
import subprocess
import sys

from atspi_menus import (MENU_ROLES, children, fail, game, listen_for_menus, shown, shown_menu,
                         states, until)

SIZES = {"Normal": (784, 564), "Larger": (1176, 846), "Largest": (1568, 1128)}
# What the kept file holds for each choice: Normal is no key at all.
KEPT = {"Normal": None, "Larger": "Larger", "Largest": "Largest", "Fit the screen": "Fit"}
xid, settings = sys.argv[1], sys.argv[2]


def sizes_menu():
    """The Table size entry's choices, with the options menu opened by the Menu key."""
    shown.clear()
    subprocess.run(["xdotool", "key", "Menu"], check=True)
    menu = until(10, shown_menu, "the options menu after the Menu key")
    entry = next((c for c in children(menu) if c.name == "Table size"), None)
    if entry is None:
        fail("no Table size in the menu: %s" % [c.name for c in children(menu)])
    return until(5, lambda: next((c for c in children(entry) if c.getRole() in MENU_ROLES), None),
                 "the choices under Table size")


def close_menu():
    for _ in range(2):
        subprocess.run(["xdotool", "key", "Escape"], check=True)
    until(5, lambda: not shown_menu(), "the menu to close after Escape")


def window_size():
    info = subprocess.run(["xwininfo", "-id", xid], check=True, capture_output=True,
                          text=True).stdout
    return (int(re.search(r"Width: (\d+)", info).group(1)),
            int(re.search(r"Height: (\d+)", info).group(1)))


def kept():
    """The file's TableSize, None for no key, or "no file"."""
    if not os.path.exists(settings):
        return "no file"
    found = re.search(r"^TableSize=(.*)$", open(settings).read(), re.M)
    return found.group(1) if found else None


def choose(name, keep, wanted):
    """Chooses a size through its action; the window must take `wanted` and the menu check it."""
    choices = sizes_menu()
    item = next(c for c in children(choices) if c.name == name)
    item.queryAction().doAction(0)
    close_menu()
    size = until(5, lambda: window_size() if wanted(window_size()) else None,
                 "the window to resize for %s (it is %s)" % (name, window_size()))
    checked = [c.name for c in children(sizes_menu()) if "checked" in states(c)]
    close_menu()
    if checked != [name]:
        fail("after choosing %s, checked: %s" % (name, checked))
    stored = kept()
    if keep and stored != KEPT[name]:
        fail("after choosing %s with Keep on, the file holds TableSize=%r" % (name, stored))
    if not keep and stored != "no file":
        fail("after choosing %s with Keep off, a file was written" % name)
    print("%s chosen through AT-SPI: checked, the window %dx%d, kept %r"
          % (name, size[0], size[1], stored), flush=True)


until(20, game, "the game on the accessibility bus")
listen_for_menus()
choices = sizes_menu()
names = [c.name for c in children(choices)]
checked = [c.name for c in children(choices) if "checked" in states(c)]
close_menu()
if names != ["Normal", "Larger", "Largest", "Fit the screen"] or checked != ["Normal"]:
    fail("Table size reads %s, checked %s" % (names, checked))
print("Table size: %s, checked %s" % (names, checked), flush=True)
keep = "--keep" in sys.argv
choose("Larger", keep, lambda s: s == SIZES["Larger"])
choose("Fit the screen", keep, lambda s: s[0] > SIZES["Larger"][0])
choose("Normal", keep, lambda s: s == SIZES["Normal"])
