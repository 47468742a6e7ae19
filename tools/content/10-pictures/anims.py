"""Animations of the special pictures (set P1), composed in each style from that style's own
Fluent pictures: the dirt heap bursting into a splat, the bomb burning down and exploding, the
treasure box shaking and opening.

`compose(name, base, src, n, w, h)` returns n frames of w x h pixels. `base` is the special
picture in the style of the sheet, `src(name)` any other Fluent picture in the same style.
Frame 0 shows the picture as the sheet does, so starting an animation does not jump. Each
frame keeps a 1-pixel empty border: frames lie side by side, and a filtered edge must not
pick up its neighbour.
"""

import math

from PIL import Image

from imaging import faded, put, recoloured, scaled, sized, toward

K = 4                       # frames are composed at K times their size


class Canvas:
    """One frame being composed; positions and sizes are fractions of the frame."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.cw, self.ch = (w - 2) * K, (h - 2) * K
        self.img = Image.new("RGBA", (self.cw, self.ch), (0, 0, 0, 0))

    def fitted(self, pic, size):
        """Pixel size of pic fitted into size x the frame, keeping its aspect."""
        s = min(size * self.cw / pic.width, size * self.ch / pic.height)
        return pic.width * s, pic.height * s

    def add(self, pic, cx, cy, size=1.0, sx=1.0, sy=1.0, angle=0.0, alpha=1.0, bottom=None, k=None):
        """pic fitted into size x the frame (or scaled by k canvas pixels per picture pixel),
        stretched by (sx, sy), turned by angle degrees, centred at (cx, cy); with bottom
        given, its lower edge rests there instead."""
        pw, ph = (pic.width * k, pic.height * k) if k else self.fitted(pic, size)
        pw, ph = pw * sx, ph * sy
        y = cy * self.ch if bottom is None else bottom * self.ch - ph / 2
        img = sized(pic, pw, ph, angle)
        put(self.img, faded(img, alpha) if alpha < 1 else img, cx * self.cw, y)

    def frame(self):
        out = Image.new("RGBA", (self.w, self.h), (0, 0, 0, 0))
        out.alpha_composite(scaled(self.img, self.w - 2, self.h - 2), (1, 1))
        return out


def browns(pic):
    """The dark and light browns of a picture: its warm, saturated pixels by lightness."""
    import colorsys
    warm = []
    for r, g, b, a in pic.resize((48, 48)).getdata():
        if a < 200:
            continue
        h, s, v = colorsys.rgb_to_hsv(r / 255, g / 255, b / 255)
        if s > 0.25 and (h < 45 / 360):
            warm.append((0.3 * r + 0.59 * g + 0.11 * b, (r, g, b)))
    warm.sort()
    return warm[len(warm) // 10][1], warm[len(warm) * 9 // 10][1]


def droplets(c, drop, colour, spread, size, alpha=1.0):
    """Dirt drops flying out from the centre, round end first."""
    for i, a in enumerate((-160, -115, -70, -25, 20, 65, 110, 155)):
        r = spread * (1.0 if i % 2 == 0 else 0.8)
        t = math.radians(a)
        # the picture's point is up: turn it so the point trails towards the centre
        c.add(recoloured(drop, *colour), 0.5 + r * math.cos(t), 0.55 + r * math.sin(t),
              size * (1.0 if i % 2 else 0.8), angle=-a - 90 + 180, alpha=alpha)


def shit_explode(base, src, n, w, h):
    """The heap squashes, bursts into a brown splat and throws drops about (0.5 s)."""
    dark, light = browns(base)
    colour = (tuple(round(v * 0.6) for v in dark), light)
    splat = recoloured(src("collision"), *colour)
    drop = src("droplet")
    steps = [  # heap stretch (x, y), splat size, splat alpha, drop spread and size
        ((1.00, 1.00), 0, 0, 0, 0),
        ((1.10, 0.78), 0, 0, 0.22, 0.16),
        ((1.18, 0.50), 0.78, 1.0, 0.34, 0.18),
        ((0, 0), 0.98, 1.0, 0.42, 0.16),
        ((0, 0), 1.0, 0.8, 0.47, 0.13),
    ]
    frames = []
    for (hx, hy), ss, sa, spread, ds in steps[:n]:
        c = Canvas(w, h)
        if ss:
            c.add(splat, 0.5, 0.55, ss, alpha=sa)
        if spread:
            droplets(c, drop, colour, spread, ds, alpha=sa or 1.0)
        if hx:
            c.add(base, 0.5, 0, 1.0, sx=hx, sy=hy, bottom=1.0)
        frames.append(c.frame())
    return frames


def bomb_explode(base, src, n, w, h):
    """The fuse burns down with sparks, the bomb glows red and bursts."""
    spark, boom = src("sparkles"), src("collision")
    red = (236, 62, 36)
    steps = [  # bomb stretch, red share, bomb opacity, spark size, burst size
        ((1.00, 1.00), 0.00, 1.0, 0.30, 0),
        ((1.04, 0.96), 0.18, 1.0, 0.40, 0),
        ((1.00, 1.00), 0.40, 1.0, 0.34, 0),
        ((1.03, 1.03), 0.55, 0.6, 0, 0.72),
        ((0, 0), 0, 0, 0, 1.0),
    ]
    frames = []
    for (bx, by), glow, alpha, ss, bs in steps[:n]:
        c = Canvas(w, h)
        if bx:
            c.add(toward(base, red, glow) if glow else base, 0.5, 0, 1.0, sx=bx, sy=by, alpha=alpha,
                  bottom=1.0)
        if ss:
            c.add(spark, 0.8, 0.14, ss)
        if bs:
            c.add(boom, 0.5, 0.52, bs)
        frames.append(c.frame())
    return frames


def lid_line(pic):
    """Row that parts the lid (wider than the box below it) from the box."""
    a = pic.getchannel("A")
    widths = []
    for y in range(pic.height):
        row = a.crop((0, y, pic.width, y + 1)).getbbox()
        widths.append(row[2] - row[0] if row else 0)
    body = sorted(widths[pic.height * 2 // 3:])[len(widths[pic.height * 2 // 3:]) // 2]
    widest = max(range(pic.height // 2), key=lambda y: (widths[y], -y))
    for y in range(widest, pic.height):
        if widths[y] < (body + widths[widest]) / 2:
            return y
    return pic.height // 3


def box_open(base, src, n, w, h):
    """The box shakes left and right, then its lid flies up and sparkles come out."""
    cut = lid_line(base)
    lid = base.crop((0, 0, base.width, cut))
    body = base.crop((0, cut, base.width, base.height))
    shine = src("sparkles")
    frames = []
    for i in range(n):
        c = Canvas(w, h)
        if i < 2:
            c.add(base, 0.5, 0.5, 0.94, angle=(8, -8)[i])
        else:
            rise, turn, left = ((0.12, 12, 0.06), (0.2, 28, 0.16))[min(i - 2, 1)]
            k = c.fitted(base, 0.86)[1] / base.height   # canvas pixels per picture pixel
            top = 1.0 - body.height * k / c.ch
            c.add(shine, 0.5, top - 0.08 - rise * 0.3, 0.5 + 0.2 * (i - 2))
            c.add(body, 0.5, 0, bottom=1.0, k=k)
            c.add(lid, 0.5 - left, top - lid.height * k / c.ch / 2 - rise, angle=turn, k=k)
        frames.append(c.frame())
    return frames


COMPOSERS = {"shitExplode": shit_explode, "bombExplode": bomb_explode, "boxOpen": box_open}


def compose(name, base, src, n, w, h):
    frames = COMPOSERS[name](base, src, n, w, h)
    if len(frames) != n:
        raise ValueError("%s: %d frames composed, %d asked for" % (name, len(frames), n))
    return frames
