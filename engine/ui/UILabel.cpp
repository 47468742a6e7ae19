#include "engine/ui/UILabel.h"

#include "engine/ui/UIFrame.h"

namespace Zem {

UILabel::UILabel(TextInfo const& style, std::string const& text, Rectangle const& placement, float depth,
                 AlignType align)
    : m_entryName(genRandName()), m_placement(placement), m_text(text), m_style(style), m_align(align) {
    m_depth = depth;
    registerEntry();
}

UILabel::UILabel(std::string const& textEntry, Rectangle const& placement, float depth, AlignType align)
    : m_entryName(textEntry),
      m_placement(placement),
      m_style(24.0f, Vector2(128.0f, 32.0f), Color(1.0f, 1.0f, 1.0f, 1.0f), false, false),
      m_align(align) {
    m_depth = depth;
    if (TextManager* texts = TextManager::getSingletonPtr()) m_entry = texts->getTextInfo(m_entryName);
}

UILabel::~UILabel() { removeEntry(); }

void UILabel::registerEntry() {
    TextManager* texts = TextManager::getSingletonPtr();
    if (!texts) return;
    texts->addTextInfo(m_entryName, m_text, m_style);
    m_entry = texts->getTextInfo(m_entryName);
}

void UILabel::removeEntry() {
    if (!m_entry) return;
    if (TextManager* texts = TextManager::getSingletonPtr()) texts->removeTextInfo(m_entryName);
    m_entry = nullptr;
}

void UILabel::setText(std::string const& text) {
    if (text == m_text) return;
    m_text = text;
    removeEntry();
    if (!m_text.empty()) registerEntry();
}

void UILabel::setStyleTextInfo(TextInfo const& style) {
    m_style = style;
    removeEntry();
    if (!m_text.empty()) registerEntry();
}

void UILabel::setTextInfo(std::string const& name) {
    m_entryName = name;
    TextManager* texts = TextManager::getSingletonPtr();
    m_entry = (texts && !name.empty()) ? texts->getTextInfo(name) : nullptr;
}

void UILabel::setPosition(Vector2 const& p) { placeAt(m_placement, p); }
void UILabel::move(Vector2 const& d) { placeAt(m_placement, m_placement.position() + d); }
void UILabel::setCenter(Vector2 const& c) { centreAt(m_placement, c); }

Vector2 UILabel::getPosFromAlignType() const {
    const Vector2 text = m_entry ? m_entry->size : Vector2();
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
    if (!m_entry) return;
    if (TextManager* texts = TextManager::getSingletonPtr())
        texts->drawText(*m_entry, getPosFromAlignType(), m_entry->size, m_depth, 1.0f, 0.0f);
}

}  // namespace Zem
