#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Compares the cards of a screenshot with the card art drawn straight at their size.
Usage: sharpness.py SHOT.rgb SCREENW NAME:X,Y,W,H:TOLERANCE:REFDIR ...
Each NAME is a card whose device-pixel box is about X,Y (the test allows a pixel of rounding
either way) and W x H, rounded up; only the pixels it covers whole are compared. REFDIR holds
raw RGB pictures of that size, NAME.rgb, or for NAME "face" any of
the 52 faces, the nearest counting. TOLERANCE is "MEAN,FAR": the largest mean difference allowed,
in levels of 255 (a pixel's worst channel), and the largest share of pixels, in per cent, that
may differ by more than 64 levels; "0" asks for the same pixels. Fails unless every card is within it."""
import math
import os
import sys

data = open(sys.argv[1], "rb").read()
width = int(sys.argv[2])


def crop(picture, stride, x0, y0, w, h):
    rows = []
    for y in range(y0, y0 + h):
        i = (y * stride + x0) * 3
        rows.append(picture[i:i + w * 3])
    return b"".join(rows)


def difference(a, b, step=1):
    """The mean and far-off share over every step-th pixel."""
    total, far, pixels = 0, 0, 0
    for i in range(0, len(a), 3 * step):
        d = max(abs(a[i] - b[i]), abs(a[i + 1] - b[i + 1]), abs(a[i + 2] - b[i + 2]))
        total += d
        far += d > 64
        pixels += 1
    return total / pixels, 100.0 * far / pixels


# Which face lies there is found on a sparse sample (every 31st pixel, prime to any card's
# width) at the box as given; the two nearest are then compared whole at every offset.
SAMPLE = 31
KEPT = 2

failed = False
for card in sys.argv[3:]:
    name, box, tolerance, refdir = card.split(":")
    x0, y0 = (int(v) for v in box.split(",")[:2])
    fw, fh = (float(v) for v in box.split(",")[2:])
    w, h = math.ceil(fw), math.ceil(fh)
    cw, ch = math.floor(fw), math.floor(fh)
    mean_limit, far_limit = (0.0, 0.0) if tolerance == "0" else \
        (float(v) for v in tolerance.split(","))
    if name == "face":
        candidates = [f for f in os.listdir(refdir) if f[0] in "SDCH" and f[1].isdigit()]
    else:
        candidates = [name + ".rgb"]
    shots = {(dx, dy): crop(data, width, x0 + dx, y0 + dy, cw, ch)
             for dy in (0, -1, 1) for dx in (0, -1, 1)}
    refs = {}
    for candidate in candidates:
        ref = open(os.path.join(refdir, candidate), "rb").read()
        if len(ref) != w * h * 3:
            sys.exit("%s is not %dx%d" % (candidate, w, h))
        refs[candidate] = crop(ref, w, 0, 0, cw, ch)
    nearest = sorted(candidates, key=lambda c: difference(shots[0, 0], refs[c], SAMPLE))[:KEPT]
    best = None
    for candidate in nearest:
        for (dx, dy), shot in shots.items():
            same = shot == refs[candidate]
            mean, far = (0.0, 0.0) if same else difference(shot, refs[candidate])
            if best is None or (mean, far) < best[:2]:
                best = (mean, far, candidate[:-4], dx, dy)
    ok = best[0] <= mean_limit and best[1] <= far_limit
    print("%s as %s at %+d,%+d: mean difference %.2f, %.2f%% of pixels off by more than 64 "
          "(allowed %s) -> %s" % (name, best[2], best[3], best[4], best[0], best[1], tolerance,
                                  "ok" if ok else "FAIL"), flush=True)
    failed |= not ok
sys.exit(1 if failed else 0)
