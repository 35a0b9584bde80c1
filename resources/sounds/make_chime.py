#!/usr/bin/env python3
"""Writes Daubwise's start-up chime, Quenlow.wav: three soft bell tones
rising (E5, G#5, B5), 16-bit mono PCM at 22050 Hz, about 0.9 s long.

Run it from this folder after changing the sound and commit the result:
    python3 make_chime.py
"""
import math
import struct
import wave

RATE = 22050
NOTES = [(659.25, 0.00), (830.61, 0.12), (987.77, 0.24)]  # Hz, start in seconds
LENGTH = 0.9


def sample(t):
    value = 0.0
    for frequency, start in NOTES:
        if t < start:
            continue
        age = t - start
        envelope = min(1.0, age / 0.005) * math.exp(-age * 5.0)
        # A bell: the tone with a little of its octave.
        value += envelope * (math.sin(2 * math.pi * frequency * age)
                             + 0.3 * math.sin(4 * math.pi * frequency * age))
    fade = min(1.0, (LENGTH - t) / 0.05)
    return 0.28 * value * fade


with wave.open("Quenlow.wav", "wb") as out:
    out.setnchannels(1)
    out.setsampwidth(2)
    out.setframerate(RATE)
    frames = bytearray()
    for i in range(int(RATE * LENGTH)):
        level = max(-1.0, min(1.0, sample(i / RATE)))
        frames += struct.pack("<h", int(level * 32767))
    out.writeframes(bytes(frames))
