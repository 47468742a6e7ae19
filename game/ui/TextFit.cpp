#include "game/ui/TextFit.h"

#include "engine/TextManager.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"

namespace Zem {

namespace {

// A line is at most 1.5 times the font high: a rasterised text taller than that many
// lines and a bit has more lines.
bool tooTall(TextInfo const* entry, float fontSize, int lines) {
    return entry && entry->size.y > (1.5f * static_cast<float>(lines) + 0.3f) * fontSize;
}

template <typename W>
void fit(W* widget, TextInfo const* (W::*entry)() const, std::string const& text, float size, float minSize,
         int lines = 1) {
    if (!widget) return;
    TextInfo style = widget->getStyleTextInfo();
    style.fontSize = size - static_cast<float>(TextInfo::dSize);
    minSize -= static_cast<float>(TextInfo::dSize);
    widget->setStyleTextInfo(style);
    widget->setText(text);
    while (style.fontSize > minSize && tooTall((widget->*entry)(), style.fontSize, lines)) {
        style.fontSize -= 1.0f;
        widget->setStyleTextInfo(style);
    }
}

}  // namespace

void setTextOnOneLine(UILabel* label, std::string const& text, float size, float minSize) {
    fit(label, &UILabel::getTextEntry, text, size, minSize);
}

void setTextOnOneLine(UIButton* button, std::string const& text, float size, float minSize) {
    fit(button, &UIButton::getCaptionEntry, text, size, minSize);
}

void setTextInLines(UILabel* label, std::string const& text, int lines, float size, float minSize) {
    fit(label, &UILabel::getTextEntry, text, size, minSize, lines);
}

}  // namespace Zem
