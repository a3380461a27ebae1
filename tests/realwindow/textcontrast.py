#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Measures each text of the window against what is behind it, from one screenshot: in the
text's box, the background is the commonest colour and the text its pixel of most contrast.
Usage: textcontrast.py SHOT.rgb SCREENW LEFT TOP SCALE
SCALE is the window's width over 784 (the table size times the desktop's scale); the boxes are
the window's at 784 x 564, scaled. Fails unless every text reaches 4.5:1."""
import sys
from collections import Counter

from contrast import ratio

MINIMUM = 4.5
# Each text's box: the labels, the group titles, the radio items after their indicators, the
# button's and the box's texts on their own faces, the credits line.
TEXTS = [("TurnLbl", 16, 416, 67, 19), ("Label1", 16, 448, 150, 60), ("Label2", 504, 440, 113, 18),
         ("Label4", 496, 512, 44, 18), ("Score1Lbl", 590, 512, 14, 18),
         ("CardsGrp", 192, 440, 100, 18), ("Pairs", 222, 465, 45, 18),
         ("Triplets", 222, 488, 60, 18), ("MatchTypeGrp", 328, 440, 82, 18),
         ("Vaues and Suits", 358, 465, 120, 18), ("Values only", 358, 488, 85, 18),
         ("PlayerGrp", 624, 440, 132, 18), ("1", 654, 465, 14, 18), ("2", 715, 465, 14, 18),
         ("NewGameBtn", 20, 515, 97, 19), ("PairsEdt", 540, 468, 30, 20),
         ("StaticText1", 0, 544, 784, 20)]
data = open(sys.argv[1], "rb").read()
width, left, top = (int(v) for v in sys.argv[2:5])
scale = float(sys.argv[5])
failed = False
for name, *box in TEXTS:
    x0, y0, w, h = (int(round(v * scale)) for v in box)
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
