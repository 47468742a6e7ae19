/*
 * Draws a text with Pango and Cairo into a bitmap of premultiplied R, G, B, A bytes that is just
 * large enough for the laid-out lines. The first request, or a query for the custom family,
 * registers the custom font file and builds one font map and context, which later requests reuse.
 * Each request then makes its own layout, measures it, paints it on a temporary surface and
 * converts the pixels. Font size and box width are multiplied by the scale given at construction,
 * so the resulting sizes are in scaled pixels.
 */
#include "backends/common/PangoTextRasterizer.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>

#include "engine/services/Services.h"

namespace Zem {

namespace {

// A request for this font name is redirected to the family found in the registered file.
const char* const kCustomFontName = "custom";
const char* const kCustomFontResource = "fonts/custom.ttf";
const char* const kFallbackFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Adds the file to the application fonts of the current fontconfig set-up and returns the
// family of its first face ("" on failure).
std::string registerFontFile(const std::string& file) {
    FcConfig* config = FcConfigGetCurrent();
    if (!config || file.empty()) return "";
    const FcChar8* path = reinterpret_cast<const FcChar8*>(file.c_str());
    if (!FcConfigAppFontAddFile(config, path)) return "";
    std::string family;
    // The set belongs to the configuration and must not be destroyed here. It can hold fonts from
    // other files too, so entries are matched by file name.
    FcFontSet* set = FcConfigGetFonts(config, FcSetApplication);
    // Starts above any plain face index, so the first match is taken and later ones replace it
    // only with a lower index. A collection listing faces 1 and 0 ends with the family of face 0.
    int bestIndex = 1 << 30;
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8* f = nullptr;
        FcChar8* fam = nullptr;
        int index = 0;
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &f) != FcResultMatch || !f) continue;
        if (std::strcmp(reinterpret_cast<const char*>(f), file.c_str()) != 0) continue;
        FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
        if (index >= bestIndex) continue;
        if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &fam) == FcResultMatch && fam) {
            // Copied, because fam points into the pattern's own storage.
            family = reinterpret_cast<const char*>(fam);
            bestIndex = index;
        }
    }
    return family;
}

int clampByte(int v) { return std::min(255, std::max(0, v)); }

}  // namespace

// A scale of zero or less becomes 1, so later products stay positive.
PangoTextRasterizer::PangoTextRasterizer(std::string customFontFile, int pixelsPerUnit)
    : m_customFile(std::move(customFontFile)), m_scale(pixelsPerUnit > 0 ? pixelsPerUnit : 1) {}

PangoTextRasterizer::~PangoTextRasterizer() {
    // The two references are released separately; either may be null if setting up was never tried
    // or stopped half way.
    if (m_context) g_object_unref(m_context);
    if (m_fontMap) g_object_unref(m_fontMap);
}

std::string PangoTextRasterizer::defaultCustomFontFile(IFileSystem* files) {
    if (files) {
        std::string packed = files->fullPathFromRelativePath(kCustomFontResource);
        std::error_code ec;
        // The error_code form returns false for a missing file without throwing.
        if (std::filesystem::is_regular_file(packed, ec)) return packed;
    }
    return kFallbackFontFile;
}

// Triggers the set-up, because the family is unknown until the file is registered; empty if that
// failed.
std::string PangoTextRasterizer::customFamily() {
    ensureReady();
    return m_customFamily;
}

bool PangoTextRasterizer::ensureReady() {
    // Set-up is tried once: a failure is remembered through the null context and makes each later
    // request fail without another attempt.
    if (m_triedInit) return m_context != nullptr;
    m_triedInit = true;
    m_customFamily = registerFontFile(m_customFile);
    // Not fatal: text can still be drawn with the families the system offers.
    if (m_customFamily.empty())
        platformLog(LogPriority::Warn, "Text", "font file %s could not be registered", m_customFile.c_str());
    // A font map of our own, made after the registration, sees the application font.
    m_fontMap = pango_cairo_font_map_new();
    if (!m_fontMap) return false;
    m_context = pango_font_map_create_context(m_fontMap);
    if (!m_context) return false;
    // Grey antialiasing and unhinted metrics: sizes do not depend on the machine's settings.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(m_context, options);
    // The context keeps its own copy of the options, so this one can go.
    cairo_font_options_destroy(options);
    return true;
}

bool PangoTextRasterizer::createTextBitmapAddColor(const std::string& text, const std::string& fontName,
                                                   int fontSize, int red, int green, int blue, int alignment,
                                                   int boxWidth, int /*boxHeight*/, int /*flag*/,
                                                   TextBitmap& out) {
    // Both results are reset before the early returns, so a failed request does not show the
    // previous one's values.
    out = TextBitmap{};
    m_lastUnknown = 0;
    if (text.empty() || fontSize <= 0 || !ensureReady()) return false;
    // Pango keeps sizes and widths as ints of 1/PANGO_SCALE pixels.
    const double pangoLimit = double(std::numeric_limits<int>::max());
    // Computed as double because the int product could overflow. With PANGO_SCALE at 1024, size 24
    // at scale 2 becomes 49152, and the largest scaled size accepted is 2097151.
    if (double(fontSize) * m_scale * PANGO_SCALE > pangoLimit) return false;

    // Pango wants valid UTF-8; stray bytes become replacement characters.
    gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    PangoLayout* layout = pango_layout_new(m_context);
    // The layout copies the text, so the repaired string is freed at once.
    pango_layout_set_text(layout, valid, -1);
    g_free(valid);

    // If registration failed, the requested name is passed on as an ordinary family name.
    std::string family = fontName == kCustomFontName && !m_customFamily.empty() ? m_customFamily : fontName;
    PangoFontDescription* desc = pango_font_description_new();
    if (!family.empty()) pango_font_description_set_family(desc, family.c_str());
    pango_font_description_set_absolute_size(desc, double(fontSize) * m_scale * PANGO_SCALE);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);

    // A box width of zero or less, or one too large for Pango's int, sets no wrap width, and lines
    // break only where the text itself does. Words too long for the box are split between
    // characters.
    if (boxWidth > 0 && double(boxWidth) * m_scale * PANGO_SCALE <= pangoLimit) {
        pango_layout_set_width(layout, boxWidth * m_scale * PANGO_SCALE);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    // Only the low four bits count here: 0x13 gives 3 and centres, 0x12 gives 2 and aligns right,
    // and other values align left.
    switch (alignment & 0x0f) {
        case 3: pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER); break;
        case 2: pango_layout_set_alignment(layout, PANGO_ALIGN_RIGHT); break;
        default: pango_layout_set_alignment(layout, PANGO_ALIGN_LEFT); break;
    }

    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    m_lastUnknown = pango_layout_get_unknown_glyphs_count(layout);
    if (m_lastUnknown > 0)
        platformLog(LogPriority::Warn, "Text", "%d characters without a glyph in \"%s\"", m_lastUnknown,
                    text.c_str());
    // Nothing to draw; out is still in its reset state.
    if (logical.width <= 0 || logical.height <= 0) {
        g_object_unref(layout);
        return false;
    }

    // The bitmap covers the text's own box; the lines keep their alignment within it.
    const int w = logical.width, h = logical.height;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // Cairo returns an error object instead of null when it cannot make the surface, so the status
    // is tested and the destroy below is valid either way.
    bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    if (ok) {
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, clampByte(red) / 255.0, clampByte(green) / 255.0, clampByte(blue) / 255.0);
        // Moves the text's box to the bitmap's origin. An 80-pixel line centred in a 200-pixel box
        // has logical.x = 60, and without the shift it would start 60 pixels in and be cut off.
        cairo_move_to(cr, -logical.x, -logical.y);
        pango_cairo_show_layout(cr, layout);
        cairo_destroy(cr);
        cairo_surface_flush(surface);

        // ARGB32 is premultiplied native-endian 0xAARRGGBB words; out is R, G, B, A bytes.
        const unsigned char* data = cairo_image_surface_get_data(surface);
        // The source row length is Cairo's choice, while the output rows are packed at w * 4
        // bytes.
        const int stride = cairo_image_surface_get_stride(surface);
        out.width = w;
        out.height = h;
        out.rgba.resize(size_t(w) * h * 4);
        for (int y = 0; y < h; ++y) {
            const unsigned char* row = data + size_t(y) * stride;
            unsigned char* dst = out.rgba.data() + size_t(y) * w * 4;
            for (int x = 0; x < w; ++x) {
                uint32_t px;
                // Read as a whole word, so the shifts work for either byte order: 0x80402010
                // yields R 0x40, G 0x20, B 0x10 and A 0x80.
                std::memcpy(&px, row + size_t(x) * 4, 4);
                dst[x * 4 + 0] = (px >> 16) & 0xff;
                dst[x * 4 + 1] = (px >> 8) & 0xff;
                dst[x * 4 + 2] = px & 0xff;
                dst[x * 4 + 3] = (px >> 24) & 0xff;
            }
        }
        // The bitmap has no padding, so the text size equals the bitmap size.
        out.textWidth = w;
        out.textHeight = h;
    }
    cairo_surface_destroy(surface);
    g_object_unref(layout);
    return ok;
}

}  // namespace Zem
