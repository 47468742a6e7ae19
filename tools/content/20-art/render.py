"""Draws every manifest entry of the art producer into $ASSETS.

Usage: render.py [path-prefix ...]   (no argument: every entry)
Each picture is drawn with Cairo at its manifest size; PNGs are colour-quantised with
pngquant, JPEGs written by ImageMagick. A picture's randomness is seeded by its path, so
runs are byte-identical.
"""
import os
import random
import subprocess
import sys
import tempfile
import zlib
from multiprocessing import Pool

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import manifest  # noqa: E402
from art.draw import DRAWERS  # noqa: E402
from art.style import surface  # noqa: E402

ASSETS = os.environ.get("ASSETS", os.path.join(os.path.dirname(__file__), "../../../assets"))


def render(e):
    rnd = random.Random(zlib.crc32(e.path.encode()))
    s, cr = surface(e.w, e.h)
    DRAWERS[e.kind](cr, e.w, e.h, e.arg, e.lang, rnd)
    s.flush()
    out = os.path.join(ASSETS, e.path)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, "raw.png")
        s.write_to_png(raw)
        if out.endswith(".jpg"):
            subprocess.run(["convert", raw, "-background", "white", "-flatten", "-strip",
                            "-sampling-factor", "4:2:0", "-quality", "84", out], check=True)
        else:
            q = os.path.join(tmp, "q.png")
            subprocess.run(["pngquant", "--strip", "--speed", "3", "--force", "--output", q, "256", raw],
                           check=True)
            os.replace(q, out)
    return e.path


def main(prefixes):
    todo = [e for e in manifest.entries() if e.producer == "art" and e.kind in DRAWERS
            and (not prefixes or any(e.path.startswith(p) for p in prefixes))]
    with Pool(int(os.environ.get("ART_JOBS", "6"))) as pool:
        for path in pool.imap_unordered(render, todo):
            pass
    print("drew %d pictures" % len(todo))


if __name__ == "__main__":
    main(sys.argv[1:])
