"""Performs a tune. FluidSynth plays each instrument alone; the tracks are then balanced by their
measured loudness, seated from left to right in one room, and folded into a loop."""

import struct
import subprocess
from collections import defaultdict

import numpy as np

from dsp import RATE, echoes, filtered, folded, gain, mean_loudness, random
from score import Harmony

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
DRUM_CHANNEL = 9
LEAD_IN = 0.02  # seconds; the loop joins just before the first beat, never in its attack
RING_OUT = 3  # seconds
ROOM = 1.6  # seconds of reverberation
VELOCITY = 80
LEGATO = 0.92  # the share of its written length for which a note is held


def arranged(tune):
    """Each instrument's notes, and the length of the whole in quavers."""
    tracks, start = defaultdict(list), 0
    for chords, players in tune.sections:
        harmony = Harmony(chords, tune.bar)
        for instrument, play in players:
            for note in play(harmony):
                tracks[instrument].append(note._replace(start=start + note.start))
        start += len(harmony.chords)
    return tracks, start


def performed(notes, tune):
    """(seconds, key, velocity) for each press and release: swung, accented and a little uneven."""
    def seconds(quavers):
        swung = quavers + tune.swing * (1 - abs(quavers % 2 - 1))
        return LEAD_IN + swung * 30 / tune.tempo

    for note in notes:
        beat = round(note.start)
        accent = 1.06 if beat % tune.bar == 0 else 0.94 if beat % 2 else 1
        velocity = VELOCITY * note.force * accent * random.uniform(0.96, 1.04)
        yield seconds(note.start) + random.uniform(-0.006, 0.006), note.key, round(velocity)
        # A late release would silence the next note on the same key.
        again = [other.start - note.start for other in notes
                 if other.key == note.key and other.start > note.start]
        yield seconds(note.start + min([note.length, *again]) * LEGATO), note.key, 0


def midi_file(program, events):
    """A standard MIDI file of one track, whose tick is a millisecond."""
    def delay(ticks):
        return bytes([0x80 | ticks >> 14, 0x80 | ticks >> 7 & 0x7F, ticks & 0x7F])

    channel = DRUM_CHANNEL if program is None else 0
    track, now = bytes([0, 0xC0 | channel, program or 0]), 0
    for seconds, key, velocity in sorted(events):
        track += delay(round(seconds * 1000) - now) + bytes([0x90 | channel, key, velocity])
        now = round(seconds * 1000)
    track += delay(RING_OUT * 1000) + b"\xFF\x2F\x00"
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track)) + track


def recorded(program, events, scratch):
    """One instrument, dry and in mono."""
    score, take = scratch / "track.mid", scratch / "track.raw"
    score.write_bytes(midi_file(program, events))
    subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", f"-r{RATE}", "-Traw", "-Ofloat",
                    "-o", "synth.dynamic-sample-loading=1", "-F", take, SOUND_FONT, score],
                   check=True)
    return np.fromfile(take, np.float32).reshape(-1, 2).mean(axis=1, dtype=float)


def perform(tune, scratch):
    tracks, quavers = arranged(tune)
    seconds = quavers * 30 / tune.tempo
    dry, to_room = 0, 0
    for instrument, notes in tracks.items():
        track = recorded(instrument.program, performed(notes, tune), scratch)
        track = folded(filtered(filtered(track, "highpass", 55), "lowpass", 10000), seconds)
        track *= gain(instrument.level - mean_loudness(track))
        angle = (instrument.pan + 1) * np.pi / 4
        dry += np.outer(track, [np.cos(angle), np.sin(angle)])
        to_room += track * gain(instrument.room - 6)
    return dry + folded(np.column_stack([echoes(to_room, ROOM) for _ in "LR"]), seconds)
