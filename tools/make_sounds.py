#!/usr/bin/env python3
"""Synthesises the game's effects and music into assets/sounds.

Needs the Debian packages python3-numpy and vorbis-tools. Everything is in C major, so any effect
may sound over any bar of the music. The same script always gives the same files, and each one is
decoded again and refused if it clips or clicks.
"""

import argparse
import subprocess
import sys
from pathlib import Path

import numpy as np

RATE = 44100
FULL_SCALE = 32767
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# An instrument is its partials: (frequency ratio, level, how much faster than the note it dies).
BELL = [(1, 1, 1), (2, 0.3, 1.6), (3, 0.1, 2.5), (5.4, 0.03, 5)]
MARIMBA = [(1, 1, 1), (4, 0.22, 4), (9.2, 0.03, 9)]
WOOD = [(1, 1, 1), (1.58, 0.45, 1.5), (2.7, 0.25, 2.2)]
METAL = [(1, 1, 1), (2.76, 0.3, 1.8), (4.1, 0.1, 3)]
KEYS = [(1, 1, 1), (2, 0.35, 1.5), (3, 0.12, 2.2), (4, 0.05, 3)]
REED = [(1, 1, 1), (2, 0.3, 1), (3, 0.4, 1.2), (4, 0.1, 1.5), (5, 0.12, 2)]


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def frequency(note):
    return 440 * 2 ** ((SEMITONES[note[0]] - 9) / 12 + int(note[1]) - 4)


def faded(sound, attack, release):
    time = np.arange(len(sound)) / RATE
    rise = np.minimum(time / attack, 1)
    fall = np.minimum(time[::-1] / release, 1)
    return sound * (np.sin(rise * np.pi / 2) * np.sin(fall * np.pi / 2)) ** 2


def strike(instrument, note, seconds, level=1.0, attack=0.004, glide_from=None):
    """One note that dies away, sliding into its pitch if it is given one to glide from."""
    time = clock(seconds)
    target = frequency(note)
    start = frequency(glide_from or note)
    pitch = target + (start - target) * np.exp(-8 * time / seconds)
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    sound = sum(
        strength * np.sin(ratio * phase) * np.exp(-4.5 * damping * time / seconds)
        for ratio, strength, damping in instrument
    )
    return level * faded(sound, attack, seconds / 4)


def pad(notes, seconds, level):
    """A chord that swells and ebbs; detuned pairs make it shimmer."""
    time = clock(seconds)
    sound = sum(
        strength * np.sin(2 * np.pi * frequency(note) * ratio * time)
        for note in notes.split()
        for ratio, strength in [(1, 1), (1.003, 0.4), (2, 0.15)]
    )
    return level * faded(sound, seconds * 0.35, seconds * 0.45)


def shaker(level):
    noise = np.random.RandomState(1).uniform(-1, 1, samples(0.07))
    band = np.convolve(np.diff(noise), np.hanning(7) / 3, "same")
    return level * faded(band, 0.012, 0.055)


def run(instrument, notes, step, seconds, start=0.0, level=1.0):
    """Evenly spaced notes as (time, sound) events; a dash is a rest."""
    return [
        (start + index * step, strike(instrument, note, seconds, level))
        for index, note in enumerate(notes.split())
        if note != "-"
    ]


def mix(events):
    track = np.zeros(max(samples(start) + len(sound) for start, sound in events))
    for start, sound in events:
        track[samples(start) : samples(start) + len(sound)] += sound
    return track


def in_room(sound, seconds, wet, seed=0):
    """Adds reverberation, which lengthens the sound by its seconds."""
    time = clock(seconds)
    noise = np.random.RandomState(seed).normal(size=len(time))
    echo = np.convolve(noise, np.hanning(15), "same") * np.exp(-6 * time / seconds)
    response = faded(echo, 0.02, seconds / 4)
    response *= wet / np.linalg.norm(response)
    response[0] = 1
    length = len(sound) + len(response)
    size = 1 << length.bit_length()
    return np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(response, size))[:length]


def at_peak(sound, decibels):
    return sound * 10 ** (decibels / 20) / np.abs(sound).max()


def dry(decibels, events):
    # The silence around it leaves room for the encoder's ringing.
    return at_peak(np.pad(mix(events), samples(0.005)), decibels)


def ringing(decibels, events):
    return dry(decibels, [(0, in_room(mix(events), 0.3, 0.15))])


def effects():
    """Good news rises on bells, bad news falls on reeds, and the controls are dry wood."""
    ring = " ".join(["E5 G5"] * 5)
    reel = " ".join(["C5 G4 E5 G4 D5 A4"] * 3)
    return {
        "click": dry(-16, [(0, strike(MARIMBA, "G5", 0.07, glide_from="C5"))]),
        "click_answer": dry(-12, run(MARIMBA, "C4 G4", 0.06, 0.22)),
        "tick": dry(-19, run(WOOD, "E6", 0, 0.04)),
        "time_tick": dry(-14, run(WOOD, "A4", 0, 0.11)),
        "correct": ringing(
            -9, run(BELL, "E5 G5 C6", 0.085, 0.6) + run(KEYS, "C4 G4", 0, 0.6, 0.17, 0.4)
        ),
        "fail": ringing(
            -11,
            [
                (0, strike(REED, "F3", 0.25, attack=0.012)),
                (0.18, strike(REED, "B2", 0.55, attack=0.012, glide_from="D3")),
            ],
        ),
        "lose": ringing(
            -10,
            run(KEYS, "E4 D4 B3", 0.26, 0.6)
            + run(KEYS, "A3 C4", 0, 1.3, 0.8, 0.6)
            + run(REED, "A2", 0, 1.3, 0.8, 0.4),
        ),
        "time_out": ringing(
            -11,
            run(METAL, "B5 B5 B5 B5 B5 B5", 0.06, 0.08, level=0.6)
            + [(0.38, strike(REED, "D4", 0.6, glide_from="B4"))],
        ),
        "begin": ringing(
            -10,
            run(MARIMBA, "C4 G4 - A4 G4 D5", 0.11, 0.4)
            + run(BELL, "C5 E5", 0, 0.9, 0.72, 0.6)
            + [(0, pad("C3 G3 E4", 1.5, 0.12))],
        ),
        "achievement": ringing(
            -8,
            run(KEYS, "G4 C5 E5 - D5 F5 A5", 0.1, 0.35)
            + run(BELL, "C5 G5 C6 E6", 0.025, 1.3, 0.8, 0.55)
            + run(KEYS, "C3 - - - F3 - G3 - C3", 0.1, 0.8, level=0.5)
            + run(BELL, "G6 A6 C7", 0.09, 0.5, 1.1, 0.15),
        ),
        "notify": ringing(-13, run(BELL, "A5 E5", 0.15, 0.5)),
        "phone": ringing(-14, run(KEYS, f"{ring} - - - - - {ring}", 0.045, 0.1)),
        "hint": ringing(-14, [(0, strike(BELL, "D6", 0.6, attack=0.04, glide_from="D5"))]),
        "coin": dry(
            -14,
            run(METAL, "G6", 0, 0.1)
            + run(METAL, "E6", 0, 0.1, 0.06, 0.6)
            + run(METAL, "C7", 0, 0.4, 0.1, 0.8),
        ),
        "bonus_money": ringing(
            -11,
            run(METAL, "C6 G5 D6 A5 E6 C6 G6 E6 A6", 0.055, 0.2, level=0.7)
            + run(BELL, "C6 C7", 0, 0.6, 0.52, 0.5),
        ),
        # As long as the cards spin, with every other note on one of their ten vibration pulses.
        "reroll_category": dry(
            -13, run(MARIMBA, reel, 0.1, 0.12, level=0.8) + run(BELL, "G5 C6", 0.2, 0.45, 1.8)
        ),
    }


BEAT = 60 / 84
BAR = 4 * BEAT

# Bass, chord, and the tune in quavers.
SCORE = [
    ("C3", "G3 B3 E4", "E5 - - G5 - - D5 -"),
    ("A2", "G3 C4 E4", "C5 - - - - - - -"),
    ("F2", "A3 C4 E4", "- - A4 C5 E5 - D5 -"),
    ("G2", "A3 B3 D4", "G4 - - - - - - -"),
    ("C3", "G3 B3 E4", "E5 - - G5 - - A5 -"),
    ("A2", "G3 C4 E4", "E5 - - - - - C5 -"),
    ("D3", "A3 C4 F4", "D5 - - A4 - - C5 -"),
    ("G2", "G3 B3 D4", "D5 - - - - - - -"),
    ("F2", "A3 C4 E4", "- - A5 - G5 - E5 -"),
    ("E2", "G3 B3 D4", "G5 - - - - - - -"),
    ("D3", "A3 C4 F4", "- - F5 - E5 - C5 -"),
    ("A2", "G3 C4 E4", "E5 - - - - - - -"),
    ("F2", "A3 C4 E4", "- - C5 D5 E5 - A4 -"),
    ("E2", "G3 C4 E4", "C5 - - - G4 - - -"),
    ("D3", "A3 C4 F4", "A4 - - C5 - - E5 -"),
    ("G2", "G3 B3 D4", "D5 - - - - - - -"),
]


def looped(sound, seconds):
    """Folds what rings on past the end into the start, so that the loop has no seam."""
    length = samples(seconds)
    return np.pad(sound, (0, -len(sound) % length)).reshape(-1, length).sum(axis=0)


def music():
    events = []
    for index, (bass, chord, tune) in enumerate(SCORE):
        start = index * BAR
        low, middle, high = chord.split()
        events.append((start, pad(chord, BAR * 1.4, 0.06)))
        events += run(KEYS, f"{bass} - - - - {bass}", BEAT / 2, 1.8, start, 0.45)
        events += run(MARIMBA, f"- {low} {high} - {middle} - {high}", BEAT / 2, 0.6, start, 0.2)
        events += run(BELL, tune, BEAT / 2, 2.0, start, 0.26)
        events += [(start + (beat + 0.5) * BEAT, shaker(0.025)) for beat in range(4)]
    track = mix(events)
    sides = [looped(in_room(track, 1.8, 0.25, seed), len(SCORE) * BAR) for seed in (1, 2)]
    return at_peak(np.column_stack(sides), -17)


def encode(sound, path):
    channels = sound[0].size
    subprocess.run(
        ["oggenc", "--quiet", "--raw", f"--raw-chan={channels}", f"--raw-rate={RATE}"]
        + ["--quality=5", "--serial=1", f"--output={path}", "-"],
        input=np.round(sound * FULL_SCALE).astype("<i2").tobytes(),
        check=True,
    )


def decode(path):
    command = ["oggdec", "--quiet", "--raw", "--output=-", path]
    raw = subprocess.run(command, capture_output=True, check=True).stdout
    return np.frombuffer(raw, "<i2") / FULL_SCALE


def write(sound, path, loops=False):
    encode(sound, path)
    heard = decode(path).reshape(sound.shape)
    peak = np.abs(heard).max()
    # A loop's end meets its own start; an effect meets silence on both sides.
    jump = np.abs(heard[0] - heard[-1] if loops else heard[[0, -1]]).max()
    print(
        f"{path.name:20} {len(heard) / RATE:5.2f} s  peak {20 * np.log10(peak):5.1f} dB"
        f"  jump at the ends {jump:.4f}"
    )
    if peak > 0.9 or jump > 0.003:
        sys.exit(f"{path.name} clips or clicks")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    packaged = Path(__file__).resolve().parent.parent / "assets" / "sounds"
    parser.add_argument("folder", nargs="?", type=Path, default=packaged)
    folder = parser.parse_args().folder
    folder.mkdir(parents=True, exist_ok=True)
    for name, sound in effects().items():
        write(sound, folder / f"{name}.ogg")
    write(music(), folder / "music.ogg", loops=True)


if __name__ == "__main__":
    main()
