"""Pictures of the start menu and the versus menu."""
import math

from . import scenes
from .style import INK, WHITE, GOLD, GOLD_DARK, FONT, set_rgb, vgrad, rgrad, fill_stroke, rrect, \
    star_path, cloud, lighter, darker, text


def _land(cr, cx, cy, r, rnd, lw):
    """A rounded land mass about (cx, cy): overlapping discs, outlined as one shape."""
    discs = [(cx, cy, r)]
    for _ in range(5):
        a, d = rnd.uniform(0, 2 * math.pi), rnd.uniform(0.4, 0.8) * r
        discs.append((cx + d * math.cos(a), cy + d * math.sin(a), r * rnd.uniform(0.45, 0.7)))
    for x, y, rr in discs:
        cr.new_sub_path()
        cr.arc(x, y, rr + lw, 0, 2 * math.pi)
    set_rgb(cr, INK)
    cr.fill()
    for x, y, rr in discs:
        cr.new_sub_path()
        cr.arc(x, y, rr, 0, 2 * math.pi)
    cr.set_source(rgrad(cx - r * 0.4, cy - r * 0.4, r * 2.2, [(0, (0.62, 0.90, 0.42)), (1, (0.33, 0.66, 0.25))]))
    cr.fill()


def d_globe(cr, w, h, arg, lang, rnd):
    """The start menu's globe. The game shows only its top arc and turns it by 5 degrees a
    second, so landmarks of the fourteen worlds stand round its rim and pass over the top one
    after another."""
    cx, cy, r = w / 2, h / 2, w * 0.41
    lw = w * 0.006
    cr.arc(cx, cy, r * 1.05, 0, 2 * math.pi)
    cr.set_source(rgrad(cx, cy, r * 1.05, [(0.9, (0.7, 0.9, 1, 0.6)), (1, (0.7, 0.9, 1, 0))]))
    cr.fill()
    cr.arc(cx, cy, r, 0, 2 * math.pi)
    fill_stroke(cr, rgrad(cx - r * 0.3, cy - r * 0.3, r * 1.5,
                          [(0, (0.45, 0.80, 1.0)), (0.7, (0.20, 0.52, 0.90)), (1, (0.12, 0.35, 0.72))]), lw * 2)
    cr.save()
    cr.arc(cx, cy, r - lw, 0, 2 * math.pi)
    cr.clip()
    n = 14
    for i in range(n):
        a = (i + 0.5) / n * 2 * math.pi
        d = r * rnd.uniform(0.86, 0.92)
        _land(cr, cx + d * math.cos(a), cy + d * math.sin(a), r * rnd.uniform(0.13, 0.16), rnd, lw)
    for a, d, size in ((0.4, 0.35, 0.15), (2.3, 0.45, 0.12), (4.1, 0.3, 0.14), (5.5, 0.5, 0.1)):
        _land(cr, cx + r * d * math.cos(a), cy + r * d * math.sin(a), r * size, rnd, lw)
    for i in range(7):
        a = rnd.uniform(0, 2 * math.pi)
        d = rnd.uniform(0.15, 0.65) * r
        cloud(cr, cx + d * math.cos(a), cy + d * math.sin(a), r * 0.07, WHITE, 0.6)
    cr.arc(cx, cy, r, 0, 2 * math.pi)
    cr.set_source(rgrad(cx - r * 0.45, cy - r * 0.45, r * 1.6,
                        [(0, (1, 1, 1, 0.28)), (0.5, (1, 1, 1, 0)), (1, (0, 0, 0.2, 0.22))]))
    cr.fill()
    cr.restore()
    cr.arc(cx, cy, r, 0, 2 * math.pi)
    cr.set_line_width(lw * 2)
    set_rgb(cr, INK)
    cr.stroke()
    # Landmarks standing outwards on the rim, one group per world.
    for i in range(n):
        a = (i + 0.5) / n * 2 * math.pi
        for k, da in enumerate((-0.06, 0.0, 0.06)):
            x, y = cx + r * 0.99 * math.cos(a + da), cy + r * 0.99 * math.sin(a + da)
            cr.save()
            cr.translate(x, y)
            cr.rotate(a + da + math.pi / 2)
            scenes._mini_prop(cr, i + 1, 0, 0, r * (0.2 if k == 1 else 0.14), lw * 1.2, rnd)
            cr.restore()


# The subtitle under the game's name: the same characters in Simplified and Traditional,
# since the Chinese title serves both.
SUBTITLE = {"en": "Find it!", "cn": "找找看!"}


def d_title(cr, w, h, arg, lang, rnd):
    """The game's name with a subtitle ribbon in the language `arg` ("en", or "cn" for both
    Chinese scripts), frames side by side; a glint sweeps over the letters and sparkles come
    and go (the game loops it at half speed)."""
    n, lang = 4, arg
    fw = w / n
    for f in range(n):
        x0 = fw * f
        cr.save()
        cr.rectangle(x0, 0, fw, h)
        cr.clip()
        cx = x0 + fw / 2
        # Ribbon with the subtitle.
        ry, rh = h * 0.66, h * 0.24
        for sx in (-1, 1):
            cr.move_to(cx + sx * fw * 0.3, ry + rh * 0.15)
            cr.line_to(cx + sx * fw * 0.47, ry + rh * 0.15)
            cr.line_to(cx + sx * fw * 0.42, ry + rh * 0.6)
            cr.line_to(cx + sx * fw * 0.47, ry + rh * 1.05)
            cr.line_to(cx + sx * fw * 0.3, ry + rh * 1.05)
            cr.close_path()
            fill_stroke(cr, (0.78, 0.18, 0.2), h * 0.012)
        rrect(cr, cx - fw * 0.36, ry, fw * 0.72, rh, rh * 0.2)
        fill_stroke(cr, vgrad(ry, ry + rh, [(0, (1.0, 0.42, 0.38)), (1, (0.86, 0.2, 0.22))]), h * 0.014)
        text(cr, SUBTITLE[lang], cx, ry + rh * 0.5, rh * 0.62, lang, fill=WHITE, outline=rh * 0.1,
             max_w=fw * 0.62)
        # The name, with a magnifier for the "g".
        _name(cr, cx, h * 0.34, h * 0.42, fw * 0.9, f, n)
        for k, (sx, sy) in enumerate(((0.1, 0.12), (0.88, 0.2), (0.72, 0.6), (0.2, 0.58))):
            t = ((f - k) % n) / n
            s = h * 0.06 * math.sin(t * math.pi) if t < 0.5 else 0
            if s > 0.5:
                star_path(cr, x0 + fw * sx, h * sy, s * 1.6, s * 0.4, n=4, rot=0)
                set_rgb(cr, (1, 1, 0.85))
                cr.fill()
        cr.restore()


def _name(cr, cx, cy, size, max_w, frame, frames):
    import cairo
    cr.save()
    cr.select_font_face(FONT["en"], cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    cr.set_font_size(size)
    word = "Spyglade"
    ext = cr.text_extents(word)
    if ext.width > max_w:
        size *= max_w / ext.width
        cr.set_font_size(size)
        ext = cr.text_extents(word)
    x = cx - ext.width / 2 - ext.x_bearing
    y = cy - ext.height / 2 - ext.y_bearing
    cr.move_to(x, y + size * 0.05)
    cr.text_path(word)
    cr.set_source_rgba(0, 0, 0, 0.3)
    cr.set_line_width(size * 0.2)
    cr.stroke()
    cr.move_to(x, y)
    cr.text_path(word)
    cr.set_source_rgb(*INK)
    cr.set_line_width(size * 0.16)
    cr.stroke_preserve()
    cr.set_source(vgrad(cy - size * 0.4, cy + size * 0.4, [(0, (1, 0.95, 0.45)), (0.55, GOLD), (1, (1.0, 0.55, 0.12))]))
    cr.fill_preserve()
    # Glint: a light band crossing the letters from left to right.
    cr.clip()
    t = frame / frames
    gx = cx - ext.width * 0.7 + ext.width * 1.4 * t
    cr.move_to(gx - size * 0.3, cy + size)
    cr.line_to(gx + size * 0.1, cy + size)
    cr.line_to(gx + size * 0.5, cy - size)
    cr.line_to(gx + size * 0.1, cy - size)
    cr.close_path()
    set_rgb(cr, WHITE, 0.6)
    cr.fill()
    cr.restore()


def d_shadow(cr, w, h, arg, lang, rnd):
    """Soft shadow under the start menu's walking hero."""
    cr.save()
    cr.translate(w / 2, h / 2)
    cr.scale(w / 2, h / 2)
    cr.arc(0, 0, 0.96, 0, 2 * math.pi)
    cr.set_source(rgrad(0, 0, 1, [(0, (0.1, 0.08, 0.12, 0.45)), (0.6, (0.1, 0.08, 0.12, 0.3)),
                                  (1, (0.1, 0.08, 0.12, 0))]))
    cr.fill()
    cr.restore()


def d_vseffect(cr, w, h, arg, lang, rnd):
    """The versus menu's emblem between the two players: "VS" on a jagged burst, frames side by
    side with the lightning round it flickering (the menu also pulses its size)."""
    n = arg
    fw = w / n
    for f in range(n):
        x0 = fw * f
        cx, cy = x0 + fw / 2, h / 2
        cr.save()
        cr.rectangle(x0, 0, fw, h)
        cr.clip()
        lw = h * 0.02
        for k in range(2):  # lightning bolts left and right of the burst, moving each frame
            a = math.radians((-25 + 17 * ((f + k) % n)) + 180 * k)
            x1, y1 = cx + h * 0.5 * math.cos(a), cy + h * 0.36 * math.sin(a)
            x2, y2 = cx + h * 0.63 * math.cos(a), cy + h * 0.46 * math.sin(a)
            mx, my = (x1 + x2) / 2, (y1 + y2) / 2
            cr.move_to(x1, y1)
            cr.line_to(mx + h * 0.03, my - h * 0.02)
            cr.line_to(mx - h * 0.03, my + h * 0.02)
            cr.line_to(x2, y2)
            cr.set_line_width(h * 0.035)
            set_rgb(cr, INK)
            cr.stroke_preserve()
            cr.set_line_width(h * 0.018)
            set_rgb(cr, (1, 0.95, 0.5))
            cr.stroke()
        spikes = 14
        for rr, col in ((0.46, (0.95, 0.25, 0.18)), (0.36, (1.0, 0.62, 0.15))):
            for i in range(2 * spikes):
                a = i * math.pi / spikes + f * 0.08
                r = h * (rr if i % 2 == 0 else rr * 0.72)
                (cr.move_to if i == 0 else cr.line_to)(cx + r * math.cos(a) * 1.2, cy + r * math.sin(a))
            cr.close_path()
            fill_stroke(cr, rgrad(cx, cy, h * rr * 1.2, [(0, lighter(col, 0.35)), (1, col)]), lw)
        text(cr, "VS", cx, cy, h * 0.42, fill=vgrad(cy - h * 0.2, cy + h * 0.2, [(0, (1, 1, 0.85)), (1, GOLD)]),
             outline=h * 0.07)
        for k in range(4):  # sparks
            t = (f + k) % n
            a = k * math.pi / 2 + 0.6
            d = h * (0.3 + 0.05 * t)
            star_path(cr, cx + d * math.cos(a) * 1.3, cy + d * math.sin(a), h * (0.05 - 0.008 * t), n=4, rot=0)
            set_rgb(cr, WHITE, 0.9)
            cr.fill()
        cr.restore()


# The versus menu's two players: Max, and Pip the kid next door as his rival (the menu draws
# the second one mirrored, so both face the middle), each on a glow of his side's colour.
VS_PLAYERS = {1: (2, (0.35, 0.6, 1.0)), 2: (22, (1.0, 0.4, 0.35))}


def d_vsplayer(cr, w, h, arg, lang, rnd):
    from .chars import hero_frame
    cid, glow = VS_PLAYERS[arg]
    cr.save()
    cr.translate(w / 2, h * 0.55)
    cr.scale(1, 1.2)
    cr.arc(0, 0, w * 0.48, 0, 2 * math.pi)
    cr.set_source(rgrad(0, 0, w * 0.48, [(0, glow + (0.75,)), (0.7, glow + (0.35,)), (1, glow + (0,))]))
    cr.fill()
    cr.restore()
    fh = h * 0.98
    fw = fh * 110 / 200
    hero_frame(cr, (w - fw) / 2, fw, fh, "walk", 1, False, cid)
