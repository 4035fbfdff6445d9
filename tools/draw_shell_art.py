#!/usr/bin/env python3
"""Draws the shell's bitmaps from the casino's vector art: the launch picture, art/core/ and the default avatar.

The results are committed; run this again after changing the art. It needs rsvg-convert and ImageMagick.
"""

import base64
import math
import struct
import subprocess
import textwrap
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ART = ROOT / "art"
CORE = ART / "core"

GUTTER = 2  # between atlas cells, so that filtering does not bleed
AVATAR_SIZE = 130
DEFAULT_AVATAR_BYTES = 2027
AVATAR_GROUNDS = {"green": "#33a130", "red": "#d8323c", "blue": "#2478e0", "amber": "#f0a020",
                  "night": "#18253f", "gold": "#8a6a24"}


def run(command, data):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def drawing(width, height, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}">{body}</svg>'.encode()


def place(svg, x, y, width, height):
    """The drawing `svg`, centred in a box of another."""
    svg = svg.replace(b"<svg ", f'<svg width="{width}" height="{height}" '.encode(), 1)  # or it is blurred
    address = "data:image/svg+xml;base64," + base64.b64encode(svg).decode()
    return f'<image href="{address}" x="{x}" y="{y}" width="{width}" height="{height}"/>'


def art(name):
    return (ART / f"{name}.svg").read_bytes()


def render(svg, width, output, *options):
    """The drawing as a file's bytes; `output` is ImageMagick's name of the format."""
    pixels = run(["rsvg-convert", "--width", str(width)], svg)
    return run(["convert", "png:-", "-strip", *options, f"{output}:-"], pixels)


def png(svg, width):
    return render(svg, width, "png32", "-quality", "95")


def jpeg(svg):
    return render(svg, 1920, "jpeg", "-quality", "90", "-sampling-factor", "2x2")


def placed_at_scale(name, x, y, width, height):
    """As `place`, in the coordinates of the 1280 x 720 design space on a 1920 x 1080 picture."""
    return place(art(name), *(1.5 * value for value in (x, y, width, height)))


def floor(*extras):
    return drawing(1920, 1080, placed_at_scale("common/floor", 0, 0, 1280, 720) + "".join(extras))


def chips():
    """Chips strewn into the two lower corners, clear of what the screens put in the middle."""
    strewn = [("Blue", 20, 520, 130), ("Red", 110, 590, 150), ("Yellow", -30, 620, 140),
              ("Green", 1130, 510, 130), ("Yellow", 1030, 600, 140), ("Red", 1160, 610, 150)]
    body = "".join(placed_at_scale(f"main/game/control/chip/chip{colour}", x, y, size, size)
                   for colour, x, y, size in strewn)
    return f'<g opacity="0.55">{body}</g>'


def avatar(ground):
    return drawing(AVATAR_SIZE, AVATAR_SIZE,
                   f'<rect width="130" height="130" fill="{ground}"/>'
                   '<g fill="#fff"><circle cx="65" cy="48" r="22"/>'
                   '<path d="M25 104c0-20 18-29 40-29s40 9 40 29z"/></g>')


def pictures_in(*folders):
    return {file.stem: file.read_bytes() for folder in folders for file in sorted((ART / folder).glob("*.svg"))}


def write_atlas(name, cell, pictures):
    columns = math.ceil(math.sqrt(len(pictures)))
    rows = math.ceil(len(pictures) / columns)
    pitch = cell + GUTTER
    body, entries = "", ""
    for index, (picture, svg) in enumerate(pictures.items()):
        x, y = index % columns * pitch, index // columns * pitch
        body += place(svg, x, y, cell, cell)
        entries += f'    <SubTexture name="{picture}" x="{x}" y="{y}" width="{cell}" height="{cell}"/>\n'
    (CORE / f"{name}.png").write_bytes(png(drawing(columns * pitch, rows * pitch, body), columns * pitch))
    (CORE / f"{name}.xml").write_text('<?xml version="1.0" encoding="UTF-8"?>\n'
                                      f'<TextureAtlas imagePath="{name}.png">\n{entries}</TextureAtlas>\n')


def titled(picture, title, size):
    """The PNG file with a title, which blanks fill up until the file has `size` bytes."""
    frame = 12  # a chunk's length, type and checksum; the closing chunk is no more than that
    content = f"Title\0{title}".encode().ljust(size - len(picture) - frame)
    chunk = struct.pack(">I", len(content)) + b"tEXt" + content + struct.pack(">I", zlib.crc32(b"tEXt" + content))
    return picture[:-frame] + chunk + picture[-frame:]


def write_default_avatar():
    picture = titled(png(avatar(AVATAR_GROUNDS["green"]), AVATAR_SIZE), "Default avatar", DEFAULT_AVATAR_BYTES)
    text = base64.b64encode(picture).decode()
    lines = "".join(f'"{line}"\n' for line in textwrap.wrap(text, 104))
    (ROOT / "src/core/DefaultAvatar.inc").write_text(f"// Written by tools/{Path(__file__).name}.\n{lines}")


def main():
    CORE.mkdir(exist_ok=True)
    (ROOT / "ruvo.jpg").write_bytes(jpeg(floor(placed_at_scale("common/logo", 520, 160, 240, 240),
                                               placed_at_scale("common/wordmark", 400, 430, 480, 90))))
    (CORE / "login_background.jpg").write_bytes(jpeg(floor(chips())))
    (CORE / "logo.png").write_bytes(png(art("common/logo"), 400))

    write_atlas("atlas2", 96, pictures_in("common/icons"))
    write_atlas("atlas3", 160, pictures_in("main/lobby/panel/filter/item"))
    write_atlas("atlas4", 96, pictures_in("main/game/control/chip", "main/game/control/currency"))
    write_atlas("atlasLogin", AVATAR_SIZE, {name: avatar(ground) for name, ground in AVATAR_GROUNDS.items()})
    write_default_avatar()


if __name__ == "__main__":
    main()
