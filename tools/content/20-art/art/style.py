"""Shared drawing helpers: one cartoon style for every picture of the pack.

Thick warm-brown outlines, rounded shapes, soft vertical gradients and a white gloss on
the upper half. All randomness comes from a `random.Random` seeded by the caller.
"""
import math

import cairo

INK = (0.24, 0.15, 0.09)          # outline colour of every shape
WHITE = (1, 1, 1)
CREAM = (1.0, 0.96, 0.86)
GOLD = (1.0, 0.80, 0.18)
GOLD_DARK = (0.86, 0.52, 0.08)

PALETTE = {
    "green": ((0.55, 0.86, 0.30), (0.25, 0.62, 0.16)),
    "orange": ((1.0, 0.72, 0.28), (0.93, 0.44, 0.10)),
    "blue": ((0.45, 0.78, 1.0), (0.16, 0.45, 0.86)),
    "red": ((1.0, 0.45, 0.40), (0.80, 0.16, 0.18)),
    "purple": ((0.78, 0.56, 1.0), (0.48, 0.26, 0.80)),
    "pink": ((1.0, 0.66, 0.82), (0.90, 0.34, 0.58)),
    "yellow": ((1.0, 0.90, 0.36), (0.96, 0.66, 0.10)),
    "grey": ((0.80, 0.80, 0.80), (0.52, 0.52, 0.55)),
    "wood": ((0.86, 0.62, 0.36), (0.62, 0.38, 0.18)),
    "teal": ((0.45, 0.92, 0.86), (0.10, 0.60, 0.62)),
}

FONT = {"en": "Noto Sans CJK SC", "cn": "Noto Sans CJK SC", "zhk": "Noto Sans CJK TC"}


def surface(w, h):
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    cr = cairo.Context(s)
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    return s, cr


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def lighter(c, t=0.35):
    return mix(c, WHITE, t)


def darker(c, t=0.35):
    return mix(c, (0, 0, 0), t)


def rrect(cr, x, y, w, h, r):
    r = max(0.0, min(r, w / 2, h / 2))
    cr.new_sub_path()
    cr.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    cr.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    cr.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    cr.arc(x + r, y + r, r, math.pi, 1.5 * math.pi)
    cr.close_path()


def vgrad(y0, y1, stops):
    g = cairo.LinearGradient(0, y0, 0, y1)
    for t, c in stops:
        g.add_color_stop_rgba(t, c[0], c[1], c[2], c[3] if len(c) > 3 else 1)
    return g


def rgrad(cx, cy, r, stops):
    g = cairo.RadialGradient(cx, cy, 0, cx, cy, r)
    for t, c in stops:
        g.add_color_stop_rgba(t, c[0], c[1], c[2], c[3] if len(c) > 3 else 1)
    return g


def fill_stroke(cr, fill, lw, ink=INK):
    if isinstance(fill, cairo.Pattern):
        cr.set_source(fill)
    else:
        cr.set_source_rgba(*fill) if len(fill) == 4 else cr.set_source_rgb(*fill)
    if lw > 0:
        cr.fill_preserve()
        cr.set_source_rgba(*ink) if len(ink) == 4 else cr.set_source_rgb(*ink)
        cr.set_line_width(lw)
        cr.stroke()
    else:
        cr.fill()


def set_rgb(cr, c, a=1.0):
    cr.set_source_rgba(c[0], c[1], c[2], a)


def shadow(cr, path_fn, dx, dy, alpha=0.25):
    cr.save()
    cr.translate(dx, dy)
    path_fn()
    cr.set_source_rgba(0, 0, 0, alpha)
    cr.fill()
    cr.restore()


def gloss(cr, x, y, w, h, r, alpha=0.45):
    """White shine over the upper part of a rounded box."""
    cr.save()
    rrect(cr, x + w * 0.06, y + h * 0.06, w * 0.88, h * 0.42, r * 0.8)
    cr.set_source(vgrad(y, y + h * 0.5, [(0, (1, 1, 1, alpha)), (1, (1, 1, 1, 0.05))]))
    cr.fill()
    cr.restore()


def candy_box(cr, x, y, w, h, r, colors, lw=None, shine=True, drop=True):
    """The style's basic rounded block: drop shadow, gradient body, outline, gloss."""
    top, bottom = colors
    lw = lw if lw is not None else max(2.0, min(w, h) * 0.06)
    if drop:
        shadow(cr, lambda: rrect(cr, x, y, w, h, r), 0, lw * 0.9, 0.22)
    rrect(cr, x, y, w, h, r)
    fill_stroke(cr, vgrad(y, y + h, [(0, top), (1, bottom)]), lw)
    if shine:
        gloss(cr, x + lw, y + lw * 0.6, w - 2 * lw, h - 2 * lw, r * 0.8)


def panel(cr, x, y, w, h, colors=None, title_band=None, r=None, sheet=None):
    """Dialog board: a wooden-edged frame around a sheet (cream unless `sheet` gives the
    top and bottom colours: dark sheets carry the game's yellow labels)."""
    colors = colors or PALETTE["wood"]
    r = r if r is not None else min(w, h) * 0.09
    lw = max(3.0, min(w, h) * 0.018)
    candy_box(cr, x, y, w, h, r, colors, lw=lw, shine=False)
    inset = min(w, h) * 0.055
    rrect(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset, r * 0.7)
    sheet = sheet or ((1.0, 0.98, 0.92), (0.98, 0.90, 0.76))
    fill_stroke(cr, vgrad(y, y + h, [(0, sheet[0]), (1, sheet[1])]), lw * 0.6,
                darker(colors[1], 0.2))
    # Studs in the corners.
    for cx, cy in ((x + inset * 0.5, y + inset * 0.5), (x + w - inset * 0.5, y + inset * 0.5),
                   (x + inset * 0.5, y + h - inset * 0.5), (x + w - inset * 0.5, y + h - inset * 0.5)):
        cr.arc(cx, cy, inset * 0.28, 0, 2 * math.pi)
        fill_stroke(cr, lighter(colors[0], 0.5), lw * 0.4)
    if title_band:
        bw, bh = w * 0.62, h * 0.16
        candy_box(cr, x + (w - bw) / 2, y - bh * 0.35, bw, bh, bh * 0.45, title_band, lw=lw)


def star_path(cr, cx, cy, r1, r2=None, n=5, rot=-math.pi / 2):
    r2 = r2 if r2 is not None else r1 * 0.48
    for i in range(2 * n):
        a = rot + i * math.pi / n
        r = r1 if i % 2 == 0 else r2
        (cr.move_to if i == 0 else cr.line_to)(cx + r * math.cos(a), cy + r * math.sin(a))
    cr.close_path()


def heart_path(cr, cx, cy, s):
    cr.move_to(cx, cy + s * 0.9)
    cr.curve_to(cx - s * 1.3, cy + s * 0.1, cx - s * 0.9, cy - s * 1.0, cx, cy - s * 0.35)
    cr.curve_to(cx + s * 0.9, cy - s * 1.0, cx + s * 1.3, cy + s * 0.1, cx, cy + s * 0.9)
    cr.close_path()


def text(cr, s, cx, cy, size, lang="en", fill=WHITE, ink=INK, max_w=None, weight_bold=True,
         outline=None):
    """Centred label with a thick outline, shrunk to fit max_w."""
    cr.save()
    cr.select_font_face(FONT.get(lang, FONT["en"]), cairo.FONT_SLANT_NORMAL,
                        cairo.FONT_WEIGHT_BOLD if weight_bold else cairo.FONT_WEIGHT_NORMAL)
    fo = cairo.FontOptions()
    fo.set_antialias(cairo.ANTIALIAS_GRAY)
    fo.set_hint_style(cairo.HINT_STYLE_NONE)
    fo.set_hint_metrics(cairo.HINT_METRICS_OFF)
    cr.set_font_options(fo)
    cr.set_font_size(size)
    ext = cr.text_extents(s)
    if max_w and ext.width > max_w:
        size *= max_w / ext.width
        cr.set_font_size(size)
        ext = cr.text_extents(s)
    x = cx - ext.width / 2 - ext.x_bearing
    y = cy - ext.height / 2 - ext.y_bearing
    cr.move_to(x, y)
    cr.text_path(s)
    ow = outline if outline is not None else size * 0.16
    if ow > 0:
        cr.set_source_rgb(*ink)
        cr.set_line_width(ow)
        cr.stroke_preserve()
    if isinstance(fill, cairo.Pattern):
        cr.set_source(fill)
    else:
        set_rgb(cr, fill)
    cr.fill()
    cr.restore()


def rays(cr, cx, cy, r, n, color, alpha_in=0.8, alpha_out=0.0, width=0.5):
    cr.save()
    for i in range(n):
        a = i * 2 * math.pi / n
        da = math.pi / n * width
        cr.move_to(cx, cy)
        cr.line_to(cx + r * math.cos(a - da), cy + r * math.sin(a - da))
        cr.line_to(cx + r * math.cos(a + da), cy + r * math.sin(a + da))
        cr.close_path()
    cr.set_source(rgrad(cx, cy, r, [(0, color + (alpha_in,)), (1, color + (alpha_out,))]))
    cr.fill()
    cr.restore()


def cloud(cr, cx, cy, s, color=WHITE, alpha=1.0, lw=0):
    cr.new_path()
    for dx, dy, rr in ((-0.9, 0.15, 0.5), (-0.35, -0.2, 0.65), (0.35, -0.1, 0.6), (0.9, 0.2, 0.45),
                       (0.0, 0.25, 0.55)):
        cr.new_sub_path()
        cr.arc(cx + dx * s, cy + dy * s, rr * s, 0, 2 * math.pi)
    set_rgb(cr, color, alpha)
    cr.fill()
