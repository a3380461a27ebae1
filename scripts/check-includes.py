#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Fails when the product's own headers and sources include one another in a circle, directly
or through other files, or when the rules include anything that needs more than Qt Core.
Usage: check-includes.py [SOURCE_DIR]"""
import re
import sys
from pathlib import Path

PRODUCT = ("app", "cards", "game", "platform", "rules")
# What the rules may include of the product's other folders: plain data and Qt Core services.
RULES_MAY_INCLUDE = {"cards/cardtypes.h", "cards/cardnames.h", "platform/random.h",
                     "platform/keptsettings.h"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
# Qt's headers by module path, which the include path of Qt Core alone still reaches.
GUI_INCLUDE = re.compile(r'^\s*#\s*include\s+<(Qt(?:Gui|Widgets|Network|DBus)/[^>]+)>', re.MULTILINE)


def includes(root):
    graph = {}
    for folder in PRODUCT:
        for path in sorted((root / folder).glob("*.[ch]*")):
            name = path.relative_to(root).as_posix()
            graph[name] = [inc for inc in INCLUDE.findall(path.read_text(encoding="utf-8"))
                           if (root / inc).exists()]
    return graph


def unit(name):
    # A header and its source are one unit: a.cpp including b.h and b.cpp including a.h is a
    # circle between a and b.
    return name.rsplit(".", 1)[0]


def circles(graph):
    units = {}
    for name, targets in graph.items():
        units.setdefault(unit(name), set()).update(unit(t) for t in targets if unit(t) != unit(name))
    found, state = [], {}

    def visit(node, path):
        state[node] = "open"
        for nxt in sorted(units.get(node, ())):
            if state.get(nxt) == "open":
                found.append(path[path.index(nxt):] + [nxt])
            elif nxt not in state:
                visit(nxt, path + [nxt])
        state[node] = "done"

    for node in sorted(units):
        if node not in state:
            visit(node, [node])
    return found


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)
    graph = includes(root)
    problems = [" -> ".join(circle) for circle in circles(graph)]
    for path in sorted((root / "rules").glob("*.[ch]*")):
        problems += [f"rules/{path.name} includes <{header}>, which needs more than Qt Core"
                     for header in GUI_INCLUDE.findall(path.read_text(encoding="utf-8"))]
    for name, targets in graph.items():
        if name.startswith("rules/"):
            problems += [f"{name} includes {t}, which the rules may not" for t in targets
                         if not t.startswith("rules/") and t not in RULES_MAY_INCLUDE]
    for problem in problems:
        print(f"check-includes: {problem}", file=sys.stderr)
    if problems:
        return 1
    print(f"check-includes: {len(graph)} files, no circles")
    return 0


if __name__ == "__main__":
    sys.exit(main())
