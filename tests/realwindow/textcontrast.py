#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Measures each text of the window against what is behind it, from one screenshot: in the
text's box, the background is the commonest colour and the text its pixel of most contrast.
Usage: textcontrast.py SHOT.rgb SCREENW LEFT TOP NAME:X,Y,W,H ...
Fails unless every text reaches 4.5:1."""
import sys
from collections import Counter

from contrast import ratio

MINIMUM = 4.5
data = open(sys.argv[1], "rb").read()
width, left, top = (int(v) for v in sys.argv[2:5])
failed = False
for text in sys.argv[5:]:
    name, box = text.split(":")
    x0, y0, w, h = (int(v) for v in box.split(","))
    seen = Counter()
    for y in range(top + y0, top + y0 + h):
        for x in range(left + x0, left + x0 + w):
            i = (y * width + x) * 3
            seen[tuple(data[i:i + 3])] += 1
    behind = seen.most_common(1)[0][0]
    best = max(seen, key=lambda c: ratio(c, behind))
    ok = ratio(best, behind) >= MINIMUM
    print("%s: %s on %s, %.2f:1 -> %s" % (name, "#%02x%02x%02x" % best, "#%02x%02x%02x" % behind,
                                          ratio(best, behind), "ok" if ok else "FAIL"), flush=True)
    failed |= not ok
sys.exit(1 if failed else 0)
