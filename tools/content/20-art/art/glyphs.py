"""Icons drawn in a unit box centred on (0, 0) with half-size 1: white or coloured shapes
with the style's outline. `glyph(cr, name, cx, cy, s)` scales the box to half-size s."""
import math

from .style import INK, WHITE, GOLD, GOLD_DARK, fill_stroke, rrect, star_path, heart_path, set_rgb, \
    vgrad, rgrad, lighter, darker


def _coin(cr, lw):
    cr.arc(0, 0, 0.9, 0, 2 * math.pi)
    fill_stroke(cr, rgrad(-0.3, -0.3, 1.3, [(0, (1, 0.95, 0.55)), (0.6, GOLD), (1, GOLD_DARK)]), lw)
    cr.arc(0, 0, 0.62, 0, 2 * math.pi)
    set_rgb(cr, GOLD_DARK)
    cr.set_line_width(lw * 0.6)
    cr.stroke()
    star_path(cr, 0, 0.03, 0.4)
    fill_stroke(cr, (1, 0.95, 0.6), lw * 0.4, GOLD_DARK)


def _eye(cr, lw):
    cr.move_to(-0.95, 0)
    cr.curve_to(-0.5, -0.75, 0.5, -0.75, 0.95, 0)
    cr.curve_to(0.5, 0.75, -0.5, 0.75, -0.95, 0)
    cr.close_path()
    fill_stroke(cr, WHITE, lw)
    cr.arc(0, 0, 0.38, 0, 2 * math.pi)
    fill_stroke(cr, (0.2, 0.55, 0.95), lw * 0.6)
    cr.arc(0, 0, 0.17, 0, 2 * math.pi)
    set_rgb(cr, INK)
    cr.fill()
    cr.arc(-0.12, -0.13, 0.08, 0, 2 * math.pi)
    set_rgb(cr, WHITE)
    cr.fill()


def _clock(cr, lw):
    cr.arc(0, 0.08, 0.82, 0, 2 * math.pi)
    fill_stroke(cr, WHITE, lw)
    for i in range(12):
        a = i * math.pi / 6
        cr.move_to(0.62 * math.cos(a), 0.08 + 0.62 * math.sin(a))
        cr.line_to(0.7 * math.cos(a), 0.08 + 0.7 * math.sin(a))
    set_rgb(cr, INK)
    cr.set_line_width(lw * 0.5)
    cr.stroke()
    cr.move_to(0, 0.08)
    cr.line_to(0, -0.42)
    cr.move_to(0, 0.08)
    cr.line_to(0.35, 0.22)
    cr.set_line_width(lw * 0.9)
    set_rgb(cr, (0.85, 0.2, 0.2))
    cr.stroke()
    rrect(cr, -0.2, -0.98, 0.4, 0.2, 0.06)
    fill_stroke(cr, (0.85, 0.2, 0.2), lw * 0.6)


def _hourglass(cr, lw):
    rrect(cr, -0.7, -0.95, 1.4, 0.22, 0.08)
    fill_stroke(cr, (0.72, 0.45, 0.22), lw * 0.8)
    rrect(cr, -0.7, 0.73, 1.4, 0.22, 0.08)
    fill_stroke(cr, (0.72, 0.45, 0.22), lw * 0.8)
    cr.move_to(-0.55, -0.73)
    cr.line_to(0.55, -0.73)
    cr.curve_to(0.55, -0.2, 0.1, -0.1, 0.1, 0)
    cr.curve_to(0.1, 0.1, 0.55, 0.2, 0.55, 0.73)
    cr.line_to(-0.55, 0.73)
    cr.curve_to(-0.55, 0.2, -0.1, 0.1, -0.1, 0)
    cr.curve_to(-0.1, -0.1, -0.55, -0.2, -0.55, -0.73)
    fill_stroke(cr, (0.85, 0.95, 1.0), lw * 0.8)
    cr.move_to(-0.4, 0.73)
    cr.curve_to(-0.3, 0.35, 0.3, 0.35, 0.4, 0.73)
    cr.close_path()
    cr.move_to(-0.36, -0.5)
    cr.line_to(0.36, -0.5)
    cr.curve_to(0.3, -0.25, 0.05, -0.15, 0, -0.05)
    cr.curve_to(-0.05, -0.15, -0.3, -0.25, -0.36, -0.5)
    set_rgb(cr, (1.0, 0.78, 0.25))
    cr.fill()


def _broom(cr, lw):
    cr.save()
    cr.rotate(-0.6)
    rrect(cr, -0.09, -1.05, 0.18, 1.2, 0.09)
    fill_stroke(cr, (0.75, 0.48, 0.22), lw * 0.8)
    cr.move_to(-0.3, 0.12)
    cr.line_to(0.3, 0.12)
    cr.line_to(0.55, 1.0)
    cr.line_to(-0.55, 1.0)
    cr.close_path()
    fill_stroke(cr, (1.0, 0.82, 0.35), lw * 0.8)
    for x in (-0.3, -0.1, 0.1, 0.3):
        cr.move_to(x * 0.6, 0.3)
        cr.line_to(x * 1.3, 0.95)
    set_rgb(cr, (0.8, 0.55, 0.15))
    cr.set_line_width(lw * 0.35)
    cr.stroke()
    rrect(cr, -0.34, 0.05, 0.68, 0.18, 0.05)
    fill_stroke(cr, (0.85, 0.25, 0.25), lw * 0.6)
    cr.restore()
    for sx, sy in ((0.6, 0.55), (0.82, 0.25)):
        star_path(cr, sx, sy, 0.14, n=4, rot=0)
        set_rgb(cr, (1, 1, 0.7))
        cr.fill()


def _bomb(cr, lw):
    cr.arc(-0.1, 0.15, 0.72, 0, 2 * math.pi)
    fill_stroke(cr, rgrad(-0.35, -0.15, 1.0, [(0, (0.55, 0.55, 0.65)), (1, (0.12, 0.12, 0.18))]), lw)
    rrect(cr, 0.1, -0.72, 0.34, 0.3, 0.06)
    fill_stroke(cr, (0.45, 0.45, 0.5), lw * 0.7)
    cr.move_to(0.3, -0.72)
    cr.curve_to(0.4, -0.95, 0.6, -0.95, 0.72, -0.82)
    cr.set_line_width(lw * 0.7)
    set_rgb(cr, (0.75, 0.55, 0.3))
    cr.stroke()
    star_path(cr, 0.78, -0.82, 0.26, n=6)
    fill_stroke(cr, (1.0, 0.75, 0.1), lw * 0.4)
    cr.arc(-0.35, -0.1, 0.14, 0, 2 * math.pi)
    set_rgb(cr, WHITE, 0.7)
    cr.fill()


def _restart(cr, lw):
    cr.arc(0, 0, 0.62, -2.6, 1.9)
    cr.set_line_width(0.28)
    set_rgb(cr, INK)
    cr.stroke()
    cr.arc(0, 0, 0.62, -2.6, 1.9)
    cr.set_line_width(0.16)
    set_rgb(cr, WHITE)
    cr.stroke()
    a = -2.6
    x, y = 0.62 * math.cos(a), 0.62 * math.sin(a)
    cr.move_to(x - 0.35, y - 0.05)
    cr.line_to(x + 0.25, y - 0.35)
    cr.line_to(x + 0.15, y + 0.3)
    cr.close_path()
    fill_stroke(cr, WHITE, lw * 0.6)


def _lock(cr, lw):
    cr.arc(0, -0.25, 0.42, math.pi, 0)
    cr.set_line_width(0.22)
    set_rgb(cr, INK)
    cr.stroke()
    cr.arc(0, -0.25, 0.42, math.pi, 0)
    cr.set_line_width(0.12)
    set_rgb(cr, (0.75, 0.75, 0.8))
    cr.stroke()
    rrect(cr, -0.66, -0.25, 1.32, 1.05, 0.18)
    fill_stroke(cr, vgrad(-0.25, 0.8, [(0, (1, 0.85, 0.3)), (1, (0.9, 0.55, 0.1))]), lw)
    cr.arc(0, 0.18, 0.14, 0, 2 * math.pi)
    cr.move_to(-0.07, 0.2)
    cr.line_to(0.07, 0.2)
    cr.line_to(0.1, 0.55)
    cr.line_to(-0.1, 0.55)
    cr.close_path()
    set_rgb(cr, INK)
    cr.fill()


def _trophy(cr, lw):
    cr.move_to(-0.6, -0.8)
    cr.line_to(0.6, -0.8)
    cr.curve_to(0.6, 0.0, 0.3, 0.25, 0, 0.25)
    cr.curve_to(-0.3, 0.25, -0.6, 0.0, -0.6, -0.8)
    fill_stroke(cr, vgrad(-0.8, 0.3, [(0, (1, 0.92, 0.4)), (1, GOLD_DARK)]), lw)
    for sx in (-1, 1):
        cr.arc(sx * 0.62, -0.45, 0.25, 0, 2 * math.pi)
        cr.set_line_width(0.12)
        set_rgb(cr, GOLD_DARK)
        cr.stroke()
    rrect(cr, -0.12, 0.2, 0.24, 0.4, 0.05)
    fill_stroke(cr, GOLD, lw * 0.6)
    rrect(cr, -0.45, 0.58, 0.9, 0.3, 0.08)
    fill_stroke(cr, (0.65, 0.4, 0.2), lw * 0.8)
    star_path(cr, 0, -0.38, 0.25)
    set_rgb(cr, WHITE, 0.85)
    cr.fill()


def _medal(cr, lw):
    for sx, col in ((-1, (0.2, 0.5, 0.95)), (1, (0.9, 0.25, 0.25))):
        cr.move_to(sx * 0.05, -0.95)
        cr.line_to(sx * 0.55, -0.95)
        cr.line_to(sx * 0.25, -0.1)
        cr.line_to(sx * -0.15, -0.1)
        cr.close_path()
        fill_stroke(cr, col, lw * 0.7)
    cr.arc(0, 0.35, 0.55, 0, 2 * math.pi)
    fill_stroke(cr, rgrad(-0.2, 0.15, 0.8, [(0, (1, 0.95, 0.55)), (1, GOLD_DARK)]), lw)
    star_path(cr, 0, 0.37, 0.3)
    fill_stroke(cr, (1, 0.95, 0.6), lw * 0.4, GOLD_DARK)


def _star(cr, lw):
    star_path(cr, 0, 0.06, 0.95, 0.45)
    fill_stroke(cr, vgrad(-0.9, 0.9, [(0, (1, 0.95, 0.45)), (1, (1, 0.62, 0.05))]), lw)
    cr.arc(-0.2, -0.2, 0.1, 0, 2 * math.pi)
    set_rgb(cr, WHITE, 0.8)
    cr.fill()


def _heart(cr, lw):
    heart_path(cr, 0, 0.0, 0.8)
    fill_stroke(cr, vgrad(-0.8, 0.8, [(0, (1, 0.5, 0.6)), (1, (0.85, 0.12, 0.3))]), lw)
    cr.arc(-0.4, -0.3, 0.12, 0, 2 * math.pi)
    set_rgb(cr, WHITE, 0.8)
    cr.fill()


def _gift(cr, lw):
    rrect(cr, -0.75, -0.25, 1.5, 1.05, 0.1)
    fill_stroke(cr, (0.95, 0.3, 0.35), lw)
    rrect(cr, -0.85, -0.5, 1.7, 0.35, 0.1)
    fill_stroke(cr, (1.0, 0.42, 0.45), lw)
    cr.rectangle(-0.14, -0.5, 0.28, 1.3)
    fill_stroke(cr, GOLD, lw * 0.5)
    for sx in (-1, 1):
        cr.move_to(0, -0.5)
        cr.curve_to(sx * 0.6, -1.0, sx * 0.7, -0.45, 0, -0.5)
        fill_stroke(cr, GOLD, lw * 0.6)


def _cart(cr, lw):
    cr.move_to(-0.95, -0.7)
    cr.line_to(-0.65, -0.7)
    cr.line_to(-0.4, 0.35)
    cr.line_to(0.65, 0.35)
    cr.set_line_width(0.2)
    set_rgb(cr, INK)
    cr.stroke()
    cr.move_to(-0.55, -0.45)
    cr.line_to(0.9, -0.45)
    cr.line_to(0.7, 0.2)
    cr.line_to(-0.4, 0.2)
    cr.close_path()
    fill_stroke(cr, WHITE, lw)
    for x in (-0.3, 0.5):
        cr.arc(x, 0.65, 0.17, 0, 2 * math.pi)
        fill_stroke(cr, WHITE, lw * 0.7)


def _help(cr, lw):
    cr.arc(0, 0, 0.85, 0, 2 * math.pi)
    fill_stroke(cr, WHITE, lw)
    from .style import text
    text(cr, "?", 0, 0.02, 1.3, fill=(0.2, 0.5, 0.95), outline=0)


def _bag(cr, lw):
    cr.arc(0, -0.45, 0.32, math.pi, 0)
    cr.set_line_width(0.14)
    set_rgb(cr, INK)
    cr.stroke()
    rrect(cr, -0.7, -0.45, 1.4, 1.3, 0.2)
    fill_stroke(cr, WHITE, lw)
    star_path(cr, 0, 0.2, 0.36)
    fill_stroke(cr, GOLD, lw * 0.5)


def _exit(cr, lw):
    rrect(cr, -0.8, -0.85, 0.95, 1.7, 0.1)
    fill_stroke(cr, (0.75, 0.5, 0.28), lw)
    cr.arc(-0.0, 0.05, 0.07, 0, 2 * math.pi)
    set_rgb(cr, GOLD)
    cr.fill()
    cr.move_to(0.05, 0)
    cr.line_to(0.9, 0)
    cr.move_to(0.6, -0.3)
    cr.line_to(0.9, 0)
    cr.line_to(0.6, 0.3)
    cr.set_line_width(0.3)
    set_rgb(cr, INK)
    cr.stroke_preserve()
    cr.set_line_width(0.16)
    set_rgb(cr, WHITE)
    cr.stroke()


def _friends(cr, lw):
    for x, y, s, c in ((0.35, -0.1, 0.8, (0.55, 0.8, 1.0)), (-0.3, 0.05, 1.0, WHITE)):
        cr.arc(x, y - 0.35 * s, 0.3 * s, 0, 2 * math.pi)
        fill_stroke(cr, c, lw * 0.8)
        cr.arc(x, y + 0.55 * s, 0.5 * s, math.pi, 0)
        cr.close_path()
        fill_stroke(cr, c, lw * 0.8)


def _chat(cr, lw):
    cr.move_to(-0.5, 0.5)
    cr.curve_to(-1.1, 0.3, -1.0, -0.7, 0, -0.7)
    cr.curve_to(1.0, -0.7, 1.1, 0.45, 0.0, 0.5)
    cr.line_to(-0.6, 0.85)
    cr.close_path()
    fill_stroke(cr, WHITE, lw)
    for x in (-0.35, 0, 0.35):
        cr.arc(x, -0.08, 0.09, 0, 2 * math.pi)
        set_rgb(cr, (0.3, 0.7, 0.3))
        cr.fill()


def _menu(cr, lw):
    for y in (-0.45, 0, 0.45):
        rrect(cr, -0.65, y - 0.12, 1.3, 0.24, 0.12)
        fill_stroke(cr, WHITE, lw * 0.7)


def _next(cr, lw):
    cr.move_to(-0.55, -0.7)
    cr.line_to(0.7, 0)
    cr.line_to(-0.55, 0.7)
    cr.close_path()
    fill_stroke(cr, WHITE, lw)


def _pause(cr, lw):
    for x in (-0.35, 0.35):
        rrect(cr, x - 0.17, -0.62, 0.34, 1.24, 0.1)
        fill_stroke(cr, WHITE, lw * 0.8)


def _ok(cr, lw):
    cr.move_to(-0.62, 0.0)
    cr.line_to(-0.18, 0.45)
    cr.line_to(0.68, -0.5)
    cr.set_line_width(0.42)
    set_rgb(cr, INK)
    cr.stroke()
    cr.move_to(-0.62, 0.0)
    cr.line_to(-0.18, 0.45)
    cr.line_to(0.68, -0.5)
    cr.set_line_width(0.24)
    set_rgb(cr, WHITE)
    cr.stroke()


def _share(cr, lw):
    pts = ((0.5, -0.55), (-0.5, 0.0), (0.5, 0.55))
    cr.move_to(*pts[0])
    cr.line_to(*pts[1])
    cr.line_to(*pts[2])
    cr.set_line_width(0.2)
    set_rgb(cr, INK)
    cr.stroke_preserve()
    cr.set_line_width(0.1)
    set_rgb(cr, WHITE)
    cr.stroke()
    for p in pts:
        cr.arc(p[0], p[1], 0.25, 0, 2 * math.pi)
        fill_stroke(cr, WHITE, lw * 0.7)


def _speaker(cr, lw, off):
    cr.move_to(-0.8, -0.28)
    cr.line_to(-0.45, -0.28)
    cr.line_to(0.05, -0.7)
    cr.line_to(0.05, 0.7)
    cr.line_to(-0.45, 0.28)
    cr.line_to(-0.8, 0.28)
    cr.close_path()
    fill_stroke(cr, WHITE, lw)
    if not off:
        for r in (0.35, 0.65):
            cr.arc(0.1, 0, r, -0.8, 0.8)
            cr.set_line_width(0.14)
            set_rgb(cr, WHITE)
            cr.stroke()


def _note(cr, lw):
    cr.move_to(-0.25, 0.55)
    cr.line_to(-0.25, -0.65)
    cr.line_to(0.65, -0.85)
    cr.line_to(0.65, 0.35)
    cr.set_line_width(0.26)
    set_rgb(cr, INK)
    cr.stroke_preserve()
    cr.set_line_width(0.13)
    set_rgb(cr, WHITE)
    cr.stroke()
    for x, y in ((-0.45, 0.58), (0.45, 0.38)):
        cr.save()
        cr.translate(x, y)
        cr.scale(1.0, 0.75)
        cr.arc(0, 0, 0.27, 0, 2 * math.pi)
        cr.restore()
        fill_stroke(cr, WHITE, lw * 0.7)


def _cross_out(cr):
    cr.move_to(-0.8, 0.8)
    cr.line_to(0.8, -0.8)
    cr.set_line_width(0.3)
    set_rgb(cr, INK)
    cr.stroke()
    cr.move_to(-0.8, 0.8)
    cr.line_to(0.8, -0.8)
    cr.set_line_width(0.17)
    set_rgb(cr, (0.95, 0.25, 0.2))
    cr.stroke()


def _video(cr, lw):
    rrect(cr, -0.85, -0.6, 1.7, 1.2, 0.2)
    fill_stroke(cr, WHITE, lw)
    cr.move_to(-0.25, -0.35)
    cr.line_to(0.4, 0)
    cr.line_to(-0.25, 0.35)
    cr.close_path()
    set_rgb(cr, (0.9, 0.25, 0.25))
    cr.fill()


def _skill(cr, lw):
    cr.move_to(0.2, -0.95)
    cr.line_to(-0.55, 0.12)
    cr.line_to(-0.02, 0.12)
    cr.line_to(-0.25, 0.95)
    cr.line_to(0.6, -0.2)
    cr.line_to(0.05, -0.2)
    cr.close_path()
    fill_stroke(cr, (1, 0.9, 0.3), lw)


def _infinity(cr, lw):
    cr.move_to(0, 0)
    cr.curve_to(0.4, -0.6, 0.95, -0.4, 0.95, 0)
    cr.curve_to(0.95, 0.4, 0.4, 0.6, 0, 0)
    cr.curve_to(-0.4, -0.6, -0.95, -0.4, -0.95, 0)
    cr.curve_to(-0.95, 0.4, -0.4, 0.6, 0, 0)
    cr.set_line_width(0.34)
    set_rgb(cr, INK)
    cr.stroke_preserve()
    cr.set_line_width(0.2)
    set_rgb(cr, WHITE)
    cr.stroke()


def _bang(cr, lw):
    from .style import text
    text(cr, "!", 0, 0.02, 1.5, fill=WHITE, outline=0)


GLYPHS = {
    "coin": _coin, "eye": _eye, "clock": _clock, "hourglass": _hourglass, "broom": _broom,
    "bomb": _bomb, "restart": _restart, "lock": _lock, "trophy": _trophy, "medal": _medal,
    "star": _star, "heart": _heart, "gift": _gift, "store": _cart, "help": _help, "market": _bag,
    "exit": _exit, "friends": _friends, "chat": _chat, "menu": _menu, "next": _next,
    "pause": _pause, "ok": _ok, "share": _share, "video": _video, "skill": _skill,
    "sound": lambda cr, lw: _speaker(cr, lw, False),
    "sound_off": lambda cr, lw: (_speaker(cr, lw, True), _cross_out(cr)),
    "music": _note, "music_off": lambda cr, lw: (_note(cr, lw), _cross_out(cr)),
    "infinity": _infinity, "!": _bang,
}


def glyph(cr, name, cx, cy, s):
    cr.save()
    cr.translate(cx, cy)
    cr.scale(s, s)
    GLYPHS[name](cr, 0.1)
    cr.restore()
