#!/usr/bin/env python3
"""Writes data/files/Drawing.dat: one layout sketch per line of layouts.txt.

Each sketch draws the front of the enclosure from left to right as its line
gives it (doors, inline panels and any return the run steps back at), the
returns at either end turned back from the front, and the notes of its
rises and post. Dimensions stand as the 8-character markers the cut sheet
fills in, so every sketch keeps its columns.

Run it after changing layouts.txt and commit its output with it.
"""
import os

MARGIN = 10
CELLS = {
    "I": "|========|",
    "R": "|-RETURN-|",
    "DL": "H-DOOR--->",
    "DR": "<---DOOR-H",
    "D": "<--DOOR-->",
    "B": "<--SLIDING--DOORS-->",
}
NOTES = {"P90": "Post 90", "P135": "Post 135"}


def read_layouts(path):
    for line in open(path):
        line = line.split("#")[0].strip()
        if not line:
            continue
        front, _, notes = line.partition("|")
        words = front.split()
        yield words[0], words[1:], notes.split()


def marker(token):
    return "***DR***" if token[0] in "DB" else "***%s***" % token


def cell(token):
    return CELLS[token] if token in CELLS else CELLS[token[0]]


def split_ends(front):
    """The returns at the left end (nearest the front first), the run, and
    the returns at the right end (nearest the front first)."""
    left = []
    while front and front[0][0] == "R":
        left.insert(0, front.pop(0))
    right = []
    while front and front[-1][0] == "R":
        right.insert(0, front.pop())
    return left, front, right


def side_rows(returns, left):
    rows = []
    for r in returns:
        for row in range(3):
            mark = marker(r) if row == 1 else " " * 8
            rows.append(mark + " |" if left else "| " + mark if row == 1 else "|")
    return rows


def sketch(front, notes):
    left, run, right = split_ends(list(front))
    cells = [cell(t) for t in run]
    width = sum(len(c) for c in cells)
    top = "".join(" " * ((len(c) - 8) // 2) + marker(t) + " " * ((len(c) - 8) // 2)
                  for t, c in zip(run, cells))
    lines = [(" " * MARGIN + top).rstrip(), " " * (MARGIN - 1) + "+" + "".join(cells) + "+"]
    lefts, rights = side_rows(left, True), side_rows(right, False)
    for i in range(max(len(lefts), len(rights))):
        line = lefts[i] if i < len(lefts) else " " * MARGIN
        if i < len(rights):
            line = line.ljust(MARGIN + width) + rights[i]
        lines.append(line.rstrip())
    rises = ["Rise ***%s***" % z for z in notes if z in ("Z1", "Z2")]
    if rises:
        lines.append("  " + "   ".join(rises))
    lines.extend("  " + NOTES[n] for n in notes if n in NOTES)
    return lines


def section(key, front, notes):
    lines = sketch(front, notes)
    # A bypass form's layout notes may leave their line open.
    if key.startswith("B"):
        lines.insert(0, "")
    return lines


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = []
    for key, front, notes in read_layouts(os.path.join(here, "layouts.txt")):
        out.append(key)
        out.extend('"%s"' % line for line in section(key, front, notes))
        out.append("END")
    path = os.path.join(here, "..", "files", "Drawing.dat")
    with open(path, "w", newline="\r\n") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
