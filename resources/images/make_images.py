#!/usr/bin/env python3
"""Draws the window's ten images into this folder.

Run with Python 3 and Pillow (Debian: python3-pil):
    python3 resources/images/make_images.py
The PNGs are committed, so the build does not need this script. Everything is
drawn at four times the size and scaled down for smooth edges; the random
wave uses a fixed seed, so the output is the same on every run.
"""

import math
import os
import random

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = os.path.join(HERE, "..", "fonts", "Dosis-SemiBold.otf")
SCALE = 4

INK = (41, 41, 41, 255)          # label text colour
LIGHT_INK = (253, 248, 236, 255)  # header text colour
BLUE = (85, 156, 193, 255)
ORANGE = (255, 132, 0, 255)
RED = (222, 82, 71, 255)
SAND = (189, 166, 106, 255)
PANEL = (220, 217, 206, 255)
DARK = (48, 55, 58, 255)


def canvas(width, height, mode="RGBA", fill=(0, 0, 0, 0)):
    image = Image.new(mode, (width * SCALE, height * SCALE), fill if mode == "RGBA" else fill[:3])
    return image, ImageDraw.Draw(image)


def finish(image, width, height, name):
    image = image.resize((width, height), Image.LANCZOS)
    image.save(os.path.join(HERE, name), optimize=True)


def font(size):
    return ImageFont.truetype(FONT, int(size * SCALE))


def wave(draw, width, height, points, colour, thickness):
    s = SCALE
    xy = [(x * s, y * s) for x, y in points]
    draw.line(xy, fill=colour, width=int(thickness * s), joint="curve")
    r = thickness * s / 2
    for x, y in (xy[0], xy[-1]):
        draw.ellipse((x - r, y - r, x + r, y + r), fill=colour)


def sine_points(width, height, cycles, margin=2.0):
    amplitude = height / 2 - margin
    return [(margin + (width - 2 * margin) * i / 400,
             height / 2 - amplitude * math.sin(2 * math.pi * cycles * i / 400)) for i in range(401)]


def logo(width, height, name, colour, accent):
    image, draw = canvas(width, height)
    text = "DRAVOLUNE2"
    size = height * 0.62
    f = font(size)
    box = draw.textbbox((0, 0), text, font=f)
    text_w, text_h = box[2] - box[0], box[3] - box[1]
    x = (width * SCALE - text_w) / 2 - box[0]
    y = (height * SCALE * 0.78 - text_h) / 2 - box[1]
    draw.text((x, y), text, font=f, fill=colour)
    # a wave under the name
    points = [(width * 0.12 + width * 0.76 * i / 300,
               height * 0.86 + height * 0.06 * math.sin(2 * math.pi * 5 * i / 300)) for i in range(301)]
    wave(draw, width, height, points, accent, max(1.2, height * 0.035))
    finish(image, width, height, name)


def icon_wave(width, height, name, points):
    image, draw = canvas(width, height)
    wave(draw, width, height, points, INK, 2.0)
    finish(image, width, height, name)


def random_points(width, height):
    rng = random.Random(7)
    knots = [height / 2 + rng.uniform(-1, 1) * (height / 2 - 4) for _ in range(9)]
    points = []
    for i in range(401):
        t = i / 400 * (len(knots) - 1)
        k = min(int(t), len(knots) - 2)
        f = t - k
        f = f * f * (3 - 2 * f)
        points.append((2 + (width - 4) * i / 400, knots[k] + (knots[k + 1] - knots[k]) * f))
    return points


def master(width, height):
    """A scale ring for the LO-FI knob that the master panel places over this
    image: the knob is centred at (25, 25) with a radius of about 17 and its
    caption starts at y 43, so the ring runs outside the knob along its travel
    (from the lower left, over the top, to the lower right) and leaves the
    caption's row free."""
    image, draw = canvas(width, height)
    s = SCALE
    cx, cy = 25 * s, 25 * s
    start, sweep = 216, 288          # knob travel, in degrees clockwise from the top

    def at(degrees, radius):
        a = math.radians(degrees)
        return cx + radius * s * math.sin(a), cy - radius * s * math.cos(a)

    # the track: a thin sand arc, turning orange over the last quarter
    r = 21.0
    box = (cx - r * s, cy - r * s, cx + r * s, cy + r * s)
    pil_start = start - 90            # Pillow counts from three o'clock
    draw.arc(box, pil_start, pil_start + sweep * 0.75, fill=SAND, width=int(1.5 * s))
    draw.arc(box, pil_start + sweep * 0.75, pil_start + sweep, fill=ORANGE, width=int(1.5 * s))

    # eleven ticks outside the track, the middle one longer; the end ticks
    # stay short so that they end above the caption's row
    for i in range(11):
        degrees = start + sweep * i / 10
        outer = {0: 22.2, 5: 24.5, 10: 22.2}.get(i, 23.5)
        draw.line([at(degrees, 21.5), at(degrees, outer)], fill=INK, width=int(1.2 * s))
    finish(image, width, height, "master.png")


def fader_track(width, height):
    image, draw = canvas(width, height, mode="RGB", fill=PANEL)
    s = SCALE
    draw.rectangle((0, 0, width * s - 1, height * s - 1), fill=(200, 196, 184))
    # groove
    draw.rounded_rectangle((8 * s, 16 * s, (width - 8) * s, 22 * s), radius=3 * s, fill=(49, 46, 44))
    # ticks above and below the groove
    for i in range(21):
        x = (8 + (width - 16) * i / 20) * s
        long = i % 5 == 0
        draw.line((x, (5 if long else 8) * s, x, 12 * s), fill=(103, 109, 111), width=s)
        draw.line((x, 26 * s, x, (33 if long else 30) * s), fill=(103, 109, 111), width=s)
    finish(image, width, height, "fader_track.png")


def panel_button(width, height):
    image, draw = canvas(width, height)
    s = SCALE
    draw.rounded_rectangle((1 * s, 1 * s, (width - 1) * s, (height - 1) * s), radius=5 * s,
                           fill=(120, 125, 128, 255), outline=DARK, width=2 * s)
    # grip lines and a chevron pointing right
    for y in (24, 28, 32):
        draw.line((8 * s, y * s, 18 * s, y * s), fill=(219, 227, 231, 255), width=s)
    draw.line([(10 * s, 46 * s), (17 * s, 53 * s), (10 * s, 60 * s)], fill=(219, 227, 231, 255),
              width=2 * s, joint="curve")
    finish(image, width, height, "panel_button.png")


def xy_pad_background(width, height):
    image, draw = canvas(width, height)
    s = SCALE
    w, h = width * s, height * s
    draw.rectangle((0, 0, w - 1, h - 1), fill=(245, 232, 200, 255))

    overlay = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    o = ImageDraw.Draw(overlay)
    warm = [(231, 115, 29, 90), (222, 82, 71, 80), (189, 166, 106, 110), (255, 176, 64, 90)]
    # triangles from the corners
    o.polygon([(0, h), (w * 0.55, h), (0, h * 0.35)], fill=warm[2])
    o.polygon([(w, 0), (w * 0.45, 0), (w, h * 0.6)], fill=warm[3])
    o.polygon([(w * 0.2, h * 0.15), (w * 0.8, h * 0.5), (w * 0.3, h * 0.9)], fill=warm[0])
    image = Image.alpha_composite(image, overlay)

    overlay = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    o = ImageDraw.Draw(overlay)
    for i, colour in enumerate(warm):
        r = w * (0.25 + 0.15 * i)
        cx, cy = (0, h) if i % 2 == 0 else (w, 0)
        o.arc((cx - r, cy - r, cx + r, cy + r), 0, 360, fill=colour[:3] + (200,), width=int(6 * s))
    r = w * 0.3
    o.ellipse((w / 2 - r, h / 2 - r, w / 2 + r, h / 2 + r), outline=(222, 82, 71, 160), width=int(3 * s))
    image = Image.alpha_composite(image, overlay)

    draw = ImageDraw.Draw(image)
    f = font(24)
    ink = (49, 46, 44, 255)

    def caption(text, angle, position):
        box = draw.textbbox((0, 0), text, font=f)
        label = Image.new("RGBA", (box[2] + 4 * s, box[3] + 4 * s), (0, 0, 0, 0))
        ImageDraw.Draw(label).text((2 * s, 2 * s), text, font=f, fill=ink)
        label = label.rotate(angle, expand=True)
        x, y = position
        image.alpha_composite(label, (int(x - label.width / 2), int(y - label.height / 2)))

    caption("SPEED MIX", 0, (w / 2, 18 * s))
    caption("WOW DEPTH", 90, (18 * s, h / 2))
    caption("FLUTTER DEPTH", -90, (w - 18 * s, h / 2))
    draw = ImageDraw.Draw(image)
    draw.rectangle((0, 0, w - 1, h - 1), outline=ink, width=2 * s)
    finish(image, width, height, "xy_pad_background.png")


def main():
    logo(634, 112, "logo_large.png", INK, ORANGE)
    logo(236, 58, "logo_small.png", INK, ORANGE)
    logo(236, 58, "logo_about.png", LIGHT_INK, BLUE)
    icon_wave(78, 22, "vector_wow.png", sine_points(78, 22, 1.5))
    icon_wave(78, 22, "vector_flutter.png", sine_points(78, 22, 6))
    icon_wave(56, 30, "vector_random.png", random_points(56, 30))
    master(50, 45)
    fader_track(200, 38)
    panel_button(26, 86)
    xy_pad_background(437, 412)


if __name__ == "__main__":
    main()
