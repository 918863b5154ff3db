#!/usr/bin/env python3
"""Makes the game's sounds into assets/sounds/ as Ogg Vorbis (22050 Hz, mono).

  button.ogg   a button pressed and let go
  click.ogg    a dial's detent, one step
  object.ogg   a pickup: swept up, then a chime
  gate.ogg     the iron gate of the last room creaking open and clanking against the wall

The music and the escape's chord are not made here: they are scores (assets/sounds/*.score)
that the game's own synthesiser renders when the sounds load.

Each is rendered as a 16-bit WAV and encoded with oggenc (Debian's vorbis-tools), with a fixed
stream serial number so that the files come out the same on every run. --wav keeps the WAV
files instead (no encoder needed).

Only the standard library is used, and the output is the same on every run. The effects are
struck things (a short burst of noise rung through resonators tuned to the material) and tones.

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


class Noise:
    """White noise from a fixed linear congruential generator: the same on every run."""

    def __init__(self, seed):
        self.seed = seed

    def __call__(self):
        self.seed = (self.seed * 1103515245 + 12345) & 0x7FFFFFFF
        return self.seed / 0x3FFFFFFF - 1.0


class Resonator:
    """A two-pole band-pass (the usual biquad) ringing at `f` Hz; `q` sets how long it rings."""

    def __init__(self, f, q):
        w = TAU * f / RATE
        alpha = math.sin(w) / (2 * q)
        a0 = 1 + alpha
        self.b0, self.b2 = alpha / a0, -alpha / a0
        self.a1, self.a2 = -2 * math.cos(w) / a0, (1 - alpha) / a0
        self.x1 = self.x2 = self.y1 = self.y2 = 0.0

    def __call__(self, x):
        y = self.b0 * x + self.b2 * self.x2 - self.a1 * self.y1 - self.a2 * self.y2
        self.x2, self.x1, self.y2, self.y1 = self.x1, x, self.y1, y
        return y


def strike(out, at, bank, excite_ms=1.5, level=1.0, seed=1):
    """A hard thing struck at `at` seconds: a very short noise burst rung through a bank of
    resonators, each given as (frequency, q, gain); the ringing is the material's voice."""
    noise = Noise(seed)
    rings = [(Resonator(f, q), g) for f, q, g in bank]
    first = int(at * RATE)
    burst = int(RATE * excite_ms / 1000) + 1
    for i in range(first, len(out)):
        k = i - first
        x = noise() * (1 - k / burst) if k < burst else 0.0
        out[i] += level * sum(g * r(x) for r, g in rings)


def button():
    # A button pressed and let go: a firm plastic tock as it goes down and a lighter tick as it
    # springs back, both short, ringing at the body's few hundred hertz and a brighter cap.
    out = [0.0] * int(RATE * 0.11)
    strike(out, 0.0, ((620, 9, 1.0), (1450, 14, 0.5), (3100, 20, 0.25)), excite_ms=2.0, seed=3)
    strike(out, 0.055, ((780, 9, 0.45), (2300, 16, 0.3)), excite_ms=1.0, seed=5)
    return fade_tail(out)


def click():
    # A dial turned one step: the detent's two metal ticks a few milliseconds apart (the pawl
    # lifting, then dropping into its notch) over a small wooden thump of the dial's body.
    out = [0.0] * int(RATE * 0.06)
    strike(out, 0.0, ((2900, 25, 0.6), (4300, 30, 0.4)), excite_ms=0.6, level=0.5, seed=7)
    strike(out, 0.011, ((2600, 25, 1.0), (3900, 30, 0.6), (240, 5, 0.8)), excite_ms=1.0, seed=11)
    return fade_tail(out)


def bell(f, t):
    """A bell-like tone: the fundamental with two softer, faster-fading partials."""
    return (math.sin(TAU * f * t)
            + 0.35 * math.sin(TAU * 2.01 * f * t) * math.exp(-t / 0.12)
            + 0.15 * math.sin(TAU * 3.02 * f * t) * math.exp(-t / 0.06))


def chime():
    # A pickup: the thing swept up (a quick breath of noise whose colour rises), landing in the
    # bag with two bright notes a fifth apart.
    n = int(RATE * 0.6)
    out = [0.0] * n
    noise, sweep = Noise(99), int(RATE * 0.14)
    ring = Resonator(900, 2.5)
    for i in range(sweep):
        p = i / sweep
        if i % 32 == 0:  # the band rises from 900 Hz to 3.6 kHz
            ring = _retuned(ring, 900 * 4 ** p, 2.5)
        out[i] += 0.5 * math.sin(math.pi * p) * ring(noise())
    for start, name in ((0.08, "E6"), (0.17, "B6")):
        f = note(name)
        for i in range(int(RATE * start), n):
            t = i / RATE - start
            out[i] += 0.8 * envelope(t, 0.004, 0.14) * bell(f, t)
    return fade_tail(out, 20)


def _retuned(old, f, q):
    """A resonator at a new frequency that carries on ringing from the old one's state."""
    r = Resonator(f, q)
    r.x1, r.x2, r.y1, r.y2 = old.x1, old.x2, old.y1, old.y2
    return r


def gate():
    # The iron gate of the last room swinging open: its hinge sticks and slips (a train of
    # little jolts, slow at first, quicker as it swings, slowing again), each jolt ringing the
    # gate's bars, then the gate stops against the wall with a heavy clank. It is over in
    # 1.6 s, before the ending is shown.
    n = int(RATE * 1.6)
    out = [0.0] * n
    bars = [(Resonator(f, q), g) for f, q, g in ((310, 30, 1.0), (720, 40, 0.7), (1290, 45, 0.45),
                                                  (2230, 50, 0.25))]
    noise = Noise(4242)
    creak = 1.15
    phase, t = 0.0, 0.0
    for i in range(n):
        t = i / RATE
        x = 0.0
        if t < creak:
            # The jolts come 30 to 95 times a second, a hinge's stutter.
            rate = 30 + 65 * math.sin(math.pi * t / creak) ** 1.5
            phase += rate / RATE
            if phase >= 1.0:
                phase -= 1.0
                x = 0.8 + 0.4 * noise()
            x += 0.03 * noise() * math.sin(math.pi * t / creak)
        out[i] = sum(g * r(x) for r, g in bars)
    strike(out, 1.2, ((140, 20, 1.5), (395, 150, 1.2), (980, 250, 0.8), (1720, 300, 0.5)), excite_ms=4.0,
           level=1.2, seed=17)
    return fade_tail(out, 40)


# Vorbis quality per sound (-1 .. 10): the effects are short, the loop is most of the bytes.
QUALITY = {"button": 3, "click": 3, "object": 3, "gate": 0}


def make(folder, keep_wav=False, quiet=False):
    os.makedirs(folder, exist_ok=True)
    if not keep_wav and not shutil.which("oggenc"):
        sys.exit("make_sounds: oggenc not found (apt-get install vorbis-tools), or use --wav")
    names = []
    work = tempfile.mkdtemp()
    try:
        for serial, (name, samples, peak) in enumerate((("button", button(), 0.55), ("click", click(), 0.5),
                                                        ("object", chime(), 0.55), ("gate", gate(), 0.65))):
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
