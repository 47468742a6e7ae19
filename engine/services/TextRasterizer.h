#pragma once
// The host's text rasteriser: one text in one font, size and colour becomes an RGBA bitmap.
// The engine uploads the bitmap as a texture and draws it as one quad (engine/TextManager.h).
#include <string>
#include <vector>

namespace Zem {

// Alignment codes: the high nibble is vertical (1 top, 2 bottom, 3 middle), the low nibble
// horizontal (1 left, 2 right, 3 centre). Lines of a wrapped text are aligned against
// each other; the bitmap itself is the size of the text.
enum TextAlign {
    TEXT_ALIGN_TOP_LEFT = 0x11,
    TEXT_ALIGN_TOP_RIGHT = 0x12,
    TEXT_ALIGN_TOP_CENTER = 0x13,
};

struct TextBitmap {
    int width = 0;                    // pixels of `rgba`
    int height = 0;
    std::vector<unsigned char> rgba;  // premultiplied RGBA, 8 bits a channel, top row first
    int textWidth = 0;                // the text's own size, in the same pixels
    int textHeight = 0;
};

class ITextRasterizer {
public:
    virtual ~ITextRasterizer() = default;
    // Rasterises `text` (UTF-8). Size and box are design units; the rasteriser draws at
    // getBitmapScale() pixels per unit and reports pixels. The text wraps inside the box
    // width (0: no wrapping). `flag` is the style flag the caller hands through unchanged.
    // False when there is no bitmap (nothing to draw, or the host gave none).
    virtual bool createTextBitmapAddColor(const std::string& text, const std::string& fontName, int fontSize,
                                          int red, int green, int blue, int alignment, int boxWidth,
                                          int boxHeight, int flag, TextBitmap& out) = 0;
};

}  // namespace Zem
