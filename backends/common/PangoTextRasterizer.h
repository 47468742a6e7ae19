#pragma once
// The desktop and headless text rasteriser: Pango lays the text out, Cairo draws it into
// a premultiplied bitmap. The font named "custom" is the game's own font file, registered
// with fontconfig on first use; other names go to fontconfig as family names. Glyphs the
// font lacks (Chinese in a Latin font) come from fontconfig's fallback fonts.
#include <map>
#include <string>

#include "engine/services/TextRasterizer.h"

typedef struct _PangoFontMap PangoFontMap;
typedef struct _PangoContext PangoContext;

namespace Zem {

class IFileSystem;

class PangoTextRasterizer : public ITextRasterizer {
public:
    // `customFontFile`: the font file behind the name "custom". `pixelsPerUnit`: the bitmap
    // scale; the host's getBitmapScale must report the same number.
    explicit PangoTextRasterizer(std::string customFontFile, int pixelsPerUnit = 1);
    ~PangoTextRasterizer() override;
    PangoTextRasterizer(const PangoTextRasterizer&) = delete;
    PangoTextRasterizer& operator=(const PangoTextRasterizer&) = delete;

    bool createTextBitmapAddColor(const std::string& text, const std::string& fontName, int fontSize, int red,
                                  int green, int blue, int alignment, int boxWidth, int boxHeight, int flag,
                                  TextBitmap& out) override;

    int pixelsPerUnit() const { return m_scale; }
    // The family "custom" stands for; empty when the font file could not be registered.
    std::string customFamily();
    // Characters of the last text that no font could draw.
    int lastUnknownGlyphs() const { return m_lastUnknown; }

    // The game's font in the content pack ("fonts/custom.ttf") when present, else the
    // Debian CJK font the install script names.
    static std::string defaultCustomFontFile(IFileSystem* files);

private:
    bool ensureReady();

    std::string m_customFile;
    std::string m_customFamily;
    int m_scale;
    bool m_triedInit = false;
    PangoFontMap* m_fontMap = nullptr;
    PangoContext* m_context = nullptr;
    int m_lastUnknown = 0;
};

}  // namespace Zem
