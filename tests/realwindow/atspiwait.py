# SPDX-License-Identifier: MIT
"""What the AT-SPI checks share: failing with a message, waiting with the bus's events let in,
and finding the game and reading an object's states and children."""
import sys
import time

import pyatspi
from gi.repository import GLib


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def until(seconds, probe, what):
    """Polls probe, letting events in, until it answers something true or the time is up."""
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
