"""World landscapes, one theme per world, drawn at any size.

`scene(cr, w, h, world, rnd)` paints a full backdrop; the world picks sky, ground and props
after its name. Worlds below 1 share the school-campus theme of "So Young".
"""
import math

from .style import INK, WHITE, GOLD, set_rgb, vgrad, rgrad, fill_stroke, rrect, star_path, \
    heart_path, cloud, lighter, darker, mix

# name, sky top, sky bottom, ground top, ground bottom, accent colour of boards
THEMES = {
    0: ("So Young", (0.45, 0.75, 1.0), (0.85, 0.95, 1.0), (0.55, 0.85, 0.40), (0.35, 0.68, 0.28),
        (0.95, 0.55, 0.70)),
    1: ("Snow World", (0.55, 0.78, 0.98), (0.88, 0.95, 1.0), (0.96, 0.98, 1.0), (0.80, 0.88, 0.98),
        (0.40, 0.68, 0.95)),
    2: ("Forest Adventure", (0.55, 0.85, 0.95), (0.85, 0.97, 0.85), (0.42, 0.72, 0.30),
        (0.25, 0.50, 0.20), (0.40, 0.70, 0.25)),
    3: ("Caribbean Sea", (0.35, 0.78, 1.0), (0.80, 0.96, 1.0), (0.98, 0.88, 0.62),
        (0.92, 0.76, 0.48), (0.10, 0.70, 0.80)),
    4: ("Spacecraft", (0.06, 0.06, 0.22), (0.22, 0.16, 0.45), (0.55, 0.52, 0.65),
        (0.35, 0.32, 0.48), (0.35, 0.55, 0.95)),
    5: ("Halloween Magic", (0.18, 0.08, 0.30), (0.52, 0.25, 0.55), (0.30, 0.22, 0.30),
        (0.18, 0.12, 0.20), (0.95, 0.55, 0.10)),
    6: ("Gangnam Dance", (0.35, 0.05, 0.45), (0.95, 0.35, 0.60), (0.25, 0.20, 0.35),
        (0.12, 0.10, 0.20), (0.95, 0.30, 0.70)),
    7: ("Pink Life", (1.0, 0.72, 0.85), (1.0, 0.92, 0.95), (1.0, 0.80, 0.88), (0.95, 0.62, 0.76),
        (1.0, 0.45, 0.65)),
    8: ("Merry Christmas", (0.10, 0.15, 0.40), (0.35, 0.42, 0.70), (0.95, 0.97, 1.0),
        (0.78, 0.85, 0.96), (0.85, 0.18, 0.20)),
    9: ("Cake Story", (1.0, 0.85, 0.70), (1.0, 0.96, 0.88), (0.96, 0.72, 0.80),
        (0.85, 0.52, 0.60), (0.95, 0.60, 0.40)),
    10: ("Snake Island", (0.40, 0.80, 0.95), (0.90, 0.98, 0.85), (0.45, 0.75, 0.25),
         (0.28, 0.52, 0.16), (0.50, 0.75, 0.15)),
    11: ("Life of Bi", (0.98, 0.62, 0.38), (1.0, 0.88, 0.62), (0.20, 0.50, 0.75),
         (0.10, 0.30, 0.55), (0.95, 0.55, 0.15)),
    12: ("Angry Chicken", (0.55, 0.82, 1.0), (0.95, 0.98, 0.88), (0.95, 0.82, 0.35),
         (0.80, 0.62, 0.22), (0.90, 0.30, 0.15)),
    13: ("For a Job", (0.55, 0.68, 0.85), (0.85, 0.90, 0.95), (0.55, 0.58, 0.62),
         (0.40, 0.42, 0.48), (0.30, 0.45, 0.70)),
    14: ("Hot Memory", (0.95, 0.42, 0.30), (1.0, 0.80, 0.45), (0.98, 0.82, 0.55),
         (0.90, 0.65, 0.40), (0.95, 0.40, 0.25)),
}


# World -2 is the campus again, at dusk, so that the two extra worlds tell apart.
DUSK = ("So Young", (0.55, 0.45, 0.85), (1.0, 0.72, 0.55), (0.50, 0.75, 0.40), (0.32, 0.58, 0.30),
        (0.70, 0.50, 0.90))


def theme(world):
    if world == -2:
        return DUSK
    return THEMES[world if world >= 1 else 0]


def _hills(cr, w, h, y, amp, top, bottom, rnd, lw, n=3):
    cr.move_to(0, h)
    cr.line_to(0, y)
    phase = rnd.uniform(0, 6.28)
    steps = 48
    for i in range(steps + 1):
        x = w * i / steps
        yy = y - amp * (0.6 * math.sin(x / w * n * math.pi + phase) + 0.4 * math.sin(x / w * 7.1 + phase * 2))
        cr.line_to(x, yy)
    cr.line_to(w, h)
    cr.close_path()
    fill_stroke(cr, vgrad(y - amp, h, [(0, top), (1, bottom)]), lw)


def _pine(cr, x, y, s, lw, snow=False, lights=False, rnd=None):
    rrect(cr, x - s * 0.08, y - s * 0.2, s * 0.16, s * 0.25, s * 0.03)
    fill_stroke(cr, (0.55, 0.35, 0.2), lw)
    for i, (yy, ww) in enumerate(((0.2, 0.5), (0.5, 0.4), (0.8, 0.3))):
        cr.move_to(x - s * ww, y - s * yy)
        cr.line_to(x, y - s * (yy + 0.45))
        cr.line_to(x + s * ww, y - s * yy)
        cr.close_path()
        fill_stroke(cr, mix((0.2, 0.55, 0.3), (0.1, 0.4, 0.2), i / 3), lw)
        if snow:
            cr.move_to(x - s * ww * 0.45, y - s * (yy + 0.25))
            cr.line_to(x, y - s * (yy + 0.45))
            cr.line_to(x + s * ww * 0.45, y - s * (yy + 0.25))
            cr.close_path()
            set_rgb(cr, WHITE)
            cr.fill()
    if lights and rnd:
        for _ in range(7):
            yy = rnd.uniform(0.25, 1.05)
            xx = rnd.uniform(-1, 1) * (1.15 - yy) * 0.45
            cr.arc(x + xx * s, y - yy * s, s * 0.035, 0, 2 * math.pi)
            set_rgb(cr, rnd.choice(((1, 0.9, 0.2), (1, 0.3, 0.3), (0.4, 0.8, 1))))
            cr.fill()
        star_path(cr, x, y - s * 1.27, s * 0.1)
        fill_stroke(cr, GOLD, lw * 0.6)


def _round_tree(cr, x, y, s, lw, col=(0.35, 0.70, 0.25), blossom=None, rnd=None):
    rrect(cr, x - s * 0.07, y - s * 0.45, s * 0.14, s * 0.46, s * 0.04)
    fill_stroke(cr, (0.55, 0.35, 0.2), lw)
    cr.new_path()
    for dx, dy, r in ((-0.22, -0.6, 0.25), (0.2, -0.62, 0.26), (0, -0.82, 0.3)):
        cr.new_sub_path()
        cr.arc(x + dx * s, y + dy * s, r * s, 0, 2 * math.pi)
    fill_stroke(cr, col, lw)
    if blossom and rnd:
        for _ in range(10):
            cr.arc(x + rnd.uniform(-0.4, 0.4) * s, y + rnd.uniform(-1.0, -0.45) * s, s * 0.04, 0,
                   2 * math.pi)
            set_rgb(cr, blossom)
            cr.fill()


def _palm(cr, x, y, s, lw):
    cr.move_to(x, y)
    cr.curve_to(x + s * 0.05, y - s * 0.4, x + s * 0.2, y - s * 0.7, x + s * 0.25, y - s * 0.9)
    cr.set_line_width(s * 0.1 + lw)
    set_rgb(cr, INK)
    cr.stroke_preserve()
    cr.set_line_width(s * 0.1)
    set_rgb(cr, (0.72, 0.5, 0.28))
    cr.stroke()
    tx, ty = x + s * 0.25, y - s * 0.9
    for a in (-2.8, -2.1, -1.2, -0.4, 0.3):
        cr.move_to(tx, ty)
        ex, ey = tx + s * 0.5 * math.cos(a), ty + s * 0.4 * math.sin(a) + s * 0.15
        cr.curve_to(tx + s * 0.3 * math.cos(a), ty - s * 0.2, ex, ey - s * 0.1, ex, ey)
        cr.curve_to(ex - s * 0.05, ey - s * 0.02, tx + s * 0.2 * math.cos(a), ty + s * 0.05, tx, ty)
        fill_stroke(cr, (0.30, 0.70, 0.25), lw)


def _snowman(cr, x, y, s, lw):
    for dy, r in ((-0.3, 0.3), (-0.72, 0.2)):
        cr.arc(x, y + dy * s, r * s, 0, 2 * math.pi)
        fill_stroke(cr, WHITE, lw)
    cr.move_to(x, y - 0.72 * s)
    cr.line_to(x + 0.2 * s, y - 0.69 * s)
    cr.line_to(x, y - 0.66 * s)
    fill_stroke(cr, (1, 0.55, 0.1), lw * 0.5)
    for dx in (-0.07, 0.07):
        cr.arc(x + dx * s, y - 0.78 * s, 0.025 * s, 0, 2 * math.pi)
        set_rgb(cr, INK)
        cr.fill()
    rrect(cr, x - 0.2 * s, y - 0.58 * s, 0.4 * s, 0.07 * s, 0.03 * s)
    fill_stroke(cr, (0.9, 0.2, 0.2), lw * 0.5)


def _pumpkin(cr, x, y, s, lw):
    for dx, rx in ((-0.22, 0.25), (0.22, 0.25), (0, 0.28)):
        cr.save()
        cr.translate(x + dx * s, y - 0.3 * s)
        cr.scale(rx * s, 0.3 * s)
        cr.arc(0, 0, 1, 0, 2 * math.pi)
        cr.restore()
        fill_stroke(cr, (1.0, 0.55, 0.1), lw)
    rrect(cr, x - 0.04 * s, y - 0.7 * s, 0.08 * s, 0.14 * s, 0.02 * s)
    fill_stroke(cr, (0.3, 0.55, 0.2), lw * 0.6)
    for dx in (-0.12, 0.12):
        cr.move_to(x + dx * s - 0.06 * s, y - 0.32 * s)
        cr.line_to(x + dx * s, y - 0.42 * s)
        cr.line_to(x + dx * s + 0.06 * s, y - 0.32 * s)
        cr.close_path()
    cr.move_to(x - 0.15 * s, y - 0.2 * s)
    cr.line_to(x + 0.15 * s, y - 0.2 * s)
    cr.line_to(x, y - 0.12 * s)
    cr.close_path()
    set_rgb(cr, (0.3, 0.12, 0.05))
    cr.fill()


def _bat(cr, x, y, s):
    cr.move_to(x, y)
    cr.curve_to(x - 0.3 * s, y - 0.3 * s, x - 0.6 * s, y - 0.1 * s, x - 0.8 * s, y - 0.2 * s)
    cr.curve_to(x - 0.6 * s, y + 0.1 * s, x - 0.3 * s, y + 0.1 * s, x, y + 0.15 * s)
    cr.curve_to(x + 0.3 * s, y + 0.1 * s, x + 0.6 * s, y + 0.1 * s, x + 0.8 * s, y - 0.2 * s)
    cr.curve_to(x + 0.6 * s, y - 0.1 * s, x + 0.3 * s, y - 0.3 * s, x, y)
    set_rgb(cr, (0.12, 0.06, 0.15))
    cr.fill()


def _cake(cr, x, y, s, lw, rnd):
    cols = [(1, 0.75, 0.85), (0.95, 0.95, 0.8), (0.75, 0.5, 0.35), (0.8, 0.9, 1)]
    yy = y
    for i, ww in enumerate((1.0, 0.75, 0.5)):
        hh = 0.3
        rrect(cr, x - ww * s / 2, yy - hh * s, ww * s, hh * s, 0.05 * s)
        fill_stroke(cr, rnd.choice(cols), lw)
        # icing drips
        cr.move_to(x - ww * s / 2, yy - hh * s + 0.02 * s)
        for k in range(7):
            cr.line_to(x - ww * s / 2 + (k + 0.5) * ww * s / 7, yy - hh * s + (0.1 if k % 2 else 0.05) * s)
        cr.line_to(x + ww * s / 2, yy - hh * s + 0.02 * s)
        cr.line_to(x + ww * s / 2, yy - hh * s)
        cr.line_to(x - ww * s / 2, yy - hh * s)
        set_rgb(cr, WHITE)
        cr.fill()
        yy -= hh * s
    cr.arc(x, yy - 0.08 * s, 0.08 * s, 0, 2 * math.pi)
    fill_stroke(cr, (0.9, 0.15, 0.25), lw * 0.6)


def _building(cr, x, y, bw, bh, lw, col, rnd):
    rrect(cr, x, y - bh, bw, bh, bw * 0.05)
    fill_stroke(cr, col, lw)
    rows, cols = max(1, int(bh / (bw * 0.3))), 3
    for r in range(rows):
        for c in range(cols):
            wx = x + bw * (0.12 + c * 0.29)
            wy = y - bh + bw * 0.12 + r * bw * 0.3
            if wy + bw * 0.16 > y - bw * 0.1:
                continue
            cr.rectangle(wx, wy, bw * 0.18, bw * 0.16)
            set_rgb(cr, (1, 0.92, 0.55) if rnd.random() < 0.4 else lighter(col, 0.5))
            cr.fill()


def _sun(cr, x, y, r, lw, col=(1, 0.85, 0.25)):
    cr.arc(x, y, r * 1.6, 0, 2 * math.pi)
    cr.set_source(rgrad(x, y, r * 1.6, [(0, col + (0.6,)), (1, col + (0,))]))
    cr.fill()
    cr.arc(x, y, r, 0, 2 * math.pi)
    fill_stroke(cr, col, lw)


def _waves(cr, w, y, amp, col, lw, phase=0.0):
    cr.move_to(0, y + amp * 4)
    for i in range(81):
        x = w * i / 80
        cr.line_to(x, y + amp * math.sin(x / w * 18 + phase))
    cr.line_to(w, y + amp * 4)
    cr.close_path()
    fill_stroke(cr, col, lw)


def _school(cr, x, y, s, lw):
    rrect(cr, x - s, y - s * 0.7, 2 * s, s * 0.7, s * 0.03)
    fill_stroke(cr, (0.98, 0.88, 0.75), lw)
    cr.move_to(x - s * 0.3, y - s * 0.7)
    cr.line_to(x, y - s * 1.0)
    cr.line_to(x + s * 0.3, y - s * 0.7)
    cr.close_path()
    fill_stroke(cr, (0.85, 0.35, 0.3), lw)
    cr.arc(x, y - s * 0.8, s * 0.08, 0, 2 * math.pi)
    fill_stroke(cr, WHITE, lw * 0.5)
    for r in range(2):
        for c in range(6):
            if c in (2, 3) and r == 1:
                continue
            cr.rectangle(x - s * 0.9 + c * s * 0.3, y - s * 0.6 + r * s * 0.28, s * 0.18, s * 0.16)
            set_rgb(cr, (0.55, 0.78, 0.95))
            cr.fill()
    rrect(cr, x - s * 0.18, y - s * 0.3, s * 0.36, s * 0.3, s * 0.03)
    fill_stroke(cr, (0.65, 0.42, 0.25), lw * 0.6)


def scene(cr, w, h, world, rnd, horizon=0.62, props=True):
    """Full landscape of the world's theme over the w x h area."""
    name, sky0, sky1, g0, g1, accent = theme(world)
    t = world if world >= 1 else 0
    lw = max(1.5, min(w, h) * 0.006)
    hy = h * horizon
    cr.rectangle(0, 0, w, h)
    cr.set_source(vgrad(0, hy, [(0, sky0), (1, sky1)]))
    cr.fill()

    night = t in (4, 5, 6, 8)
    if night:
        for _ in range(int(w * h / 4000)):
            cr.arc(rnd.uniform(0, w), rnd.uniform(0, hy), rnd.uniform(0.5, 2.0) * lw * 0.6, 0, 2 * math.pi)
            set_rgb(cr, WHITE, rnd.uniform(0.4, 1.0))
            cr.fill()
    if t in (0, 1, 2, 3, 7, 9, 10, 12, 13):
        for _ in range(4):
            cloud(cr, rnd.uniform(0, w), rnd.uniform(h * 0.08, hy * 0.55), rnd.uniform(0.05, 0.09) * w,
                  WHITE, 0.85)

    if t == 0:
        _sun(cr, w * 0.85, h * 0.15, h * 0.07, lw)
        _hills(cr, w, h, hy - h * 0.05, h * 0.05, lighter(g0, 0.2), g0, rnd, lw)
        if props:
            _school(cr, w * 0.5, hy + h * 0.02, w * 0.2, lw)
        _hills(cr, w, h, hy + h * 0.06, h * 0.02, g0, g1, rnd, lw, 2)
        if props:
            for x in (0.12, 0.86):
                _round_tree(cr, w * x, hy + h * 0.2, h * 0.35, lw, (0.98, 0.70, 0.80), (1, 1, 1), rnd)
            for _ in range(30):
                heart_path(cr, rnd.uniform(0, w), rnd.uniform(0, h), lw * 2.5)
                set_rgb(cr, (1, 0.8, 0.88), 0.9)
                cr.fill()
    elif t == 1:
        for i in range(3):
            bx = w * (0.15 + i * 0.35)
            cr.move_to(bx - w * 0.25, hy)
            cr.line_to(bx, hy - h * (0.32 + 0.08 * (i % 2)))
            cr.line_to(bx + w * 0.25, hy)
            cr.close_path()
            fill_stroke(cr, vgrad(hy - h * 0.4, hy, [(0, WHITE), (0.35, (0.75, 0.85, 0.98)), (1, (0.55, 0.70, 0.92))]), lw)
        _hills(cr, w, h, hy, h * 0.04, g0, g1, rnd, lw)
        if props:
            for x in (0.08, 0.2, 0.78, 0.92):
                _pine(cr, w * x, hy + h * 0.12 + rnd.uniform(0, h * 0.05), h * 0.3, lw, snow=True)
            _snowman(cr, w * 0.62, hy + h * 0.28, h * 0.35, lw)
        for _ in range(int(w * h / 6000)):
            cr.arc(rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(1, 3) * lw * 0.7, 0, 2 * math.pi)
            set_rgb(cr, WHITE, 0.85)
            cr.fill()
    elif t == 2:
        _sun(cr, w * 0.15, h * 0.14, h * 0.06, lw)
        _hills(cr, w, h, hy - h * 0.08, h * 0.06, (0.55, 0.8, 0.45), (0.45, 0.7, 0.35), rnd, lw)
        if props:
            for i in range(9):
                _round_tree(cr, w * (0.02 + i * 0.12), hy + rnd.uniform(0, h * 0.05), h * 0.42, lw,
                            mix((0.30, 0.65, 0.22), (0.20, 0.50, 0.18), rnd.random()))
        _hills(cr, w, h, hy + h * 0.08, h * 0.02, g0, g1, rnd, lw)
        if props:
            for x in (0.3, 0.7):
                mx, my, ms = w * x, hy + h * 0.28, h * 0.12
                rrect(cr, mx - ms * 0.15, my - ms * 0.5, ms * 0.3, ms * 0.5, ms * 0.1)
                fill_stroke(cr, CREAM_(), lw)
                cr.arc(mx, my - ms * 0.5, ms * 0.45, math.pi, 0)
                cr.close_path()
                fill_stroke(cr, (0.92, 0.22, 0.2), lw)
                for dx in (-0.2, 0.15):
                    cr.arc(mx + dx * ms, my - ms * 0.72, ms * 0.08, 0, 2 * math.pi)
                    set_rgb(cr, WHITE)
                    cr.fill()
    elif t == 3:
        _sun(cr, w * 0.8, h * 0.15, h * 0.07, lw)
        _waves(cr, w, hy - h * 0.08, h * 0.008, (0.15, 0.62, 0.85), lw)
        if props:
            sx, sy, ss = w * 0.55, hy - h * 0.07, h * 0.2
            cr.move_to(sx - ss, sy - ss * 0.2)
            cr.line_to(sx + ss, sy - ss * 0.2)
            cr.line_to(sx + ss * 0.7, sy + ss * 0.1)
            cr.line_to(sx - ss * 0.75, sy + ss * 0.1)
            cr.close_path()
            fill_stroke(cr, (0.55, 0.32, 0.18), lw)
            cr.move_to(sx, sy - ss * 0.2)
            cr.line_to(sx, sy - ss * 1.3)
            cr.set_line_width(lw * 1.5)
            set_rgb(cr, INK)
            cr.stroke()
            cr.move_to(sx + lw, sy - ss * 1.2)
            cr.curve_to(sx + ss * 0.7, sy - ss * 1.0, sx + ss * 0.7, sy - ss * 0.5, sx + lw, sy - ss * 0.35)
            cr.close_path()
            fill_stroke(cr, WHITE, lw)
            rrect(cr, sx - ss * 0.3, sy - ss * 1.45, ss * 0.3, ss * 0.16, lw)
            fill_stroke(cr, (0.15, 0.15, 0.15), lw * 0.5)
        _waves(cr, w, hy + h * 0.02, h * 0.01, (0.25, 0.80, 0.90), lw, 1.0)
        _hills(cr, w, h, hy + h * 0.14, h * 0.02, g0, g1, rnd, lw, 1)
        if props:
            _palm(cr, w * 0.1, hy + h * 0.32, h * 0.45, lw)
            _palm(cr, w * 0.88, hy + h * 0.35, h * 0.38, lw)
    elif t == 4:
        for px, py, pr, col in ((0.18, 0.2, 0.09, (0.95, 0.55, 0.35)), (0.78, 0.3, 0.06, (0.55, 0.8, 0.95))):
            cr.arc(w * px, h * py, h * pr, 0, 2 * math.pi)
            fill_stroke(cr, rgrad(w * px - h * pr * 0.3, h * py - h * pr * 0.3, h * pr * 1.3,
                                  [(0, lighter(col, 0.4)), (1, darker(col, 0.2))]), lw)
        cr.save()
        cr.translate(w * 0.18, h * 0.2)
        cr.scale(1, 0.25)
        cr.arc(0, 0, h * 0.15, 0, 2 * math.pi)
        cr.restore()
        cr.set_line_width(lw * 1.5)
        set_rgb(cr, (1, 0.85, 0.55))
        cr.stroke()
        if props:
            rx, ry, rs = w * 0.55, h * 0.3, h * 0.15
            cr.save()
            cr.translate(rx, ry)
            cr.rotate(0.6)
            cr.move_to(0, -rs)
            cr.curve_to(rs * 0.35, -rs * 0.6, rs * 0.3, rs * 0.3, rs * 0.25, rs * 0.5)
            cr.line_to(-rs * 0.25, rs * 0.5)
            cr.curve_to(-rs * 0.3, rs * 0.3, -rs * 0.35, -rs * 0.6, 0, -rs)
            fill_stroke(cr, (0.92, 0.92, 0.96), lw)
            cr.arc(0, -rs * 0.3, rs * 0.12, 0, 2 * math.pi)
            fill_stroke(cr, (0.45, 0.75, 1), lw * 0.6)
            cr.move_to(-rs * 0.18, rs * 0.5)
            cr.line_to(0, rs * 1.0)
            cr.line_to(rs * 0.18, rs * 0.5)
            cr.close_path()
            fill_stroke(cr, (1, 0.6, 0.1), lw * 0.6)
            cr.restore()
        _hills(cr, w, h, hy + h * 0.05, h * 0.03, g0, g1, rnd, lw, 2)
        for _ in range(8):
            cx, cy, r = rnd.uniform(0, w), rnd.uniform(hy + h * 0.12, h), rnd.uniform(0.02, 0.05) * h
            cr.save()
            cr.translate(cx, cy)
            cr.scale(1, 0.4)
            cr.arc(0, 0, r, 0, 2 * math.pi)
            cr.restore()
            set_rgb(cr, darker(g1, 0.25))
            cr.fill()
    elif t == 5:
        cr.arc(w * 0.78, h * 0.2, h * 0.12, 0, 2 * math.pi)
        fill_stroke(cr, (1, 0.96, 0.75), lw)
        for _ in range(5):
            _bat(cr, rnd.uniform(0.1, 0.9) * w, rnd.uniform(0.08, 0.45) * h, h * 0.05)
        _hills(cr, w, h, hy, h * 0.05, (0.35, 0.25, 0.4), (0.25, 0.18, 0.3), rnd, lw)
        if props:
            cx = w * 0.25
            cr.rectangle(cx - w * 0.06, hy - h * 0.28, w * 0.12, h * 0.3)
            fill_stroke(cr, (0.28, 0.2, 0.32), lw)
            cr.move_to(cx - w * 0.08, hy - h * 0.28)
            cr.line_to(cx, hy - h * 0.42)
            cr.line_to(cx + w * 0.08, hy - h * 0.28)
            cr.close_path()
            fill_stroke(cr, (0.45, 0.2, 0.5), lw)
            cr.rectangle(cx - w * 0.015, hy - h * 0.22, w * 0.03, h * 0.05)
            set_rgb(cr, (1, 0.85, 0.3))
            cr.fill()
        _hills(cr, w, h, hy + h * 0.1, h * 0.02, g0, g1, rnd, lw)
        if props:
            for x in (0.12, 0.55, 0.85):
                _pumpkin(cr, w * x, hy + h * 0.3 + rnd.uniform(0, h * 0.05), h * 0.22, lw)
    elif t == 6:
        for i in range(6):
            x0 = w * (0.1 + i * 0.16)
            cr.move_to(x0, 0)
            cr.line_to(x0 + (i - 2.5) * w * 0.08 - w * 0.06, hy + h * 0.2)
            cr.line_to(x0 + (i - 2.5) * w * 0.08 + w * 0.06, hy + h * 0.2)
            cr.close_path()
            col = ((1, 0.9, 0.3), (0.4, 0.9, 1), (1, 0.4, 0.8))[i % 3]
            cr.set_source(vgrad(0, hy, [(0, col + (0.45,)), (1, col + (0.0,))]))
            cr.fill()
        if props:
            cr.arc(w * 0.5, h * 0.14, h * 0.09, 0, 2 * math.pi)
            fill_stroke(cr, (0.8, 0.82, 0.9), lw)
            for _ in range(40):
                a, r = rnd.uniform(0, 6.28), rnd.uniform(0, h * 0.08)
                cr.rectangle(w * 0.5 + r * math.cos(a), h * 0.14 + r * math.sin(a), lw * 2.5, lw * 2.5)
                set_rgb(cr, rnd.choice(((1, 1, 1), (0.6, 0.9, 1), (1, 0.8, 1))))
                cr.fill()
            for i in range(10):
                bw = w * rnd.uniform(0.07, 0.11)
                _building(cr, w * i * 0.1 - bw * 0.2, hy + h * 0.02, bw, h * rnd.uniform(0.15, 0.35), lw,
                          (0.30, 0.22, 0.45), rnd)
        rrect(cr, -lw, hy, w + 2 * lw, h - hy + lw, 0)
        set_rgb(cr, g1)
        cr.fill()
        tiles = 10
        for i in range(tiles):
            for j in range(4):
                tx = w * i / tiles
                ty = hy + (h - hy) * j / 4
                cr.rectangle(tx + lw, ty + lw, w / tiles - 2 * lw, (h - hy) / 4 - 2 * lw)
                col = ((0.95, 0.3, 0.7), (0.3, 0.75, 1), (1, 0.85, 0.3))[(i + j) % 3]
                set_rgb(cr, col, 0.55)
                cr.fill()
    elif t == 7:
        for _ in range(18):
            heart_path(cr, rnd.uniform(0, w), rnd.uniform(0, hy), h * rnd.uniform(0.02, 0.05))
            set_rgb(cr, (1, 0.55, 0.72), 0.6)
            cr.fill()
        _hills(cr, w, h, hy, h * 0.05, (1, 0.88, 0.93), (1, 0.78, 0.86), rnd, lw)
        if props:
            hx, hy2, hs = w * 0.7, hy + h * 0.05, h * 0.22
            rrect(cr, hx - hs, hy2 - hs * 0.8, hs * 2, hs * 0.8, hs * 0.05)
            fill_stroke(cr, (1, 0.95, 0.97), lw)
            cr.move_to(hx - hs * 1.15, hy2 - hs * 0.8)
            cr.line_to(hx, hy2 - hs * 1.5)
            cr.line_to(hx + hs * 1.15, hy2 - hs * 0.8)
            cr.close_path()
            fill_stroke(cr, (0.95, 0.45, 0.65), lw)
            heart_path(cr, hx, hy2 - hs * 1.05, hs * 0.15)
            set_rgb(cr, WHITE)
            cr.fill()
            rrect(cr, hx - hs * 0.2, hy2 - hs * 0.5, hs * 0.4, hs * 0.5, hs * 0.05)
            fill_stroke(cr, (0.9, 0.55, 0.7), lw * 0.6)
            for x in (-0.7, 0.5):
                cr.rectangle(hx + x * hs, hy2 - hs * 0.6, hs * 0.25, hs * 0.22)
                fill_stroke(cr, (0.7, 0.88, 1.0), lw * 0.6)
            _round_tree(cr, w * 0.18, hy + h * 0.2, h * 0.35, lw, (1, 0.7, 0.82), WHITE, rnd)
        _hills(cr, w, h, hy + h * 0.12, h * 0.02, g0, g1, rnd, lw)
    elif t == 8:
        cr.arc(w * 0.15, h * 0.15, h * 0.07, 0, 2 * math.pi)
        fill_stroke(cr, (1, 0.97, 0.8), lw)
        _hills(cr, w, h, hy, h * 0.04, g0, g1, rnd, lw)
        if props:
            for x, s in ((0.12, 0.4), (0.3, 0.3), (0.72, 0.45), (0.9, 0.32)):
                _pine(cr, w * x, hy + h * 0.2, h * s, lw, snow=True, lights=True, rnd=rnd)
            for i in range(4):
                gx, gy, gs = w * (0.45 + i * 0.06), hy + h * 0.3, h * 0.08
                rrect(cr, gx - gs / 2, gy - gs, gs, gs, gs * 0.1)
                fill_stroke(cr, ((0.9, 0.2, 0.2), (0.2, 0.6, 0.3), (0.3, 0.5, 0.9), (0.95, 0.7, 0.2))[i], lw)
                cr.rectangle(gx - gs * 0.08, gy - gs, gs * 0.16, gs)
                set_rgb(cr, GOLD)
                cr.fill()
        for _ in range(int(w * h / 5000)):
            cr.arc(rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(1, 3) * lw * 0.7, 0, 2 * math.pi)
            set_rgb(cr, WHITE, 0.85)
            cr.fill()
    elif t == 9:
        for _ in range(14):
            cx, cy = rnd.uniform(0, w), rnd.uniform(0, hy)
            star_path(cr, cx, cy, h * 0.015, n=4, rot=0)
            set_rgb(cr, WHITE, 0.8)
            cr.fill()
        _hills(cr, w, h, hy, h * 0.03, (0.98, 0.88, 0.9), (0.95, 0.8, 0.85), rnd, lw, 4)
        if props:
            for x, s in ((0.2, 0.45), (0.55, 0.6), (0.85, 0.4)):
                _cake(cr, w * x, hy + h * 0.15, h * s, lw, rnd)
        _hills(cr, w, h, hy + h * 0.15, h * 0.015, g0, g1, rnd, lw, 6)
        if props:
            for _ in range(10):
                cx, cy, r = rnd.uniform(0, w), rnd.uniform(hy + h * 0.2, h), h * 0.025
                cr.arc(cx, cy, r, 0, 2 * math.pi)
                fill_stroke(cr, rnd.choice(((1, 0.4, 0.5), (0.5, 0.8, 1), (1, 0.85, 0.3), (0.6, 0.9, 0.5))), lw * 0.6)
    elif t == 10:
        _sun(cr, w * 0.82, h * 0.14, h * 0.06, lw)
        _waves(cr, w, hy - h * 0.02, h * 0.006, (0.2, 0.65, 0.85), lw)
        cr.move_to(w * 0.15, hy)
        cr.curve_to(w * 0.25, hy - h * 0.35, w * 0.45, hy - h * 0.38, w * 0.55, hy - h * 0.32)
        cr.line_to(w * 0.62, hy - h * 0.34)
        cr.curve_to(w * 0.75, hy - h * 0.2, w * 0.8, hy - h * 0.05, w * 0.88, hy)
        cr.close_path()
        fill_stroke(cr, vgrad(hy - h * 0.38, hy, [(0, (0.45, 0.72, 0.3)), (1, (0.3, 0.55, 0.2))]), lw)
        _hills(cr, w, h, hy + h * 0.1, h * 0.02, g0, g1, rnd, lw)
        if props:
            _palm(cr, w * 0.12, hy + h * 0.3, h * 0.4, lw)
            sx, sy, ss = w * 0.6, hy + h * 0.28, h * 0.08
            cr.move_to(sx - ss * 3, sy)
            for i in range(1, 13):
                cr.line_to(sx - ss * 3 + i * ss * 0.5, sy + ss * 0.5 * math.sin(i * 0.9))
            cr.set_line_width(ss * 0.5 + 2 * lw)
            set_rgb(cr, INK)
            cr.stroke_preserve()
            cr.set_line_width(ss * 0.5)
            set_rgb(cr, (0.55, 0.85, 0.2))
            cr.stroke()
            hx, hy3 = sx - ss * 3 + 12 * ss * 0.5, sy + ss * 0.5 * math.sin(12 * 0.9)
            cr.arc(hx, hy3, ss * 0.45, 0, 2 * math.pi)
            fill_stroke(cr, (0.55, 0.85, 0.2), lw)
            for dx in (-0.15, 0.15):
                cr.arc(hx + dx * ss, hy3 - ss * 0.12, ss * 0.1, 0, 2 * math.pi)
                fill_stroke(cr, WHITE, lw * 0.4)
    elif t == 11:
        _sun(cr, w * 0.5, hy - h * 0.02, h * 0.12, lw, (1, 0.72, 0.3))
        cr.rectangle(0, hy - h * 0.02, w, h)
        set_rgb(cr, g0)
        cr.fill()
        for k in range(5):
            _waves(cr, w, hy + k * (h - hy) / 5, h * 0.008, mix(g0, g1, k / 5), lw * 0.6, k * 1.3)
        if props:
            bx, by, bs = w * 0.5, hy + h * 0.18, h * 0.18
            cr.move_to(bx - bs * 1.2, by - bs * 0.3)
            cr.line_to(bx + bs * 1.2, by - bs * 0.3)
            cr.curve_to(bx + bs * 1.0, by + bs * 0.2, bx - bs * 1.0, by + bs * 0.2, bx - bs * 1.2, by - bs * 0.3)
            fill_stroke(cr, (0.98, 0.55, 0.2), lw)
            # the tiger's head in the boat
            tx, ty = bx + bs * 0.4, by - bs * 0.55
            for dx in (-0.28, 0.28):
                cr.arc(tx + dx * bs, ty - bs * 0.25, bs * 0.12, 0, 2 * math.pi)
                fill_stroke(cr, (1, 0.6, 0.15), lw)
            cr.arc(tx, ty, bs * 0.32, 0, 2 * math.pi)
            fill_stroke(cr, (1, 0.6, 0.15), lw)
            for dx in (-0.12, 0.12):
                cr.arc(tx + dx * bs, ty - bs * 0.05, bs * 0.04, 0, 2 * math.pi)
                set_rgb(cr, INK)
                cr.fill()
            for dx in (-0.2, 0, 0.2):
                cr.move_to(tx + dx * bs, ty - bs * 0.3)
                cr.line_to(tx + dx * bs, ty - bs * 0.18)
            cr.set_line_width(lw)
            cr.stroke()
            cr.arc(tx, ty + bs * 0.12, bs * 0.12, 0, 2 * math.pi)
            set_rgb(cr, WHITE)
            cr.fill()
            cr.arc(bx - bs * 0.5, by - bs * 0.6, bs * 0.2, 0, 2 * math.pi)
            fill_stroke(cr, (1, 0.85, 0.7), lw)
    elif t == 12:
        _sun(cr, w * 0.2, h * 0.15, h * 0.06, lw)
        _hills(cr, w, h, hy, h * 0.05, (0.6, 0.85, 0.4), (0.45, 0.72, 0.3), rnd, lw)
        if props:
            bx, by, bs = w * 0.72, hy + h * 0.05, h * 0.22
            cr.rectangle(bx - bs, by - bs, bs * 2, bs)
            fill_stroke(cr, (0.85, 0.22, 0.18), lw)
            cr.move_to(bx - bs * 1.15, by - bs)
            cr.line_to(bx, by - bs * 1.6)
            cr.line_to(bx + bs * 1.15, by - bs)
            cr.close_path()
            fill_stroke(cr, (0.65, 0.15, 0.12), lw)
            cr.rectangle(bx - bs * 0.35, by - bs * 0.7, bs * 0.7, bs * 0.7)
            fill_stroke(cr, WHITE, lw)
            cr.move_to(bx - bs * 0.35, by - bs * 0.7)
            cr.line_to(bx + bs * 0.35, by)
            cr.move_to(bx + bs * 0.35, by - bs * 0.7)
            cr.line_to(bx - bs * 0.35, by)
            cr.set_line_width(lw)
            set_rgb(cr, INK)
            cr.stroke()
        _hills(cr, w, h, hy + h * 0.1, h * 0.015, g0, g1, rnd, lw)
        if props:
            for x in range(12):
                fx = w * (x + 0.5) / 12
                cr.rectangle(fx - lw, hy + h * 0.08, lw * 2, h * 0.09)
                set_rgb(cr, (0.65, 0.45, 0.25))
                cr.fill()
            cr.rectangle(0, hy + h * 0.1, w, lw * 2)
            cr.rectangle(0, hy + h * 0.14, w, lw * 2)
            cr.fill()
            for _ in range(5):
                cx, cy = rnd.uniform(0.05, 0.95) * w, rnd.uniform(hy + h * 0.22, h * 0.95)
                cr.save()
                cr.translate(cx, cy)
                cr.scale(0.8, 1)
                cr.arc(0, 0, h * 0.03, 0, 2 * math.pi)
                cr.restore()
                fill_stroke(cr, (1, 0.97, 0.88), lw * 0.7)
    elif t == 13:
        for i in range(14):
            bw = w * rnd.uniform(0.06, 0.1)
            _building(cr, w * i * 0.075 - bw * 0.3, hy + h * 0.02, bw, h * rnd.uniform(0.18, 0.5), lw,
                      mix((0.55, 0.62, 0.75), (0.40, 0.48, 0.62), rnd.random()), rnd)
        cr.rectangle(0, hy, w, h - hy)
        cr.set_source(vgrad(hy, h, [(0, g0), (1, g1)]))
        cr.fill()
        for i in range(10):
            cr.rectangle(w * (i + 0.2) / 10, hy + (h - hy) * 0.5, w * 0.05, lw * 2)
            set_rgb(cr, WHITE, 0.8)
            cr.fill()
        if props:
            cx, cy, cs = w * 0.2, hy + h * 0.28, h * 0.09
            rrect(cr, cx - cs, cy - cs * 0.7, cs * 2, cs * 1.4, cs * 0.15)
            fill_stroke(cr, (0.55, 0.35, 0.2), lw)
            rrect(cr, cx - cs * 0.35, cy - cs * 1.0, cs * 0.7, cs * 0.4, cs * 0.1)
            cr.set_line_width(lw * 1.5)
            set_rgb(cr, INK)
            cr.stroke()
    elif t == 14:
        _sun(cr, w * 0.5, hy - h * 0.05, h * 0.13, lw, (1, 0.6, 0.25))
        _waves(cr, w, hy - h * 0.03, h * 0.006, (0.85, 0.45, 0.45), lw)
        _waves(cr, w, hy + h * 0.04, h * 0.008, (0.9, 0.55, 0.45), lw, 2)
        _hills(cr, w, h, hy + h * 0.14, h * 0.015, g0, g1, rnd, lw, 1)
        if props:
            _palm(cr, w * 0.9, hy + h * 0.34, h * 0.45, lw)
            ux, uy, us = w * 0.2, hy + h * 0.3, h * 0.16
            cr.move_to(ux, uy)
            cr.line_to(ux + us * 0.2, uy - us * 1.2)
            cr.set_line_width(lw * 1.5)
            set_rgb(cr, INK)
            cr.stroke()
            cr.arc(ux + us * 0.2, uy - us * 1.2, us, math.pi, 0)
            cr.close_path()
            fill_stroke(cr, (0.95, 0.3, 0.3), lw)
            for k in (1, 3):
                cr.move_to(ux + us * 0.2, uy - us * 1.2)
                cr.arc(ux + us * 0.2, uy - us * 1.2, us, math.pi + k * math.pi / 5, math.pi + (k + 1) * math.pi / 5)
                cr.close_path()
                set_rgb(cr, WHITE)
                cr.fill()
            cr.arc(w * 0.4, hy + h * 0.28, h * 0.05, 0, 2 * math.pi)
            fill_stroke(cr, (0.35, 0.75, 0.35), lw)
            cr.arc(w * 0.4, hy + h * 0.28, h * 0.05, -0.3, 0.3)
            cr.line_to(w * 0.4, hy + h * 0.28)
            set_rgb(cr, (0.95, 0.3, 0.3))
            cr.fill()
    return accent


def CREAM_():
    return (1.0, 0.96, 0.86)


def emblem(cr, cx, cy, s, world):
    """A round badge with the world's sign, for cards and start pictures."""
    from .glyphs import glyph
    name, sky0, sky1, g0, g1, accent = theme(world)
    lw = s * 0.08
    cr.arc(cx, cy, s, 0, 2 * math.pi)
    fill_stroke(cr, rgrad(cx - s * 0.3, cy - s * 0.3, s * 1.4, [(0, lighter(accent, 0.5)), (1, accent)]), lw)
    cr.arc(cx, cy, s * 0.8, 0, 2 * math.pi)
    set_rgb(cr, WHITE, 0.35)
    cr.set_line_width(lw * 0.6)
    cr.stroke()
    t = world if world >= 1 else 0
    sign = {0: "heart", 1: "star", 2: "star", 3: "coin", 4: "star", 5: "star", 6: "music",
            7: "heart", 8: "gift", 9: "heart", 10: "eye", 11: "clock", 12: "bomb", 13: "trophy",
            14: "heart"}[t]
    glyph(cr, sign, cx, cy, s * 0.55)


def _mini_prop(cr, t, x, y, s, lw, rnd):
    """One small landmark of the world's theme standing on (x, y)."""
    if t in (1, 8):
        _pine(cr, x, y, s, lw, snow=True, lights=(t == 8), rnd=rnd)
    elif t in (0, 7):
        _round_tree(cr, x, y, s, lw, (0.98, 0.70, 0.80) if rnd.random() < 0.6 else (0.45, 0.75, 0.35), WHITE, rnd)
    elif t == 2:
        _round_tree(cr, x, y, s, lw, mix((0.30, 0.65, 0.22), (0.20, 0.50, 0.18), rnd.random()))
    elif t in (3, 10, 14):
        _palm(cr, x, y, s, lw)
    elif t == 4:
        cr.arc(x, y - s * 0.3, s * 0.3, 0, 2 * math.pi)
        fill_stroke(cr, rgrad(x - s * 0.1, y - s * 0.4, s * 0.4, [(0, (0.8, 0.75, 0.9)), (1, (0.45, 0.4, 0.6))]), lw)
    elif t == 5:
        _pumpkin(cr, x, y, s * 0.7, lw)
    elif t == 6:
        star_path(cr, x, y - s * 0.3, s * 0.3)
        fill_stroke(cr, rnd.choice(((1, 0.85, 0.3), (0.4, 0.9, 1), (1, 0.4, 0.8))), lw)
    elif t == 9:
        _cake(cr, x, y, s * 0.6, lw, rnd)
    elif t == 11:
        for k in range(2):
            cr.arc(x + k * s * 0.3, y - s * 0.1, s * 0.15, math.pi, 0)
            set_rgb(cr, WHITE, 0.8)
            cr.set_line_width(lw)
            cr.stroke()
    elif t == 12:
        cr.save()
        cr.translate(x, y - s * 0.2)
        cr.scale(0.8, 1)
        cr.arc(0, 0, s * 0.18, 0, 2 * math.pi)
        cr.restore()
        fill_stroke(cr, (1, 0.97, 0.88), lw)
    elif t == 13:
        _building(cr, x - s * 0.2, y, s * 0.4, s * rnd.uniform(0.6, 1.0), lw, (0.55, 0.62, 0.75), rnd)


# Where the level map's design coordinates (480 x 320, y up) land on its picture: phones show
# the picture's whole width across the screen and its vertical range [1/18, 17/18], which gives
# the 4:3 picture the screen's 3:2 shape (the game's addBackGroundInfoPhoneByPad, used on every
# phone-sized screen, wide ones included).
MAP_CROP = 1 / 18


def map_pixel(x, y, w, h):
    return w * x / 480, h * (MAP_CROP + (1 - y / 320) * (1 - 2 * MAP_CROP))


def _near_polyline(x, y, pts, d):
    """Whether (x, y) lies within d of the polyline pts."""
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        dx, dy = x1 - x0, y1 - y0
        n2 = dx * dx + dy * dy
        t = 0.0 if n2 == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / n2))
        if math.hypot(x - x0 - t * dx, y - y0 - t * dy) < d:
            return True
    return False


def map_scene(cr, w, h, world, rnd, points):
    """Level map backdrop: the world's ground with its horizon along the top edge, a trail
    through the world's path points (straight from point to point, as the game walks it) with
    a clearing at every node for the game's markers, and landmarks beside the trail."""
    name, sky0, sky1, g0, g1, accent = theme(world)
    t = world if world >= 1 else 0
    lw = max(1.5, min(w, h) * 0.004)
    cr.rectangle(0, 0, w, h)
    cr.set_source(vgrad(0, h, [(0, g0), (1, g1)]))
    cr.fill()
    band = h * 0.11                      # below the cropped top, above the highest node (y 295)
    cr.save()
    cr.rectangle(0, 0, w, band)
    cr.clip()
    scene(cr, w, band * 2.2, world, rnd, horizon=0.45, props=False)
    cr.restore()
    cr.move_to(0, band)
    cr.line_to(w, band)
    cr.set_line_width(lw)
    set_rgb(cr, INK)
    cr.stroke()
    # soft patches of lighter ground
    for _ in range(10):
        x, y, r = rnd.uniform(0, w), rnd.uniform(band, h), rnd.uniform(0.06, 0.14) * w
        cr.save()
        cr.translate(x, y)
        cr.scale(1, 0.45)
        cr.arc(0, 0, r, 0, 2 * math.pi)
        cr.restore()
        set_rgb(cr, lighter(g0, 0.25), 0.35)
        cr.fill()
    pts = [map_pixel(x, y, w, h) for x, y, kind in points]
    nodes = [map_pixel(x, y, w, h) for x, y, kind in points if kind != 4]
    # Landmarks first, kept clear of the trail and the nodes (drawn from the top down).
    spots = []
    for _ in range(400):
        if len(spots) >= 18:
            break
        x, y = rnd.uniform(0.04, 0.96) * w, rnd.uniform(band + h * 0.1, h * (1 - MAP_CROP))
        if _near_polyline(x, y, pts, h * 0.075) or any(math.hypot(x - a, y - b) < h * 0.12 for a, b in nodes):
            continue
        if all((x - a) ** 2 + (y - b) ** 2 > (h * 0.12) ** 2 for a, b in spots):
            spots.append((x, y))
    for x, y in sorted(spots, key=lambda p: p[1]):
        _mini_prop(cr, t, x, y, h * rnd.uniform(0.06, 0.09), lw, rnd)
    # The trail: an outlined sandy band with a dashed middle line.
    path = lighter(mix(g0, (0.95, 0.82, 0.58), 0.65), 0.15)
    for width, col in ((h * 0.034, INK), (h * 0.026, path)):
        cr.move_to(*pts[0])
        for p in pts[1:]:
            cr.line_to(*p)
        cr.set_line_width(width)
        set_rgb(cr, col)
        cr.stroke()
    cr.move_to(*pts[0])
    for p in pts[1:]:
        cr.line_to(*p)
    cr.set_line_width(h * 0.005)
    cr.set_dash([h * 0.016, h * 0.014])
    set_rgb(cr, WHITE, 0.85)
    cr.stroke()
    cr.set_dash([])
    # A clearing at every node: the game puts a 10 x 9.4 marker there, a boss's or the
    # player's 32 x 32 picture on the boss node and the start.
    for i, (x, y) in enumerate(nodes):
        r = h * (0.05 if i in (0, len(nodes) - 1) else 0.035)
        cr.save()
        cr.translate(x, y)
        cr.scale(1, 0.8)
        cr.arc(0, 0, r, 0, 2 * math.pi)
        cr.restore()
        fill_stroke(cr, lighter(path, 0.25), lw)
