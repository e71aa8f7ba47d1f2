"""Signals. Times are seconds and pitches hertz; a curve is a number, or a list of values spread evenly over time."""
import numpy as np

RATE = 44100
random = np.random.RandomState()

# The partials of struck things, as (frequency ratio, strength).
WOOD = [(1, 1), (1.58, 0.6), (2.42, 0.45), (3.9, 0.25), (5.3, 0.12)]
METAL = [(1, 1), (1.47, 0.7), (2.09, 0.6), (2.76, 0.5), (4.07, 0.3), (5.4, 0.2)]
CHINA = [(1, 1), (1.72, 0.7), (2.31, 0.6), (3.37, 0.35)]
BELL = [(1, 1), (2, 0.3), (3.01, 0.14), (4.2, 0.06)]

# Strengths of a tone's harmonics.
SINE = [1]
ROUND = [1, 0.3, 0.12]
HOLLOW = [1, 0, 0.33, 0, 0.18, 0, 0.09]
BRIGHT = [1 / harmonic for harmonic in range(1, 13)]


def samples(seconds):
    return round(seconds * RATE)


def clock(count):
    return np.arange(count) / RATE


def decibels(level):
    return 10 ** (level / 20)


def curve(values, count):
    values = np.atleast_1d(values)
    return np.interp(np.linspace(0, len(values) - 1, count), np.arange(len(values)), values)


def wander(count, hertz):
    """A random curve of about unit size that turns `hertz` times a second."""
    return curve(random.randn(2 + int(count / RATE * hertz)), count)


def wobble(pitch, seconds, hertz, depth):
    """A pitch curve with vibrato; `depth` is a fraction of the pitch."""
    count = samples(seconds)
    return curve(pitch, count) * (1 + curve(depth, count) * np.sin(2 * np.pi * hertz * clock(count)))


def phase_of(pitch):
    return 2 * np.pi * np.cumsum(pitch) / RATE


def tone(pitch, seconds, harmonics=SINE):
    pitch = curve(pitch, samples(seconds))
    phase = phase_of(pitch)
    return sum(strength * np.sin(number * phase) * (number * pitch < RATE / 2)
               for number, strength in enumerate(harmonics, 1))


def shaped_noise(seconds, gain):
    """Noise with a moving spectrum: `gain(frequencies, sample_index)` gives each short frame's."""
    size, count = 512, samples(seconds)
    frequencies = np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1)
    white, result = random.randn(count + 2 * size), np.zeros(count + 2 * size)
    window = np.hanning(size)
    for start in range(0, count + size, size // 4):
        spectrum = np.fft.rfft(white[start:start + size] * window)
        spectrum *= gain(frequencies, np.clip(start - size // 2, 0, count - 1))
        result[start:start + size] += np.fft.irfft(spectrum) * window
    result = result[size:size + count]
    return 0.4 * result / result.std()


def noise(centre, seconds, octaves=1.0):
    """A band of noise round a (moving) centre frequency."""
    centre = curve(centre, samples(seconds))
    return shaped_noise(seconds, lambda hertz, at: np.exp(-(np.log2(hertz / centre[at]) / octaves) ** 2))


def fade(signal, attack=0.003, release=0.02):
    time = clock(len(signal))
    gain = np.sin(np.minimum(time / attack, 1) * np.minimum(time[::-1] / release, 1) * np.pi / 2) ** 2
    return (signal.T * gain).T


def shape(signal, loudness):
    return fade(signal * curve(loudness, len(signal)))


def decay(signal, attack=0.002):
    """Dies away by 48 dB over the signal's length."""
    return fade(signal * np.exp(np.linspace(0, -5.5, len(signal))), attack, 0.005)


def strike(pitch, seconds, partials):
    """A struck object, whose higher partials die sooner."""
    return mix(*(strength * decay(tone(pitch * ratio, seconds / ratio ** 0.6), 0.001)
                 for ratio, strength in partials)) / 2


def mix(*layers):
    """Sums signals; a layer is a signal, or (start, signal)."""
    layers = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    result = np.zeros(max(samples(start) + len(signal) for start, signal in layers))
    for start, signal in layers:
        result[samples(start):samples(start) + len(signal)] += signal
    return result


def every(interval, signals):
    return mix(*((index * interval, signal) for index, signal in enumerate(signals)))


def chain(*signals, gap=0.0):
    silence = np.zeros(samples(gap))
    return np.concatenate([piece for signal in signals for piece in (signal, silence)])


def scatter(count, seconds, make):
    """Calls `make()` for `count` grains that thin out and weaken over `seconds`."""
    return mix(*((seconds * share, (1 - 0.85 * share) * random.uniform(0.4, 1) * make())
                 for share in random.rand(count) ** 2))


def convolve(signal, response):
    count = len(signal) + len(response)
    size = 1 << count.bit_length()
    return np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(response, size))[:count]


def room(signal, seconds=0.4, wet=0.25):
    response = decay(noise(1800, seconds, 2.5))
    return mix(signal, (0.015, wet * convolve(signal, response / np.linalg.norm(response))))


def wrap(signal, seconds):
    """A seamless loop: whatever rings past the end is added to the start."""
    count = samples(seconds)
    result = np.zeros((count,) + signal.shape[1:])
    for start in range(0, len(signal), count):
        piece = signal[start:start + count]
        result[:len(piece)] += piece
    return result


def high_pass(signal, hertz):
    """Treats the signal as circular, which keeps a loop seamless."""
    ratio = (np.fft.rfftfreq(len(signal), 1 / RATE) / hertz) ** 2
    return np.fft.irfft(np.fft.rfft(signal.T) * ratio / (1 + ratio), len(signal)).T


def loudness(signal, seconds):
    """The RMS of the loudest stretch of `seconds`, without the bass that a phone cannot play."""
    count = samples(seconds)
    mono = np.pad(signal.reshape(len(signal), -1).mean(axis=1), count)
    energy = np.cumsum(high_pass(mono, 100) ** 2)
    return np.sqrt((energy[count:] - energy[:-count]).max() / count)
