#!/usr/bin/env python3
"""Writes the game's art set: one vector picture (SVG) per sprite name into
resources/Atlases/<atlas>/<sprite>.svg, and the atlas files that share another atlas's sheet.

One style for everything: flat shapes with bold dark outlines, a soft highlight on top, and a
palette per book (light: warm and bright; dark: deep, cool and violet). Every tile colour has
a shape of its own (body and symbol), so the board reads without colour. Heroes are drawn by
colour and class, enemies by type (their variants 2 and 3 recoloured and armed, bosses
crowned and larger, the dark book's in its palette), backgrounds per stage and book.

The names come from the tables the game reads (resources/data/datacsv/HeroDB.csv and
EnemyDB.csv) and from the sprite lists the game's code registers; the test
tests/content/sprite_pictures_test.cpp fails when a name the game uses has no picture.

Deterministic: the same files every run (no clock, no unseeded randomness). Old pictures of
the atlases written here are removed first, so a renamed sprite leaves no stale file.

usage: tools/gen_art.py [--out resources/Atlases]
"""
import argparse
import colorsys
import csv
import hashlib
import math
import os
import re
import shutil

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

INK = "#2b1b33"         # the outline of every shape (light book)
INK_DARK = "#120a1f"    # ... dark book
FONT = "DejaVu Sans"

# Tile colours: base, light, shade.
LIGHT = {
    "Red": ("#e8473d", "#ff9a86", "#a8262a"),
    "Yellow": ("#f7c52e", "#ffe98a", "#c98a0e"),
    "Blue": ("#3b87ea", "#93cbff", "#1f4fa6"),
    "Green": ("#4cbc48", "#a6ec8c", "#24782c"),
    "Purple": ("#9c56da", "#d6a6ff", "#5e2e98"),
    "Pink": ("#f27bb6", "#ffbfdc", "#b4467e"),
}
COLOURS = list(LIGHT)
HERO_COLOURS = ["Red", "Yellow", "Blue", "Purple", "Green"]


# ---------------------------------------------------------------------------------------------
# Colours and numbers


def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) / 255 for i in (0, 2, 4))


def hexc(r, g, b):
    f = lambda v: max(0, min(255, int(round(v * 255))))
    return "#%02x%02x%02x" % (f(r), f(g), f(b))


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexc(*[x + (y - x) * t for x, y in zip(ra, rb)])


def darkbook(c):
    """The dark book's version of a colour: deeper, cooler, towards violet."""
    r, g, b = rgb(c)
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    l = l * 0.72
    r, g, b = colorsys.hls_to_rgb(h, l, min(1, s * 0.9))
    return mix(hexc(r, g, b), "#3a2466", 0.28)


def hue_shift(c, d, sat=1.0):
    r, g, b = rgb(c)
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    r, g, b = colorsys.hls_to_rgb((h + d) % 1, l, min(1, s * sat))
    return hexc(r, g, b)


def seeded(name, k=0):
    """A steady number in [0, 1) from a name."""
    d = hashlib.sha256(("%s#%d" % (name, k)).encode()).digest()
    return int.from_bytes(d[:8], "big") / 2 ** 64


def f(v):
    """A number as SVG text, short and steady."""
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def pts(points):
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in points)


# ---------------------------------------------------------------------------------------------
# SVG writing


class Pic:
    """One picture: a viewBox of w x h units, shapes appended in drawing order."""

    def __init__(self, w, h, stretch=False, dark=False):
        self.w, self.h, self.stretch = w, h, stretch
        self.ink = INK_DARK if dark else INK
        self.defs, self.body = [], []
        self.ids = 0

    def sw(self, k=1.0):
        """The bold outline's width for this picture's size."""
        return max(1.2, min(self.w, self.h) * 0.055) * k

    def gid(self):
        self.ids += 1
        return "g%d" % self.ids

    def lin(self, top, bottom, x1=0, y1=0, x2=0, y2=1):
        i = self.gid()
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"><stop offset="0" stop-color="%s"/>'
                         '<stop offset="1" stop-color="%s"/></linearGradient>' % (i, f(x1), f(y1), f(x2), f(y2), top, bottom))
        return "url(#%s)" % i

    def rad(self, inner, outer, inner_op=1, outer_op=0):
        i = self.gid()
        self.defs.append('<radialGradient id="%s"><stop offset="0" stop-color="%s" stop-opacity="%s"/>'
                         '<stop offset="1" stop-color="%s" stop-opacity="%s"/></radialGradient>'
                         % (i, inner, f(inner_op), outer, f(outer_op)))
        return "url(#%s)" % i

    def add(self, s):
        self.body.append(s)

    @staticmethod
    def style(fill, stroke, width, opacity, extra=""):
        s = ' fill="%s"' % (fill or "none")
        if stroke:
            s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(width))
        if opacity is not None and opacity < 1:
            # A shape with one paint takes the opacity on that paint: the same pixels as the
            # element's opacity, without the picture-sized layer a renderer composes an element
            # opacity through (a background with twenty such highlights took 12 ms to draw).
            # A shape both filled and stroked keeps the element's opacity (its stroke must not
            # show the fill through).
            if not stroke:
                s += ' fill-opacity="%s"' % f(opacity)
            elif not fill:
                s += ' stroke-opacity="%s"' % f(opacity)
            else:
                s += ' opacity="%s"' % f(opacity)
        return s + extra

    def path(self, d, fill=None, stroke=None, width=None, opacity=None, extra=""):
        self.add('<path d="%s"%s/>' % (d, self.style(fill, stroke, width if width is not None else self.sw(), opacity, extra)))

    def poly(self, points, fill=None, stroke=None, width=None, opacity=None):
        self.add('<polygon points="%s"%s/>' % (pts(points), self.style(fill, stroke, width if width is not None else self.sw(), opacity)))

    def line(self, points, stroke, width=None, opacity=None):
        self.add('<polyline points="%s"%s/>' % (pts(points), self.style(None, stroke, width if width is not None else self.sw(), opacity)))

    def circle(self, cx, cy, r, fill=None, stroke=None, width=None, opacity=None):
        self.add('<circle cx="%s" cy="%s" r="%s"%s/>' % (f(cx), f(cy), f(r), self.style(fill, stroke, width if width is not None else self.sw(), opacity)))

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=None, width=None, opacity=None, rot=0):
        extra = ' transform="rotate(%s %s %s)"' % (f(rot), f(cx), f(cy)) if rot else ""
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (f(cx), f(cy), f(rx), f(ry), self.style(fill, stroke, width if width is not None else self.sw(), opacity, extra)))

    def rect(self, x, y, w, h, r=0, fill=None, stroke=None, width=None, opacity=None):
        self.add('<rect x="%s" y="%s" width="%s" height="%s" rx="%s"%s/>' % (f(x), f(y), f(w), f(h), f(r), self.style(fill, stroke, width if width is not None else self.sw(), opacity)))

    def text(self, x, y, size, s, fill="#ffffff", stroke=None, width=None):
        st = ' stroke="%s" stroke-width="%s" paint-order="stroke" stroke-linejoin="round"' % (stroke, f(width or size * 0.16)) if stroke else ""
        self.add('<text x="%s" y="%s" font-family="%s" font-weight="bold" font-size="%s" text-anchor="middle" fill="%s"%s>%s</text>'
                 % (f(x), f(y), FONT, f(size), fill, st, s))

    def embed(self, other, transform):
        """Draws another picture inside this one; its gradients are renamed so they keep theirs."""
        self.ids += 1
        tag = "e%d" % self.ids
        rename = lambda t: t.replace('id="g', 'id="%s' % tag).replace("url(#g", "url(#%s" % tag)
        self.defs.extend(rename(d) for d in other.defs)
        self.group(transform)
        self.body.extend(rename(b) for b in other.body)
        self.end()

    def group(self, transform):
        self.add('<g transform="%s">' % transform)

    def end(self):
        self.add("</g>")

    def svg(self):
        par = ' preserveAspectRatio="none"' if self.stretch else ""
        out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s"%s>'
               % (f(self.w), f(self.h), f(self.w), f(self.h), par)]
        if self.defs:
            out.append("<defs>" + "".join(self.defs) + "</defs>")
        out.extend(self.body)
        out.append("</svg>")
        return "\n".join(out) + "\n"


class Writer:
    def __init__(self, out):
        self.out = out
        self.count = 0
        self.atlases = set()
        # Sprites whose picture file has another name: atlas -> {sprite: file stem}, written
        # into the atlas's definition ("picture").
        self.renamed = {}

    @staticmethod
    def file_stem(name):
        # The power tiles' pictures are filed under "power"; their sprite names stay the game's.
        return name.replace("_special", "_power")

    def put(self, atlas, name, pic):
        folder = os.path.join(self.out, atlas)
        if atlas not in self.atlases:
            self.atlases.add(atlas)
            if os.path.isdir(folder):
                for old in os.listdir(folder):
                    if old.endswith(".svg"):
                        os.remove(os.path.join(folder, old))
            os.makedirs(folder, exist_ok=True)
        stem = self.file_stem(name)
        if stem != name:
            self.renamed.setdefault(atlas, {})[name] = stem
        with open(os.path.join(folder, stem + ".svg"), "w", encoding="utf-8", newline="\n") as fh:
            fh.write(pic.svg())
        self.count += 1

    def write_definitions(self):
        for atlas, sprites in sorted(self.renamed.items()):
            entries = ",\n".join('    "%s": {"picture": "%s"}' % (n, f) for n, f in sorted(sprites.items()))
            with open(os.path.join(self.out, atlas + ".json"), "w", encoding="utf-8", newline="\n") as fh:
                fh.write('{"sprites": {\n' + entries + "\n}}\n")


# ---------------------------------------------------------------------------------------------
# Shapes in a unit box (0..1), scaled by the caller


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    out = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def regular(cx, cy, r, n, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + i * 360 / n)), cy + r * math.sin(math.radians(rot + i * 360 / n))) for i in range(n)]


def rounded_poly_path(points, r):
    """A closed path through the points with rounded corners of radius r."""
    n = len(points)
    d = []
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        v1 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1, l2 = math.hypot(*v1), math.hypot(*v2)
        k = min(r, l1 / 2, l2 / 2)
        a = (p1[0] + v1[0] / l1 * k, p1[1] + v1[1] / l1 * k)
        b = (p1[0] + v2[0] / l2 * k, p1[1] + v2[1] / l2 * k)
        d.append(("M" if i == 0 else "L") + "%s %s Q%s %s %s %s" % (f(a[0]), f(a[1]), f(p1[0]), f(p1[1]), f(b[0]), f(b[1])))
    return " ".join(d) + " Z"


# The tile bodies: each colour its own silhouette in a 100 x 100 box.
def tile_body_path(colour):
    if colour == "Red":      # rounded square
        return rounded_poly_path([(10, 10), (90, 10), (90, 90), (10, 90)], 18)
    if colour == "Yellow":   # octagon
        return rounded_poly_path(regular(50, 50, 45, 8, -112.5), 8)
    if colour == "Blue":     # circle
        return "M50 6 A44 44 0 1 1 49.99 6 Z"
    if colour == "Green":    # diamond
        return rounded_poly_path([(50, 4), (96, 50), (50, 96), (4, 50)], 14)
    if colour == "Purple":   # hexagon
        return rounded_poly_path(regular(50, 50, 46, 6, -90), 9)
    # Pink: a four-petal flower
    return ("M50 10 C64 -2 86 14 76 30 C98 28 104 56 84 62 C96 80 74 100 60 86 C56 102 30 102 34 84 "
            "C14 96 -2 72 16 60 C-2 50 6 22 26 28 C18 10 40 0 50 10 Z")


# The colour's symbol in a 100 x 100 box.
def symbol_path(colour):
    if colour == "Red":      # flame
        return "M50 8 C62 28 82 38 80 62 C78 82 64 92 50 92 C34 92 20 80 20 62 C20 48 30 40 34 30 C38 42 44 46 48 46 C44 32 44 20 50 8 Z"
    if colour == "Yellow":   # lightning bolt
        return "M58 6 L22 56 L46 56 L38 94 L78 40 L54 40 Z"
    if colour == "Blue":     # drop
        return "M50 6 C58 26 80 46 80 64 C80 82 66 94 50 94 C34 94 20 82 20 64 C20 46 42 26 50 6 Z"
    if colour == "Green":    # leaf
        return "M16 84 C14 44 40 14 86 12 C88 56 62 86 22 86 Z M22 80 L60 40"
    if colour == "Purple":   # crescent moon
        return "M62 8 C36 12 18 32 18 54 C18 78 38 94 62 92 C74 91 84 86 90 78 C60 82 40 64 42 42 C43 26 52 14 62 8 Z"
    # Pink: heart
    return "M50 88 C28 72 10 58 10 38 C10 22 22 12 34 12 C42 12 48 18 50 24 C52 18 58 12 66 12 C78 12 90 22 90 38 C90 58 72 72 50 88 Z"


def draw_symbol(p, colour, x, y, size, fill, stroke, width=None, glow=None):
    """The colour's symbol in a size x size box at (x, y)."""
    s = size / 100
    if glow:
        p.circle(x + size / 2, y + size / 2, size * 0.62, fill=p.rad(glow, glow, 0.9, 0))
    p.group("translate(%s %s) scale(%s)" % (f(x), f(y), f(s)))
    w = (width if width is not None else p.sw()) / s
    d = symbol_path(colour)
    if colour == "Green":
        body, vein = d.split(" M22")
        p.path(body, fill=fill, stroke=stroke, width=w)
        p.path("M22" + vein, stroke=stroke, width=w * 0.7)
    else:
        p.path(d, fill=fill, stroke=stroke, width=w)
        # a small shine on the upper left
        p.ellipse(38, 34, 7, 4, fill="#ffffff", opacity=0.55, rot=-35)
    p.end()


def palette(colour, dark):
    base, hi, lo = LIGHT[colour]
    if dark:
        base, hi, lo = darkbook(base), darkbook(hi), darkbook(lo)
    return base, hi, lo


# ---------------------------------------------------------------------------------------------
# The board


def tile(colour, power, dark, diagonal, size=84):
    p = Pic(size, size, dark=dark)
    base, hi, lo = palette(colour, dark)
    s = size / 100
    p.group("scale(%s)" % f(s))
    w = p.sw() / s
    d = tile_body_path(colour)
    p.path(d, fill=lo, stroke=p.ink, width=w, extra=' transform="translate(0 3)"')
    p.path(d, fill=p.lin(hi, base), stroke=p.ink, width=w)
    # the upper shine
    p.ellipse(40, 26, 20, 8, fill="#ffffff", opacity=0.35, rot=-12)
    if power:
        p.path(d, fill="none", stroke="#ffd84a", width=w * 0.9, extra=' transform="translate(50 50) scale(0.84) translate(-50 -50)"')
        p.poly(star_points(80, 20, 12, 5), fill="#fff3a6", stroke=p.ink, width=w * 0.5)
    if diagonal:
        for cx, cy, rot in ((14, 14, 225), (86, 14, 315), (86, 86, 45), (14, 86, 135)):
            a = math.radians(rot)
            tip = (cx + 6 * math.cos(a), cy + 6 * math.sin(a))
            l = (cx + 6 * math.cos(a + 2.4), cy + 6 * math.sin(a + 2.4))
            r = (cx + 6 * math.cos(a - 2.4), cy + 6 * math.sin(a - 2.4))
            p.poly([tip, l, r], fill="#ffffff", stroke=p.ink, width=w * 0.35, opacity=0.85)
    p.end()
    return p


def tile_icon(colour, state, w=40, h=34):
    """The symbol on a tile (and the hero's attack icon): normal, _on (lit), _off (no hero of
    the colour in the battle: grey), _null (the hero card's, on its own)."""
    p = Pic(w, h)
    base, hi, lo = LIGHT[colour]
    size = min(w, h) * 0.98
    x, y = (w - size) / 2, (h - size) / 2
    if state == "off":
        draw_symbol(p, colour, x, y, size, "#b9b4bf", "#4a4452")
    elif state == "on":
        draw_symbol(p, colour, x, y, size, "#ffffff", p.ink, glow="#fff4b0")
    elif state == "null":
        draw_symbol(p, colour, x, y, size, base, p.ink)
    else:
        draw_symbol(p, colour, x, y, size, mix(hi, "#ffffff", 0.55), p.ink)
    return p


def special_icon(colour, n, on, w=46, h=38):
    """A power tile's symbol with its multiplier (x2 ... x6)."""
    p = Pic(w, h)
    base, hi, lo = LIGHT[colour]
    size = h * 0.95
    draw_symbol(p, colour, (w - size) / 2 - 4, (h - size) / 2, size, "#ffffff" if on else mix(hi, "#ffffff", 0.5), p.ink,
                glow="#fff4b0" if on else None)
    p.circle(w - 11, h - 11, 10, fill="#ffd84a", stroke=p.ink, width=p.sw(0.6))
    p.text(w - 11, h - 6.5, 12, "%d" % (n + 1), fill=p.ink)
    return p


def board(wr):
    A = "BattleAtlas"
    for c in COLOURS:
        for power in (False, True):
            for dark in (False, True):
                for diag in (False, True):
                    name = "Tile_%s%s%s%s" % (c, "1" if power else "", "_dark" if dark else "", "_diagonal" if diag else "")
                    wr.put(A, name, tile(c, power, dark, diag))
        for state in ("", "off", "on"):
            pic = tile_icon(c, state)
            wr.put(A, "%s_tileicon_00%s" % (c, "_" + state if state else ""), pic)
            wr.put("CollectionFXAtlas", "%s_tileicon_00%s" % (c, "_" + state if state else ""), pic)
        for n in range(1, 6):
            for on in (False, True):
                pic = special_icon(c, n, on)
                wr.put(A, "tile_icon_special_%s%d%s" % (c, n, "_on" if on else ""), pic)
                wr.put("CollectionFXAtlas", "tile_icon_special_%s%d%s" % (c, n, "_on" if on else ""), pic)
    # A stone block and the slime that covers a tile.
    p = Pic(84, 84)
    p.rect(6, 8, 72, 72, 10, fill="#5d5866", stroke=p.ink)
    p.rect(6, 5, 72, 70, 10, fill=p.lin("#b3adbb", "#7d7787"), stroke=p.ink)
    p.line([(20, 24), (34, 38), (30, 52)], "#4c4656", p.sw(0.5))
    p.line([(56, 20), (50, 34), (64, 46)], "#4c4656", p.sw(0.5))
    p.rect(14, 12, 30, 6, 3, fill="#ffffff", opacity=0.3)
    wr.put(A, "TileBlock", p)
    p = Pic(84, 84)
    p.path("M12 50 C6 26 30 8 46 14 C64 4 84 22 76 40 C88 58 72 80 54 74 C42 86 16 80 18 64 C8 62 8 54 12 50 Z",
           fill=p.lin("#aef06a", "#52a82a"), stroke=p.ink)
    for cx, cy, r in ((32, 34, 6), (54, 28, 4), (58, 54, 7), (34, 60, 4)):
        p.circle(cx, cy, r, fill="#e6ffc0", opacity=0.7)
    wr.put(A, "splash_fx_08", p)
    # The selection frames: a bright ring (gold for a power tile), corner marks when diagonal.
    for special in (False, True):
        for diag in (False, True):
            p = Pic(90, 90)
            colour = "#ffd84a" if special else "#ffffff"
            p.rect(4, 4, 82, 82, 20, fill="none", stroke=p.ink, width=9)
            p.rect(4, 4, 82, 82, 20, fill="none", stroke=colour, width=5)
            if diag:
                for x, y in ((4, 4), (86, 4), (86, 86), (4, 86)):
                    p.circle(x, y, 6, fill=colour, stroke=p.ink, width=2)
            wr.put(A, "TileHighlight%s%s" % ("_special" if special else "", "_diagonal" if diag else ""), p)
    for i in range(4):
        p = Pic(70, 70)
        wob = [3 * math.sin(i * 1.6 + k) for k in range(6)]
        p.path("M10 %s C10 %s 24 %s 35 %s C48 %s 60 %s 60 %s C62 %s 58 %s 35 %s C14 %s 8 %s 10 %s Z" % (
            f(40 + wob[0]), f(22 + wob[1]), f(12 + wob[2]), f(14 + wob[3]), f(10 + wob[4]), f(22 + wob[5]), f(40 + wob[0]),
            f(56 + wob[1]), f(62 + wob[2]), f(62 + wob[3]), f(62 + wob[4]), f(56 + wob[5]), f(40 + wob[0])),
            fill="#8ce05a", stroke=p.ink, opacity=0.8)
        p.circle(26 + wob[2], 28, 5, fill="#e6ffc0", opacity=0.8)
        wr.put(A, "TileBloby_0%d" % i, p)
    for name, h, rows in (("TileSingleChain", 26, 1), ("TileDualChain", 46, 2)):
        p = Pic(88, h)
        for r in range(rows):
            y = 13 + r * 20
            for k in range(5):
                x = 4 + k * 16.5
                p.ellipse(x + 8, y, 9, 6, fill="none", stroke=p.ink, width=6)
                p.ellipse(x + 8, y, 9, 6, fill="none", stroke="#c9c4d2" if k % 2 else "#9c96a8", width=3)
        wr.put(A, name, p)
    for diag in (False, True):
        p = Pic(88, 88)
        p.rect(3, 3, 82, 82, 16, fill="#1f1630", stroke="#0d0816", width=3)
        if diag:
            p.line([(10, 10), (78, 78)], "#3b2d52", 2)
            p.line([(78, 10), (10, 78)], "#3b2d52", 2)
        wr.put(A, "TileSlot%s" % ("_diagonal" if diag else ""), p)
    p = Pic(96, 96)
    p.circle(48, 48, 47, fill=p.rad("#fffbe0", "#ffd84a", 0.95, 0))
    wr.put(A, "TileGlow", p)
    for name, w, h in (("TileBridgeUp", 22, 16), ("TileBridgeLeft", 16, 22)):
        p = Pic(w, h)
        p.rect(1.5, 1.5, w - 3, h - 3, 4, fill="#ffe98a", stroke=p.ink, width=2)
        wr.put(A, name, p)
    # The fuse: a wooden bar, the rope, its burnt part, the frame over it, the wick's flame.
    p = Pic(600, 44, stretch=True)
    p.rect(2, 2, 596, 40, 20, fill=p.lin("#7a4d2c", "#4a2b17"), stroke=INK, width=3)
    p.rect(18, 12, 564, 20, 10, fill="#2b1a10")
    wr.put(A, "TimerBG", p)
    p = Pic(600, 44, stretch=True)
    p.rect(3, 3, 594, 38, 19, fill="none", stroke="#e8b35a", width=4)
    p.rect(1.5, 1.5, 597, 41, 20, fill="none", stroke=INK, width=2)
    for x in (24, 576):
        p.circle(x, 22, 5, fill="#ffd84a", stroke=INK, width=1.5)
    wr.put(A, "TimerFrame", p)
    p = Pic(560, 14, stretch=True)
    p.rect(0, 1, 560, 12, 6, fill=p.lin("#f3d79a", "#c4924a"))
    for k in range(28):
        p.line([(k * 20 + 4, 12), (k * 20 + 14, 2)], "#a9773a", 2.2)
    wr.put(A, "TimerRope", p)
    p = Pic(560, 14, stretch=True)
    p.rect(0, 1, 560, 12, 6, fill="#3b302c")
    for k in range(28):
        p.line([(k * 20 + 4, 12), (k * 20 + 14, 2)], "#241c19", 2.2)
    wr.put(A, "TimerBurnt", p)
    p = Pic(80, 80)
    p.poly(star_points(40, 40, 38, 16, 8), fill=p.rad("#ffffff", "#ff9a2e", 1, 0.6))
    p.poly(star_points(40, 40, 22, 10, 8, -67.5), fill="#fff3a6")
    wr.put(A, "TimerEndFX", p)
    p = Pic(24, 24)
    p.circle(12, 12, 11, fill=p.rad("#fff3a6", "#ff7a1e", 1, 0))
    p.path("M12 3 C16 9 18 12 18 15 C18 19 15 21 12 21 C9 21 6 19 6 15 C6 12 9 9 12 3 Z", fill="#ffb02e", stroke=INK, width=1.5)
    p.path("M12 10 C14 13 15 14 15 16 C15 18 13.5 19 12 19 C10.5 19 9 18 9 16 C9 14 10 13 12 10 Z", fill="#fff3a6")
    wr.put(A, "TimerWick", p)
    # The move hint.
    p = Pic(56, 40)
    p.poly([(4, 14), (34, 14), (34, 4), (52, 20), (34, 36), (34, 26), (4, 26)], fill="#ffffff", stroke=INK, width=3)
    wr.put(A, "SuggestionArrow", p)
    for diag in ("", "_diagonal"):
        p = Pic(96, 96)
        if diag:
            p.path(rounded_poly_path([(48, 4), (92, 48), (48, 92), (4, 48)], 14), fill=p.rad("#ffffff", "#fff4b0", 0.85, 0))
        else:
            p.rect(4, 4, 88, 88, 22, fill=p.rad("#ffffff", "#fff4b0", 0.85, 0))
        wr.put(A, "SuggestionGlow" + diag, p)


# ---------------------------------------------------------------------------------------------
# Backgrounds: the six stages, each light and dark


STAGES = {
    # sky top, sky bottom, far hills, near hills, trees, ground, bush, accent
    "forest": ("#7fc8f0", "#d6f0ff", "#8ccf8a", "#5aa856", "#2f7d3c", "#6dbb4a", "#3f9a3a", "#f7d35a"),
    "beach": ("#6fd0f2", "#e4f8ff", "#9fe0e0", "#e8d49a", "#3aa06a", "#f1dc9c", "#52b06a", "#ff8a5a"),
    "mountains": ("#8ab4e8", "#e0ecff", "#9aa6c8", "#7c88ab", "#4e7a5a", "#8ab06a", "#4f8a4a", "#ffffff"),
    "snow": ("#9fd0f0", "#f4fbff", "#d2e6f6", "#b4cfe6", "#4f7f8f", "#eef6ff", "#9fc0d4", "#ffffff"),
    "swamp": ("#9ab89a", "#dfe8c8", "#7d9a6a", "#5d7a4a", "#3d5a34", "#6d8a4a", "#4a6a34", "#c8e06a"),
    "desert": ("#f2c07a", "#fff0c8", "#f0b46a", "#dc9450", "#8a9a3a", "#f0c880", "#b48a3a", "#fff0a0"),
}
STAGE_ORDER = ["forest", "beach", "mountains", "snow", "swamp", "desert"]


def stage_palette(stage, variant):
    c = STAGES[stage]
    if variant == "_dark":
        return tuple(darkbook(x) for x in c)
    if variant == "_off":   # the faded look of a stage not yet reached
        return tuple(mix(x, "#bfbac8", 0.6) for x in c)
    return c


def hill_path(w, h, base_y, amp, n, phase):
    d = "M0 %s " % f(h)
    d += "L0 %s " % f(base_y)
    steps = 24
    for i in range(1, steps + 1):
        x = w * i / steps
        y = base_y - amp * (0.6 + 0.4 * math.sin(i / steps * math.pi * n + phase)) * (0.75 + 0.25 * math.cos(i * 1.7 + phase))
        d += "L%s %s " % (f(x), f(y))
    return d + "L%s %s Z" % (f(w), f(h))


def scene(p, stage, variant, w, h, x0=0):
    """The battle's scenery behind the enemies (w x h), drawn with x offset x0 for a half."""
    sky1, sky2, far, near, trees, ground, bush, accent = stage_palette(stage, variant)
    p.rect(0, 0, p.w, p.h, 0, fill=p.lin(sky1, sky2))
    p.group("translate(%s 0)" % f(-x0))
    if variant == "_dark":
        p.circle(w * 0.78, h * 0.2, 22, fill="#f4f0ff", stroke=p.ink, width=2)
        p.circle(w * 0.78 + 8, h * 0.2 - 4, 20, fill=sky1)
        for k in range(14):
            p.circle(seeded(stage, k) * w, seeded(stage, k + 50) * h * 0.45, 1.6, fill="#ffffff", opacity=0.8)
    else:
        p.circle(w * 0.2, h * 0.2, 24, fill="#fff3a6", stroke=p.ink, width=2)
        for k in range(3):
            cx, cy = w * (0.45 + 0.22 * k), h * (0.14 + 0.06 * (k % 2))
            for dx, r in ((-16, 12), (0, 17), (17, 11)):
                p.circle(cx + dx, cy, r, fill="#ffffff", opacity=0.9)
    p.path(hill_path(w, h, h * 0.62, h * 0.22, 3, 0.5), fill=far, stroke=p.ink, width=2.5)
    if stage == "mountains" or stage == "snow":
        for k in range(4):
            x = w * (0.12 + 0.26 * k)
            p.poly([(x - 60, h * 0.7), (x, h * 0.28), (x + 60, h * 0.7)], fill=near, stroke=p.ink, width=2.5)
            p.poly([(x - 16, h * 0.4), (x, h * 0.28), (x + 16, h * 0.4), (x, h * 0.44)], fill="#ffffff")
    p.path(hill_path(w, h, h * 0.8, h * 0.16, 4, 2.1), fill=near, stroke=p.ink, width=2.5)
    p.rect(-2, h * 0.86, w + 4, h * 0.16, 0, fill=ground, stroke=p.ink, width=2.5)
    p.end()


def backgrounds(wr):
    for dark, atlas in ((False, "BattleAtlas"), (True, "BattleAtlasDark")):
        variant = "_dark" if dark else ""
        for si, stage in enumerate(STAGE_ORDER):
            parts = 3 if (si == 0 and not dark) else 2
            for k in range(parts):
                p = Pic(360, 260, stretch=True, dark=dark)
                # _1 is the left half and _0 the right one; a third part repeats the left.
                x0 = 0 if k != 0 else 360
                scene(p, stage, variant, 720, 260, x0)
                wr.put(atlas, "battle_bg_%02d_%d" % (si, k), p)
    for variant in ("", "_dark", "_off"):
        for stage in STAGE_ORDER:
            sky1, sky2, far, near, trees, ground, bush, accent = stage_palette(stage, variant)
            dark = variant == "_dark"
            p = Pic(720, 110, stretch=True, dark=dark)
            p.path(hill_path(720, 110, 50, 40, 3, seeded(stage)), fill=far, stroke=p.ink, width=3)
            p.path(hill_path(720, 110, 80, 26, 5, 1 + seeded(stage, 1)), fill=near, stroke=p.ink, width=3)
            wr.put("BattleAtlas", "res_%s_hills%s" % (stage, variant), p)
            p = Pic(720, 100, stretch=True, dark=dark)
            for k in range(16):
                x = 22 + k * 46 + 10 * seeded(stage, k)
                top = 20 + 24 * seeded(stage, k + 20)
                p.rect(x - 4, 70, 8, 30, 2, fill=mix(trees, "#5a3a1a", 0.6), stroke=p.ink, width=2)
                if stage in ("snow", "mountains"):
                    p.poly([(x - 24, 80), (x, top), (x + 24, 80)], fill=trees, stroke=p.ink, width=2.5)
                    if stage == "snow":
                        p.poly([(x - 9, top + 20), (x, top), (x + 9, top + 20)], fill="#ffffff")
                elif stage == "desert":
                    p.rect(x - 7, top + 10, 14, 80 - top, 7, fill=trees, stroke=p.ink, width=2.5)
                    p.rect(x - 20, top + 30, 8, 20, 4, fill=trees, stroke=p.ink, width=2)
                elif stage == "beach":
                    p.path("M%s 90 Q%s %s %s %s" % (f(x), f(x + 4), f(top + 30), f(x + 8), f(top + 8)), stroke=mix(trees, "#8a5a2a", 0.6), width=5)
                    for a in (-60, -20, 20, 60):
                        ax = x + 8 + 24 * math.sin(math.radians(a))
                        p.path("M%s %s Q%s %s %s %s" % (f(x + 8), f(top + 8), f((x + 8 + ax) / 2), f(top - 6), f(ax), f(top + 14)), stroke=trees, width=6)
                else:
                    p.circle(x, top + 22, 22, fill=trees, stroke=p.ink, width=2.5)
                    p.circle(x - 8, top + 14, 7, fill=mix(trees, "#ffffff", 0.25))
            wr.put("BattleAtlas", "res_%s_trees%s" % (stage, variant), p)
            p = Pic(360, 90, stretch=True, dark=dark)
            p.rect(0, 0, 360, 90, 0, fill=p.lin(mix(ground, "#ffffff", 0.12), mix(ground, "#000000", 0.15)))
            for k in range(12):
                x = seeded(stage, k + 40) * 340 + 10
                y = 14 + seeded(stage, k + 60) * 64
                p.line([(x - 5, y + 4), (x, y - 4), (x + 5, y + 4)], mix(ground, "#000000", 0.3), 2)
            wr.put("BattleAtlas", "res_%s_grass%s" % (stage, variant), p)
            p = Pic(720, 50, stretch=True, dark=dark)
            for k in range(20):
                x = k * 38 + 12 * seeded(stage, k + 80)
                p.circle(x, 40, 20 + 6 * seeded(stage, k + 90), fill=bush, stroke=p.ink, width=2.5)
            for k in range(7):
                p.circle(30 + k * 104, 30, 4, fill=accent, stroke=p.ink, width=1.5)
            wr.put("BattleAtlas", "res_%s_bush%s" % (stage, variant), p)
        p = Pic(720, 150, stretch=True, dark=variant == "_dark")
        sky1, sky2 = stage_palette("forest", variant)[:2]
        p.rect(0, 0, 720, 150, 0, fill=p.lin(sky1, sky2))
        for k in range(4):
            cx, cy = 90 + k * 180, 50 + 30 * (k % 2)
            for dx, r in ((-22, 16), (0, 24), (24, 15)):
                p.circle(cx + dx, cy, r, fill="#ffffff", opacity=0.5 if variant == "_dark" else 0.85)
        wr.put("BattleAtlas", "res_sky" + variant, p)
    # The strip under the scenery, the bottom gradient, the arena's sides and torches.
    for atlas, name, dark in (("BattleAtlas", "main", False), ("guanqia_dark", "main_dark", True)):
        p = Pic(720, 60, stretch=True, dark=dark)
        wood = "#8a5a34" if not dark else darkbook("#8a5a34")
        p.rect(0, 0, 720, 60, 0, fill=p.lin(mix(wood, "#ffffff", 0.15), mix(wood, "#000000", 0.25)))
        p.rect(0, 0, 720, 8, 0, fill=mix(wood, "#ffe0a0", 0.4))
        for k in range(9):
            p.line([(k * 80 + 40, 12), (k * 80 + 40, 56)], mix(wood, "#000000", 0.35), 2)
        p.rect(0, 0, 720, 60, 0, fill="none", stroke=p.ink, width=3)
        wr.put(atlas, name, p)
    p = Pic(360, 40, stretch=True)
    p.rect(0, 0, 360, 40, 0, fill=p.lin("#000000", "#000000", 0, 1, 0, 0), opacity=0.45)
    wr.put("BattleAtlas", "BottomGradient", p)
    p = Pic(180, 260, stretch=True)
    p.rect(0, 0, 180, 260, 0, fill=p.lin("#8a7a6a", "#5a4a3a"), stroke=INK, width=3)
    for r in range(8):
        for c in range(3):
            p.rect(c * 60 + (30 if r % 2 else 0) - 28, r * 33 + 2, 56, 29, 4, fill="#9a8a7a", stroke=INK, width=2)
    wr.put("BattleAtlas", "arena_side", p)
    p = Pic(640, 60, stretch=True)
    for x in (60, 580):
        p.rect(x - 6, 20, 12, 40, 3, fill="#6a4a2a", stroke=INK, width=2)
        p.path("M%s 24 C%s 10 %s 8 %s 0 C%s 8 %s 10 %s 24 Z" % (f(x - 12), f(x - 12), f(x - 4), f(x), f(x + 4), f(x + 12), f(x + 12)), fill="#ffb02e", stroke=INK, width=2)
    wr.put("BattleAtlas", "arena_torches", p)


# ---------------------------------------------------------------------------------------------
# Heroes: by colour and class


CLASS_LOOK = {
    "Royal": "crown", "Samurai": "topknot", "Pirate": "tricorn", "Nomad": "turban", "Undead": "hood", "Winter": "furhat",
}
SKINS = ["#f6d2b0", "#e8b48a", "#c98e62", "#9a6a48", "#f0c8a0"]


def hero_portrait(prefix, colour, cls, dark, size=96):
    p = Pic(size, size, dark=dark)
    base, hi, lo = palette(colour, dark)
    s = size / 100
    p.group("scale(%s)" % f(s))
    w = p.sw() / s
    undead = cls == "Undead"
    skin = "#dfe6d2" if undead else SKINS[int(seeded(prefix) * len(SKINS))]
    # the colour's disc behind the hero
    p.circle(50, 50, 47, fill=p.lin(hi, base), stroke=p.ink, width=w)
    # shoulders in the colour
    p.path("M14 100 C16 78 30 70 50 70 C70 70 84 78 86 100 Z", fill=lo, stroke=p.ink, width=w)
    p.path("M40 72 L50 84 L60 72 Z", fill=mix(hi, "#ffffff", 0.4), stroke=p.ink, width=w * 0.6)
    # head
    p.ellipse(50, 48, 22, 24, fill=skin, stroke=p.ink, width=w)
    # eyes: two dark ovals with a shine, a brow by class
    for ex in (41, 59):
        p.ellipse(ex, 50, 3.6, 4.6, fill=p.ink)
        p.circle(ex + 1, 48.5, 1.3, fill="#ffffff")
    if undead:
        p.ellipse(41, 50, 5, 6, fill="#3a2a4a")
        p.ellipse(59, 50, 5, 6, fill="#3a2a4a")
        p.circle(41, 50, 2, fill="#9cff8a")
        p.circle(59, 50, 2, fill="#9cff8a")
    p.path("M44 60 Q50 65 56 60", stroke=p.ink, width=w * 0.6)
    p.ellipse(36, 57, 3.5, 2.2, fill="#ff8a8a", opacity=0.5)
    p.ellipse(64, 57, 3.5, 2.2, fill="#ff8a8a", opacity=0.5)
    look = CLASS_LOOK.get(cls, "crown")
    metal = "#ffd84a"
    if look == "crown":
        p.poly([(30, 34), (32, 16), (41, 26), (50, 12), (59, 26), (68, 16), (70, 34)], fill=metal, stroke=p.ink, width=w)
        p.circle(50, 26, 3, fill=base, stroke=p.ink, width=w * 0.4)
    elif look == "topknot":
        p.path("M28 40 C28 20 72 20 72 40 Z", fill="#2a2230", stroke=p.ink, width=w)
        p.circle(50, 18, 7, fill="#2a2230", stroke=p.ink, width=w)
        p.rect(27, 34, 46, 7, 3, fill=base, stroke=p.ink, width=w * 0.7)
    elif look == "tricorn":
        p.path("M18 36 C30 28 40 14 50 14 C60 14 70 28 82 36 C66 32 34 32 18 36 Z", fill="#2a2230", stroke=p.ink, width=w)
        p.circle(50, 25, 4, fill="#ffffff", stroke=p.ink, width=w * 0.4)
        p.path("M56 46 L66 46 L66 54 L56 54 Z", fill=p.ink)
        p.line([(30, 42), (70, 40)], p.ink, w * 0.4)
    elif look == "turban":
        p.path("M26 40 C22 18 78 18 74 40 C66 34 34 34 26 40 Z", fill=mix(base, "#ffffff", 0.35), stroke=p.ink, width=w)
        p.circle(50, 28, 4, fill=metal, stroke=p.ink, width=w * 0.5)
    elif look == "hood":
        p.path("M24 60 C20 20 80 20 76 60 C72 40 28 40 24 60 Z", fill=lo, stroke=p.ink, width=w)
    else:  # furhat
        p.path("M26 38 C26 18 74 18 74 38 Z", fill=mix(base, "#ffffff", 0.2), stroke=p.ink, width=w)
        p.rect(24, 32, 52, 10, 5, fill="#f4f0ea", stroke=p.ink, width=w)
    # a steady per-hero touch: a badge of the colour's symbol
    p.end()
    draw_symbol(p, colour, size * 0.70, size * 0.70, size * 0.26, base, p.ink)
    return p


def whisp(size=96):
    p = Pic(size, size)
    p.circle(48, 48, 45, fill=p.rad("#ffffff", "#b8e6ff", 1, 0.4))
    p.path("M48 20 C64 20 72 34 70 50 C68 66 60 78 48 84 C36 78 28 66 26 50 C24 34 32 20 48 20 Z", fill="#e8f6ff", stroke=INK, width=p.sw())
    for ex in (40, 56):
        p.ellipse(ex, 48, 3.4, 4.4, fill=INK)
    p.path("M42 60 Q48 64 54 60", stroke=INK, width=p.sw(0.6))
    return p


def read_table(name):
    path = os.path.join(ROOT, "resources", "data", "datacsv", name)
    with open(path, encoding="utf-8") as fh:
        rows = list(csv.reader(fh))
    header = rows[0]
    return [dict(zip(header, r)) for r in rows[2:] if r and r[0]]


def heroes(wr):
    A = "CombatantAtlas"
    wr.put(A, "profile_Whisp", whisp())
    for h in read_table("HeroDB.csv"):
        dark = bool(h.get("dark"))
        portrait = hero_portrait(h["prefix"], h["tile"], h["class"], dark)
        wr.put(A, "profile_" + h["prefix"], portrait)
        # What a battle drops of the hero: its token (a coin with the portrait) and its figure.
        base, hi, lo = palette(h["tile"], dark)
        p = Pic(40, 40)
        p.circle(20, 21, 18, fill="#c98a0e", stroke=INK, width=2.2)
        p.circle(20, 20, 18, fill="#ffd84a", stroke=INK, width=2.2)
        p.embed(portrait, "translate(6 6) scale(0.29)")
        wr.put("CollectionFXAtlas", "token_" + h["prefix"], p)
        p = Pic(40, 48)
        p.rect(6, 38, 28, 8, 3, fill=lo, stroke=INK, width=2)
        p.embed(portrait, "translate(2 2) scale(0.375)")
        wr.put("CollectionFXAtlas", "fig_" + h["prefix"], p)
    # A reward of a hero not named yet (the offers' random token and figure): the same coin and
    # stand with a question mark in place of the portrait.
    p = Pic(40, 40)
    p.circle(20, 21, 18, fill="#c98a0e", stroke=INK, width=2.2)
    p.circle(20, 20, 18, fill="#ffd84a", stroke=INK, width=2.2)
    p.text(20, 27, 20, "?", fill="#ffffff", stroke=INK, width=2)
    wr.put("CollectionFXAtlas", "token_random", p)
    p = Pic(40, 48)
    p.rect(6, 38, 28, 8, 3, fill="#8a8898", stroke=INK, width=2)
    p.ellipse(20, 22, 13, 16, fill=p.lin("#d8d4e8", "#8a8898"), stroke=INK, width=2)
    p.text(20, 29, 20, "?", fill="#ffffff", stroke=INK, width=2)
    wr.put("CollectionFXAtlas", "fig_random", p)
    p = Pic(40, 40)
    p.ellipse(20, 26, 15, 10, fill=p.lin("#e8c890", "#b07a3a"), stroke=INK, width=2)
    for x, y, c in ((14, 18, "#e8473d"), (22, 14, "#3ed07a"), (27, 21, "#ffd84a")):
        p.circle(x, y, 5, fill=c, stroke=INK, width=1.5)
    p.text(20, 33, 12, "?", fill="#ffffff", stroke=INK, width=1.5)
    wr.put("CollectionFXAtlas", "ingredient_random", p)
    for c in HERO_COLOURS:
        wr.put(A, "%s_tileicon_00_null" % c, tile_icon(c, "null"))
        p = Pic(88, 12, stretch=True)
        base, hi, lo = LIGHT[c]
        p.rect(1, 1, 86, 10, 5, fill=p.lin(hi, base), stroke=INK, width=1.5)
        p.rect(6, 2.5, 60, 2.5, 1.2, fill="#ffffff", opacity=0.5)
        wr.put(A, "progress_bar_" + c.lower(), p)
    for dark in (False, True):
        sfx = "_dark" if dark else ""
        p = Pic(112, 112, dark=dark)
        card = "#f3e6cf" if not dark else "#3a2e52"
        p.rect(4, 4, 104, 104, 18, fill=p.lin(mix(card, "#ffffff", 0.3), card), stroke=p.ink, width=4)
        p.rect(12, 90, 88, 10, 5, fill=mix(card, "#000000", 0.2))
        wr.put(A, "HeroBg" + sfx, p)
        for name, colour in (("HeroStars", "#ffd84a"), ("HeroSixthStar", "#ff6ad0")):
            p = Pic(14, 14, dark=dark)
            p.poly(star_points(7, 7.5, 6.6, 3, 5), fill=colour if not dark else darkbook(colour), stroke=p.ink, width=1.3)
            wr.put(A, name + sfx, p)
    glow = lambda colour, op=0.9: (lambda p: p.circle(56, 56, 55, fill=p.rad(colour, colour, op, 0)))
    simple = {
        "HeroBgGlow": glow("#fff4b0"), "HeroSkillGlow": glow("#ffe04a"), "HeroDamageGlow": glow("#ff5a3a"),
        "HeroMultiplierGlow": glow("#ffd84a"), "HeroProjectileGlow": glow("#ffffff"), "HeroArrowGlow": glow("#fff4b0"),
        "HeroArenaGlow": glow("#8ac8ff"),
    }
    for name, fn in simple.items():
        p = Pic(112, 112)
        fn(p)
        wr.put(A, name, p)
    for name, colour, width in (("HeroSlotBorder", "#8a6a4a", 5), ("HeroFrameHighlight", "#ffffff", 6), ("HeroSkillBorder", "#ffd84a", 7),
                                ("HeroSkillHighlight", "#fff4b0", 6), ("HeroArenaGlowBorder", "#8ac8ff", 6)):
        p = Pic(112, 112)
        p.rect(4, 4, 104, 104, 18, fill="none", stroke=INK, width=width + 3)
        p.rect(4, 4, 104, 104, 18, fill="none", stroke=colour, width=width)
        wr.put(A, name, p)
    p = Pic(112, 112)
    p.circle(56, 56, 30, fill=p.rad("#ffffff", "#ffd84a", 1, 0.8), stroke=INK, width=4)
    wr.put(A, "HeroProjectile", p)
    p = Pic(112, 112)
    p.poly([(56, 100), (20, 50), (42, 50), (42, 12), (70, 12), (70, 50), (92, 50)], fill="#ffffff", stroke=INK, width=6)
    wr.put(A, "HeroArrow", p)
    p = Pic(112, 112)
    p.line([(20, 40), (40, 60), (30, 70), (56, 92)], "#fff06a", 8)
    p.line([(92, 40), (72, 60), (82, 70), (56, 92)], "#fff06a", 8)
    wr.put(A, "HeroParalyze", p)


# ---------------------------------------------------------------------------------------------
# Enemies: by type, variants, bosses, the dark book's


ENEMY_LOOK = {
    # body colour, feature
    "blob": ("#6fd06a", "blob"), "mushroom": ("#e8584a", "mushroom"), "snake": ("#7ac84a", "snake"), "bee": ("#f7c52e", "bee"),
    "spider": ("#6a5a8a", "spider"), "crab": ("#f0703a", "crab"), "shell": ("#f4a0b0", "shell"), "fish": ("#4aa8e8", "fish"),
    "turtle": ("#5aaa5a", "turtle"), "octopus": ("#c66ad8", "octopus"), "rat": ("#9a8a9a", "rat"), "sheep": ("#f4f0ea", "sheep"),
    "monkey": ("#a8703a", "monkey"), "ox": ("#8a5a3a", "ox"), "dragon": ("#e84a3a", "dragon"), "owl": ("#a8804a", "owl"),
    "ermine": ("#f4f0ea", "ermine"), "penguin": ("#3a3a5a", "penguin"), "hare": ("#d8c8b0", "hare"),
    "reindeer": ("#a8703a", "reindeer"), "snail": ("#e8b86a", "snail"), "butterfly": ("#f27bb6", "butterfly"),
    "croc": ("#4a9a4a", "croc"), "frog": ("#5ac84a", "frog"), "bat": ("#5a4a7a", "bat"), "stego": ("#7ab85a", "stego"),
    "tricera": ("#d89a4a", "tricera"), "ptero": ("#c8805a", "ptero"), "brach": ("#6aa8a0", "brach"), "raptor": ("#5a9ad8", "raptor"),
    "bear": ("#a8703a", "bear"), "bird": ("#4ab8e8", "bird"), "cat": ("#f0a04a", "cat"), "duck": ("#f7d52e", "duck"),
    "unicorn": ("#f4f0ff", "unicorn"), "dog": ("#c8904a", "dog"), "fox": ("#f0703a", "fox"), "rhino": ("#9aa0b0", "rhino"),
}


def creature(p, kind, body, frame, boss, dark, variant):
    """An enemy in a 100 x 100 box, standing on y = 92."""
    ink = p.ink
    w = p.sw() * 100 / min(p.w, p.h)
    belly = mix(body, "#ffffff", 0.45)
    shade = mix(body, "#000000", 0.3)
    feature = ENEMY_LOOK[kind][1]
    # frame poses: idle breathes, attack leans in, skill glows, a hit flinches
    tr = {"idle_00": "", "idle_01": "translate(0 2) scale(1.03 0.97)", "attack_00": "rotate(-8 50 90)",
          "attack_01": "translate(-8 0) rotate(-14 50 90)", "skill_00": "translate(0 -3) scale(1.04)", "gethit": "translate(5 0) rotate(10 50 90)"}[frame]
    if frame == "skill_00":
        p.circle(50, 52, 48, fill=p.rad("#fff4b0" if not dark else "#c89aff", "#ffffff", 0.9, 0))
    p.ellipse(50, 93, 30, 5, fill="#000000", opacity=0.25)
    p.group("translate(50 50) scale(%s) translate(-50 -50) %s" % (f(0.9), tr))
    cx, cy, rx, ry = 50, 62, 30, 26
    if feature in ("snake",):
        p.path("M20 88 C10 70 40 64 50 74 C62 84 90 80 84 64 C80 50 60 52 58 40", fill="none", stroke=ink, width=22)
        p.path("M20 88 C10 70 40 64 50 74 C62 84 90 80 84 64 C80 50 60 52 58 40", fill="none", stroke=body, width=15)
        cx, cy, rx, ry = 56, 34, 18, 15
    if feature in ("brach",):
        p.path("M60 60 C64 40 66 24 72 16", fill="none", stroke=ink, width=16)
        p.path("M60 60 C64 40 66 24 72 16", fill="none", stroke=body, width=10)
    # limbs and wings behind the body
    if feature in ("bee", "butterfly", "bat", "dragon", "ptero", "bird"):
        wing = {"bee": "#e6f6ff", "butterfly": hue_shift(body, 0.15), "bat": shade, "dragon": shade, "ptero": shade, "bird": belly}[feature]
        for side in (-1, 1):
            x = 50 + side * 26
            p.path("M%s 50 C%s 14 %s 18 %s 30 C%s 40 %s 56 %s 62 Z" % (f(50 + side * 6), f(x + side * 20), f(x + side * 36), f(x + side * 30),
                                                                     f(x + side * 28), f(x + side * 10), f(50 + side * 6)),
                   fill=wing, stroke=ink, width=w, opacity=0.95)
    if feature in ("spider",):
        for side in (-1, 1):
            for k in range(4):
                y = 58 + k * 7
                p.line([(50 + side * 20, y), (50 + side * 38, y - 12), (50 + side * 46, y + 14)], ink, w * 1.2)
    if feature in ("octopus",):
        for k in range(6):
            x = 26 + k * 9.6
            p.path("M%s 70 C%s 86 %s 88 %s 94" % (f(x), f(x - 4), f(x + 6), f(x + 2)), stroke=ink, width=9)
            p.path("M%s 70 C%s 86 %s 88 %s 94" % (f(x), f(x - 4), f(x + 6), f(x + 2)), stroke=body, width=5)
    if feature in ("crab",):
        for side in (-1, 1):
            p.circle(50 + side * 40, 46, 11, fill=body, stroke=ink, width=w)
            p.poly([(50 + side * 40, 46), (50 + side * 50, 36), (50 + side * 48, 50)], fill="#ffffff")
    if feature in ("stego",):
        for k in range(5):
            x = 26 + k * 12
            p.poly([(x - 6, 44), (x, 24 + 4 * abs(k - 2)), (x + 6, 44)], fill=hue_shift(body, -0.08), stroke=ink, width=w * 0.8)
    if feature in ("tricera",):
        p.path("M58 40 C60 18 92 20 88 44 Z", fill=belly, stroke=ink, width=w)
    if feature in ("turtle", "snail", "shell"):
        shell = {"turtle": "#8a6a3a", "snail": hue_shift(body, 0.55, 0.8), "shell": body}[feature]
        p.path("M22 72 C20 38 80 38 78 72 Z", fill=shell, stroke=ink, width=w)
        p.path("M34 70 C34 52 66 52 66 70", stroke=mix(shell, "#000000", 0.35), width=w * 0.6)
        if feature == "snail":
            cx, cy, rx, ry = 70, 76, 22, 12
    # the body
    if feature == "mushroom":
        p.path("M34 92 L36 60 L64 60 L66 92 Z", fill="#f8ecd8", stroke=ink, width=w)
        p.path("M12 62 C12 24 88 24 88 62 Z", fill=body, stroke=ink, width=w)
        for x, y, r in ((30, 46, 6), (54, 36, 7), (72, 50, 5)):
            p.circle(x, y, r, fill="#ffffff")
        cx, cy, rx, ry = 50, 74, 14, 14
    elif feature == "blob":
        p.path("M18 90 C12 60 30 30 50 30 C70 30 88 60 82 90 Z", fill=p.lin(mix(body, "#ffffff", 0.3), body), stroke=ink, width=w)
        p.ellipse(38, 44, 8, 4, fill="#ffffff", opacity=0.6, rot=-30)
        cx, cy, rx, ry = 50, 64, 0, 0
    elif feature != "snake":
        p.ellipse(cx, cy, rx, ry, fill=p.lin(mix(body, "#ffffff", 0.2), body), stroke=ink, width=w)
        if feature in ("penguin", "owl", "duck", "bird", "fox", "cat", "dog", "bear", "monkey", "hare", "ermine"):
            p.ellipse(cx, cy + 6, rx * 0.6, ry * 0.62, fill=belly)
        if feature == "bee":
            for k in (-1, 1):
                p.rect(cx + k * 10 - 4, cy - ry + 4, 8, ry * 2 - 8, 3, fill=ink)
        if feature == "sheep":
            for k in range(8):
                a = k * math.pi / 4
                p.circle(cx + 26 * math.cos(a), cy + 20 * math.sin(a), 10, fill="#ffffff", stroke=ink, width=w * 0.8)
            p.ellipse(cx, cy, 20, 17, fill="#ffffff")
    # the head's features: ears, horns, beaks (on top of the body)
    hx, hy = (cx, cy - 4) if feature not in ("snake", "snail", "brach") else (cx, cy)
    if feature == "brach":
        hx, hy = 74, 16
        p.ellipse(hx, hy, 10, 8, fill=body, stroke=ink, width=w)
    if feature in ("rat", "monkey", "bear", "hare", "cat", "fox", "dog", "ermine", "ox", "reindeer", "unicorn"):
        for side in (-1, 1):
            ex = hx + side * 18
            if feature == "hare":
                p.ellipse(ex * 0.6 + hx * 0.4, hy - 34, 6, 16, fill=body, stroke=ink, width=w)
            elif feature in ("cat", "fox"):
                p.poly([(ex - 8, hy - 16), (ex + side * 4, hy - 36), (ex + 8, hy - 16)], fill=body, stroke=ink, width=w)
            elif feature in ("ox",):
                p.path("M%s %s C%s %s %s %s %s %s" % (f(ex), f(hy - 16), f(ex + side * 12), f(hy - 20), f(ex + side * 16), f(hy - 34), f(ex + side * 8), f(hy - 38)),
                       stroke=ink, width=8)
                p.path("M%s %s C%s %s %s %s %s %s" % (f(ex), f(hy - 16), f(ex + side * 12), f(hy - 20), f(ex + side * 16), f(hy - 34), f(ex + side * 8), f(hy - 38)),
                       stroke="#f4ecd8", width=4)
            elif feature == "reindeer":
                p.line([(ex, hy - 18), (ex + side * 6, hy - 40), (ex + side * 16, hy - 46)], ink, 6)
                p.line([(ex, hy - 18), (ex + side * 6, hy - 40), (ex + side * 16, hy - 46)], "#c8a06a", 3)
            else:
                p.circle(ex, hy - 20, 9, fill=body, stroke=ink, width=w)
                p.circle(ex, hy - 20, 4.5, fill=belly)
        if feature == "unicorn":
            p.poly([(hx - 5, hy - 22), (hx, hy - 46), (hx + 5, hy - 22)], fill="#ffd84a", stroke=ink, width=w * 0.8)
    if feature == "rhino":
        p.poly([(hx - 6, hy + 4), (hx - 2, hy - 18), (hx + 8, hy + 4)], fill="#f4ecd8", stroke=ink, width=w * 0.8)
    if feature == "owl":
        for side in (-1, 1):
            p.poly([(hx + side * 12, hy - 18), (hx + side * 22, hy - 34), (hx + side * 24, hy - 14)], fill=body, stroke=ink, width=w)
    if feature in ("frog",):
        for side in (-1, 1):
            p.circle(hx + side * 13, hy - 20, 9, fill=body, stroke=ink, width=w)
    if feature in ("snail",):
        for side in (-1, 1):
            p.line([(hx + side * 6, hy - 8), (hx + side * 10, hy - 26)], ink, 3)
            p.circle(hx + side * 10, hy - 28, 4, fill=body, stroke=ink, width=w * 0.6)
    if feature in ("croc", "raptor", "dragon", "ptero", "dog"):
        p.ellipse(hx + 22, hy + 6, 16, 8, fill=body, stroke=ink, width=w)
        for k in range(3):
            p.poly([(hx + 14 + k * 7, hy + 11), (hx + 17 + k * 7, hy + 17), (hx + 20 + k * 7, hy + 11)], fill="#ffffff", stroke=ink, width=1)
    if feature in ("dragon", "tricera"):
        for side in (-1, 1):
            p.poly([(hx + side * 8, hy - 18), (hx + side * 14, hy - 38), (hx + side * 18, hy - 14)], fill="#f4ecd8", stroke=ink, width=w * 0.8)
    if feature in ("penguin", "duck", "owl", "bird", "ptero"):
        beak = "#ff9a2e"
        p.poly([(hx - 6, hy + 6), (hx + 6, hy + 6), (hx, hy + 14)], fill=beak, stroke=ink, width=w * 0.7)
    if feature == "fish":
        p.poly([(cx - rx + 4, cy), (cx - rx - 16, cy - 16), (cx - rx - 16, cy + 16)], fill=hue_shift(body, 0.06), stroke=ink, width=w)
        p.poly([(cx - 6, cy - ry + 2), (cx + 6, cy - ry - 14), (cx + 14, cy - ry + 4)], fill=hue_shift(body, 0.06), stroke=ink, width=w)
    # eyes (angry when a boss or in the dark book), mouth
    eye_white = "#ffffff" if not dark else "#ffe86a"
    ey = hy - 2 if feature not in ("mushroom",) else cy - 2
    for side in (-1, 1):
        ex = hx + side * (8 if feature not in ("frog",) else 13)
        ey2 = ey if feature != "frog" else hy - 20
        p.ellipse(ex, ey2, 6, 7, fill=eye_white, stroke=ink, width=w * 0.6)
        if frame == "gethit":
            p.line([(ex - 3, ey2 - 3), (ex + 3, ey2 + 3)], ink, 2.2)
            p.line([(ex + 3, ey2 - 3), (ex - 3, ey2 + 3)], ink, 2.2)
        else:
            p.circle(ex + 1, ey2 + 1, 3, fill=ink)
        if boss or dark:
            p.line([(ex - side * 7, ey2 - 10), (ex + side * 5, ey2 - 6)], ink, 3)
    if frame in ("attack_00", "attack_01"):
        p.ellipse(hx, ey + 13, 7, 5, fill="#7a1a2a", stroke=ink, width=w * 0.6)
    else:
        p.path("M%s %s Q%s %s %s %s" % (f(hx - 6), f(ey + 11), f(hx), f(ey + 15), f(hx + 6), f(ey + 11)), stroke=ink, width=w * 0.6)
    # variants 2 and 3 carry a mark: a spiked collar, then a helmet
    if variant >= 2:
        p.line([(cx - 16, cy + ry * 0.3), (cx + 16, cy + ry * 0.3)], "#6a6a7a", 5)
        for k in range(3):
            p.poly([(cx - 12 + k * 12 - 3, cy + ry * 0.3), (cx - 12 + k * 12, cy + ry * 0.3 + 7), (cx - 12 + k * 12 + 3, cy + ry * 0.3)], fill="#d8d8e0", stroke=ink, width=1)
    if variant >= 3:
        p.path("M%s %s C%s %s %s %s %s %s Z" % (f(hx - 16), f(hy - 10), f(hx - 16), f(hy - 28), f(hx + 16), f(hy - 28), f(hx + 16), f(hy - 10)),
               fill="#b8bcc8", stroke=ink, width=w)
        p.poly([(hx - 3, hy - 26), (hx, hy - 36), (hx + 3, hy - 26)], fill="#ff5a3a", stroke=ink, width=1)
    if boss:
        p.poly([(hx - 16, hy - 22), (hx - 14, hy - 40), (hx - 6, hy - 30), (hx, hy - 44), (hx + 6, hy - 30), (hx + 14, hy - 40), (hx + 16, hy - 22)],
               fill="#ffd84a", stroke=ink, width=w)
        p.circle(hx, hy - 30, 3, fill="#ff3a6a", stroke=ink, width=1)
    p.end()
    if frame == "gethit":
        p.add('<rect x="0" y="0" width="100" height="100" fill="#ffffff" opacity="0.01"/>')
        p.poly(star_points(82, 26, 14, 6, 6), fill="#ffffff", stroke=ink, width=2)


def enemy_pic(prefix, frame, dark, size):
    """The picture of an enemy prefix ("blob2", "boss_owl", "arena_cat3", "arenaboss_fox")."""
    boss = prefix.startswith("boss_") or prefix.startswith("arenaboss_")
    kind = prefix.split("_", 1)[1] if "_" in prefix else prefix
    variant = 1
    if kind[-1:].isdigit():
        variant = int(kind[-1])
        kind = kind[:-1]
    body = ENEMY_LOOK[kind][0]
    if variant == 2:
        body = hue_shift(body, 0.09)
    elif variant == 3:
        body = hue_shift(body, -0.12, 1.1)
    if dark:
        body = darkbook(body)
    p = Pic(size, size, dark=dark)
    p.group("scale(%s)" % f(size / 100))
    creature(p, kind, body, frame, boss, dark, variant)
    p.end()
    return p


def enemies(wr):
    A = "CombatantAtlas"
    bubbles = []
    for e in read_table("EnemyDB.csv"):
        prefix = e["prefix"]
        boss = prefix.startswith("boss_") or prefix.startswith("arenaboss_")
        size = 150 if boss else 100
        for dark in (False, True):
            for frame in ("idle_00", "idle_01", "attack_00", "attack_01", "skill_00", "gethit"):
                wr.put(A, "%s%s_%s" % ("dark_" if dark else "", prefix, frame), enemy_pic(prefix, frame, dark, size))
        bubbles.append(prefix)
    # The bubbles the collected enemies fly to the counter in.
    for prefix in bubbles:
        p = Pic(48, 48)
        p.circle(24, 24, 22, fill=p.rad("#ffffff", "#bfe6ff", 0.9, 0.5), stroke=INK, width=2.5)
        inner = enemy_pic(prefix, "idle_00", False, 100)
        p.embed(inner, "translate(7 6) scale(0.34)")
        p.ellipse(16, 14, 6, 3, fill="#ffffff", opacity=0.7, rot=-35)
        wr.put("CollectionFXAtlas", prefix + "_bubble", p)
    for name, w, h in (("EnemyHealthBar", 80, 10), ("EnemyHealthBarBg", 80, 10)):
        p = Pic(w, h, stretch=True)
        if name == "EnemyHealthBar":
            p.rect(0.5, 0.5, w - 1, h - 1, 4, fill=p.lin("#ff7a6a", "#d8303a"))
            p.rect(4, 1.5, w - 8, 2.5, 1.2, fill="#ffffff", opacity=0.45)
        else:
            p.rect(0.5, 0.5, w - 1, h - 1, 4, fill="#2b1b33", stroke=INK, width=1.5)
        wr.put(A, name, p)
    p = Pic(100, 7, stretch=True)
    p.ellipse(50, 3.5, 49, 3.4, fill="#000000", opacity=0.3)
    wr.put(A, "EnemyShadow", p)
    p = Pic(22, 22)
    p.poly([(11, 20), (2, 6), (20, 6)], fill="#ff5a3a", stroke=INK, width=2)
    wr.put(A, "EnemyTurnArrow", p)
    p = Pic(120, 30, stretch=True)
    p.ellipse(60, 15, 56, 12, fill="none", stroke="#ffd84a", width=4)
    wr.put(A, "EnemySelectionHighlight", p)
    p = Pic(60, 30)
    for k in range(3):
        p.poly(star_points(12 + k * 18, 15, 8, 3.5), fill="#ffd84a", stroke=INK, width=1.5)
    wr.put(A, "EnemyStun", p)
    p = Pic(60, 70)
    p.path("M10 68 L10 28 C10 6 50 6 50 28 L50 68 Z", fill=p.lin("#c0bccb", "#8a8598"), stroke=INK, width=3)
    p.rect(26, 22, 8, 30, 2, fill="#6a6478")
    p.rect(18, 30, 24, 7, 2, fill="#6a6478")
    wr.put(A, "EnemyTombstone", p)
    p = Pic(60, 10, stretch=True)
    p.ellipse(30, 5, 29, 4.5, fill="#000000", opacity=0.3)
    wr.put(A, "EnemyTombstoneShadow", p)
    p = Pic(100, 40)
    for k in range(5):
        x = 12 + k * 19
        p.path("M%s 38 C%s 24 %s 20 %s 4 C%s 18 %s 26 %s 38 Z" % (f(x - 9), f(x - 10), f(x - 2), f(x), f(x + 4), f(x + 10), f(x + 9)), fill="#9a4aff", stroke=INK_DARK, width=2, opacity=0.9)
    wr.put(A, "EnemyDarkFire", p)
    for name, w in (("lotus_big_00", 120), ("lotus_small_00", 120)):
        p = Pic(w, 30)
        k = 1 if "big" in name else 0.7
        for i in range(-2, 3):
            p.ellipse(60 + i * 16 * k, 18, 12 * k, 8 * k, fill="#f6a0c8", stroke=INK, width=2, rot=i * 18)
        p.ellipse(60, 24, 40 * k, 5, fill="#5ab05a", stroke=INK, width=2)
        wr.put(A, name, p)


# ---------------------------------------------------------------------------------------------
# Combat effects: each a short run of eight frames


FX = {
    "E00_slime_fx": "#8ce05a", "SpikedBall_fx": "#9a96a8", "damage_fx": "#ff5a3a", "death_fx": "#d8d0e8", "enemy_hit_fx": "#ffffff",
    "heal_fx": "#6ae07a", "lightning_fx": "#fff06a", "mage_hit_fx": "#c89aff", "plin_fx": "#ffffff", "poof_fx": "#f4f0ff",
    "puffs_fx": "#e8e4f0", "red_slash_fx": "#ff3a3a", "slash_fx": "#ffffff", "sparkles_fx": "#fff4b0", "sparks_fx": "#ffb02e",
    "splash_fx": "#7ad0ff", "sprinkles_fx": "#ffd84a",
}


def effect(name, colour, k):
    p = Pic(48, 48)
    t = (k + 1) / 8
    fade = 1 - max(0, t - 0.5) * 1.8
    c = 24
    if name in ("slash_fx", "red_slash_fx"):
        a0 = -160 + t * 140
        r = 20
        pts_ = [(c + r * math.cos(math.radians(a0 + i * 12)), c + r * math.sin(math.radians(a0 + i * 12))) for i in range(9)]
        p.line(pts_, INK, 7, opacity=fade)
        p.line(pts_, colour, 4, opacity=fade)
    elif name == "lightning_fx":
        zig = [(c - 4, 2), (c + 6, 16), (c - 2, 20), (c + 8, 34), (c, 38), (c + 6, 46)]
        p.line(zig, INK, 6, opacity=fade)
        p.line(zig, colour, 3, opacity=fade)
    elif name in ("heal_fx",):
        s = 6 + 10 * t
        p.rect(c - s / 3, c - s, s * 2 / 3, s * 2, 2, fill=colour, stroke=INK, width=2, opacity=fade)
        p.rect(c - s, c - s / 3, s * 2, s * 2 / 3, 2, fill=colour, stroke=INK, width=2, opacity=fade)
    elif name in ("poof_fx", "puffs_fx", "death_fx"):
        for i in range(6):
            a = i * math.pi / 3
            r = 4 + 14 * t
            p.circle(c + r * math.cos(a), c + r * math.sin(a), 5 + 5 * t, fill=colour, stroke=INK, width=1.5, opacity=fade)
    elif name in ("sparkles_fx", "sprinkles_fx", "plin_fx", "sparks_fx"):
        for i in range(5):
            a = i * 2 * math.pi / 5 + t
            r = 4 + 16 * t
            p.poly(star_points(c + r * math.cos(a), c + r * math.sin(a), 5, 2, 4), fill=colour, stroke=INK, width=1, opacity=fade)
    elif name in ("splash_fx", "E00_slime_fx"):
        for i in range(7):
            a = i * 2 * math.pi / 7
            r = 3 + 17 * t
            p.ellipse(c + r * math.cos(a), c + r * math.sin(a), 3.5, 5, fill=colour, stroke=INK, width=1.2, opacity=fade, rot=math.degrees(a) + 90)
    elif name == "SpikedBall_fx":
        p.poly(star_points(c, c, 10 + 8 * t, 7 + 5 * t, 10, t * 90), fill=colour, stroke=INK, width=2, opacity=fade)
    else:  # bursts: damage, hits
        p.poly(star_points(c, c, 6 + 16 * t, 3 + 7 * t, 8, t * 30), fill=colour, stroke=INK, width=2, opacity=fade)
        p.circle(c, c, 3 + 5 * t, fill="#ffffff", opacity=fade)
    return p


def effects(wr):
    for name, colour in FX.items():
        for k in range(8):
            pic = effect(name, colour, k)
            for atlas in ("AdditiveFXAtlas",):
                wr.put(atlas, "%s_%02d" % (name, k), pic)


# ---------------------------------------------------------------------------------------------
# Currency and item icons, the fairy


def coin(p, cx, cy, r, dark=False, mark="star"):
    face, rim = ("#ffd84a", "#c98a0e") if not dark else ("#b08aff", "#5e2e98")
    p.circle(cx, cy + r * 0.1, r, fill=rim, stroke=INK, width=p.sw())
    p.circle(cx, cy, r, fill=p.lin(mix(face, "#ffffff", 0.3), face), stroke=INK, width=p.sw())
    p.circle(cx, cy, r * 0.68, fill="none", stroke=rim, width=p.sw(0.6))
    if mark == "star":
        p.poly(star_points(cx, cy, r * 0.42, r * 0.18), fill=rim)
    else:  # skull
        p.circle(cx, cy - r * 0.08, r * 0.34, fill="#ffffff", stroke=INK, width=p.sw(0.4))
        p.circle(cx - r * 0.13, cy - r * 0.1, r * 0.08, fill=INK)
        p.circle(cx + r * 0.13, cy - r * 0.1, r * 0.08, fill=INK)


def gem(p, cx, cy, r, colour="#3ed07a"):
    top = [(cx - r, cy - r * 0.3), (cx - r * 0.5, cy - r * 0.85), (cx + r * 0.5, cy - r * 0.85), (cx + r, cy - r * 0.3)]
    p.poly(top + [(cx, cy + r)], fill=p.lin(mix(colour, "#ffffff", 0.45), colour), stroke=INK, width=p.sw())
    p.line([(cx - r, cy - r * 0.3), (cx + r, cy - r * 0.3)], INK, p.sw(0.5))
    p.line([(cx - r * 0.5, cy - r * 0.85), (cx - r * 0.25, cy - r * 0.3), (cx, cy + r)], INK, p.sw(0.4))
    p.line([(cx + r * 0.5, cy - r * 0.85), (cx + r * 0.25, cy - r * 0.3), (cx, cy + r)], INK, p.sw(0.4))


def bolt(p, cx, cy, r):
    s = r / 50
    p.poly([(cx + (x - 50) * s, cy + (y - 50) * s) for x, y in ((58, 4), (20, 56), (46, 56), (38, 96), (80, 40), (54, 40))],
           fill="#ffe04a", stroke=INK, width=p.sw())


def icons(wr):
    C = "CollectionFXAtlas"
    for atlas, name, size, dark in ((C, "CoinIconUI3_1.5x", 36, False), (C, "CoinIconUI3_1.5x_dark", 36, True),
                                    (C, "CoinIconUIbig", 40, False), (C, "CoinIconUIbig_dark", 40, True),
                                    ("HUDAtlas", "CoinIconUI3_1.5x", 44, False), ("HUDAtlas", "CoinIconUI3_1.5x_dark", 44, True),
                                    ("ShellAtlas", "CoinIconUIbig", 44, False)):
        p = Pic(size, size)
        coin(p, size / 2, size / 2 - size * 0.03, size * 0.44, dark)
        wr.put(atlas, name, p)
    p = Pic(36, 36)
    coin(p, 18, 17, 16, True, "skull")
    wr.put(C, "skull_coin", p)
    for atlas, name, size in ((C, "icon_gems", 36), ("HUDAtlas", "GemIcon_green", 44)):
        p = Pic(size, size)
        gem(p, size / 2, size / 2, size * 0.42)
        wr.put(atlas, name, p)
    for atlas, name, size in ((C, "icon_energy", 36), ("HUDAtlas", "EnergyIcon_yellow", 44)):
        p = Pic(size, size)
        bolt(p, size / 2, size / 2, size * 0.46)
        wr.put(atlas, name, p)
    for atlas, name, size in ((C, "icon_xp", 36), ("HUDAtlas", "XpStar_blue", 44)):
        p = Pic(size, size)
        p.poly(star_points(size / 2, size / 2 + 1, size * 0.46, size * 0.22), fill=p.lin("#a6dcff", "#3b87ea"), stroke=INK, width=p.sw())
        wr.put(atlas, name, p)
    p = Pic(64, 64)
    p.circle(32, 32, 31, fill=p.rad("#ffffff", "#fff4b0", 0.95, 0))
    wr.put(C, "FXGlow", p)
    p = Pic(36, 12, stretch=True)
    p.ellipse(18, 6, 17, 5, fill="#000000", opacity=0.3)
    wr.put(C, "FXShadow", p)
    for c in COLOURS:
        p = Pic(46, 46)
        base, hi, lo = LIGHT[c]
        p.circle(23, 23, 21, fill=p.lin(hi, base), stroke=INK, width=2.6)
        draw_symbol(p, c, 9, 9, 28, "#ffffff", INK, width=2)
        wr.put(C, "Skill_" + c, p)
    # The fairy: a small glowing sprite that flaps its wings.
    F = "FairyAtlas"
    p = Pic(80, 80)
    p.circle(40, 40, 39, fill=p.rad("#fff4b0", "#ffd84a", 0.9, 0))
    wr.put(F, "FairyGlow", p)
    for anim, frames in (("idle", 4), ("attack", 6)):
        for k in range(frames):
            p = Pic(64, 64)
            flap = math.sin(k / frames * 2 * math.pi)
            for side in (-1, 1):
                p.ellipse(32 + side * 14, 26 - flap * 3, 12, 7 + 3 * flap, fill="#e6f6ff", stroke=INK, width=2, opacity=0.9, rot=side * -30)
            p.ellipse(32, 36, 9, 13, fill="#8ad8a0" if anim == "idle" else "#ffb0d0", stroke=INK, width=2.2)
            p.circle(32, 22, 8, fill="#f6d2b0", stroke=INK, width=2.2)
            p.circle(29, 22, 1.4, fill=INK)
            p.circle(35, 22, 1.4, fill=INK)
            if anim == "attack":
                p.poly(star_points(50, 40 - k * 3, 6, 2.5), fill="#fff06a", stroke=INK, width=1.2)
            wr.put(F, "Fairy_%s_%02d" % (anim, k), p)


# ---------------------------------------------------------------------------------------------
# The shell: buttons, bars, panels, popups, the HUD, the loading screen, the lobby, the logo


def button(w, h, colour, dark=False):
    p = Pic(w, h, dark=dark)
    if dark:
        colour = darkbook(colour)
    r = min(h * 0.32, 22)
    p.rect(3, 6, w - 6, h - 8, r, fill=mix(colour, "#000000", 0.35), stroke=p.ink, width=3)
    p.rect(3, 3, w - 6, h - 10, r, fill=p.lin(mix(colour, "#ffffff", 0.3), colour), stroke=p.ink, width=3)
    p.rect(12, 7, w - 24, (h - 10) * 0.28, r * 0.6, fill="#ffffff", opacity=0.3)
    return p


def shell(wr):
    S = "ShellAtlas"
    for name, w, h, colour in (("Button_green", 240, 84, "#4cbc48"), ("Button_red", 240, 84, "#e8473d"), ("Button_blue", 80, 70, "#3b87ea"),
                                ("Button_bluewide", 240, 84, "#3b87ea")):
        wr.put(S, name, button(w, h, colour))
        wr.put(S, name + "_dark", button(w, h, colour, True))
    for name, colour in (("Background_blue", "#2f5fae"), ("Background_green", "#2f8a3a")):
        for dark in (False, True):
            p = Pic(720, 1280, stretch=True, dark=dark)
            top, bottom = mix(colour, "#ffffff", 0.15), mix(colour, "#000000", 0.35)
            if dark:
                top, bottom = darkbook(top), darkbook(bottom)
            p.rect(0, 0, 720, 1280, 0, fill=p.lin(top, bottom))
            # a soft pattern of the tile symbols
            p.add('<g opacity="0.08">')
            for k, c in enumerate(COLOURS * 4):
                x = 60 + (k * 137) % 620
                y = 80 + (k * 223) % 1120
                draw_symbol(p, c, x, y, 54, "#ffffff", None, 0)
            p.add("</g>")
            wr.put(S, name + ("_dark" if dark else ""), p)
    for name, w, h, colour in (("Bar_green", 552, 28, "#4cbc48"), ("HealthBar", 580, 26, "#e8473d")):
        p = Pic(w, h, stretch=True)
        p.rect(1, 1, w - 2, h - 2, h / 2 - 1, fill=p.lin(mix(colour, "#ffffff", 0.35), colour), stroke=INK, width=2)
        p.rect(h / 2, 3, w - h, h * 0.22, h * 0.11, fill="#ffffff", opacity=0.45)
        wr.put(S, name, p)
    for name, w, h in (("Bar_grey_dark", 560, 36), ("HealthBarBg", 580, 26)):
        p = Pic(w, h, stretch=True)
        p.rect(1, 1, w - 2, h - 2, h / 2 - 1, fill="#3a2e4a", stroke=INK, width=2.5)
        p.rect(h / 2, h * 0.55, w - h, h * 0.2, h * 0.1, fill="#000000", opacity=0.25)
        wr.put(S, name, p)
    p = Pic(16, 16, stretch=True)
    p.rect(0, 0, 16, 16, 0, fill="#000000")
    wr.put(S, "Blackout_black", p)
    p = Pic(460, 40, stretch=True)
    p.ellipse(230, 20, 228, 18, fill=p.rad("#000000", "#000000", 0.45, 0))
    wr.put(S, "Shadow_black", p)
    p = Pic(720, 220, stretch=True)
    p.rect(0, 0, 720, 220, 0, fill=p.lin("#000000", "#000000", 0, 0, 0, 1), opacity=0.0)
    i = p.gid()
    p.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#140c22" stop-opacity="0.7"/>'
                  '<stop offset="1" stop-color="#140c22" stop-opacity="0"/></linearGradient>' % i)
    p.rect(0, 0, 720, 220, 0, fill="url(#%s)" % i)
    wr.put(S, "Vignette", p)
    # Panels and frames: a dark wooden panel, the popup's paper frame and its ribbon header.
    p = Pic(560, 130, stretch=True)
    p.rect(2, 2, 556, 126, 20, fill=p.lin("#4a3a62", "#2e2342"), stroke=INK, width=4)
    p.rect(10, 10, 540, 10, 5, fill="#ffffff", opacity=0.08)
    wr.put(S, "Panel_dark", p)
    p = Pic(720, 550, stretch=True)
    p.rect(0, 0, 720, 550, 0, fill=p.lin("#5a3a24", "#3a2416"))
    p.rect(0, 0, 720, 10, 0, fill="#8a5a34")
    p.rect(0, 10, 720, 4, 0, fill=INK)
    wr.put(S, "BottomPanel", p)
    p = Pic(600, 420, stretch=True)
    p.rect(4, 8, 592, 408, 28, fill="#8a6a4a", stroke=INK, width=5)
    p.rect(4, 4, 592, 404, 28, fill=p.lin("#fff8e8", "#f0dcb8"), stroke=INK, width=5)
    p.rect(18, 18, 564, 376, 18, fill="none", stroke="#d8b888", width=3)
    wr.put(S, "Popup_frame_white", p)
    p = Pic(560, 76, stretch=True)
    p.poly([(0, 20), (40, 20), (40, 70), (20, 60), (0, 70)], fill="#1f4fa6", stroke=INK, width=3)
    p.poly([(560, 20), (520, 20), (520, 70), (540, 60), (560, 70)], fill="#1f4fa6", stroke=INK, width=3)
    p.rect(24, 4, 512, 62, 14, fill=p.lin("#6aaaf2", "#2f6fc8"), stroke=INK, width=4)
    p.rect(40, 10, 480, 12, 6, fill="#ffffff", opacity=0.3)
    wr.put(S, "Popup_header_blue", p)
    p = Pic(560, 120, stretch=True)
    p.poly([(0, 30), (60, 30), (60, 110), (30, 96), (0, 110)], fill="#5e2e98", stroke=INK, width=4)
    p.poly([(560, 30), (500, 30), (500, 110), (530, 96), (560, 110)], fill="#5e2e98", stroke=INK, width=4)
    p.path("M36 14 Q280 -4 524 14 L524 98 Q280 80 36 98 Z", fill=p.lin("#c890ff", "#8a46d0"), stroke=INK, width=5)
    wr.put(S, "Banner_purple", p)
    # The last wave's boss plaque and the combo counter's backing: drawn light, the battle
    # tints them (red for the boss, a translucent brown for the counter).
    p = Pic(150, 46)
    p.rect(3, 3, 144, 40, 12, fill="#ffffff", stroke=INK, width=3)
    p.rect(10, 7, 130, 9, 4, fill="#ffffff", opacity=0.5)
    p.text(75, 35, 30, "BOSS", fill=INK)
    wr.put(S, "BossTitle", p)
    p = Pic(150, 80, stretch=True)
    p.rect(2, 2, 146, 76, 24, fill="#ffffff", stroke=INK, width=3)
    p.rect(12, 8, 126, 14, 7, fill="#ffffff", opacity=0.35)
    wr.put(S, "ComboCounterBackground", p)
    p = Pic(160, 470, stretch=True)
    p.rect(2, 2, 156, 466, 16, fill="#2a2038", stroke=INK, width=3, opacity=0.85)
    wr.put(S, "GridBG", p)
    p = Pic(44, 44)
    p.path(symbol_path("Pink"), fill="#ff5a6a", stroke=INK, width=7, extra=' transform="scale(0.44)"')
    wr.put(S, "HealthIcon", p)
    p = Pic(28, 28)
    p.poly(star_points(14, 15, 13, 6), fill=p.lin("#fff3a6", "#f7b52e"), stroke=INK, width=2.2)
    wr.put(S, "TurnStar", p)
    p = Pic(9, 32, stretch=True)
    p.rect(0.5, 0.5, 8, 31, 3, fill="#ffffff", stroke=INK, width=1.5)
    wr.put(S, "PauseBar", p)
    p = Pic(80, 100)
    p.rect(4, 4, 72, 92, 12, fill="#e8473d", stroke=INK, width=4)
    p.rect(12, 12, 56, 76, 8, fill="#ffffff")
    p.text(40, 62, 30, "16+", fill="#e8473d")
    wr.put(S, "age16", p)
    p = Pic(64, 64)
    p.circle(32, 32, 29, fill=p.lin("#93cbff", "#3b87ea"), stroke=INK, width=4)
    p.circle(32, 19, 4.5, fill="#ffffff")
    p.rect(27.5, 27, 9, 23, 3, fill="#ffffff")
    wr.put(S, "Info_icon_blue", p)
    # The settings toggles: music, sound, hints, diagonals, each on and off.
    def toggle(name, draw, on):
        p = Pic(72, 72)
        colour = "#4cbc48" if on else "#9a96a8"
        p.circle(36, 38, 32, fill=mix(colour, "#000000", 0.35), stroke=INK, width=3)
        p.circle(36, 35, 32, fill=p.lin(mix(colour, "#ffffff", 0.3), colour), stroke=INK, width=3)
        draw(p)
        if not on:
            p.line([(16, 16), (56, 56)], INK, 9)
            p.line([(16, 16), (56, 56)], "#e8473d", 5)
        wr.put(S, name, p)

    def note(p):
        p.path("M28 48 L28 20 L50 14 L50 42", stroke=INK, width=5)
        p.circle(24, 48, 6, fill="#ffffff", stroke=INK, width=3)
        p.circle(46, 42, 6, fill="#ffffff", stroke=INK, width=3)

    def speaker(p):
        p.poly([(18, 28), (28, 28), (40, 18), (40, 52), (28, 42), (18, 42)], fill="#ffffff", stroke=INK, width=3)
        p.path("M46 26 Q52 35 46 44", stroke="#ffffff", width=4)

    def bulb(p):
        p.circle(36, 30, 13, fill="#fff3a6", stroke=INK, width=3)
        p.rect(30, 42, 12, 8, 2, fill="#ffffff", stroke=INK, width=2.5)

    def diag(p):
        p.line([(20, 50), (52, 18)], "#ffffff", 6)
        p.poly([(52, 18), (40, 20), (50, 30)], fill="#ffffff", stroke=INK, width=2)

    for base, draw in (("music_icon", note), ("sfx_icon", speaker)):
        toggle(base, draw, True)
        toggle(base + "_off", draw, False)
    for base, draw in (("suggestion", bulb), ("diagonals", diag)):
        toggle(base + "_on", draw, True)
        toggle(base + "_off", draw, False)
    # The bar behind each settings toggle (tinted by its state) and its drop shadow.
    p = Pic(460, 96, stretch=True)
    p.rect(3, 3, 454, 90, 30, fill=p.lin("#ffffff", "#d9d6e2"), stroke=INK, width=4)
    p.rect(14, 10, 432, 22, 11, fill="#ffffff", opacity=0.55)
    wr.put(S, "Toggle_white", p)
    p = Pic(460, 96, stretch=True)
    p.rect(3, 3, 454, 90, 30, fill="#3a3648", stroke=INK, width=4)
    wr.put(S, "Toggle_dark", p)
    # The lobby's garden: land, bushes, leaves, flowers, roots, paws and the owl.
    p = Pic(520, 90, stretch=True, dark=True)
    p.path("M0 90 L0 40 C80 10 180 0 260 10 C340 0 440 10 520 40 L520 90 Z", fill=p.lin(darkbook("#5aa856"), darkbook("#2f7d3c")), stroke=INK_DARK, width=4)
    wr.put(S, "Land_green_dark", p)
    for name, w, h, dark in (("Bush_green", 150, 90, False), ("Bush_green_dark", 300, 140, True)):
        p = Pic(w, h, dark=dark)
        g = "#3f9a3a" if not dark else darkbook("#3f9a3a")
        for k in range(5):
            cx = w * (0.15 + 0.175 * k)
            r = h * (0.3 + 0.08 * (k % 2))
            p.circle(cx, h - r, r, fill=g, stroke=p.ink, width=3)
        p.rect(0, h - 6, w, 6, 0, fill=g)
        wr.put(S, name, p)
    p = Pic(110, 60)
    p.path("M6 54 C14 20 56 4 104 6 C96 40 60 58 6 54 Z", fill=p.lin("#a6ec8c", "#3f9a3a"), stroke=INK, width=3.5)
    p.path("M12 50 L80 18", stroke="#2a6a2a", width=2.5)
    wr.put(S, "Leaf_green", p)
    for name, colour in (("Flower_pink", "#f27bb6"), ("Flower_yellow", "#f7c52e")):
        p = Pic(54, 54)
        for k in range(5):
            a = math.radians(-90 + k * 72)
            p.circle(27 + 13 * math.cos(a), 27 + 13 * math.sin(a), 10, fill=colour, stroke=INK, width=2.5)
        p.circle(27, 27, 8, fill="#fff3a6", stroke=INK, width=2.5)
        wr.put(S, name, p)
    p = Pic(60, 150)
    p.path("M30 0 C26 40 40 70 24 110 C18 126 10 140 4 150 M30 60 C40 80 50 96 56 110", stroke=INK, width=10)
    p.path("M30 0 C26 40 40 70 24 110 C18 126 10 140 4 150 M30 60 C40 80 50 96 56 110", stroke="#8a5a34", width=6)
    wr.put(S, "Root_brown", p)
    p = Pic(90, 28)
    for k in range(3):
        x = 15 + k * 30
        p.ellipse(x, 18, 8, 7, fill="#f7c52e", stroke=INK, width=2)
        for d in (-6, 0, 6):
            p.circle(x + d, 7, 3, fill="#f7c52e", stroke=INK, width=1.5)
    wr.put(S, "Paws_yellow", p)
    owl = enemy_pic("owl", "idle_00", False, 100)
    p = Pic(150, 170)
    p.embed(owl, "translate(0 10) scale(1.5)")
    wr.put(S, "Owl_brown", p)
    # The HUD: boxes behind the counters, the settings gear, the banner, the age badge.
    H = "HUDAtlas"
    for name, dark in (("HeroBoxSquare", False), ("HeroBoxSquareDark", True)):
        p = Pic(64, 44, stretch=True, dark=dark)
        fill = "#3a2e52" if not dark else "#1e1630"
        p.rect(2, 2, 60, 40, 12, fill=fill, stroke=p.ink, width=3)
        p.rect(8, 6, 48, 6, 3, fill="#ffffff", opacity=0.12)
        wr.put(H, name, p)
    p = Pic(44, 44)
    p.poly(star_points(22, 22, 20, 15, 8, -90), fill="#b8b4c4", stroke=INK, width=2.5)
    p.circle(22, 22, 12, fill="#d8d4e0", stroke=INK, width=2.5)
    p.circle(22, 22, 5, fill="#6a6478", stroke=INK, width=2)
    wr.put(H, "Settings_grey", p)
    p = Pic(64, 72, stretch=True)
    p.rect(0, 0, 64, 64, 0, fill=p.lin("#4a3a62", "#2e2342"))
    p.rect(0, 62, 64, 6, 0, fill="#8a6ab8")
    p.rect(0, 68, 64, 4, 0, fill=INK)
    wr.put(H, "TopBanner_white", p)
    p = Pic(56, 40)
    p.rect(3, 3, 50, 34, 9, fill="#f79a2e", stroke=INK, width=3)
    p.text(28, 27, 17, "16+", fill="#ffffff", stroke=INK, width=3)
    wr.put(H, "AgeBadge_orange", p)


# ---------------------------------------------------------------------------------------------
# The lobby: its bottom bar and button icons, the dots, the light/dark switch and its flash,
# the daily chest, the XP popups and the tip strip (atlas "LobbyAtlas", sizes in lobby/LobbyArt.cpp)


def lobby(wr):
    L = "LobbyAtlas"
    for name, dark in (("LobbyBar", False), ("LobbyBar_dark", True)):
        p = Pic(720, 170, stretch=True, dark=dark)
        top, bottom = ("#6a4a2e", "#3a2416") if not dark else (darkbook("#6a4a2e"), darkbook("#2a1a12"))
        p.rect(0, 14, 720, 156, 0, fill=p.lin(top, bottom))
        p.rect(0, 6, 720, 12, 0, fill="#c8a46a" if not dark else darkbook("#c8a46a"))
        p.rect(0, 16, 720, 4, 0, fill=p.ink)
        wr.put(L, name, p)
    for name, dark in (("VillageGround", False), ("VillageGround_dark", True)):
        p = Pic(720, 820, stretch=True, dark=dark)
        sky_top, sky_bottom, hill, hill2 = "#8fd0ff", "#d8f0ff", "#6cc35a", "#3f9a3a"
        if dark:
            sky_top, sky_bottom, hill, hill2 = "#1a1238", "#3a2466", darkbook(hill), darkbook(hill2)
        p.rect(0, 0, 720, 820, 0, fill=p.lin(sky_top, sky_bottom))
        for cx, cy, r in ((150, 200, 34), (560, 300, 28), (330, 120, 22)):
            p.ellipse(cx, cy, r * 2.2, r, fill="#ffffff", opacity=0.55 if not dark else 0.12)
        p.path("M0 600 C160 520 300 560 380 540 C480 510 600 530 720 500 L720 820 L0 820 Z", fill=hill2, stroke=p.ink, width=4)
        p.path("M0 680 C140 630 300 660 420 630 C540 600 640 630 720 620 L720 820 L0 820 Z", fill=hill, stroke=p.ink, width=4)
        for k in range(5):
            x = 90 + k * 135
            y = 630 - (k % 2) * 24
            roof = ["#e8473d", "#3b87ea", "#f7c52e", "#9c56da", "#4cbc48"][k]
            if dark:
                roof = darkbook(roof)
            p.rect(x - 38, y - 10, 76, 64, 6, fill="#f4e2c0" if not dark else darkbook("#f4e2c0"), stroke=p.ink, width=3.5)
            p.poly([(x - 50, y - 6), (x, y - 52), (x + 50, y - 6)], fill=roof, stroke=p.ink, width=3.5)
            p.rect(x - 11, y + 22, 22, 32, 4, fill="#8a5a34", stroke=p.ink, width=3)
        if dark:
            p.circle(600, 390, 38, fill="#f4f0ff", stroke=INK_DARK, width=3)
            p.circle(584, 380, 36, fill="#1a1238")
            for k in range(14):
                p.circle(40 + (k * 151) % 660, 40 + (k * 97) % 420, 2.5, fill="#fff3a6")
        else:
            p.circle(600, 390, 40, fill=p.lin("#fff3a6", "#f7c52e"), stroke=INK, width=3)
        wr.put(L, name, p)
    # Button icons, drawn white on the coloured buttons.
    def icon(name, draw):
        p = Pic(64, 64)
        draw(p)
        wr.put(L, name, p)
    icon("PlayIcon", lambda p: p.poly([(20, 12), (52, 32), (20, 52)], fill="#ffffff", stroke=INK, width=4))
    def heroes(p):
        p.circle(32, 22, 12, fill="#ffffff", stroke=INK, width=4)
        p.path("M10 56 C12 36 52 36 54 56 Z", fill="#ffffff", stroke=INK, width=4)
    icon("HeroesIcon", heroes)
    def shop(p):
        p.path("M12 24 L52 24 L48 54 L16 54 Z", fill="#ffffff", stroke=INK, width=4)
        p.path("M22 24 C22 8 42 8 42 24", stroke=INK, width=4)
    icon("ShopIcon", shop)
    def chest(p):
        p.rect(8, 26, 48, 28, 4, fill="#f7c52e", stroke=INK, width=4)
        p.path("M8 28 C8 10 56 10 56 28 Z", fill="#ffe98a", stroke=INK, width=4)
        p.rect(28, 24, 8, 12, 2, fill="#ffffff", stroke=INK, width=3)
    icon("ChestsIcon", chest)
    def gear(p):
        p.poly(star_points(32, 32, 28, 21, 8, -90), fill="#ffffff", stroke=INK, width=3.5)
        p.circle(32, 32, 9, fill="#9a96a8", stroke=INK, width=3)
    icon("SettingsIcon", gear)
    for name, colour in (("notification", "#e8473d"), ("notification_levelup", "#4cbc48")):
        p = Pic(36, 36)
        p.circle(18, 18, 15, fill=p.lin(mix(colour, "#ffffff", 0.35), colour), stroke=INK, width=3)
        if name == "notification":
            p.rect(15.5, 8, 5, 13, 2, fill="#ffffff")
            p.circle(18, 26, 2.8, fill="#ffffff")
        else:
            p.poly([(18, 7), (28, 19), (22, 19), (22, 28), (14, 28), (14, 19), (8, 19)], fill="#ffffff")
        wr.put(L, name, p)
    # The light/dark switch: the mode button's icons, glow and fire, the toggle's two faces,
    # the flash and the two tickers.
    p = Pic(72, 72)
    p.circle(36, 36, 16, fill=p.lin("#fff3a6", "#f7b52e"), stroke=INK, width=3.5)
    for k in range(8):
        a = math.radians(k * 45)
        p.line([(36 + 22 * math.cos(a), 36 + 22 * math.sin(a)), (36 + 31 * math.cos(a), 36 + 31 * math.sin(a))], INK, 6)
        p.line([(36 + 22 * math.cos(a), 36 + 22 * math.sin(a)), (36 + 31 * math.cos(a), 36 + 31 * math.sin(a))], "#f7c52e", 3)
    wr.put(L, "LightModeIcon", p)
    p = Pic(72, 72)
    p.path("M46 8 C24 10 12 30 16 46 C20 62 44 70 62 54 C44 58 28 44 30 28 C32 18 38 12 46 8 Z",
           fill=p.lin("#d6a6ff", "#5e2e98"), stroke=INK_DARK, width=3.5)
    p.poly(star_points(52, 22, 7, 3), fill="#fff3a6", stroke=INK_DARK, width=1.5)
    wr.put(L, "DarkModeIcon", p)
    p = Pic(120, 120)
    p.circle(60, 60, 58, fill=p.rad("#ffffff", "#ffffff", 0.9, 0))
    wr.put(L, "ModeGlow", p)
    p = Pic(60, 70)
    p.path("M30 4 C40 22 54 30 50 48 C47 62 36 68 30 68 C22 68 10 62 10 48 C10 36 20 30 22 20 C26 28 30 30 30 4 Z",
           fill=p.lin("#ffe98a", "#e8473d"), stroke=INK, width=3)
    wr.put(L, "ModeFire", p)
    for name, body, dark in (("DarkModeToggle", "#5e2e98", True), ("LightModeToggle", "#f7c52e", False)):
        p = Pic(120, 120)
        p.circle(60, 64, 54, fill=mix(body, "#000000", 0.4), stroke=INK, width=4)
        p.circle(60, 58, 54, fill=p.lin(mix(body, "#ffffff", 0.3), body), stroke=INK, width=4)
        if dark:
            p.path("M72 24 C48 26 36 46 40 62 C44 80 68 88 88 72 C68 76 54 62 56 44 C58 34 64 28 72 24 Z", fill="#f4f0ff", stroke=INK, width=3)
        else:
            p.circle(60, 58, 20, fill="#fff3a6", stroke=INK, width=3)
            for k in range(8):
                a = math.radians(k * 45)
                p.line([(60 + 26 * math.cos(a), 58 + 26 * math.sin(a)), (60 + 36 * math.cos(a), 58 + 36 * math.sin(a))], "#ffffff", 5)
        wr.put(L, name, p)
    p = Pic(16, 16, stretch=True)
    p.rect(0, 0, 16, 16, 0, fill="#ffffff")
    wr.put(L, "Flash_white", p)
    for name, colour, dark in (("DarkTicker", "#5e2e98", True), ("LightTicker", "#f7b52e", False)):
        p = Pic(300, 80, stretch=True, dark=dark)
        p.rect(4, 8, 292, 66, 20, fill=mix(colour, "#000000", 0.35), stroke=p.ink, width=4)
        p.rect(4, 4, 292, 64, 20, fill=p.lin(mix(colour, "#ffffff", 0.35), colour), stroke=p.ink, width=4)
        wr.put(L, name, p)
    # The daily chest: one golden chest per chest level, the burst behind it, the answers.
    for level in range(0, 5):
        p = Pic(220, 190)
        gold = mix("#f7c52e", "#e8473d", level * 0.12)
        p.ellipse(110, 176, 90, 12, fill="#000000", opacity=0.25)
        p.rect(20, 80, 180, 96, 12, fill=p.lin(gold, mix(gold, "#000000", 0.3)), stroke=INK, width=6)
        p.path("M20 86 C20 20 200 20 200 86 Z", fill=p.lin("#ffe98a", gold), stroke=INK, width=6)
        p.rect(20, 78, 180, 16, 4, fill="#8a5a34", stroke=INK, width=4)
        p.rect(96, 70, 28, 44, 6, fill="#ffffff", stroke=INK, width=4)
        p.circle(110, 92, 5, fill=INK)
        for k in range(level):
            p.poly(star_points(50 + k * 40, 140, 12, 5), fill="#fff3a6", stroke=INK, width=2)
        wr.put(L, "golden_chest_%02d" % level, p)
    p = Pic(400, 400)
    for k in range(12):
        a0, a1 = math.radians(k * 30), math.radians(k * 30 + 14)
        p.poly([(200, 200), (200 + 200 * math.cos(a0), 200 + 200 * math.sin(a0)), (200 + 200 * math.cos(a1), 200 + 200 * math.sin(a1))],
               fill="#fff3a6", opacity=0.55)
    p.circle(200, 200, 120, fill=p.rad("#ffffff", "#fff3a6", 0.8, 0))
    wr.put(L, "Starburst", p)
    for name, colour in (("AnswerLight", "#f7c52e"), ("AnswerDark", "#5e2e98")):
        p = Pic(240, 240, stretch=True)
        p.rect(4, 10, 232, 226, 24, fill=mix(colour, "#000000", 0.35), stroke=INK, width=5)
        p.rect(4, 4, 232, 224, 24, fill=p.lin(mix(colour, "#ffffff", 0.45), colour), stroke=INK, width=5)
        wr.put(L, name, p)
    p = Pic(260, 260, stretch=True)
    p.rect(4, 4, 252, 252, 30, fill="none", stroke="#ffffff", width=8)
    wr.put(L, "AnswerHighlight", p)
    # The XP popups: the attack, energy and gem reward icons.
    p = Pic(64, 64)
    p.line([(14, 50), (46, 18)], INK, 12)
    p.line([(14, 50), (46, 18)], "#d8d4e0", 7)
    p.poly([(46, 10), (56, 8), (54, 18), (46, 18)], fill="#d8d4e0", stroke=INK, width=3)
    p.line([(10, 40), (24, 54)], INK, 8)
    p.line([(10, 40), (24, 54)], "#8a5a34", 4)
    wr.put(L, "AttackIcon", p)
    # The tip strip and its arrow (the left arrow is the right one flipped).
    p = Pic(390, 80, stretch=True)
    p.rect(3, 6, 384, 70, 34, fill="#1e1630", stroke=INK, width=4, opacity=0.9)
    p.rect(3, 3, 384, 68, 34, fill=p.lin("#4a3a62", "#2e2342"), stroke=INK, width=4)
    wr.put(L, "TipStrip", p)
    p = Pic(56, 56)
    p.circle(28, 30, 25, fill=mix("#3b87ea", "#000000", 0.35), stroke=INK, width=3)
    p.circle(28, 27, 25, fill=p.lin("#93cbff", "#3b87ea"), stroke=INK, width=3)
    p.poly([(22, 14), (38, 27), (22, 40)], fill="#ffffff", stroke=INK, width=3)
    wr.put(L, "TipArrow", p)


# ---------------------------------------------------------------------------------------------


# ---------------------------------------------------------------------------------------------
# The hero screens: the team editor's frames, slots and icons, the hero tiles' stars, pins and
# tags, the hero cards' boxes and ribbons, the power popup.


def heroes_screens(wr):
    A = "HeroesAtlas"
    for name, dark in (("StoneBGframe", False), ("StoneBGframeDark", True)):
        p = Pic(200, 120, stretch=True, dark=dark)
        stone = "#8d7d6a" if not dark else "#3a3152"
        p.rect(3, 3, 194, 114, 16, fill=p.lin(mix(stone, "#ffffff", 0.18), mix(stone, "#000000", 0.18)), stroke=p.ink, width=5)
        p.rect(12, 10, 176, 100, 10, fill=mix(stone, "#000000", 0.25 if not dark else 0.35), opacity=0.8)
        wr.put(A, name, p)
    p = Pic(200, 120, stretch=True)
    p.rect(3, 3, 194, 114, 16, fill="none", stroke="#fff3a6", width=6)
    wr.put(A, "TeamBorder", p)
    for name, dark in (("HeroSlot", False), ("HeroSlotDark", True)):
        p = Pic(112, 112, dark=dark)
        base = "#5a4a3a" if not dark else "#251d38"
        p.rect(6, 6, 100, 100, 18, fill=base, stroke=p.ink, width=4, opacity=0.9)
        p.rect(16, 16, 80, 80, 12, fill="none", stroke=mix(base, "#ffffff", 0.25), width=3)
        wr.put(A, name, p)
    p = Pic(124, 124)
    p.rect(4, 4, 116, 116, 20, fill="none", stroke=INK, width=9)
    p.rect(4, 4, 116, 116, 20, fill="none", stroke="#ffd84a", width=5)
    p.poly(star_points(62, 8, 12, 5), fill="#ffd84a", stroke=INK, width=2)
    wr.put(A, "LeaderFrame", p)
    p = Pic(124, 124)
    p.rect(4, 4, 116, 116, 20, fill=p.rad("#fff4b0", "#fff4b0", 0.4, 0), stroke="#fff4b0", width=6)
    wr.put(A, "HeroSlotHighlight", p)
    p = Pic(120, 30)
    p.ellipse(60, 15, 56, 12, fill="#000000", opacity=0.35)
    wr.put(A, "HeroTileShadow", p)
    for name, body in (("icon_padlock", "#b8b4c4"), ("icon_lock", "#d8d4e0")):
        p = Pic(52, 60)
        p.path("M14 28 V18 A12 12 0 0 1 38 18 V28", stroke=INK, width=9)
        p.path("M14 28 V18 A12 12 0 0 1 38 18 V28", stroke=body, width=5)
        p.rect(6, 26, 40, 30, 7, fill=p.lin(body, mix(body, "#000000", 0.3)), stroke=INK, width=3)
        p.circle(26, 40, 4, fill=INK)
        wr.put(A, name, p)
    for dark in (False, True):
        for tiny in (False, True):
            sfx = ("_tiny" if tiny else "") + ("_dark" if dark else "")
            p = Pic(17, 17)
            colour = "#ffd84a" if not dark else "#c88aff"
            p.poly(star_points(8.5, 9, 8, 3.6), fill=colour, stroke=INK, width=1.6)
            wr.put(A, "star_tile2" + sfx, p)
    for tiny in (False, True):
        p = Pic(17, 17)
        p.poly(star_points(8.5, 9, 8, 3.6), fill="#5a5468", stroke=INK, width=1.6)
        wr.put(A, "star_tile2_off" + ("_tiny" if tiny else ""), p)
    for name, on in (("star_node3", True), ("star_node_off3", False), ("star_node3_small", True), ("star_node_off2_small", False),
                     ("star_node2", True), ("star_node_off2", False), ("star_node_small", True)):
        p = Pic(36, 50, stretch=True)
        p.poly(star_points(18, 25, 16, 7), fill="#ffd84a" if on else "#5a5468", stroke=INK, width=2.5)
        wr.put(A, name, p)
    pins = {"notification": ("#ff4a4a", "!"), "notification_blue": ("#4aa8ff", "!"), "notification_upgrade": ("#3ed07a", "^"),
            "notification_levelup": ("#3ed07a", "+"), "notification_coin": ("#ffd84a", "$")}
    for name, (colour, mark) in pins.items():
        p = Pic(30, 30)
        p.circle(15, 15, 13, fill=colour, stroke=INK, width=2.5)
        p.text(15, 21, 16, mark, fill="#ffffff", stroke=INK, width=2)
        wr.put(A, name, p)
    p = Pic(44, 44)
    p.circle(22, 22, 21, fill=p.rad("#ffffff", "#ffffff", 0.9, 0))
    wr.put(A, "notification_glow", p)
    p = Pic(34, 34)
    p.path("M17 3 L29 17 H21 V31 H13 V17 H5 Z", fill=p.lin("#9cf06a", "#3ea02a"), stroke=INK, width=2.5)
    wr.put(A, "icon_boost", p)
    p = Pic(52, 24)
    p.rect(2, 2, 48, 20, 9, fill="#ff5a8a", stroke=INK, width=2.5)
    p.text(26, 17, 13, "NEW", fill="#ffffff")
    wr.put(A, "new_tag", p)
    p = Pic(40, 40)
    p.path("M20 36 C6 26 2 18 6 11 C10 5 17 6 20 12 C23 6 30 5 34 11 C38 18 34 26 20 36 Z", fill="#ff5a6a", stroke=INK, width=2.5)
    wr.put(A, "icon_health", p)
    p = Pic(40, 40)
    p.path("M8 32 L28 12 M22 8 L32 18 M10 26 L14 30", stroke=INK, width=7)
    p.path("M8 32 L28 12 M22 8 L32 18 M10 26 L14 30", stroke="#d8dcea", width=3.5)
    wr.put(A, "icon_attack", p)
    p = Pic(40, 40)
    p.rect(15, 5, 10, 30, 3, fill="#5ad07a", stroke=INK, width=2.5)
    p.rect(5, 15, 30, 10, 3, fill="#5ad07a", stroke=INK, width=2.5)
    p.rect(16.5, 16.5, 7, 7, 0, fill="#5ad07a")
    wr.put(A, "icon_recovery", p)
    p = Pic(52, 52)
    p.path("M30 4 L10 30 H24 L20 48 L42 20 H28 Z", fill=p.lin("#fff06a", "#f7a52e"), stroke=INK, width=3)
    wr.put(A, "icon_power", p)
    p = Pic(52, 52)
    p.circle(26, 26, 22, fill="#4a8ad8", stroke=INK, width=3)
    p.text(26, 35, 26, "i", fill="#ffffff", stroke=INK, width=2.5)
    wr.put(A, "info_toggle", p)
    p = Pic(24, 28)
    p.path("M12 2 L22 14 H16 V26 H8 V14 H2 Z", fill="#ffffff", stroke=INK, width=2)
    wr.put(A, "power_arrow", p)
    p = Pic(300, 56, stretch=True)
    p.rect(2, 2, 296, 52, 20, fill="#2e2342", stroke=INK, width=3, opacity=0.9)
    wr.put(A, "PowerBanner", p)
    for name, dark in (("HeroBox3", False), ("HeroBox3Dark", True)):
        p = Pic(200, 260, stretch=True, dark=dark)
        card = "#f3e6cf" if not dark else "#3a2e52"
        p.rect(4, 4, 192, 252, 22, fill="#ffffff" if not dark else card, stroke=p.ink, width=5)
        wr.put(A, name, p)
    for name, dark in (("ribbonWhite", False), ("ribbonWhiteDark", True)):
        p = Pic(190, 42, stretch=True, dark=dark)
        p.path("M2 8 H188 L178 21 L188 34 H2 L12 21 Z", fill="#ffffff" if not dark else "#d8d0ea", stroke=p.ink, width=3)
        wr.put(A, name, p)
# Results and rewards: the chests and their lids, the results popup's panels, bars and stars,
# the prize cards, keys, spices, gemstones, evo materials, the gift box (their own block)

RESULT_SPICES = ["Basil", "Chili", "Cinnamon", "Garlic", "Sage", "Ginger", "Lemon", "Lemongrass", "Lime", "Nutmeg",
                 "Coriander", "Goji", "Onion", "Salt", "Vanilla", "Cloves", "Cocoa", "Pepper", "Saffron", "Star",
                 "Cloudberry", "Curry", "Greenchilli", "Wasabi"]
RESULT_GEMSTONES = [("00", "aquamarine", "#5ad6e8"), ("00", "diamond", "#eef6ff"), ("00", "emerald", "#3ed07a"),
                    ("00", "opal", "#f4d8f0"), ("00", "tigerseye", "#c98a2e"), ("01", "amber", "#ffb02e"),
                    ("01", "amethyst", "#a45ae8"), ("01", "malachite", "#1f9e6a"), ("01", "moonstone", "#cfd8f0"),
                    ("01", "ruby", "#e8304a"), ("02", "ametrine", "#c88ae8"), ("02", "onyx", "#3a3440"),
                    ("02", "pearl", "#fff6ea"), ("02", "rosequartz", "#f6a8c0"), ("02", "turquoise", "#2ec8b8")]
RESULT_SPICE_GRADES = {"00": ["Basil", "Chili", "Cinnamon", "Garlic", "Sage"], "01": ["Ginger", "Lemon", "Lemongrass", "Lime", "Nutmeg"],
                       "02": ["Coriander", "Goji", "Onion", "Salt", "Vanilla"], "03": ["Cloves", "Cocoa", "Pepper", "Saffron", "Star"],
                       "04": ["Cloudberry", "Curry", "Greenchilli", "Wasabi"]}
CHEST_LOOK = {"00": ("#b0713a", "#e0a060"), "01": ("#8a98b0", "#d8e0f0"), "02": ("#e8b020", "#fff06a")}


def chest_body(p, wood, trim, w, h, open_=False, dark=False):
    if dark:
        wood, trim = darkbook(wood), darkbook(trim)
    top = h * 0.42
    p.rect(w * 0.08, top, w * 0.84, h * 0.52, 10, fill=p.lin(mix(wood, "#ffffff", 0.15), mix(wood, "#000000", 0.3)), stroke=p.ink, width=p.sw(1.4))
    for x in (0.18, 0.82):
        p.rect(w * x - w * 0.05, top, w * 0.1, h * 0.52, 3, fill=trim, stroke=p.ink, width=p.sw())
    if open_:
        p.rect(w * 0.14, top - h * 0.04, w * 0.72, h * 0.1, 6, fill="#2b1b33", stroke=p.ink, width=p.sw())
        p.ellipse(w * 0.5, top - h * 0.02, w * 0.3, h * 0.08, fill=p.rad("#fff8c0", "#ffd84a", 1, 0))
    else:
        p.path("M %s %s Q %s %s %s %s Z" % (f(w * 0.08), f(top), f(w * 0.5), f(top - h * 0.5), f(w * 0.92), f(top)),
               fill=p.lin(mix(wood, "#ffffff", 0.3), wood), stroke=p.ink, width=p.sw(1.4))
        p.rect(w * 0.44, top - h * 0.06, w * 0.12, h * 0.16, 4, fill=trim, stroke=p.ink, width=p.sw())


def chest_lid(p, wood, trim, w, h, dark=False):
    if dark:
        wood, trim = darkbook(wood), darkbook(trim)
    p.path("M %s %s Q %s %s %s %s Z" % (f(w * 0.08), f(h * 0.9), f(w * 0.5), f(-h * 0.4), f(w * 0.92), f(h * 0.9)),
           fill=p.lin(mix(wood, "#ffffff", 0.3), wood), stroke=p.ink, width=p.sw(1.4))
    p.rect(w * 0.44, h * 0.6, w * 0.12, h * 0.3, 4, fill=trim, stroke=p.ink, width=p.sw())


def key_pic(colour, dark):
    p = Pic(48, 48, dark=dark)
    c = darkbook(colour) if dark else colour
    p.circle(16, 16, 11, fill=p.lin(mix(c, "#ffffff", 0.35), c), stroke=p.ink, width=p.sw())
    p.circle(16, 16, 4.5, fill="#2b1b33")
    p.poly([(23, 22), (42, 41), (38, 45), (34, 41), (31, 44), (27, 40), (30, 37), (19, 26)], fill=c, stroke=p.ink, width=p.sw())
    return p


def results_art(wr):
    R = "ResultsAtlas"
    for grade, (wood, trim) in CHEST_LOOK.items():
        for dark in (False, True):
            name = "chest_" + grade + ("_dark" if dark else "")
            for suffix, open_ in (("", False), ("_open", True)):
                p = Pic(120, 100, dark=dark)
                chest_body(p, wood, trim, 120, 100, open_, dark)
                wr.put(R, name + suffix, p)
            p = Pic(120, 60, dark=dark)
            chest_lid(p, wood, trim, 120, 60, dark)
            wr.put(R, name + "_lid", p)
    for name, wood, trim, dark in [("golden_chest_0%d" % k, "#d89a1a", "#fff6a0", False) for k in range(5)] + \
            [("golden_chest_00_dark", "#d89a1a", "#fff6a0", True), ("storeGift", "#c84aa8", "#ffe04a", False),
             ("magic_chest", "#3a7ad8", "#9ee8ff", False), ("super_chest", "#8a3ad0", "#ffb0f0", False),
             ("magic_chest_dark", "#3a7ad8", "#9ee8ff", True), ("super_chest_dark", "#8a3ad0", "#ffb0f0", True)]:
        for suffix, open_ in (("", False), ("_open", True)):
            p = Pic(120, 100, dark=dark)
            chest_body(p, wood, trim, 120, 100, open_, dark)
            wr.put(R, name + suffix, p)
        p = Pic(120, 60, dark=dark)
        chest_lid(p, wood, trim, 120, 60, dark)
        wr.put(R, name + "_lid", p)
    p = Pic(100, 100)
    p.circle(50, 50, 49, fill=p.rad("#fff8d0", "#ffd84a", 0.9, 0))
    wr.put(R, "chest_glow", p)
    p = Pic(100, 24, stretch=True)
    p.ellipse(50, 12, 49, 11, fill="#000000", opacity=0.35)
    wr.put(R, "chest_shadow", p)
    p = Pic(72, 128, stretch=True)
    p.rect(0, 0, 72, 128, 0, fill=p.lin("#2a1f4a", "#120c24"), opacity=0.92)
    wr.put(R, "results_backdrop", p)
    for name, dark in (("HeroBoxSquare", False), ("HeroBoxSquareDark", True)):
        p = Pic(60, 40, stretch=True, dark=dark)
        p.rect(2, 2, 56, 36, 12, fill="#3a3f70" if not dark else "#38374a", stroke=p.ink, width=p.sw())
        wr.put(R, name, p)
    for name, colour in (("ribbon_victory", "#e8473d"), ("ribbon_defeat", "#6a6478")):
        p = Pic(280, 64, stretch=True)
        p.poly([(0, 14), (40, 14), (40, 56), (20, 46), (0, 56)], fill=mix(colour, "#000000", 0.3), stroke=INK, width=p.sw())
        p.poly([(280, 14), (240, 14), (240, 56), (260, 46), (280, 56)], fill=mix(colour, "#000000", 0.3), stroke=INK, width=p.sw())
        p.rect(24, 4, 232, 46, 10, fill=p.lin(mix(colour, "#ffffff", 0.25), colour), stroke=INK, width=p.sw())
        wr.put(R, name, p)
    p = Pic(100, 14, stretch=True)
    p.rect(1, 1, 98, 12, 6, fill="#1c1430", stroke=INK, width=1.5)
    wr.put(R, "bar_bg", p)
    for c in ("yellow", "blue", "red", "purple", "green", "pink", "slime", "brick", "randomize", "none"):
        base = {"yellow": "#ffd84a", "blue": "#3b87ea", "red": "#e8473d", "purple": "#a45ae8", "green": "#4cbc48"}.get(c, "#c0c0c0")
        p = Pic(100, 12, stretch=True)
        p.rect(0.5, 0.5, 99, 11, 5.5, fill=p.lin(mix(base, "#ffffff", 0.35), base))
        p.rect(4, 1.5, 92, 3, 1.5, fill="#ffffff", opacity=0.45)
        wr.put(R, "progress_bar_" + c, p)
    # The dark market's key bar, in the dark gold's pale violet.
    p = Pic(100, 12, stretch=True)
    p.rect(0.5, 0.5, 99, 11, 5.5, fill=p.lin("#e6e2f6", "#b8b0dc"))
    p.rect(4, 1.5, 92, 3, 1.5, fill="#ffffff", opacity=0.45)
    wr.put(R, "progress_bar2", p)
    for name, fill_, dark in (("star_slot", "#2b1b33", False), ("star_tile2", None, False), ("star_dark", None, True)):
        p = Pic(64, 64, dark=dark)
        colour = "#ffd84a" if not dark else "#c8b8ff"
        p.poly(star_points(32, 34, 30, 14), fill=fill_ or p.lin(mix(colour, "#ffffff", 0.4), colour), stroke=p.ink, width=p.sw(1.3),
               opacity=0.6 if fill_ else None)
        wr.put(R, name, p)
    p = Pic(58, 75, stretch=True)
    p.rect(2, 2, 54, 71, 12, fill=p.lin("#4a3f80", "#2a2250"), stroke=INK, width=p.sw())
    wr.put(R, "shortcut_frame", p)
    for name, colour in (("shortcut_heroes", "#e8473d"), ("shortcut_map", "#4cbc48"), ("shortcut_chests", "#e8b020"),
                         ("shortcut_spirit", "#5ad6e8"), ("shortcut_bonds", "#f6a8c0")):
        p = Pic(64, 64)
        p.circle(32, 32, 28, fill=p.lin(mix(colour, "#ffffff", 0.3), colour), stroke=INK, width=p.sw())
        if name == "shortcut_heroes":
            p.poly([(20, 46), (44, 22), (48, 26), (24, 50)], fill="#ffffff", stroke=INK, width=p.sw(0.8))
        elif name == "shortcut_map":
            p.poly([(16, 22), (28, 18), (36, 22), (48, 18), (48, 44), (36, 48), (28, 44), (16, 48)], fill="#fff6d8", stroke=INK, width=p.sw(0.8))
        elif name == "shortcut_chests":
            chest_body(p, "#b0713a", "#ffe04a", 64, 56, False)
        elif name == "shortcut_spirit":
            p.circle(32, 30, 10, fill="#ffffff", stroke=INK, width=p.sw(0.8))
        else:
            p.path("M 32 46 C 12 32 20 16 32 26 C 44 16 52 32 32 46 Z", fill="#ffffff", stroke=INK, width=p.sw(0.8))
        wr.put(R, name, p)
    p = Pic(160, 70, stretch=True)
    p.ellipse(80, 35, 78, 33, fill=p.rad("#fff8a0", "#ffd84a", 0.8, 0))
    wr.put(R, "button_glow", p)
    p = Pic(35, 40)
    p.path("M 10 38 L 8 16 C 8 12 14 12 14 16 L 14 4 C 14 0 20 0 20 4 L 20 14 L 30 16 C 34 17 34 22 32 26 L 28 38 Z",
           fill="#fff0dc", stroke=INK, width=p.sw())
    wr.put(R, "hand_pointer", p)
    p = Pic(140, 160, stretch=True)
    p.rect(3, 3, 134, 154, 22, fill=p.lin("#3d3472", "#221c48"), stroke=INK, width=p.sw(1.6))
    p.rect(10, 10, 120, 140, 16, fill=None, stroke="#ffd84a", width=1.5, opacity=0.5)
    wr.put(R, "levelup_panel", p)
    # The offer reward popup's frame, light and dark.
    wr.put(R, "StoneBGframe", p)
    p = Pic(140, 160, stretch=True)
    p.rect(3, 3, 134, 154, 22, fill=p.lin("#34323c", "#1c1b22"), stroke=INK, width=p.sw(1.6))
    p.rect(10, 10, 120, 140, 16, fill=None, stroke="#8a8796", width=1.5, opacity=0.5)
    wr.put(R, "StoneBGframeDark", p)
    p = Pic(75, 75)
    p.poly(regular(37.5, 37.5, 35, 8, -90 + 22.5), fill=p.lin("#a6dcff", "#3b87ea"), stroke=INK, width=p.sw(1.4))
    wr.put(R, "xp_badge", p)
    p = Pic(120, 22, stretch=True)
    p.rect(1, 1, 118, 20, 8, fill="#2a2250", stroke=INK, width=1.5, opacity=0.9)
    wr.put(R, "reward_row", p)
    p = Pic(48, 48)
    p.poly([(10, 40), (34, 10), (40, 8), (38, 14), (14, 44)], fill="#e8e8f0", stroke=INK, width=p.sw())
    p.rect(8, 36, 12, 5, 2, fill="#b0713a", stroke=INK, width=p.sw(0.6))
    wr.put(R, "icon_attack", p)
    p = Pic(120, 24, stretch=True)
    p.rect(1, 1, 118, 22, 11, fill="#ffffff", stroke=INK, width=1.5)
    wr.put(R, "message_strip", p)
    p = Pic(55, 98, stretch=True)
    p.rect(2, 2, 51, 94, 10, fill=p.lin("#5a4fa0", "#2e2660"), stroke=INK, width=p.sw())
    p.rect(6, 6, 43, 40, 7, fill="#ffffff", opacity=0.08)
    wr.put(R, "card_bg", p)
    p = Pic(75, 118, stretch=True)
    p.rect(2, 2, 71, 114, 18, fill=p.rad("#fff6a0", "#ffd84a", 0.7, 0))
    wr.put(R, "card_glow", p)
    for grade, colour in (("00", "#ffd84a"), ("01", "#3ed07a"), ("02", "#a45ae8")):
        for dark in (False, True):
            wr.put(R, "key_%s_bold%s" % (grade, "_dark" if dark else ""), key_pic(colour, dark))
    for dark in (False, True):
        p = Pic(100, 100, dark=dark)
        box = darkbook("#e8473d") if dark else "#e8473d"
        p.rect(14, 40, 72, 54, 8, fill=p.lin(mix(box, "#ffffff", 0.25), box), stroke=p.ink, width=p.sw(1.4))
        p.rect(8, 28, 84, 18, 6, fill=mix(box, "#ffffff", 0.35), stroke=p.ink, width=p.sw(1.4))
        p.rect(44, 28, 12, 66, 2, fill="#ffd84a", stroke=p.ink, width=p.sw())
        p.ellipse(38, 22, 12, 8, fill="#ffd84a", stroke=p.ink, width=p.sw(), rot=-20)
        p.ellipse(62, 22, 12, 8, fill="#ffd84a", stroke=p.ink, width=p.sw(), rot=20)
        wr.put(R, "gift_icon" + ("_dark" if dark else ""), p)
        p = Pic(70, 70, dark=dark)
        for k, (x, y) in enumerate(((22, 46), (48, 46), (35, 30), (35, 50))):
            coin(p, x, y, 14, dark)
        wr.put(R, "gift_coins" + ("_dark" if dark else ""), p)
    p = Pic(20, 20)
    p.circle(10, 10, 8, fill="#e8303a", stroke=INK, width=1.6)
    wr.put(R, "badge_dot", p)
    leaf = ["#4cbc48", "#e8473d", "#b0713a", "#f0e8d0", "#7aa870"]
    for grade, names in RESULT_SPICE_GRADES.items():
        for k, n in enumerate(names):
            p = Pic(48, 48)
            c = hue_shift(leaf[k % len(leaf)], int(grade) * 18)
            p.ellipse(24, 26, 14, 19, fill=p.lin(mix(c, "#ffffff", 0.35), c), stroke=INK, width=p.sw(), rot=-30 + k * 12)
            p.line([(24, 44), (24, 10)], stroke=INK, width=1.4, opacity=0.6)
            wr.put(R, "ingredient_%s_%s" % (grade, n), p)
    for grade, n, colour in RESULT_GEMSTONES:
        p = Pic(48, 48)
        gem(p, 24, 24, 19, colour)
        wr.put(R, "gemstone_%s_%s" % (grade, n), p)
    p = Pic(48, 48)
    for x, y in ((16, 14), (30, 20), (20, 32), (34, 36)):
        p.path("M %d %d Q %d %d %d %d Q %d %d %d %d Z" % (x, y - 8, x + 6, y + 2, x, y + 6, x - 6, y + 2, x, y - 8),
               fill=p.lin("#c8f4ff", "#3ec0e8"), stroke=INK, width=p.sw(0.8))
    wr.put(R, "spriter_00_rain", p)
    for grade in range(6):
        for ci, c in enumerate(HERO_COLOURS):
            p = Pic(48, 48)
            base, hi, lo = LIGHT[c]
            p.poly(regular(24, 24, 20, 6), fill=p.lin(hi, base), stroke=INK, width=p.sw())
            p.text(24, 30, 15, "I" * (grade % 3 + 1) if grade < 3 else "V" + "I" * (grade - 3), fill="#ffffff", stroke=INK, width=2)
            wr.put(R, "Evo_%s_%02d" % (c, grade), p)
    for name, colour in (("Button_grey", "#8a8898"),):
        wr.put("ShellAtlas", name, button(240, 84, colour))
        wr.put("ShellAtlas", name + "_dark", button(240, 84, colour, True))


# ---------------------------------------------------------------------------------------------


# The hero growth screens: level arrows, checkmarks, the big stars, evo materials, gemstones,
# the class amulets and their tier backgrounds, spirit rain and the stalls' mini signs.
GEMSTONES = {
    "emerald": "#3fcf7a", "aquamarine": "#6fe0e8", "tigerseye": "#c98a2e", "diamond": "#e8f4ff", "opal": "#f4d8f0",
    "amethyst": "#a46ae0", "amber": "#f7a52e", "moonstone": "#c8d4f0", "ruby": "#e83a4a", "malachite": "#2e9a5a",
    "onyx": "#3a3448", "ametrine": "#c88ae0", "rosequartz": "#f7a8c0", "pearl": "#f4f0e4", "turquoise": "#3ac8c0",
}
GEMSTONE_GRADES = ["emerald", "aquamarine", "tigerseye", "diamond", "opal"], ["amethyst", "amber", "moonstone", "ruby",
                                                                              "malachite"], ["onyx", "ametrine",
                                                                                             "rosequartz", "pearl",
                                                                                             "turquoise"]
AMULET_CLASSES = ["Royal", "Pirate", "Samurai", "Winter", "Undead", "Nomad"]
AMULET_TIERS = ["#a8a098", "#c8843e", "#d0d8e0", "#ffd84a", "#9ae8ff"]  # stone, bronze, silver, gold, diamond


def hero_growth_screens(wr):
    A = "HeroesAtlas"
    for name, up in (("arrow_up", True), ("arrow_down", False)):
        p = Pic(50, 50)
        p.circle(25, 25, 22, fill=p.lin("#ffe98a", "#f7a52e"), stroke=INK, width=3)
        p.path("M13 29 L25 15 L37 29 Z" if up else "M13 21 L25 35 L37 21 Z", fill="#ffffff", stroke=INK, width=2.5)
        wr.put(A, name, p)
    for name, colour in (("checkmark", "#3ed07a"), ("checkmark_dark", "#b07aff")):
        p = Pic(24, 24)
        p.circle(12, 12, 11, fill=colour, stroke=INK, width=2)
        p.path("M6 12 L10 17 L18 7", stroke="#ffffff", width=3)
        wr.put(A, name, p)
    for name, on in (("star_hero", True), ("star_hero_off", False), ("star_tile3", True), ("star_tile3_off", False)):
        p = Pic(34, 34)
        p.poly(star_points(17, 18, 15, 6.6), fill=p.lin("#fff3a6", "#ffc52e") if on else "#5a5468", stroke=INK, width=2.5)
        wr.put(A, name, p)
    grades = ["I", "II", "III", "IV", "V", "VI"]
    for g in range(6):
        for c, colour in enumerate(HERO_COLOURS):
            base, hi, lo = LIGHT[colour]
            p = Pic(48, 48)
            sides = 3 + min(g, 5)
            pts = [(24 + 18 * math.cos(math.radians(-90 + 360 * k / sides)), 25 + 18 * math.sin(math.radians(-90 + 360 * k / sides)))
                   for k in range(sides)]
            p.poly(pts, fill=p.lin(hi, lo), stroke=INK, width=2.5)
            p.text(24, 31, 13, grades[g], fill="#ffffff", stroke=INK, width=1.6)
            wr.put(A, "Evo_%s_%02d" % (colour, g), p)
    for grade, names in enumerate(GEMSTONE_GRADES):
        for n in names:
            colour = GEMSTONES[n]
            p = Pic(52, 52)
            p.poly([(26, 4), (46, 20), (26, 48), (6, 20)], fill=p.lin(mix(colour, "#ffffff", 0.45), mix(colour, "#000000", 0.2)),
                   stroke=INK, width=2.5)
            p.line([(6, 20), (46, 20)], stroke=INK, width=1.5)
            p.line([(18, 20), (26, 48), (34, 20)], stroke=INK, width=1.2, opacity=0.6)
            wr.put(A, "gemstone_%02d_%s" % (grade, n), p)
    for t, colour in enumerate(AMULET_TIERS):
        p = Pic(60, 60)
        p.circle(30, 30, 27, fill=p.lin(mix(colour, "#ffffff", 0.35), mix(colour, "#000000", 0.25)), stroke=INK, width=3)
        p.circle(30, 30, 20, fill="none", stroke=mix(colour, "#ffffff", 0.5), width=2)
        wr.put(A, "amulet_%02d" % t, p)
    glyphs = {"Royal": "M12 30 L16 14 L24 22 L30 10 L36 22 L44 14 L48 30 Z", "Pirate": "M30 10 L42 30 L30 50 L18 30 Z",
              "Samurai": "M14 44 L44 14 M38 10 L48 20", "Winter": "M30 8 V52 M11 19 L49 41 M11 41 L49 19",
              "Undead": "M18 26 A12 12 0 0 1 42 26 V38 H18 Z", "Nomad": "M10 44 L30 12 L50 44 Z"}
    for c in AMULET_CLASSES:
        p = Pic(60, 60)
        filled = c in ("Royal", "Pirate", "Undead", "Nomad")
        p.path(glyphs[c], fill="#f4eefc" if filled else None, stroke=INK, width=4)
        if not filled:
            p.path(glyphs[c], stroke="#f4eefc", width=2)
        wr.put(A, "amulet_" + c, p)
    p = Pic(40, 40)
    p.path("M20 4 C28 16 34 22 34 28 A14 14 0 0 1 6 28 C6 22 12 16 20 4 Z", fill=p.lin("#bfe8ff", "#3b87ea"), stroke=INK, width=2.5)
    wr.put("CollectionFXAtlas", "spriter_00_rain", p)
    for stage in range(6):
        for i in range(5):
            p = Pic(110, 90)
            roof = LIGHT[HERO_COLOURS[(stage + i) % 5]][0]
            p.rect(14, 40, 82, 44, 6, fill="#f3e6cf", stroke=INK, width=3)
            p.path("M6 42 L20 14 H90 L104 42 Z", fill=roof, stroke=INK, width=3)
            p.rect(40, 56, 30, 28, 3, fill=mix(roof, "#000000", 0.3), stroke=INK, width=2)
            wr.put(A, "store_%02d_%02d_mini" % (stage, i), p)


# ---------------------------------------------------------------------------------------------
# The map's loot buttons, item finder and level-mode row.


def loot_screens(wr):
    A = "LootAtlas"
    for name, top, bottom in (("StoneBGframeButton3", "#f2e8ff", "#b494e8"), ("StoneBGframeButtonLight", "#ffffff", "#d8d0e6")):
        p = Pic(120, 68, stretch=True)
        p.rect(3, 6, 114, 59, 14, fill=mix(bottom, "#000000", 0.4), stroke=INK, width=3)
        p.rect(3, 3, 114, 56, 14, fill=p.lin(top, bottom), stroke=INK, width=3)
        wr.put(A, name, p)
    p = Pic(120, 68, stretch=True)
    p.rect(10, 8, 100, 14, 7, fill="#ffffff", opacity=0.45)
    wr.put(A, "StoneBGframeButtonVolume", p)
    p = Pic(28, 32)
    p.path("M8 15 V10 A6 6 0 0 1 20 10 V15", stroke=INK, width=6)
    p.path("M8 15 V10 A6 6 0 0 1 20 10 V15", stroke="#d8d4e0", width=3)
    p.rect(3, 14, 22, 16, 4, fill=p.lin("#d8d4e0", "#8f8a9e"), stroke=INK, width=2)
    wr.put(A, "ModeLock", p)
    p = Pic(48, 40)
    p.rect(3, 4, 42, 32, 8, fill=p.lin("#ff8a7a", "#d8352b"), stroke=INK, width=3)
    p.poly([(19, 12), (33, 20), (19, 28)], fill="#ffffff", stroke=INK, width=2)
    wr.put(A, "VideoIcon", p)
    p = Pic(48, 48)
    p.rect(6, 18, 36, 24, 5, fill=p.lin("#c48a4a", "#7a4a22"), stroke=INK, width=3)
    p.rect(4, 10, 40, 12, 5, fill=p.lin("#e0a860", "#9a5e2c"), stroke=INK, width=3)
    p.rect(20, 14, 8, 12, 2, fill="#ffd84a", stroke=INK, width=2)
    wr.put(A, "LootIcon", p)
    p = Pic(44, 44)
    p.path("M34 14 A14 14 0 1 0 36 28", stroke=INK, width=8)
    p.path("M34 14 A14 14 0 1 0 36 28", stroke="#7ee0ff", width=4)
    p.poly([(28, 6), (40, 10), (32, 20)], fill="#7ee0ff", stroke=INK, width=2)
    wr.put(A, "RefreshIcon", p)
    p = Pic(36, 36)
    gem(p, 18, 18, 15, "#e05cff")
    wr.put(A, "GemIcon", p)
    p = Pic(40, 40)
    p.circle(20, 21, 17, fill=p.lin("#fff6d8", "#e0c890"), stroke=INK, width=3)
    p.line([(20, 21), (20, 10)], INK, 3)
    p.line([(20, 21), (28, 25)], INK, 3)
    wr.put(A, "CountdownClock", p)
    p = Pic(16, 16, stretch=True)
    p.rect(0, 0, 16, 16, 0, fill="#000000", opacity=0.35)
    wr.put(A, "InputMask", p)
    p = Pic(480, 70, stretch=True)
    p.rect(3, 6, 474, 60, 20, fill="#1e1630", stroke=INK, width=3, opacity=0.9)
    p.rect(3, 3, 474, 58, 20, fill=p.lin("#6a5a8a", "#3e3058"), stroke=INK, width=3)
    wr.put(A, "FinderBanner", p)
    for name, dark in (("StoneBGframe", False), ("StoneBGframeDark", True)):
        p = Pic(200, 120, stretch=True, dark=dark)
        stone = "#8d7d6a" if not dark else "#3a3152"
        p.rect(3, 3, 194, 114, 16, fill=p.lin(mix(stone, "#ffffff", 0.18), mix(stone, "#000000", 0.18)), stroke=p.ink, width=5)
        p.rect(12, 10, 176, 100, 10, fill=mix(stone, "#000000", 0.25 if not dark else 0.35), opacity=0.8)
        wr.put(A, name, p)

def arena_art(wr):
    S = "ShellAtlas"
    # The arena button: a key on a skull badge (the run) and a skull coin (the cool-down).
    p = Pic(110, 110)
    p.circle(55, 55, 50, fill=p.lin("#7a4fb8", "#3c2466"), stroke=p.ink, width=p.sw(1.4))
    p.ellipse(55, 48, 26, 24, fill="#f2ead8", stroke=p.ink, width=p.sw())
    p.circle(45, 46, 6, fill="#2b1b33")
    p.circle(65, 46, 6, fill="#2b1b33")
    p.rect(44, 62, 22, 12, r=3, fill="#f2ead8", stroke=p.ink, width=p.sw())
    p.embed(key_pic("#ffd24a", False), "translate(58,58) scale(0.9)")
    wr.put(S, "skull_key_lean", p)
    p = Pic(110, 110)
    coin(p, 55, 55, 48, mark="star")
    p.ellipse(55, 52, 18, 17, fill="#f2ead8", stroke=p.ink, width=p.sw())
    p.circle(48, 50, 4, fill="#2b1b33")
    p.circle(62, 50, 4, fill="#2b1b33")
    wr.put(S, "skull_coin", p)
    # The confirmation dialog's arena pictures: the key the floor lacks (its bow a skull) and
    # the clock of the cool-down (a skull at its top).
    p = Pic(96, 96)
    p.poly([(52, 50), (84, 82), (78, 88), (72, 82), (67, 87), (61, 81), (66, 76), (46, 56)],
           fill=p.lin("#ffe98a", "#e0a820"), stroke=p.ink, width=p.sw(0.8))
    p.circle(36, 36, 26, fill=p.lin("#fff6e6", "#d8ccb4"), stroke=p.ink, width=p.sw(0.8))
    p.circle(27, 33, 7, fill="#2b1b33")
    p.circle(45, 33, 7, fill="#2b1b33")
    p.poly([(36, 40), (32, 47), (40, 47)], fill="#2b1b33")
    p.rect(26, 52, 20, 9, r=3, fill="#fff6e6", stroke=p.ink, width=p.sw(0.5))
    p.line([(33, 52), (33, 61)], p.ink, p.sw(0.35))
    p.line([(39, 52), (39, 61)], p.ink, p.sw(0.35))
    wr.put(S, "skull_key", p)
    p = Pic(96, 96)
    p.circle(48, 52, 40, fill=p.lin("#9c56da", "#5e2e98"), stroke=p.ink, width=p.sw(0.8))
    p.circle(48, 52, 31, fill=p.lin("#fff6e6", "#e0d4f0"), stroke=p.ink, width=p.sw(0.5))
    for k in range(12):
        a = k / 12 * 2 * math.pi
        r0 = 25 if k % 3 else 21
        p.line([(48 + math.sin(a) * r0, 52 - math.cos(a) * r0), (48 + math.sin(a) * 28, 52 - math.cos(a) * 28)],
               p.ink, p.sw(0.3))
    p.line([(48, 52), (48, 32)], p.ink, p.sw(0.55))
    p.line([(48, 52), (62, 60)], p.ink, p.sw(0.55))
    p.circle(48, 52, 4, fill=p.ink)
    p.ellipse(48, 12, 14, 12, fill="#f2ead8", stroke=p.ink, width=p.sw(0.6))
    p.circle(43, 11, 3.2, fill="#2b1b33")
    p.circle(53, 11, 3.2, fill="#2b1b33")
    wr.put(S, "clock_big_arena", p)
    # Floor drops: a gift and the skull chests.
    p = Pic(64, 64)
    p.rect(10, 26, 44, 32, r=4, fill="#c84aa8", stroke=p.ink, width=p.sw())
    p.rect(6, 18, 52, 12, r=3, fill="#e05ac0", stroke=p.ink, width=p.sw())
    p.rect(28, 18, 8, 40, fill="#ffe04a")
    wr.put(S, "gift_icon_arena", p)
    for name, wood, trim in (("skull_chest", "#6a4a8a", "#d8d8e8"), ("skull_chest_final", "#8a2a4a", "#ffd24a")):
        p = Pic(64, 64)
        p.embed(chest_pic(wood, trim), "translate(2,8) scale(0.5)")
        p.ellipse(32, 40, 9, 8, fill="#f2ead8", stroke=p.ink, width=p.sw(0.6))
        wr.put(S, name, p)
    p = Pic(40, 40)
    p.circle(20, 20, 18, fill="#3ea84a", stroke=p.ink, width=p.sw())
    p.line([(11, 21), (18, 28), (30, 13)], stroke="#ffffff", width=p.sw(2.2))
    wr.put(S, "Checkmark", p)


def chest_pic(wood, trim):
    p = Pic(120, 100)
    chest_body(p, wood, trim, 120, 100, False, False)
    return p


def stall_building(p, roof, wall, stripes, locked=False):
    """A market stall of 300 x 260: posts, a striped awning, a counter with a sign board."""
    ink = p.ink
    p.rect(34, 90, 14, 150, 4, fill=mix(wall, "#000000", 0.35), stroke=ink, width=3)
    p.rect(252, 90, 14, 150, 4, fill=mix(wall, "#000000", 0.35), stroke=ink, width=3)
    p.rect(48, 100, 204, 90, 0, fill=mix(wall, "#000000", 0.45), stroke=ink, width=3)
    n = 6
    for k in range(n):
        x0 = 20 + k * 260 / n
        c = stripes if k % 2 == 0 else "#fbf4e6"
        p.path("M%s 50 H%s L%s 104 Q%s 122 %s 104 Z" % (f(x0), f(x0 + 260 / n), f(x0 + 260 / n), f(x0 + 130 / n), f(x0)),
               fill=c, stroke=ink, width=3)
    p.path("M10 54 L40 14 H260 L290 54 Z", fill=p.lin(mix(roof, "#ffffff", 0.3), roof), stroke=ink, width=4)
    p.rect(118, 4, 64, 26, 8, fill=mix(roof, "#000000", 0.2), stroke=ink, width=3)
    p.rect(24, 186, 252, 60, 8, fill=p.lin(mix(wall, "#ffffff", 0.25), wall), stroke=ink, width=4)
    p.rect(24, 186, 252, 14, 6, fill=mix(wall, "#ffffff", 0.45), stroke=ink, width=3)
    for x in (70, 150, 230):
        p.line([(x - 20, 222), (x + 20, 222)], mix(wall, "#000000", 0.3), 3)
    if locked:
        for y in (130, 170, 214):
            p.rect(30, y - 12, 240, 22, 4, fill="#9c8a76", stroke=ink, width=3)
            p.circle(44, y, 3, fill=ink)
            p.circle(256, y, 3, fill=ink)


def stalls_art(wr):
    A = "StallAtlas"
    colours = [LIGHT[c][0] for c in HERO_COLOURS]
    for si, stage in enumerate(STAGE_ORDER):
        sky1, sky2, far, near, trees, ground, bush, accent = stage_palette(stage, "")
        for i in range(5):
            roof = colours[(si + i) % 5]
            stripe = colours[(si + i + 2) % 5]
            wall = mix("#c8925a", ground, 0.25)
            p = Pic(300, 260)
            stall_building(p, roof, wall, stripe)
            wr.put(A, "store_%02d_%02d" % (si, i), p)
            # The goods on the counter: jars, loaves, baskets and bottles in the stall's colours.
            for g in range(4):
                w, h = (70, 52) if g == 1 else (56, 44)
                q = Pic(w, h)
                c = colours[(si + i + g) % 5]
                if g == 0:
                    q.rect(w * 0.2, h * 0.25, w * 0.6, h * 0.7, 8, fill=q.lin(mix(c, "#ffffff", 0.4), c), stroke=INK, width=2.5)
                    q.rect(w * 0.25, h * 0.1, w * 0.5, h * 0.2, 3, fill="#b07a4a", stroke=INK, width=2)
                elif g == 1:
                    q.ellipse(w / 2, h * 0.6, w * 0.45, h * 0.35, fill="#d89a50", stroke=INK, width=2.5)
                    for k in range(3):
                        q.circle(w * (0.3 + 0.2 * k), h * 0.4, h * 0.18, fill=q.lin(mix(c, "#ffffff", 0.4), c), stroke=INK, width=2)
                elif g == 2:
                    q.poly([(w * 0.1, h * 0.35), (w * 0.9, h * 0.35), (w * 0.75, h * 0.95), (w * 0.25, h * 0.95)], fill="#c08a4a", stroke=INK, width=2.5)
                    q.circle(w * 0.4, h * 0.3, h * 0.16, fill=c, stroke=INK, width=2)
                    q.circle(w * 0.6, h * 0.28, h * 0.16, fill=mix(c, "#ffffff", 0.3), stroke=INK, width=2)
                else:
                    q.rect(w * 0.38, h * 0.05, w * 0.24, h * 0.3, 2, fill=mix(c, "#000000", 0.2), stroke=INK, width=2)
                    q.rect(w * 0.25, h * 0.3, w * 0.5, h * 0.65, 10, fill=q.lin(mix(c, "#ffffff", 0.3), c), stroke=INK, width=2.5)
                wr.put(A, "store_%02d_%02d_%02d_ingredients" % (si, i, g), q)
            # The vendor: a round figure with an apron in the stall's colour.
            q = Pic(90, 100)
            q.ellipse(45, 80, 34, 26, fill=q.lin(mix(roof, "#ffffff", 0.3), roof), stroke=INK, width=3)
            q.rect(30, 64, 30, 36, 6, fill="#fbf4e6", stroke=INK, width=2.5)
            q.circle(45, 36, 24, fill="#f3c9a0", stroke=INK, width=3)
            q.circle(37, 34, 3, fill=INK)
            q.circle(53, 34, 3, fill=INK)
            q.path("M37 45 Q45 52 53 45", stroke=INK, width=2.5)
            q.path("M22 24 Q45 -4 68 24 Z", fill="#fbf4e6", stroke=INK, width=2.5)
            wr.put(A, "worker_%02d_%02d_00" % (si, i), q)
            # The sign of a locked stall: a board with the padlock and the boss's number.
            q = Pic(150, 110)
            q.rect(10, 20, 130, 70, 10, fill=q.lin("#b88a5a", "#8a6038"), stroke=INK, width=4)
            q.rect(60, 0, 8, 24, 2, fill="#6a4a2a", stroke=INK, width=2)
            q.rect(82, 0, 8, 24, 2, fill="#6a4a2a", stroke=INK, width=2)
            q.path("M58 50 V42 A17 17 0 0 1 92 42 V50", stroke=INK, width=6)
            q.rect(50, 48, 50, 36, 6, fill=q.lin("#ffe04a", "#c98a0e"), stroke=INK, width=3)
            q.circle(75, 62, 5, fill=INK)
            for k in range(i + 1):
                q.circle(75 - 8 * i + 16 * k, 96, 5, fill=roof, stroke=INK, width=1.5)
            wr.put(A, "store_%02d_%02d_locked" % (si, i), q)
        # The path in front of the stall: more stones with every star.
        for stars in range(6):
            q = Pic(360, 110, stretch=True)
            q.path("M110 0 L250 0 L350 110 L10 110 Z", fill=q.lin(mix(ground, "#e8d8b0", 0.6), mix(ground, "#c8b088", 0.5)), stroke=INK, width=3)
            for k in range(stars * 3):
                x = 60 + ((k * 53) % 240)
                y = 16 + ((k * 37) % 84)
                q.ellipse(x, y, 14 + 4 * seeded(stage, k), 7, fill="#d8d0c0", stroke=INK, width=2)
            wr.put(A, "res_%s_path_%02d" % (stage, stars), q)
        for stars in range(1, 7):
            q = Pic(44, 100)
            q.rect(19, 6, 6, 94, 2, fill="#8a6038", stroke=INK, width=2)
            c = colours[(si + stars) % 5]
            q.path("M25 10 L42 %d L25 %d Z" % (18 + stars * 4, 26 + stars * 8), fill=q.lin(mix(c, "#ffffff", 0.35), c), stroke=INK, width=2.5)
            q.circle(22, 6, 5, fill="#ffe04a", stroke=INK, width=2)
            wr.put(A, "store_sideprop_%02d_%02d" % (si, stars), q)
    q = Pic(44, 100)
    q.rect(19, 6, 6, 94, 2, fill="#8a6038", stroke=INK, width=2)
    q.path("M25 10 L40 20 L25 30 Z", fill="#b8b0c0", stroke=INK, width=2.5)
    wr.put(A, "store_sideprop_00_00", q)
    p = Pic(300, 260)
    stall_building(p, "#9c96a8", "#8a8096", "#b8b0c0", locked=True)
    wr.put(A, "store_locked", p)
    # Houses behind the stall: a cottage that grows with the stars, and one house per stage.
    for h, (roof, floors) in enumerate((("#c8503a", 1), ("#3b87ea", 1), ("#9c56da", 2))):
        q = Pic(220, 200)
        top = 200 - 70 * floors - 40
        q.rect(30, top + 40, 160, 200 - top - 44, 6, fill=q.lin("#fbf0dc", "#e0cca8"), stroke=INK, width=3)
        q.path("M14 %d L110 %d L206 %d Z" % (top + 46, top - 20, top + 46), fill=q.lin(mix(roof, "#ffffff", 0.3), roof), stroke=INK, width=4)
        q.rect(92, 150, 36, 46, 4, fill="#8a5a30", stroke=INK, width=3)
        for fl in range(floors):
            y = 160 - fl * 70 - 40
            q.rect(46, y, 30, 28, 3, fill="#ffe98a", stroke=INK, width=2.5)
            q.rect(144, y, 30, 28, 3, fill="#ffe98a", stroke=INK, width=2.5)
        wr.put(A, "res_houses_%02d" % h, q)
    for name, stage in (("res_mountains_houses_02", "mountains"), ("res_snow_houses_02", "snow"),
                        ("res_swamp_houses_00", "swamp"), ("res_desert_houses_00", "desert")):
        sky1, sky2, far, near, trees, ground, bush, accent = stage_palette(stage, "")
        q = Pic(220, 200)
        if stage == "desert":
            q.path("M30 196 V90 A80 80 0 0 1 190 90 V196 Z", fill=q.lin("#f0d098", "#d0a060"), stroke=INK, width=3)
        elif stage == "swamp":
            q.rect(40, 80, 140, 100, 6, fill=q.lin("#a08a5a", "#6a5a3a"), stroke=INK, width=3)
            q.path("M24 86 L110 20 L196 86 Z", fill=q.lin("#8ab04a", "#5a7a2a"), stroke=INK, width=4)
            for x in (54, 166):
                q.rect(x - 4, 176, 8, 24, 2, fill="#5a4a2a", stroke=INK, width=2)
        else:
            q.rect(36, 70, 148, 126, 6, fill=q.lin("#e8d8c0", "#b8a890"), stroke=INK, width=3)
            q.path("M16 78 L110 8 L204 78 Z", fill=q.lin("#ffffff" if stage == "snow" else "#8a6a5a", mix(far, "#000000", 0.2)), stroke=INK, width=4)
        q.rect(92, 148, 36, 48, 4, fill="#8a5a30", stroke=INK, width=3)
        q.rect(52, 110, 28, 26, 3, fill="#ffe98a", stroke=INK, width=2.5)
        q.rect(140, 110, 28, 26, 3, fill="#ffe98a", stroke=INK, width=2.5)
        wr.put(A, name, q)
    # Signs, counters, the padlock chain, stars and small parts.
    q = Pic(190, 150)
    for k in range(9):
        t = k / 8
        q.ellipse(10 + t * 170, 20 + t * 110, 13, 8, fill="none", stroke="#8a8a9a", width=5, rot=35)
        q.ellipse(180 - t * 170, 20 + t * 110, 13, 8, fill="none", stroke="#8a8a9a", width=5, rot=-35)
    q.path("M78 70 V58 A17 17 0 0 1 112 58 V70", stroke=INK, width=7)
    q.rect(70, 66, 50, 42, 6, fill=q.lin("#ffe04a", "#c98a0e"), stroke=INK, width=3.5)
    q.circle(95, 84, 5, fill=INK)
    wr.put(A, "padlock_chain", q)
    for name, face, mark in (("closed_board", "#8a6038", "moon"), ("ready_sign", "#4cbc48", "check")):
        q = Pic(150, 90)
        q.rect(6, 8, 138, 76, 12, fill=q.lin(mix(face, "#ffffff", 0.3), face), stroke=INK, width=4)
        if mark == "moon":
            q.path("M36 26 A20 20 0 1 0 56 60 A15 15 0 1 1 36 26 Z", fill="#ffe98a", stroke=INK, width=2.5)
        else:
            q.path("M24 46 L38 60 L62 30", stroke="#ffffff", width=8)
        wr.put(A, name, q)
    q = Pic(220, 64, stretch=True)
    q.rect(3, 3, 214, 58, 20, fill=q.lin("#4a3a5a", "#2b1b33"), stroke=INK, width=3, opacity=0.92)
    wr.put(A, "sign_panel", q)
    q = Pic(56, 56)
    q.circle(28, 28, 24, fill="#fbf4e6", stroke=INK, width=3.5)
    q.line([(28, 28), (28, 12)], INK, 3.5)
    q.line([(28, 28), (40, 32)], INK, 3.5)
    wr.put(A, "open_clock", q)
    q = Pic(40, 40)
    coin(q, 20, 20, 17)
    wr.put(A, "sign_coin", q)
    q = Pic(200, 20, stretch=True)
    q.rect(1, 1, 198, 18, 9, fill="#2b1b33", stroke=INK, width=2)
    wr.put(A, "progress_bar_bg", q)
    for c in ("Red", "Yellow", "Blue", "Green", "Purple"):
        base, light, shade = LIGHT[c]
        q = Pic(200, 20, stretch=True)
        q.rect(1, 1, 198, 18, 9, fill=q.lin(light, shade), stroke=INK, width=2)
        wr.put(A, "progress_bar_" + c.lower(), q)
        # The evo banner's thinner bar, with a shine along its top.
        q = Pic(160, 16, stretch=True)
        q.rect(1, 1, 158, 14, 7, fill=q.lin(light, shade), stroke=INK, width=2)
        q.rect(8, 3, 110, 3, 1.5, fill="#ffffff", opacity=0.45)
        wr.put(A, "progress_bar_" + c.lower() + "2", q)
    q = Pic(16, 16)
    q.circle(8, 8, 6.5, fill="#ffffff", stroke=INK, width=2)
    wr.put(A, "stall_dot", q)
    for name, on in (("stall_star", True), ("stall_star_off", False)):
        q = Pic(30, 30)
        q.poly(star_points(15, 16, 13, 6), fill=q.lin("#fff6a0", "#f7c52e") if on else "#5a4a6a", stroke=INK, width=2)
        wr.put(A, name, q)
    for name, lit in (("store_lantern", True), ("store_lantern_off", False)):
        q = Pic(40, 90)
        q.rect(18, 30, 4, 60, 1, fill="#5a4a3a", stroke=INK, width=1.5)
        if lit:
            q.circle(20, 22, 18, fill=q.rad("#fff6a0", "#ffe04a", 0.9, 0))
        q.rect(10, 8, 20, 26, 5, fill="#ffe98a" if lit else "#7a7288", stroke=INK, width=2.5)
        wr.put(A, name, q)
    q = Pic(320, 280, stretch=True)
    q.rect(0, 0, 320, 280, 30, fill="#ffffff")
    wr.put(A, "store_flash", q)
    q = Pic(36, 40)
    q.poly([(18, 2), (34, 20), (24, 20), (24, 38), (12, 38), (12, 20), (2, 20)], fill=q.lin("#a6ec8c", "#24782c"), stroke=INK, width=2.5)
    wr.put(A, "upgrade_arrow", q)
    street_art(wr, A, colours)


STREET_SKINS = ["#f3c9a0", "#d8a070", "#a86a40", "#f8dcc0", "#c08858"]


def peasant(look, action, frame):
    """A customer of 40 x 60 facing left: coat by look % 5, hat by look // 5 (none, cap, straw
    hat, hood, top hat); walking frames swing the legs, the back frames show no face."""
    colours = [LIGHT[c][0] for c in HERO_COLOURS]
    coat = colours[(look - 1) % 5]
    hat = (look - 1) // 5
    skin = STREET_SKINS[(look * 3) % 5]
    q = Pic(40, 60)
    bob = 1 if (action == "idle" and frame == 1) else 0
    step = (4 if frame == 0 else -4) if action == "walk" else 0
    q.rect(13 + step, 44, 6, 14, 2, fill="#4a3a5a", stroke=INK, width=1.5)
    q.rect(21 - step, 44, 6, 14, 2, fill="#4a3a5a", stroke=INK, width=1.5)
    q.rect(9, 26 + bob, 22, 22, 7, fill=q.lin(mix(coat, "#ffffff", 0.3), coat), stroke=INK, width=2)
    q.circle(20, 17 + bob, 9, fill=skin, stroke=INK, width=2)
    if action == "back":
        q.path("M11 16 Q20 4 29 16 Q20 22 11 16 Z", fill="#6a4a2a", stroke=INK, width=1.5)
    else:
        q.circle(16, 16 + bob, 1.6, fill=INK)
        q.path("M14 21 Q16 23 19 21", stroke=INK, width=1.2)
    hc = mix(coat, "#000000", 0.35)
    if hat == 1:
        q.path("M11 13 Q20 2 29 13 Z", fill=hc, stroke=INK, width=1.5)
        q.rect(5, 11, 12, 3, 1.5, fill=hc, stroke=INK, width=1.2)
    elif hat == 2:
        q.ellipse(20, 11 + bob, 15, 3.5, fill="#e8c860", stroke=INK, width=1.5)
        q.path("M13 11 Q20 1 27 11 Z", fill="#e8c860", stroke=INK, width=1.5)
    elif hat == 3:
        q.path("M9 20 Q8 4 20 5 Q32 4 31 20 Q27 12 20 12 Q13 12 9 20 Z", fill=hc, stroke=INK, width=1.5)
    elif hat == 4:
        q.rect(13, 0 + bob, 14, 11, 1.5, fill="#2b1b33", stroke=INK, width=1.5)
        q.rect(9, 10 + bob, 22, 3, 1.5, fill="#2b1b33", stroke=INK, width=1.2)
    return q


def animal(kind, frame, pecking):
    """A road walker of 80 x 60 facing left; pecking lowers the head."""
    q = Pic(80, 60)
    step = 3 if frame == 0 else -3
    body = {"sheep": "#f4f0ea", "blacksheep": "#4a4450", "pig": "#f4a8b0", "goat": "#d8c8a8", "dog": "#c8904a",
            "cat": "#e89a4a", "chicken_01": "#fbf4e6", "chicken_02": "#c86a3a"}[kind]
    if kind.startswith("chicken"):
        q.line([(36 + step, 44), (36 + step, 56)], "#e8a030", 2.5)
        q.line([(44 - step, 44), (44 - step, 56)], "#e8a030", 2.5)
        q.ellipse(42, 36, 16, 12, fill=body, stroke=INK, width=2)
        hy = 44 if pecking else 22
        q.circle(28, hy, 7, fill=body, stroke=INK, width=2)
        q.poly([(21, hy), (15, hy + 2), (21, hy + 4)], fill="#e8a030", stroke=INK, width=1.2)
        q.path("M26 %d Q28 %d 31 %d" % (hy - 6, hy - 11, hy - 6), fill="#e0303a", stroke=INK, width=1.2)
        q.circle(26, hy - 1, 1.3, fill=INK)
        return q
    for x in (24, 34, 48, 58):
        d = step if x in (24, 48) else -step
        q.rect(x - 3 + d, 40, 6, 16, 2, fill=mix(body, "#000000", 0.35), stroke=INK, width=1.5)
    if kind in ("sheep", "blacksheep"):
        for k in range(5):
            q.circle(26 + k * 8, 32 + (k % 2) * 3, 9, fill=body, stroke=INK, width=1.5)
    else:
        q.ellipse(42, 34, 22, 11, fill=body, stroke=INK, width=2)
    hx, hy = (20, 40) if pecking else (18, 24)
    head = mix(body, "#000000", 0.15) if kind != "blacksheep" else "#2b2530"
    q.ellipse(hx, hy, 10, 8, fill=head, stroke=INK, width=2)
    q.circle(hx - 4, hy - 1, 1.5, fill="#ffffff" if kind == "blacksheep" else INK)
    if kind == "pig":
        q.ellipse(hx - 9, hy + 2, 3, 3.5, fill="#f890a0", stroke=INK, width=1.2)
    if kind == "goat":
        q.path("M%d %d Q%d %d %d %d" % (hx + 2, hy - 6, hx + 8, hy - 16, hx + 12, hy - 10), stroke="#8a7a5a", width=2.5)
    if kind in ("dog", "cat"):
        q.poly([(hx + 2, hy - 6), (hx + 6, hy - 15), (hx + 8, hy - 5)], fill=head, stroke=INK, width=1.5)
        q.path("M64 30 Q74 %d 72 16" % (22 if kind == "cat" else 30), stroke=body, width=4)
    return q


def street_art(wr, A, colours):
    # The street's customers: 25 looks, idle, walking and from the back, two frames each.
    for look in range(1, 26):
        for action in ("idle", "walk", "back"):
            for frame in range(2):
                wr.put(A, "peasant_%02d_%s_%02d" % (look, action, frame), peasant(look, action, frame))
    # The road's animals, walking and (those that stop) pecking.
    for kind, walk, peck in (("sheep", "sheep_", None), ("blacksheep", "blacksheep_", None), ("pig", "pig_", None),
                             ("goat", "goat", None), ("dog", "dog_walking_", "dog_pecking_"),
                             ("cat", "cat_walking", "cat_pecking"),
                             ("chicken_01", "chicken_01_walking_", "chicken_01_pecking_"),
                             ("chicken_02", "chicken_02_walking_", "chicken_02_pecking_")):
        for frame in range(2):
            wr.put(A, "%s%02d" % (walk, frame), animal(kind, frame, False))
            if peck:
                wr.put(A, "%s%02d" % (peck, frame), animal(kind, frame, True))

# ---------------------------------------------------------------------------------------------
# The island map: the islands of both books, the level nodes and their stars, locks, drops and
# glow, the chapter banners and pages, the star-reward bar, the page dots and the panels
# (atlas "MapAtlas", sizes in lobby/map/MapArt.cpp)

MAP_STAGES = ["Forest", "Beach", "Mountains", "Snow", "Swamp", "Desert"]


def level_drops():
    """The level drop names of data/Enums.h, in their order ("None" left out)."""
    with open(os.path.join(ROOT, "data", "Enums.h"), encoding="utf-8") as fh:
        text = fh.read()
    block = text[text.index("#define QM_ENUM_LEVEL_DROP"):]
    block = block[:block.index("\n\n")]
    return [n for n in re.findall(r"X\((\w+), \d+\)", block) if n != "None"]


def island(stage, dark):
    sky1, sky2, far, near, trees, ground, bush, accent = stage_palette(stage.lower(), "_dark" if dark else "")
    p = Pic(420, 360, dark=dark)
    ink = p.ink
    # the cliff under the island, then its top
    p.path("M40 190 C60 280 130 330 210 344 C290 330 360 280 380 190 Z", fill=mix(ground, "#6a4a2e", 0.65), stroke=ink, width=5)
    p.path("M90 250 C130 300 180 318 210 320 M300 262 C280 290 250 306 230 312", stroke=mix(ground, "#000000", 0.45), width=3)
    p.ellipse(210, 176, 186, 86, fill=p.lin(mix(near, "#ffffff", 0.2), ground), stroke=ink, width=5)
    p.ellipse(210, 164, 160, 62, fill=near, opacity=0.55)
    if stage in ("Mountains", "Snow"):
        for x, h in ((150, 120), (230, 150), (300, 100)):
            p.poly([(x - 60, 196), (x, 196 - h), (x + 60, 196)], fill=far, stroke=ink, width=4)
            p.poly([(x - 20, 196 - h * 0.66), (x, 196 - h), (x + 20, 196 - h * 0.66)], fill="#ffffff", stroke=ink, width=2.5)
    elif stage == "Desert":
        for x, y in ((140, 168), (280, 150)):
            p.poly([(x - 50, y + 30), (x, y - 40), (x + 50, y + 30)], fill=mix(accent, ground, 0.5), stroke=ink, width=4)
        p.rect(222, 120, 16, 70, 8, fill=trees, stroke=ink, width=3.5)
        p.rect(198, 140, 14, 30, 7, fill=trees, stroke=ink, width=3)
    elif stage == "Beach":
        p.path("M60 200 C120 236 300 236 360 200 C300 250 120 250 60 200 Z", fill="#6fd0f2", stroke=ink, width=3)
        p.path("M250 200 C250 150 262 120 282 96", stroke="#8a5a34", width=8)
        for a in (-60, -20, 20, 60):
            p.ellipse(282 + 30 * math.sin(math.radians(a)), 96 - 10 * math.cos(math.radians(a)), 36, 10, fill=trees,
                      stroke=ink, width=3, rot=a)
    else:  # forest, swamp: round trees
        for x, y, r in ((120, 150, 34), (176, 126, 40), (250, 132, 38), (310, 158, 30)):
            p.rect(x - 6, y + r * 0.6, 12, 28, 4, fill="#8a5a34", stroke=ink, width=3)
            p.circle(x, y, r, fill=p.lin(mix(trees, "#ffffff", 0.25), trees), stroke=ink, width=4)
        if stage == "Swamp":
            p.ellipse(210, 210, 60, 16, fill=mix(accent, "#3d5a34", 0.6), stroke=ink, width=3)
    # a flag at the first level
    p.line([(96, 196), (96, 130)], ink, 4)
    p.poly([(96, 130), (130, 142), (96, 154)], fill=accent if not dark else "#c88aff", stroke=ink, width=3)
    return p


def map_star(fill, rim, off=False, dark=False):
    p = Pic(34, 34, dark=dark)
    if off:
        p.poly(star_points(17, 18, 15, 7), fill=fill, stroke=rim, width=2.4, opacity=0.85)
    else:
        p.poly(star_points(17, 18, 15, 7), fill=p.lin(mix(fill, "#ffffff", 0.45), fill), stroke=rim, width=2.4)
        p.poly(star_points(14, 14, 4, 2), fill="#ffffff", opacity=0.7)
    return p


def drop_icon(name, heroes_by_prefix):
    """A level's drop as the node and the level info show it (48 x 48)."""
    p = Pic(48, 48)
    if name.startswith("token_"):
        prefix = name[len("token_"):]
        hero = heroes_by_prefix.get(prefix)
        p.circle(24, 26, 21, fill="#c98a0e", stroke=INK, width=2.4)
        p.circle(24, 24, 21, fill="#ffd84a", stroke=INK, width=2.4)
        if hero:
            p.embed(hero_portrait(prefix, hero["tile"], hero["class"], bool(hero.get("dark"))), "translate(8 8) scale(0.333)")
        else:
            p.text(24, 31, 20, prefix[:1], fill="#ffffff", stroke=INK, width=3)
    elif name.startswith("ingredient_"):
        grade, herb = name.split("_")[1], name.split("_")[2]
        c = hue_shift(["#4cbc48", "#e8473d", "#b0713a", "#f0e8d0", "#7aa870"][sum(map(ord, herb)) % 5], int(grade) * 18)
        p.ellipse(24, 26, 14, 19, fill=p.lin(mix(c, "#ffffff", 0.35), c), stroke=INK, width=p.sw(), rot=-24)
        p.line([(24, 44), (24, 10)], stroke=INK, width=1.4, opacity=0.6)
    elif name.startswith("gemstone_"):
        colour = {n: c for _, n, c in RESULT_GEMSTONES}.get(name.split("_")[2], "#3ed07a")
        gem(p, 24, 24, 19, colour)
    elif name == "spriter_00_rain":
        for x, y in ((16, 14), (30, 20), (20, 32), (34, 36)):
            p.path("M %d %d Q %d %d %d %d Q %d %d %d %d Z" % (x, y - 8, x + 6, y + 2, x, y + 6, x - 6, y + 2, x, y - 8),
                   fill=p.lin("#c8f4ff", "#3ec0e8"), stroke=INK, width=p.sw(0.8))
    else:  # gold_2x, xp_2x, gold_4x ... and gold_2x_dark: a coin or an XP badge with its multiplier
        kind, times = name.split("_")[0], name.split("_")[1]
        dark = name.endswith("_dark")
        if kind == "gold":
            coin(p, 20, 22, 16, dark)
        else:
            p.poly(regular(20, 22, 17, 6), fill=p.lin("#a6ec8c", "#24782c"), stroke=INK, width=p.sw())
            p.text(20, 28, 14, "XP", fill="#ffffff", stroke=INK, width=2.5)
        p.text(34, 44, 17, times, fill="#fff3a6", stroke=INK, width=3.5)
    return p


def banners(wr, atlas, variant):
    """The chapter banners: the stage's colours, darker chapter by chapter, with its hills and one
    star a chapter; the dark book's under the same names in its own atlas."""
    for si, stage in enumerate(MAP_STAGES):
        sky1, sky2, far, near, trees, ground, bush, accent = stage_palette(stage.lower(), variant)
        ink = INK_DARK if variant else INK
        for c in range(5):
            p = Pic(520, 120, stretch=True, dark=bool(variant))
            shade = 0.08 * c
            p.rect(3, 3, 514, 114, 20, fill=p.lin(mix(sky1, "#000000", shade), mix(sky2, "#000000", shade)), stroke=ink, width=4)
            p.path(hill_path(520, 117, 86, 26, 3, si + c), fill=mix(far, "#000000", shade), opacity=0.9)
            p.path(hill_path(520, 117, 100, 16, 4, si * 2 + c), fill=mix(near, "#000000", shade))
            p.rect(3, 3, 514, 114, 20, fill=None, stroke=ink, width=4)
            for k in range(c + 1):
                p.poly(star_points(30 + k * 22, 24, 8, 3.5), fill=accent if not variant else "#c88aff", stroke=ink, width=1.5)
            wr.put(atlas, "banner_%02d_%02d" % (si, c), p)


def map_art(wr):
    M = "MapAtlas"
    for stage in MAP_STAGES:
        wr.put(M, stage + "_Stage", island(stage, False))
        wr.put(M, stage + "_Stage_Dark", island(stage, True))
    p = Pic(64, 76)
    p.path("M16 36 L16 24 C16 6 48 6 48 24 L48 36", stroke=INK, width=10)
    p.path("M16 36 L16 24 C16 6 48 6 48 24 L48 36", stroke="#b8b4c8", width=5)
    p.rect(6, 34, 52, 38, 8, fill=p.lin("#ffd84a", "#c98a0e"), stroke=INK, width=4)
    p.circle(32, 50, 6, fill=INK)
    p.rect(29, 52, 6, 12, 2, fill=INK)
    wr.put(M, "islandlock", p)
    p = Pic(44, 52)
    p.path("M11 24 L11 17 C11 4 33 4 33 17 L33 24", stroke=INK, width=7)
    p.path("M11 24 L11 17 C11 4 33 4 33 17 L33 24", stroke="#d8d4e8", width=3.5)
    p.rect(4, 22, 36, 28, 6, fill=p.lin("#c8c4d8", "#8a86a0"), stroke=INK, width=3)
    p.circle(22, 34, 4, fill=INK)
    p.rect(20, 35, 4, 8, 1.5, fill=INK)
    wr.put(M, "icon_lock", p)
    # The node plates: a long rounded plate, light and dark.
    for name, dark in (("HeroBox", False), ("HeroBox3Dark", True)):
        p = Pic(470, 104, stretch=True, dark=dark)
        face, edge = ("#f4ecff", "#b8a6dc") if not dark else ("#6a5484", "#3a2a52")
        p.rect(3, 6, 464, 95, 22, fill=mix(edge, "#000000", 0.3), stroke=p.ink, width=4)
        p.rect(3, 3, 464, 92, 22, fill=p.lin(face, edge), stroke=p.ink, width=4)
        p.rect(16, 9, 438, 20, 10, fill="#ffffff", opacity=0.3)
        p.circle(64, 50, 34, fill=mix(edge, "#ffffff", 0.3), stroke=p.ink, width=3)
        wr.put(M, name, p)
    for name, fill, rim, off, dark in (("star_node", "#f7c52e", INK, False, False), ("star_node_dark", "#c88aff", INK_DARK, False, True),
                                       ("star_node_off", "#8a86a0", INK, True, False), ("star_node2", "#f7c52e", INK, False, False),
                                       ("star_node_off2", "#6a6680", INK, True, False),
                                       ("star_node_off2_dark", "#3a2a52", INK_DARK, True, True)):
        wr.put(M, name, map_star(fill, rim, off, dark))
    p = Pic(60, 60)
    p.path("M30 6 C46 6 54 18 54 30 C54 38 50 42 46 44 L46 52 L14 52 L14 44 C10 42 6 38 6 30 C6 18 14 6 30 6 Z",
           fill=p.lin("#ffffff", "#c8c4d8"), stroke=INK, width=3.5)
    for x in (20, 40):
        p.circle(x, 30, 6.5, fill=INK)
    p.poly([(30, 36), (26, 44), (34, 44)], fill=INK)
    for x in (22, 30, 38):
        p.line([(x, 46), (x, 52)], INK, 2)
    wr.put(M, "skullBig", p)
    p = Pic(40, 40)
    p.path("M8 16 C8 8 32 8 32 16 L34 34 C34 38 6 38 6 34 Z", fill=p.lin("#d8b27a", "#9a6a34"), stroke=INK, width=2.5)
    p.text(20, 32, 20, "?", fill="#ffffff", stroke=INK, width=3)
    wr.put(M, "drop_unknown", p)
    for name, size in (("drop_check", 32), ("checkmark", 40)):
        p = Pic(size, size)
        k = size / 32
        p.circle(16 * k, 16 * k, 14 * k, fill=p.lin("#8af07a", "#2e9a34"), stroke=INK, width=2.4 * k)
        p.line([(9 * k, 16 * k), (14 * k, 22 * k), (23 * k, 10 * k)], "#ffffff", 3.6 * k)
        wr.put(M, name, p)
    p = Pic(24, 30)
    p.poly([(15, 1), (3, 17), (11, 17), (8, 29), (21, 11), (13, 11)], fill="#ffe04a", stroke=INK, width=2)
    wr.put(M, "energy_small", p)
    p = Pic(140, 140, stretch=True)
    p.rect(4, 4, 132, 132, 30, fill=p.rad("#fff8c0", "#ffe04a", 0.15, 0.0), stroke="#fff3a6", width=6, opacity=0.9)
    p.rect(12, 12, 116, 116, 24, fill=None, stroke="#ffd84a", width=3, opacity=0.8)
    wr.put(M, "select_glow", p)
    for name, dark in (("StoneBGframe", False), ("StoneBGframeDark", True)):
        p = Pic(600, 700, stretch=True, dark=dark)
        stone, rim = ("#8a7660", "#5a4a3a") if not dark else ("#4a3a62", "#2a1e3e")
        p.rect(4, 4, 592, 692, 40, fill=p.lin(mix(stone, "#ffffff", 0.15), stone), stroke=p.ink, width=8)
        p.rect(22, 22, 556, 656, 28, fill=mix(stone, "#000000", 0.12), stroke=rim, width=4)
        wr.put(M, name, p)
    for name, top, bottom in (("progress_bar_star", "#ffe98a", "#f7a52e"), ("progress_bar_purple2", "#d6a6ff", "#7a3ab8")):
        p = Pic(400, 30, stretch=True)
        p.rect(1, 1, 398, 28, 13, fill=p.lin(top, bottom), stroke=INK, width=2)
        p.rect(8, 4, 384, 7, 4, fill="#ffffff", opacity=0.4)
        wr.put(M, name, p)
    p = Pic(420, 36, stretch=True)
    p.rect(2, 2, 416, 32, 16, fill=p.lin("#2a1e3e", "#4a3a62"), stroke=INK, width=3)
    wr.put(M, "progress_bar_back", p)
    p = Pic(40, 40)
    gem(p, 20, 20, 16, "#3ed07a")
    wr.put(M, "gem_small", p)
    p = Pic(40, 40)
    p.circle(20, 20, 17, fill=p.lin("#ff8a7a", "#c8262a"), stroke=INK, width=2.6)
    p.line([(13, 13), (27, 27)], "#ffffff", 4)
    p.line([(27, 13), (13, 27)], "#ffffff", 4)
    wr.put(M, "x_close_icon", p)
    p = Pic(24, 24)
    p.circle(12, 12, 9, fill="#ffffff", stroke=INK, width=2)
    wr.put(M, "page_dot", p)
    p = Pic(300, 70, stretch=True)
    p.rect(3, 6, 294, 62, 22, fill="#3a2a52", stroke=INK, width=3.5)
    p.rect(3, 3, 294, 60, 22, fill=p.lin("#8a5ad0", "#5e2e98"), stroke=INK, width=3.5)
    p.rect(14, 8, 272, 14, 7, fill="#ffffff", opacity=0.25)
    wr.put(M, "map_title_bg", p)
    for atlas, variant in ((M, ""), ("bannerAtlasDark", "_dark")):
        banners(wr, atlas, variant)
    heroes_by_prefix = {h["prefix"]: h for h in read_table("HeroDB.csv")}
    names = []
    for drop in level_drops():
        name = drop.replace("_DARK", "")
        if name not in names:
            names.append(name)
    for name in names + ["gold_2x_dark"]:
        wr.put(M, name, drop_icon(name, heroes_by_prefix))

# ---------------------------------------------------------------------------------------------
# The offer popups: the key store's card frames, discount badges, tab looks and the random-reward
# icons of the offer cards.


def offers_art(wr):
    A = "OffersAtlas"
    for name, stone, dark in (("StoneBGframe", "#8d7d6a", False), ("StoneBGframeButton", "#b9a88c", False),
                              ("StoneBGframeDark", "#3a3152", True)):
        p = Pic(200, 200, stretch=True, dark=dark)
        p.rect(3, 3, 194, 194, 18, fill=p.lin(mix(stone, "#ffffff", 0.2), mix(stone, "#000000", 0.2)), stroke=INK, width=5)
        p.rect(12, 12, 176, 176, 12, fill=mix(stone, "#000000", 0.22 if not dark else 0.35), opacity=0.7)
        wr.put(A, name, p)
    for i, colour in enumerate(("#e8473d", "#3ea0e8", "#a45ae8", "#f0a020"), start=1):
        p = Pic(84, 56)
        p.path("M4 8 H80 L70 28 L80 48 H4 Z", fill=p.lin(mix(colour, "#ffffff", 0.25), colour), stroke=INK, width=3)
        wr.put(A, "KeyStoreBadge%d" % i, p)
    for name, top, bottom in (("KeyStoreTabOn", "#ffe27a", "#e8a020"), ("KeyStoreTabOff", "#d8d0e6", "#8f8a9e")):
        p = Pic(180, 70, stretch=True)
        p.rect(3, 6, 174, 61, 16, fill=mix(bottom, "#000000", 0.4), stroke=INK, width=3)
        p.rect(3, 3, 174, 58, 16, fill=p.lin(top, bottom), stroke=INK, width=3)
        wr.put(A, name, p)
    p = Pic(150, 60, stretch=True)
    p.rect(3, 3, 144, 54, 12, fill="#5a5a66", stroke=INK, width=3, opacity=0.9)
    wr.put(A, "KeyStoreSoldOut", p)
    p = Pic(40, 40)
    p.circle(20, 20, 16, fill=p.lin("#ff8a7a", "#d8352b"), stroke=INK, width=3)
    p.text(20, 27, 20, "!")
    wr.put(A, "KeyStoreCorner", p)
    # The stage packs' page backgrounds, one hue a pack.
    for i, colour in enumerate(("#6aa84f", "#3d85c6", "#a64d79", "#e69138", "#8e7cc3", "#45818e", "#cc4125", "#bf9000"),
                               start=1):
        p = Pic(200, 300, stretch=True)
        p.rect(3, 3, 194, 294, 18, fill=p.lin(mix(colour, "#ffffff", 0.25), mix(colour, "#000000", 0.35)), stroke=INK, width=5)
        p.rect(12, 12, 176, 276, 12, fill=mix(colour, "#000000", 0.45), opacity=0.55)
        wr.put(A, "stage%d" % i, p)
    # The carousel's page arrow (the left one is drawn flipped) and its page dot.
    p = Pic(64, 96)
    p.path("M14 8 L56 48 L14 88 L6 76 L34 48 L6 20 Z", fill=p.lin("#fff3b0", "#f0a020"), stroke=INK, width=3.5)
    wr.put(A, "OfferArrow", p)
    p = Pic(24, 24)
    p.circle(12, 12, 9, fill="#ffffff", stroke=INK, width=2)
    wr.put(A, "OfferDot", p)
    for name, colour in (("token_random", "#f0c040"), ("fig_random", "#8a5ad0"), ("ingredient_random", "#3ed07a")):
        p = Pic(80, 80)
        p.circle(40, 40, 32, fill=p.rad(mix(colour, "#ffffff", 0.4), colour), stroke=INK, width=3.5)
        p.text(40, 53, 38, "?", fill="#ffffff", stroke=INK, width=2)
        wr.put(A, name, p)
    # The growth funds' icons: a heap of gems, of gold coins and of dark gold coins.
    p = Pic(120, 120)
    for cx, cy, r in ((38, 78, 24), (82, 78, 24), (60, 44, 28)):
        gem(p, cx, cy, r)
    wr.put(A, "shop_gems_5", p)
    for name, dark in (("shop_coins_2", False), ("dark_shop_coins_2", True)):
        p = Pic(120, 120, dark=dark)
        for cx, cy, r in ((36, 82, 26), (84, 82, 26), (60, 48, 30)):
            coin(p, cx, cy, r, dark=dark)
        wr.put(A, name, p)


# ---------------------------------------------------------------------------------------------
# The lobby's two offer grids (atlas "OfferGridAtlas", sizes in offers/catalogue/grids/OfferGridArt.cpp):
# a round badge per offer button, light and dark, each with its own emblem


def offer_grid_art(wr):
    A = "OfferGridAtlas"

    def badge(name, rim, draw, dark=False):
        p = Pic(88, 88, dark=dark)
        c = darkbook(rim) if dark else rim
        p.circle(44, 47, 40, fill=mix(c, "#000000", 0.4), stroke=p.ink, width=p.sw(0.8))
        p.circle(44, 43, 40, fill=p.lin(mix(c, "#ffffff", 0.35), c), stroke=p.ink, width=p.sw(0.8))
        p.circle(44, 43, 31, fill="#fff6dc" if not dark else "#2e2148", opacity=0.35)
        draw(p, dark)
        wr.put(A, name + ("_dark" if dark else ""), p)

    def scroll(p, dark):  # the battle pass: a ribbon scroll with a star
        p.rect(22, 26, 44, 34, 6, fill="#f4e2b4", stroke=p.ink, width=p.sw(0.6))
        p.rect(18, 22, 10, 42, 4, fill="#c98a4a", stroke=p.ink, width=p.sw(0.5))
        p.rect(60, 22, 10, 42, 4, fill="#c98a4a", stroke=p.ink, width=p.sw(0.5))
        p.poly(star_points(44, 43, 12, 5), fill="#ffd84a", stroke=p.ink, width=p.sw(0.4))

    def card(p, dark):  # month and week cards: two stacked cards
        p.poly([(18, 30), (56, 22), (62, 50), (24, 58)], fill="#8fd0ff", stroke=p.ink, width=p.sw(0.6))
        p.rect(28, 32, 40, 30, 5, fill="#ffe07a", stroke=p.ink, width=p.sw(0.6))
        p.rect(28, 38, 40, 6, 0, fill="#c98a0e")
        gem(p, 56, 54, 6)

    def keys(p, dark):  # the key store: a bold key
        c = "#b08aff" if dark else "#ffd84a"
        p.circle(34, 34, 11, fill=p.lin(mix(c, "#ffffff", 0.35), c), stroke=p.ink, width=p.sw(0.6))
        p.circle(34, 34, 4.5, fill="#2b1b33")
        p.poly([(41, 40), (62, 61), (58, 65), (54, 61), (51, 64), (47, 60), (50, 57), (37, 44)], fill=c, stroke=p.ink, width=p.sw(0.6))

    def chest(p, dark):  # the stage packs: a small chest
        p.rect(22, 40, 44, 24, 4, fill="#b46a2e", stroke=p.ink, width=p.sw(0.6))
        p.path("M22 42 C22 26 66 26 66 42 Z", fill="#d88a3e", stroke=p.ink, width=p.sw(0.6))
        p.rect(40, 38, 8, 12, 2, fill="#ffd84a", stroke=p.ink, width=p.sw(0.4))

    def fund(p, dark):  # the growth funds: a coin stack with an arrow
        for k in range(3):
            p.ellipse(38, 60 - k * 9, 15, 6, fill="#ffd84a", stroke=p.ink, width=p.sw(0.5))
        p.poly([(58, 24), (70, 40), (62, 40), (62, 58), (54, 58), (54, 40), (46, 40)], fill="#6cd35a", stroke=p.ink, width=p.sw(0.5))

    def star_up(p, dark):  # the ShootUp gift: a hero star rising
        p.poly(star_points(44, 46, 22, 10), fill=p.lin("#fff4a0", "#ffb43a"), stroke=p.ink, width=p.sw(0.6))
        p.poly([(44, 14), (54, 26), (34, 26)], fill="#6cd35a", stroke=p.ink, width=p.sw(0.4))

    def milestone(p, dark):  # the spend milestones: a trophy cup
        p.path("M28 24 L60 24 L56 46 C54 54 34 54 32 46 Z", fill="#ffd84a", stroke=p.ink, width=p.sw(0.6))
        p.rect(40, 52, 8, 8, 0, fill="#c98a0e", stroke=p.ink, width=p.sw(0.4))
        p.rect(32, 60, 24, 6, 2, fill="#b46a2e", stroke=p.ink, width=p.sw(0.4))

    def hourglass(p, dark):  # the time-limited gifts: an hourglass
        p.rect(28, 20, 32, 5, 2, fill="#b46a2e", stroke=p.ink, width=p.sw(0.4))
        p.rect(28, 62, 32, 5, 2, fill="#b46a2e", stroke=p.ink, width=p.sw(0.4))
        p.path("M32 25 L56 25 L46 43 L56 62 L32 62 L42 43 Z", fill="#e6f6ff", stroke=p.ink, width=p.sw(0.5))
        p.path("M36 58 L52 58 L46 50 L42 50 Z", fill="#ffd84a")

    for name, rim, draw, both in (("OfferPassPay", "#4a9cff", scroll, False), ("OfferCardPay", "#3ec0a0", card, False),
                                  ("OfferKeyStore", "#c070ff", keys, True), ("OfferStagePay", "#ff8a3a", chest, False),
                                  ("OfferGrowthFund", "#5ac05a", fund, True), ("OfferShootUp", "#ff5a6a", star_up, False),
                                  ("OfferTotalPay", "#ffb43a", milestone, False), ("OfferTimeGift", "#4ac8e8", hourglass, False)):
        badge(name, rim, draw)
        if both:
            badge(name, rim, draw, True)
    p = Pic(150, 34, stretch=True)
    p.rect(1, 1, 148, 32, 14, fill="#2b1b33", opacity=0.72)
    wr.put(A, "OfferCaption", p)


def shop_art(wr):
    """The shop's gem and gold packs (heaps growing with the pack), market goods, badges and tile box, in the shell's atlas."""
    A = "ShellAtlas"
    for k in range(6):
        p = Pic(96, 96)
        n = k + 1
        for i in range(n):
            cx = 48 + (i - (n - 1) / 2) * (60 / max(1, n - 1) if n > 1 else 0)
            cy = 62 - (i % 2) * 14
            gem(p, cx, cy, 26 - k * 1.5, ["#3ed07a", "#5ad6e8", "#e84a8a", "#eef6ff", "#b06ae8", "#ffd84a"][k])
        wr.put(A, "shop_gems_%d" % k, p)
    # The gold and dark-gold packages: a heap of coins growing with the package.
    for dark in (False, True):
        for i in range(3):
            p = Pic(96, 80, dark=dark)
            heaps = (((48, 48, 22),), ((30, 52, 18), (66, 52, 18), (48, 30, 20)),
                     ((20, 58, 15), (48, 58, 15), (76, 58, 15), (34, 36, 16), (62, 36, 16), (48, 16, 14)))[i]
            for cx, cy, r in heaps:
                coin(p, cx, cy, r, dark=dark)
            wr.put(A, ("dark_" if dark else "") + "shop_coins_%d" % i, p)
    # The market's key and energy goods, and the bundles' energy heaps.
    for name, colour, dark in (("key_00", "#ffd84a", False), ("key_00_dark", "#b06ae8", True)):
        wr.put(A, name, key_pic(colour, dark))
    for i in range(3):
        p = Pic(60, 60)
        for j in range(i + 1):
            bolt(p, 30 + (j - i / 2) * 16, 30, 22 - i * 3)
        wr.put(A, "energy_bundle_%d" % i, p)
    # The rarity marks of the chest pages' figurine pictures: Common, Rare, Epic, Legendary.
    for name, colour in (("rarity_common", "#88c817"), ("rarity_rare", "#34c4e0"), ("rarity_epic", "#b06ae8"),
                         ("rarity_legendary", "#ff9c33")):
        p = Pic(24, 24)
        gem(p, 12, 12, 10, colour)
        wr.put(A, name, p)
    # The first-purchase double badge of a gem pack and the locked market's padlock.
    p = Pic(44, 44)
    p.circle(22, 22, 19, fill="#e84a4a", stroke=p.ink, width=p.sw())
    p.text(22, 29, 18, "x2", fill="#ffffff", stroke=INK, width=1)
    wr.put(A, "double_badge", p)
    p = Pic(90, 110)
    p.rect(20, 10, 50, 60, 22, fill="none", stroke="#6a6a7a", width=10)
    p.rect(8, 46, 74, 58, 10, fill="#d8a83a", stroke=p.ink, width=p.sw())
    wr.put(A, "lock", p)
    # The free gold tile's notification pin and its video badge's icon.
    p = Pic(30, 30)
    p.circle(15, 15, 13, fill="#ff4a4a", stroke=INK, width=2.5)
    p.text(15, 21, 16, "!", fill="#ffffff", stroke=INK, width=2)
    wr.put(A, "shop_pin", p)
    p = Pic(40, 32)
    p.rect(2, 3, 36, 26, 6, fill="#3a4a6a", stroke=INK, width=2.5)
    p.poly([(16, 10), (16, 22), (27, 16)], fill="#ffffff", stroke=INK, width=1.5)
    wr.put(A, "shop_video_icon", p)
    # The energy screen's potions: 0 the large potion of the gem pack, 1 the small one of the video;
    # 2 the tiny one of the arena shop's cheaper energy.
    for k, (w, body) in enumerate(((30, 34), (22, 26), (18, 20))):
        p = Pic(80, 80)
        top = 74 - body - 14
        p.rect(40 - w / 2, 74 - body, w, body, 10, fill=p.lin("#ff9a7a", "#e8473d"), stroke=INK, width=3)
        p.rect(40 - 6, top, 12, 16, 3, fill="#f2e6c8", stroke=INK, width=2.5)
        p.poly([(40, 74 - body * 0.75), (33, 74 - body * 0.4), (40, 74 - body * 0.45), (38, 74 - body * 0.12),
                (47, 74 - body * 0.55), (41, 74 - body * 0.5)], fill="#ffe98a", stroke=INK, width=1.5)
        wr.put(A, "energy_item_%d" % k, p)
    p = Pic(40, 40)
    gem(p, 20, 22, 15)
    wr.put(A, "shop_gem_icon", p)
    for name, dark in (("HeroBoxSquare", False), ("HeroBoxSquareDark", True)):
        p = Pic(60, 40, stretch=True, dark=dark)
        p.rect(2, 2, 56, 36, 10, fill="#4a6a9a" if not dark else "#38374a", stroke=p.ink, width=p.sw())
        wr.put(A, name, p)


def stall_dialog_art(wr):
    """The big clock of the confirmation dialog's stall speed-up, in the shell's atlas."""
    p = Pic(96, 96)
    p.circle(48, 52, 38, fill=p.lin("#fff6e0", "#f0d9a8"), stroke=INK, width=4)
    p.rect(40, 4, 16, 10, 3, fill="#e8473d", stroke=INK, width=3)
    for k in range(12):
        a = math.radians(k * 30)
        inner = 30 if k % 3 else 26
        p.line([(48 + inner * math.sin(a), 52 - inner * math.cos(a)), (48 + 34 * math.sin(a), 52 - 34 * math.cos(a))],
               stroke=INK, width=3 if k % 3 == 0 else 1.5)
    p.line([(48, 52), (48, 28)], stroke=INK, width=4)
    p.line([(48, 52), (64, 60)], stroke="#e8473d", width=3.5)
    p.circle(48, 52, 4, fill=INK)
    wr.put("ShellAtlas", "clock_big", p)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--out", default=os.path.join(ROOT, "resources", "Atlases"))
    args = ap.parse_args()
    wr = Writer(args.out)
    board(wr)
    backgrounds(wr)
    heroes(wr)
    enemies(wr)
    effects(wr)
    icons(wr)
    shell(wr)
    heroes_screens(wr)
    lobby(wr)
    results_art(wr)
    hero_growth_screens(wr)
    loot_screens(wr)
    arena_art(wr)
    stalls_art(wr)
    map_art(wr)
    offers_art(wr)
    offer_grid_art(wr)
    shop_art(wr)
    stall_dialog_art(wr)
    # Atlases that show another's sheet take its pictures ("pictures" in their atlas file).
    for atlas, shared in (("BossAtlas", "CombatantAtlas"), ("DarkBossAtlas", "CombatantAtlas"), ("DarkPointAtlas", "CombatantAtlas"),
                          ("ArenaAtlas", "CombatantAtlas"), ("PointFXAtlas", "AdditiveFXAtlas"), ("RestaurantFXAtlas", "AdditiveFXAtlas")):
        with open(os.path.join(args.out, atlas + ".json"), "w", encoding="utf-8", newline="\n") as fh:
            fh.write('{"pictures": "%s"}\n' % shared)
    wr.write_definitions()
    print("gen_art: %d pictures in %d atlases under %s" % (wr.count, len(wr.atlases), os.path.relpath(args.out, ROOT)))


if __name__ == "__main__":
    main()
