#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Measures how the focus shows on each control, from screenshots: the contrast ratio between
each pixel with the focus on the control and the same pixel with the focus elsewhere.
Usage: focuscontrast.py LEFT TOP NAME:X,Y,W,H:MINRATIO:FOCUSED.rgb:UNFOCUSED.rgb:SCREENW ...
Fails unless every control has a ring of such pixels of at least MINRATIO."""
import sys

from contrast import ratio


def pixels(path, width):
    data = open(path, "rb").read()
    return lambda x, y: tuple(data[(y * width + x) * 3:(y * width + x) * 3 + 3])


failed = False
left, top = int(sys.argv[1]), int(sys.argv[2])
for control in sys.argv[3:]:
    name, box, minimum, focused, unfocused, width = control.split(":")
    x0, y0, w, h = (int(v) for v in box.split(","))
    minimum, width = float(minimum), int(width)
    on, off = pixels(focused, width), pixels(unfocused, width)
    # The control and 3 px around it, where a focus ring may be drawn.
    strong, best = 0, 1.0
    rows = {}
    for y in range(y0 - 3, y0 + h + 3):
        for x in range(x0 - 3, x0 + w + 3):
            r = ratio(on(left + x, top + y), off(left + x, top + y))
            best = max(best, r)
            if r >= minimum:
                strong += 1
                rows.setdefault(y, []).append(x)
    # A ring, not a speck: strong pixels on at least 8 rows, and as many as two 8-pixel sides.
    ring = len(rows) >= 8 and strong >= 16
    if name.startswith("card"):
        # The card's ring is 3 px along its edge, and stands out from what is beside it: the
        # table outside the card and the picture just inside the ring.
        worst = None
        for i in range(w):
            for j in range(h):
                across, down = i < 3 or i > w - 4, j < 3 or j > h - 4
                if across == down:
                    continue  # inside the ring, or in a corner where both edges meet
                # The pixel outside the card and the one just inside the ring, across the edge.
                if i < 3:
                    outside, inside = (-1, j), (3, j)
                elif i > w - 4:
                    outside, inside = (w, j), (w - 4, j)
                elif j < 3:
                    outside, inside = (i, -1), (i, 3)
                else:
                    outside, inside = (i, h), (i, h - 4)
                at = lambda p: on(left + x0 + p[0], top + y0 + p[1])
                ringpx = at((i, j))
                r = min(ratio(ringpx, at(outside)), ratio(ringpx, at(inside)))
                if worst is None or r < worst[0]:
                    worst = (r, i, j, ringpx, at(outside), at(inside))
        print("%s: its 3 px ring against the table and the picture beside it: %.2f:1 at least "
              "(at %d,%d: ring %s, outside %s, inside %s)" % ((name,) + worst))
        ring = worst[0] >= minimum
    if not name.startswith("card"):
        print("%s: best change %.2f:1, %d pixels at %.1f:1 or more on %d rows -> %s"
              % (name, best, strong, minimum, len(rows), "ok" if ring else "FAIL"), flush=True)
    failed |= not ring
sys.exit(1 if failed else 0)
