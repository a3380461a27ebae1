#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Opens the game's options menu with the Menu key and with the window's ShowMenu action, and
reads and works it through AT-SPI, as a screen reader does: the entries by name and role, Keep
checked by the kept file, the backs with the current one checked, a back chosen through its
action, and the kept best result read as a table."""
import re
import subprocess

import pyatspi

from atspi_menus import (MENU_ROLES, act, children, entry, fail, game, listen_for_menus, shown,
                         shown_menu, states, until)

ENTRIES = ["Card back", "Cards stay on view", "Keep my settings and best results",
           "Best results\u2026"]
BACKS = ["Standard 1", "Standard 2", "Fishes 1", "Fishes 2", "Beach", "Leaves 1", "Leaves 2",
         "Robot", "Roses", "Shell", "Castle", "Hand"]


def open_menu(app):
    shown.clear()
    subprocess.run(["xdotool", "key", "Menu"], check=True)
    return until(10, lambda: shown_menu(app), "the options menu after the Menu key")


def open_menu_by_action(app):
    """Opens the menu as a reader or switch access does without keys: the window's ShowMenu."""
    window = next((c for c in children(app) if c.name.startswith("Matchora  V2.0")), None)
    if window is None:
        fail("no game window among %s" % [c.name for c in children(app)])
    action = window.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "ShowMenu" not in names:
        fail("the game window offers no ShowMenu action, only %s" % names)
    shown.clear()
    action.doAction(names.index("ShowMenu"))
    return until(10, lambda: shown_menu(app), "the options menu after the window's ShowMenu")


app = until(20, game, "the game on the accessibility bus")
listen_for_menus()
menu = open_menu(app)
print("menu: %s" % [(c.name, c.getRoleName()) for c in children(menu)], flush=True)
keep = entry(menu, ENTRIES[2])
if "checked" not in states(keep):
    fail("Keep, which the kept file turns on, reads as %s" % states(keep))

backs_item = entry(menu, ENTRIES[0])
backs = until(5, lambda: next((c for c in children(backs_item) if c.getRole() in MENU_ROLES), None),
              "the backs' menu under Card back")
names = [c.name for c in children(backs)]
if names != BACKS:
    fail("the backs read %s" % names)
checked = [c.name for c in children(backs) if "checked" in states(c)]
if checked != ["Standard 1"]:
    fail("checked backs: %s" % checked)
print("backs: %s, checked %s" % (names, checked), flush=True)

act(next(c for c in children(backs) if c.name == "Fishes 2"))
# The action triggers the entry and leaves the menu open, as Qt's menus do; Escape closes it.
for _ in range(2):
    subprocess.run(["xdotool", "key", "Escape"], check=True)
until(5, lambda: not shown_menu(app), "the menu to close after Escape")
menu = open_menu_by_action(app)
print("menu opened by the window's ShowMenu action", flush=True)
backs = next(c for c in children(entry(menu, ENTRIES[0])) if c.getRole() in MENU_ROLES)
checked = [c.name for c in children(backs) if "checked" in states(c)]
if checked != ["Fishes 2"]:
    fail("after choosing Fishes 2 through its action, checked: %s" % checked)
print("Fishes 2 chosen through AT-SPI, and checked", flush=True)

act(entry(menu, ENTRIES[3]))


def results_table():
    for window in children(app):
        if window.name == "Best results":
            for c in children(window):
                if c.getRole() == pyatspi.ROLE_TABLE:
                    return c
    return None


table = until(10, results_table, "the best results' table")
cells = table.queryTable()
headers = [cells.getColumnDescription(i) for i in range(cells.nColumns)]
if headers != ["Cards per set", "Match type", "Number of sets", "Fewest guesses", "Date"]:
    fail("the table's columns read %s" % headers)
row = [cells.getAccessibleAt(0, c).name for c in range(cells.nColumns)] if cells.nRows else []
# Each cell is named with its column's header, which a reader leaves out as it reads a row.
if cells.nRows != 1 or row[:4] != ["Cards per set Pairs", "Match type Values and suits",
                                   "Number of sets 10", "Fewest guesses 14"] \
        or not re.match(r"Date \S", row[4]):
    fail("the table's %d rows begin %s, not the kept best result" % (cells.nRows, row))
print("best results: a table named %r with columns %s and the row %s"
      % (table.name, headers, row), flush=True)
