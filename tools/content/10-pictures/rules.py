"""The tag rules of the picture catalogue, apart from any picture file so they can be tested:
the colour word of a pixel, the colour tags of a picture from both styles, and the check that
no picture of a set fits another picture's name.
"""
import colorsys

COLOUR_SHARE = 0.45     # a colour covering this share of the opaque pixels can be a tag ...
COLOUR_LEAD = 0.10      # ... when it leads the next colour by this much
ALT_COLOUR_SHARE = 0.30  # a colour this large that is not the tag is a tap-only tag


def colour_of(r, g, b):
    """The colour word a player would give one pixel, or None for a pale tint no word fits
    (cream, beige: neither white nor brown nor yellow)."""
    h, s, v = colorsys.rgb_to_hsv(r / 255, g / 255, b / 255)
    h *= 360
    if v < 0.22:
        return "黑色"
    if s < 0.16:
        return "白色" if v > 0.82 else "灰色" if v >= 0.3 else "黑色"
    if 215 <= h < 300 and ((s < 0.6 and v < 0.45) or v < 0.32):
        return "黑色"                 # the styles draw black as a dark slate; lighter slates are purple
    if 20 <= h < 70 and s < 0.45 and v > 0.85:
        return None                   # cream and beige
    if h < 48 and v < 0.75 and s < 0.75 or h >= 330 and v < 0.55 and s < 0.6 or 22 <= h < 34 and s < 0.7:
        return "棕色"                 # dark warm tones (maroon too), and tan (golden yellows are no tan)
    if h < 12 or h >= 335:
        return "粉色" if s < 0.5 and v > 0.75 else "红色"   # salmon is pink, crimson red
    if h < 40:
        return "橙色"
    if h < 68:
        return "黄色"
    if h < 185:
        return "绿色"
    if h < 245:
        return "蓝色"
    if h < 290:
        return "紫色"
    return "粉色"


def colour_shares(pixels):
    """(share, colour) of the opaque pixels (r, g, b, a), largest first; pixels without a
    colour word count towards the whole."""
    counts, total = {}, 0
    for r, g, b, a in pixels:
        if a < 128:
            continue
        total += 1
        c = colour_of(r, g, b)
        if c:
            counts[c] = counts.get(c, 0) + 1
    return sorted(((n / total, c) for c, n in counts.items()), key=lambda t: (-t[0], t[1])) if total else []


def colour_tags(shares):
    """(primary colour or None, [tap-only colours]) from the flat style's shares: the primary
    covers COLOUR_SHARE and leads the next colour by COLOUR_LEAD; without a clear lead the
    leading colours are only tap-only tags."""
    big = [c for share, c in shares[:2] if share >= ALT_COLOUR_SHARE]
    if shares and shares[0][0] >= COLOUR_SHARE and \
            (len(shares) < 2 or shares[0][0] - shares[1][0] >= COLOUR_LEAD):
        return shares[0][1], big[1:]
    return None, big


def cross_style_problem(primary, other_shares):
    """Why a primary colour from one style is not one a player would agree with in the other,
    or None: it must be among the other style's two largest colours."""
    top = [c for _, c in other_shares[:2]]
    if primary and primary not in top:
        return "%s is not among the other style's top colours (%s)" % (
            primary, ", ".join("%s %.0f%%" % (c, 100 * s) for s, c in other_shares[:3]))
    return None


def _head_words(english):
    """An English name as words, without the measure in front ("glass_of_milk" -> milk)."""
    words = english.lower().split("_")
    if "of" in words:
        words = words[words.index("of") + 1:]
    return words


def name_conflicts(pictures, english):
    """What makes a "find" objective of one set unfair, as lines. `pictures` holds
    (picture id, name, tags, names it does not fit) with the name first among the tags;
    `english` maps a tag to its English singular.
    - Two tags of the set that read the same in English (a name and a category, or two names).
    - A picture that fits another picture's name without carrying it as a tag: the English
      names end alike ("police car" is a "car") or the Chinese name ends in the other's
      (黑猫 is a 猫). A tag given to the picture, tap-only or not, makes the tap right; a
      name the table says it does not fit (浣熊, a raccoon, is no 熊) is left alone."""
    out = []
    tags = sorted({t for _, _, ts, _ in pictures for t in ts})
    for i, a in enumerate(tags):
        for b in tags[i + 1:]:
            if english.get(a, a).lower() == english.get(b, b).lower():
                out.append("tags %s and %s both read %s" % (a, b, english.get(a, a)))
    for ida, na, tags_a, unlike in pictures:
        for idb, nb, _, _ in pictures:
            if na == nb or nb in tags_a or nb in unlike:
                continue
            ea, eb = _head_words(english.get(na, na)), _head_words(english.get(nb, nb))
            if (len(ea) > len(eb) and ea[-len(eb):] == eb) or (len(na) > len(nb) and na.endswith(nb)):
                out.append("%s %s also fits the name %s (%s) of %s" % (ida, na, nb, " ".join(eb), idb))
    return out
