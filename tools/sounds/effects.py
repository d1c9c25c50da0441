"""The recipes of the taps, the tools and the machines.

Each function in the tables at the end returns one sound. What has a pitch keeps to C, D, G and A,
which suit the keys of all the tunes.
"""

import numpy as np

from dsp import (RATE, clock, contour, decay, endless, faded, filtered, folded, hiss, mix,
                 normalised, phase, random, samples, shaped, tone, wander)
from score import hertz

FRAME = 1 / 30  # of the game's animations

# How things ring when struck: (multiple of the pitch, strength, share of the ringing time).
MARIMBA = [(1, 1, 1), (3.98, 0.3, 0.3), (9.2, 0.06, 0.1)]
WOOD = [(1, 1, 1), (1.58, 0.5, 0.7), (2.57, 0.35, 0.5), (4.1, 0.15, 0.3)]
METAL = [(1, 1, 1), (1.47, 0.6, 0.8), (2.09, 0.4, 0.6), (2.76, 0.3, 0.4)]
STRING = [(n, 1 / n, n ** -0.6) for n in range(1, 8)]


def struck(material, pitch, seconds):
    return mix(*[(0, 20 * np.log10(strength), tone(seconds * share, pitch * multiple)
                  * decay(seconds * share)) for multiple, strength, share in material])


def puff(seconds, centre, octaves=0.7):
    return hiss(seconds, centre, octaves) * decay(seconds, attack=0.001)


def bubble(pitch, seconds, rise=1.7):
    """A bubble's note climbs as it nears the surface."""
    return tone(seconds, [pitch, pitch * rise], (1, 0.08)) * decay(seconds)


def scatter(seconds, count, grain):
    """That many grains, unevenly spaced and unevenly loud; the first is at the very start."""
    starts = (np.arange(count) + random.uniform(0, 1, count)) * seconds / count
    return mix(*[(start - starts[0], random.uniform(-12, 0), grain()) for start in starts])


def bubbles(seconds, count, low, high):
    def one():
        pitch = low * (high / low) ** random.uniform()
        return bubble(pitch, 0.015 + 25 / pitch, random.uniform(1.2, 1.7))
    return scatter(seconds, count, one)


def crackle(seconds, count, low, high):
    return scatter(seconds, count, lambda: puff(0.012, random.uniform(low, high), 0.5))


def rasp(sound, rate, depth):
    """Chops a sound at a contour of rates, as a thread does that catches and slips."""
    return sound * (1 - depth * np.sin(phase(contour(rate, len(sound))) / 2) ** 2)


def squeak(seconds, pitch):
    wobbly = contour(pitch, samples(seconds)) * (1 + 0.012 * wander(samples(seconds), 120))
    angle = phase(wobbly)
    return shaped(np.sin(angle) + 0.35 * np.sin(2 * angle) + 0.15 * np.sin(3 * angle),
                  {0: 0, 0.15: 1, 0.7: 0.8, 1: 0})


# Taps and moves.

def click():
    """A round wooden "pok"."""
    return mix((0, 0, bubble(hertz("D5"), 0.1, 1.5)),
               (0, -5, struck(WOOD, hertz("G5"), 0.06)),
               (0, -16, puff(0.012, 3000)))


def drip():
    """A drop of water. It lies above put_down(), with which it often sounds."""
    return mix((0, -14, puff(0.008, 3500)),
               (0.003, 0, bubble(880, 0.14, 2.3)),
               (0.1, -15, bubble(1500, 0.08)))


def put_down():
    """A soft landing and two marimba notes that say "yes"."""
    return mix((0, -9, bubble(240, 0.08, 0.6)),
               (0, -2, struck(MARIMBA, hertz("G4"), 0.3)),
               (0.085, 0, struck(MARIMBA, hertz("C5"), 0.45)),
               (0.085, -11, struck(MARIMBA, hertz("G5"), 0.4)))


def pick_up():
    """A plucked "whoop" upwards."""
    glide = {0: hertz("D4"), 0.45: hertz("D5"), 1: hertz("D5")}
    return mix((0, 0, shaped(tone(0.2, glide, (1, 0.35, 0.12)), {0: 0, 0.03: 0.7, 0.4: 1, 1: 0})),
               (0, -6, struck(STRING, hertz("G4"), 0.09)),
               (0, -17, shaped(hiss(0.15, [1200, 3500]), [0.3, 1, 0])))


def slide():
    """A drawer on smooth runners."""
    swell = {0: 0, 0.015: 0.3, 0.4: 1, 0.75: 0.35, 1: 0}
    return mix((0, 0, shaped(hiss(0.42, [500, 1300, 1900, 1100], 0.55), swell)),
               (0, -15, shaped(rasp(tone(0.42, [260, 470, 590], (1, 0.3)), [40, 24], 0.4), swell)),
               (0.36, -10, struck(WOOD, hertz("G4"), 0.09)))


def egg_timer():
    """Ticks for the 100 frames that a timed bar still has to fill."""
    def tick(pitch):
        return mix((0, 0, struck(WOOD, pitch, 0.1)), (0, -12, struck(METAL, 3100, 0.025)))
    return mix(*[(beat * 0.25, -2 * (beat % 2), tick(hertz(["C6", "G5"][beat % 2])))
                 for beat in range(13)])


# Tools.

def germ():
    """It pops, and squeaks as it goes."""
    return mix((0, 0, bubble(420, 0.07, 2.4)),
               (0, -8, puff(0.02, 1800)),
               (0.05, -5, rasp(squeak(0.25, {0: 1100, 0.25: 1750, 1: 620}), 26, 0.6)),
               (0.2, -15, bubbles(0.12, 4, 1400, 2600)))


def snip():
    """A clean cut, crisp enough to serve for the giraffe biting a leaf."""
    return mix((0, -4, shaped(rasp(hiss(0.1, [2200, 4200], 0.5), [150, 260], 0.5),
                              {0: 0, 0.04: 0.5, 0.8: 1, 1: 0})),
               (0.01, -7, crackle(0.08, 8, 1200, 3200)),
               (0.09, -6, struck(METAL, 2350, 0.08)),
               (0.09, -2, struck(WOOD, 620, 0.07)))


def scanner():
    """A warbling sweep and its echo. The tiger's scanner repeats it every 13 frames."""
    time = clock(0.3)
    angle = phase(contour([hertz("G4"), hertz("D5"), hertz("D6")], len(time))
                  * (1 + 0.05 * np.sin(2 * np.pi * 22 * time)))
    beam = shaped(np.sin(angle + 0.9 * np.sin(2 * angle)), {0: 0, 0.02: 0.5, 0.6: 1, 1: 0})
    return mix((0, 0, beam), (0.09, -11, beam), (0.25, -6, struck(MARIMBA, hertz("D6"), 0.18)))


def stitch():
    """The needle goes through, the thread is drawn and comes taut."""
    return mix((0, -6, struck(WOOD, 1400, 0.035)),
               (0.02, -2, shaped(rasp(hiss(0.24, [1300, 3400], 0.4), [45, 130], 0.9),
                                 [0, 0.7, 1, 1, 0])),
               (0.24, -2, struck(STRING, hertz("A5"), 0.2)))


def squirt():
    """A plunger and a gulp of liquid: the syringe, and the calf at its bottle."""
    return mix((0, -9, struck(WOOD, 950, 0.03)),
               (0, -8, shaped(hiss(0.22, [2200, 3800], 0.35), {0: 0, 0.1: 1, 0.6: 0.7, 1: 0})),
               (0.02, -12, squeak(0.16, [700, 1050])),
               (0.15, 0, bubble(330, 0.13, 2)),
               (0.25, -3, bubble(440, 0.13, 2)))


def pluck_out():
    """A tap and the pop of a cork: teeth, thorns, plasters and the little hammer."""
    return mix((0, -4, struck(WOOD, hertz("A5"), 0.05)),
               (0, -11, puff(0.03, 1500)),
               (0.025, 0, tone(0.13, {0: 250, 0.25: 560, 1: 640}, (1, 0.4, 0.15)) * decay(0.13)),
               (0.07, -15, struck(METAL, hertz("C7"), 0.16)))


def towel():
    """One soft rub, squeaky clean. A progress bar asks for it every eight or ten moves."""
    return mix((0, 0, shaped(hiss(0.24, [800, 1500, 1100], 0.8), {0: 0, 0.03: 0.5, 0.3: 1, 1: 0})),
               (0.03, -15, squeak(0.11, [900, 1250])))


def splash():
    return shaped(running_water(), {0: 0, 0.004: 0.7, 0.1: 1, 0.6: 0.8, 1: 0})


# Rubbing. The mixer plays these end to end for as long as the hand moves, so each is a stroke
# there and a stroke back, with no tail.

def to_and_fro(texture):
    return faded(shaped(texture, [0.4, 1, 0.8, 0.25, 0.8, 0.7, 0.3]), 0.005, 0.012)


def brush():
    bristles = mix((0, 0, hiss(0.34, [2600, 3900, 3000, 2200, 2600], 0.5)),
                   (0, -4, crackle(0.34, 70, 2000, 5000)),
                   (0, -9, hiss(0.34, [900, 1200, 900, 750, 900], 0.35)))
    return to_and_fro(bristles[:samples(0.34)])


def wipe():
    return to_and_fro(mix((0, 0, hiss(0.44, [800, 1500, 1000, 1250, 750], 0.7)),
                          (0, -14, hiss(0.44, 3800)),
                          (0.27, -19, squeak(0.1, [1150, 950]))))


def ointment():
    paste = hiss(0.4, [550, 1400, 700, 1150, 550], 0.35)
    squelch = mix((0, 0, paste * (1 + 0.4 * wander(len(paste), 70))),
                  (0, -3, bubbles(0.36, 14, 350, 1100)),
                  (0, -12, crackle(0.38, 22, 1800, 3600)))
    return to_and_fro(squelch[:len(paste)])


# Loops.

def heartbeat():
    """Lub-dub, in step with the monitor's heart, with overtones that a small speaker can play."""
    def thump(pitch, seconds):
        skin = tone(seconds, {0: pitch * 1.7, 0.3: pitch, 1: pitch * 0.85},
                    (0.8, 1, 0.8, 0.6, 0.3))
        return mix((0, 0, skin * decay(seconds, attack=0.006)), (0, -12, puff(0.06, 480)))
    return folded(mix((0, 0, thump(104, 0.22)), (0.22, -2, thump(131, 0.17))), 20 * FRAME)


def running_water():
    return mix((0, -3, endless(hiss(1.6, 2400, 0.8), 0.2)),
               (0, -8, endless(hiss(1.6, 700), 0.2)),
               (0, 0, folded(bubbles(1.4, 170, 700, 3600), 1.4)))


def oxygen():
    """Slow breaths through a mask, over the hiss of the bottle."""
    breath = shaped(hiss(2, [1100, 1700, 1300, 800, 700], 0.45),
                    {0: 0, 0.2: 1, 0.42: 0.1, 0.62: 0.8, 1: 0})
    return mix((0, 0, breath), (0, -14, endless(hiss(2.2, 3200), 0.2)))


def van():
    """A putt-putting engine. Four plays last as long as the longest drive."""
    seconds, putts = 1.4, 18

    def putt(pitch):
        return mix((0, 0, tone(0.11, [pitch * 1.25, pitch], (1, 0.9, 0.7, 0.5, 0.3, 0.2))
                    * decay(0.11, attack=0.004)), (0, -7, puff(0.06, 650)))
    engine = mix(*[(n * seconds / putts, [0, -4, -2][n % 3] + random.uniform(-1, 1),
                    putt(random.uniform(112, 122))) for n in range(putts)])
    return mix((0, 0, folded(engine, seconds)),
               (0, -19, tone(seconds, 130, (0.6, 1, 0.6, 0.4, 0.2))),
               (0, -21, endless(hiss(seconds + 0.2, 500, 1), 0.2)))


def munch():
    """One of the three chews of a meal: the lips part, and the jaws shut six frames later."""
    crunch = crackle(0.11, 26, 900, 3800)
    crunch = normalised(filtered(crunch, "lowpass", 5000)) * decay(len(crunch) / RATE) ** 0.3
    hum = shaped(tone(0.14, [230, 250, 185], (1, 0.5, 0.2, 0.1)), [0, 1, 0.7, 0])
    return folded(mix((0, -11, bubble(600, 0.04)),
                      (0, -15, puff(0.025, 2200)),
                      (6 * FRAME - 0.01, 0, crunch),
                      (6 * FRAME, -6, bubble(210, 0.07, 0.6)),
                      (6 * FRAME + 0.02, -13, hum)), 11 * FRAME)


# File name: (recipe, decibels above or below the common loudness). What is heard most often, or
# for longest, is a little softer.
SINGLE = {
    "clickSnd": (click, -2),
    "drop": (drip, -2),
    "objDrop": (put_down, 0),
    "objDrag": (pick_up, -1),
    "panel": (slide, -2),
    "timer": (egg_timer, -2),
    "virus": (germ, 0),
    "knife": (snip, -2),
    "zoom": (scanner, -1),
    "stitch": (stitch, -1),
    "needle": (squirt, 0),
    "teeth": (pluck_out, -1),
    "towel": (towel, -3),
    "shower": (splash, -2),
}
REPEATING = {
    "brush": (brush, -3),
    "wipe": (wipe, -3),
    "oinment": (ointment, -2),
    "beat": (heartbeat, 0),
    "shower1": (running_water, -3),
    "air1": (oxygen, -3),
    "carsnd": (van, -2),
    "eat": (munch, -1),
}
