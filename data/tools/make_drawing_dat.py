#!/usr/bin/env python3
"""Writes data/files/Drawing.dat: one plan sketch per layout key of the
hinged-door forms.

Each sketch is drawn from a small description of its layout family (how many
inline panels, returns and rises it has) and the letters of its key (the side
of the panel or return, the door's place at the wall or in the centre, the
hinge side, and a trailing 9 for a 90-degree post). Dimensions stand as the
8-character markers the cut sheet fills in, so every sketch keeps its columns.

Run it after changing a family below and commit its output with it.
"""
import itertools
import os

# Letter positions of each family's keys (a set of letters a position may
# hold) and whether a "9" may follow.
FAMILIES = {
    "D007": (["LR"], True), "D008": (["LR"], True), "D009": ([], False),
    "D010": (["FLR"], False), "D011": (["LR"], False), "D035": (["LR", "LR"], False),
    "D036": (["LR"], False), "D037": (["LR", "CW", "LR"], True), "D039": (["LR", "LR"], True),
    "D042": (["LR", "CW", "LR"], True), "D043": (["LR", "LR"], True), "D044": ([], False),
    "D046": (["CW", "LR", "LR"], False), "D047": (["LR", "LR"], False), "D048": (["LR"], False),
    "D049": (["LR", "LR"], True), "D050": (["LR", "LR"], True), "D051": (["LR", "LR"], False),
    "D055": (["LR", "CW", "LR"], True), "D056": (["LR", "LR"], True),
    "D057": (["LR", "CW", "LR"], True), "D058": (["LR"], False), "D060": (["LR", "LR"], False),
    "D130": (["LR", "LR"], True), "D131": (["LR", "CW", "LR"], False),
    "D132": (["LR", "LR"], False), "D133": (["LR"], False), "D134": (["LR", "LR"], False),
    "D135": (["LR", "LR", "LR"], False), "D142": (["LR", "LR", "LR"], False),
    "D143": (["LR", "LR", "LR"], False), "D144": (["LR", "LR"], True),
    "D145": (["LR", "LR", "LR"], True), "D146": (["LR", "LR", "LR"], True),
    "D149": (["LR", "LR", "LR"], True), "D150": (["LR", "LR"], True),
    "D217": (["LR", "LR"], False), "D221": (["LR"], True), "D222": (["LR", "LR"], True),
    "D223": (["LR"], True), "D224": (["LR", "LR"], True), "D225": (["LR", "LR"], True),
    "D231": (["LR"], True), "D238": (["LR", "LR"], False), "D239": (["LR"], True),
    "D240": (["LR", "LR"], True), "D241": (["LR", "W", "LR"], False), "D242": (["LR", "LR"], True),
    "D243": (["LR", "LR"], True), "D244": (["LR", "LR"], True), "D245": (["LR", "LR"], False),
    "D246": (["LR", "LR", "LR"], True), "D247": (["LR", "LR", "LR"], False),
    "D248": (["LR", "CW", "LR"], True), "D249": (["LR", "LR"], True),
    "D250": (["LR", "LR", "LR"], False), "D251": (["LR", "CW", "LR"], True),
    "D252": (["LR", "LR"], True), "253": (["LR", "CW", "LR"], False),
    "D254": (["LR", "LR", "LR"], False), "D255": (["LR"], True), "D256": (["LR", "LR"], True),
    "D257": (["LR", "LR"], True),
}

# Inline panels, returns and rises of a family; a family not listed has one
# inline and one return. Families without a door are listed in NO_DOOR.
LAYOUTS = {
    "D010": (0, 0, 0), "D011": (0, 0, 0), "D058": (0, 0, 0),
    "D007": (1, 0, 0), "D008": (2, 0, 0), "D009": (3, 0, 0),
    "D035": (1, 0, 0), "D036": (1, 0, 0), "D044": (1, 0, 0), "D046": (1, 0, 0),
    "D047": (1, 0, 0), "D048": (1, 0, 0), "D060": (1, 0, 0),
    "D042": (2, 1, 0), "D043": (2, 1, 0), "D143": (2, 1, 1), "D144": (3, 1, 1),
    "D145": (2, 2, 1), "D146": (2, 1, 1), "D142": (3, 1, 2), "D150": (4, 1, 2),
    "D051": (2, 2, 2), "D133": (2, 2, 2), "D135": (2, 2, 1),
    "D217": (0, 2, 0), "D224": (0, 1, 0), "D225": (0, 1, 1), "D231": (0, 2, 2),
    "D238": (0, 2, 0), "D239": (0, 2, 0), "D241": (0, 2, 1),
    "D222": (2, 2, 1), "D223": (2, 2, 2), "D240": (1, 2, 2), "D242": (1, 2, 2),
    "D243": (2, 1, 1), "D244": (2, 1, 0), "D245": (1, 2, 1), "D246": (1, 2, 1),
    "D247": (1, 2, 1), "D254": (1, 2, 1), "D221": (2, 2, 2),
    "D050": (2, 1, 2), "D055": (1, 1, 1), "D056": (1, 1, 1), "D057": (2, 1, 1),
    "D130": (1, 1, 2), "D131": (1, 1, 1), "D132": (1, 1, 1), "D134": (1, 1, 1),
    "D149": (1, 1, 2), "D248": (1, 1, 1), "D249": (1, 1, 1), "D250": (1, 2, 2),
    "D251": (1, 1, 1), "D252": (1, 1, 1), "253": (1, 1, 1), "D255": (1, 1, 1),
    "D256": (1, 1, 1), "D257": (1, 1, 1),
}
NO_DOOR = {"D007", "D008", "D009"}
MARGIN = 10
CELL = 10


def keys():
    for family, (positions, nine) in sorted(FAMILIES.items()):
        for letters in itertools.product(*positions):
            key = family + "".join(letters)
            yield family, key
            if nine:
                yield family, key + "9"


def decode(family, key):
    """Panel or return side, the door's place and the hinge side."""
    letters = key[len(family):].rstrip("9")
    side = letters[0] if len(letters) >= 2 else ("L" if family not in NO_DOOR else letters[:1] or "L")
    place = letters[1] if len(letters) == 3 else "W"
    hinge = letters[-1] if letters else "F"
    return side, place, hinge


def segments(family, key):
    inlines, returns, _ = LAYOUTS.get(family, (1, 1, 0))
    side, place, hinge = decode(family, key)
    panels = [("panel", "***I%d***" % (i + 1)) for i in range(inlines)]
    if family in NO_DOOR:
        return panels
    door = [("door", "***DR***", hinge)]
    # The door stands at the wall, away from the panels' side, unless it is
    # in the centre beside the return's post.
    door_left = side == "R"
    if returns and place == "C":
        door_left = side == "L"
    return door + panels if door_left else panels + door


def cell(segment):
    if segment[0] == "panel":
        return "|========|"
    hinge = segment[2]
    if hinge == "L":
        return "H-DOOR--->"
    if hinge == "R":
        return "<---DOOR-H"
    return "<--DOOR-->"


def sketch(family, key):
    inlines, returns, rises = LAYOUTS.get(family, (1, 1, 0))
    side, _, _ = decode(family, key)
    segs = segments(family, key)
    left_return = returns == 2 or (returns == 1 and side == "L")
    right_return = returns == 2 or (returns == 1 and side == "R")
    first, second = "***R1***", "***R2***"
    left_mark = first if left_return else ""
    right_mark = (second if left_return else first) if right_return else ""
    width = CELL * len(segs)
    lines = [(" " * MARGIN + "".join(" " + s[1] + " " for s in segs)).rstrip()]
    lines.append(" " * (MARGIN - 1) + "+" + "".join(cell(s) for s in segs) + "+")
    for row in range(3):
        left = (left_mark + " " if row == 1 else " " * (MARGIN - 1)) + "|" if left_return else " " * MARGIN
        right = "|" + (" " + right_mark if row == 1 else "") if right_return else ""
        line = (left + " " * width + right).rstrip()
        if line:
            lines.append(line)
    notes = []
    if rises:
        notes.append("Rise ***Z1***" + ("   Rise ***Z2***" if rises > 1 else ""))
    if returns:
        notes.append("Post " + ("90" if key.endswith("9") else "135"))
    lines.extend("  " + n for n in notes)
    return lines


def main():
    out = []
    for family, key in keys():
        out.append(key)
        out.extend('"%s"' % line for line in sketch(family, key))
        out.append("END")
    here = os.path.dirname(os.path.abspath(__file__))
    path = os.path.join(here, "..", "files", "Drawing.dat")
    with open(path, "w", newline="\r\n") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
