"""Review sheets of the picture catalogue, one per set: every picture cut from its 3D and flat
sheets, labelled with its id, name, primary and tap-only tags and English name, to look over
the tags as a player would.

  /usr/bin/python3 tools/content/10-pictures/review.py [P2 ...]   (into tools/content/.cache/review)
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "..", "assets")
OUT = os.path.join(HERE, "..", ".cache", "review")
FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
CELL_W, CELL_H, PIC = 300, 176, 110


def main(wanted):
    atlas = {s.get("Name"): s for s in ET.parse(os.path.join(ASSETS, "image.xml")).getroot()}
    english = {}
    for line in open(os.path.join(ASSETS, "data", "ios", "lc.txt"), encoding="utf-8"):
        f = line.split()
        if len(f) == 4:
            english[f[0]] = f[2].replace("_", " ")
    entries = {}
    for line in open(os.path.join(ASSETS, "data", "ios", "info.txt"), encoding="utf-8"):
        f = line.split()
        if not f or f[0] == "End":
            continue
        sid, name = f[0].split("_", 1)
        tags = f[1:-1]
        alt = tags[tags.index("|") + 1:] if "|" in tags else []
        tags = tags[:tags.index("|")] if "|" in tags else tags
        entries.setdefault(sid, []).append((name, tags, alt))
    font = ImageFont.truetype(FONT, 15, index=2)
    os.makedirs(OUT, exist_ok=True)
    for sid in sorted(entries, key=lambda s: int(s[1:])):
        if wanted and sid not in wanted:
            continue
        num = int(sid[1:])
        sheets = [Image.open(os.path.join(ASSETS, "tex", "%d_%d.png" % (num - 1, k))).convert("RGBA") for k in (1, 2)]
        rects = {i.get("Name"): [int(i.get(a)) for a in ("XPos", "YPos", "Width", "Height")] for i in atlas[sid]}
        pics = entries[sid]
        cols = 6
        out = Image.new("RGB", (cols * CELL_W, (len(pics) + cols - 1) // cols * CELL_H), (128, 150, 140))
        d = ImageDraw.Draw(out)
        for n, (name, tags, alt) in enumerate(pics):
            x0, y0 = (n % cols) * CELL_W, (n // cols) * CELL_H
            x, y, w, h = rects[name]
            for k, sheet in enumerate(sheets):
                pic = sheet.crop((x, y, x + w, y + h))
                s = PIC / max(w, h)
                pic = pic.resize((max(1, round(w * s)), max(1, round(h * s))), Image.LANCZOS)
                out.paste(pic, (x0 + 6 + k * (PIC + 8) + (PIC - pic.width) // 2, y0 + 4 + (PIC - pic.height) // 2), pic)
            lines = ["%s_%s %s  %s" % (sid, name, tags[0], english.get(tags[0], "?")),
                     " ".join(tags[1:]) + ("  | " + " ".join(alt) if alt else "")]
            for i, t in enumerate(lines):
                d.text((x0 + 6, y0 + PIC + 10 + i * 20), t, font=font, fill=(0, 0, 0))
        path = os.path.join(OUT, "%s.png" % sid)
        out.save(path)
        print(path)


if __name__ == "__main__":
    main(sys.argv[1:])
