"""Short sounds synthesised from the seed: footsteps, clicks and voices."""

import math

from scenegen.common import SAMPLE_RATE, rounded


def thump(rng, seconds, pitch, noise, decay):
    """A short footstep: a falling low tone under a burst of noise, both dying away."""
    count = int(seconds * SAMPLE_RATE)
    samples = []
    for i in range(count):
        t = i / SAMPLE_RATE
        envelope = math.exp(-t * decay)
        tone = math.sin(2.0 * math.pi * pitch * t * (1.0 - 0.5 * t / seconds))
        samples.append(0.8 * envelope * ((1.0 - noise) * tone + noise * rng.uniform(-1.0, 1.0)))
    return rounded(samples)


def click(seconds=0.03):
    count = int(seconds * SAMPLE_RATE)
    return rounded([0.6 * math.exp(-i / SAMPLE_RATE * 160.0) * math.sin(2.0 * math.pi * 1800.0 * i / SAMPLE_RATE)
                    for i in range(count)])


def growl(rng, seconds, pitch, rise):
    """A monster's voice: a buzzing tone sliding by `rise` over its length, fading in and out."""
    count = int(seconds * SAMPLE_RATE)
    samples = []
    phase = 0.0
    for i in range(count):
        t = i / SAMPLE_RATE
        phase += 2.0 * math.pi * pitch * (1.0 + rise * t / seconds) / SAMPLE_RATE
        envelope = math.sin(math.pi * t / seconds)
        buzz = math.sin(phase) + 0.4 * math.sin(3.0 * phase) + 0.15 * rng.uniform(-1.0, 1.0)
        samples.append(0.5 * envelope * buzz)
    return rounded(samples)
