/*
 * Turns the host's answer by callback into an ordinary function result. createTextBitmapAddColor
 * parks the caller's bitmap in a file-level pointer and calls the host; the host answers through
 * deliver(), which fills that bitmap and sets a flag. The pointer is valid only during the call,
 * so the answer has to arrive before the host returns.
 */
#include "engine/services/HostTextRasterizer.h"

#include "engine/services/EngineHost.h"
#include "engine/services/Services.h"

namespace Zem {

const char* const TEXT_BITMAP_METHOD = "createTextBitmapAddColor";
const char* const TEXT_BITMAP_SIGNATURE = "(Ljava/lang/String;Ljava/lang/String;IIIIIIII)V";

namespace {
// The bitmap the host is drawing into, during one createTextBitmapAddColor call.
TextBitmap* s_pending = nullptr;
bool s_delivered = false;
}  // namespace

bool HostTextRasterizer::createTextBitmapAddColor(const std::string& text, const std::string& fontName,
                                                  int fontSize, int red, int green, int blue, int alignment,
                                                  int boxWidth, int boxHeight, int flag, TextBitmap& out) {
    out = TextBitmap{};
    // Kept on the stack and put back afterwards, so a rasterising call nested inside the host's
    // work leaves the outer call's target and flag as they were.
    TextBitmap* outer = s_pending;
    bool outerDelivered = s_delivered;
    s_pending = &out;
    s_delivered = false;
    HostApi::createTextBitmapAddColor(text, fontName, fontSize, red, green, blue, alignment, boxWidth, boxHeight,
                                      flag);
    bool ok = s_delivered;
    s_pending = outer;
    s_delivered = outerDelivered;
    if (!ok) out = TextBitmap{};
    return ok;
}

void HostTextRasterizer::deliver(int width, int height, const unsigned char* rgba, size_t length, int textWidth,
                                 int textHeight) {
    if (!s_pending) return;
    // Dividing the length avoids an overflowing product: for 100x50, 20000 bytes give 20000 / 4 /
    // 50 = 100 and pass, while 19999 give 99 and are refused.
    if (width <= 0 || height <= 0 || !rgba || size_t(width) > length / 4 / size_t(height)) {
        platformLog(LogPriority::Warn, "Text", "text bitmap %dx%d with %zu bytes ignored", width, height, length);
        return;
    }
    TextBitmap& out = *s_pending;
    out.width = width;
    out.height = height;
    out.rgba.assign(rgba, rgba + size_t(width) * height * 4);
    // A negative text size from the host would draw the text mirrored beside its place.
    out.textWidth = textWidth > 0 ? textWidth : 0;
    out.textHeight = textHeight > 0 ? textHeight : 0;
    s_delivered = true;
}

}  // namespace Zem
