#include "game/ui/TextFit.h"

#include "engine/TextManager.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"

namespace Zem {

namespace {

// A rasterised text taller than 1.8 times its font has more than one line.
bool wraps(TextInfo const* entry, float fontSize) { return entry && entry->size.y > 1.8f * fontSize; }

template <typename W>
void fit(W* widget, TextInfo const* (W::*entry)() const, std::string const& text, float size, float minSize) {
    if (!widget) return;
    TextInfo style = widget->getStyleTextInfo();
    style.fontSize = size - static_cast<float>(TextInfo::dSize);
    minSize -= static_cast<float>(TextInfo::dSize);
    widget->setStyleTextInfo(style);
    widget->setText(text);
    while (style.fontSize > minSize && wraps((widget->*entry)(), style.fontSize)) {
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

}  // namespace Zem
