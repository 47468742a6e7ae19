#pragma once
// Texts on screen: each text is rasterised once by the platform's text service into its
// own bitmap, uploaded as a texture and registered under a name; drawing it is one quad.
#include <map>
#include <string>

#include "engine/Geometry.h"
#include "engine/Singleton.h"

namespace Zem {

struct TextInfo {
    TextInfo(float fontSize, Vector2 const& box, Color color, bool centred, bool hostFlag);

    float fontSize;   // the size asked for minus dSize
    Vector2 size;     // the drawn size: the box until rasterised, then the text's own size
    unsigned int texId = 0;
    RectTexCoordInfo texCoords = RectTexCoordInfo::One;
    std::string fontName;
    Color color;
    bool centred;     // top-centred lines instead of top-left
    bool hostFlag;    // handed to the rasteriser unchanged
    std::string text;
    Vector2 box;      // the text box given to the rasteriser

    bool isTexValid() const;

    static std::string defaultFontName;
    static int dSize;
};

class TextManager : public Singleton<TextManager> {
public:
    ~TextManager();

    // Copies the style, sets its text, rasterises and registers it. A taken name keeps
    // the earlier entry.
    void addTextInfo(std::string const& name, std::string const& text, TextInfo const& style);
    // Deletes the entry's texture and the entry; an unknown name does nothing.
    void removeTextInfo(std::string const& name);
    // Entries never move while registered.
    TextInfo* getTextInfo(std::string const& name);
    TextInfo const* getTextInfo(std::string const& name) const;

    void drawText(TextInfo const& info, Vector2 const& position, Vector2 const& size, float depth, float alpha,
                  float rotation);
    // After the GL context was re-created: every entry rasterised again, in name order.
    void reloadAllTexture();
    void generateTextTexture(std::string const& text, TextInfo& info);

    std::size_t textCount() const { return m_texts.size(); }

private:
    std::map<std::string, TextInfo> m_texts;
};

// "text_%d" from a process-wide counter starting at 1.
const char* generateTextName();

}  // namespace Zem
