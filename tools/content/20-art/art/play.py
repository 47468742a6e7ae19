"""Pictures of the play screen's heads-up display drawn over the field."""
import math

from .style import INK, WHITE, GOLD, GOLD_DARK, PALETTE, set_rgb, vgrad, rgrad, fill_stroke, rrect, \
    star_path, candy_box, lighter, darker


def _bulbs(cr, points, r, frame, lw):
    """Marquee bulbs: two of every four lit, the lit pair moving on by one each frame."""
    for i, (x, y) in enumerate(points):
        lit = (i - frame) % 4 < 2
        cr.arc(x, y, r, 0, 2 * math.pi)
        if lit:
            fill_stroke(cr, rgrad(x - r * 0.3, y - r * 0.3, r * 1.3, [(0, (1, 1, 0.85)), (1, (1, 0.78, 0.2))]), lw)
            cr.arc(x, y, r * 2.2, 0, 2 * math.pi)
            cr.set_source(rgrad(x, y, r * 2.2, [(0, (1, 0.95, 0.6, 0.45)), (1, (1, 0.9, 0.5, 0))]))
            cr.fill()
        else:
            fill_stroke(cr, (0.62, 0.42, 0.22), lw)


def d_startboard(cr, w, h, arg, lang, rnd):
    """Count-down sign behind the game's title ("Please Find these things", "Treasures!!",
    "Challenge the BOSS"), frames side by side. The game writes the title in blue, or yellow in
    treasure levels, across a band from 22 % to 61 % of the height: a dark plate there carries
    both. Marquee bulbs chase round the rim and three stars twinkle below the plate."""
    n = arg
    fw = w / n
    for f in range(n):
        x0 = fw * f
        cr.save()
        cr.rectangle(x0, 0, fw, h)
        cr.clip()
        lw = h * 0.025
        candy_box(cr, x0 + fw * 0.012, h * 0.05, fw * 0.976, h * 0.88, h * 0.2, PALETTE["orange"], lw=lw)
        px, py, pw, ph = x0 + fw * 0.028, h * 0.17, fw * 0.944, h * 0.5
        rrect(cr, px, py, pw, ph, h * 0.12)
        fill_stroke(cr, vgrad(py, py + ph, [(0, (0.17, 0.11, 0.22)), (1, (0.09, 0.05, 0.13))]), lw * 0.7, GOLD_DARK)
        rrect(cr, px + lw, py + lw, pw - 2 * lw, ph * 0.35, h * 0.08)
        set_rgb(cr, WHITE, 0.07)
        cr.fill()
        top = [(x0 + fw * (0.06 + 0.88 * i / 19), h * 0.11) for i in range(20)]
        bottom = [(x0 + fw * (0.06 + 0.88 * i / 19), h * 0.86) for i in range(20) if not 6 <= i <= 13]
        _bulbs(cr, top + bottom[::-1], h * 0.024, f, lw * 0.4)
        for k, dx in enumerate((-0.09, 0, 0.09)):
            twinkle = 0.8 + 0.25 * math.sin((f + k * 1.3) / n * 2 * math.pi)
            star_path(cr, x0 + fw * (0.5 + dx), h * (0.79 if k == 1 else 0.81), h * 0.085 * twinkle * (1.2 if k == 1 else 1))
            fill_stroke(cr, vgrad(h * 0.7, h * 0.9, [(0, (1, 0.95, 0.5)), (1, GOLD)]), lw * 0.6)
        cr.restore()


def frame_world(name):
    """Background index whose top frame is named `name` ("0" ... "14"); None for the warning
    frame "15". The inverse of the game's top-frame numbering: 15 - i for indexes 1 ... 11,
    14 - i for 12 ... 14, 3 for -1."""
    n = int(name)
    if n == 15:
        return None
    if n == 3:
        return -1
    return 15 - n if n >= 4 else 14 - n


def _hud_band(cr, x, y, w, h, top, bottom, edge, lw):
    """One band of the HUD frame: a rail along the top 60 % of the height with a scalloped
    edge of pennants hanging below it."""
    rail = h * 0.58
    cr.rectangle(x - lw, y - lw, w + 2 * lw, rail + lw)
    fill_stroke(cr, vgrad(y, y + rail, [(0, top), (1, bottom)]), lw)
    cr.rectangle(x, y + rail * 0.12, w, rail * 0.22)
    set_rgb(cr, WHITE, 0.28)
    cr.fill()
    n = max(8, int(w / (h * 0.9)))
    pw = w / n
    for i in range(n):
        cr.move_to(x + i * pw + pw * 0.08, y + rail)
        cr.line_to(x + (i + 1) * pw - pw * 0.08, y + rail)
        cr.line_to(x + (i + 0.5) * pw, y + h * 0.95)
        cr.close_path()
        fill_stroke(cr, edge[i % len(edge)], lw * 0.8)
    return rail, n, pw


def d_topframe(cr, w, h, rows, lang, rnd):
    """The play screen's top frame, one row per frame name "0" ... "15" from the top: the
    band of a world in its colours, or (15) the low-time warning in red and yellow. The game
    draws it at the screen's width x 55 behind the field, once along the top and once turned
    over along the bottom."""
    from .scenes import theme
    rh = h / rows
    for r in range(rows):
        y = r * rh
        world = frame_world(str(r))
        lw = rh * 0.035
        cr.save()
        cr.rectangle(0, y, w, rh)
        cr.clip()
        if world is None:
            rail, n, pw = _hud_band(cr, 0, y, w, rh, (1.0, 0.45, 0.35), (0.78, 0.08, 0.10),
                                    [(1.0, 0.85, 0.15), (0.95, 0.2, 0.15)], lw)
            cr.save()
            cr.rectangle(0, y + rail * 0.45, w, rail * 0.45)
            cr.clip()
            for i in range(int(w / (rail * 0.8)) + 2):
                x = i * rail * 0.8
                cr.move_to(x, y + rail)
                cr.line_to(x + rail * 0.4, y + rail)
                cr.line_to(x + rail * 0.8, y + rail * 0.4)
                cr.line_to(x + rail * 0.4, y + rail * 0.4)
                cr.close_path()
            set_rgb(cr, (1.0, 0.85, 0.15))
            cr.fill()
            cr.restore()
            for i in range(1, 4):
                cr.arc(w * i / 4, y + rail * 0.32, rail * 0.16, 0, 2 * math.pi)
                fill_stroke(cr, rgrad(w * i / 4, y + rail * 0.25, rail * 0.2, [(0, (1, 1, 0.8)), (1, (1, 0.7, 0.1))]), lw * 0.7)
                from .glyphs import glyph
                glyph(cr, "!", w * i / 4, y + rail * 0.32, rail * 0.1)
        else:
            name, sky0, sky1, g0, g1, accent = theme(world)
            top, bottom = lighter(accent, 0.35), accent
            edge = [lighter(accent, 0.55), (1.0, 0.95, 0.80), mix_warm(g0)]
            rail, n, pw = _hud_band(cr, 0, y, w, rh, top, bottom, edge, lw)
            for i in range(n):
                cx = (i + 0.5) * pw
                cr.arc(cx, y + rail * 0.6, rail * 0.09, 0, 2 * math.pi)
                fill_stroke(cr, (1.0, 0.95, 0.75), lw * 0.5)
        cr.restore()


def mix_warm(c):
    """A ground colour lifted towards cream, for the pennants."""
    return tuple(c[i] + (1.0 - c[i]) * 0.25 for i in range(3))


def d_stageboard(cr, w, h, world, lang, rnd):
    """Board of the stage label ("1-3") in the world's colour: a dark plate in the middle for
    the game's white text, a small flag at its left end."""
    from .scenes import theme
    accent = theme(world)[5]
    lw = h * 0.055
    candy_box(cr, w * 0.03, h * 0.07, w * 0.94, h * 0.8, h * 0.3, (lighter(accent, 0.35), accent), lw=lw)
    rrect(cr, w * 0.15, h * 0.19, w * 0.7, h * 0.54, h * 0.2)
    fill_stroke(cr, vgrad(h * 0.19, h * 0.73, [(0, darker(accent, 0.55)), (1, darker(accent, 0.7))]), lw * 0.6, INK)
    fx, fy = w * 0.08, h * 0.47
    cr.move_to(fx, fy + h * 0.2)
    cr.line_to(fx, fy - h * 0.24)
    cr.set_line_width(lw * 0.8)
    set_rgb(cr, INK)
    cr.stroke()
    cr.move_to(fx, fy - h * 0.24)
    cr.line_to(fx + w * 0.055, fy - h * 0.13)
    cr.line_to(fx, fy - h * 0.02)
    cr.close_path()
    fill_stroke(cr, (1.0, 0.85, 0.2), lw * 0.45)
