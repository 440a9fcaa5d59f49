#!/usr/bin/env python3
"""Makes Quirbel's window icon, a red gavel on its sound block:

    data/quirbel.png     32x32
    data/quirbel-48.png  48x48
    data/quirbel.svg     the same drawing, scalable

The gavel is described once, as a list of filled shapes on a 32x32 grid. The PNGs are
rendered from those shapes by supersampling each pixel and giving it the colour that
covers most of it, so every pixel is either fully transparent or one of the 16 classic
VGA colours. The SVG draws the very same shapes. Standard library only:

    python3 tools/make_icon.py [--preview DIR]

With --preview, enlarged copies on a grey background are also written to DIR, for
looking at.
"""

import math
import os
import struct
import sys
import zlib

VGA = {
    "black": (0, 0, 0), "maroon": (128, 0, 0), "green": (0, 128, 0),
    "olive": (128, 128, 0), "navy": (0, 0, 128), "purple": (128, 0, 128),
    "teal": (0, 128, 128), "silver": (192, 192, 192), "gray": (128, 128, 128),
    "red": (255, 0, 0), "lime": (0, 255, 0), "yellow": (255, 255, 0),
    "blue": (0, 0, 255), "fuchsia": (255, 0, 255), "aqua": (0, 255, 255),
    "white": (255, 255, 255),
}

GRID = 32          # the drawing's own coordinate system, y pointing down
OUTLINE = 0.9      # width of the black outline around outlined shapes, in the PNGs
SVG_OUTLINE = 0.5  # and in the SVG, which is meant to be seen larger
SAMPLES = 8        # supersamples per pixel side

HANDLE_ANGLE = 40.0                 # degrees below the horizontal, pointing right
HEAD_CENTRE = (12.5, 11.6)
HEAD_AXIS = HANDLE_ANGLE + 90.0     # the head lies across the handle


def along(point, angle, distance):
    a = math.radians(angle)
    return (point[0] + distance * math.cos(a), point[1] + distance * math.sin(a))


def box(centre, length, width, angle, colour, outline=True):
    return {"kind": "box", "c": centre, "a": length / 2, "b": width / 2,
            "angle": angle, "colour": colour, "outline": outline}


def ellipse(centre, rx, ry, colour, angle=0.0, outline=True):
    return {"kind": "ellipse", "c": centre, "a": rx, "b": ry,
            "angle": angle, "colour": colour, "outline": outline}


def parts(outline):
    """The gavel, back to front, as parts: lists of shapes that share one outline."""
    out = []
    # Sound block: a low wooden disc, seen slightly from above. Its side gets black
    # edges left and right only, so that its bottom is the round edge of the disc.
    out.append([box((11.0, 27.2), 17.0 + 2 * outline, 3.2, 0.0, "black", outline=False),
                box((11.0, 27.2), 17.0, 3.2, 0.0, "maroon", outline=False),
                ellipse((11.0, 28.8), 8.5, 1.6, "maroon")])
    out.append([ellipse((11.0, 25.6), 8.5, 2.0, "olive")])
    # Handle, with a knob at its end.
    out.append([box(along(HEAD_CENTRE, HANDLE_ANGLE, 9.5), 19.0, 3.0, HANDLE_ANGLE, "maroon"),
                ellipse(along(HEAD_CENTRE, HANDLE_ANGLE, 19.5), 2.3, 2.3, "maroon")])
    # Head: a red block across the handle, darker at both ends and along its lower side,
    # with a highlight along its upper side.
    head = [box(HEAD_CENTRE, 18.0, 9.6, HEAD_AXIS, "red")]
    for side in (-1, 1):
        head.append(box(along(HEAD_CENTRE, HEAD_AXIS, side * 8.4), 1.2, 9.6, HEAD_AXIS,
                        "maroon", outline=False))
    head.append(box(along(HEAD_CENTRE, HANDLE_ANGLE, 3.9), 10.3, 1.6, HEAD_AXIS, "maroon",
                    outline=False))
    head.append(box(along(HEAD_CENTRE, HANDLE_ANGLE, -2.8), 7.0, 1.1, HEAD_AXIS, "white",
                    outline=False))
    out.append(head)
    # Gold bands round the head.
    for side in (-1, 1):
        out.append([box(along(HEAD_CENTRE, HEAD_AXIS, side * 5.8), 1.3, 10.2, HEAD_AXIS,
                        "yellow")])
    return out


def layers(outline):
    """Shapes to paint in order. Each part is preceded by larger black copies of its
    outlined shapes, which gives the part one outline around its whole silhouette."""
    result = []
    for part in parts(outline):
        for s in part:
            if s["outline"]:
                result.append(dict(s, a=s["a"] + outline, b=s["b"] + outline, colour="black"))
        result.extend(part)
    return result


def covers(shape, x, y):
    dx, dy = x - shape["c"][0], y - shape["c"][1]
    t = math.radians(shape["angle"])
    u = dx * math.cos(t) + dy * math.sin(t)
    v = -dx * math.sin(t) + dy * math.cos(t)
    if shape["kind"] == "box":
        return abs(u) <= shape["a"] and abs(v) <= shape["b"]
    return (u / shape["a"]) ** 2 + (v / shape["b"]) ** 2 <= 1.0


def render(size):
    """Rows of colour names (None for transparent)."""
    paint = layers(OUTLINE)
    scale = GRID / size
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            votes = {}
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) * scale
                    y = (py + (sy + 0.5) / SAMPLES) * scale
                    colour = None
                    for shape in paint:
                        if covers(shape, x, y):
                            colour = shape["colour"]
                    votes[colour] = votes.get(colour, 0) + 1
            # Transparent only if most of the pixel is empty, else the commonest colour.
            if votes.get(None, 0) * 2 > SAMPLES * SAMPLES:
                row.append(None)
            else:
                painted = {k: n for k, n in votes.items() if k is not None}
                row.append(max(painted, key=lambda k: (painted[k], k == "black")))
        rows.append(row)
    return rows


def png_bytes(rows, background=None, zoom=1):
    """An RGBA PNG of the rows; background (an RGB triple) makes an opaque preview."""
    def chunk(tag, data):
        return (struct.pack(">I", len(data)) + tag + data
                + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF))

    height, width = len(rows) * zoom, len(rows[0]) * zoom
    raw = bytearray()
    for row in rows:
        line = bytearray([0])
        for colour in row:
            if colour is None:
                pixel = bytes(background) + b"\xff" if background else b"\0\0\0\0"
            else:
                pixel = bytes(VGA[colour]) + b"\xff"
            line += pixel * zoom
        raw += bytes(line) * zoom
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def corners(shape):
    """The four corners of a box shape."""
    t = math.radians(shape["angle"])
    ux, uy = math.cos(t), math.sin(t)
    cx, cy = shape["c"]
    return [(cx + i * shape["a"] * ux - j * shape["b"] * uy,
             cy + i * shape["a"] * uy + j * shape["b"] * ux)
            for i, j in ((-1, -1), (1, -1), (1, 1), (-1, 1))]


def svg_text():
    def num(v):
        return f"{v:.3f}".rstrip("0").rstrip(".")

    lines = ['<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" '
             f'viewBox="0 0 {GRID} {GRID}">',
             "  <title>Quirbel: a red gavel</title>"]
    for s in layers(SVG_OUTLINE):
        cx, cy = s["c"]
        fill = "#%02x%02x%02x" % VGA[s["colour"]]
        if s["kind"] == "box":
            points = " ".join(f"{num(x)},{num(y)}" for x, y in corners(s))
            lines.append(f'  <polygon points="{points}" fill="{fill}" stroke="none"/>')
        else:
            assert s["angle"] == 0 or s["a"] == s["b"], "rotated ellipse"
            lines.append(f'  <ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(s["a"])}" '
                         f'ry="{num(s["b"])}" fill="{fill}" stroke="none"/>')
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    data = os.path.join(root, "data")
    preview = sys.argv[sys.argv.index("--preview") + 1] if "--preview" in sys.argv else None
    for size, name in ((32, "quirbel.png"), (48, "quirbel-48.png")):
        rows = render(size)
        used = {c for row in rows for c in row if c is not None}
        assert used <= set(VGA), used
        with open(os.path.join(data, name), "wb") as f:
            f.write(png_bytes(rows))
        print(f"wrote data/{name} ({size}x{size}, colours: {', '.join(sorted(used))})")
        if preview:
            with open(os.path.join(preview, f"preview-{size}.png"), "wb") as f:
                f.write(png_bytes(rows, background=(200, 210, 220), zoom=320 // size))
    with open(os.path.join(data, "quirbel.svg"), "w", encoding="ascii", newline="\n") as f:
        f.write(svg_text())
    print("wrote data/quirbel.svg")


if __name__ == "__main__":
    main()
