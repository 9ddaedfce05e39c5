#!/usr/bin/env python3
"""Draws the wizard's pictures: the application icon and the picture at the
left of every page (120 x 223), both showing a two-line text display with its
function keys.

The icon is drawn for each pixel size by itself (iconN.png for N in
ICON_SIZES, and icon.svg), the wizard picture at 1x and natively at 2x
(wizard.png, wizard@2x.png), so that none is an enlarged bitmap.

Plain Python 3, standard library only. Run it from any directory; it writes
the pictures next to itself. The output is the same on every run, so the
committed PNGs can be checked against it.
"""

import array
import os
import struct
import zlib

# Shapes are drawn on a finer grid and averaged down, which smooths edges.
SUPERSAMPLE = 4


def rgb(hex_colour, alpha=1.0):
    """A colour "#rrggbb" as (r, g, b, a) floats from 0 to 1."""
    value = int(hex_colour.lstrip("#"), 16)
    return ((value >> 16) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0, alpha)


def mix(colour_a, colour_b, t):
    """The colour t of the way from colour_a to colour_b (0 <= t <= 1)."""
    return tuple(a + (b - a) * t for a, b in zip(colour_a, colour_b))


class Canvas:
    """An RGBA image. Shapes are given in design units; the picture has scale
    pixels per unit, so that a picture designed at 1x is drawn natively at
    2x rather than enlarged from the 1x bitmap.

    Samples are kept with premultiplied alpha, so that shapes on a clear
    background blend the same way as shapes on an opaque one."""

    def __init__(self, width, height, scale=1, supersample=SUPERSAMPLE):
        self.width = width * scale
        self.height = height * scale
        self.ss = supersample
        self.per_unit = supersample * scale  # samples per design unit
        self.sw = self.width * supersample
        self.sh = self.height * supersample
        self.samples = array.array("d", bytes(8 * 4 * self.sw * self.sh))

    def _blend(self, index, colour):
        r, g, b, a = colour
        if a <= 0.0:
            return
        s = self.samples
        i = 4 * index
        keep = 1.0 - a
        s[i] = r * a + s[i] * keep
        s[i + 1] = g * a + s[i + 1] * keep
        s[i + 2] = b * a + s[i + 2] * keep
        s[i + 3] = a + s[i + 3] * keep

    def _span(self, lo, hi, limit):
        """Sample indexes whose centres lie in [lo, hi) of design units."""
        first = max(0, int(lo * self.per_unit + 0.5 - 1e-9))
        last = min(limit, int(hi * self.per_unit + 0.5 - 1e-9))
        return range(first, last)

    def shape(self, x0, y0, x1, y1, inside, paint):
        """Blends paint(x, y) into every sample of the box x0..x1, y0..y1 for
        which inside(x, y) holds; x and y are sample centres in design units."""
        for sy in self._span(y0, y1, self.sh):
            y = (sy + 0.5) / self.per_unit
            row = sy * self.sw
            for sx in self._span(x0, x1, self.sw):
                x = (sx + 0.5) / self.per_unit
                if inside(x, y):
                    self._blend(row + sx, paint(x, y))

    def rect(self, x0, y0, x1, y1, colour):
        self.shape(x0, y0, x1, y1, lambda x, y: True, lambda x, y: colour)

    def round_rect(self, x0, y0, x1, y1, radius, colour, paint=None):
        def inside(x, y):
            cx = min(max(x, x0 + radius), x1 - radius)
            cy = min(max(y, y0 + radius), y1 - radius)
            return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius

        self.shape(x0, y0, x1, y1, inside, paint or (lambda x, y: colour))

    def vertical_gradient(self, x0, y0, x1, y1, radius, top, bottom):
        height = max(y1 - y0, 1e-9)
        self.round_rect(x0, y0, x1, y1, radius, None,
                        lambda x, y: mix(top, bottom, (y - y0) / height))

    def circle(self, cx, cy, radius, colour):
        self.shape(cx - radius, cy - radius, cx + radius, cy + radius,
                   lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius,
                   lambda x, y: colour)

    def polygon(self, points, colour):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]

        def inside(x, y):
            # Even-odd rule.
            crossings = False
            j = len(points) - 1
            for i, (xi, yi) in enumerate(points):
                xj, yj = points[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    crossings = not crossings
                j = i
            return crossings

        self.shape(min(xs), min(ys), max(xs), max(ys), inside, lambda x, y: colour)

    def line(self, points, width, colour):
        """A polyline of the given stroke width with round joints."""
        half = width / 2.0
        for (ax, ay), (bx, by) in zip(points, points[1:]):
            dx, dy = bx - ax, by - ay
            length2 = dx * dx + dy * dy or 1e-9

            def inside(x, y, ax=ax, ay=ay, dx=dx, dy=dy, length2=length2):
                t = min(max(((x - ax) * dx + (y - ay) * dy) / length2, 0.0), 1.0)
                px, py = ax + t * dx - x, ay + t * dy - y
                return px * px + py * py <= half * half

            self.shape(min(ax, bx) - half, min(ay, by) - half, max(ax, bx) + half,
                       max(ay, by) + half, inside, lambda x, y: colour)

    def pixels(self):
        """The picture as rows of 8-bit RGBA bytes, averaged down."""
        ss = self.ss
        n = ss * ss
        s = self.samples
        rows = []
        for py in range(self.height):
            row = bytearray()
            for px in range(self.width):
                total = [0.0, 0.0, 0.0, 0.0]
                for sy in range(py * ss, (py + 1) * ss):
                    base = 4 * (sy * self.sw + px * ss)
                    for k in range(4 * ss):
                        total[k % 4] += s[base + k]
                alpha = total[3] / n
                if alpha <= 0.0:
                    row += bytes(4)
                    continue
                colour = [min(max(total[k] / n / alpha, 0.0), 1.0) for k in range(3)]
                row += bytes(int(round(c * 255)) for c in colour + [min(alpha, 1.0)])
            rows.append(bytes(row))
        return rows


def write_png(path, width, rows):
    """Writes 8-bit RGBA rows as a PNG file."""

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\x00" + row for row in rows)  # filter type 0 on every row
    header = struct.pack(">IIBBBBB", width, len(rows), 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", header))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


# A 5 x 7 dot font for the display's text, one string of five bits per row.
FONT_5X7 = {
    " ": ["00000"] * 7,
    ".": ["00000", "00000", "00000", "00000", "00000", "01100", "01100"],
    "%": ["11000", "11001", "00010", "00100", "01000", "10011", "00011"],
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11111", "00010", "00100", "00010", "00001", "10001", "01110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "10001", "11001", "10101", "10011", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
}

# A 3 x 5 font for the key labels.
FONT_3X5 = {
    "F": ["111", "100", "110", "100", "100"],
    "1": ["010", "110", "010", "010", "111"],
    "2": ["110", "001", "010", "100", "111"],
    "3": ["110", "001", "010", "001", "110"],
    "4": ["101", "101", "111", "001", "001"],
}


def draw_text(canvas, font, text, x, y, dot, colour, pitch=None):
    """Draws text with its top left corner at x, y; every dot of a glyph is a
    square of size dot, placed every pitch pixels."""
    pitch = pitch or dot
    for ch in text:
        glyph = font[ch]
        for row, bits in enumerate(glyph):
            for col, bit in enumerate(bits):
                if bit == "1":
                    px = x + col * pitch
                    py = y + row * pitch
                    canvas.rect(px, py, px + dot, py + dot, colour)
        x += (len(glyph[0]) + 1) * pitch


# Colours shared by the pictures.
BODY_TOP = rgb("#eef0f2")
BODY_BOTTOM = rgb("#b9bec6")
BODY_EDGE = rgb("#5d6670")
BEZEL = rgb("#2c3138")
LCD_TOP = rgb("#c9e27a")
LCD_BOTTOM = rgb("#a3c54f")
LCD_DOT = rgb("#1f3310")
LCD_GHOST = rgb("#1f3310", 0.08)
KEY_TOP = rgb("#4f8fd6")
KEY_BOTTOM = rgb("#2a5f9e")
KEY_EDGE = rgb("#173a63")
KEY_LABEL = rgb("#ffffff")
SHIFT_TOP = rgb("#f2b44b")
SHIFT_BOTTOM = rgb("#d4891c")
GREY_KEY_TOP = rgb("#8d959f")
GREY_KEY_BOTTOM = rgb("#5f6770")


def draw_key(canvas, x0, y0, x1, y1, top, bottom, scale=None):
    """A key with its shadow, rim and highlight. With scale (pixels per unit
    of the 32-unit icon grid) the rim and highlight are whole pixels; the
    wizard picture gives none and keeps its own finer proportions."""
    if scale is None:
        radius = 1.5
        canvas.round_rect(x0, y0 + 0.6, x1, y1 + 0.6, radius, rgb("#000000", 0.35))
        canvas.round_rect(x0, y0, x1, y1, radius, KEY_EDGE)
        canvas.vertical_gradient(x0 + 0.5, y0 + 0.5, x1 - 0.5, y1 - 0.5, radius - 0.4, top,
                                 bottom)
        canvas.rect(x0 + 1.5, y0 + 0.8, x1 - 1.5, y0 + 1.4, rgb("#ffffff", 0.35))
        return
    rim = max(1, round(scale * 0.5))
    radius = scale
    canvas.round_rect(x0, y0 + rim, x1, y1 + rim, radius, rgb("#000000", 0.35))
    canvas.round_rect(x0, y0, x1, y1, radius, KEY_EDGE)
    canvas.vertical_gradient(x0 + rim, y0 + rim, x1 - rim, y1 - rim, max(radius - rim, 0), top,
                             bottom)
    canvas.rect(x0 + 2 * rim, y0 + rim, x1 - 2 * rim, y0 + 2 * rim, rgb("#ffffff", 0.35))


def draw_wizard(scale=1):
    """The wizard picture, 120 x 223 design units, at scale pixels per unit."""
    width, height = 120, 223
    c = Canvas(width, height, scale)

    # Background: a deep blue that lightens towards the top, with a soft
    # glow behind the display.
    c.rect(0, 0, width, height, rgb("#0f2a47"))
    c.shape(0, 0, width, height, lambda x, y: True,
            lambda x, y: mix(rgb("#3b78b5"), rgb("#0f2a47"), min(y / height * 1.3, 1.0)))
    c.shape(0, 0, width, height,
            lambda x, y: True,
            lambda x, y: rgb("#9fd0ff", max(0.0, 0.22 - ((x - 60) ** 2 + (y - 80) ** 2) / 30000)))
    # Thin diagonal light streaks.
    for offset in (-40, -10, 25):
        c.polygon([(offset, height), (offset + 10, height), (offset + 130, 0), (offset + 120, 0)],
                  rgb("#ffffff", 0.04))

    # The display unit.
    c.round_rect(13, 27, 109, 147, 8, rgb("#000000", 0.35))  # shadow
    c.round_rect(10, 24, 106, 144, 8, BODY_EDGE)
    c.vertical_gradient(11, 25, 105, 143, 7, BODY_TOP, BODY_BOTTOM)
    c.rect(18, 26.2, 98, 27, rgb("#ffffff", 0.7))  # highlight along the top

    # Bezel and liquid-crystal screen with two lines of text.
    c.round_rect(17, 33, 99, 67, 3, BEZEL)
    c.vertical_gradient(21, 37, 95, 63, 1, LCD_TOP, LCD_BOTTOM)
    for line in range(2):
        for col in range(12):
            # Faint cells behind the characters, as on a real dot display.
            x = 23 + col * 6
            y = 40 + line * 11
            c.rect(x, y, x + 5, y + 7, LCD_GHOST)
    draw_text(c, FONT_5X7, "PUMP 2   ON", 23, 40, 1, LCD_DOT)
    draw_text(c, FONT_5X7, "LEVEL  74.5%", 23, 51, 1, LCD_DOT)
    c.rect(21, 37, 95, 39, rgb("#ffffff", 0.18))  # glare

    # Function keys F1 to F4.
    for i in range(4):
        x0 = 18 + i * 21
        draw_key(c, x0, 75, x0 + 17, 88, KEY_TOP, KEY_BOTTOM)
        draw_text(c, FONT_3X5, "F" + str(i + 1), x0 + 5, 79, 1, KEY_LABEL)

    # SHIFT, the arrow keys, ESC and ENTER.
    draw_key(c, 18, 95, 35, 108, SHIFT_TOP, SHIFT_BOTTOM)
    c.polygon([(26.5, 98), (30.5, 102), (28.3, 102), (28.3, 105.5), (24.7, 105.5),
               (24.7, 102), (22.5, 102)], KEY_LABEL)
    draw_key(c, 39, 95, 56, 108, GREY_KEY_TOP, GREY_KEY_BOTTOM)
    c.polygon([(47.5, 98.5), (51.5, 104.5), (43.5, 104.5)], KEY_LABEL)
    draw_key(c, 60, 95, 77, 108, GREY_KEY_TOP, GREY_KEY_BOTTOM)
    c.polygon([(64.5, 98.5), (72.5, 98.5), (68.5, 104.5)], KEY_LABEL)
    draw_key(c, 81, 95, 98, 108, GREY_KEY_TOP, GREY_KEY_BOTTOM)
    c.line([(93, 98.5), (93, 103), (86, 103)], 1.4, KEY_LABEL)
    c.polygon([(84.5, 103), (87.5, 100.5), (87.5, 105.5)], KEY_LABEL)

    # Status lamps and a ventilation grille.
    c.circle(22, 119, 2, rgb("#1c7a2a"))
    c.circle(22, 119, 1.3, rgb("#53e36a"))
    c.circle(30, 119, 2, rgb("#6b2a1c"))
    c.circle(30, 119, 1.3, rgb("#a3432c"))
    for i in range(6):
        y = 116 + i * 4
        c.round_rect(58, y, 98, y + 1.6, 0.8, rgb("#6c7580", 0.8))

    # The cable from the display down to the controller.
    cable = [(58, 143), (58, 152), (56, 160), (48, 166), (40, 172), (38, 180), (40, 186)]
    c.line(cable, 4.2, rgb("#14181d"))
    c.line(cable, 2.4, rgb("#3b4450"))

    # The controller: a small module with terminals and lamps.
    c.round_rect(19, 187, 105, 219, 3, rgb("#000000", 0.35))
    c.round_rect(16, 184, 102, 216, 3, rgb("#3d444c"))
    c.vertical_gradient(17, 185, 101, 215, 2, rgb("#e4e6e9"), rgb("#aeb4bb"))
    c.rect(17, 185, 101, 191, rgb("#4a525c"))  # terminal strip
    for i in range(10):
        c.circle(22 + i * 8.3, 188, 1.5, rgb("#c7ccd2"))
    c.round_rect(34, 186.5, 46, 189.5, 1, rgb("#1e2328"))  # cable plug
    for i in range(8):
        lit = i in (0, 2, 3, 6)
        x = 22 + i * 6
        c.rect(x, 197, x + 3.5, 200, rgb("#41d35a") if lit else rgb("#38423a"))
    c.round_rect(74, 196, 97, 210, 1.5, rgb("#57606b"))
    c.rect(76, 198, 95, 208, rgb("#7d8793"))
    for i in range(3):
        c.rect(22, 204 + i * 3.5, 66, 205.4 + i * 3.5, rgb("#7b838d", 0.8))
    return c.width, c.pixels()


def draw_icon(c, size):
    """The application icon, the display unit seen from the front, on a
    canvas of size x size units. Every edge is put on a whole unit, worked
    out for this size, so that the screen, the text and the keys stay sharp
    at whatever size the icon is drawn; a 16-pixel icon has a layout of its
    own, and from 96 pixels on the screen shows real characters."""
    if size < 22:
        c.round_rect(0, 1, 16, 15, 2, BODY_EDGE)
        c.vertical_gradient(1, 2, 15, 14, 1.5, BODY_TOP, BODY_BOTTOM)
        c.rect(2, 3, 14, 10, BEZEL)
        c.vertical_gradient(3, 4, 13, 9, 0, LCD_TOP, LCD_BOTTOM)
        c.rect(4, 5, 10, 6, LCD_DOT)
        c.rect(4, 7, 12, 8, LCD_DOT)
        for i in range(4):
            x = 2 + i * 3
            c.rect(x, 11, x + 2, 13, KEY_TOP)
            c.rect(x, 12, x + 2, 13, KEY_BOTTOM)
        return

    # Laid out on a 32-unit grid, each place rounded to a whole pixel.
    u = size / 32.0

    def at(v):
        return round(v * u)

    def thick(v):
        return max(1, at(v))

    edge = thick(1)
    c.round_rect(edge, at(3), size, at(31), 3.5 * u, rgb("#000000", 0.3))  # shadow
    c.round_rect(0, at(2), size - edge, at(30), 3.5 * u, BODY_EDGE)
    c.vertical_gradient(edge, at(2) + edge, size - 2 * edge, at(30) - edge, 3.5 * u - edge,
                        BODY_TOP, BODY_BOTTOM)
    bx0, by0, bx1, by1 = at(2), at(5), size - edge - at(2), at(18)
    c.round_rect(bx0, by0, bx1, by1, 1.2 * u, BEZEL)
    lx0, ly0, lx1, ly1 = bx0 + edge, by0 + edge, bx1 - edge, by1 - edge
    c.vertical_gradient(lx0, ly0, lx1, ly1, 0.3 * u, LCD_TOP, LCD_BOTTOM)

    margin = thick(2)
    if size >= 96:
        # Two lines of dot-matrix text: 6 characters of 5 x 7 dots with a
        # dot of space around each, on a whole-pixel dot pitch.
        lines = ("PUMP 2", "LVL 74")
        pitch = min((lx1 - lx0 - 2 * margin) // (6 * 6 - 1), (ly1 - ly0 - 2 * margin) // 16)
        dot = pitch - 1 if pitch >= 3 else pitch
        x = lx0 + (lx1 - lx0 - (6 * 6 - 1) * pitch) // 2
        y = ly0 + (ly1 - ly0 - 16 * pitch) // 2
        for line, text in enumerate(lines):
            draw_text(c, FONT_5X7, text, x, y + line * 9 * pitch, dot, LCD_DOT, pitch)
    else:
        # Two lines of text, one dark block per character.
        cell_w, gap = thick(2), thick(1)
        cell_h = max(2, (ly1 - ly0 - 2 * margin - gap) // 2)
        y = ly0 + (ly1 - ly0 - 2 * cell_h - gap) // 2
        fits = (lx1 - lx0 - 2 * margin + gap) // (cell_w + gap)
        for line, cells in enumerate((min(5, fits - 2), min(7, fits))):
            for col in range(cells):
                x = lx0 + margin + col * (cell_w + gap)
                c.rect(x, y + line * (cell_h + gap), x + cell_w, y + line * (cell_h + gap) + cell_h,
                       LCD_DOT)

    # Four function keys, evenly spread under the screen.
    ky0, ky1 = at(21), at(26)
    gap = thick(2)
    key_w = (bx1 - bx0 - 2 * edge - 3 * gap) // 4
    kx = bx0 + edge + (bx1 - bx0 - 2 * edge - 4 * key_w - 3 * gap) // 2
    for i in range(4):
        x0 = kx + i * (key_w + gap)
        if size < 32:
            c.rect(x0, ky0, x0 + key_w, ky1, KEY_EDGE)
            c.rect(x0, ky0, x0 + key_w, ky1 - 1, KEY_TOP)
            c.rect(x0, ky0 + (ky1 - ky0) // 2, x0 + key_w, ky1 - 1, KEY_BOTTOM)
        else:
            draw_key(c, x0, ky0, x0 + key_w, ky1, KEY_TOP, KEY_BOTTOM, u)


class SvgCanvas:
    """The same drawing calls as Canvas, written out as SVG shapes: the
    scalable icon."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.shapes = []

    @staticmethod
    def _fill(colour):
        r, g, b, a = colour
        text = 'fill="#%02x%02x%02x"' % tuple(int(round(v * 255)) for v in (r, g, b))
        return text + (' fill-opacity="%g"' % a if a < 1.0 else "")

    def round_rect(self, x0, y0, x1, y1, radius, colour, fill=None):
        self.shapes.append('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" %s/>'
                           % (x0, y0, x1 - x0, y1 - y0, max(radius, 0), fill or self._fill(colour)))

    def rect(self, x0, y0, x1, y1, colour):
        self.round_rect(x0, y0, x1, y1, 0, colour)

    def vertical_gradient(self, x0, y0, x1, y1, radius, top, bottom):
        name = "g%d" % len(self.defs)
        stops = "".join('<stop offset="%d" stop-color="#%02x%02x%02x"/>'
                        % ((k,) + tuple(int(round(v * 255)) for v in colour[:3]))
                        for k, colour in enumerate((top, bottom)))
        self.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">%s</linearGradient>'
                         % (name, stops))
        self.round_rect(x0, y0, x1, y1, radius, None, 'fill="url(#%s)"' % name)

    def text(self):
        return ('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
                'viewBox="0 0 %d %d">\n<defs>%s</defs>\n%s\n</svg>\n'
                % (self.width, self.height, self.width, self.height, "".join(self.defs),
                   "\n".join(self.shapes)))


# Pixel sizes of the icon: the icon theme's sizes and their doubles for
# screens at 2x scaling, each drawn for itself.
ICON_SIZES = (16, 22, 24, 32, 44, 48, 64, 96, 128, 256, 512)


def draw_icon_png(size):
    c = Canvas(size, size, 1, SUPERSAMPLE if size <= 128 else 2)
    draw_icon(c, size)
    return size, c.pixels()


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    pictures = [("wizard.png", lambda: draw_wizard(1)), ("wizard@2x.png", lambda: draw_wizard(2))]
    pictures += [("icon%d.png" % n, lambda n=n: draw_icon_png(n)) for n in ICON_SIZES]
    for name, draw in pictures:
        width, rows = draw()
        write_png(os.path.join(here, name), width, rows)
    svg = SvgCanvas(256, 256)
    draw_icon(svg, 256)
    with open(os.path.join(here, "icon.svg"), "w", encoding="utf-8") as out:
        out.write(svg.text())


if __name__ == "__main__":
    main()
