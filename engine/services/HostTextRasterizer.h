#pragma once
// Text rasterising by the host application: the bitmap class's static
// createTextBitmapAddColor(String text, String font, int size, int red, int green, int blue,
// int alignment, int boxWidth, int boxHeight, int flag) draws the text and, before it
// returns, hands the result back through the bitmap class's native entry nativeInitTextBitmap
// (app/Entries.h), which forwards to deliver().
#include <cstddef>

#include "engine/services/TextRasterizer.h"

namespace Zem {

extern const char* const TEXT_BITMAP_METHOD;     // "createTextBitmapAddColor"
extern const char* const TEXT_BITMAP_SIGNATURE;  // "(Ljava/lang/String;Ljava/lang/String;IIIIIIII)V"

class HostTextRasterizer : public ITextRasterizer {
public:
    bool createTextBitmapAddColor(const std::string& text, const std::string& fontName, int fontSize, int red,
                                  int green, int blue, int alignment, int boxWidth, int boxHeight, int flag,
                                  TextBitmap& out) override;

    // The host's answer, from inside that call: the bitmap (width x height pixels,
    // premultiplied RGBA bytes, top row first, `length` bytes) and the text's own width and
    // height in the same pixels. A call outside a rasterising call, or with fewer than
    // width x height x 4 bytes, is ignored; a negative text size counts as 0.
    static void deliver(int width, int height, const unsigned char* rgba, size_t length, int textWidth,
                        int textHeight);
};

}  // namespace Zem
