"""Composes the game's music loops as General MIDI files, one mood per track.

Every track is eight bars (two for the level map's walking loop): a chord progression,
a melody built phrase by phrase from chord and scale tones, a bass line, a comping part
and a drum pattern. The melody generator is seeded by the track name, so the files are
identical on every run. Usage: compose.py OUT_DIR  (writes OUT_DIR/<track>.mid and OUT_DIR/tracks.txt with each
loop's length in seconds)
"""
import os
import random
import struct
import sys

PPQ = 480

MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]

# track: tempo, root note, mode, progression (scale degrees), lead, comp, bass, drums, feel
STYLES = {
    "start": (120, 60, MAJOR, [0, 4, 5, 3], 12, 0, 33, "pop", "bounce"),
    "theme_boss": (142, 57, MINOR, [0, 5, 6, 4], 30, 61, 38, "rock", "drive"),
    "theme_coin": (150, 62, MAJOR, [0, 3, 4, 0], 13, 80, 38, "pop", "bounce"),
    "christmas": (112, 65, MAJOR, [0, 3, 4, 0], 8, 48, 32, "jingle", "swing"),
    "levelMove": (104, 60, MAJOR, [0, 4], 45, 70, 45, "walk", "walk"),
    "level-2": (92, 64, MAJOR, [0, 5, 3, 4], 0, 24, 32, "soft", "ballad"),
    "level-1": (96, 62, MAJOR, [0, 2, 3, 4], 24, 0, 32, "soft", "ballad"),
    "level1": (88, 67, MAJOR, [0, 3, 4, 0], 10, 48, 32, "none", "ballad"),
    "level2": (110, 62, MAJOR, [0, 4, 3, 4], 73, 24, 32, "soft", "bounce"),
    "level3": (122, 60, MAJOR, [0, 3, 4, 3], 114, 12, 33, "calypso", "bounce"),
    "level4": (116, 57, MINOR, [0, 6, 5, 6], 81, 89, 38, "electro", "drive"),
    "level5": (126, 62, MINOR, [0, 3, 4, 0], 6, 19, 32, "spooky", "swing"),
    "level6": (130, 55, MINOR, [0, 6, 5, 4], 80, 81, 38, "dance", "drive"),
    "level7": (104, 65, MAJOR, [0, 5, 3, 4], 11, 48, 33, "soft", "ballad"),
    "level8": (116, 60, MAJOR, [0, 3, 4, 0], 14, 8, 32, "jingle", "bounce"),
    "level9": (112, 67, MAJOR, [0, 3, 1, 4], 71, 45, 32, "pop", "swing"),
    "level10": (118, 57, MINOR, [0, 6, 5, 6], 108, 12, 33, "calypso", "bounce"),
    "level11": (100, 62, MINOR, [0, 3, 6, 4], 104, 46, 32, "soft", "ballad"),
    "level12": (140, 67, MAJOR, [0, 3, 4, 0], 105, 110, 32, "country", "bounce"),
    "level13": (100, 58, MAJOR, [1, 4, 0, 5], 4, 26, 32, "jazz", "swing"),
    "level14": (120, 64, MAJOR, [0, 4, 5, 3], 27, 24, 33, "pop", "drive"),
    "theme1": (118, 62, MAJOR, [0, 3, 4, 4], 21, 0, 32, "pop", "bounce"),
    "theme2": (124, 60, MAJOR, [0, 5, 3, 4], 61, 48, 33, "pop", "drive"),
    "theme3": (100, 65, MAJOR, [0, 2, 3, 4], 0, 48, 32, "soft", "ballad"),
    "theme4": (128, 57, MINOR, [0, 5, 6, 4], 81, 88, 38, "electro", "drive"),
    "theme5": (108, 62, MINOR, [0, 3, 5, 4], 48, 60, 32, "orchestra", "ballad"),
}

# GM percussion keys
KICK, SNARE, CLAP, HAT, OPEN_HAT, RIDE, TAMB, SHAKER, TRIANGLE, WOOD, CONGA, TIMPANI = \
    36, 38, 39, 42, 46, 51, 54, 70, 81, 76, 63, 47

DRUMS = {  # 16 steps per bar: (key, steps, velocity)
    "pop": [(KICK, (0, 8), 100), (SNARE, (4, 12), 90), (HAT, range(0, 16, 2), 60)],
    "rock": [(KICK, (0, 3, 8, 10), 110), (SNARE, (4, 12), 105), (HAT, range(0, 16, 2), 75), (OPEN_HAT, (14,), 70)],
    "dance": [(KICK, (0, 4, 8, 12), 110), (CLAP, (4, 12), 95), (OPEN_HAT, (2, 6, 10, 14), 70)],
    "electro": [(KICK, (0, 6, 8), 105), (SNARE, (4, 12), 90), (HAT, range(0, 16, 1), 45)],
    "jingle": [(KICK, (0, 8), 80), (TAMB, range(0, 16, 2), 70), (TRIANGLE, (4, 12), 60)],
    "walk": [(WOOD, (0, 4, 8, 12), 80), (SHAKER, range(2, 16, 4), 50)],
    "soft": [(KICK, (0, 10), 70), (SHAKER, range(0, 16, 2), 45), (RIDE, (4, 12), 45)],
    "calypso": [(KICK, (0, 6, 8, 14), 85), (CONGA, (3, 7, 11, 15), 75), (SHAKER, range(0, 16, 1), 40)],
    "spooky": [(KICK, (0, 8), 80), (WOOD, (3, 6, 11, 14), 70), (TIMPANI, (0,), 60)],
    "country": [(KICK, (0, 8), 90), (SNARE, (4, 12), 85), (HAT, range(0, 16, 2), 60)],
    "jazz": [(KICK, (0, 10), 60), (RIDE, (0, 4, 7, 8, 12, 15), 65), (SNARE, (4, 12), 40)],
    "orchestra": [(TIMPANI, (0, 8), 85), (TRIANGLE, (12,), 40)],
    "none": [],
}

RHYTHMS = [  # melody onsets (in eighths) and lengths per bar
    [(0, 2), (2, 1), (3, 1), (4, 2), (6, 2)],
    [(0, 1), (1, 1), (2, 2), (4, 1), (5, 1), (6, 2)],
    [(0, 3), (3, 1), (4, 4)],
    [(0, 2), (2, 2), (4, 1), (5, 1), (6, 1), (7, 1)],
    [(1, 1), (2, 1), (3, 1), (4, 3), (7, 1)],
]


def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.insert(0, (n & 0x7F) | 0x80)
        n >>= 7
    return bytes(out)


class Track:
    def __init__(self):
        self.events = []  # (tick, order, bytes)

    def add(self, tick, data, order=1):
        self.events.append((tick, order, data))

    def note(self, ch, tick, dur, key, vel):
        self.add(tick, bytes([0x90 | ch, key, vel]), 1)
        self.add(tick + dur, bytes([0x80 | ch, key, 0]), 0)

    def encode(self):
        body = b""
        last = 0
        for tick, _, data in sorted(self.events, key=lambda e: (e[0], e[1])):
            body += vlq(tick - last) + data
            last = tick
        body += vlq(0) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + body


def beat_us(tempo, bars):
    """Microseconds per beat near `tempo` that make one loop a whole number of 64-sample
    blocks at 44.1 kHz: the synthesiser starts notes on block boundaries, so only then does
    every copy of the loop render alike and the cut loop join without a jump."""
    step = 160000 // bars  # bars * 4 * step * 44100 / 1e6 is a multiple of 64 samples
    return max(1, round(60000000 / tempo / step)) * step


def chord_notes(root, mode, degree, octave=0):
    notes = []
    for k in (0, 2, 4):
        d = degree + k
        notes.append(root + mode[d % 7] + 12 * (d // 7) + 12 * octave)
    return notes


def compose(name, reps=1):
    """The track's loop written `reps` times in a row, then two silent bars so that the
    renderer keeps the ringing tail (the build folds it back onto the loop's start)."""
    tempo, root, mode, prog, lead, comp, bass, drums, feel = STYLES[name]
    bars = 2 if name == "levelMove" else 8
    bar = 4 * PPQ
    eighth = PPQ // 2
    meta, t_lead, t_comp, t_bass, t_drum = Track(), Track(), Track(), Track(), Track()
    uspb = beat_us(tempo, bars)
    meta.add(0, b"\xff\x51\x03" + struct.pack(">I", uspb)[1:], 0)
    meta.add(0, b"\xff\x58\x04\x04\x02\x18\x08", 0)
    for ch, prog_ in ((0, lead), (1, comp), (2, bass)):
        meta.add(0, bytes([0xC0 | ch, prog_]), 0)
        meta.add(0, bytes([0xB0 | ch, 7, (100, 72, 96)[ch]]), 0)
        meta.add(0, bytes([0xB0 | ch, 91, 40]), 0)
        meta.add(0, bytes([0xB0 | ch, 10, (64, 44, 64)[ch]]), 0)
    meta.add(0, bytes([0xB9, 7, 90]), 0)

    scale = [root + 12 + mode[i % 7] + 12 * (i // 7) for i in range(-7, 15)]
    # Phrase A: bars 0-1 and 4-5 share a motif; 2-3 and 6-7 answer with different endings.
    swing = feel == "swing"
    for rep, b in ((r, b) for r in range(reps) for b in range(bars)):
        if b == 0:
            rnd = random.Random(name)
            motifs = {}
        degree = prog[b % len(prog)]
        tick0 = (rep * bars + b) * bar
        chord = chord_notes(root, mode, degree)
        # melody
        key = b % 4 if bars >= 4 else b
        if key in motifs and b < bars - 1:
            rhythm, pitches = motifs[key]
            if b >= 4 and key >= 2:  # the answer ends a scale step away
                idx = min(range(len(scale)), key=lambda j: abs(scale[j] - pitches[-1]))
                idx = max(0, min(len(scale) - 1, idx + rnd.choice((-1, 1))))
                pitches = pitches[:-1] + [scale[idx]]
        else:
            rhythm = RHYTHMS[rnd.randrange(len(RHYTHMS))] if feel != "ballad" else RHYTHMS[2 + rnd.randrange(2)]
            tones = [n + 12 for n in chord]
            cur = rnd.choice(tones)
            pitches = []
            for i, _ in enumerate(rhythm):
                if i == 0 or rnd.random() < 0.45:
                    cur = min(tones + [t + 12 for t in tones], key=lambda t: abs(t - cur) + rnd.random() * 6)
                else:
                    idx = min(range(len(scale)), key=lambda j: abs(scale[j] - cur))
                    idx = max(0, min(len(scale) - 1, idx + rnd.choice((-1, 1, 1, -2, 2))))
                    cur = scale[idx]
                pitches.append(cur)
            if b == bars - 1:
                pitches[-1] = chord[0] + 12
            motifs.setdefault(key, (rhythm, pitches))
        for (on, ln), p in zip(rhythm, pitches):
            st = on * eighth + (eighth // 3 if swing and on % 2 == 1 else 0)
            p = max(55, min(96, p))
            t_lead.note(0, tick0 + st, ln * eighth - 30, p, 92 if on % 4 == 0 else 80)
        # comping
        if feel in ("ballad",):
            for n in chord:
                t_comp.note(1, tick0, bar - 20, n, 64)
        elif feel == "walk":
            for beat in (1, 3):
                for n in chord:
                    t_comp.note(1, tick0 + beat * PPQ, PPQ // 2, n, 60)
        else:
            for beat in range(4):
                off = PPQ // 2 if feel in ("bounce", "swing") else 0
                for n in chord:
                    t_comp.note(1, tick0 + beat * PPQ + off, PPQ // 3, n, 58)
        # bass
        r = root - 24 + mode[degree % 7]
        if feel in ("drive",):
            for e in range(8):
                t_bass.note(2, tick0 + e * eighth, eighth - 40, r + (12 if e % 4 == 3 else 0), 90)
        elif feel == "walk":
            for beat, off in enumerate((0, 4, 7, 4)):
                t_bass.note(2, tick0 + beat * PPQ, PPQ - 60, r + [0, mode[2], mode[4], mode[2]][beat], 90)
        elif feel == "swing":
            for beat in range(4):
                t_bass.note(2, tick0 + beat * PPQ, PPQ - 60, r + (0, 7, 12, 7)[beat], 88)
        else:
            t_bass.note(2, tick0, PPQ * 2 - 60, r, 92)
            t_bass.note(2, tick0 + 2 * PPQ, PPQ - 60, r + 7, 84)
            t_bass.note(2, tick0 + 3 * PPQ, PPQ - 60, r + 12, 80)
        # drums
        for k, steps, vel in DRUMS[drums]:
            for s in steps:
                t_drum.note(9, tick0 + s * PPQ // 4, PPQ // 8, k, vel - (10 if s % 4 else 0))
        if b == bars - 1 and drums not in ("none", "walk", "orchestra"):
            for s in (12, 13, 14, 15):
                t_drum.note(9, tick0 + s * PPQ // 4, PPQ // 8, SNARE, 70 + 6 * (s - 12))
    meta.add((reps * bars + 2) * bar, bytes([0xB9, 7, 90]), 0)
    tracks = [meta, t_lead, t_comp, t_bass, t_drum]
    head = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), PPQ)
    length_s = bars * 4 * uspb / 1e6
    return head + b"".join(t.encode() for t in tracks), length_s


def main(out):
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "tracks.txt"), "w") as index:
        for name in STYLES:
            data, length = compose(name)
            with open(os.path.join(out, name + ".mid"), "wb") as f:
                f.write(data)
            index.write("%s %.6f\n" % (name, length))


if __name__ == "__main__":
    main(sys.argv[1])
