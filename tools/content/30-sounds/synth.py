"""Synthesises the game's sound effects from fixed recipes (no samples).

Each effect is a few oscillators and filtered noise bursts with envelopes; the noise
generator is seeded per effect, so the output is byte-identical on every run. Writes
16-bit mono WAV at 22050 Hz into <out>/<path>, each peak-normalised to about -1 dBFS
with a 4 ms fade-out so it never ends on a click.
Usage: synth.py OUT_DIR
"""
import os
import sys
import wave
import zlib

import numpy as np

RATE = 22050
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../20-art"))
from manifest import SOUND_NAMES, sound_path  # noqa: E402


def t_of(dur):
    return np.arange(int(dur * RATE)) / RATE


def note(n):
    """Frequency of a MIDI note number."""
    return 440.0 * 2 ** ((n - 69) / 12)


def osc(freq, dur, wave_="sine", duty=0.5):
    """freq: a number or an array (sweep) as long as the sound."""
    t = t_of(dur)
    f = np.full_like(t, freq) if np.isscalar(freq) else np.asarray(freq)[: len(t)]
    ph = np.cumsum(f) / RATE
    ph = ph - np.floor(ph)
    if wave_ == "sine":
        return np.sin(2 * np.pi * ph)
    if wave_ == "square":
        return np.where(ph < duty, 0.6, -0.6)
    if wave_ == "tri":
        return 4 * np.abs(ph - 0.5) - 1
    if wave_ == "saw":
        return 2 * ph - 1
    raise ValueError(wave_)


def sweep(f0, f1, dur, curve="exp"):
    t = t_of(dur) / dur
    return f0 * (f1 / f0) ** t if curve == "exp" else f0 + (f1 - f0) * t


def env(n_or_sig, attack=0.005, decay=None, hold=0.0, release=0.02):
    n = n_or_sig if isinstance(n_or_sig, int) else len(n_or_sig)
    t = np.arange(n) / RATE
    e = np.minimum(1.0, t / max(attack, 1e-4))
    if decay is not None:
        e = e * np.exp(-np.maximum(0, t - attack - hold) / decay)
    rel = np.clip((n / RATE - t) / max(release, 1e-4), 0, 1)
    return e * rel


def lowpass(x, cutoff):
    """One-pole low-pass; cutoff may be an array (sweeping filter)."""
    c = np.full(len(x), cutoff) if np.isscalar(cutoff) else np.asarray(cutoff)
    a = np.exp(-2 * np.pi * c / RATE)
    y = np.empty_like(x)
    acc = 0.0
    for i in range(len(x)):
        acc = (1 - a[i]) * x[i] + a[i] * acc
        y[i] = acc
    return y


def highpass(x, cutoff):
    return x - lowpass(x, cutoff)


def bandpass(x, lo, hi):
    return highpass(lowpass(x, hi), lo)


def resonator(x, freq, bw):
    """Two-pole resonance at `freq` Hz with bandwidth `bw` Hz (a vowel formant)."""
    r = np.exp(-np.pi * bw / RATE)
    a1, a2 = -2 * r * np.cos(2 * np.pi * freq / RATE), r * r
    g = 1 - r
    y = np.zeros(len(x))
    y1 = y2 = 0.0
    for i in range(len(x)):
        v = g * x[i] - a1 * y1 - a2 * y2
        y[i] = v
        y2, y1 = y1, v
    return y


def vowel(pitch, dur, formants, breath=0.0, rng=None):
    """A sung vowel: a glottal pulse train through formant resonators, with breath noise."""
    src = osc(pitch, dur, "saw") * 0.5
    if breath and rng is not None:
        src = src + breath * rng.uniform(-1, 1, len(src))
    out = sum(amp * resonator(src, f, bw) for f, bw, amp in formants)
    return out / (np.max(np.abs(out)) or 1.0)


VOWEL_A = ((800, 80, 1.0), (1200, 90, 0.5), (2500, 120, 0.25))
VOWEL_O = ((500, 70, 1.0), (900, 80, 0.45), (2400, 120, 0.15))


class Fx:
    def __init__(self, name):
        self.rng = np.random.RandomState(zlib.crc32(name.encode()) & 0x7FFFFFFF)
        self.buf = np.zeros(0)

    def noise(self, dur):
        return self.rng.uniform(-1, 1, int(dur * RATE))

    def add(self, sig, at=0.0, gain=1.0):
        start = int(at * RATE)
        end = start + len(sig)
        if end > len(self.buf):
            self.buf = np.concatenate([self.buf, np.zeros(end - len(self.buf))])
        self.buf[start:end] += gain * sig
        return self


def bell(freq, dur, decay=0.25):
    s = osc(freq, dur) + 0.5 * osc(freq * 2.0, dur) + 0.25 * osc(freq * 3.01, dur)
    return s * env(s, 0.002, decay)


def pluck(freq, dur, wave_="square", decay=0.12, duty=0.5):
    s = osc(freq, dur, wave_, duty)
    return s * env(s, 0.003, decay)


def chord(notes, dur, wave_="tri", decay=0.5):
    s = sum(osc(note(n), dur, wave_) for n in notes) / len(notes)
    return s * env(s, 0.01, decay)


def recipe(name):
    fx = Fx(name)
    if name == "UIBtnPress":
        s = osc(sweep(900, 500, 0.06), 0.06)
        fx.add(s * env(s, 0.001, 0.015))
        fx.add(lowpass(fx.noise(0.02), 3000) * env(int(0.02 * RATE), 0.0005, 0.004), gain=0.4)
    elif name == "ShowAlert":
        fx.add(bell(note(88), 0.35, 0.12)).add(bell(note(93), 0.45, 0.18), at=0.12)
    elif name == "CardMove":
        n = fx.noise(0.32)
        s = bandpass(n, 400, sweep(800, 4000, 0.32))
        fx.add(s * np.sin(np.linspace(0, np.pi, len(s))) * 1.5)
    elif name == "BigLevel_futureBtn":
        fx.add(pluck(note(76), 0.12, "tri", 0.05)).add(pluck(note(83), 0.12, "tri", 0.05), at=0.05)
    elif name == "BigLevel_lockCard":
        s = osc(sweep(160, 110, 0.22), 0.22, "square", 0.3)
        fx.add(lowpass(s, 1200) * env(s, 0.002, 0.08))
        fx.add(pluck(note(45), 0.2, "square", 0.05), at=0.08, gain=0.6)
    elif name == "EnterLevel":
        for i, n in enumerate((72, 76, 79, 84)):
            fx.add(pluck(note(n), 0.25, "square", 0.09, 0.25), at=i * 0.07, gain=0.7)
        fx.add(bell(note(96), 0.4, 0.15), at=0.28, gain=0.4)
    elif name == "GameStartShout":
        # a cheerful "Go!": a rising then falling "o" over a bright brass chord
        d = 0.45
        pitch = np.interp(t_of(d), [0, 0.12, d], [260, 360, 300])
        v = vowel(pitch, d, VOWEL_O, 0.05, fx.rng)
        fx.add(v * env(len(v), 0.02, 0.18, hold=0.1), gain=1.0)
        fx.add(chord((60, 64, 67, 72), 0.6, "saw", 0.25), at=0.05, gain=0.3)
        n = fx.noise(0.5)
        fx.add(highpass(n, 5000) * env(len(n), 0.002, 0.12), at=0.05, gain=0.15)
    elif name == "GameStart321":
        s = osc(note(81), 0.16, "square", 0.5)
        fx.add(lowpass(s, 5000) * env(s, 0.002, None, release=0.03))
    elif name == "SelectCorrect":
        fx.add(bell(note(88), 0.45, 0.15)).add(bell(note(95), 0.5, 0.2), at=0.06, gain=0.8)
    elif name == "SelectIncorrect":
        s = osc(sweep(220, 110, 0.35), 0.35, "square", 0.5)
        fx.add(lowpass(s, 1500) * env(s, 0.004, None, release=0.05))
        fx.add(lowpass(osc(sweep(232, 116, 0.35), 0.35, "saw"), 1500) * env(int(0.35 * RATE), 0.004, None), gain=0.5)
    elif name == "GameGoalShow":
        n = fx.noise(0.5)
        fx.add(bandpass(n, 800, sweep(1000, 8000, 0.5)) * np.sin(np.linspace(0, np.pi, len(n))) * 1.4)
        for i, nn in enumerate((84, 88, 91, 96)):
            fx.add(bell(note(nn), 0.35, 0.1), at=0.3 + i * 0.06, gain=0.4)
    elif name == "GameWin":
        seq = [(72, 0.0, 0.14), (76, 0.14, 0.14), (79, 0.28, 0.14), (84, 0.42, 0.5)]
        for n, at, d in seq:
            fx.add(pluck(note(n), d + 0.1, "square", d, 0.3), at=at, gain=0.5)
            fx.add(pluck(note(n - 12), d + 0.1, "tri", d), at=at, gain=0.6)
        fx.add(chord((72, 76, 79, 84), 1.1, "tri", 0.5), at=0.7, gain=0.9)
        for i in range(6):
            fx.add(bell(note(96 + (i % 3) * 3), 0.3, 0.08), at=0.75 + i * 0.09, gain=0.25)
    elif name == "GameLose":
        for i, n in enumerate((67, 66, 65)):
            s = osc(note(n), 0.32, "saw")
            fx.add(lowpass(s, 1200) * env(s, 0.02, None, release=0.05), at=i * 0.32, gain=0.7)
        f = note(64) * (1 + 0.02 * np.sin(2 * np.pi * 6 * t_of(0.8)))
        s = osc(f, 0.8, "saw")
        fx.add(lowpass(s, 1000) * env(s, 0.02, 0.5), at=0.96, gain=0.8)
    elif name == "TimeWarning":
        for at, f in ((0.0, 2400), (0.5, 1800)):
            n = fx.noise(0.04)
            fx.add(bandpass(n, f * 0.7, f * 1.3) * env(len(n), 0.0005, 0.008), at=at, gain=2.0)
            fx.add(pluck(f / 2, 0.05, "sine", 0.01), at=at, gain=0.6)
        fx.add(np.zeros(int(0.95 * RATE)))
    elif name == "SelectCoin":
        fx.add(pluck(note(83), 0.09, "square", 0.2, 0.5), gain=0.6)
        fx.add(pluck(note(88), 0.35, "square", 0.12, 0.5), at=0.08, gain=0.6)
    elif name == "SelectShit":
        n = fx.noise(0.35)
        fx.add(lowpass(n, sweep(1800, 200, 0.35)) * env(len(n), 0.003, 0.09), gain=2.5)
        s = osc(sweep(180, 60, 0.3), 0.3)
        fx.add(s * env(s, 0.003, 0.08))
    elif name == "SelectBox":
        s = osc(sweep(300, 500, 0.25) * (1 + 0.08 * np.sin(2 * np.pi * 30 * t_of(0.25))), 0.25, "saw")
        fx.add(lowpass(s, 1500) * env(s, 0.02, None), gain=0.5)
        for i, nn in enumerate((79, 84, 88, 91, 96)):
            fx.add(bell(note(nn), 0.4, 0.12), at=0.22 + i * 0.06, gain=0.45)
    elif name == "BombFuse":
        n = fx.noise(1.5)
        hiss = highpass(n, 3000) * 0.35
        crackle = (fx.rng.uniform(0, 1, len(n)) > 0.995) * fx.rng.uniform(-1, 1, len(n))
        s = hiss + lowpass(crackle, 4000) * 3
        fx.add(s * env(s, 0.05, None, release=0.1))
    elif name == "BombExplode":
        n = fx.noise(1.3)
        s = lowpass(lowpass(n, sweep(3000, 150, 1.3)), 2000)
        fx.add(s * env(s, 0.002, 0.35), gain=4.0)
        th = osc(sweep(90, 35, 0.6), 0.6)
        fx.add(th * env(th, 0.002, 0.2), gain=1.0)
    elif name in ("StarGet1", "StarGet2"):
        base = (91, 96) if name == "StarGet1" else (84, 88, 91, 96, 100)
        for i, nn in enumerate(base):
            fx.add(bell(note(nn), 0.5, 0.15), at=i * 0.05, gain=0.6)
        n = fx.noise(0.4)
        fx.add(highpass(n, 7000) * env(len(n), 0.01, 0.1), gain=0.25)
    elif name == "ClickEmpty":
        s = osc(sweep(300, 180, 0.07), 0.07)
        fx.add(s * env(s, 0.001, 0.02))
    elif name == "SelectTime":
        n = fx.noise(0.03)
        fx.add(bandpass(n, 1500, 3500) * env(len(n), 0.0005, 0.006), gain=2)
        fx.add(bell(note(84), 0.3, 0.1), at=0.06, gain=0.6).add(bell(note(91), 0.35, 0.12), at=0.14, gain=0.6)
    elif name == "SkillEye":
        s = osc(sweep(600, 2400, 0.6), 0.6, "sine") * (0.6 + 0.4 * np.sin(2 * np.pi * 12 * t_of(0.6)))
        fx.add(s * env(s, 0.02, None, release=0.15), gain=0.6)
        for i in range(5):
            fx.add(bell(note(88 + i * 2), 0.3, 0.08), at=0.1 * i, gain=0.25)
    elif name == "SkillTime":
        for i in range(6):
            at = 0.4 * (1 - 0.8 ** i) * 2.0
            n = fx.noise(0.03)
            fx.add(bandpass(n, 1800, 3500) * env(len(n), 0.0005, 0.006), at=at, gain=1.8)
        fx.add(bell(note(79), 0.6, 0.25), at=0.6, gain=0.7)
    elif name == "SkillClean":
        for at in (0.0, 0.28):
            n = fx.noise(0.26)
            s = bandpass(n, 1500, sweep(2500, 9000, 0.26))
            fx.add(s * np.sin(np.linspace(0, np.pi, len(s))) ** 2 * 2.0, at=at)
        fx.add(bell(note(96), 0.3, 0.1), at=0.5, gain=0.3)
    elif name == "SkillPK":
        n = fx.noise(0.25)
        fx.add(bandpass(n, 300, sweep(600, 5000, 0.25)) * np.sin(np.linspace(0, np.pi, len(n))), gain=1.5)
        th = osc(sweep(200, 60, 0.3), 0.3)
        fx.add(th * env(th, 0.001, 0.08), at=0.2)
        n2 = fx.noise(0.15)
        fx.add(lowpass(n2, 2500) * env(len(n2), 0.001, 0.03), at=0.2, gain=1.5)
    elif name == "BuySuccess":
        fx.add(bell(note(91), 0.6, 0.25), gain=0.8).add(bell(note(96), 0.6, 0.25), at=0.02, gain=0.5)
        for i in range(4):
            fx.add(pluck(note(88 + (i % 2) * 7), 0.12, "square", 0.05, 0.5), at=0.2 + i * 0.07, gain=0.35)
    elif name == "UnlockPlayer":
        n = fx.noise(0.05)
        fx.add(bandpass(n, 1000, 4000) * env(len(n), 0.0005, 0.01), gain=2)
        fx.add(bandpass(fx.noise(0.05), 800, 3000) * env(int(0.05 * RATE), 0.0005, 0.01), at=0.08, gain=2)
        for i, nn in enumerate((72, 76, 79, 84)):
            fx.add(pluck(note(nn), 0.3, "square", 0.12, 0.3), at=0.18 + i * 0.08, gain=0.5)
        fx.add(chord((72, 76, 79, 84), 0.5, "tri", 0.25), at=0.5)
    elif name.startswith("BuyCoin"):
        k = int(name[-1])
        for i in range(2 + 2 * k):
            at = i * 0.06 + fx.rng.uniform(0, 0.02)
            nn = (83, 88)[i % 2] + fx.rng.randint(0, 3)
            fx.add(pluck(note(nn), 0.15, "square", 0.05, 0.5), at=at, gain=0.35)
        fx.add(bell(note(96), 0.4, 0.15), at=(2 + 2 * k) * 0.06, gain=0.5)
    elif name == "SkillUpdate":
        s = osc(sweep(200, 1600, 0.5), 0.5, "square", 0.25)
        fx.add(lowpass(s, 4000) * env(s, 0.01, None, release=0.05), gain=0.45)
        fx.add(bell(note(96), 0.4, 0.15), at=0.45, gain=0.5)
    elif name == "LevelUp":
        for i, nn in enumerate((67, 72, 76, 79, 84)):
            fx.add(pluck(note(nn), 0.2, "square", 0.1, 0.3), at=i * 0.08, gain=0.45)
        fx.add(chord((72, 76, 79, 84, 88), 0.9, "tri", 0.4), at=0.42)
        for i in range(4):
            fx.add(bell(note(96 + i * 2), 0.25, 0.07), at=0.45 + i * 0.08, gain=0.25)
    elif name == "startWalk":
        for at in (0.0, 0.25):
            n = fx.noise(0.08)
            fx.add(lowpass(n, 600) * env(len(n), 0.002, 0.02), at=at, gain=4)
            th = osc(sweep(120, 70, 0.08), 0.08)
            fx.add(th * env(th, 0.002, 0.02), at=at, gain=0.6)
        fx.add(np.zeros(int(0.5 * RATE)))
    elif name == "startLaugh":
        # "ha-ha-ha-ha": breathy "h" onsets into an "a", each a little lower
        for i in range(4):
            d = 0.15
            f0 = 330 - i * 22
            h = highpass(fx.noise(0.04), 1500) * env(int(0.04 * RATE), 0.005, 0.015)
            fx.add(h, at=i * 0.19, gain=0.25)
            v = vowel(sweep(f0 * 1.08, f0 * 0.92, d), d, VOWEL_A, 0.08, fx.rng)
            fx.add(v * env(len(v), 0.015, 0.07), at=i * 0.19 + 0.025)
    elif name == "vsEnd":
        f = 1800 * (1 + 0.04 * np.sin(2 * np.pi * 25 * t_of(0.35)))
        s = osc(f, 0.35)
        fx.add(s * env(s, 0.01, None, release=0.05), gain=0.5)
        fx.add(chord((60, 67, 72), 1.0, "saw", 0.35), at=0.35, gain=0.6)
        g = bell(note(48), 1.2, 0.45)
        fx.add(lowpass(g, 1500), at=0.35, gain=0.8)
    else:
        raise KeyError(name)
    return fx.buf


def write_wav(path, x):
    peak = np.max(np.abs(x)) or 1.0
    x = x / peak * 0.89  # about -1 dBFS
    fade = min(len(x), int(0.004 * RATE))
    x[-fade:] *= np.linspace(1, 0, fade)
    pcm = np.round(x * 32767).astype("<i2")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


def main(out):
    for sid in sorted(SOUND_NAMES):
        name = SOUND_NAMES[sid]
        base = os.path.splitext(os.path.basename(name))[0]
        write_wav(os.path.join(out, sound_path(name)), recipe(base))
    print("wrote %d effects" % len(SOUND_NAMES))


if __name__ == "__main__":
    main(sys.argv[1])
