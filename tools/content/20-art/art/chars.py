"""The 23 characters: one table of looks, one face builder, portraits, talking heads and
the start-menu hero's walking and laughing strips."""
import math

from .style import INK, WHITE, GOLD, set_rgb, vgrad, rgrad, fill_stroke, rrect, star_path, \
    heart_path, lighter, darker, mix

SKIN = (1.0, 0.84, 0.70)
TAN = (0.88, 0.66, 0.48)

# The characters of the catalogue (charInfo.txt), by id; 0 is the generic player.
# kind, skin, hair colour, hair style, headwear, extras, shirt colour, badge colour
CHARS = {
    0: ("human", SKIN, (0.45, 0.25, 0.12), "spiky", "cap", (), (0.95, 0.30, 0.25), (1.0, 0.70, 0.30)),
    # Frostbite, the grumpy yeti of Snow World
    1: ("yeti", (0.70, 0.85, 1.0), (0.98, 0.98, 1.0), "fur", None, ("grumpy",), (0.85, 0.92, 1.0), (0.55, 0.78, 1.0)),
    # Max, a young explorer with a spyglass (the default character and the start-menu hero)
    2: ("human", SKIN, (0.50, 0.30, 0.14), "spiky", "explorer", ("spyglass",), (0.45, 0.62, 0.28), (1.0, 0.72, 0.35)),
    # Professor Hoot, the wise old owl
    3: ("owl", (0.62, 0.45, 0.30), None, None, None, ("glasses",), (0.62, 0.45, 0.30), (0.55, 0.80, 0.45)),
    # Sudsy, the tidy raccoon with a mop
    4: ("raccoon", (0.62, 0.62, 0.66), None, None, None, ("bubbles",), (0.40, 0.70, 0.90), (0.60, 0.85, 1.0)),
    # Captain Goldtooth, the pirate
    5: ("human", SKIN, (0.30, 0.18, 0.10), "short", "pirate", ("beard", "patch", "goldtooth"), (0.30, 0.35, 0.60), (0.25, 0.70, 0.85)),
    # Chef Crumble of the Cake Kingdom
    6: ("human", SKIN, (0.55, 0.35, 0.20), "short", "chef", ("moustache", "blush"), (0.98, 0.98, 0.98), (1.0, 0.75, 0.60)),
    # Unit B-07, the starship robot
    7: ("robot", (0.75, 0.80, 0.86), None, None, "antenna", (), (0.55, 0.60, 0.70), (0.30, 0.30, 0.60)),
    # Madame Hex, the Halloween witch
    8: ("human", (0.80, 0.92, 0.72), (0.50, 0.20, 0.55), "long", "witch", ("blush",), (0.40, 0.20, 0.50), (0.95, 0.60, 0.20)),
    # DJ Bop, king of the dance floor
    9: ("human", SKIN, (0.10, 0.08, 0.08), "slick", "headphones", ("shades",), (0.20, 0.55, 0.95), (0.95, 0.35, 0.75)),
    # Princess Rosie, who sees the world in pink
    10: ("human", SKIN, (1.0, 0.60, 0.78), "long", "crown", ("blush",), (1.0, 0.50, 0.72), (1.0, 0.80, 0.90)),
    # Lucky Lin, the cheerful shopkeeper with a lucky cat
    11: ("human", SKIN, (0.15, 0.12, 0.12), "bun", "flower", ("blush", "luckycat"), (0.88, 0.20, 0.20), (1.0, 0.82, 0.30)),
    # Grubby, the mole who digs treasure out of the mud
    12: ("mole", (0.45, 0.36, 0.32), None, None, "miner", (), (0.45, 0.36, 0.32), (0.80, 0.62, 0.40)),
    # Santa, who has lost his list
    13: ("human", SKIN, (0.98, 0.98, 0.98), "short", "santa", ("beard", "blush"), (0.88, 0.18, 0.18), (0.35, 0.65, 0.35)),
    # Stripes, the tiger in the lifeboat
    14: ("tiger", (1.0, 0.62, 0.18), None, None, None, (), (1.0, 0.62, 0.18), (0.35, 0.60, 0.85)),
    # King Hiss, the snake who rules Snake Island
    15: ("snake", (0.55, 0.85, 0.25), None, None, "crown", (), (0.45, 0.75, 0.20), (0.95, 0.85, 0.35)),
    # General Cluck, the angry rooster
    16: ("chicken", (1.0, 0.97, 0.90), None, None, None, ("angry",), (1.0, 0.97, 0.90), (0.95, 0.45, 0.25)),
    # Mr. Grimsby, the strict manager
    17: ("human", SKIN, (0.35, 0.30, 0.28), "side", None, ("glasses", "tie", "frown"), (0.30, 0.35, 0.45), (0.60, 0.70, 0.85)),
    # Muddy Mo, the hippo who loves a mud bath
    18: ("hippo", (0.70, 0.62, 0.82), None, None, None, ("mud",), (0.70, 0.62, 0.82), (0.55, 0.80, 0.90)),
    # Sunny, a friend from the summers of long ago
    19: ("human", TAN, (0.25, 0.15, 0.10), "long", "sunhat", ("blush",), (0.20, 0.75, 0.75), (1.0, 0.62, 0.35)),
    # Monitor Lee, the class monitor
    20: ("human", SKIN, (0.12, 0.10, 0.10), "side", None, ("glasses", "armband"), (0.96, 0.96, 0.98), (0.45, 0.60, 0.90)),
    # Coach Bolt, the school coach with a whistle
    21: ("human", TAN, (0.40, 0.22, 0.10), "short", "sportcap", ("stubble", "whistle"), (0.20, 0.45, 0.85), (0.95, 0.75, 0.35)),
    # Pip, the kid next door, faster than anyone
    22: ("human", SKIN, (0.95, 0.55, 0.20), "spiky", None, ("freckles", "bandaid"), (1.0, 0.55, 0.15), (0.55, 0.85, 0.45)),
}


def _ellipse(cr, cx, cy, rx, ry):
    cr.save()
    cr.translate(cx, cy)
    cr.scale(rx, ry)
    cr.arc(0, 0, 1, 0, 2 * math.pi)
    cr.restore()


def _eyes(cr, s, lw, mood, style="round", y=0.02, gap=0.32):
    for sx in (-1, 1):
        x = sx * gap * s
        if mood == "laugh":
            cr.move_to(x - 0.1 * s, y * s + 0.02 * s)
            cr.curve_to(x - 0.05 * s, y * s - 0.1 * s, x + 0.05 * s, y * s - 0.1 * s, x + 0.1 * s, y * s + 0.02 * s)
            cr.set_line_width(lw * 1.1)
            set_rgb(cr, INK)
            cr.stroke()
            continue
        _ellipse(cr, x, y * s, 0.1 * s, 0.13 * s)
        fill_stroke(cr, WHITE, lw * 0.7)
        _ellipse(cr, x + 0.02 * s, y * s + 0.02 * s, 0.065 * s, 0.085 * s)
        set_rgb(cr, INK)
        cr.fill()
        cr.arc(x + 0.0 * s, y * s - 0.02 * s, 0.025 * s, 0, 2 * math.pi)
        set_rgb(cr, WHITE)
        cr.fill()


def _mouth(cr, s, lw, mood, y=0.33, w=0.17):
    if mood in ("talk", "laugh"):
        cr.move_to(-w * s, y * s - 0.03 * s)
        cr.curve_to(-w * s, y * s + 0.2 * s, w * s, y * s + 0.2 * s, w * s, y * s - 0.03 * s)
        cr.close_path()
        fill_stroke(cr, (0.65, 0.15, 0.15), lw * 0.8)
        _ellipse(cr, 0, y * s + 0.09 * s, w * 0.5 * s, 0.04 * s)
        set_rgb(cr, (1, 0.5, 0.5))
        cr.fill()
    elif mood == "angry":
        cr.move_to(-w * s, y * s + 0.05 * s)
        cr.curve_to(-w * 0.5 * s, y * s - 0.04 * s, w * 0.5 * s, y * s - 0.04 * s, w * s, y * s + 0.05 * s)
        cr.set_line_width(lw)
        set_rgb(cr, INK)
        cr.stroke()
    else:
        cr.move_to(-w * s, y * s)
        cr.curve_to(-w * 0.5 * s, y * s + 0.12 * s, w * 0.5 * s, y * s + 0.12 * s, w * s, y * s)
        cr.set_line_width(lw)
        set_rgb(cr, INK)
        cr.stroke()


def _blush(cr, s):
    for sx in (-1, 1):
        _ellipse(cr, sx * 0.45 * s, 0.22 * s, 0.1 * s, 0.06 * s)
        set_rgb(cr, (1, 0.45, 0.5), 0.45)
        cr.fill()


def _human(cr, s, lw, look, mood):
    kind, skin, hair, style, hat, extras = look[:6]
    # hair behind the head
    if style == "long":
        rrect(cr, -0.82 * s, -0.55 * s, 1.64 * s, 1.35 * s, 0.5 * s)
        fill_stroke(cr, hair, lw)
    if style == "bun":
        cr.arc(0, -0.92 * s, 0.3 * s, 0, 2 * math.pi)
        fill_stroke(cr, hair, lw)
    # ears and head
    for sx in (-1, 1):
        cr.arc(sx * 0.74 * s, 0.08 * s, 0.14 * s, 0, 2 * math.pi)
        fill_stroke(cr, skin, lw)
    _ellipse(cr, 0, 0, 0.75 * s, 0.72 * s)
    fill_stroke(cr, rgrad(-0.2 * s, -0.25 * s, 1.0 * s, [(0, lighter(skin, 0.25)), (1, skin)]), lw)
    # hair on top
    if style in ("short", "spiky", "long", "bun", "slick", "side"):
        cr.new_path()
        cr.move_to(-0.76 * s, 0.0)
        if style == "spiky":
            pts = [(-0.8, -0.3), (-0.7, -0.75), (-0.45, -0.6), (-0.3, -1.0), (-0.05, -0.7), (0.15, -1.05),
                   (0.3, -0.68), (0.55, -0.9), (0.62, -0.5), (0.85, -0.55), (0.76, 0.0)]
            for px, py in pts:
                cr.line_to(px * s, py * s)
            cr.curve_to(0.6 * s, -0.3 * s, -0.4 * s, -0.5 * s, -0.76 * s, 0.0)
        elif style == "side":
            cr.curve_to(-0.85 * s, -0.8 * s, 0.85 * s, -0.85 * s, 0.76 * s, -0.1 * s)
            cr.curve_to(0.5 * s, -0.45 * s, -0.2 * s, -0.3 * s, -0.45 * s, -0.5 * s)
            cr.curve_to(-0.55 * s, -0.3 * s, -0.7 * s, -0.2 * s, -0.76 * s, 0.0)
        elif style == "slick":
            cr.curve_to(-0.9 * s, -0.85 * s, 0.9 * s, -0.95 * s, 0.76 * s, -0.05 * s)
            cr.curve_to(0.5 * s, -0.5 * s, -0.5 * s, -0.5 * s, -0.76 * s, 0.0)
        else:
            cr.curve_to(-0.85 * s, -0.9 * s, 0.85 * s, -0.9 * s, 0.76 * s, 0.0)
            cr.curve_to(0.6 * s, -0.3 * s, 0.3 * s, -0.45 * s, 0.1 * s, -0.35 * s)
            cr.curve_to(-0.1 * s, -0.5 * s, -0.5 * s, -0.3 * s, -0.76 * s, 0.0)
        cr.close_path()
        fill_stroke(cr, hair, lw)
        cr.arc(-0.25 * s, -0.55 * s, 0.08 * s, 0, 2 * math.pi)
        set_rgb(cr, WHITE, 0.35)
        cr.fill()
    if "blush" in extras:
        _blush(cr, s)
    if "shades" in extras:
        for sx in (-1, 1):
            rrect(cr, sx * 0.32 * s - 0.2 * s, -0.1 * s, 0.4 * s, 0.24 * s, 0.08 * s)
            fill_stroke(cr, (0.1, 0.1, 0.15), lw)
            cr.move_to(sx * 0.32 * s - 0.12 * s, -0.06 * s)
            cr.line_to(sx * 0.32 * s - 0.04 * s, -0.06 * s)
            cr.set_line_width(lw)
            set_rgb(cr, WHITE, 0.7)
            cr.stroke()
        cr.move_to(-0.12 * s, -0.02 * s)
        cr.line_to(0.12 * s, -0.02 * s)
        cr.set_line_width(lw)
        set_rgb(cr, INK)
        cr.stroke()
    elif hat == "ninja":
        rrect(cr, -0.78 * s, -0.2 * s, 1.56 * s, 0.38 * s, 0.15 * s)
        set_rgb(cr, SKIN)
        cr.fill()
        _eyes(cr, s, lw, "angry" if mood == "normal" else mood)
    elif "patch" in extras:
        _eyes(cr, s, lw, mood, gap=0.3)
        _ellipse(cr, 0.3 * s, 0.02 * s, 0.15 * s, 0.16 * s)
        fill_stroke(cr, INK, lw * 0.5)
        cr.move_to(-0.7 * s, -0.4 * s)
        cr.line_to(0.7 * s, 0.1 * s)
        cr.set_line_width(lw * 0.8)
        set_rgb(cr, INK)
        cr.stroke()
    else:
        _eyes(cr, s, lw, mood)
    if "glasses" in extras:
        for sx in (-1, 1):
            cr.arc(sx * 0.32 * s, 0.02 * s, 0.17 * s, 0, 2 * math.pi)
            cr.set_line_width(lw * 0.9)
            set_rgb(cr, (0.3, 0.2, 0.6))
            cr.stroke()
        cr.move_to(-0.15 * s, 0.0)
        cr.line_to(0.15 * s, 0.0)
        cr.stroke()
    # nose
    _ellipse(cr, 0, 0.15 * s, 0.07 * s, 0.05 * s)
    set_rgb(cr, darker(skin, 0.15))
    cr.fill()
    if "beard" in extras:
        cr.move_to(-0.7 * s, 0.1 * s)
        cr.curve_to(-0.7 * s, 0.9 * s, 0.7 * s, 0.9 * s, 0.7 * s, 0.1 * s)
        cr.curve_to(0.4 * s, 0.3 * s, -0.4 * s, 0.3 * s, -0.7 * s, 0.1 * s)
        fill_stroke(cr, hair, lw)
    if "stubble" in extras:
        for i in range(14):
            a = math.pi * (0.15 + 0.7 * i / 13)
            cr.arc(0.5 * s * math.cos(a), 0.15 * s + 0.38 * s * math.sin(a), 0.015 * s, 0, 2 * math.pi)
            set_rgb(cr, darker(skin, 0.4))
            cr.fill()
    if "freckles" in extras:
        for sx in (-1, 1):
            for dx, dy in ((0.38, 0.2), (0.48, 0.14), (0.46, 0.26)):
                cr.arc(sx * dx * s, dy * s, 0.018 * s, 0, 2 * math.pi)
                set_rgb(cr, (0.75, 0.45, 0.25))
                cr.fill()
    if "bandaid" in extras:
        cr.save()
        cr.translate(-0.42 * s, -0.22 * s)
        cr.rotate(-0.5)
        rrect(cr, -0.14 * s, -0.05 * s, 0.28 * s, 0.1 * s, 0.04 * s)
        cr.restore()
        fill_stroke(cr, (1.0, 0.85, 0.65), lw * 0.5)
    if "frown" in extras and mood == "normal":
        mood = "angry"
        for sx in (-1, 1):
            cr.move_to(sx * 0.18 * s, -0.2 * s)
            cr.line_to(sx * 0.45 * s, -0.26 * s)
        cr.set_line_width(lw * 1.2)
        set_rgb(cr, hair)
        cr.stroke()
    if "beard" in extras:
        _mouth(cr, s, lw, mood, y=0.4, w=0.13)
    else:
        _mouth(cr, s, lw, mood)
    if "goldtooth" in extras:
        y = 0.4 if "beard" in extras else 0.33
        rrect(cr, 0.02 * s, (y - 0.01) * s, 0.07 * s, 0.07 * s, 0.015 * s)
        fill_stroke(cr, GOLD, lw * 0.3)
    if "moustache" in extras:
        for sx in (-1, 1):
            cr.move_to(0, 0.22 * s)
            cr.curve_to(sx * 0.15 * s, 0.12 * s, sx * 0.35 * s, 0.2 * s, sx * 0.38 * s, 0.32 * s)
            cr.curve_to(sx * 0.25 * s, 0.26 * s, sx * 0.1 * s, 0.3 * s, 0, 0.27 * s)
            fill_stroke(cr, hair, lw * 0.6)
    _headwear(cr, s, lw, hat, look)


def _headwear(cr, s, lw, hat, look):
    if hat == "cap":
        cr.move_to(-0.74 * s, -0.3 * s)
        cr.curve_to(-0.7 * s, -1.05 * s, 0.7 * s, -1.05 * s, 0.74 * s, -0.3 * s)
        cr.close_path()
        fill_stroke(cr, (0.92, 0.22, 0.2), lw)
        cr.move_to(-0.74 * s, -0.3 * s)
        cr.curve_to(-0.3 * s, -0.4 * s, 0.6 * s, -0.45 * s, 1.1 * s, -0.28 * s)
        cr.curve_to(0.6 * s, -0.2 * s, -0.3 * s, -0.22 * s, -0.74 * s, -0.3 * s)
        fill_stroke(cr, (0.75, 0.12, 0.12), lw)
        star_path(cr, 0, -0.68 * s, 0.16 * s)
        fill_stroke(cr, GOLD, lw * 0.5)
    elif hat == "bow":
        for sx in (-1, 1):
            cr.move_to(0.45 * s, -0.62 * s)
            cr.line_to(0.45 * s + sx * 0.32 * s, -0.85 * s)
            cr.line_to(0.45 * s + sx * 0.32 * s, -0.42 * s)
            cr.close_path()
            fill_stroke(cr, (1, 0.35, 0.55), lw)
        cr.arc(0.45 * s, -0.63 * s, 0.09 * s, 0, 2 * math.pi)
        fill_stroke(cr, (1, 0.55, 0.7), lw)
    elif hat == "pirate":
        cr.move_to(-0.95 * s, -0.4 * s)
        cr.curve_to(-0.6 * s, -1.3 * s, 0.6 * s, -1.3 * s, 0.95 * s, -0.4 * s)
        cr.curve_to(0.3 * s, -0.58 * s, -0.3 * s, -0.58 * s, -0.95 * s, -0.4 * s)
        fill_stroke(cr, (0.15, 0.12, 0.15), lw)
        cr.arc(0, -0.8 * s, 0.13 * s, 0, 2 * math.pi)
        fill_stroke(cr, WHITE, lw * 0.5)
    elif hat == "witch":
        _ellipse(cr, 0, -0.5 * s, 1.05 * s, 0.18 * s)
        fill_stroke(cr, (0.35, 0.15, 0.45), lw)
        cr.move_to(-0.55 * s, -0.55 * s)
        cr.curve_to(-0.3 * s, -1.0 * s, 0.0, -1.5 * s, 0.45 * s, -1.55 * s)
        cr.curve_to(0.2 * s, -1.2 * s, 0.45 * s, -0.9 * s, 0.55 * s, -0.55 * s)
        cr.close_path()
        fill_stroke(cr, (0.42, 0.2, 0.55), lw)
        rrect(cr, -0.5 * s, -0.72 * s, 1.0 * s, 0.14 * s, 0.04 * s)
        fill_stroke(cr, (0.95, 0.6, 0.15), lw * 0.6)
    elif hat == "crown":
        cr.move_to(-0.5 * s, -0.55 * s)
        for px, py in ((-0.55, -1.0), (-0.27, -0.75), (0, -1.1), (0.27, -0.75), (0.55, -1.0), (0.5, -0.55)):
            cr.line_to(px * s, py * s)
        cr.close_path()
        fill_stroke(cr, vgrad(-1.1 * s, -0.55 * s, [(0, (1, 0.95, 0.5)), (1, (0.95, 0.65, 0.1))]), lw)
        for px in (-0.27, 0, 0.27):
            cr.arc(px * s, -0.66 * s, 0.06 * s, 0, 2 * math.pi)
            fill_stroke(cr, (1, 0.35, 0.55), lw * 0.4)
    elif hat == "santa":
        cr.move_to(-0.72 * s, -0.4 * s)
        cr.curve_to(-0.5 * s, -1.2 * s, 0.6 * s, -1.3 * s, 1.0 * s, -0.8 * s)
        cr.curve_to(0.7 * s, -0.75 * s, 0.72 * s, -0.5 * s, 0.72 * s, -0.4 * s)
        cr.close_path()
        fill_stroke(cr, (0.9, 0.15, 0.15), lw)
        rrect(cr, -0.8 * s, -0.55 * s, 1.6 * s, 0.25 * s, 0.12 * s)
        fill_stroke(cr, WHITE, lw)
        cr.arc(1.0 * s, -0.8 * s, 0.14 * s, 0, 2 * math.pi)
        fill_stroke(cr, WHITE, lw)
    elif hat == "chef":
        rrect(cr, -0.5 * s, -0.85 * s, 1.0 * s, 0.4 * s, 0.05 * s)
        fill_stroke(cr, WHITE, lw)
        cr.new_path()
        for dx, dy, r in ((-0.35, -1.0, 0.28), (0.35, -1.0, 0.28), (0, -1.15, 0.33)):
            cr.new_sub_path()
            cr.arc(dx * s, dy * s, r * s, 0, 2 * math.pi)
        fill_stroke(cr, WHITE, lw)
    elif hat == "sunhat":
        _ellipse(cr, 0, -0.52 * s, 1.15 * s, 0.2 * s)
        fill_stroke(cr, (1.0, 0.88, 0.55), lw)
        cr.arc(0, -0.55 * s, 0.55 * s, math.pi, 0)
        cr.close_path()
        fill_stroke(cr, (1.0, 0.88, 0.55), lw)
        rrect(cr, -0.55 * s, -0.7 * s, 1.1 * s, 0.14 * s, 0.04 * s)
        fill_stroke(cr, (0.95, 0.35, 0.35), lw * 0.6)
        cr.arc(0.5 * s, -0.65 * s, 0.12 * s, 0, 2 * math.pi)
        fill_stroke(cr, (1, 0.6, 0.8), lw * 0.6)
    elif hat == "ninja":
        cr.move_to(-0.76 * s, -0.18 * s)
        cr.curve_to(-0.85 * s, -0.95 * s, 0.85 * s, -0.95 * s, 0.76 * s, -0.18 * s)
        cr.close_path()
        fill_stroke(cr, (0.15, 0.15, 0.18), lw)
        cr.move_to(-0.76 * s, 0.18 * s)
        cr.curve_to(-0.7 * s, 0.9 * s, 0.7 * s, 0.9 * s, 0.76 * s, 0.18 * s)
        cr.close_path()
        fill_stroke(cr, (0.15, 0.15, 0.18), lw)
        rrect(cr, -0.78 * s, -0.3 * s, 1.56 * s, 0.14 * s, 0.05 * s)
        fill_stroke(cr, (0.9, 0.25, 0.25), lw * 0.6)
        cr.move_to(0.75 * s, -0.25 * s)
        cr.line_to(1.05 * s, -0.1 * s)
        cr.line_to(1.0 * s, -0.35 * s)
        fill_stroke(cr, (0.9, 0.25, 0.25), lw * 0.6)
    elif hat == "helmet":
        cr.move_to(-0.8 * s, -0.05 * s)
        cr.curve_to(-0.85 * s, -1.0 * s, 0.85 * s, -1.0 * s, 0.8 * s, -0.05 * s)
        cr.curve_to(0.5 * s, -0.3 * s, -0.5 * s, -0.3 * s, -0.8 * s, -0.05 * s)
        fill_stroke(cr, vgrad(-1 * s, 0, [(0, (0.92, 0.93, 0.96)), (1, (0.6, 0.62, 0.7))]), lw)
        cr.move_to(0, -0.92 * s)
        cr.curve_to(0.3 * s, -1.3 * s, 0.6 * s, -1.2 * s, 0.8 * s, -1.35 * s)
        cr.curve_to(0.6 * s, -0.95 * s, 0.3 * s, -0.95 * s, 0.1 * s, -0.75 * s)
        fill_stroke(cr, (0.9, 0.2, 0.25), lw)
    elif hat == "detective":
        cr.move_to(-0.8 * s, -0.35 * s)
        cr.curve_to(-0.75 * s, -1.05 * s, 0.75 * s, -1.05 * s, 0.8 * s, -0.35 * s)
        cr.close_path()
        fill_stroke(cr, (0.62, 0.48, 0.3), lw)
        for sx in (-1, 1):
            cr.move_to(sx * 0.5 * s, -0.4 * s)
            cr.line_to(sx * 1.0 * s, -0.3 * s)
            cr.line_to(sx * 0.7 * s, -0.6 * s)
            fill_stroke(cr, (0.55, 0.4, 0.25), lw)
        for i in range(4):
            cr.move_to(-0.6 * s + i * 0.4 * s, -0.4 * s)
            cr.line_to(-0.5 * s + i * 0.4 * s, -0.9 * s)
        cr.set_line_width(lw * 0.5)
        set_rgb(cr, (0.45, 0.32, 0.2))
        cr.stroke()
    elif hat == "cowboy":
        cr.move_to(-1.2 * s, -0.45 * s)
        cr.curve_to(-0.6 * s, -0.25 * s, 0.6 * s, -0.25 * s, 1.2 * s, -0.45 * s)
        cr.curve_to(0.8 * s, -0.6 * s, -0.8 * s, -0.6 * s, -1.2 * s, -0.45 * s)
        fill_stroke(cr, (0.72, 0.48, 0.25), lw)
        cr.move_to(-0.55 * s, -0.5 * s)
        cr.curve_to(-0.6 * s, -1.2 * s, -0.1 * s, -0.9 * s, 0, -1.05 * s)
        cr.curve_to(0.1 * s, -0.9 * s, 0.6 * s, -1.2 * s, 0.55 * s, -0.5 * s)
        cr.close_path()
        fill_stroke(cr, (0.78, 0.55, 0.3), lw)
        rrect(cr, -0.55 * s, -0.64 * s, 1.1 * s, 0.12 * s, 0.03 * s)
        fill_stroke(cr, (0.4, 0.22, 0.12), lw * 0.5)
    elif hat == "explorer":
        _ellipse(cr, 0, -0.5 * s, 1.0 * s, 0.2 * s)
        fill_stroke(cr, (0.88, 0.76, 0.52), lw)
        cr.move_to(-0.62 * s, -0.52 * s)
        cr.curve_to(-0.62 * s, -1.15 * s, 0.62 * s, -1.15 * s, 0.62 * s, -0.52 * s)
        cr.close_path()
        fill_stroke(cr, vgrad(-1.1 * s, -0.5 * s, [(0, (0.95, 0.85, 0.62)), (1, (0.82, 0.68, 0.45))]), lw)
        rrect(cr, -0.6 * s, -0.68 * s, 1.2 * s, 0.12 * s, 0.04 * s)
        fill_stroke(cr, (0.55, 0.35, 0.2), lw * 0.6)
        cr.arc(0, -1.0 * s, 0.07 * s, 0, 2 * math.pi)
        fill_stroke(cr, (0.82, 0.68, 0.45), lw * 0.6)
    elif hat == "headphones":
        cr.arc(0, -0.05 * s, 0.86 * s, math.pi * 1.05, math.pi * 1.95)
        cr.set_line_width(0.16 * s + 2 * lw)
        set_rgb(cr, INK)
        cr.stroke()
        cr.arc(0, -0.05 * s, 0.86 * s, math.pi * 1.05, math.pi * 1.95)
        cr.set_line_width(0.16 * s)
        set_rgb(cr, (0.25, 0.25, 0.3))
        cr.stroke()
        for sx in (-1, 1):
            rrect(cr, sx * 0.82 * s - 0.15 * s, -0.25 * s, 0.3 * s, 0.48 * s, 0.12 * s)
            fill_stroke(cr, (0.95, 0.3, 0.6), lw)
    elif hat == "flower":
        for k in range(5):
            a = k * 2 * math.pi / 5
            cr.arc(0.45 * s + 0.1 * s * math.cos(a), -0.7 * s + 0.1 * s * math.sin(a), 0.08 * s, 0, 2 * math.pi)
            fill_stroke(cr, (1.0, 0.45, 0.55), lw * 0.5)
        cr.arc(0.45 * s, -0.7 * s, 0.05 * s, 0, 2 * math.pi)
        fill_stroke(cr, GOLD, lw * 0.4)
    elif hat == "miner":
        cr.move_to(-0.78 * s, -0.25 * s)
        cr.curve_to(-0.8 * s, -1.05 * s, 0.8 * s, -1.05 * s, 0.78 * s, -0.25 * s)
        cr.close_path()
        fill_stroke(cr, vgrad(-1 * s, -0.2 * s, [(0, (1.0, 0.88, 0.3)), (1, (0.92, 0.65, 0.1))]), lw)
        rrect(cr, -0.88 * s, -0.33 * s, 1.76 * s, 0.14 * s, 0.06 * s)
        fill_stroke(cr, (0.92, 0.65, 0.1), lw)
        cr.arc(0, -0.68 * s, 0.16 * s, 0, 2 * math.pi)
        fill_stroke(cr, rgrad(0, -0.68 * s, 0.16 * s, [(0, (1, 1, 0.9)), (1, (0.85, 0.85, 0.9))]), lw * 0.8)
    elif hat == "sportcap":
        cr.move_to(-0.74 * s, -0.3 * s)
        cr.curve_to(-0.7 * s, -1.05 * s, 0.7 * s, -1.05 * s, 0.74 * s, -0.3 * s)
        cr.close_path()
        fill_stroke(cr, (0.2, 0.45, 0.85), lw)
        cr.move_to(-0.74 * s, -0.3 * s)
        cr.curve_to(-0.3 * s, -0.4 * s, 0.6 * s, -0.45 * s, 1.1 * s, -0.28 * s)
        cr.curve_to(0.6 * s, -0.2 * s, -0.3 * s, -0.22 * s, -0.74 * s, -0.3 * s)
        fill_stroke(cr, (0.12, 0.3, 0.65), lw)
        cr.move_to(-0.1 * s, -0.85 * s)
        cr.line_to(0.12 * s, -0.6 * s)
        cr.line_to(-0.02 * s, -0.6 * s)
        cr.line_to(0.1 * s, -0.4 * s)
        cr.set_line_width(lw)
        set_rgb(cr, GOLD)
        cr.stroke()
    elif hat == "antenna":
        cr.move_to(0, -0.7 * s)
        cr.line_to(0, -1.05 * s)
        cr.set_line_width(lw * 1.2)
        set_rgb(cr, INK)
        cr.stroke()
        cr.arc(0, -1.1 * s, 0.11 * s, 0, 2 * math.pi)
        fill_stroke(cr, (1, 0.35, 0.35) if look[0] == "robot" else (1, 0.9, 0.3), lw)


def _animal(cr, s, lw, look, mood):
    kind, fur = look[0], look[1]
    if kind in ("cat", "tiger", "panda", "yeti"):
        ear = (0.08, 0.08, 0.1) if kind == "panda" else fur
        for sx in (-1, 1):
            if kind == "cat":
                cr.move_to(sx * 0.3 * s, -0.55 * s)
                cr.line_to(sx * 0.7 * s, -1.0 * s)
                cr.line_to(sx * 0.75 * s, -0.3 * s)
                cr.close_path()
            else:
                cr.arc(sx * 0.55 * s, -0.58 * s, 0.25 * s, 0, 2 * math.pi)
            fill_stroke(cr, ear, lw)
        if kind == "yeti":
            cr.new_path()
            for i in range(16):
                a = i * math.pi / 8
                cr.new_sub_path()
                cr.arc(0.72 * s * math.cos(a), 0.7 * s * math.sin(a), 0.2 * s, 0, 2 * math.pi)
            fill_stroke(cr, look[2], lw)
        _ellipse(cr, 0, 0, 0.78 * s, 0.72 * s)
        fill_stroke(cr, look[2] if kind == "yeti" else fur, lw)
        if kind == "yeti":
            _ellipse(cr, 0, 0.08 * s, 0.55 * s, 0.5 * s)
            fill_stroke(cr, fur, lw * 0.8)
        if kind == "tiger":
            for sx in (-1, 1):
                for k in range(3):
                    cr.move_to(sx * 0.78 * s, (-0.2 + k * 0.18) * s)
                    cr.line_to(sx * 0.5 * s, (-0.15 + k * 0.18) * s)
                cr.move_to(sx * 0.12 * s, -0.7 * s)
                cr.line_to(sx * 0.08 * s, -0.45 * s)
            cr.move_to(0, -0.72 * s)
            cr.line_to(0, -0.5 * s)
            cr.set_line_width(lw * 1.6)
            set_rgb(cr, INK)
            cr.stroke()
        if kind == "panda":
            for sx in (-1, 1):
                cr.save()
                cr.translate(sx * 0.3 * s, 0.02 * s)
                cr.rotate(sx * 0.5)
                _ellipse(cr, 0, 0, 0.2 * s, 0.15 * s)
                cr.restore()
                set_rgb(cr, (0.08, 0.08, 0.1))
                cr.fill()
        _eyes(cr, s, lw, mood)
        if kind in ("cat", "tiger", "panda"):
            _ellipse(cr, 0, 0.3 * s, 0.32 * s, 0.2 * s)
            fill_stroke(cr, WHITE, lw * 0.6)
        cr.move_to(-0.07 * s, 0.18 * s)
        cr.line_to(0.07 * s, 0.18 * s)
        cr.line_to(0, 0.26 * s)
        cr.close_path()
        fill_stroke(cr, (0.9, 0.45, 0.5) if kind != "yeti" else (0.3, 0.4, 0.6), lw * 0.5)
        if kind in ("cat", "tiger"):
            for sx in (-1, 1):
                for k in (-1, 1):
                    cr.move_to(sx * 0.3 * s, 0.3 * s + k * 0.04 * s)
                    cr.line_to(sx * 0.75 * s, 0.26 * s + k * 0.1 * s)
            cr.set_line_width(lw * 0.5)
            set_rgb(cr, INK)
            cr.stroke()
        _mouth(cr, s, lw, mood, y=0.36, w=0.12)
        if kind == "yeti":
            for sx in (-1, 1):
                cr.move_to(sx * 0.1 * s, 0.36 * s)
                cr.line_to(sx * 0.06 * s, 0.48 * s)
                cr.line_to(sx * 0.02 * s, 0.36 * s)
                fill_stroke(cr, WHITE, lw * 0.4)
    elif kind == "owl":
        for sx in (-1, 1):  # ear tufts
            cr.move_to(sx * 0.35 * s, -0.6 * s)
            cr.line_to(sx * 0.7 * s, -0.95 * s)
            cr.line_to(sx * 0.68 * s, -0.45 * s)
            cr.close_path()
            fill_stroke(cr, darker(fur, 0.15), lw)
        _ellipse(cr, 0, 0, 0.8 * s, 0.75 * s)
        fill_stroke(cr, rgrad(0, -0.2 * s, s, [(0, lighter(fur, 0.2)), (1, fur)]), lw)
        for sx in (-1, 1):  # facial discs
            cr.arc(sx * 0.32 * s, -0.02 * s, 0.3 * s, 0, 2 * math.pi)
            fill_stroke(cr, (0.96, 0.9, 0.78), lw * 0.7)
        _eyes(cr, s, lw, mood, gap=0.32)
        if "glasses" in look[5]:
            for sx in (-1, 1):
                cr.arc(sx * 0.32 * s, 0.02 * s, 0.19 * s, 0, 2 * math.pi)
                cr.set_line_width(lw * 0.9)
                set_rgb(cr, (0.75, 0.55, 0.15))
                cr.stroke()
        cr.move_to(-0.1 * s, 0.2 * s)
        cr.line_to(0.1 * s, 0.2 * s)
        cr.line_to(0, 0.42 * s)
        cr.close_path()
        fill_stroke(cr, (1.0, 0.72, 0.2), lw * 0.7)
        for k in range(5):  # chest feathers
            x = (-0.36 + k * 0.18) * s
            cr.arc(x, 0.58 * s, 0.07 * s, 0, math.pi)
            cr.set_line_width(lw * 0.5)
            set_rgb(cr, darker(fur, 0.25))
            cr.stroke()
    elif kind == "raccoon":
        for sx in (-1, 1):
            cr.move_to(sx * 0.3 * s, -0.55 * s)
            cr.line_to(sx * 0.62 * s, -0.95 * s)
            cr.line_to(sx * 0.76 * s, -0.35 * s)
            cr.close_path()
            fill_stroke(cr, fur, lw)
        _ellipse(cr, 0, 0, 0.82 * s, 0.7 * s)
        fill_stroke(cr, fur, lw)
        cr.move_to(-0.75 * s, -0.05 * s)
        cr.curve_to(-0.5 * s, -0.3 * s, -0.15 * s, -0.2 * s, 0, -0.05 * s)
        cr.curve_to(0.15 * s, -0.2 * s, 0.5 * s, -0.3 * s, 0.75 * s, -0.05 * s)
        cr.curve_to(0.5 * s, 0.25 * s, 0.15 * s, 0.15 * s, 0, 0.1 * s)
        cr.curve_to(-0.15 * s, 0.15 * s, -0.5 * s, 0.25 * s, -0.75 * s, -0.05 * s)
        fill_stroke(cr, (0.22, 0.2, 0.24), lw * 0.6)
        _eyes(cr, s, lw, mood, gap=0.33)
        _ellipse(cr, 0, 0.32 * s, 0.3 * s, 0.2 * s)
        fill_stroke(cr, (0.95, 0.95, 0.96), lw * 0.6)
        cr.arc(0, 0.22 * s, 0.07 * s, 0, 2 * math.pi)
        set_rgb(cr, INK)
        cr.fill()
        _mouth(cr, s, lw, mood, y=0.38, w=0.1)
        if "bubbles" in look[5]:
            for x, y, r in ((0.75, -0.7, 0.12), (0.95, -0.45, 0.08), (0.62, -1.0, 0.07)):
                cr.arc(x * s, y * s, r * s, 0, 2 * math.pi)
                fill_stroke(cr, (0.85, 0.95, 1.0, 0.6), lw * 0.5, (0.4, 0.7, 0.95))
    elif kind == "mole":
        _ellipse(cr, 0, 0.05 * s, 0.78 * s, 0.72 * s)
        fill_stroke(cr, rgrad(0, -0.2 * s, s, [(0, lighter(fur, 0.2)), (1, fur)]), lw)
        for sx in (-1, 1):
            cr.arc(sx * 0.25 * s, -0.05 * s, 0.06 * s, 0, 2 * math.pi)
            set_rgb(cr, INK)
            cr.fill()
        _ellipse(cr, 0, 0.28 * s, 0.22 * s, 0.16 * s)
        fill_stroke(cr, (1.0, 0.6, 0.7), lw * 0.7)
        _mouth(cr, s, lw, mood, y=0.48, w=0.1)
        for sx in (-1, 1):
            for k in (-1, 1):
                cr.move_to(sx * 0.2 * s, 0.3 * s + k * 0.03 * s)
                cr.line_to(sx * 0.6 * s, 0.26 * s + k * 0.08 * s)
        cr.set_line_width(lw * 0.4)
        set_rgb(cr, INK)
        cr.stroke()
        for x, y in ((-0.5, 0.45), (0.45, 0.55), (0.3, -0.45)):
            cr.arc(x * s, y * s, 0.08 * s, 0, 2 * math.pi)
            set_rgb(cr, (0.42, 0.28, 0.16), 0.8)
            cr.fill()
    elif kind == "hippo":
        for sx in (-1, 1):
            cr.arc(sx * 0.5 * s, -0.6 * s, 0.13 * s, 0, 2 * math.pi)
            fill_stroke(cr, darker(fur, 0.1), lw)
        _ellipse(cr, 0, -0.1 * s, 0.72 * s, 0.62 * s)
        fill_stroke(cr, fur, lw)
        _eyes(cr, s, lw, mood, y=-0.22, gap=0.28)
        _ellipse(cr, 0, 0.35 * s, 0.82 * s, 0.45 * s)
        fill_stroke(cr, lighter(fur, 0.25), lw)
        for sx in (-1, 1):
            _ellipse(cr, sx * 0.25 * s, 0.2 * s, 0.07 * s, 0.05 * s)
            set_rgb(cr, darker(fur, 0.4))
            cr.fill()
        _mouth(cr, s, lw, mood, y=0.5, w=0.3)
        if "mud" in look[5]:
            for x, y, r in ((-0.45, -0.45, 0.1), (0.4, -0.35, 0.07), (0.55, 0.55, 0.09), (-0.2, 0.65, 0.06)):
                cr.arc(x * s, y * s, r * s, 0, 2 * math.pi)
                set_rgb(cr, (0.5, 0.35, 0.2), 0.85)
                cr.fill()
    elif kind == "chicken":
        cr.new_path()
        for dx, dy, r in ((-0.22, -0.78, 0.16), (0.02, -0.88, 0.18), (0.26, -0.78, 0.15)):
            cr.new_sub_path()
            cr.arc(dx * s, dy * s, r * s, 0, 2 * math.pi)
        fill_stroke(cr, (0.95, 0.2, 0.2), lw)
        _ellipse(cr, 0, 0, 0.7 * s, 0.75 * s)
        fill_stroke(cr, fur, lw)
        _eyes(cr, s, lw, mood, gap=0.28, y=-0.05)
        for sx in (-1, 1):
            cr.move_to(sx * 0.5 * s, -0.32 * s)
            cr.line_to(sx * 0.1 * s, -0.16 * s)
            cr.set_line_width(lw * 1.8)
            set_rgb(cr, INK)
            cr.stroke()
        cr.move_to(-0.2 * s, 0.18 * s)
        cr.line_to(0.2 * s, 0.18 * s)
        cr.line_to(0, 0.45 * s if mood != "talk" else 0.5 * s)
        cr.close_path()
        fill_stroke(cr, (1.0, 0.7, 0.1), lw)
        cr.move_to(-0.05 * s, 0.42 * s)
        cr.curve_to(-0.15 * s, 0.6 * s, 0.05 * s, 0.7 * s, 0.0, 0.6 * s)
        fill_stroke(cr, (0.95, 0.2, 0.2), lw * 0.6)
    elif kind == "snake":
        _ellipse(cr, 0, 0.05 * s, 0.8 * s, 0.65 * s)
        fill_stroke(cr, rgrad(-0.2 * s, -0.2 * s, s, [(0, lighter(fur, 0.3)), (1, fur)]), lw)
        for i in range(6):
            cr.arc((-0.45 + i * 0.18) * s, -0.35 * s + abs(i - 2.5) * 0.05 * s, 0.06 * s, 0, 2 * math.pi)
            set_rgb(cr, darker(fur, 0.25))
            cr.fill()
        _eyes(cr, s, lw, mood, y=-0.1, gap=0.35)
        _mouth(cr, s, lw, mood, y=0.32, w=0.3)
        cr.move_to(0, 0.52 * s)
        cr.line_to(0, 0.78 * s)
        cr.line_to(-0.08 * s, 0.88 * s)
        cr.move_to(0, 0.78 * s)
        cr.line_to(0.08 * s, 0.88 * s)
        cr.set_line_width(lw * 0.8)
        set_rgb(cr, (0.9, 0.15, 0.2))
        cr.stroke()


def _animal_with_hat(cr, s, lw, look, mood):
    _animal(cr, s, lw, look, mood)
    if look[4]:
        cr.save()
        if look[0] == "snake":
            cr.translate(0, 0.02 * s)
        _headwear(cr, s, lw, look[4], look)
        cr.restore()


def _machine(cr, s, lw, look, mood):
    kind, col = look[0], look[1]
    if kind == "alien":
        _ellipse(cr, 0, -0.05 * s, 0.8 * s, 0.75 * s)
        fill_stroke(cr, rgrad(-0.2 * s, -0.3 * s, s, [(0, lighter(col, 0.3)), (1, col)]), lw)
        cr.save()
        _ellipse(cr, 0, -0.02 * s, 0.2 * s, 0.22 * s)
        fill_stroke(cr, WHITE, lw)
        cr.arc(0.02 * s, 0.0, 0.11 * s, 0, 2 * math.pi)
        set_rgb(cr, INK)
        cr.fill()
        cr.arc(-0.03 * s, -0.06 * s, 0.04 * s, 0, 2 * math.pi)
        set_rgb(cr, WHITE)
        cr.fill()
        cr.restore()
        for sx in (-1, 1):
            cr.arc(sx * 0.45 * s, -0.15 * s, 0.09 * s, 0, 2 * math.pi)
            fill_stroke(cr, WHITE, lw * 0.6)
            cr.arc(sx * 0.45 * s, -0.14 * s, 0.045 * s, 0, 2 * math.pi)
            set_rgb(cr, INK)
            cr.fill()
        _mouth(cr, s, lw, mood, y=0.38, w=0.18)
        for sx in (-1, 1):
            cr.move_to(sx * 0.3 * s, -0.7 * s)
            cr.line_to(sx * 0.5 * s, -1.05 * s)
            cr.set_line_width(lw)
            set_rgb(cr, INK)
            cr.stroke()
            cr.arc(sx * 0.5 * s, -1.08 * s, 0.09 * s, 0, 2 * math.pi)
            fill_stroke(cr, (1, 0.9, 0.3), lw)
    else:
        _headwear(cr, s, lw, "antenna", look)
        for sx in (-1, 1):
            rrect(cr, sx * 0.8 * s - 0.1 * s, -0.2 * s, 0.2 * s, 0.4 * s, 0.05 * s)
            fill_stroke(cr, darker(col, 0.15), lw)
        rrect(cr, -0.75 * s, -0.7 * s, 1.5 * s, 1.35 * s, 0.25 * s)
        fill_stroke(cr, vgrad(-0.7 * s, 0.7 * s, [(0, lighter(col, 0.4)), (1, col)]), lw)
        rrect(cr, -0.58 * s, -0.4 * s, 1.16 * s, 0.5 * s, 0.15 * s)
        fill_stroke(cr, (0.15, 0.2, 0.3), lw)
        for sx in (-1, 1):
            if mood == "laugh":
                cr.move_to(sx * 0.28 * s - 0.1 * s, -0.1 * s)
                cr.line_to(sx * 0.28 * s, -0.22 * s)
                cr.line_to(sx * 0.28 * s + 0.1 * s, -0.1 * s)
                cr.set_line_width(lw * 1.2)
                set_rgb(cr, (0.4, 0.95, 1))
                cr.stroke()
            else:
                cr.arc(sx * 0.28 * s, -0.15 * s, 0.1 * s, 0, 2 * math.pi)
                set_rgb(cr, (0.4, 0.95, 1))
                cr.fill()
        mh = 0.16 if mood in ("talk", "laugh") else 0.08
        rrect(cr, -0.3 * s, 0.3 * s, 0.6 * s, mh * s, 0.03 * s)
        fill_stroke(cr, (0.25, 0.25, 0.3), lw * 0.6)
        for i in range(1, 4):
            cr.move_to((-0.3 + i * 0.15) * s, 0.3 * s)
            cr.line_to((-0.3 + i * 0.15) * s, (0.3 + mh) * s)
        cr.set_line_width(lw * 0.4)
        set_rgb(cr, (0.8, 0.8, 0.85))
        cr.stroke()


def face(cr, cx, cy, s, cid, mood="normal"):
    look = CHARS[cid]
    lw = max(1.5, s * 0.055)
    if ("angry" in look[5] or "grumpy" in look[5]) and mood == "normal":
        mood = "angry"
    cr.save()
    cr.translate(cx, cy)
    if look[0] == "human":
        _human(cr, s, lw, look, mood)
    elif look[0] in ("alien", "robot"):
        _machine(cr, s, lw, look, mood)
    else:
        _animal_with_hat(cr, s, lw, look, mood)
    cr.restore()


def shoulders(cr, cx, cy, s, cid):
    look = CHARS[cid]
    lw = max(1.5, s * 0.055)
    shirt = look[6]
    cr.move_to(cx - 1.05 * s, cy + 1.0 * s)
    cr.curve_to(cx - 1.0 * s, cy + 0.25 * s, cx - 0.5 * s, cy + 0.05 * s, cx, cy + 0.05 * s)
    cr.curve_to(cx + 0.5 * s, cy + 0.05 * s, cx + 1.0 * s, cy + 0.25 * s, cx + 1.05 * s, cy + 1.0 * s)
    cr.close_path()
    fill_stroke(cr, vgrad(cy, cy + s, [(0, lighter(shirt, 0.15)), (1, darker(shirt, 0.15))]), lw)
    if "tie" in look[5]:
        cr.move_to(cx - 0.1 * s, cy + 0.1 * s)
        cr.line_to(cx + 0.1 * s, cy + 0.1 * s)
        cr.line_to(cx + 0.14 * s, cy + 0.8 * s)
        cr.line_to(cx, cy + 0.95 * s)
        cr.line_to(cx - 0.14 * s, cy + 0.8 * s)
        cr.close_path()
        fill_stroke(cr, (0.85, 0.2, 0.2), lw * 0.7)
    ex = look[5]
    if "armband" in ex:  # the class monitor's red armband
        cr.save()
        cr.translate(cx - 0.78 * s, cy + 0.5 * s)
        cr.rotate(0.35)
        rrect(cr, -0.22 * s, -0.1 * s, 0.44 * s, 0.2 * s, 0.04 * s)
        cr.restore()
        fill_stroke(cr, (0.9, 0.15, 0.15), lw * 0.7)
    if "whistle" in ex:
        cr.move_to(cx - 0.35 * s, cy + 0.08 * s)
        cr.curve_to(cx - 0.3 * s, cy + 0.5 * s, cx + 0.3 * s, cy + 0.5 * s, cx + 0.35 * s, cy + 0.08 * s)
        cr.set_line_width(lw * 0.6)
        set_rgb(cr, (0.95, 0.85, 0.2))
        cr.stroke()
        rrect(cr, cx - 0.08 * s, cy + 0.4 * s, 0.24 * s, 0.14 * s, 0.06 * s)
        fill_stroke(cr, (0.85, 0.85, 0.9), lw * 0.6)
    if "spyglass" in ex:  # a brass spyglass across the chest
        cr.save()
        cr.translate(cx + 0.15 * s, cy + 0.55 * s)
        cr.rotate(-0.5)
        for x0, ww, hh in ((-0.5, 0.4, 0.16), (-0.12, 0.34, 0.13), (0.2, 0.3, 0.1)):
            rrect(cr, x0 * s, -hh / 2 * s, ww * s, hh * s, 0.03 * s)
            fill_stroke(cr, vgrad(-hh / 2 * s, hh / 2 * s, [(0, (1, 0.88, 0.45)), (1, (0.8, 0.55, 0.15))]), lw * 0.6)
        cr.restore()
    if "luckycat" in ex:  # the shop's beckoning cat beside her
        kx, ky, k = cx + 0.75 * s, cy + 0.45 * s, 0.3 * s
        for sx in (-1, 1):
            cr.move_to(kx + sx * 0.3 * k, ky - 0.6 * k)
            cr.line_to(kx + sx * 0.75 * k, ky - 1.15 * k)
            cr.line_to(kx + sx * 0.8 * k, ky - 0.4 * k)
            cr.close_path()
            fill_stroke(cr, WHITE, lw * 0.6)
        cr.arc(kx, ky - 0.2 * k, 0.75 * k, 0, 2 * math.pi)
        fill_stroke(cr, WHITE, lw * 0.6)
        cr.arc(kx + 0.9 * k, ky - 0.7 * k, 0.25 * k, 0, 2 * math.pi)
        fill_stroke(cr, WHITE, lw * 0.6)
        for sx in (-1, 1):
            cr.arc(kx + sx * 0.3 * k, ky - 0.3 * k, 0.08 * k, 0, 2 * math.pi)
            set_rgb(cr, INK)
            cr.fill()
        cr.arc(kx, ky + 0.25 * k, 0.12 * k, 0, 2 * math.pi)
        fill_stroke(cr, GOLD, lw * 0.4)


def portrait(cr, w, h, cid):
    look = CHARS[cid]
    cx, cy, r = w / 2, h / 2, w * 0.46
    lw = w * 0.025
    cr.arc(cx, cy + lw, r, 0, 2 * math.pi)
    set_rgb(cr, (0, 0, 0), 0.25)
    cr.fill()
    cr.arc(cx, cy, r, 0, 2 * math.pi)
    fill_stroke(cr, rgrad(cx, cy - r * 0.4, r * 1.5, [(0, lighter(look[7], 0.5)), (1, look[7])]), lw)
    cr.save()
    cr.arc(cx, cy, r - lw / 2, 0, 2 * math.pi)
    cr.clip()
    shoulders(cr, cx, cy + r * 0.42, r * 0.62, cid)
    face(cr, cx, cy - r * 0.08, r * 0.56, cid)
    cr.restore()
    cr.arc(cx, cy, r, 0, 2 * math.pi)
    cr.set_line_width(lw)
    set_rgb(cr, INK)
    cr.stroke()
    cr.arc(cx, cy, r - lw * 1.2, math.pi * 1.1, math.pi * 1.45)
    cr.set_line_width(lw * 0.8)
    set_rgb(cr, WHITE, 0.7)
    cr.stroke()


def talkhead(cr, w, h, cid):
    s = w * 0.3
    shoulders(cr, w / 2, h * 0.68, s * 1.25, cid)
    face(cr, w / 2, h * 0.47, s, cid, "talk")


def _limb(cr, x0, y0, x1, y1, width, col, lw):
    cr.move_to(x0, y0)
    cr.line_to(x1, y1)
    cr.set_line_width(width + 2 * lw)
    set_rgb(cr, INK)
    cr.stroke()
    cr.move_to(x0, y0)
    cr.line_to(x1, y1)
    cr.set_line_width(width)
    set_rgb(cr, col)
    cr.stroke()


HERO = 2  # the start-menu hero is the default character, Max


def hero_frame(cr, fx, fw, fh, mode, frame, xmas, cid=HERO):
    """One frame of the start-menu hero (Max, or another human character), full body, fw x fh."""
    cx = fx + fw / 2
    s = fw * 0.3
    lw = max(1.5, s * 0.055)
    ground = fh * 0.97
    if mode == "walk":
        phase = frame / 4 * 2 * math.pi
        swing = math.sin(phase)
        bob = abs(math.cos(phase)) * fh * 0.015
        laugh = 0
    else:
        swing = 0
        laugh = math.sin(frame / 7 * 2 * math.pi)
        bob = abs(laugh) * fh * 0.02
    hip = ground - fh * 0.26 - bob
    pants = (0.25, 0.35, 0.65) if not xmas else (0.2, 0.5, 0.3)
    shirt = CHARS[cid][6] if not xmas else (0.85, 0.15, 0.15)
    for k, sgn in ((0, -1), (1, 1)):
        dx = sgn * swing * fw * 0.12
        _limb(cr, cx + (k - 0.5) * fw * 0.1, hip, cx + (k - 0.5) * fw * 0.1 + dx, ground - fh * 0.03,
              fw * 0.11, pants, lw)
        rrect(cr, cx + (k - 0.5) * fw * 0.1 + dx - fw * 0.08, ground - fh * 0.05, fw * 0.18, fh * 0.045,
              fh * 0.02)
        fill_stroke(cr, (0.4, 0.25, 0.15) if not xmas else (0.15, 0.12, 0.1), lw)
    top = hip - fh * 0.22
    sh = top + fh * 0.03
    arm_a = swing * 0.5

    def arms():
        for sgn in (-1, 1):
            if mode == "walk":
                ang = sgn * 0.25 - sgn * arm_a
                ex = cx + sgn * fw * 0.18 + math.sin(ang) * fh * 0.16
                ey = sh + math.cos(ang) * fh * 0.16
            else:  # laughing: both hands on the belly, bouncing with the laugh
                ex = cx + sgn * fw * 0.09
                ey = hip - fh * (0.07 + 0.015 * laugh * sgn)
            _limb(cr, cx + sgn * fw * 0.18, sh, ex, ey, fw * 0.09, shirt, lw)
            cr.arc(ex, ey, fw * 0.055, 0, 2 * math.pi)
            fill_stroke(cr, SKIN, lw)

    if mode == "walk":
        arms()
    rrect(cr, cx - fw * 0.2, top, fw * 0.4, hip - top + fh * 0.02, fw * 0.12)
    fill_stroke(cr, vgrad(top, hip, [(0, lighter(shirt, 0.15)), (1, darker(shirt, 0.1))]), lw)
    star_path(cr, cx, top + (hip - top) * 0.45, fw * 0.07)
    fill_stroke(cr, GOLD if not xmas else WHITE, lw * 0.5)
    if xmas:
        rrect(cr, cx - fw * 0.22, top - fh * 0.01, fw * 0.44, fh * 0.04, fh * 0.02)
        fill_stroke(cr, (0.2, 0.6, 0.35), lw)
        _limb(cr, cx + fw * 0.12, top + fh * 0.01, cx + fw * 0.2, top + fh * 0.1, fw * 0.07, (0.2, 0.6, 0.35), lw)
    if mode != "walk":
        arms()
    head_y = top - s * 0.62 - (laugh * fh * 0.01)
    cr.save()
    cr.translate(cx, head_y)
    cr.rotate(swing * 0.04 + laugh * 0.08)
    if xmas:
        look = list(CHARS[cid])
        look[4] = "santa"
        _human(cr, s, lw, tuple(look), "laugh" if mode == "idle" else "normal")
    else:
        _human(cr, s, lw, CHARS[cid], "laugh" if mode == "idle" else "normal")
    cr.restore()
    if mode == "idle" and frame in (2, 3, 4):
        for k in range(2):
            cr.arc(cx + fw * (0.32 + 0.08 * k), head_y - s * (0.9 + 0.3 * k), s * 0.1, 0, 2 * math.pi)
            set_rgb(cr, (0.5, 0.8, 1), 0.8)
            cr.fill()
