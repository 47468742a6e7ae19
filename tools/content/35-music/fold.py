"""Cuts a rendered track to its loop and adds what rings past the loop's end onto its
start, so the loop joins without a jump. Usage: fold.py IN.wav SECONDS OUT.wav"""
import sys
import wave

import numpy as np


def main(src, secs, dst):
    with wave.open(src) as w:
        rate, ch = w.getframerate(), w.getnchannels()
        x = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").reshape(-1, ch).astype(np.int32)
    n = round(float(secs) * rate)
    loop = np.zeros((n, ch), dtype=np.int32)
    loop[: min(n, len(x))] = x[:n]
    rest = x[n:]
    while len(rest):  # a tail longer than the loop wraps round again
        k = min(n, len(rest))
        loop[:k] += rest[:k]
        rest = rest[k:]
    peak = max(1, int(np.abs(loop).max()))
    if peak > 32767:
        loop = loop * 32767 // peak
    with wave.open(dst, "wb") as w:
        w.setnchannels(ch)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(loop.astype("<i2").tobytes())


if __name__ == "__main__":
    main(*sys.argv[1:4])
