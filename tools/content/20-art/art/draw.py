"""One drawer per manifest kind: `DRAWERS[kind](cr, w, h, arg, lang, rnd)` paints an entry."""
import math

from . import scenes
from .chars import portrait, talkhead, hero_frame, face
from .glyphs import glyph
from .play import d_startboard, d_topframe, d_stageboard
from .menu import d_globe, d_title, d_shadow, d_vseffect, d_vsplayer
from .style import INK, WHITE, GOLD, GOLD_DARK, PALETTE, set_rgb, vgrad, rgrad, fill_stroke, rrect, \
    star_path, heart_path, candy_box, panel, text, rays, cloud, lighter, darker, mix, gloss

# Words drawn inside pictures, per locale folder.
WORDS = {
    "more": ("More levels", "更多关卡", "更多關卡"),
    "soon": ("Coming soon", "敬请期待", "敬請期待"),
    "loading": ("Loading...", "加载中...", "載入中..."),
    "tips": ("Notice", "提示", "提示"),
    "share": ("Share", "分享", "分享"),
    "follow": ("Follow", "关注", "關注"),
    "done": ("DONE", "完成", "完成"),
    "unlocked": ("UNLOCKED", "已解锁", "已解鎖"),
    "levelup": ("LEVEL UP!", "升级啦!", "升級啦!"),
    "win": ("YOU WIN!", "你赢了!", "你贏了!"),
    "lose": ("YOU LOSE", "你输了", "你輸了"),
    "back": ("Back", "返回", "返回"),
    "findit": ("Find it!", "找找看!", "找找看!"),
    "tut1": ("Find the things shown on the board", "找出下方面板上的物品", "找出下方面板上的物品"),
    "tut2": ("Tap a thing to collect it", "点击物品即可收集", "點擊物品即可收集"),
    "tut3": ("Wrong taps cost time!", "点错会扣时间!", "點錯會扣時間!"),
    "tut4": ("Coins and hourglasses help you", "金币和沙漏会帮助你", "金幣和沙漏會幫助你"),
    "tut5": ("Use items when you are stuck", "找不到时使用道具", "找不到時使用道具"),
}
LANG_INDEX = {"en": 0, "cn": 1, "zhk": 2}


def word(key, lang):
    return WORDS[key][LANG_INDEX[lang or "en"]]


def d_backdrop(cr, w, h, arg, lang, rnd):
    if arg == "start":
        scenes.scene(cr, w, h, 0, rnd, horizon=0.66)
        cr.rectangle(0, 0, w, h)
        cr.set_source(rgrad(w / 2, h * 0.45, w * 0.7, [(0, (1, 1, 1, 0.0)), (1, (0.2, 0.1, 0.3, 0.35))]))
        cr.fill()
    elif arg == "choose":
        cr.rectangle(0, 0, w, h)
        cr.set_source(vgrad(0, h, [(0, (0.22, 0.14, 0.30)), (0.6, (0.42, 0.26, 0.45)), (1, (0.25, 0.15, 0.22))]))
        cr.fill()
        # theatre curtains and a stage floor for the card strip
        for sx in (0, 1):
            for k in range(5):
                x = (w * 0.03 * k) if sx == 0 else w - w * 0.03 * (k + 1)
                cr.rectangle(x, 0, w * 0.03, h * 0.78)
                set_rgb(cr, mix((0.75, 0.12, 0.18), (0.5, 0.05, 0.1), (k % 2) * 0.6))
                cr.fill()
        cr.move_to(0, 0)
        for i in range(13):
            cr.curve_to(w * (i + 0.3) / 12, h * 0.12, w * (i + 0.7) / 12, h * 0.12, w * (i + 1) / 12, 0)
        cr.close_path()
        fill_stroke(cr, (0.8, 0.15, 0.2), max(2, w * 0.003))
        cr.rectangle(0, h * 0.78, w, h * 0.22)
        cr.set_source(vgrad(h * 0.78, h, [(0, (0.75, 0.5, 0.3)), (1, (0.5, 0.3, 0.18))]))
        cr.fill()
        for i in range(16):
            cr.move_to(w * i / 15, h * 0.78)
            cr.line_to(w * (i - 7.5) / 7 + w / 2, h)
        cr.set_line_width(max(1, w * 0.002))
        set_rgb(cr, (0.4, 0.25, 0.15), 0.6)
        cr.stroke()
        for _ in range(60):
            cr.arc(rnd.uniform(0.1, 0.9) * w, rnd.uniform(0.15, 0.7) * h, rnd.uniform(1, 3), 0, 2 * math.pi)
            set_rgb(cr, (1, 0.95, 0.7), rnd.uniform(0.2, 0.6))
            cr.fill()
    else:
        cr.rectangle(0, 0, w, h)
        cr.set_source(vgrad(0, h, [(0, (1.0, 0.86, 0.55)), (1, (1.0, 0.62, 0.35))]))
        cr.fill()
        rays(cr, w / 2, h * 0.45, w, 18, (1, 1, 0.9), 0.35, 0.0, 0.55)
        for _ in range(25):
            star_path(cr, rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(4, 12))
            set_rgb(cr, WHITE, 0.5)
            cr.fill()


def d_dark(cr, w, h, arg, lang, rnd):
    cr.rectangle(0, 0, w, h)
    set_rgb(cr, (0.04, 0.03, 0.08))
    cr.fill()


def d_objcard(cr, w, h, arg, lang, rnd):
    rays(cr, w / 2, h / 2, w * 0.55, 16, (1, 0.95, 0.6), 0.55, 0.0, 0.5)
    bw, bh = w * 0.8, h * 0.42
    x, y = (w - bw) / 2, (h - bh) / 2
    candy_box(cr, x, y, bw, bh, bh * 0.25, PALETTE["orange"], lw=w * 0.012)
    rrect(cr, x + bw * 0.05, y + bh * 0.14, bw * 0.9, bh * 0.72, bh * 0.18)
    # dark enough for the game's green (story) and yellow (treasure) banner text
    fill_stroke(cr, vgrad(y, y + bh, [(0, (0.36, 0.20, 0.14)), (1, (0.24, 0.12, 0.08))]), w * 0.006, GOLD_DARK)
    for sx in (-1, 1):
        cr.move_to(w / 2 + sx * bw * 0.5, y + bh * 0.35)
        cr.line_to(w / 2 + sx * (bw * 0.5 + w * 0.07), y + bh * 0.25)
        cr.line_to(w / 2 + sx * (bw * 0.5 + w * 0.04), y + bh * 0.6)
        cr.line_to(w / 2 + sx * (bw * 0.5 + w * 0.07), y + bh * 0.95)
        cr.line_to(w / 2 + sx * bw * 0.5, y + bh * 0.85)
        cr.close_path()
        fill_stroke(cr, (0.9, 0.3, 0.25), w * 0.01)
    for sx in (-0.3, 0, 0.3):
        star_path(cr, w / 2 + sx * bw, y - h * 0.02 - (0.03 * h if sx == 0 else 0), h * 0.07)
        fill_stroke(cr, GOLD, w * 0.008)


def d_rays(cr, w, h, arg, lang, rnd):
    col = (1, 0.95, 0.7) if arg == "warm" else (1, 0.85, 0.3)
    rays(cr, w / 2, h / 2, w / 2, 12 if arg == "warm" else 16, col, 0.9, 0.0, 0.55)
    cr.arc(w / 2, h / 2, w * 0.18, 0, 2 * math.pi)
    cr.set_source(rgrad(w / 2, h / 2, w * 0.18, [(0, (1, 1, 0.9, 0.9)), (1, (1, 1, 0.9, 0))]))
    cr.fill()


def d_tick(cr, w, h, arg, lang, rnd):
    cr.arc(w / 2, h / 2, w * 0.42, 0, 2 * math.pi)
    fill_stroke(cr, rgrad(w * 0.4, h * 0.35, w * 0.5, [(0, (0.6, 0.95, 0.45)), (1, (0.2, 0.65, 0.15))]), w * 0.05)
    glyph(cr, "ok", w / 2, h / 2, w * 0.3)


def d_cross(cr, w, h, arg, lang, rnd):
    for lwk, col in ((0.26, INK), (0.16, (0.95, 0.22, 0.2))):
        cr.move_to(w * 0.2, h * 0.2)
        cr.line_to(w * 0.8, h * 0.8)
        cr.move_to(w * 0.8, h * 0.2)
        cr.line_to(w * 0.2, h * 0.8)
        cr.set_line_width(w * lwk)
        set_rgb(cr, col)
        cr.stroke()


def d_node(cr, w, h, arg, lang, rnd):
    col = {"basic": PALETTE["blue"], "boss": PALETTE["red"], "special": PALETTE["purple"],
           "finished": PALETTE["yellow"], "notFinished": PALETTE["grey"]}[arg]
    r = min(w, h) * 0.4
    cr.save()
    cr.translate(w / 2, h * 0.52)
    cr.scale(1, 0.82)
    cr.arc(0, h * 0.08, r, 0, 2 * math.pi)
    set_rgb(cr, darker(col[1], 0.3))
    cr.fill()
    cr.arc(0, 0, r, 0, 2 * math.pi)
    cr.restore()
    fill_stroke(cr, vgrad(h * 0.1, h * 0.9, [(0, col[0]), (1, col[1])]), w * 0.05)
    if arg == "boss":
        star_path(cr, w / 2, h * 0.5, r * 0.55)
        fill_stroke(cr, WHITE, w * 0.03)
    elif arg == "special":
        heart_path(cr, w / 2, h * 0.52, r * 0.45)
        fill_stroke(cr, WHITE, w * 0.03)
    elif arg == "finished":
        glyph(cr, "ok", w / 2, h * 0.5, r * 0.6)
    else:
        cr.arc(w / 2, h * 0.5, r * 0.3, 0, 2 * math.pi)
        set_rgb(cr, WHITE, 0.85 if arg == "basic" else 0.5)
        cr.fill()


def d_portrait(cr, w, h, arg, lang, rnd):
    portrait(cr, w, h, arg)


def d_talkhead(cr, w, h, arg, lang, rnd):
    talkhead(cr, w, h, arg)


def d_projector(cr, w, h, arg, lang, rnd):
    """Film projector at the foot of the stage; its lens looks up at the world cards (the
    beam picture starts just above its top, a little right of its centre)."""
    lw = h * 0.035
    for cx in (0.2, 0.8):
        cr.arc(w * cx, h * 0.3, h * 0.24, 0, 2 * math.pi)
        fill_stroke(cr, (0.28, 0.28, 0.34), lw)
        for k in range(3):
            a = k * 2 * math.pi / 3
            cr.arc(w * cx + h * 0.12 * math.cos(a), h * 0.3 + h * 0.12 * math.sin(a), h * 0.05, 0, 2 * math.pi)
            set_rgb(cr, (0.55, 0.55, 0.6))
            cr.fill()
    rrect(cr, w * 0.08, h * 0.42, w * 0.84, h * 0.52, h * 0.14)
    fill_stroke(cr, vgrad(h * 0.42, h * 0.94, [(0, (0.62, 0.62, 0.70)), (1, (0.32, 0.32, 0.38))]), lw)
    gloss(cr, w * 0.1, h * 0.44, w * 0.8, h * 0.48, h * 0.12, alpha=0.3)
    rrect(cr, w * 0.47, h * 0.14, w * 0.16, h * 0.34, h * 0.05)
    fill_stroke(cr, (0.40, 0.40, 0.46), lw)
    cr.save()
    cr.translate(w * 0.55, h * 0.14)
    cr.scale(1, 0.4)
    cr.arc(0, 0, w * 0.085, 0, 2 * math.pi)
    cr.restore()
    fill_stroke(cr, rgrad(w * 0.55, h * 0.14, w * 0.09, [(0, (1, 1, 0.9)), (1, (0.95, 0.8, 0.4))]), lw * 0.8)
    for i in range(4):
        rrect(cr, w * (0.16 + i * 0.07), h * 0.62, w * 0.045, h * 0.16, h * 0.02)
        set_rgb(cr, (0.22, 0.22, 0.26))
        cr.fill()
    cr.arc(w * 0.8, h * 0.68, h * 0.07, 0, 2 * math.pi)
    fill_stroke(cr, (0.95, 0.3, 0.3), lw * 0.6)


def d_beam(cr, w, h, arg, lang, rnd):
    """Light going up from the projector's lens (bottom, a little left of the centre) and
    widening towards the card above."""
    cr.move_to(w * 0.42, h)
    cr.line_to(w * 0.52, h)
    cr.line_to(w, 0)
    cr.line_to(0, 0)
    cr.close_path()
    cr.set_source(vgrad(0, h, [(0, (1, 1, 0.85, 0.05)), (0.7, (1, 1, 0.85, 0.45)), (1, (1, 1, 0.9, 0.8))]))
    cr.fill()


def cairo_linear(x0, y0, x1, y1, stops):
    import cairo
    g = cairo.LinearGradient(x0, y0, x1, y1)
    for t, c in stops:
        g.add_color_stop_rgba(t, *c)
    return g


def d_glow(cr, w, h, arg, lang, rnd):
    cr.save()
    cr.translate(w / 2, h / 2)
    cr.scale(w / 2, h / 2)
    cr.arc(0, 0, 1, 0, 2 * math.pi)
    cr.set_source(rgrad(0, 0, 1, [(0, (1, 0.98, 0.8, 0.75)), (0.55, (1, 0.9, 0.5, 0.3)), (1, (1, 0.9, 0.5, 0))]))
    cr.fill()
    cr.restore()


def d_word(cr, w, h, arg, lang, rnd):
    fill = vgrad(h * 0.2, h * 0.8, [(0, (1, 0.97, 0.5)), (1, (1, 0.55, 0.1))]) if arg == "Ready" else \
        vgrad(h * 0.2, h * 0.8, [(0, (0.7, 1.0, 0.5)), (1, (0.2, 0.7, 0.2))])
    text(cr, arg, w / 2, h / 2, h * 0.72, fill=fill, max_w=w * 0.92, outline=h * 0.12)


def d_counter(cr, w, h, arg, lang, rnd):
    fw = w / 3
    cols = [(0.95, 0.3, 0.3), (1.0, 0.6, 0.15), (0.35, 0.75, 0.95)]
    for i in range(3):
        cx = fw * i + fw / 2
        cr.arc(cx, h / 2, h * 0.44, 0, 2 * math.pi)
        c = cols[i]
        fill_stroke(cr, rgrad(cx - h * 0.12, h * 0.38, h * 0.55, [(0, lighter(c, 0.4)), (1, c)]), h * 0.04)
        text(cr, str(i + 1), cx, h / 2, h * 0.6, fill=WHITE, outline=h * 0.08)


def d_star(cr, w, h, arg, lang, rnd):
    fw = w / 2
    for i in range(2):
        cx = fw * i + fw / 2
        star_path(cr, cx, h * 0.54, h * 0.46, h * 0.22)
        if i == 0:
            fill_stroke(cr, (0.55, 0.5, 0.48), h * 0.05)
        else:
            fill_stroke(cr, vgrad(0, h, [(0, (1, 0.96, 0.5)), (1, (1, 0.6, 0.05))]), h * 0.05)
            cr.arc(cx - h * 0.1, h * 0.42, h * 0.05, 0, 2 * math.pi)
            set_rgb(cr, WHITE, 0.85)
            cr.fill()


def d_hero(cr, w, h, arg, lang, rnd):
    mode, xmas = arg
    n = 4 if mode == "walk" else 7
    fw = w / n
    for i in range(n):
        cr.save()
        cr.rectangle(fw * i, 0, fw, h)
        cr.clip()
        hero_frame(cr, fw * i, fw, h, mode, i, xmas)
        cr.restore()


def d_smoke(cr, w, h, arg, lang, rnd):
    for _ in range(7):
        x, y, r = rnd.uniform(0.3, 0.7) * w, rnd.uniform(0.3, 0.7) * h, rnd.uniform(0.15, 0.25) * w
        cr.arc(x, y, r, 0, 2 * math.pi)
        cr.set_source(rgrad(x - r * 0.3, y - r * 0.3, r * 1.2, [(0, (0.95, 0.95, 0.95, 0.95)), (1, (0.6, 0.6, 0.65, 0.0))]))
        cr.fill()


def d_coin(cr, w, h, arg, lang, rnd):
    glyph(cr, "coin", w / 2, h / 2, w * 0.46)


def d_hourglass(cr, w, h, arg, lang, rnd):
    glyph(cr, "hourglass", w / 2, h / 2, w * 0.46)


def d_chest(cr, w, h, arg, lang, rnd):
    lw = w * 0.05
    rrect(cr, w * 0.08, h * 0.42, w * 0.84, h * 0.5, w * 0.06)
    fill_stroke(cr, (0.75, 0.45, 0.2), lw)
    cr.move_to(w * 0.08, h * 0.45)
    cr.curve_to(w * 0.08, h * 0.05, w * 0.92, h * 0.05, w * 0.92, h * 0.45)
    cr.close_path()
    fill_stroke(cr, (0.85, 0.55, 0.25), lw)
    for x in (0.25, 0.75):
        cr.rectangle(w * x - w * 0.05, h * 0.15, w * 0.1, h * 0.77)
        set_rgb(cr, GOLD)
        cr.fill()
    rrect(cr, w * 0.42, h * 0.36, w * 0.16, h * 0.2, w * 0.03)
    fill_stroke(cr, GOLD, lw * 0.6)


def d_block(cr, w, h, arg, lang, rnd):
    accent = scenes.theme(arg)[5]
    fw = w / 2
    for i in range(2):
        x = fw * i
        col = (lighter(accent, 0.35), accent) if i == 0 else ((1, 0.95, 0.55), (0.95, 0.7, 0.15))
        candy_box(cr, x + fw * 0.06, h * 0.08, fw * 0.88, h * 0.78, h * 0.2, col, lw=h * 0.05)
        rrect(cr, x + fw * 0.15, h * 0.2, fw * 0.7, h * 0.52, h * 0.12)
        fill_stroke(cr, (1, 1, 1, 0.6), h * 0.025, darker(col[1], 0.2))


def d_gamebg(cr, w, h, arg, lang, rnd):
    scenes.scene(cr, w, h, arg, rnd, horizon=0.45, props=True)
    cr.rectangle(0, 0, w, h)
    set_rgb(cr, WHITE, 0.35)
    cr.fill()


def d_startpic(cr, w, h, arg, lang, rnd):
    scenes.scene(cr, w, h, arg, rnd, horizon=0.62)
    cr.rectangle(0, 0, w, h)
    cr.set_source(rgrad(w / 2, h / 2, w * 0.65, [(0, (0, 0, 0, 0)), (1, (0, 0, 0, 0.35))]))
    cr.fill()
    # The game shows its start board and title across the upper half: the emblem sits lower.
    scenes.emblem(cr, w / 2, h * 0.64, h * 0.15, arg)
    rrect(cr, w / 2 - h * 0.09, h * 0.8, h * 0.18, h * 0.1, h * 0.05)
    fill_stroke(cr, (1, 0.97, 0.88), h * 0.008)
    text(cr, "%d" % arg if arg >= 1 else "*", w / 2, h * 0.85, h * 0.07, fill=INK, outline=0)


def d_splash(cr, w, h, arg, lang, rnd):
    cols = {1: (0.50, 0.32, 0.16), 2: (0.42, 0.36, 0.18), 4: (0.55, 0.30, 0.22)}[arg]
    cx, cy = w / 2, h / 2
    cr.new_path()
    n = 22
    for i in range(n + 1):
        a = i * 2 * math.pi / n
        r = w * (0.3 + 0.08 * math.sin(i * 2.7 + arg)) if i % 2 == 0 else w * 0.24
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        (cr.move_to if i == 0 else cr.line_to)(x, y)
    cr.close_path()
    fill_stroke(cr, rgrad(cx - w * 0.1, cy - h * 0.1, w * 0.4, [(0, lighter(cols, 0.2)), (1, cols)]), w * 0.012)
    for _ in range(10):
        a, r = rnd.uniform(0, 6.28), rnd.uniform(0.34, 0.45) * w
        cr.arc(cx + r * math.cos(a), cy + r * math.sin(a), rnd.uniform(0.015, 0.04) * w, 0, 2 * math.pi)
        fill_stroke(cr, cols, w * 0.008)
    for _ in range(6):
        cr.arc(cx + rnd.uniform(-0.15, 0.15) * w, cy + rnd.uniform(-0.15, 0.15) * h, rnd.uniform(0.02, 0.05) * w, 0,
               2 * math.pi)
        set_rgb(cr, lighter(cols, 0.35), 0.7)
        cr.fill()
    # a fly
    fx, fy = cx + w * 0.15, cy - h * 0.2
    for sx in (-1, 1):
        cr.save()
        cr.translate(fx + sx * w * 0.02, fy - h * 0.02)
        cr.scale(1, 0.6)
        cr.arc(0, 0, w * 0.025, 0, 2 * math.pi)
        cr.restore()
        set_rgb(cr, (0.9, 0.95, 1), 0.8)
        cr.fill()
    cr.arc(fx, fy, w * 0.015, 0, 2 * math.pi)
    set_rgb(cr, INK)
    cr.fill()


def d_card(cr, w, h, arg, lang, rnd):
    fw = w / 3
    for f in range(3):
        x0 = fw * f
        lw = h * 0.025
        bx, by, bw, bh = x0 + fw * 0.06, h * 0.06, fw * 0.88, h * 0.86
        cr.save()
        if f == 0:
            rrect(cr, bx - lw * 2, by - lw * 2, bw + lw * 4, bh + lw * 4, h * 0.1)
            cr.set_source(rgrad(x0 + fw / 2, h / 2, fw * 0.7, [(0, (1, 0.95, 0.5, 0.9)), (1, (1, 0.85, 0.3, 0.0))]))
            cr.fill()
        rrect(cr, bx, by, bw, bh, h * 0.08)
        cr.clip()
        cr.translate(bx, by)
        sub = __import__("random").Random(rnd.random())
        if arg == "more":
            cr.rectangle(0, 0, bw, bh)
            cr.set_source(vgrad(0, bh, [(0, (0.6, 0.62, 0.75)), (1, (0.4, 0.4, 0.55))]))
            cr.fill()
            for _ in range(12):
                star_path(cr, sub.uniform(0, bw), sub.uniform(0, bh), sub.uniform(4, 9))
                set_rgb(cr, WHITE, 0.5)
                cr.fill()
        else:
            scenes.scene(cr, bw, bh, arg if arg != 0 else 0, sub, horizon=0.6)
        cr.restore()
        rrect(cr, bx, by, bw, bh, h * 0.08)
        cr.set_line_width(lw * 2.2)
        set_rgb(cr, INK)
        cr.stroke_preserve()
        cr.set_line_width(lw * 1.1)
        set_rgb(cr, (1, 0.85, 0.35) if f == 0 else (0.95, 0.92, 0.85))
        cr.stroke()
        cx, cy = x0 + fw / 2, h * 0.45
        if arg == "more":
            text(cr, word("more", lang), cx, h * 0.42, h * 0.13, lang, max_w=bw * 0.86)
            text(cr, word("soon", lang), cx, h * 0.62, h * 0.08, lang, fill=(1, 0.9, 0.5), max_w=bw * 0.8)
        elif arg == 0:
            cr.arc(cx, cy, h * 0.15, 0, 2 * math.pi)
            fill_stroke(cr, (0.95, 0.45, 0.6), lw)
            glyph(cr, "infinity", cx, cy, h * 0.1)
        else:
            scenes.emblem(cr, cx, h * 0.78, h * 0.1, arg)
            rrect(cr, bx + bw * 0.04, by + bh * 0.04, bh * 0.2, bh * 0.2, bh * 0.06)
            fill_stroke(cr, (1, 0.97, 0.88), lw * 0.7)
            text(cr, str(arg) if arg > 0 else ("S" if arg == -1 else "S2"), bx + bw * 0.04 + bh * 0.1,
                 by + bh * 0.14, bh * 0.12, fill=INK, outline=0, max_w=bh * 0.16)
        if f == 1:
            rrect(cr, bx, by, bw, bh, h * 0.08)
            set_rgb(cr, (0, 0, 0), 0.12)
            cr.fill()
        if f == 2:
            rrect(cr, bx, by, bw, bh, h * 0.08)
            set_rgb(cr, (0.1, 0.1, 0.15), 0.55)
            cr.fill()
            glyph(cr, "lock", cx, h * 0.48, h * 0.17)


def d_map(cr, w, h, arg, lang, rnd):
    """The world's map with its trail; the game draws the nodes and walks the path over it."""
    from .routes import world_points
    scenes.map_scene(cr, w, h, arg, rnd, world_points()[arg])


def d_loading(cr, w, h, arg, lang, rnd):
    """Loading screen; the game writes a tip in rose-brown across a band at 64-74 % of the
    height, so a light plate lies there and the hero stands above it."""
    scenes.scene(cr, w, h, 0, rnd, horizon=0.58)
    cr.rectangle(0, 0, w, h)
    set_rgb(cr, WHITE, 0.25)
    cr.fill()
    cr.save()
    cr.translate(w / 2 - h * 0.14, h * 0.04)
    hero_frame(cr, 0, h * 0.28, h * 0.56, "idle", 2, False)
    cr.restore()
    rrect(cr, w * 0.06, h * 0.615, w * 0.88, h * 0.145, h * 0.05)
    fill_stroke(cr, (1, 0.98, 0.93, 0.9), h * 0.006, (0.85, 0.55, 0.55))
    text(cr, word("loading", lang), w / 2, h * 0.86, h * 0.06, lang, max_w=w * 0.6)
    for i in range(3):
        cr.arc(w / 2 + (i - 1) * h * 0.04, h * 0.93, h * 0.012, 0, 2 * math.pi)
        set_rgb(cr, WHITE, 0.5 + 0.25 * i)
        cr.fill()


PANEL_STYLE = {
    "msg": (PALETTE["wood"], PALETTE["orange"]),
    "win": (PALETTE["wood"], PALETTE["green"]),
    "fail": (PALETTE["grey"], None),  # its labels sit near the top: no title band
    "multi": (PALETTE["wood"], PALETTE["purple"]),
    "mission": (PALETTE["wood"], None),  # the game writes its title and face along the top
    "levelup": (PALETTE["wood"], PALETTE["yellow"]),
}


# End frames: the game writes its yellow labels (level, coins, result line) on a dark band
# across the cream sheet, and the tip in dark ink on the sheet itself. The band's top and
# bottom are fractions of the height from the top.
DARK_BAND = {"win": (0.35, 0.56), "fail": (0.12, 0.22)}


def d_panel(cr, w, h, arg, lang, rnd):
    frame, band = PANEL_STYLE[arg]
    top = h * 0.08
    panel(cr, w * 0.03, top, w * 0.94, h - top - h * 0.04, frame, band)
    if arg in DARK_BAND:
        y0, y1 = DARK_BAND[arg]
        rrect(cr, w * 0.1, h * y0, w * 0.8, h * (y1 - y0), h * 0.04)
        fill_stroke(cr, (0.10, 0.16, 0.30, 0.92), h * 0.004, (1, 1, 1, 0.35))
        for _ in range(14):
            star_path(cr, rnd.uniform(0.13, 0.87) * w, rnd.uniform(y0 + 0.015, y1 - 0.015) * h,
                      h * rnd.uniform(0.004, 0.008))
            set_rgb(cr, WHITE, 0.35)
            cr.fill()
    bw, bh = w * 0.94 * 0.62, (h - top) * 0.16
    by = top - bh * 0.35
    cy = by + bh / 2
    if arg == "msg":
        text(cr, word("tips", lang), w / 2, cy, bh * 0.58, lang, max_w=bw * 0.8)
    elif arg == "levelup":
        text(cr, word("levelup", lang), w / 2, cy, bh * 0.58, lang, max_w=bw * 0.85)
        for sx in (-1, 1):
            star_path(cr, w / 2 + sx * bw * 0.62, cy, bh * 0.4)
            fill_stroke(cr, GOLD, h * 0.008)
    elif arg in ("win", "multi"):
        for i, sx in enumerate((-0.25, 0, 0.25)):
            star_path(cr, w / 2 + sx * bw, cy - (bh * 0.2 if sx == 0 else 0), bh * 0.42)
            fill_stroke(cr, GOLD, h * 0.008)
    elif arg == "fail":
        glyph(cr, "clock", w / 2, h * 0.8, w * 0.1)
    elif arg == "mission":
        pass
    else:
        glyph(cr, "star", w / 2, cy, bh * 0.38)


def d_button(cr, w, h, arg, lang, rnd):
    cols = {"green": PALETTE["green"], "orange": PALETTE["orange"], "lock": PALETTE["grey"],
            "grey": PALETTE["grey"]}[arg]
    candy_box(cr, w * 0.03, h * 0.05, w * 0.94, h * 0.8, h * 0.35, cols, lw=h * 0.06)
    if arg == "lock":
        glyph(cr, "lock", w * 0.85, h * 0.45, h * 0.22)


def d_roundbtn(cr, w, h, arg, lang, rnd):
    col = {"skill": "purple", "store": "orange", "help": "blue", "market": "yellow", "gift": "red",
           "exit": "grey", "friends": "teal", "trophy": "yellow", "star": "pink", "medal": "blue",
           "chat": "green", "menu": "orange", "next": "green", "share": "blue", "ok": "green",
           "sound": "blue", "sound_off": "grey", "music": "purple", "music_off": "grey",
           "pause": "orange"}[arg]
    top, bottom = PALETTE[col]
    r = w * 0.42
    cr.arc(w / 2, h / 2 + w * 0.035, r, 0, 2 * math.pi)
    set_rgb(cr, (0, 0, 0), 0.25)
    cr.fill()
    cr.arc(w / 2, h / 2, r, 0, 2 * math.pi)
    fill_stroke(cr, vgrad(h / 2 - r, h / 2 + r, [(0, top), (1, bottom)]), w * 0.045)
    cr.save()
    cr.translate(w / 2, h * 0.36)
    cr.scale(1, 0.55)
    cr.arc(0, 0, r * 0.72, 0, 2 * math.pi)
    cr.restore()
    set_rgb(cr, WHITE, 0.3)
    cr.fill()
    g = {"share": "share", "market": "market", "friends": "friends", "chat": "chat"}.get(arg, arg)
    if g == "store":
        g = "store"
    glyph(cr, g, w / 2, h / 2, r * 0.55)
    if lang:
        rrect(cr, w * 0.1, h * 0.72, w * 0.8, h * 0.22, h * 0.1)
        fill_stroke(cr, (1, 0.97, 0.88), w * 0.025)
        text(cr, word("share", lang), w / 2, h * 0.83, h * 0.14, lang, fill=INK, outline=0, max_w=w * 0.7)


def d_progress(cr, w, h, arg, lang, rnd):
    if arg == "base":
        rrect(cr, w * 0.01, h * 0.05, w * 0.98, h * 0.9, h * 0.45)
        fill_stroke(cr, vgrad(0, h, [(0, (0.3, 0.22, 0.18)), (1, (0.45, 0.35, 0.3))]), h * 0.1)
    else:
        rrect(cr, w * 0.02, h * 0.12, w * 0.96, h * 0.76, h * 0.38)
        fill_stroke(cr, vgrad(0, h, [(0, (0.75, 1.0, 0.45)), (1, (0.3, 0.75, 0.15))]), 0)
        rrect(cr, w * 0.05, h * 0.18, w * 0.9, h * 0.25, h * 0.12)
        set_rgb(cr, WHITE, 0.5)
        cr.fill()


def d_itemicon(cr, w, h, arg, lang, rnd):
    if lang:
        rrect(cr, w * 0.06, w * 0.06, w * 0.88, h * 0.88, w * 0.2)
        fill_stroke(cr, vgrad(0, h, [(0, (0.55, 0.8, 1)), (1, (0.25, 0.5, 0.9))]), w * 0.04)
        glyph(cr, arg, w / 2, h * 0.42, w * 0.26)
        text(cr, word("share" if arg == "share" else "follow", lang), w / 2, h * 0.78, h * 0.16, lang,
             max_w=w * 0.78)
        return
    if w >= 96:
        rrect(cr, w * 0.06, w * 0.06, w * 0.88, h * 0.88, w * 0.2)
        fill_stroke(cr, vgrad(0, h, [(0, (1, 0.9, 0.6)), (1, (0.98, 0.7, 0.35))]), w * 0.04)
        glyph(cr, arg, w / 2, h / 2, w * 0.32)
    else:
        cr.arc(w / 2, h / 2, w * 0.46, 0, 2 * math.pi)
        fill_stroke(cr, rgrad(w * 0.4, h * 0.35, w * 0.6, [(0, (0.65, 0.85, 1)), (1, (0.3, 0.55, 0.9))]), w * 0.04)
        glyph(cr, arg, w / 2, h / 2, w * 0.3)


def d_fastbuy(cr, w, h, arg, lang, rnd):
    candy_box(cr, w * 0.05, h * 0.03, w * 0.9, h * 0.9, w * 0.18, PALETTE["blue"], lw=w * 0.04)
    cr.arc(w / 2, h * 0.35, w * 0.32, 0, 2 * math.pi)
    fill_stroke(cr, (1, 0.97, 0.9), w * 0.03)
    glyph(cr, arg, w / 2, h * 0.35, w * 0.22)
    # the game writes "Buy" in white 32 units below the centre
    rrect(cr, w * 0.12, h * 0.7, w * 0.76, h * 0.16, h * 0.08)
    fill_stroke(cr, vgrad(h * 0.7, h * 0.86, [(0, (0.45, 0.78, 0.25)), (1, (0.2, 0.52, 0.12))]), w * 0.03)


def d_share(cr, w, h, arg, lang, rnd):
    scenes.scene(cr, w, h, 7, rnd, horizon=0.7)
    from .chars import portrait as _p
    cr.save()
    cr.translate(w * 0.05, h * 0.3)
    _p(cr, h * 0.45, h * 0.45, 2)  # Max, the default character
    cr.restore()
    text(cr, word("findit", lang), w * 0.62, h * 0.3, h * 0.14, lang, fill=(1, 0.9, 0.4), max_w=w * 0.6)
    for i in range(3):
        star_path(cr, w * (0.48 + i * 0.13), h * 0.55, h * 0.07)
        fill_stroke(cr, GOLD, h * 0.01)


def d_pause(cr, w, h, arg, lang, rnd):
    """Full-window pause panel: the game puts its buttons in a column on the left (x 30-120,
    first at T, then 60 lower each), the mission list from (188, T + 10) and the quick store
    from (170, T - 230); boards sit under each of them. Units are the window's, y up."""
    k = w / (568 if arg == "wide" else 480)
    top = h / k  # window height in units
    lift = 20 if arg == "pad" else 0  # the tablet layout sits 20 units higher

    def box(x0, y0, x1, y1):  # a rectangle in units (y up) to pixels
        return x0 * k, (top - y1) * k, (x1 - x0) * k, (y1 - y0) * k

    cr.rectangle(0, 0, w, h)
    set_rgb(cr, (0.05, 0.04, 0.1), 0.55)
    cr.fill()
    x, y, bw, bh = box(8, 30 + lift, 152, 292 + lift)
    panel(cr, x, y, bw, bh, PALETTE["wood"], PALETTE["orange"], r=bw * 0.12)
    glyph(cr, "pause", x + bw / 2, y + bh * 0.04, bh * 0.035)
    x, y, bw, bh = box(172, 192 + lift, (568 if arg == "wide" else 480) - 12, 296 + lift)
    # the mission texts are orange or white: a dark sheet carries both
    panel(cr, x, y, bw, bh, PALETTE["wood"], r=bh * 0.16, sheet=((0.42, 0.27, 0.17), (0.30, 0.18, 0.10)))
    for i in range(3):
        yy = y + bh * (0.3 + i * 0.22)
        cr.move_to(x + bw * 0.06, yy + bh * 0.09)
        cr.line_to(x + bw * 0.94, yy + bh * 0.09)
        cr.set_line_width(max(1.0, k * 0.6))
        set_rgb(cr, (0.6, 0.42, 0.28))
        cr.stroke()
    glyph(cr, "star", x + bw - bh * 0.16, y + bh * 0.18, bh * 0.1)
    x, y, bw, bh = box(160, 6 + lift, 470, 166 + lift)
    panel(cr, x, y, bw, bh, PALETTE["blue"], r=bh * 0.1, sheet=((0.30, 0.45, 0.70), (0.18, 0.28, 0.50)))
    glyph(cr, "store", x + bw - bh * 0.1, y + bh * 0.12, bh * 0.07)


def d_stamp(cr, w, h, arg, lang, rnd):
    col = (0.85, 0.2, 0.2) if arg == "done" else (0.2, 0.6, 0.25)
    cr.save()
    cr.translate(w / 2, h / 2)
    cr.rotate(-0.3)
    cr.arc(0, 0, w * 0.42, 0, 2 * math.pi)
    set_rgb(cr, WHITE, 0.6)
    cr.fill_preserve()
    cr.set_line_width(w * 0.05)
    set_rgb(cr, col)
    cr.stroke()
    cr.arc(0, 0, w * 0.34, 0, 2 * math.pi)
    cr.set_line_width(w * 0.02)
    cr.stroke()
    text(cr, word(arg, lang), 0, 0, h * 0.22, lang, fill=col, outline=0, max_w=w * 0.62)
    cr.restore()


def d_talkframe(cr, w, h, arg, lang, rnd):
    """Speech panel; the game writes the line in bright green over it, so it is dark."""
    lw = h * 0.03
    rrect(cr, w * 0.02, h * 0.06, w * 0.96, h * 0.86, h * 0.22)
    fill_stroke(cr, vgrad(0, h, [(0, (0.20, 0.22, 0.34, 0.94)), (1, (0.10, 0.11, 0.20, 0.94))]), lw)
    rrect(cr, w * 0.04, h * 0.13, w * 0.92, h * 0.72, h * 0.17)
    cr.set_line_width(lw * 0.5)
    set_rgb(cr, (0.55, 0.65, 0.95), 0.7)
    cr.set_dash([h * 0.05, h * 0.04])
    cr.stroke()
    cr.set_dash([])
    gloss(cr, w * 0.03, h * 0.08, w * 0.94, h * 0.5, h * 0.2, alpha=0.18)


TUT_GLYPHS = {1: ("eye", "star"), 2: ("ok", "coin"), 3: ("clock", "bomb"), 4: ("coin", "hourglass"),
              5: ("broom", "bomb")}


def d_tutorial(cr, w, h, p, lang, rnd):
    panel(cr, w * 0.02, h * 0.02, w * 0.96, h * 0.96, PALETTE["wood"])
    # picture area: a little playfield
    px, py, pw, ph = w * 0.1, h * 0.1, w * 0.8, h * 0.58
    cr.save()
    rrect(cr, px, py, pw, ph, h * 0.04)
    cr.clip()
    cr.translate(px, py)
    scenes.scene(cr, pw, ph, [1, 2, 3, 9, 7][p - 1], rnd, horizon=0.5)
    cr.restore()
    rrect(cr, px, py, pw, ph, h * 0.04)
    cr.set_line_width(h * 0.012)
    set_rgb(cr, INK)
    cr.stroke()
    a, b = TUT_GLYPHS[p]
    glyph(cr, a, px + pw * 0.3, py + ph * 0.5, ph * 0.16)
    glyph(cr, b, px + pw * 0.7, py + ph * 0.5, ph * 0.16)
    if p == 1:
        for i in range(5):
            rrect(cr, px + pw * (0.1 + i * 0.17), py + ph * 0.8, pw * 0.13, ph * 0.15, ph * 0.03)
            fill_stroke(cr, (1, 0.95, 0.8), h * 0.006)
    if p in (2, 3):
        # pointing hand
        hx, hy = px + pw * (0.36 if p == 2 else 0.76), py + ph * 0.62
        cr.arc(hx, hy, ph * 0.06, 0, 2 * math.pi)
        fill_stroke(cr, (1, 0.85, 0.7), h * 0.008)
        rrect(cr, hx - ph * 0.02, hy - ph * 0.16, ph * 0.04, ph * 0.14, ph * 0.02)
        fill_stroke(cr, (1, 0.85, 0.7), h * 0.008)
        if p == 3:
            cr.move_to(hx - ph * 0.12, hy - ph * 0.3)
            cr.line_to(hx + ph * 0.12, hy - ph * 0.06)
            cr.move_to(hx + ph * 0.12, hy - ph * 0.3)
            cr.line_to(hx - ph * 0.12, hy - ph * 0.06)
            cr.set_line_width(h * 0.02)
            set_rgb(cr, (0.9, 0.2, 0.2))
            cr.stroke()
    rrect(cr, w * 0.04, h * 0.72, h * 0.12, h * 0.12, h * 0.06)
    fill_stroke(cr, PALETTE["orange"][1], h * 0.008)
    text(cr, str(p), w * 0.04 + h * 0.06, h * 0.78, h * 0.08)
    text(cr, word("tut%d" % p, lang), w * 0.55, h * 0.79, h * 0.065, lang, fill=INK, outline=0,
         max_w=w * 0.72)


def d_vsresult(cr, w, h, won, lang, rnd):
    panel(cr, w * 0.03, h * 0.12, w * 0.94, h * 0.84, PALETTE["wood"], PALETTE["green" if won else "blue"])
    bh = h * 0.84 * 0.16
    cy = h * 0.12 - bh * 0.35 + bh / 2
    text(cr, word("win" if won else "lose", lang), w / 2, cy, bh * 0.6, lang, max_w=w * 0.5)
    # The game writes the two white scores side by side just below the centre.
    rrect(cr, w / 2 - w * 0.18, h / 2 + h * 0.05 - h * 0.1, w * 0.36, h * 0.2, h * 0.08)
    fill_stroke(cr, (0.25, 0.18, 0.35), h * 0.008)
    text(cr, ":", w / 2, h / 2 + h * 0.05, h * 0.1, fill=WHITE, outline=0)
    if won:
        glyph(cr, "trophy", w / 2, h * 0.27, h * 0.07)
    else:
        face(cr, w / 2, h * 0.27, h * 0.065, 16)  # General Cluck, cross


def d_vsstrip(cr, w, h, arg, lang, rnd):
    cr.rectangle(0, 0, w, h)
    cr.set_source(cairo_linear(0, 0, w, 0, [(0, (0.3, 0.2, 0.45, 1)), (0.5, (0.55, 0.35, 0.7, 1)), (1, (0.3, 0.2, 0.45, 1))]))
    cr.fill()
    for i in range(8):
        star_path(cr, w / 2, h * (i + 0.5) / 8, w * 0.12)
        set_rgb(cr, WHITE, 0.3)
        cr.fill()
    text(cr, "VS", w / 2, h / 2, w * 0.45, fill=(1, 0.85, 0.3))


def d_sparkle(cr, w, h, arg, lang, rnd):
    cr.arc(w / 2, h / 2, w * 0.5, 0, 2 * math.pi)
    cr.set_source(rgrad(w / 2, h / 2, w * 0.5, [(0, (1, 1, 0.8, 0.8)), (1, (1, 1, 0.6, 0))]))
    cr.fill()
    star_path(cr, w / 2, h / 2, w * 0.46, w * 0.12, n=4, rot=0)
    set_rgb(cr, (1, 1, 0.9))
    cr.fill()


def d_flake(cr, w, h, arg, lang, rnd):
    cr.arc(w / 2, h / 2, w * 0.45, 0, 2 * math.pi)
    cr.set_source(rgrad(w / 2, h / 2, w * 0.45, [(0, (1, 1, 1, 1)), (0.5, (1, 1, 1, 0.8)), (1, (1, 1, 1, 0))]))
    cr.fill()


def d_findring(cr, w, h, arg, lang, rnd):
    # The ripple of a tap on nothing: drawn at any size from 1 to 64 units, so a soft bright
    # ring that reads when small and stays light when large.
    cx, cy, r = w / 2, h / 2, w * 0.42
    cr.arc(cx, cy, r, 0, 2 * math.pi)
    cr.set_source(rgrad(cx, cy, r, [(0, (1, 1, 1, 0)), (0.62, (1, 1, 1, 0.08)), (0.8, (1, 0.95, 0.6, 0.75)),
                                    (0.9, (1, 1, 1, 0.95)), (1, (1, 1, 1, 0))]))
    cr.fill()
    cr.set_line_width(w * 0.035)
    cr.arc(cx, cy, r * 0.86, 0, 2 * math.pi)
    cr.set_source_rgba(1, 0.8, 0.25, 0.9)
    cr.stroke()


def d_badge(cr, w, h, arg, lang, rnd):
    cr.arc(w / 2, h / 2, w * 0.44, 0, 2 * math.pi)
    fill_stroke(cr, (0.95, 0.2, 0.2), w * 0.07, WHITE)
    glyph(cr, "!", w / 2, h / 2, w * 0.3)


def d_newbadge(cr, w, h, arg, lang, rnd):
    candy_box(cr, w * 0.04, h * 0.08, w * 0.92, h * 0.78, h * 0.35, PALETTE["red"], lw=h * 0.07, drop=False)
    text(cr, "NEW", w / 2, h * 0.47, h * 0.45)


def d_returnbtn(cr, w, h, arg, lang, rnd):
    candy_box(cr, w * 0.04, h * 0.06, w * 0.92, h * 0.8, h * 0.35, PALETTE["orange"], lw=h * 0.06)
    cr.move_to(w * 0.12, h * 0.45)
    cr.line_to(w * 0.26, h * 0.25)
    cr.line_to(w * 0.26, h * 0.65)
    cr.close_path()
    fill_stroke(cr, WHITE, h * 0.04)
    text(cr, word("back", lang), w * 0.6, h * 0.45, h * 0.4, lang, max_w=w * 0.55)


def d_credits(cr, w, h, arg, lang, rnd):
    panel(cr, w * 0.03, h * 0.08, w * 0.94, h * 0.88, PALETTE["wood"], PALETTE["blue" if arg == 1 else "purple"])
    bh = h * 0.88 * 0.16
    text(cr, "Credits", w / 2, h * 0.08 - bh * 0.35 + bh / 2, bh * 0.55)
    lines = [("Game design", "游戏设计"), ("Programming", "程序"), ("Art and music", "美术与音乐"),
             ("Thanks for playing!", "感谢游玩!")]
    for i, (en, cn) in enumerate(lines):
        y = h * (0.3 + i * 0.16)
        text(cr, en, w / 2, y, h * 0.045, fill=(0.55, 0.3, 0.15), outline=0, max_w=w * 0.8)
        text(cr, cn, w / 2, y + h * 0.055, h * 0.04, "cn", fill=(0.4, 0.3, 0.25), outline=0, max_w=w * 0.8)
    for i in range(3):
        star_path(cr, w * (0.35 + i * 0.15), h * 0.9, h * 0.025)
        fill_stroke(cr, GOLD, h * 0.004)


def d_poster(cr, w, h, arg, lang, rnd):
    panel(cr, w * 0.03, h * 0.06, w * 0.94, h * 0.9, PALETTE["wood"], PALETTE["red"])
    bh = h * 0.9 * 0.16
    # shown to simplified-Chinese players only
    text(cr, "加入我们", w / 2, h * 0.06 - bh * 0.35 + bh / 2, bh * 0.55, "cn")
    for i, cid in enumerate((17, 2, 21)):
        cr.save()
        cr.translate(w * (0.14 + i * 0.26), h * 0.25)
        portrait(cr, w * 0.2, w * 0.2, cid)
        cr.restore()
    text(cr, "招贤纳士", w / 2, h * 0.62, h * 0.08, "cn", fill=(0.85, 0.3, 0.2), outline=0, max_w=w * 0.8)
    text(cr, "策划 · 程序 · 美术", w / 2, h * 0.75, h * 0.055, "cn", fill=(0.55, 0.3, 0.15), outline=0, max_w=w * 0.8)


def d_skillbtn(cr, w, h, arg, lang, rnd):
    """Skill button of play; the game writes the item count in red over its right half,
    so a light plate sits there and the icon keeps to the left."""
    candy_box(cr, w * 0.05, h * 0.05, w * 0.9, h * 0.82, h * 0.28, PALETTE["teal"], lw=h * 0.05)
    glyph(cr, arg, w * 0.3, h * 0.45, h * 0.27)
    rrect(cr, w * 0.56, h * 0.3, w * 0.33, h * 0.46, h * 0.14)
    fill_stroke(cr, (1, 0.98, 0.92), h * 0.035)


def d_cooldown(cr, w, h, arg, lang, rnd):
    rrect(cr, w * 0.05, h * 0.05, w * 0.9, h * 0.82, h * 0.28)
    set_rgb(cr, (0.05, 0.05, 0.1), 0.6)
    cr.fill()


def d_board(cr, w, h, arg, lang, rnd):
    cols = PALETTE["wood"] if arg == "item" else PALETTE["purple"]
    candy_box(cr, w * 0.03, h * 0.05, w * 0.94, h * 0.85, h * 0.16, cols, lw=h * 0.035)
    rrect(cr, w * 0.06, h * 0.12, w * 0.88, h * 0.68, h * 0.12)
    fill_stroke(cr, (1, 0.97, 0.9), h * 0.02, darker(cols[1], 0.2))
    cr.arc(w * 0.18, h * 0.46, h * 0.25, 0, 2 * math.pi)
    fill_stroke(cr, lighter(cols[0], 0.4), h * 0.02)


DRAWERS = {
    "backdrop": d_backdrop, "dark": d_dark, "objcard": d_objcard, "rays": d_rays, "tick": d_tick,
    "cross": d_cross, "node": d_node, "portrait": d_portrait, "talkhead": d_talkhead,
    "projector": d_projector, "beam": d_beam, "glow": d_glow, "word": d_word, "counter": d_counter,
    "star": d_star, "hero": d_hero, "smoke": d_smoke, "coin": d_coin, "hourglass": d_hourglass,
    "chest": d_chest, "block": d_block, "gamebg": d_gamebg, "startpic": d_startpic, "splash": d_splash,
    "card": d_card, "map": d_map, "loading": d_loading, "panel": d_panel, "button": d_button,
    "roundbtn": d_roundbtn, "progress": d_progress, "itemicon": d_itemicon, "fastbuy": d_fastbuy,
    "share": d_share, "pause": d_pause, "stamp": d_stamp, "talkframe": d_talkframe,
    "tutorial": d_tutorial, "vsresult": d_vsresult, "vsstrip": d_vsstrip, "sparkle": d_sparkle,
    "flake": d_flake, "findring": d_findring, "badge": d_badge, "newbadge": d_newbadge, "returnbtn": d_returnbtn,
    "credits": d_credits, "poster": d_poster, "skillbtn": d_skillbtn, "cooldown": d_cooldown,
    "board": d_board, "startboard": d_startboard, "topframe": d_topframe,
    "stageboard": d_stageboard, "globe": d_globe, "title": d_title, "shadow": d_shadow,
    "vseffect": d_vseffect, "vsplayer": d_vsplayer,
}
