"""Image helpers shared by the sheets and the composed pictures (RGBA, premultiplied scaling)."""

from PIL import Image


def trim(img):
    box = img.getchannel("A").point(lambda a: 255 if a > 8 else 0).getbbox()
    return img.crop(box) if box else img


def scaled(img, w, h):
    """img scaled to w x h with premultiplied filtering (no dark fringes)."""
    return img.convert("RGBa").resize((w, h), Image.LANCZOS).convert("RGBA")


def fit_into(img, w, h):
    """img scaled to fit a w x h box, centred on a transparent w x h canvas."""
    s = min(w / img.width, h / img.height)
    iw, ih = max(1, round(img.width * s)), max(1, round(img.height * s))
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    out.alpha_composite(scaled(img, iw, ih), ((w - iw) // 2, (h - ih) // 2))
    return out


def put(canvas, img, cx, cy):
    """Composites img onto canvas centred at (cx, cy); parts outside the canvas are cut."""
    x, y = round(cx - img.width / 2), round(cy - img.height / 2)
    left, top = max(0, -x), max(0, -y)
    right, bottom = min(img.width, canvas.width - x), min(img.height, canvas.height - y)
    if right > left and bottom > top:
        canvas.alpha_composite(img.crop((left, top, right, bottom)), (x + left, y + top))


def sized(img, w, h, angle=0.0):
    """img scaled to w x h (at least 1 pixel each way), then turned by angle degrees
    counter-clockwise on a canvas grown to hold it."""
    out = scaled(img, max(1, round(w)), max(1, round(h)))
    if angle:
        out = out.convert("RGBa").rotate(angle, Image.BICUBIC, expand=True).convert("RGBA")
    return out


def faded(img, alpha):
    """img with its opacity multiplied by alpha (0 ... 1)."""
    out = img.copy()
    out.putalpha(img.getchannel("A").point(lambda a: round(a * alpha)))
    return out


def toward(img, colour, t):
    """Every pixel moved a share t of the way to colour; the opacity stays."""
    solid = Image.new("RGBA", img.size, tuple(colour) + (255,))
    out = Image.blend(img.convert("RGBA"), solid, t)
    out.putalpha(img.getchannel("A"))
    return out


def recoloured(img, dark, light):
    """img painted in a ramp from dark to light by its own lightness; the opacity stays."""
    lum = img.convert("L")
    ramp = [tuple(round(dark[c] + (light[c] - dark[c]) * v / 255) for c in range(3)) for v in range(256)]
    out = Image.merge("RGB", [lum.point([ramp[v][c] for v in range(256)]) for c in range(3)]).convert("RGBA")
    out.putalpha(img.getchannel("A"))
    return out
