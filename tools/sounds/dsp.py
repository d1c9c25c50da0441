"""The workbench: signals are arrays of samples, times are in seconds, levels in decibels.

A *contour* is a value that changes over a sound: a number, a list of values spread evenly over
the sound, or a dict from fractions of the sound (0 to 1) to values.
"""

import zlib

import numpy as np
from scipy import interpolate, ndimage, signal

RATE = 44100

random = np.random.default_rng()


def seed(name):
    """Gives each sound its own dice, so that changing one recipe leaves the other files alone."""
    random.bit_generator.state = np.random.PCG64(zlib.crc32(name.encode())).state


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def contour(points, count):
    if np.isscalar(points):
        return np.full(count, float(points))
    if not isinstance(points, dict):
        points = dict(zip(np.linspace(0, 1, len(points)), points))
    curve = interpolate.PchipInterpolator(list(points), list(points.values()))
    return curve(np.linspace(0, 1, count))


def shaped(sound, swell):
    return sound * contour(swell, len(sound))


def normalised(sound):
    return sound / np.abs(sound).max()


def phase(hertz):
    """In radians, for a frequency given at each sample."""
    return 2 * np.pi * np.cumsum(hertz) / RATE


def wander(count, hertz):
    """A smooth random drift of about ±1 that changes `hertz` times a second."""
    return contour(random.standard_normal(int(count / RATE * hertz) + 2), count)


def decay(seconds, attack=0.002):
    """A struck envelope that has died away after `seconds`."""
    time = clock(seconds)
    return np.minimum(time / attack, 1) * np.exp(-5 * time / seconds) * (1 - (time / seconds) ** 4)


def bump(hertz, centre, octaves):
    """A bell curve over frequency."""
    return np.exp(-0.5 * (np.log2(np.maximum(hertz, 1) / centre) / octaves) ** 2)


def coloured_noise(seconds, colour):
    """Noise whose spectrum is colour(hertz, slices): a row for a frequency, a column for a time."""
    count = samples(seconds)
    hertz, _, spectrum = signal.stft(random.standard_normal(count + 512), RATE, nperseg=512)
    spectrum *= colour(hertz[:, None], spectrum.shape[1])
    return signal.istft(spectrum, RATE)[1][:count]


def hiss(seconds, centre, octaves=0.6):
    """A band of noise round a contour of frequencies."""
    return normalised(coloured_noise(
        seconds, lambda hertz, slices: bump(hertz, contour(centre, slices), octaves)))


def tone(seconds, pitch, harmonics=(1,)):
    angle = phase(contour(pitch, samples(seconds)))
    return normalised(sum(level * np.sin(n * angle) for n, level in enumerate(harmonics, 1)))


def filtered(sound, kind, hertz):
    return signal.sosfilt(signal.butter(2, hertz, kind, fs=RATE, output="sos"), sound, axis=0)


def mix(*layers):
    """Adds up layers of (start, level, sound); the level is that of the sound's peak."""
    total = np.zeros(max(samples(start) + len(sound) for start, _, sound in layers))
    for start, level, sound in layers:
        total[samples(start):][:len(sound)] += gain(level) * normalised(sound)
    return total


def faded(sound, rise, fall):
    time = np.arange(len(sound)) / RATE
    edges = np.minimum(time / rise, 1) * np.minimum(time[::-1] / fall, 1)
    return sound * np.sin(edges * np.pi / 2) ** 2


def echoes(sound, seconds):
    """What a soft-walled room adds to a mono sound; its treble dies sooner than its bass."""
    room = coloured_noise(seconds, lambda hertz, slices: bump(
        hertz, contour([1500, 600], slices), 1.6))
    room *= gain(-60 * clock(seconds) / seconds) * np.minimum(clock(seconds) / 0.03, 1)
    return signal.fftconvolve(sound, room / np.linalg.norm(room))


def folded(sound, seconds):
    """Makes a loop of that length: whatever rings on past its end is added to its beginning."""
    loop = np.zeros((samples(seconds),) + sound.shape[1:])
    np.add.at(loop, np.arange(len(sound)) % len(loop), sound)
    return loop


def endless(sound, overlap):
    """Makes a loop of a steady noise, by fading its last `overlap` seconds into its first."""
    rise = np.sin(np.linspace(0, np.pi / 2, samples(overlap)))
    swell = np.concatenate([rise, np.ones(len(sound) - 2 * len(rise)), rise[::-1]])
    return folded(sound * swell, len(sound) / RATE - overlap)


def loudness_over(sound, window):
    """The loudness in LUFS, weighted as the ear hears it, of the `window` round each sample."""
    padded = np.pad(sound.reshape(len(sound), -1), [(samples(window),), (0,)])
    weighted = signal.sosfilt([[1.53084, -2.65098, 1.16908, 1, -1.66366, 0.71260],
                               [1, -2, 1, 1, -1.98917, 0.98920]], padded, axis=0)
    power = ndimage.uniform_filter1d((weighted ** 2).sum(axis=1), samples(window))
    return 10 * np.log10(np.maximum(power, 1e-12)) - 0.691


def peak_loudness(sound):
    """Of the loudest fifth of a second, which is about how the ear judges a short sound."""
    return loudness_over(sound, 0.2).max()


def mean_loudness(sound):
    """Leaves the rests out."""
    levels = loudness_over(sound, 0.4)
    return 10 * np.log10(np.mean(10 ** (levels[levels > levels.max() - 15] / 10)))


def limited(sound, ceiling):
    """Turns the sound down for a few milliseconds round each peak that passes the ceiling."""
    peaks = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    allowed = gain(ceiling) / np.maximum(peaks, gain(ceiling))
    allowed = ndimage.minimum_filter1d(allowed, samples(0.006), mode="wrap")
    return (sound.T * ndimage.uniform_filter1d(allowed, samples(0.005), mode="wrap")).T
