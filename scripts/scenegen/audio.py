"""The menu's music: short looping tunes synthesised from note lists, at a lower rate than the
effects since they are long."""

import math

from scenegen.common import rounded

MUSIC_RATE = 11025
BEAT = 0.25  # seconds per note
# Semitones above A3 (220 Hz); None rests.
TUNES = {
    "Music1": [0, 4, 7, 12, 7, 4, 0, None, 5, 9, 12, 17, 12, 9, 5, None,
               7, 11, 14, 19, 14, 11, 7, None, 0, 4, 7, 4, 0, None, 0, None],
    "Music2": [12, None, 10, 8, 7, None, 5, 3, 5, 7, None, 8, 7, 5, 3, None,
               0, 3, 5, None, 7, 8, 10, None, 12, 10, 8, 7, 5, 3, 0, None],
}


def tune(notes):
    """Each note a soft square-ish tone over a fifth below, plucked and fading over its beat."""
    per_note = int(BEAT * MUSIC_RATE)
    samples = []
    for note in notes:
        for i in range(per_note):
            if note is None:
                samples.append(0.0)
                continue
            t = i / MUSIC_RATE
            pitch = 220.0 * 2.0 ** (note / 12.0)
            envelope = math.exp(-t * 6.0) * min(1.0, i / 40.0)
            voice = math.sin(2 * math.pi * pitch * t) + 0.3 * math.sin(6 * math.pi * pitch * t)
            bass = 0.5 * math.sin(2 * math.pi * pitch / 1.5 / 2.0 * t)
            samples.append(0.25 * envelope * (voice + bass))
    return rounded(samples, 3)


def files():
    return {"Resources/Sounds/" + name + ".json": {"type": "AudioClip", "fields": {
        "frequency": MUSIC_RATE, "channels": 1, "samples": tune(notes)}} for name, notes in TUNES.items()}
