"""Pictures of the play screen's heads-up display drawn over the field."""
import math

from .style import INK, WHITE, GOLD, GOLD_DARK, PALETTE, set_rgb, vgrad, rgrad, fill_stroke, rrect, \
    star_path, candy_box, lighter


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
