#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Reads the running game through AT-SPI, as a screen reader does: every card on the table by
name and state, a card turned through its own action, heard turning and announced, and then
unavailable, a found set or a miss heard resolving and its outcome announced, and a one-set game
played to its message box and the fresh deal. Then every setting changed through AT-SPI, each
radio item by its Toggle action and the spin box by its value, deals exactly once, a table that
the settings describe."""
import re
import time

import pyatspi
from gi.repository import GLib

from atspi_menus import fail, game, states, until

CARD = re.compile(r"^(Face-down card|(?:Ace|[2-9]|10|Jack|Queen|King) of "
                  r"(?:spades|diamonds|clubs|hearts)), row (\d+), column (\d+)$")
heard = []  # (event type, name of its source when heard, detail) in the bus's order


def on_event(event):
    try:
        name = event.source.name
    except Exception:  # the source may be gone already
        name = None
    heard.append((event.type, name, event.detail1))


def window(app):
    for child in app:
        if child is not None and child.name.startswith("Matchora  V2.0"):
            return child
    return None


def cards(win):
    """The window's cards as (row, column) -> (accessible, face or "Face-down card")."""
    found = {}
    for child in win:
        if child is None or child.getRole() != pyatspi.ROLE_PUSH_BUTTON:
            continue
        match = CARD.match(child.name)
        if match:
            place = (int(match.group(2)), int(match.group(3)))
            if place in found:
                fail("two cards named for row %d, column %d" % place)
            found[place] = (child, match.group(1))
    return found


def label(win, name):
    return next((c for c in win if c is not None and c.getRole() == pyatspi.ROLE_LABEL
                 and c.name == name), None)


def act(accessible, name):
    """Does the accessible's action of that name ("Press", "Toggle")."""
    action = accessible.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            action.doAction(i)
            return
    fail("%r has no %s action" % (accessible.name, name))


def press(accessible):
    act(accessible, "Press")


def table_of(win, count):
    """Waits for exactly count cards on the table, all face down and showing, in grid order."""
    want = {(i // 10 + 1, i % 10 + 1) for i in range(count)}

    def probe():
        now = cards(win)
        return now if set(now) == want and all(
            face == "Face-down card" for _, face in now.values()) else None
    table = until(10, probe, "%d face-down cards in rows of ten" % count)
    for place, (card, _) in table.items():
        missing = {"showing", "visible", "enabled"} - states(card)
        if missing:
            fail("card at %s lacks %s" % (place, sorted(missing)))
    return table


def announced(text, since):
    """Whether a notification with this text was shown since an index into heard."""
    return any(kind.startswith("object:state-changed:showing") and shown and name == text
               for kind, name, shown in heard[since:])


def heard_name(place, face_down, since):
    """The name change heard for the card at place since an index into heard, if any."""
    for kind, name, _ in heard[since:]:
        if kind.startswith("object:property-change:accessible-name") and name:
            match = CARD.match(name)
            if match and (int(match.group(2)), int(match.group(3))) == place and \
                    (match.group(1) == "Face-down card") == face_down:
                return name
    return None


pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-name",
                                       "object:state-changed:showing")
app = until(20, game, "the game on the accessibility bus")
win = until(10, lambda: window(app), "the game window")

# The stored settings: 10 pairs, 20 cards in two rows, every one face down.
table = table_of(win, 20)
print("read 20 face-down cards by name, row by row", flush=True)
if label(win, "Player 1") is None:
    fail("no turn label reading 'Player 1'")

# One card turned through its action: its new name is heard and read.
mark = len(heard)
first, second = table[(1, 1)][0], table[(1, 2)][0]
press(first)
face = until(5, lambda: heard_name((1, 1), False, mark), "the first card's new name")
if first.name != face:
    fail("card reads %r after %r was heard" % (first.name, face))
until(5, lambda: announced(face.split(", row")[0], mark), "the first card's face announced")
actions = first.queryAction()
if "sensitive" in states(first) or "Press" in [actions.getName(i) for i in range(actions.nActions)]:
    fail("the face-up card reads as one to press: %s" % sorted(states(first)))
print("turned row 1, column 1 through AT-SPI: heard %r, announced, unavailable" % face, flush=True)

# The second ends the turn; after the pause both turn back, or both leave the table.
mark = len(heard)
press(second)
second_face = until(5, lambda: heard_name((1, 2), False, mark), "the second card's new name")
until(5, lambda: announced(second_face.split(", row")[0], mark), "the second card's face announced")


def resolved():
    now = cards(win)
    if (1, 1) not in now and (1, 2) not in now and len(now) == 18:
        return "left the table"
    if all(p in now and now[p][1] == "Face-down card" for p in [(1, 1), (1, 2)]) and \
            heard_name((1, 1), True, mark) and heard_name((1, 2), True, mark):
        return "turned back"
    return None


outcome = until(10, resolved, "the turn to end")
score = "1 of 1" if outcome == "left the table" else "0 of 1"
until(5, lambda: any(kind.startswith("object:property-change:accessible-name") and name == score
                     for kind, name, _ in heard[mark:]), "the score label to say " + score)
said = ("Found, " if outcome == "left the table" else "Missed, ") + score + ". Player 1"
until(5, lambda: announced(said, mark), "the outcome announced as %r" % said)
print("the pair %s; heard the score %r and the outcome %r" % (outcome, score, said), flush=True)

# One set: the spin box set through AT-SPI deals two cards, and only those are read.
spin = next(c for c in win if c is not None and c.getRole() == pyatspi.ROLE_SPIN_BUTTON)
spin.queryValue().currentValue = 1
table = table_of(win, 2)
for place, (card, _) in sorted(table.items()):
    mark = len(heard)
    press(card)
    until(5, lambda: heard_name(place, False, mark), "the card at %s to turn" % (place,))


def message_box():
    for child in app:
        if child is not None and child is not win and child.name == "Matchora":
            text = [c.name for c in child if c is not None and c.getRole() == pyatspi.ROLE_LABEL]
            if any(t.startswith("Game over") for t in text):
                return child, text
    return None


box, text = until(10, message_box, "the game-over message")
if "Game over\nYou found all card sets in 1 Guesses!" not in text:
    fail("the message box reads %r" % text)
print("read the game-over message: %r" % text, flush=True)
ok = pyatspi.findDescendant(box, lambda c: c.getRole() == pyatspi.ROLE_PUSH_BUTTON)
if ok is None:
    fail("the message box has no button")
press(ok)
until(10, lambda: message_box() is None, "the message box to close")
table_of(win, 2)
print("the fresh deal reads 2 face-down cards", flush=True)


def deals_heard(since):
    """The new-game announcements heard since an index into heard."""
    return [name for kind, name, shown in heard[since:] if kind.startswith(
        "object:state-changed:showing") and shown and name and name.startswith("New game, ")]


def one_deal(change, count, what):
    """Makes a change and waits for exactly one deal of count face-down cards."""
    mark = len(heard)
    change()
    table_of(win, count)
    until(5, lambda: deals_heard(mark), "the deal announced after " + what)
    settle = time.monotonic() + 0.5
    while time.monotonic() < settle:
        while GLib.MainContext.default().iteration(False):
            pass
        time.sleep(0.05)
    if deals_heard(mark) != ["New game, %d cards" % count]:
        fail("%s dealt %r, not one game of %d cards" % (what, deals_heard(mark), count))
    print("%s: one deal of %d cards" % (what, count), flush=True)


def toggle(item):
    act(item, "Toggle")


def radio(name):
    return pyatspi.findDescendant(
        win, lambda c: c.getRole() == pyatspi.ROLE_RADIO_BUTTON and c.name == name)


def checked(name):
    return "checked" in states(radio(name))


def value(number):
    spin.queryValue().currentValue = number


one_deal(lambda: value(2), 4, "the spin box's value set to 2")
# Every radio item, the second of each group and back to the first.
for first, second, count in [("1", "2", 4), ("Pairs", "Triplets", 6),
                             ("Vaues and Suits", "Values only", 4)]:
    one_deal(lambda: toggle(radio(second)), count, "Toggle on %r" % second)
    if not checked(second) or checked(first):
        fail("after its Toggle %r is not the checked item" % second)
    one_deal(lambda: toggle(radio(first)), 4, "Toggle on %r" % first)
    if not checked(first):
        fail("after its Toggle %r is not checked" % first)
    if first == "1":
        # Two players show two scores; one, one.
        one_deal(lambda: toggle(radio(second)), 4, "Toggle on %r again" % second)
        if label(win, "0") is None or len([c for c in win if c is not None and
                                           c.getRole() == pyatspi.ROLE_LABEL and c.name == "0"]) != 2:
            fail("two players, but not two scores of 0")
print("PASS: every setting changed through AT-SPI dealt once", flush=True)
