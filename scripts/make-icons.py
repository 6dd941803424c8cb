#!/usr/bin/env python3
"""Draws the program icon: resources/icons/zazeri.svg and zazeri-<size>.png.

One drawing, described once below as a list of shapes on a 256-unit square, is written both as SVG and as
PNG files at the sizes the desktop's icon theme asks for (the PNGs also serve as the window icon, since Qt
reads no SVG without an extra plugin). Only the standard library is used: the PNGs are rasterised here with
4 x 4 samples a pixel. Run it again after changing the drawing; the output is committed.
"""
import math
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "resources", "icons")
SIZES = (16, 24, 32, 48, 64, 128, 256)
SAMPLES = 4

NAVY = (0x2B, 0x4A, 0x7A)
FACE = (0xFF, 0xFF, 0xFF)
WEDGE = (0xF6, 0xC3, 0x6B)
RIM = (0xE8, 0x8A, 0x1A)
HAND = (0x1D, 0x2D, 0x44)

CENTRE = 128.0
RADIUS = 92.0


def clock_point(hour, length):
    angle = math.radians(hour * 30.0)
    return CENTRE + length * math.sin(angle), CENTRE - length * math.cos(angle)


# (kind, colour, parameters), painted in order.
SHAPES = [
    ("roundrect", NAVY, (8.0, 8.0, 248.0, 248.0, 44.0)),
    ("circle", FACE, (CENTRE, CENTRE, RADIUS)),
    # The evening hours after the end of the working day: the overtime the program counts.
    ("wedge", WEDGE, (CENTRE, CENTRE, RADIUS, 5.0, 8.0)),
    ("ring", RIM, (CENTRE, CENTRE, RADIUS, 10.0)),
]
for h in range(12):
    inner = 70.0 if h % 3 == 0 else 76.0
    SHAPES.append(("line", HAND, (*clock_point(h, inner), *clock_point(h, 82.0), 8.0 if h % 3 == 0 else 5.0)))
SHAPES += [
    ("line", HAND, (CENTRE, CENTRE, *clock_point(7.0, 50.0), 16.0)),
    ("line", HAND, (CENTRE, CENTRE, *clock_point(0.0, 72.0), 11.0)),
    ("circle", HAND, (CENTRE, CENTRE, 12.0)),
]


def clock_angle(x, y):
    """Degrees clockwise from twelve o'clock."""
    return math.degrees(math.atan2(x - CENTRE, CENTRE - y)) % 360.0


def inside(kind, p, x, y):
    if kind == "roundrect":
        x0, y0, x1, y1, r = p
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        dx = max(x0 + r - x, 0.0, x - (x1 - r))
        dy = max(y0 + r - y, 0.0, y - (y1 - r))
        return dx * dx + dy * dy <= r * r
    if kind == "circle":
        cx, cy, r = p
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    if kind == "ring":
        cx, cy, r, w = p
        d = math.hypot(x - cx, y - cy)
        return abs(d - r) <= w / 2
    if kind == "wedge":
        cx, cy, r, h0, h1 = p
        if (x - cx) ** 2 + (y - cy) ** 2 > r * r:
            return False
        return h0 * 30.0 <= clock_angle(x, y) <= h1 * 30.0
    if kind == "line":
        x0, y0, x1, y1, w = p
        vx, vy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * vx + (y - y0) * vy) / (vx * vx + vy * vy)))
        return math.hypot(x - x0 - t * vx, y - y0 - t * vy) <= w / 2
    raise ValueError(kind)


def render(size):
    scale = 256.0 / size
    rows = []
    for py in range(size):
        row = bytearray([0])  # PNG filter type "none"
        for px in range(size):
            r = g = b = a = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) * scale
                    y = (py + (sy + 0.5) / SAMPLES) * scale
                    colour = None
                    for kind, c, p in SHAPES:
                        if inside(kind, p, x, y):
                            colour = c
                    if colour:
                        r += colour[0]
                        g += colour[1]
                        b += colour[2]
                        a += 1
            if a:
                row += bytes((r // a, g // a, b // a, a * 255 // (SAMPLES * SAMPLES)))
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return rows


def png(size, rows):
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
            + chunk(b"IEND", b""))


def hexcolour(c):
    return "#%02x%02x%02x" % c


def svg():
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">']
    for kind, c, p in SHAPES:
        fill = hexcolour(c)
        if kind == "roundrect":
            x0, y0, x1, y1, r = p
            out.append(f'  <rect x="{x0:g}" y="{y0:g}" width="{x1 - x0:g}" height="{y1 - y0:g}" rx="{r:g}" '
                       f'fill="{fill}"/>')
        elif kind == "circle":
            out.append(f'  <circle cx="{p[0]:g}" cy="{p[1]:g}" r="{p[2]:g}" fill="{fill}"/>')
        elif kind == "ring":
            out.append(f'  <circle cx="{p[0]:g}" cy="{p[1]:g}" r="{p[2]:g}" fill="none" stroke="{fill}" '
                       f'stroke-width="{p[3]:g}"/>')
        elif kind == "wedge":
            cx, cy, r, h0, h1 = p
            (ax, ay), (bx, by) = clock_point(h0, r), clock_point(h1, r)
            out.append(f'  <path d="M {cx:g} {cy:g} L {ax:.2f} {ay:.2f} A {r:g} {r:g} 0 0 1 {bx:.2f} {by:.2f} Z" '
                       f'fill="{fill}"/>')
        elif kind == "line":
            x0, y0, x1, y1, w = p
            out.append(f'  <line x1="{x0:.2f}" y1="{y0:.2f}" x2="{x1:.2f}" y2="{y1:.2f}" stroke="{fill}" '
                       f'stroke-width="{w:g}" stroke-linecap="round"/>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main():
    with open(os.path.join(OUT, "zazeri.svg"), "w", encoding="utf-8") as f:
        f.write(svg())
    for size in SIZES:
        with open(os.path.join(OUT, f"zazeri-{size}.png"), "wb") as f:
            f.write(png(size, render(size)))


if __name__ == "__main__":
    main()
