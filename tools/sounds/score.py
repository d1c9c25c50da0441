"""The notation of the tunes, and the players who turn it into notes.

Time is counted in quavers. Bars are divided by "|". In a line, "F#5:3" is a note three quavers
long, "C5" lasts one and "r" is a rest. The chords of a bar share it evenly; "C/G" has G in the
bass. A pattern has one sign for each quaver of a bar, where "-" holds and "." is silent.

A player is a function from a section's harmony to notes.
"""

import itertools
import re
from dataclasses import dataclass
from typing import NamedTuple

STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
CHORD_KINDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10)}

UKULELE_STRINGS = (67, 60, 64, 69)
UKULELE_FRETS = {
    "C": "0003", "C7": "0001", "D7": "2223", "Dm": "2210", "Em": "0432", "F": "2010",
    "Fm": "1013", "G": "0232", "G7": "0212", "Am": "2000", "A7": "0100", "Bm": "4222",
}
STRUM_STAGGER = 0.04  # quavers from one string to the next


class Note(NamedTuple):
    start: float
    length: float
    key: int  # as MIDI counts: middle C is 60
    force: float = 1


class Instrument(NamedTuple):
    program: int  # General MIDI, from 0; None for the drum kit
    level: float  # decibels against a lead instrument
    pan: float = 0  # -1 is left, 1 right
    room: float = -12  # decibels of reverberation


@dataclass
class Tune:
    tempo: int  # crotchets a minute
    bar: int  # quavers in a bar
    swing: float  # how late an off-beat quaver comes, in quavers
    sections: list  # of (chords, [(instrument, player), ...])


def pitch_class(name):
    return (STEPS[name[0]] + name.count("#") - name.count("b")) % 12


def key_of(name):
    return pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def hertz(name):
    return 440 * 2 ** ((key_of(name) - 69) / 12)


class Chord:
    def __init__(self, text):
        root, kind, bass = re.fullmatch(r"([A-G][#b]?)(m|7|)(?:/(.+))?", text).groups()
        self.name = root + kind
        self.tones = [(pitch_class(root) + step) % 12 for step in CHORD_KINDS[kind]]
        self.bass = pitch_class(bass or root)


class Harmony:
    """A section's chords, one for each quaver."""

    def __init__(self, text, bar):
        self.bar = bar
        self.chords = []
        for names in map(str.split, text.split("|")):
            for name in names:
                self.chords += [Chord(name)] * (bar // len(names))

    def strokes(self, pattern):
        """Repeats a pattern through the section, giving (start, length, sign, chord).

        A stroke that is held into a new chord is struck again there.
        """
        signs = itertools.islice(itertools.cycle(pattern), len(self.chords))
        for stroke in re.finditer(r"[^.-]-*", "".join(signs)):
            for chord, quavers in itertools.groupby(range(*stroke.span()), self.chords.__getitem__):
                quavers = list(quavers)
                yield quavers[0], len(quavers), stroke[0][0], chord

    def voicings(self, lowest):
        """Three voices for each chord, each moving as little as it can from the chord before."""
        voices, led = (lowest + 2, lowest + 6, lowest + 9), {}
        for chord in dict.fromkeys(self.chords):
            choices = [keys for keys in itertools.combinations(range(lowest, lowest + 15), 3)
                       if {key % 12 for key in keys} == set(chord.tones[-3:])]
            voices = led[chord] = min(choices, key=lambda keys: sum(
                (new - old) ** 2 for new, old in zip(keys, voices)))
        return led


def line(text, octaves=0):
    """Plays a written line, swelling through every four bars and leaning into the high notes."""
    def play(harmony):
        notes, time = [], 0
        for number, bar in enumerate(text.split("|"), 1):
            for name, _, length in (word.partition(":") for word in bar.split()):
                if name != "r":
                    notes.append(Note(time, int(length or 1), key_of(name) + 12 * octaves))
                time += int(length or 1)
            if time != number * harmony.bar:
                raise ValueError(f"bar {number} has the wrong length: {bar.strip()}")
        if time != len(harmony.chords):
            raise ValueError(f"the line and its chords differ in length: {text}")
        middle = sum(note.key for note in notes) / len(notes)
        for note in notes:
            phrase = note.start / (4 * harmony.bar) % 1
            yield note._replace(force=0.92 + 0.5 * phrase * (1 - phrase)
                                + 0.008 * (note.key - middle))
    return play


def strum(pattern):
    """Ukulele: "D" is down, "U" a lighter stroke up, "x" a damped chop."""
    def play(harmony):
        for start, length, sign, chord in harmony.strokes(pattern):
            keys = [string + int(fret)
                    for string, fret in zip(UKULELE_STRINGS, UKULELE_FRETS[chord.name])]
            order = dict.fromkeys(keys[:0:-1] if sign == "U" else keys)
            for n, key in enumerate(order):
                late = n * STRUM_STAGGER
                yield Note(start + late, (0.45 if sign == "x" else length) - late, key,
                           0.8 if sign == "U" else 0.95)
    return play


def chords(pattern, lowest):
    """Voice-led chords: "X" is all three voices; "1" to "3" is one of them, left to ring."""
    def play(harmony):
        voicings = harmony.voicings(key_of(lowest))
        for start, length, sign, chord in harmony.strokes(pattern):
            if sign == "X":
                yield from (Note(start, length, key, 0.85) for key in voicings[chord])
            else:
                left = harmony.chords[start:].count(chord)
                yield Note(start, min(3, left), voicings[chord][int(sign) - 1], 0.85)
    return play


def bass(pattern):
    """Plays the chord's bass note for "1", and its fifth for "5" unless the chord is new."""
    def play(harmony):
        lowest, before = key_of("F2"), None
        for start, length, sign, chord in harmony.strokes(pattern):
            tone = chord.tones[2] if sign == "5" and chord is before else chord.bass
            before = chord
            yield Note(start, length, lowest + (tone - lowest) % 12, 1 if sign == "1" else 0.92)
    return play


def drum(key, pattern):
    """One drum, struck firmly for "X" and lightly for "x"."""
    def play(harmony):
        for start, _, sign, _ in harmony.strokes(pattern):
            yield Note(start, 1, key, 1 if sign == "X" else 0.72)
    return play
