/*
 * Shows a text that lives as a named entry in the text manager. The label keeps just the name and
 * looks the entry up whenever it draws or aligns, so it holds no pointer that could go stale. A
 * changed text or style is applied by removing the entry and registering it again under the same
 * name.
 */
#include "engine/ui/UILabel.h"

#include "engine/ui/UIFrame.h"

namespace Zem {

UILabel::UILabel(TextInfo const& style, std::string const& text, Rectangle const& placement, float depth,
                 AlignType align)
    : m_entryName(genRandName()), m_placement(placement), m_text(text), m_style(style), m_align(align) {
    m_depth = depth;
    registerEntry();
}

// Registers nothing, so the style set here does not affect the entry shown. It comes into use when
// setText later registers the label's own text under this name.
UILabel::UILabel(std::string const& textEntry, Rectangle const& placement, float depth, AlignType align)
    : m_entryName(textEntry),
      m_placement(placement),
      m_style(24.0f, Vector2(128.0f, 32.0f), Color(1.0f, 1.0f, 1.0f, 1.0f), false, false),
      m_align(align) {
    m_depth = depth;
}

UILabel::~UILabel() { removeEntry(); }

void UILabel::registerEntry() {
    TextManager* texts = TextManager::getSingletonPtr();
    if (!texts || m_entryName.empty()) return;
    texts->addTextInfo(m_entryName, m_text, m_style);
    m_registered = true;
}

void UILabel::removeEntry() {
    // Cleared even when no text manager is left, so the label no longer counts the entry as its
    // own.
    m_registered = false;
    if (m_entryName.empty()) return;
    if (TextManager* texts = TextManager::getSingletonPtr()) texts->removeTextInfo(m_entryName);
}

TextInfo const* UILabel::getTextEntry() const {
    TextManager const* texts = TextManager::getSingletonPtr();
    return (texts && !m_entryName.empty()) ? texts->getTextInfo(m_entryName) : nullptr;
}

void UILabel::setText(std::string const& text) {
    // An unchanged text returns early and spares the entry a removal and a new registration.
    if (text == m_text) return;
    m_text = text;
    removeEntry();
    // An empty text leaves no entry under the name, and render then has nothing to draw.
    if (!m_text.empty()) registerEntry();
}

void UILabel::setStyleTextInfo(TextInfo const& style) {
    m_style = style;
    removeEntry();
    if (!m_text.empty()) registerEntry();
}

void UILabel::setTextInfo(std::string const& name) {
    if (name == m_entryName) return;
    // An entry the label registered itself has no other owner: left behind, it would hold
    // its texture until the process ends.
    if (m_registered) removeEntry();
    m_registered = false;
    m_entryName = name;
}

void UILabel::setPosition(Vector2 const& p) { placeAt(m_placement, p); }
void UILabel::move(Vector2 const& d) { placeAt(m_placement, m_placement.position() + d); }
void UILabel::setCenter(Vector2 const& c) { centreAt(m_placement, c); }

// Gives the text's bottom-left corner. With a placement from (0, 0) to (200, 60) and a text of 120
// by 20, centring gives (40, 20) and top right gives (80, 40). A text wider than its placement
// sticks out equally on both sides when centred.
Vector2 UILabel::getPosFromAlignType() const {
    TextInfo const* entry = getTextEntry();
    const Vector2 text = entry ? entry->size : Vector2();
    switch (m_align) {
        case ALIGN_CENTER:
            return Vector2(m_placement.left + (m_placement.width() - text.x) / 2.0f,
                           m_placement.bottom + (m_placement.height() - text.y) / 2.0f);
        case ALIGN_TOP_RIGHT:
            return Vector2(m_placement.right - text.x, m_placement.top - text.y);
        case ALIGN_BOTTOM_LEFT:
        default:
            return Vector2(m_placement.left, m_placement.bottom);
    }
}

void UILabel::render() {
    // A found entry implies that the text manager exists, so getSingleton needs no check of its
    // own.
    if (TextInfo const* entry = getTextEntry())
        TextManager::getSingleton().drawText(*entry, getPosFromAlignType(), entry->size, m_depth, 1.0f, 0.0f);
}

}  // namespace Zem
