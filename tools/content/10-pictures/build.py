"""Builds the picture sets, their atlas description and the picture catalogue.

Reads pictures.txt (the sets and their pictures) and words.txt (category and colour tags),
the Fluent emoji pictures in three styles (3D WebP, flat and colour SVG) and writes:

  tex/s_<k>.png, tex/<s-1>_<k>.png  one sheet per set and style, k = 1 (3D), 2 (flat), 4 (colour)
  image.xml                         the atlas of every set (rectangles shared by its sheets)
  data/ios/info.txt                 the catalogue: one line per picture, then "End"
  data/ios/lc.txt                   per tag: measure word, English singular and plural
  $WORK/locale/cht/10-tags.locale   the Traditional Chinese display of every tag
  NOTICE                            the pictures' section of the pack's attributions

Everything is derived from the inputs in a fixed order, so two runs write the same bytes.
"""

import json
import os
import re
import subprocess
import sys
from xml.sax.saxutils import quoteattr

from PIL import Image, ImageDraw, ImageFont

import anims
import rules
from imaging import fit_into, scaled, trim

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.environ["ASSETS"]
WORK = os.environ["WORK"]
NPM = os.path.join(os.environ["CACHE"], "npm", "node_modules")
CELL = 32                      # pixels per grid cell (20 units x 1.6)
PAD = 2                        # empty pixels between two rectangles of a sheet
SHEETS = (1, 2, 4)             # picture sheets: 3D, flat, colour
STYLE_OF_SHEET = {1: "3d", 2: "flat", 4: "modern"}
SVG_RENDER = 512               # SVGs are rasterised at this size, then scaled down
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def edge_of(set_id):
    return {"P1": 512, "P3": 2048}.get(set_id, 1024)


def sheet_path(set_num, k):
    return "tex/s_%d.png" % k if set_num == 1 else "tex/%d_%d.png" % (set_num - 1, k)


def fail(msg):
    sys.exit("10-pictures: " + msg)


# ---------------------------------------------------------------- tables

def read_words():
    words = {}
    for n, line in enumerate(open(os.path.join(HERE, "words.txt"), encoding="utf-8"), 1):
        line = line.split("#", 1)[0].split()
        if not line:
            continue
        if len(line) != 5:
            fail("words.txt:%d: want 5 fields" % n)
        tag, trad, measure, sing, plur = line
        words[tag] = {"trad": trad, "measure": measure, "sing": sing, "plur": plur}
    return words


class Pic:
    def __init__(self, **kw):
        self.__dict__.update(kw)


def read_pictures():
    sets, cur, group = [], None, None
    for n, raw in enumerate(open(os.path.join(HERE, "pictures.txt"), encoding="utf-8"), 1):
        line = raw.split("#", 1)[0].split()
        if not line:
            continue
        where = "pictures.txt:%d" % n
        if line[0] == "set":
            cur = {"id": line[1], "title": " ".join(line[2:]), "pics": [], "anims": []}
            sets.append(cur)
            group = None
        elif line[0] == "special":
            cur["pics"].append(Pic(name=line[1], source=line[2], size=int(line[3]), tags=[],
                                   alt=[], flags=0, zh=None, where=where, colour=False))
        elif line[0] == "anim":
            base = [p for p in cur["pics"] if p.zh is None and p.name == line[2]]
            if len(line) != 4 or not base or line[1] not in anims.COMPOSERS:
                fail(where + ": want anim <name of anims.py> <special above> <frames>")
            cur["anims"].append(Pic(name=line[1], base=base[0], frames=int(line[3]), where=where))
        elif line[0] == "group":
            group = {"measure": line[1], "flags": int(line[2]), "tags": line[3:]}
        else:
            if group is None:
                fail(where + ": picture before any group")
            source, size, zh, sing = line[0], int(line[1]), line[2], line[3]
            rest = line[4:]
            plur = None
            if rest and "=" not in rest[0] and rest[0][0] not in "+-|!" and rest[0] != "nocolour":
                plur, rest = rest[0], rest[1:]
            p = Pic(source=source, size=size, zh=zh, sing=sing, plur=plur,
                    measure=group["measure"], flags=group["flags"], tags=list(group["tags"]),
                    alt=[], colour=True, where=where, unlike=[], tw=None)
            for opt in rest:
                if opt.startswith("m="):
                    p.measure = opt[2:]
                elif opt.startswith("f="):
                    p.flags = int(opt[2:])
                elif opt.startswith("+"):
                    p.tags.append(opt[1:])
                elif opt.startswith("-"):
                    p.tags.remove(opt[1:])
                elif opt.startswith("|"):
                    p.alt.append(opt[1:])
                elif opt.startswith("!"):
                    p.unlike.append(opt[1:])
                elif opt.startswith("tw="):
                    p.tw = opt[3:]
                elif opt == "nocolour":
                    p.colour = False
                elif opt.startswith("c="):
                    p.colour = False
                    p.tags.append(opt[2:])
                else:
                    fail("%s: unknown option %s" % (where, opt))
            if not 2 <= size <= 6:
                fail(where + ": size must be 2 to 6")
            p.name = str(len(cur["pics"]) + 1)
            cur["pics"].append(p)
    return sets


# ---------------------------------------------------------------- sources

def slug(text):
    return re.sub(r"[^a-z0-9]+", "-", text.lower()).strip("-")


def codepoints():
    """Fluent name -> code point file stem, from the openmoji metadata."""
    data = json.load(open(os.path.join(NPM, "openmoji", "data", "openmoji.json"), encoding="utf-8"))
    out = {}
    for e in data:
        if e["skintone"]:
            continue
        out.setdefault(slug(e["annotation"]), e["hexcode"].lower())
    return out


def webp_path(hexcode):
    base = os.path.join(NPM, "@lobehub", "fluent-emoji-3d", "assets")
    for stem in (hexcode, hexcode.replace("-fe0f", ""), hexcode + "-fe0f"):
        p = os.path.join(base, stem + ".webp")
        if os.path.exists(p):
            return p
    return None


def load_style(source, style, cps):
    """The source picture in one style as an RGBA image trimmed to its opaque bounds."""
    if style == "3d":
        hexcode = cps.get(source)
        path = webp_path(hexcode) if hexcode else None
        if not path:
            fail("no 3D picture for %s" % source)
        img = Image.open(path).convert("RGBA")
    else:
        svg = os.path.join(NPM, "fluentui-emoji", "icons", style, source + ".svg")
        if not os.path.exists(svg):
            fail("no %s picture for %s" % (style, source))
        cache = os.path.join(WORK, "pics", style, source + ".png")
        if not os.path.exists(cache):
            os.makedirs(os.path.dirname(cache), exist_ok=True)
            subprocess.run(["rsvg-convert", "-w", str(SVG_RENDER), "-h", str(SVG_RENDER),
                            "-o", cache + ".tmp", svg], check=True)
            os.replace(cache + ".tmp", cache)
        img = Image.open(cache).convert("RGBA")
    return trim(img)


def compose_ad(style, cps):
    """The advertisement picture: a poster of the game, a magnifier over a field of pictures."""
    size = 512
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((8, 8, size - 8, size - 8), radius=56, fill=(255, 240, 196, 255),
                        outline=(232, 112, 40, 255), width=14)
    for text, pt, y in (("Spyglade", 84, 30), ("FIND IT!", 44, 124)):
        font = ImageFont.truetype(FONT, pt)
        tw = d.textlength(text, font=font)
        d.text(((size - tw) / 2, y), text, font=font, fill=(214, 58, 36, 255))
    for i, src in enumerate(("red-apple", "automobile", "cat", "soccer-ball", "crown", "rose")):
        x, y = 48 + (i % 3) * 142, 190 + (i // 3) * 142
        img.alpha_composite(fit_into(load_style(src, style, cps), 120, 120), (x, y))
    glass = fit_into(load_style("magnifying-glass-tilted-left", style, cps), 300, 300)
    img.alpha_composite(glass, (190, 196))
    return trim(img)


# ---------------------------------------------------------------- colours

def colours(img):
    """Colour words by their share of the opaque pixels, largest first (rules.colour_shares)."""
    small = img.resize((48, max(1, round(48 * img.height / img.width))), Image.NEAREST)
    return rules.colour_shares(small.getdata())


# ---------------------------------------------------------------- packing

def pack(sizes, edge):
    """Skyline bottom-left packing of (w, h) boxes into an edge x edge sheet.
    Returns the top-left corner of every box, in the order given."""
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0], i))
    sky = [[0, 0, edge]]                        # segments: x, top y, width
    pos = [None] * len(sizes)
    for i in order:
        bw, bh = sizes[i][0] + PAD, sizes[i][1] + PAD
        best = None
        for j, (x, _, _) in enumerate(sky):
            if x + bw > edge:
                break
            y, k, covered = 0, j, 0
            while covered < bw:
                y = max(y, sky[k][1])
                covered += sky[k][2]
                k += 1
            if y + bh <= edge and (best is None or (y + bh, x) < best[0]):
                best = ((y + bh, x), x, y)
        if best is None:
            fail("pictures do not fit on a %d sheet" % edge)
        _, x, y = best
        pos[i] = (x + PAD // 2, y + PAD // 2)
        new = []
        for sx, sy, sw in sky:
            if sx + sw <= x or sx >= x + bw:
                new.append([sx, sy, sw])
                continue
            if sx < x:
                new.append([sx, sy, x - sx])
            if sx + sw > x + bw:
                new.append([x + bw, sy, sx + sw - x - bw])
        new.append([x, y + bh, bw])
        new.sort()
        merged = []
        for seg in new:
            if merged and merged[-1][1] == seg[1] and merged[-1][0] + merged[-1][2] == seg[0]:
                merged[-1][2] += seg[2]
            else:
                merged.append(seg)
        sky = merged
    return pos


def clear_outside(path, rects):
    """The quantiser's dithering leaves faint pixels beside the rectangles: make every pixel
    outside them fully transparent again, keeping the palette."""
    img = Image.open(path)
    img.load()
    if img.mode != "P":
        fail("%s: pngquant wrote mode %s" % (path, img.mode))
    trns = img.info.get("transparency")
    alphas = list(trns) if isinstance(trns, bytes) else []
    if 0 not in alphas:
        fail("%s: no transparent palette entry" % path)
    outside = Image.new("L", img.size, 255)
    draw = ImageDraw.Draw(outside)
    for x, y, w, h in rects:
        draw.rectangle((x, y, x + w - 1, y + h - 1), fill=0)
    img.paste(alphas.index(0), (0, 0) + img.size, outside)
    img.save(path, transparency=bytes(alphas), optimize=True)


# ---------------------------------------------------------------- plurals, Traditional

def pluralise(words):
    """English plurals of the last word of each name, through pluralize."""
    script = ("const p=require(%s);const w=JSON.parse(require('fs').readFileSync(0,'utf8'));"
              "process.stdout.write(JSON.stringify(w.map(x=>p.plural(x))));"
              % json.dumps(os.path.join(NPM, "pluralize")))
    out = subprocess.run(["node", "-e", script], input=json.dumps(words).encode(),
                         stdout=subprocess.PIPE, check=True).stdout
    return json.loads(out)


def traditional(texts):
    out = subprocess.run(["opencc", "-c", "s2twp.json"], input="\n".join(texts).encode("utf-8"),
                         stdout=subprocess.PIPE, check=True).stdout.decode("utf-8")
    res = out.split("\n")[:len(texts)]
    if len(res) != len(texts):
        fail("opencc returned %d lines for %d" % (len(res), len(texts)))
    return res


# ---------------------------------------------------------------- main

def main():
    words = read_words()
    sets = read_pictures()
    check_names(sets, words)
    cps = codepoints()
    seen_sources = {}
    for s in sets:
        for p in s["pics"]:
            if p.source != "ad" and p.source in seen_sources:
                fail("%s: %s is already in %s" % (p.where, p.source, seen_sources[p.source]))
            seen_sources[p.source] = p.where
            if p.source == "ad" and (s["id"], p.name) != ("P8", "14"):
                fail("%s: the advertisement picture must be P8_14, not %s_%s" % (p.where, s["id"], p.name))

    # Pictures in their three styles, the rectangles and the colour tags.
    colour_faults = []
    for s in sets:
        for p in s["pics"]:
            if p.source == "ad":
                p.images = {st: compose_ad(st, cps) for st in ("3d", "flat", "modern")}
            else:
                p.images = {st: load_style(p.source, st, cps) for st in ("3d", "flat", "modern")}
            ref = p.images["3d"]
            long_side = CELL * p.size
            if ref.width >= ref.height:
                p.w, p.h = long_side, max(8, round(long_side * ref.height / ref.width))
            else:
                p.w, p.h = max(8, round(long_side * ref.width / ref.height)), long_side
            if p.colour:
                primary, alt = rules.colour_tags(colours(p.images["flat"]))
                problem = rules.cross_style_problem(primary, colours(p.images["3d"]))
                if problem:
                    colour_faults.append("%s (%s): %s; give c=<colour> or nocolour" % (p.where, p.source, problem))
                if primary:
                    p.tags.append(primary)
                p.alt.extend(alt)

    if colour_faults:
        fail("colour tags a player would not agree with:\n  " + "\n  ".join(colour_faults))

    # Sheets and atlas.
    os.makedirs(os.path.join(ASSETS, "tex"), exist_ok=True)
    tmp = os.path.join(WORK, "pics", "sheets")
    os.makedirs(tmp, exist_ok=True)
    xml = ['<?xml version="1.0" encoding="UTF-8"?>', "<Imagesets>"]
    for s in sets:
        num = int(s["id"][1:])
        edge = edge_of(s["id"])
        # An animation is a row of frames of its picture's size, packed as one box.
        for a in s["anims"]:
            a.fw, a.w, a.h = a.base.w, a.base.w * a.frames, a.base.h
            if a.w > edge - PAD:
                fail("%s: %d frames of %d pixels do not fit a row of the sheet" % (a.where, a.frames, a.fw))
        boxes = s["pics"] + s["anims"]
        pos = pack([(p.w, p.h) for p in boxes], edge)
        for p, (x, y) in zip(boxes, pos):
            p.x, p.y = x, y
        xml.append('  <Imageset Name="%s" Imagefile="%s" Width="%d" Height="%d">'
                   % (s["id"], sheet_path(num, 1), edge, edge))
        for p in s["pics"]:
            xml.append('    <Image Name=%s XPos="%d" YPos="%d" Width="%d" Height="%d"/>'
                       % (quoteattr(p.name), p.x, p.y, p.w, p.h))
        for a in s["anims"]:
            xml.append('    <Image Name=%s XPos="%d" YPos="%d" Width="%d" Height="%d" AnimNum="%d"/>'
                       % (quoteattr(a.name), a.x, a.y, a.fw, a.h, a.frames))
        xml.append("  </Imageset>")
        for k in SHEETS:
            style = STYLE_OF_SHEET[k]
            sheet = Image.new("RGBA", (edge, edge), (0, 0, 0, 0))
            for p in s["pics"]:
                img = p.images[style]
                pic = scaled(img, p.w, p.h) if style == "3d" else fit_into(img, p.w, p.h)
                sheet.alpha_composite(pic, (p.x, p.y))
            for a in s["anims"]:
                frames = anims.compose(a.name, a.base.images[style], lambda src: load_style(src, style, cps),
                                       a.frames, a.fw, a.h)
                for i, f in enumerate(frames):
                    sheet.alpha_composite(f, (a.x + i * a.fw, a.y))
            raw = os.path.join(tmp, "%s_%d.png" % (s["id"], k))
            sheet.save(raw)
            out = os.path.join(ASSETS, sheet_path(num, k))
            subprocess.run(["pngquant", "--force", "--strip", "--speed", "1", "--quality", "0-95",
                            "--output", out, "--", raw], check=True)
            clear_outside(out, [(p.x, p.y, p.w, p.h) for p in boxes])
        print("10-pictures: %s %d pictures on %d x %d" % (s["id"], len(s["pics"]), edge, edge))
    xml.extend(drawn_sets())
    xml.append("</Imagesets>")
    write(os.path.join(ASSETS, "image.xml"), "\n".join(xml) + "\n")

    # Catalogue. Set P1 holds only the special pictures, which are not listed.
    info = []
    names = {}                      # tag -> (measure, singular, plural or None, where, Taiwan form)
    picture_names = {p.zh for s in sets for p in s["pics"] if p.zh}
    for s in sets:
        if s["id"] == "P1":
            continue
        for p in s["pics"]:
            tags = dedup([p.zh] + p.tags)
            alt = [t for t in dedup(p.alt) if t not in tags]
            line = "%s_%s %s" % (s["id"], p.name, " ".join(tags))
            if alt:
                line += " | " + " ".join(alt)
            info.append("%s %d" % (line, p.flags))
            if p.zh not in words:
                old = names.get(p.zh)
                if old and (old[1], old[2], old[4]) != (p.sing, p.plur, p.tw):
                    fail("%s: %s named %s (%s) here, %s (%s) at %s" % (p.where, p.zh, p.sing, p.tw, old[1], old[4], old[3]))
                names.setdefault(p.zh, (p.measure, p.sing, p.plur, p.where, p.tw))
            for t in tags[1:] + alt:
                if t not in words and t not in picture_names:
                    fail("%s: tag %s is neither in words.txt nor a picture's name" % (p.where, t))
    write(os.path.join(ASSETS, "data", "ios", "info.txt"), "\n".join(info + ["End"]) + "\n")

    used = []
    for line in info:
        for t in line.split()[1:-1]:
            if t != "|" and t not in used:
                used.append(t)
    need = sorted(t for t in used if t not in words and names[t][2] is None)
    plurals = dict(zip(need, [join_plural(names[t][1], w) for t, w in
                              zip(need, pluralise([names[t][1].split("_")[-1] for t in need]))]))
    lc, cht = [], []
    trad = dict(zip(used, traditional(used)))
    for t in used:
        if t in words:
            w = words[t]
            lc.append("%s %s %s %s" % (t, w["measure"], w["sing"], w["plur"]))
            cht.append('"%s" = "%s"' % (t, w["trad"]))
        else:
            measure, sing, plur, _, tw = names[t]
            lc.append("%s %s %s %s" % (t, measure, sing, plur or plurals[t]))
            trad[t] = tw or trad[t]
            cht.append('"%s" = "%s"' % (t, trad[t]))
    write(os.path.join(ASSETS, "data", "ios", "lc.txt"), "\n".join(lc + ["End"]) + "\n")
    write(os.path.join(WORK, "locale", "cht", "10-tags.locale"), "\n".join(cht) + "\n")

    check_shared_tags(info)
    check_traditional_names(info, {t: words[t]["trad"] if t in words else trad[t] for t in used})
    write_notice()


BG_INDEXES = [-1] + list(range(1, 15))    # background indexes of the playfield


def drawn_sets():
    """Atlas sets whose pictures the art step draws (drawn-sets.txt), checked against the
    art step's manifest: each picture must be listed there with the same size and frames."""
    sys.path.insert(0, os.path.join(HERE, "..", "20-art"))
    import manifest
    listed = {e.path: e for e in manifest.entries()}
    xml = []
    for n, raw in enumerate(open(os.path.join(HERE, "drawn-sets.txt"), encoding="utf-8"), 1):
        f = raw.split("#", 1)[0].split()
        if not f:
            continue
        where = "drawn-sets.txt:%d" % n
        if len(f) not in (5, 6):
            fail(where + ": want definition, animations, picture, width, height [, frames]")
        name, anims_, path, w, h = f[0], f[1], f[2], int(f[3]), int(f[4])
        frames = int(f[5]) if len(f) == 6 else 1
        if re.fullmatch(r"\d+-\d+", anims_):
            lo, hi = map(int, anims_.split("-"))
            rows = [str(i) for i in range(lo, hi + 1)]
            if h % len(rows) or frames != 1:
                fail(where + ": %d rows of one frame do not divide a height of %d" % (len(rows), h))
            images = [(r, i * h // len(rows), h // len(rows)) for i, r in enumerate(rows)]
        else:
            images = [(a, 0, h) for a in anims_.split(",")]
        if w % frames:
            fail(where + ": %d frames do not divide a width of %d" % (frames, w))
        for b in (BG_INDEXES if "%d" in name else [None]):
            set_name, pic = (name % b, path % b) if b is not None else (name, path)
            e = listed.get(pic)
            if not e or e.producer != "art" or (e.w, e.h, e.frames) != (w, h, frames):
                fail("%s: %s is not in the art manifest as %dx%d, %d frame(s)" % (where, pic, w, h, frames))
            xml.append('  <Imageset Name=%s Imagefile=%s Width="%d" Height="%d">'
                       % (quoteattr(set_name), quoteattr(pic), w, h))
            for a, y, ih in images:
                num = ' AnimNum="%d"' % frames if frames > 1 else ""
                xml.append('    <Image Name=%s XPos="0" YPos="%d" Width="%d" Height="%d"%s/>'
                           % (quoteattr(a), y, w // frames, ih, num))
            xml.append("  </Imageset>")
    return xml


def dedup(seq):
    out = []
    for t in seq:
        if t not in out:
            out.append(t)
    return out


def join_plural(name, last_plural):
    parts = name.split("_")
    return "_".join(parts[:-1] + [last_plural])


def check_names(sets, words):
    """No picture of a set may fit another picture's name without carrying it (rules.py)."""
    problems = []
    for s in sets:
        english = {t: w["sing"] for t, w in words.items()}
        pics = []
        for p in s["pics"]:
            if p.zh:
                english.setdefault(p.zh, p.sing)
                pics.append(("%s_%s" % (s["id"], p.name), p.zh, [p.zh] + p.tags + p.alt, p.unlike))
        problems += rules.name_conflicts(pics, english)
    if problems:
        fail("names a player could mistake (add the name as a |tag, mark !name, or rename):\n  "
             + "\n  ".join(problems))


def check_traditional_names(info, trad):
    """Two tags of one set must not read the same in Traditional Chinese either."""
    per_set = {}
    for line in info:
        first, *rest = line.split()
        for t in rest[:-1]:
            if t != "|":
                per_set.setdefault(first.split("_")[0], set()).add(t)
    for sid, tags in per_set.items():
        seen = {}
        for t in sorted(tags):
            if trad[t] in seen:
                fail("%s: %s and %s both read %s in Traditional Chinese" % (sid, seen[trad[t]], t, trad[t]))
            seen[trad[t]] = t


def check_shared_tags(info):
    """Each set needs tags shared by several of its pictures to make objectives from."""
    per_set = {}
    for line in info:
        first, *rest = line.split()
        sid = first.split("_")[0]
        tags = rest[:-1]
        if "|" in tags:
            tags = tags[:tags.index("|")]
        for t in tags:
            per_set.setdefault(sid, {}).setdefault(t, 0)
            per_set[sid][t] += 1
    for sid, counts in per_set.items():
        shared = sorted(t for t, n in counts.items() if n >= 3)
        print("10-pictures: %s shares %d tags among 3+ pictures: %s" % (sid, len(shared), " ".join(shared)))
        if len(shared) < 8:
            fail("%s has only %d tags shared by 3 or more pictures" % (sid, len(shared)))


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def write_notice():
    """Replaces the pictures' section of assets/NOTICE, keeping the other steps' sections."""
    begin, end = "=== begin 10-pictures ===", "=== end 10-pictures ==="
    section = open(os.path.join(HERE, "NOTICE.part"), encoding="utf-8").read().rstrip("\n")
    path = os.path.join(ASSETS, "NOTICE")
    old = open(path, encoding="utf-8").read() if os.path.exists(path) else ""
    block = "%s\n%s\n%s\n" % (begin, section, end)
    if begin in old and end in old:
        head, rest = old.split(begin, 1)
        tail = rest.split(end, 1)[1].lstrip("\n")
        new = head + block + tail
    else:
        new = (old.rstrip("\n") + "\n\n" if old.strip() else "") + block
    write(path, new)


if __name__ == "__main__":
    main()
