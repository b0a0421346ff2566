#!/usr/bin/env python3
"""Draws the picture that goes with a shared result, one per language, into assets/images/share.

Needs the Debian packages librsvg2-bin and imagemagick, and the game's fonts. Run it again when the
mascot or a tag line changes.
"""

import base64
import subprocess
import sys
from pathlib import Path
from xml.sax.saxutils import escape

IMAGES = Path(__file__).resolve().parent.parent / "assets" / "images"
WIDTH, HEIGHT = 1200, 630
MAX_BYTES = 100_000

# Keyed by the name of the language's flag: the tag line, and the dare on the gold button.
TEXTS = {
    "en": ("15 questions. One million.", "Can you beat me?"),
    "en_GB": ("15 questions. One million.", "Fancy your chances?"),
    "ar": ("15 سؤالًا تفصلك عن المليون", "هل تقبل التحدي؟"),
    "es": ("15 preguntas. Un millón.", "¿Te atreves?"),
    "es_419": ("15 preguntas. Un millón.", "¿Puedes ganarme?"),
    "pt": ("15 perguntas. Um milhão.", "Aceitas o desafio?"),
    "pt_BR": ("15 perguntas. Um milhão.", "Topa o desafio?"),
    "ru": ("15 вопросов. Один миллион.", "Обыграешь меня?"),
    "uk": ("15 запитань. Один мільйон.", "Обіграєш мене?"),
    "de": ("15 Fragen. Eine Million.", "Schlägst du mich?"),
    "fr": ("15 questions. Un million.", "Tu relèves le défi\u00a0?"),
    "ko": ("15문제를 풀고 백만 상금까지!", "도전해 볼래요?"),
}
FONTS = {"ar": "Noto Sans Arabic", "ko": "NanumSquareRound"}
RIGHT_TO_LEFT = {"ar"}

# Centre and radius, clear of the texts whichever side they are on.
STARS = [(70, 70, 14), (250, 36, 6), (520, 84, 9), (700, 48, 6), (930, 80, 16), (1130, 56, 8),
         (1156, 440, 10), (1080, 570, 15), (830, 584, 6), (600, 556, 10), (44, 560, 7)]


def star(x, y, radius):
    return (f'<path transform="translate({x} {y}) scale({radius})" fill="#FFD166" '
            'd="M0-1Q0 0 1 0Q0 0 0 1Q0 0-1 0Q0 0 0-1Z"/>')


def poster(code, mascot):
    tag_line, dare = map(escape, TEXTS[code])
    mirrored = code in RIGHT_TO_LEFT
    flip = f"matrix(-1 0 0 1 {WIDTH} 0)" if mirrored else "scale(1)"
    direction = "rtl" if mirrored else "ltr"
    x = WIDTH - 860 if mirrored else 860
    # Flat tones instead of a gradient: they survive a small palette without banding.
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}">
      <rect width="{WIDTH}" height="{HEIGHT}" fill="#0B1826"/>
      <g transform="{flip}">
        <circle cx="270" cy="315" r="560" fill="#102539"/>
        <circle cx="270" cy="315" r="390" fill="#15324D"/>
        <circle cx="270" cy="315" r="255" fill="#1C3D5C"/>
        {"".join(star(*place) for place in STARS)}
        <image x="30" y="65" width="490" height="490" href="data:image/svg+xml;base64,{mascot}"/>
      </g>
      <rect x="{x - 250}" y="394" width="500" height="96" rx="36" fill="#C47C00"/>
      <rect x="{x - 250}" y="384" width="500" height="96" rx="36" fill="#FEA402"/>
      <text x="{x}" y="245" text-anchor="middle" font-family="Manrope" font-weight="800"
            font-size="92" fill="#FFD166">Corvantiske</text>
      <g text-anchor="middle" direction="{direction}" font-family="{FONTS.get(code, "Manrope")}"
         font-weight="700" font-size="42">
        <text x="{x}" y="322" fill="#F7F3EA">{tag_line}</text>
        <text x="{x}" y="446" fill="#0B1826">{dare}</text>
      </g>
    </svg>"""


def pipe(command, data):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def main():
    mascot = base64.b64encode((IMAGES / "mascot" / "host.svg").read_bytes()).decode()
    folder = IMAGES / "share"
    folder.mkdir(exist_ok=True)
    for code in TEXTS:
        full_colour = pipe(["rsvg-convert"], poster(code, mascot).encode())
        picture = pipe(["convert", "png:-", "-strip", "+dither", "-colors", "255", "png8:-"], full_colour)
        if len(picture) > MAX_BYTES:
            sys.exit(f"{code}.png would take {len(picture)} bytes; the limit is {MAX_BYTES}")
        (folder / f"{code}.png").write_bytes(picture)


if __name__ == "__main__":
    main()
