/*
 * Adds frames, labels and buttons to a borrowed window and records each with its name, so that
 * setVisible() and the destructor can treat them as one group. The window must outlive this
 * object, because the destructor removes the widgets through it.
 */
#include "game/ui/WindowWidgets.h"

namespace Zem {

WindowWidgets::~WindowWidgets() {
    for (auto const& w : m_widgets) {
        // The casts read the widget itself, so it must still exist here. Whatever is neither a
        // button nor a label is removed as a frame.
        if (dynamic_cast<UIButton*>(w.first))
            m_window->removeButton(w.second);
        else if (dynamic_cast<UILabel*>(w.first))
            m_window->removeLabel(w.second);
        else
            m_window->removeFrame(w.second);
    }
}

Rectangle WindowWidgets::centred(Vector2 const& c, Vector2 const& size) {
    // Passes left, right, larger y, smaller y: centre (240, 160) with size (307.2, 196.8) gives
    // 86.4, 393.6, 258.4, 61.6.
    return Rectangle(c.x - size.x / 2, c.x + size.x / 2, c.y + size.y / 2, c.y - size.y / 2);
}

UIFrame* WindowWidgets::frame(std::string const& texture, Vector2 const& centre, Vector2 const& size, float depth,
                              std::string name) {
    if (name.empty()) name = IUIComponent::genRandName();
    UIFrame* f = m_window->addFrame(name, texture, RectTexCoordInfo::One, centred(centre, size), depth);
    // A null result is not recorded, so the destructor does not remove another owner's widget of
    // the same name.
    if (f) m_widgets.emplace_back(f, name);
    return f;
}

UILabel* WindowWidgets::label(std::string const& text, TextInfo const& style, Vector2 const& centre,
                              Vector2 const& size, float depth, std::string name) {
    if (name.empty()) name = IUIComponent::genRandName();
    UILabel* l = m_window->addLabel(name, text, style, centred(centre, size), depth, UILabel::ALIGN_CENTER);
    if (l) m_widgets.emplace_back(l, name);
    return l;
}

void WindowWidgets::setVisible(bool visible) {
    for (auto const& w : m_widgets) w.first->setVisible(visible);
}

}  // namespace Zem
