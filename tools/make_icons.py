#!/usr/bin/env python3
"""Draws the program's icons (simple pictograms on a 32x32 grid) and writes them as PNG and SVG files.

Usage: make_icons.py ICON_DIR APP_ICON_DIR. The toolbar and tree icons go to ICON_DIR at 32x32
and, for screens scaled to 200 %, at 64x64 as <name>@2x.png (Qt loads those beside the plain
ones). The application icon goes to APP_ICON_DIR/<n>x<n>/apps/rt5064n.png and the clone file
icon to APP_ICON_DIR/<n>x<n>/mimetypes/ in the sizes desktops ask for, the grid scaled to each
size, and both as SVG to APP_ICON_DIR/scalable/. Uses the standard library only, so the artwork
can be regenerated anywhere; the files are committed under data/icons/ and data/desktop/hicolor/.
"""
import math
import struct
import sys
import zlib
from pathlib import Path

SIZE = 32
APP_ICON_NAME = "rt5064n"
APP_ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
# The icon of a clone file, named after its media type as desktops look it up.
FILE_ICON_NAME = "application-x-rt5064n-clone"
HIGH_DPI_SCALE = 2

# 3x5 glyphs for the letters and digits the icons carry.
FONT = {
    "A": ["010", "101", "111", "101", "101"], "B": ["110", "101", "110", "101", "110"], "C": ["011", "100", "100", "100", "011"],
    "D": ["110", "101", "101", "101", "110"], "E": ["111", "100", "110", "100", "111"],
    "F": ["111", "100", "110", "100", "100"], "I": ["111", "010", "010", "010", "111"],
    "K": ["101", "110", "100", "110", "101"], "L": ["100", "100", "100", "100", "111"],
    "M": ["101", "111", "111", "101", "101"], "N": ["101", "111", "111", "111", "101"],
    "O": ["010", "101", "101", "101", "010"], "P": ["110", "101", "110", "100", "100"],
    "R": ["110", "101", "110", "101", "101"], "S": ["011", "100", "010", "001", "110"],
    "W": ["101", "101", "111", "111", "101"], "1": ["010", "110", "010", "010", "111"],
    "2": ["110", "001", "010", "100", "111"], "3": ["110", "001", "010", "001", "110"],
    "4": ["101", "101", "111", "001", "001"], "0": ["010", "101", "101", "101", "010"],
    "!": ["010", "010", "010", "000", "010"], "?": ["110", "001", "010", "000", "010"],
}

BLACK = (30, 30, 30, 255)
WHITE = (255, 255, 255, 255)
GREY = (120, 120, 120, 255)
BLUE = (40, 90, 200, 255)
GREEN = (40, 150, 60, 255)
RED = (200, 40, 40, 255)
YELLOW = (240, 200, 40, 255)
ORANGE = (235, 130, 30, 255)
PAPER = (250, 250, 240, 255)
FOLDER = (230, 190, 90, 255)


class Canvas:
    def __init__(self, size=SIZE):
        self.size = size
        self.scale = size / SIZE
        self.px = [[(0, 0, 0, 0)] * size for _ in range(size)]
        # The same drawing as vector shapes on the grid, in painting order.
        self.shapes = []

    def span(self, first, last):
        """The pixels that grid cells first..last cover: at least one, clipped to the canvas."""
        lo = math.floor(first * self.scale)
        hi = max(lo + 1, math.floor((last + 1) * self.scale))
        return range(max(lo, 0), min(hi, self.size))

    def dot(self, x, y, c):
        self.fill(x, y, x, y, c)

    def fill(self, x0, y0, x1, y1, c):
        self.shapes.append(f'<rect x="{x0}" y="{y0}" width="{x1 - x0 + 1}" height="{y1 - y0 + 1}" '
                           f'fill="{svg_colour(c)}"/>')
        for y in self.span(y0, y1):
            for x in self.span(x0, x1):
                self.px[y][x] = c

    def frame(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.dot(x, y0, c)
            self.dot(x, y1, c)
        for y in range(y0, y1 + 1):
            self.dot(x0, y, c)
            self.dot(x1, y, c)

    def box(self, x0, y0, x1, y1, fill, edge=BLACK):
        self.fill(x0, y0, x1, y1, fill)
        self.frame(x0, y0, x1, y1, edge)

    def line(self, x0, y0, x1, y1, c):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            self.dot(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), c)

    def disc(self, cx, cy, r, c):
        # The grid's cells are centred on whole numbers plus a half.
        self.shapes.append(f'<circle cx="{cx + 0.5}" cy="{cy + 0.5}" r="{r + 0.5}" fill="{svg_colour(c)}"/>')
        # Pixel by pixel, so that a scaled disc stays round.
        for y in range(self.size):
            for x in range(self.size):
                gx = (x + 0.5) / self.scale - 0.5
                gy = (y + 0.5) / self.scale - 0.5
                if (gx - cx) ** 2 + (gy - cy) ** 2 <= r * r:
                    self.px[y][x] = c

    def text(self, x, y, s, c, scale=2):
        for ch in s:
            for row, bits in enumerate(FONT[ch]):
                for col, bit in enumerate(bits):
                    if bit == "1":
                        self.fill(x + col * scale, y + row * scale,
                                  x + col * scale + scale - 1, y + row * scale + scale - 1, c)
            x += 4 * scale

    def png(self):
        raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in self.px)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", self.size, self.size, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
                f'viewBox="0 0 {SIZE} {SIZE}" shape-rendering="crispEdges">\n'
                + "".join(f"  {shape}\n" for shape in self.shapes) + "</svg>\n")


def svg_colour(c):
    return "#%02x%02x%02x" % c[:3]


def radio(c, body=GREY):
    c.line(20, 2, 20, 9, BLACK)
    c.box(9, 8, 23, 29, body)
    c.box(11, 10, 21, 16, (170, 220, 170, 255))
    for y in (19, 22, 25):
        for x in (12, 16, 20):
            c.fill(x, y, x + 1, y + 1, BLACK)


def folder(c):
    c.box(3, 8, 14, 12, FOLDER)
    c.box(3, 11, 28, 26, FOLDER)


def note(c, mark):
    c.box(7, 3, 25, 28, PAPER)
    for y in range(8, 26, 4):
        c.line(10, y, 22, y, GREY)
    c.text(19, 20, mark, BLUE, 1)


def bank(c, colour, digit):
    c.box(4, 5, 27, 26, colour)
    c.text(8, 9, "B", WHITE)
    c.text(17, 11, digit, WHITE)


def warning(c, colour, mark):
    radio(c)
    c.disc(23, 23, 7, colour)
    c.text(22, 19, mark, WHITE, 1)


def page(c, arrow):
    """A bold triangle pointing the way the page turns; a bar beside it for the first or last page."""
    left = arrow in ("top", "previous")
    for i in range(11):
        x = 10 + i if left else 21 - i
        half = i * 7 // 10
        c.fill(x, 15 - half, x, 16 + half, BLUE)
    if arrow == "top":
        c.fill(6, 8, 8, 23, BLUE)
    elif arrow == "last":
        c.fill(23, 8, 25, 23, BLUE)


def com(c, digit):
    c.box(3, 9, 28, 22, (200, 210, 230, 255))
    c.text(5, 11, "C", BLACK)
    c.text(21, 11, digit, BLUE)
    c.fill(14, 13, 18, 18, BLACK)


def clone(c, direction, body=GREY):
    radio(c, body)
    c.line(1, 15, 7, 15, RED if direction == "write" else GREEN)
    if direction == "write":
        c.line(4, 12, 7, 15, RED)
        c.line(4, 18, 7, 15, RED)
    elif direction == "read":
        c.line(1, 15, 4, 12, GREEN)
        c.line(1, 15, 4, 18, GREEN)


def turn(c, back):
    """A curved arrow over the top: ending on the left for undo, on the right for redo."""
    flip = (lambda x: x) if back else (lambda x: 31 - x)
    points = [(16 + 9 * math.cos(math.pi * i / 12), 19 - 9 * math.sin(math.pi * i / 12)) for i in range(13)]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        for dy in (0, 1):
            c.line(flip(round(x0)), round(y0) + dy, flip(round(x1)), round(y1) + dy, BLUE)
    # The head at the arc's end, pointing down.
    tip = flip(7)
    for i in range(6):
        c.fill(tip - (5 - i), 20 + i, tip + (5 - i), 20 + i, BLUE)


ICONS = {
    "imgIcon_Tree_Rig": lambda c: radio(c),
    "imgIcon_Tree_Folder01": folder,
    "imgIcon_Tree_Note01": lambda c: note(c, "1"),
    "imgIcon_Tree_Note02": lambda c: note(c, "2"),
    "imgIcon_Tree_Bank0": lambda c: bank(c, BLUE, "0"),
    "imgIcon_Tree_Bank1": lambda c: bank(c, GREEN, "1"),
    "imgIcon_Tree_Bank2": lambda c: bank(c, ORANGE, "2"),
    "imgIcon_Tree_Bank3": lambda c: bank(c, RED, "3"),
    "imgIcon_Tree_WarnW_RB": lambda c: warning(c, YELLOW, "!"),
    "imgIcon_Tree_WarnE_RB": lambda c: warning(c, RED, "!"),
    "imgIcon_ADJTree_Rig": lambda c: (radio(c, (90, 110, 160, 255)), c.text(2, 2, "A", RED, 1)),
    "imgIcon_Bar_File_New": lambda c: (c.box(7, 3, 25, 28, PAPER), c.text(12, 12, "N", GREEN)),
    "imgIcon_Bar_File_Open": lambda c: (folder(c), c.text(11, 15, "O", BLACK)),
    "imgIcon_Bar_File_Save": lambda c: (c.box(4, 4, 27, 27, BLUE), c.box(9, 4, 22, 12, WHITE),
                                        c.box(8, 17, 23, 27, PAPER)),
    "imgIcon_Bar_Com1": lambda c: com(c, "1"),
    "imgIcon_Bar_Com2": lambda c: com(c, "2"),
    "imgIcon_Bar_Com3": lambda c: com(c, "3"),
    "imgIcon_Bar_Com4": lambda c: com(c, "4"),
    "imgIcon_Bar_Clone_Read": lambda c: clone(c, "read"),
    "imgIcon_Bar_Clone_Write": lambda c: clone(c, "write"),
    "imgIcon_Bar_Clone_Info": lambda c: (radio(c), c.disc(24, 24, 6, BLUE), c.text(23, 20, "I", WHITE, 1)),
    "imgIcon_Bar_Pcg_Pen": lambda c: (c.line(6, 26, 24, 8, BLACK), c.line(7, 26, 25, 8, ORANGE),
                                      c.line(8, 26, 26, 8, BLACK)),
    "imgIcon_Bar_Pcg_Fill": lambda c: (c.box(6, 10, 22, 26, BLUE), c.disc(25, 8, 3, BLUE)),
    "imgIcon_Bar_Pcg_Slider": lambda c: (c.line(4, 16, 27, 16, BLACK), c.box(12, 9, 17, 23, GREY)),
    "imgIcon_Bar_Page_Top": lambda c: page(c, "top"),
    "imgIcon_Bar_Page_Previous": lambda c: page(c, "previous"),
    "imgIcon_Bar_Page_Next": lambda c: page(c, "next"),
    "imgIcon_Bar_Page_Last": lambda c: page(c, "last"),
    "imgIcon_Bar_Page_Zoom": lambda c: (c.disc(13, 13, 8, BLACK), c.disc(13, 13, 6, PAPER),
                                        c.line(19, 19, 27, 27, BLACK), c.line(20, 19, 28, 27, BLACK)),
    "imgIcon_Bar_IO_Check": lambda c: (c.box(4, 6, 27, 25, PAPER), c.text(7, 11, "IO", GREEN)),
    "imgIcon_Bar_Flash_Write": lambda c: (c.box(6, 8, 25, 24, GREY), c.line(18, 4, 12, 16, YELLOW),
                                          c.line(12, 16, 20, 16, YELLOW), c.line(20, 16, 14, 28, YELLOW)),
    "imgIcon_Bar_Edit_Undo": lambda c: turn(c, True),
    "imgIcon_Bar_Edit_Redo": lambda c: turn(c, False),
    "imgIcon_Bar_Mch_Window": lambda c: (c.box(3, 5, 28, 26, WHITE), c.fill(4, 6, 27, 9, BLUE),
                                         c.line(4, 14, 27, 14, GREY), c.line(4, 19, 27, 19, GREY)),
}


def app_icon(c):
    """A radio with its memory coming out: the program's icon on the desktop."""
    clone(c, "read", (70, 100, 170, 255))


def file_icon(c):
    """A sheet of paper holding a radio's memory: the icon of a clone file."""
    c.box(5, 2, 26, 29, PAPER)
    for y in range(6, 27, 4):
        c.line(8, y, 14, y, GREY)
    c.box(17, 9, 24, 27, (70, 100, 170, 255))
    c.box(18, 11, 23, 15, (170, 220, 170, 255))
    c.line(22, 4, 22, 9, BLACK)


def drawn(draw, size=SIZE):
    canvas = Canvas(size)
    draw(canvas)
    return canvas


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    if isinstance(data, str):
        path.write_text(data)
    else:
        path.write_bytes(data)


def write_desktop_icon(app_icons, kind, name, draw):
    for size in APP_ICON_SIZES:
        write(app_icons / f"{size}x{size}" / kind / f"{name}.png", drawn(draw, size).png())
    write(app_icons / "scalable" / kind / f"{name}.svg", drawn(draw).svg())


def main():
    icons, app_icons = Path(sys.argv[1]), Path(sys.argv[2])
    for name, draw in ICONS.items():
        write(icons / f"{name}.png", drawn(draw).png())
        write(icons / f"{name}@{HIGH_DPI_SCALE}x.png", drawn(draw, SIZE * HIGH_DPI_SCALE).png())
    write_desktop_icon(app_icons, "apps", APP_ICON_NAME, app_icon)
    write_desktop_icon(app_icons, "mimetypes", FILE_ICON_NAME, file_icon)


if __name__ == "__main__":
    main()
