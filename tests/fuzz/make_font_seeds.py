#!/usr/bin/env python3
"""Writes the seed fonts of fuzz_font to tests/fuzz/corpus/font/.

Tiny TrueType fonts drawn here from scratch (no font is copied): a few glyphs with lines,
curves, off-curve starts, two contours, a repeated flag, and composite glyphs placed by
offsets and scaled, behind each character map format the interface accepts (4, 12, 6, 0)
and both glyph location formats. Small seeds keep the fuzzer fast.
"""
import os
import struct

EM = 1000


def simple(contours):
    """A simple glyph from contours of (x, y, on_curve) points."""
    points = [p for c in contours for p in c]
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    out = struct.pack(">hhhhh", len(contours), min(xs), min(ys), max(xs), max(ys))
    end = -1
    for c in contours:
        end += len(c)
        out += struct.pack(">H", end)
    out += struct.pack(">H", 0)  # no instructions
    flags, xdata, ydata = [], b"", b""
    px = py = 0
    for x, y, on in points:
        f = 1 if on else 0
        dx, dy = x - px, y - py
        if dx == 0:
            f |= 16
        elif -255 <= dx <= 255:
            f |= 2 | (16 if dx > 0 else 0)
            xdata += struct.pack(">B", abs(dx))
        else:
            xdata += struct.pack(">h", dx)
        if dy == 0:
            f |= 32
        elif -255 <= dy <= 255:
            f |= 4 | (32 if dy > 0 else 0)
            ydata += struct.pack(">B", abs(dy))
        else:
            ydata += struct.pack(">h", dy)
        flags.append(f)
        px, py = x, y
    # Runs of equal flags use the repeat bit.
    packed, i = b"", 0
    while i < len(flags):
        run = 1
        while i + run < len(flags) and flags[i + run] == flags[i] and run < 255:
            run += 1
        if run > 1:
            packed += struct.pack(">BB", flags[i] | 8, run - 1)
        else:
            packed += struct.pack(">B", flags[i])
        i += run
    out += packed + xdata + ydata
    return out + b"\0" * (len(out) % 2)


def composite(box, parts):
    """A composite glyph: parts of (glyph, dx, dy, scale or None)."""
    out = struct.pack(">hhhhh", -1, *box)
    for n, (glyph, dx, dy, scale) in enumerate(parts):
        flags = 2 | 1  # offsets, as 16-bit values
        if scale is not None:
            flags |= 8
        if n + 1 < len(parts):
            flags |= 32
        out += struct.pack(">HHhh", flags, glyph, dx, dy)
        if scale is not None:
            out += struct.pack(">h", int(scale * 16384))
    return out


GLYPHS = [
    b"",  # .notdef, empty
    simple([[(50, 0, True), (350, 700, True), (650, 0, True), (500, 0, True),
             (350, 420, False), (200, 0, True)]]),  # A
    simple([[(80, 0, True), (80, 700, True), (560, 700, True), (560, 0, True)],
            [(180, 100, True), (460, 100, True), (460, 600, True), (180, 600, True)]]),  # B
    simple([[(300, 0, False), (600, 250, False), (300, 500, False), (0, 250, False)]]),  # o
    simple([[(250, 760, True), (400, 900, True), (450, 860, True)]]),  # acute
]
# A with the accent above it, and a half-size A beside a B.
GLYPHS.append(composite((50, 0, 650, 900), [(1, 0, 0, None), (4, 0, 0, None)]))
GLYPHS.append(composite((0, 0, 1400, 700), [(1, 0, 0, 0.5), (2, 700, 0, None)]))

CHARS = {0x41: 1, 0x42: 2, 0x6F: 3, 0xB4: 4, 0xC1: 5, 0x42F: 2, 0x416: 6}


def cmap4(chars):
    codes = sorted(chars)
    segs = [(c, c, (chars[c] - c) & 0xFFFF) for c in codes] + [(0xFFFF, 0xFFFF, 1)]
    n = len(segs)
    search = 2 ** (n.bit_length() - 1) * 2
    body = struct.pack(">HHHH", n * 2, search, search.bit_length() - 2, n * 2 - search)
    body += b"".join(struct.pack(">H", e) for _, e, _ in segs) + b"\0\0"
    body += b"".join(struct.pack(">H", s) for s, _, _ in segs)
    body += b"".join(struct.pack(">H", d) for _, _, d in segs)
    body += b"".join(struct.pack(">H", 0) for _ in segs)
    return struct.pack(">HHH", 4, 6 + len(body), 0) + body


def cmap12(chars):
    groups = b"".join(struct.pack(">III", c, c, chars[c]) for c in sorted(chars))
    return struct.pack(">HHIII", 12, 0, 16 + len(groups), 0, len(chars)) + groups


def cmap6(chars):
    first = 0x41
    table = [chars.get(c, 0) for c in range(first, 0xC2)]
    return struct.pack(">HHHHH", 6, 10 + 2 * len(table), 0, first, len(table)) + b"".join(
        struct.pack(">H", g) for g in table)


def cmap0(chars):
    table = bytes(chars.get(c, 0) for c in range(256))
    return struct.pack(">HHH", 0, 6 + 256, 0) + table


def font(subtable, platform, encoding, long_loca):
    glyf, offsets = b"", []
    for g in GLYPHS:
        offsets.append(len(glyf))
        glyf += g
    offsets.append(len(glyf))
    if long_loca:
        loca = b"".join(struct.pack(">I", o) for o in offsets)
    else:
        loca = b"".join(struct.pack(">H", o // 2) for o in offsets)
    head = struct.pack(">IIIIHHQQhhhhHHhhh", 0x00010000, 0x00010000, 0, 0x5F0F3CF5, 0, EM, 0, 0,
                       0, 0, 1385, 900, 0, 8, 2, 1 if long_loca else 0, 0)
    hhea = struct.pack(">IhhhHhhhhhhhhhhhH", 0x00010000, 900, -200, 0, 1400, 0, 0, 1385, 1, 0, 0,
                       0, 0, 0, 0, 0, len(GLYPHS) - 1)
    hmtx = b"".join(struct.pack(">Hh", 700, 0) for _ in range(len(GLYPHS) - 1)) + struct.pack(
        ">h", 0)
    maxp = struct.pack(">IH", 0x00005000, len(GLYPHS))
    cmap = struct.pack(">HHHHI", 0, 1, platform, encoding, 12) + subtable
    tables = sorted({b"cmap": cmap, b"glyf": glyf, b"head": head, b"hhea": hhea,
                     b"hmtx": hmtx, b"loca": loca, b"maxp": maxp}.items())
    out = struct.pack(">IHHHH", 0x00010000, len(tables), 0, 0, 0)
    at = 12 + 16 * len(tables)
    directory, data = b"", b""
    for tag, body in tables:
        directory += struct.pack(">4sIII", tag, 0, at + len(data), len(body))
        data += body + b"\0" * (-len(body) % 4)
    return out + directory + data


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "font")
    os.makedirs(folder, exist_ok=True)
    seeds = {
        "format4.ttf": font(cmap4(CHARS), 3, 1, False),
        "format12-long-loca.ttf": font(cmap12(CHARS), 3, 10, True),
        "format6-unicode.ttf": font(cmap6(CHARS), 0, 3, False),
        "format0.ttf": font(cmap0({c: g for c, g in CHARS.items() if c < 256}), 0, 0, True),
    }
    for name, data in seeds.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
