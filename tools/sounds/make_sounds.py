#!/usr/bin/python3
"""Writes the game's sounds to assets/sounds: those named on the command line, or all of them."""

import subprocess
import sys
import tempfile
from pathlib import Path

import numpy as np

import band
import dsp
from animals import CALLS
from effects import REPEATING, SINGLE
from tunes import TUNES

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sounds"

# In LUFS. The game plays music at a volume of 0.3, which takes 10.5 off.
MUSIC_LOUDNESS = {"bgSnd": -15, "bgSnd2": -15, "levelBg": -17}
EFFECT_LOUDNESS = -17
CALL_LOUDNESS = -16
# In decibels below full scale. Effects leave room for each other and for the music.
MUSIC_CEILING = -2
EFFECT_CEILING = -6


def tune(name):
    with tempfile.TemporaryDirectory() as scratch:
        sound = band.perform(TUNES[name](), Path(scratch))
    sound *= dsp.gain(MUSIC_LOUDNESS[name] - dsp.mean_loudness(sound))
    return dsp.limited(sound, MUSIC_CEILING)


def in_a_room(sound):
    wet = dsp.mix((0, 0, sound), (0, -21, dsp.echoes(sound, 0.3)))
    end = np.flatnonzero(np.abs(wet) > dsp.gain(-48))[-1]
    return dsp.faded(dsp.filtered(wet[:end], "highpass", 60), 0.0005, 0.02)


def levelled(sound, loudness):
    for _ in range(3):  # limiting takes a little loudness away again
        sound = dsp.limited(sound * dsp.gain(loudness - dsp.peak_loudness(sound)), EFFECT_CEILING)
    return sound


def make(name):
    dsp.seed(name)
    if name in TUNES:
        return tune(name)
    if name in CALLS:
        return levelled(in_a_room(CALLS[name]()), CALL_LOUDNESS)
    recipe, trim = (SINGLE | REPEATING)[name]
    return levelled(in_a_room(recipe()) if name in SINGLE else recipe(), EFFECT_LOUDNESS + trim)


def write(name, sound):
    # A fixed serial number keeps an unchanged sound's file the same, byte for byte.
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={sound.ndim}",
                    f"--raw-rate={dsp.RATE}", f"--quality={4 if name in TUNES else 6}",
                    "--serial=1", "-o", FOLDER / f"{name}.ogg", "-"],
                   input=np.round(sound * 32767).astype("<i2").tobytes(), check=True)


def main(names):
    known = [*SINGLE, *REPEATING, *CALLS, *TUNES]
    if unknown := set(names) - set(known):
        sys.exit(f"There is no sound called {', '.join(sorted(unknown))}.")
    for name in names or known:
        sound = make(name)
        write(name, sound)
        print(f"{name:10} {len(sound) / dsp.RATE:6.2f} s"
              f"   loudest {dsp.peak_loudness(sound):5.1f} LUFS"
              f"   peak {20 * np.log10(np.abs(sound).max()):5.1f} dB")


if __name__ == "__main__":
    main(sys.argv[1:])
