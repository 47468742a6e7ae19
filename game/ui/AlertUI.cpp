/*
 * Lays out a message panel with two stacked buttons and passes their clicks on to the owner's two
 * actions, which the constructor template wraps in functors before it calls build.
 */
#include "game/ui/AlertUI.h"

#include "engine/services/Platform.h"
#include "platform/HostPlatform.h"

namespace Zem {

// The alert owns both functors, so they go with it.
AlertUI::~AlertUI() {
    delete m_firstAction;
    delete m_secondAction;
}

// The buttons call onFirst and onSecond rather than the owner's actions, which leaves room for the
// isShown test. They sit at depth 22, above the panel at 21.
void AlertUI::build(std::string const& message, std::string const& first, std::string const& second) {
    const float X = isWideScreen() ? 284.0f : 240.0f;
    const float Y = dialogBaseY();
    const TextInfo buttonStyle(16, Vector2(128, 16), kWhite, false, false);
    m_panel = addFrame(localePicture("msgFrame.png"), centredRect(Vector2(X, Y), Vector2(281.6f, 212.3f)), 21);
    m_first = addButton("UI/frameBtnBase.png", centredRect(Vector2(X, Y - 27.375f), Vector2(110, 34.1f)),
                        &AlertUI::onFirst, this, 22);
    m_second = addButton("UI/frameBtnBase.png", centredRect(Vector2(X, Y - 70), Vector2(110, 34.1f)),
                         &AlertUI::onSecond, this, 22);
    for (UIButton* b : {m_first, m_second})
        if (b) b->setStyleTextInfo(buttonStyle);
    if (m_first) m_first->setText(first);
    if (m_second) m_second->setText(second);
    m_message = addLabel(message, TextInfo(18, Vector2(240, 96), kDialogTextColor, true, false),
                         centredRect(Vector2(X, Y + 15), Vector2(128, 64)), 22, UILabel::ALIGN_CENTER);
}

// A click that arrives while the alert is not fully shown is dropped, so the action cannot run
// early.
void AlertUI::onFirst(IUIComponent const* sender) {
    if (isShown()) (*m_firstAction)(sender);
}

void AlertUI::onSecond(IUIComponent const* sender) {
    if (isShown()) (*m_secondAction)(sender);
}

}  // namespace Zem
