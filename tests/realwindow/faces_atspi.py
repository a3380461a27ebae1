#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The options menu's "Card faces" as a screen reader finds it: opens the menu with the Menu key,
reads the faces' entries by name and which one is checked, and fails unless that is the one
given; with a second argument, chooses that entry through its action. Closes the menu.
Usage: faces_atspi.py CHECKED [CHOOSE]"""
import subprocess
import sys

from atspi_menus import (MENU_ROLES, act, children, entry, fail, game, listen_for_menus,
                         shown_menu, states, until)

FACES = ["Standard", "Four colours", "Large corners"]

checked_wanted = sys.argv[1]
choose = sys.argv[2] if len(sys.argv) > 2 else None
until(20, game, "the game on the accessibility bus")
listen_for_menus()
subprocess.run(["xdotool", "key", "Menu"], check=True)
menu = until(10, shown_menu, "the options menu after the Menu key")
item = entry(menu, "Card faces")
if item is None:
    fail("no Card faces entry among %s" % [c.name for c in children(menu)])
faces = until(5, lambda: next((c for c in children(item) if c.getRole() in MENU_ROLES), None),
              "the faces' menu under Card faces")
names = [c.name for c in children(faces)]
if names != FACES:
    fail("the faces read %s" % names)
roles = {c.getRoleName() for c in children(faces)}
checked = [c.name for c in children(faces) if "checked" in states(c)]
if checked != [checked_wanted]:
    fail("checked faces: %s, not %s" % (checked, checked_wanted))
print("Card faces: %s (%s), checked %s" % (names, ", ".join(sorted(roles)), checked), flush=True)
if choose:
    act(entry(faces, choose))
    print("%s chosen through its action" % choose, flush=True)
# The action leaves the menu open, as Qt's menus do; Escape closes it, one level at a time.
for _ in range(2):
    subprocess.run(["xdotool", "key", "Escape"], check=True)
until(5, lambda: not shown_menu(), "the menu to close after Escape")
