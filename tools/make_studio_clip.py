#!/usr/bin/env python3
"""Makes practice/art/studio.flv, the practice casino's looping video, from tools/studio.svg.

The clip is committed, so this runs only after a change to the drawing or its motion. It needs the
Debian packages librsvg2-bin and ffmpeg.
"""

import math
import subprocess
from pathlib import Path
from xml.etree import ElementTree

TOOLS = Path(__file__).resolve().parent
DRAWING = TOOLS / "studio.svg"
CLIP = TOOLS.parent / "practice" / "art" / "studio.flv"

FRAMES_PER_SECOND = 25
FRAME_COUNT = 4 * FRAMES_PER_SECOND

# Heights in the drawing, about which its parts turn or stretch.
EYE_LINE = 147
NECK = 205
WAIST = 400
FINGERTIPS = 440

# How far the eyes are open in the frames of the blink.
BLINK = {60: 0.6, 61: 0.2, 62: 0.15, 63: 0.45, 64: 0.8}


def stretch(factor, about):
    return f"translate(0 {about}) scale(1 {factor}) translate(0 {-about})"


def pose(frame):
    """The attributes of each moving group. Every motion has the loop's period, so it has no seam."""
    phase = math.tau * frame / FRAME_COUNT
    breath = 1 + 0.009 * math.sin(phase)
    lean = 0.5 * math.cos(phase)
    return {
        "body": {"transform": f"rotate({lean} 0 {WAIST}) {stretch(breath, WAIST)}"},
        "arms": {"transform": f"rotate({lean * 0.8} 0 {FINGERTIPS}) {stretch(breath, FINGERTIPS)}"},
        "head": {"transform": f"rotate({2 * math.sin(phase + 0.8)} 0 {NECK})"},
        "eyes": {"transform": stretch(BLINK.get(frame, 1), EYE_LINE)},
        "lampGlow": {"opacity": f"{0.2 + 0.12 * math.sin(phase)}"},
    }


def render(drawing, frame):
    for group, attributes in pose(frame).items():
        drawing.find(f".//*[@id='{group}']").attrib.update(attributes)
    svg = ElementTree.tostring(drawing)
    return subprocess.run(["rsvg-convert"], input=svg, stdout=subprocess.PIPE, check=True).stdout


def encode(pictures):
    # A key frame every second lets a viewer who joins mid-stream see a picture soon.
    options = f"""-v error -y -f image2pipe -framerate {FRAMES_PER_SECOND} -i -
        -c:v libx264 -profile:v baseline -pix_fmt yuv420p -preset slow -crf 17 -threads 1
        -g {FRAMES_PER_SECOND} -sc_threshold 0 -bitexact"""
    CLIP.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["ffmpeg", *options.split(), CLIP], input=b"".join(pictures), check=True)


if __name__ == "__main__":
    studio = ElementTree.parse(DRAWING).getroot()
    encode(render(studio, frame) for frame in range(FRAME_COUNT))
