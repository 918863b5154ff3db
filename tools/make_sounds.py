#!/usr/bin/env python3
"""Makes the game's sounds into assets/sounds/ as Ogg Vorbis (22050 Hz, mono).

  button.ogg   a short button blip
  click.ogg    a soft click, for dial steps
  object.ogg   a pickup chime
  gate.ogg     the gate of the last room swinging open: a low creak, then a rising chord
  bgSound.ogg  a calm background loop that repeats without a gap

Each is rendered as a 16-bit WAV and encoded with oggenc (Debian's vorbis-tools), with a fixed
stream serial number so that the files come out the same on every run. --wav keeps the WAV
files instead (no encoder needed).

Only the standard library is used, and the output is the same on every run. The background loop
is rendered into a circular buffer: every note that runs past the end carries on at the start,
so the last sample leads straight into the first.

Usage: tools/make_sounds.py [--wav] [--check] [OUTPUT_FOLDER]
  --wav     writes the WAV files instead (no encoder needed)
  --check   only compare: makes the sounds in a scratch folder and exits 1 when a file in the
            output folder differs from them
"""
import filecmp
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050
TAU = 2 * math.pi


def note(name):
    """Frequency of a note such as "A4" or "C#5" (equal temperament, A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    n = steps[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        n += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        n -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2 ** ((n + 12 * (octave - 4)) / 12)


def write(path, samples, peak=0.6):
    """Writes float samples scaled so that the loudest one reaches `peak`."""
    top = max(abs(s) for s in samples) or 1.0
    scale = peak * 32767 / top
    data = b"".join(struct.pack("<h", int(round(s * scale))) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)


def envelope(t, attack, decay):
    """Quick linear attack, then exponential decay."""
    if t < attack:
        return t / attack
    return math.exp(-(t - attack) / decay)


def fade_tail(samples, ms=8):
    """Brings the last few milliseconds smoothly to zero, so an effect ends without a tick."""
    n = min(len(samples), int(RATE * ms / 1000))
    for i in range(n):
        samples[len(samples) - n + i] *= 1 - (i + 1) / n
    return samples


def button():
    # A short rising blip: a sine gliding from 660 Hz to 990 Hz with a soft octave above.
    n = int(RATE * 0.09)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = 660 + 330 * min(1.0, t / 0.03)
        phase += TAU * f / RATE
        out.append(envelope(t, 0.003, 0.025) * (math.sin(phase) + 0.25 * math.sin(2 * phase)))
    return fade_tail(out)


def click():
    # A soft click: a few cycles of a damped 1800 Hz tone over a gentle thump, with a pinch of
    # noise from a fixed linear congruential generator for the edge.
    n = int(RATE * 0.035)
    out, seed = [], 12345
    for i in range(n):
        t = i / RATE
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        noise = seed / 0x3FFFFFFF - 1.0
        tone = math.sin(TAU * 1800 * t) * math.exp(-t / 0.004)
        thump = math.sin(TAU * 180 * t) * math.exp(-t / 0.010)
        out.append(0.6 * tone + 0.5 * thump + 0.15 * noise * math.exp(-t / 0.002))
    return fade_tail(out)


def bell(f, t):
    """A bell-like tone: the fundamental with two softer, faster-fading partials."""
    return (math.sin(TAU * f * t)
            + 0.35 * math.sin(TAU * 2.01 * f * t) * math.exp(-t / 0.12)
            + 0.15 * math.sin(TAU * 3.02 * f * t) * math.exp(-t / 0.06))


def chime():
    # The pickup chime: two bright notes a fifth apart, the second overlapping the first.
    n = int(RATE * 0.55)
    out = [0.0] * n
    for start, name in ((0.0, "E6"), (0.09, "B6")):
        f = note(name)
        for i in range(int(RATE * start), n):
            t = i / RATE - start
            out[i] += envelope(t, 0.004, 0.14) * bell(f, t)
    return fade_tail(out, 20)


def gate():
    # The gate: a creak (a slow sawtooth-like rasp wandering between 90 and 140 Hz, with a
    # little noise) for about a second, then a bright major chord rising out of it.
    n = int(RATE * 2.4)
    out, seed, phase = [0.0] * n, 4242, 0.0
    creak = int(RATE * 1.1)
    for i in range(creak):
        t = i / RATE
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        noise = seed / 0x3FFFFFFF - 1.0
        f = 115 + 25 * math.sin(TAU * 1.7 * t) + 10 * math.sin(TAU * 5.3 * t)
        phase += TAU * f / RATE
        rasp = sum(math.sin(k * phase) / k for k in range(1, 6))
        out[i] += envelope(t, 0.05, 0.5) * (0.5 * rasp + 0.12 * noise)
    for start, name in ((0.8, "C5"), (0.92, "E5"), (1.04, "G5"), (1.16, "C6")):
        f = note(name)
        for i in range(int(RATE * start), n):
            t = i / RATE - start
            out[i] += 0.5 * envelope(t, 0.01, 0.5) * bell(f, t)
    return fade_tail(out, 30)


def background():
    # Six seconds of a quiet pad (A minor, then F major) under a slow bell arpeggio.
    seconds = 6.0
    n = int(RATE * seconds)
    out = [0.0] * n

    def add(start, length, fn):
        """Adds fn(t) for t in [0, length) from `start`, wrapping past the end to the start."""
        first = int(round(start * RATE))
        for k in range(int(length * RATE)):
            out[(first + k) % n] += fn(k / RATE)

    def pad(f, length):
        attack, release = 0.8, 1.2

        def fn(t):
            if t < attack:
                a = 0.5 - 0.5 * math.cos(math.pi * t / attack)
            elif t < length - release:
                a = 1.0
            else:
                a = 0.5 + 0.5 * math.cos(math.pi * (t - (length - release)) / release)
            # A slight detuned double for warmth.
            return 0.18 * a * (math.sin(TAU * f * t) + 0.6 * math.sin(TAU * f * 1.003 * t + 1.0))
        return fn

    chords = ((0.0, ("A2", "E3", "A3", "C4")), (3.0, ("F2", "C3", "F3", "A3")))
    for start, names in chords:
        for name in names:
            add(start, 3.0 + 1.2, pad(note(name), 3.0 + 1.2))

    arpeggio = ("A4", "C5", "E5", "C5", "F4", "A4", "C5", "A4")
    step = seconds / len(arpeggio)
    for i, name in enumerate(arpeggio):
        f = note(name)
        add(i * step, 3.0, lambda t, f=f: 0.22 * envelope(t, 0.01, 0.45) * bell(f, t))
    return out


# Vorbis quality per sound (-1 .. 10): the effects are short, the loop is most of the bytes.
QUALITY = {"button": 3, "click": 3, "object": 3, "bgSound": 1, "gate": 3}


def make(folder, keep_wav=False, quiet=False):
    os.makedirs(folder, exist_ok=True)
    if not keep_wav and not shutil.which("oggenc"):
        sys.exit("make_sounds: oggenc not found (apt-get install vorbis-tools), or use --wav")
    names = []
    work = tempfile.mkdtemp()
    try:
        for serial, (name, samples, peak) in enumerate((("button", button(), 0.55), ("click", click(), 0.45),
                                                        ("object", chime(), 0.55), ("bgSound", background(), 0.35),
                                                        ("gate", gate(), 0.6))):
            wav = os.path.join(folder if keep_wav else work, name + ".wav")
            write(wav, samples, peak)
            path = wav
            if not keep_wav:
                path = os.path.join(folder, name + ".ogg")
                subprocess.run(["oggenc", "-Q", "--serial", str(serial + 1), "-q", str(QUALITY[name]),
                                "-o", path, wav], check=True)
            names.append(os.path.basename(path))
            if not quiet:
                print("wrote %s (%d samples)" % (os.path.normpath(path), len(samples)))
    finally:
        shutil.rmtree(work)
    return names


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    keep_wav = "--wav" in sys.argv[1:]
    args = [a for a in sys.argv[1:] if a not in ("--check", "--wav")]
    folder = args[0] if args else os.path.join(here, "..", "assets", "sounds")
    if "--check" not in sys.argv[1:]:
        make(folder, keep_wav)
        return 0
    status = 0
    with tempfile.TemporaryDirectory() as scratch:
        for name in make(scratch, keep_wav, quiet=True):
            mine = os.path.join(folder, name)
            if not os.path.exists(mine) or not filecmp.cmp(mine, os.path.join(scratch, name), shallow=False):
                print("%s is not what tools/make_sounds.py makes (run it without --check to make it)"
                      % os.path.normpath(mine))
                status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
