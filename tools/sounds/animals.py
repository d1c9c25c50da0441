"""The animals' calls, all from one throat: a buzz and a breath, shaped by a moving mouth.

They are the calls that a grown-up makes when reading a picture book: higher, shorter and rounder
than the real ones, so that they are known at once and frighten nobody.
"""

import numpy as np

from dsp import (coloured_noise, contour, decay, faded, gain, hiss, mix, phase, samples, shaped,
                 wander)

# The first three resonances of the mouth, in hertz.
VOWELS = {
    "m": (260, 900, 2200),
    "u": (340, 760, 2300),
    "o": (500, 880, 2450),
    "r": (470, 1200, 1650),
    "a": (820, 1250, 2600),
    "e": (580, 1850, 2600),
    "i": (330, 2300, 3050),
}
HIGHEST_HARMONIC = 7000  # hertz


def mouth(vowels, size, hertz, count):
    """How well each frequency gets out at `count` moments, as the vowels melt into each other."""
    response = 0.015
    for formant, (strength, width) in enumerate([(1, 120), (0.8, 160), (0.45, 240)]):
        centre = contour([VOWELS[vowel][formant] / size for vowel in vowels], count)
        response = response + strength / (1 + ((hertz - centre) / width) ** 2)
    return response / (1 + (hertz / 5000) ** 4)


def call(seconds, pitch, vowels, swell=None, size=1, softness=0.7, breath=-20, rough=0,
         flutter=(0, 0), quaver=(0, 0)):
    """One breath of voice.

    size      of the head, where a person's is 1
    softness  how fast the harmonics fall away: 0 is brassy, 1.5 a coo
    breath    level of the air against the voice
    rough     contour, 0 to 1: the throat rattles an octave below the note
    flutter   (rate, depth) contours of the loudness shaking, as in a purr
    quaver    (rate, depth) contours of the pitch shaking, as in a bleat
    """
    count = samples(seconds)
    rough = contour(rough, count)

    def shaking(rate, depth):
        uneven = contour(rate, count) * (1 + 0.08 * wander(count, 12))
        return contour(depth, count) * np.sin(phase(uneven))

    hertz = contour(pitch, count) * (1 + shaking(*quaver) + 0.006 * wander(count, 25)
                                     + (0.003 + 0.03 * rough) * wander(count, 180))
    angle = phase(hertz)
    buzz, power = 0, 0
    for n in range(1, int(HIGHEST_HARMONIC / hertz.min())):
        strength = n ** -softness * mouth(vowels, size, n * hertz, count)
        buzz += strength * np.sin(n * angle - 5 * np.sqrt(n))  # staggered, to blunt each pulse
        power += strength ** 2
    buzz /= np.sqrt(power)  # or the voice would blare whenever a harmonic met a resonance
    buzz *= 1 + rough * (0.6 * np.sin(angle / 2) + 0.25 * wander(count, 90))
    air = coloured_noise(seconds, lambda bands, slices: mouth(vowels, size, bands, slices))
    air *= 1 + 0.5 * np.sin(angle)
    voice = (buzz / buzz.std() + gain(breath) * air / air.std()) * (1 + shaking(*flutter))
    return faded(shaped(voice, swell or {0: 0.4, 0.2: 1, 0.7: 0.8, 1: 0}), 0.006, 0.01)


def snort(seconds, centre, rate):
    """Air through flapping lips or nostrils."""
    flaps = 1 + 0.85 * np.sin(phase(contour([rate, rate * 0.7], samples(seconds))))
    return hiss(seconds, [centre, centre * 0.6], 0.8) * flaps * decay(seconds, attack=0.008) ** 0.5


def lion():
    """A proud, round "rrroaar" and a grunt after it."""
    roar = call(1.1, {0: 115, 0.3: 205, 0.55: 185, 1: 95}, "roaaaou", size=1.25, breath=-7,
                rough=[0.8, 0.5, 0.7, 1], flutter=([26, 34, 22], [0.7, 0.2, 0.3, 0.6]),
                swell={0: 0.3, 0.3: 1, 0.6: 0.85, 1: 0})
    grunt = call(0.28, [125, 135, 90], "oou", size=1.25, breath=-7, rough=0.8)
    return mix((0, 0, roar), (1.15, -7, grunt))


def tiger():
    """A cub's "grrraow"."""
    return call(0.9, {0: 150, 0.25: 190, 0.5: 310, 0.75: 250, 1: 150}, "rreaaou", size=1.05,
                breath=-10, rough=[0.9, 0.6, 0.35, 0.7], flutter=(29, [0.9, 0.6, 0.1, 0.4]),
                swell={0: 0.35, 0.25: 0.6, 0.5: 1, 0.8: 0.6, 1: 0})


def tiger_mew():
    """A small "mrrow?" at the thermometer and the needle."""
    return call(0.55, {0: 290, 0.35: 470, 0.7: 380, 1: 440}, "meaou", size=0.9, breath=-19,
                rough=[0.5, 0.1, 0.1], flutter=(27, [0.7, 0.1, 0, 0]))


def bear():
    """A sleepy grumble in two parts."""
    throat = dict(size=1.35, softness=0.6, breath=-13, rough=0.55, flutter=(19, 0.45))
    return mix((0, -3, call(0.32, [105, 135, 115], "mro", **throat)),
               (0.34, 0, call(0.8, {0: 115, 0.25: 160, 1: 88}, "uoaorm", **throat)))


def hippo():
    """A wheeze and a deep, honking laugh."""
    wheeze = call(0.3, [210, 330, 300], "uea", size=1.2, breath=-6, rough=0.2)
    honks = [(0.34 + 0.2 * n, -1.2 * n,
              call(0.17, [pitch * 0.9, pitch * 1.1, pitch * 0.8], "oaom", size=1.35, softness=0.3,
                   breath=-15, rough=0.35))
             for n, pitch in enumerate([150, 138, 126, 112])]
    return mix((0, -6, wheeze), *honks)


def crocodile():
    """A creaking yawn, as the jaws open."""
    creak = call(0.85, {0: 34, 0.35: 62, 0.65: 135, 1: 100}, "mroaaa", size=1.15, softness=0.2,
                 breath=-15, rough=0.3, swell={0: 0.6, 0.3: 0.8, 0.65: 1, 1: 0})
    return mix((0, 0, creak), (0.55, -17, shaped(hiss(0.45, [1500, 900]), [0, 1, 0])))


def elephant():
    """A short toot and a long trumpet."""
    trunk = dict(size=0.68, softness=0.1, breath=-17, rough=[0.3, 0.1, 0.15, 0.4],
                 flutter=(42, 0.25))
    return mix((0, -4, call(0.2, [330, 450, 430], "oaa", **trunk)),
               (0.22, 0, call(0.9, {0: 360, 0.14: 570, 0.55: 620, 0.8: 570, 1: 400}, "oaeeao",
                              quaver=(9, 0.018), **trunk)))


def giraffe():
    """The newborn calf's soft "mmeh-eh"."""
    return call(0.85, {0: 270, 0.3: 350, 0.7: 335, 1: 280}, "mmeeaem", softness=0.9, breath=-23,
                quaver=(8, [0, 0.02, 0.05]), flutter=(8, [0, 0.25, 0.5]),
                swell={0: 0.35, 0.35: 1, 0.75: 0.8, 1: 0})


def monkey():
    """Ooh-ooh-ooh, aah-aah-aah!"""
    hoots = [(0.18 * n, -5 + n, call(0.13, [pitch * 0.8, pitch * 1.1, pitch], "uuo", size=0.85,
                                     softness=1.2, breath=-15))
             for n, pitch in enumerate([340, 380, 430])]
    cries = [(0.57 + 0.2 * n, -n, call(0.16, [pitch * 0.75, pitch * 1.1, pitch * 0.85], "oaa",
                                       size=0.75, breath=-13, rough=0.2))
             for n, pitch in enumerate([700, 760, 680])]
    return mix(*hoots, *cries)


def monkey_chatter():
    return mix(*[(0.095 * n, -0.7 * n, call(0.075, [pitch * 0.8, pitch * 1.1, pitch * 0.9], "ie",
                                            size=0.85, breath=-15))
                 for n, pitch in enumerate([820, 940, 900, 840, 760, 860])])


def zebra():
    """A bray: hee-haw, hee-haw."""
    def hee(pitch):
        return call(0.2, [pitch * 0.8, pitch, pitch * 1.04], "eii", breath=-10, rough=0.15)

    def haw(pitch, seconds):
        return call(seconds, [pitch * 1.1, pitch, pitch * 0.8], "aao", softness=0.3, breath=-13,
                    rough=0.45)
    return mix((0, -4, hee(720)), (0.19, 0, haw(270, 0.28)),
               (0.52, -4, hee(760)), (0.71, 0, haw(255, 0.42)))


def zebra_whinny():
    whinny = call(0.65, {0: 620, 0.15: 900, 0.5: 680, 1: 360}, "ieeea", breath=-16, rough=0.15,
                  quaver=([13, 10], [0.02, 0.09, 0.1]), flutter=([13, 10], [0.1, 0.5, 0.7]))
    return mix((0, 0, whinny), (0.66, -7, snort(0.3, 800, 34)))


CALLS = {
    "lion": lion,
    "tiger": tiger,
    "tiger1": tiger_mew,
    "bear": bear,
    "hippo": hippo,
    "crocodile": crocodile,
    "elephant": elephant,
    "giraffe": giraffe,
    "monkey": monkey,
    "monkey1": monkey_chatter,
    "zebra": zebra,
    "zebra1": zebra_whinny,
}
