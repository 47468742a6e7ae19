"""Writes the game's text data in the exact formats the catalogues read.

Sources are the hand-written tables in src/. English and Simplified Chinese are written
there; the Traditional Chinese texts are converted from the Simplified ones with OpenCC
(Taiwan phrasing), except where a table gives its own. Every table is checked before
anything is written; a fault stops the build with the entry that caused it.

Outputs (under --assets): data/ios/levelInfo.txt; localeRes/{en,cn,zhk}/charInfo.txt,
skillInfo.txt, start_talk.txt, missionTalk.txt and tips.txt. Under --work:
locale/chs/40-text.locale and locale/cht/40-text.locale, joined by the 90-locale step.
"""

import argparse
import importlib.util
import math
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
LANGS = (("en", 0), ("cn", 1), ("zhk", 2))  # locale folder, index into (en, chs, cht)

# Map area the nodes may use (480 x 320 design screen, y up; buttons in the bottom corners).
MAP_X = (30.0, 450.0)
MAP_Y = (60.0, 295.0)
MIN_NODE_GAP = 24.0


def load(name):
    mspec = importlib.util.spec_from_file_location(name, os.path.join(HERE, "src", name + ".py"))
    mod = importlib.util.module_from_spec(mspec)
    mspec.loader.exec_module(mod)
    return mod


class Fault(Exception):
    pass


def check(cond, what):
    if not cond:
        raise Fault(what)


# ---- Traditional Chinese ---------------------------------------------------------------

# Taiwan usage that the converter leaves in its mainland form.
TW_WORDS = [("“", "「"), ("”", "」"), ("簡歷", "履歷"), ("自動售貨機", "自動販賣機"),
            ("意見反饋", "意見回饋")]


def to_traditional(texts):
    """Converts each Simplified text with one OpenCC run; texts hold no line break."""
    texts = list(texts)
    for t in texts:
        check("\n" not in t, "line break in text: %r" % t)
    if not texts:
        return {}
    out = subprocess.run(["opencc", "-c", "s2twp.json"], input="\n".join(texts) + "\n",
                         capture_output=True, text=True, check=True).stdout
    lines = out.split("\n")[:len(texts)]
    check(len(lines) == len(texts), "opencc returned %d lines for %d" % (len(lines), len(texts)))
    out = {}
    for s, t in zip(texts, lines):
        for a, b in TW_WORDS:
            t = t.replace(a, b)
        out[s] = t
    return out


# ---- Placeholders ----------------------------------------------------------------------

CONV = re.compile(r"%(?:%|[-+ #0]*\d*(?:\.\d+)?[hlLqjzt]*[diouxXeEfFgGaAcspn])")


def placeholders(text):
    return [c for c in CONV.findall(text) if c != "%%"]


# ---- Worlds ----------------------------------------------------------------------------

def route_points(route, stages):
    """Nodes evenly spread along the route, and for each leg the route corners it passes
    (or, on a straight stretch, one waypoint bent to the side)."""
    seg = [math.dist(route[i], route[i + 1]) for i in range(len(route) - 1)]
    total = sum(seg)
    cum = [0.0]
    for s in seg:
        cum.append(cum[-1] + s)

    def at(d):
        for i, s in enumerate(seg):
            if d <= cum[i + 1] or i == len(seg) - 1:
                t = 0.0 if s == 0 else (d - cum[i]) / s
                t = max(0.0, min(1.0, t))
                (x0, y0), (x1, y1) = route[i], route[i + 1]
                return (x0 + (x1 - x0) * t, y0 + (y1 - y0) * t), i
        return route[-1], len(seg) - 1

    step = total / stages
    nodes = [at(k * step)[0] for k in range(stages + 1)]
    legs = []
    for k in range(stages):
        a, b = k * step, (k + 1) * step
        # Corners a few units from a node add nothing to the drawn path.
        corners = [route[i] for i in range(1, len(route) - 1)
                   if a + 4.0 < cum[i] < b - 4.0]
        if not corners:
            (mx, my), _ = at((a + b) / 2)
            (x0, y0), (x1, y1) = nodes[k], nodes[k + 1]
            dx, dy = x1 - x0, y1 - y0
            n = math.hypot(dx, dy) or 1.0
            side = 7.0 if k % 2 == 0 else -7.0
            corners = [(mx - dy / n * side, my + dx / n * side)]
        legs.append(corners)
    return nodes, legs


def clamp(p):
    return (min(max(p[0], MAP_X[0]), MAP_X[1]), min(max(p[1], MAP_Y[0]), MAP_Y[1]))


KINDS = {"N": 0, "T": 1, "B": 2}


def map_points(route, stages):
    """A world's points in file order, (x, y, kind) with x and y at a tenth of a unit: node 0,
    then for every stage its waypoints (kind 4) and its node. The level maps draw the path
    through these."""
    nodes, legs = route_points(route, len(stages))
    nodes = [clamp(p) for p in nodes]
    tenth = lambda v: round(v * 10) / 10  # noqa: E731
    points = [(tenth(nodes[0][0]), tenth(nodes[0][1]), 0)]
    for k, letter in enumerate(stages):
        points.extend((tenth(x), tenth(y), 4) for x, y in (clamp(w) for w in legs[k]))
        points.append((tenth(nodes[k + 1][0]), tenth(nodes[k + 1][1]), KINDS[letter]))
    return points


def level_info(worlds, character_ids):
    kinds = KINDS
    out = []
    seen = set()
    for wid, boss, weather, route, stages in worlds:
        check(wid > 0 and wid not in seen, "world id %d repeated or not positive" % wid)
        seen.add(wid)
        check(boss in character_ids, "world %d: boss %d is not a character" % (wid, boss))
        check(weather in ("Snow", "Rain", "Water", "None"), "world %d: weather %s" % (wid, weather))
        check(len(stages) >= 1 and set(stages) <= set(kinds), "world %d: stages %r" % (wid, stages))
        check(stages[-1] == "B", "world %d: the last stage is not the boss" % wid)
        points = map_points(route, stages)
        nodes = [(x, y) for x, y, kind in points if kind != 4]
        for i in range(len(nodes) - 1):
            gap = math.dist(nodes[i], nodes[i + 1])
            check(gap >= MIN_NODE_GAP, "world %d: nodes %d and %d only %.1f apart" % (wid, i, i + 1, gap))
        out.append("%d %d %s" % (wid, boss, weather))
        out.extend("%.1f %.1f %d" % p for p in points)
        out.append("-1 0")
    out.append("0")
    return "\n".join(out) + "\n"


# ---- Per-language files ----------------------------------------------------------------

def char_info(chars, lang):
    out = []
    for cid, en, zh, *rest in chars:
        texts = (en, zh, rest[0] if rest else None)[lang]
        out.append("%d" % cid)
        out.extend(texts)
    out.append("0")
    return "\n".join(out) + "\n"


def skill_info(skills, lang):
    out = []
    for stype, en, zh, *rest in skills:
        name, desc = (en, zh, rest[0] if rest else None)[lang]
        # Index, base cost, two spare numbers, maximum level; the game keeps its own
        # costs and maximum level.
        costs = [800, 800, 1000, 800, 500, 500, 500, 1000, 500, 500, 1000, 1500]
        out.append("%d %s %s %d %d 0 0 6" % (stype, name.replace(" ", "_"), desc.replace(" ", "_"),
                                              stype, costs[stype]))
    out.append("-1")
    return "\n".join(out) + "\n"


def talk_lines(lines, lang, end):
    out = ["%d %s" % (spk, texts[lang]) for spk, *texts in lines]
    out.append(str(end))
    return out


def start_talk(story, lang):
    out = []
    for world in sorted(story):
        out.append(str(world))
        for stage, speakers, before, during in story[world]:
            out.append(str(stage))
            out.append("%d %s" % (len(speakers), " ".join(speakers)))
            out.extend(talk_lines(before, lang, -2 if during else 0))
            if during:
                out.extend(talk_lines(during, lang, 0))
        out.append("0")
    out.append("0")
    return "\n".join(out) + "\n"


def mission_talk(talks, lang):
    out = []
    for mtype in sorted(talks):
        out.append(str(mtype))
        for speakers, lines in talks[mtype]:
            out.append("0")
            out.append("%d %s" % (len(speakers), " ".join(speakers)))
            out.extend(talk_lines(lines, lang, 0))
        out.append("-1")
    out.append("-1")
    return "\n".join(out) + "\n"


def tips_file(tips, lang):
    return "\n".join(t[lang] for t in tips) + "\nEnd\n"


def locale_file(entries, lang):
    return "".join('"%s" = "%s"\n' % (e[0], e[lang]) for e in entries)


# ---- Checks ----------------------------------------------------------------------------

def check_line_text(t, what):
    check(t and "\n" not in t and "\r" not in t, "%s: empty or holds a line break: %r" % (what, t))


# The talk frame shows about three lines of text size 16 in a 256-unit box.
TALK_MAX = (96, 40, 40)  # characters: English, Simplified, Traditional


def check_talk(speakers, lines, ids, what):
    check(lines, "%s: no line" % what)
    for s in speakers:
        check(s in ("player", "boss") or (s.isdigit() and int(s) in ids), "%s: speaker %s" % (what, s))
    for spk, *texts in lines:
        check(1 <= spk <= len(speakers), "%s: speaker number %d" % (what, spk))
        for lang, t in enumerate(texts):
            check_line_text(t, what)
            check(len(t) <= TALK_MAX[lang], "%s: line too long for the talk frame: %r" % (what, t))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--assets", required=True)
    ap.add_argument("--work", required=True)
    args = ap.parse_args()

    worlds = load("worlds").WORLDS
    chars_src = load("characters").CHARACTERS
    skills_src = load("skills").SKILLS
    story_src = load("story").STORY
    missions_src = load("missions").MISSION_TALKS
    tips_src = load("tips").TIPS
    ui = load("ui_text")

    # Collect every Simplified text and convert it once.
    simplified = set()
    for _, _, zh in chars_src:
        simplified.update(zh)
    for _, _, zh in skills_src:
        simplified.update(zh)
    for talks in story_src.values():
        for _, _, before, during in talks:
            simplified.update(l[2] for l in before + (during or []))
    for talks in missions_src.values():
        for _, lines in talks:
            simplified.update(l[2] for l in lines)
    simplified.update(t[1] for t in tips_src)
    simplified.update(e[1] for e in ui.UI_TEXT)
    trad = to_traditional(sorted(simplified))
    tw = lambda t: trad[t]

    chars = [(cid, en, zh, tuple(tw(t) for t in zh)) for cid, en, zh in chars_src]
    skills = [(st, en, zh, tuple(tw(t) for t in zh)) for st, en, zh in skills_src]
    story = {w: [(s, spk, [(n, en, zh, tw(zh)) for n, en, zh in b],
                  [(n, en, zh, tw(zh)) for n, en, zh in d] if d else None)
                 for s, spk, b, d in talks]
             for w, talks in story_src.items()}
    missions = {m: [(spk, [(n, en, zh, tw(zh)) for n, en, zh in lines]) for spk, lines in talks]
                for m, talks in missions_src.items()}
    tips = [(en, zh, tw(zh)) for en, zh in tips_src]
    entries = [(e[0], e[1], e[2] if len(e) > 2 else tw(e[1])) for e in ui.UI_TEXT]

    # Characters 0-22, each with four one-line texts per language.
    ids = [c[0] for c in chars]
    check(ids == list(range(1, 23)), "characters are not exactly 1-22 in order")
    for cid, *langs in chars:
        for texts in langs:
            check(len(texts) == 4, "character %d: %d texts" % (cid, len(texts)))
            for t in texts:
                check_line_text(t, "character %d" % cid)
    # Skills 0-11, one integer conversion in each description, no underscore anywhere.
    check([s[0] for s in skills] == list(range(12)), "skills are not exactly 0-11 in order")
    for st, *langs in skills:
        for name, desc in langs:
            for t in (name, desc):
                check(t and "_" not in t and "\n" not in t, "skill %d: bad text %r" % (st, t))
            check(placeholders(desc) == ["%d"], "skill %d: %r needs exactly one %%d" % (st, desc))
    # Story: worlds 1-14, stages inside their world, a talk before every listed stage.
    stage_count = {w[0]: len(w[4]) for w in worlds}
    check(sorted(story) == list(range(1, 15)), "story worlds are not 1-14")
    for w, talks in story.items():
        stages = [t[0] for t in talks]
        check(stages == sorted(set(stages)), "world %d: stages out of order or repeated" % w)
        for s, spk, before, during in talks:
            check(1 <= s <= stage_count[w], "world %d: stage %d outside the world" % (w, s))
            check_talk(spk, before, ids, "story %d-%d" % (w, s))
            if during:
                check_talk(spk, during, ids, "story %d-%d during play" % (w, s))
        check(talks[0][0] == 1, "world %d: no opening talk" % w)
        check(talks[-1][0] == stage_count[w] and talks[-1][3], "world %d: no boss talk" % w)
    # Mission talks: every type 0-17.
    check(sorted(missions) == list(range(18)), "mission talk types are not 0-17")
    for m, talks in missions.items():
        check(talks, "mission %d: no talk" % m)
        for spk, lines in talks:
            check_talk(spk, lines, ids, "mission %d" % m)
    # Tips.
    check(tips, "no tip")
    # The end frame shows a tip in a 192 x 48 box at text size 15: about three lines.
    for t in tips:
        for lang, x in enumerate(t):
            check_line_text(x, "tip")
            check(x != "End", "a tip reads End")
            check(len(x) <= (75, 36, 36)[lang], "tip too long for its box: %r" % x)
    # Translation table: no quote or line break, placeholders kept in order.
    keys = set()
    for e in entries:
        check(e[0] not in keys, "translation key repeated: %r" % e[0])
        keys.add(e[0])
        for t in e:
            check(t and '"' not in t and "\n" not in t and "\r" not in t, "bad locale text %r" % t)
        want = placeholders(e[0])
        if e[0] in ui.REORDERED:
            want = want[::-1]
        for t in e[1:]:
            check(placeholders(t) == want, "placeholders of %r differ in %r" % (e[0], t))

    names = {cid: en[0] for cid, en, _, _ in chars}
    files = {"data/ios/levelInfo.txt": level_info(worlds, set(ids))}
    for folder, lang in LANGS:
        base = "localeRes/%s/" % folder
        files[base + "charInfo.txt"] = char_info(chars, lang)
        files[base + "skillInfo.txt"] = skill_info(skills, lang)
        files[base + "start_talk.txt"] = start_talk(story, lang)
        files[base + "missionTalk.txt"] = mission_talk(missions, lang)
        files[base + "tips.txt"] = tips_file(tips, lang)
    for rel, text in sorted(files.items()):
        path = os.path.join(args.assets, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    for lang, idx in (("chs", 1), ("cht", 2)):
        path = os.path.join(args.work, "locale", lang, "40-text.locale")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(locale_file(entries, idx))
    print("40-text: %d files, %d worlds, %d translations; bosses: %s" % (
        len(files) + 2, len(worlds), len(entries),
        ", ".join("%d %s" % (w[0], names[w[1]]) for w in worlds)))


if __name__ == "__main__":
    try:
        main()
    except Fault as e:
        sys.exit("40-text: %s" % e)
