# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later

"""Draws the picture of the installer's welcome and finish pages from the
program's icon: a 164 by 314 pixel, 24-bit Windows bitmap (the size NSIS's
Modern UI lays those pages out for), the icon near the top on a light green
that darkens towards the bottom like the icon's grass. Only integer
arithmetic, so the same icon gives the same bytes everywhere.

    wizard_bitmap.py ICON.png OUTPUT.bmp
"""
import struct
import sys
import zlib

WIDTH = 164
HEIGHT = 314
ICON_TOP = 40
TOP_COLOUR = (240, 250, 235)
BOTTOM_COLOUR = (47, 125, 28)


def read_png(path):
    """The pixels of an 8-bit RGBA or RGB PNG without interlacing, as rows
    of (r, g, b, a)."""
    with open(path, "rb") as file:
        data = file.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path} is no PNG")
    position = 8
    header = None
    compressed = b""
    while position < len(data):
        length, kind = struct.unpack_from(">I4s", data, position)
        body = data[position + 8:position + 8 + length]
        position += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
    width, height, depth, colour_type, _, _, interlace = header
    channels = {6: 4, 2: 3}.get(colour_type)
    if depth != 8 or channels is None or interlace:
        sys.exit(f"{path}: only 8-bit RGBA or RGB PNGs without interlacing are read")
    raw = zlib.decompress(compressed)
    stride = width * channels
    rows = []
    previous = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        row = bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left = row[x - channels] if x >= channels else 0
            up = previous[x]
            upper_left = previous[x - channels] if x >= channels else 0
            if kind == 1:
                row[x] = (row[x] + left) & 0xFF
            elif kind == 2:
                row[x] = (row[x] + up) & 0xFF
            elif kind == 3:
                row[x] = (row[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                estimate = left + up - upper_left
                distances = (abs(estimate - left), abs(estimate - up), abs(estimate - upper_left))
                nearest = (left, up, upper_left)[distances.index(min(distances))]
                row[x] = (row[x] + nearest) & 0xFF
        previous = row
        pixels = [tuple(row[x:x + channels]) for x in range(0, stride, channels)]
        rows.append([pixel if channels == 4 else pixel + (255,) for pixel in pixels])
    return rows


def background(y):
    return tuple(top + (bottom - top) * y // (HEIGHT - 1) for top, bottom in zip(TOP_COLOUR, BOTTOM_COLOUR))


def draw(icon):
    left = (WIDTH - len(icon[0])) // 2
    picture = []
    for y in range(HEIGHT):
        row = [background(y)] * WIDTH
        if ICON_TOP <= y < ICON_TOP + len(icon):
            for x, (r, g, b, a) in enumerate(icon[y - ICON_TOP]):
                under = row[left + x]
                row[left + x] = tuple((over * a + base * (255 - a) + 127) // 255
                                      for over, base in zip((r, g, b), under))
        picture.append(row)
    return picture


def bmp(picture):
    """A bottom-up 24-bit BMP with a BITMAPINFOHEADER, at 96 dpi."""
    stride = (WIDTH * 3 + 3) // 4 * 4
    pixels = bytearray()
    for row in reversed(picture):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        pixels += line + bytes(stride - len(line))
    offset = 14 + 40
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    dots_per_metre = 3780
    info_header = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(pixels),
                              dots_per_metre, dots_per_metre, 0, 0)
    return file_header + info_header + bytes(pixels)


def main():
    icon_path, output_path = sys.argv[1:3]
    with open(output_path, "wb") as file:
        file.write(bmp(draw(read_png(icon_path))))


if __name__ == "__main__":
    main()
