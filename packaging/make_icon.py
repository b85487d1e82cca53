#!/usr/bin/env python3
"""Draws the programs' icon, a glass shower door beside a fixed panel seen
from the front, as a 128 x 128 PNG: make_icon.py OUT.png"""
import struct
import sys
import zlib

SIZE = 128
BLUE = (47, 93, 124, 255)
FRAME = (255, 255, 255, 255)
DOOR = (224, 247, 250, 255)
PANEL = (178, 235, 242, 255)
METAL = (55, 71, 79, 255)
CLEAR = (0, 0, 0, 0)

pixels = [[CLEAR] * SIZE for _ in range(SIZE)]


def rect(x0, y0, x1, y1, colour):
    for y in range(max(0, y0), min(SIZE, y1)):
        for x in range(max(0, x0), min(SIZE, x1)):
            pixels[y][x] = colour


def rounded(x0, y0, x1, y1, r, colour):
    for y in range(y0, y1):
        for x in range(x0, x1):
            cx = min(max(x, x0 + r), x1 - 1 - r)
            cy = min(max(y, y0 + r), y1 - 1 - r)
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                pixels[y][x] = colour


def glass(x0, y0, x1, y1, colour):
    rect(x0 - 3, y0 - 3, x1 + 3, y1 + 3, FRAME)
    rect(x0, y0, x1, y1, colour)
    # A glint across the glass.
    for t in range(0, 200):
        x = x0 + 8 + (x1 - x0 - 20) * t // 200
        y = y1 - 12 - (y1 - y0 - 36) * t // 200
        rect(x, y, x + 3, y + 2, FRAME)


rounded(4, 4, 124, 124, 16, BLUE)
glass(22, 20, 60, 108, DOOR)
glass(63, 20, 106, 108, PANEL)
rect(96, 52, 101, 76, METAL)   # the pull
rect(60, 32, 68, 42, METAL)    # the hinges
rect(60, 86, 68, 96, METAL)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in pixels)
png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)) +
       chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
with open(sys.argv[1], "wb") as out:
    out.write(png)
