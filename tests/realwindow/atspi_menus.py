# SPDX-License-Identifier: MIT
"""What the AT-SPI tests of the options menu share: failing with a message, waiting with the
bus's events let in, the game on the bus, and the popup menus heard showing, since a popup is
no child of the application and a screen reader learns of it from its events."""
import sys
import time

import pyatspi
from gi.repository import GLib

MENU_ROLES = {pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU}


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def until(seconds, probe, what):
    deadline = time.monotonic() + seconds
    while True:
        while GLib.MainContext.default().iteration(False):
            pass
        answer = probe()
        if answer:
            return answer
        if time.monotonic() > deadline:
            fail("timed out waiting for " + what)
        time.sleep(0.05)


def game():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "matchora":
            return app
    return None


def states(accessible):
    return {pyatspi.stateToString(s) for s in accessible.getState().getStates()}


def children(accessible):
    return [c for c in accessible if c is not None]


shown = []  # the popup menus heard showing, latest last


def on_showing(event):
    if event.detail1 and event.source.getRole() in MENU_ROLES:
        shown.append(event.source)


def listen_for_menus():
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")


def shown_menu(app=None):
    """The options menu while it is on the screen."""
    for menu in reversed(shown):
        try:
            if menu.name == "Options" and "showing" in states(menu):
                return menu
        except Exception:  # gone
            pass
    return None


def entry(menu, name):
    return next((c for c in children(menu) if c.name == name), None)


def act(accessible):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if not names:
        fail("%s offers no action" % accessible.name)
    action.doAction(0)
