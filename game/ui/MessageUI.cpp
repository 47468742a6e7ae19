/*
 * Lays out a frame, an OK button and a message label around the height dialogBaseY() gives; OK
 * then plays a sound and hides the panel.
 */
#include "game/ui/MessageUI.h"

#include "game/effects/EffectHelpers.h"
#include "engine/LocaleManager.h"
#include "engine/ui/UIButton.h"

namespace Zem {

MessageUI::MessageUI(std::string const& message) {
    const float Y = dialogBaseY();
    m_panel = addFrame(localePicture("msgFrame.png"), centredRect(Vector2(240, Y), Vector2(281.6f, 212.3f)), 21);
    m_ok = addButton("UI/frameBtnBase.png", centredRect(Vector2(240, Y - 60), Vector2(70.4f, 34.1f)), &MessageUI::onOK,
                     this, 22);
    if (m_ok) {
        m_ok->setStyleTextInfo(TextInfo(16, Vector2(32, 16), kWhite, false, false));
        m_ok->setText(getLocaleString("OK"));
    }
    m_message = addLabel(message, TextInfo(18, Vector2(240, 96), kDialogTextColor, true, false),
                         centredRect(Vector2(240, Y + 15), Vector2(128, 64)), 22, UILabel::ALIGN_CENTER);
}

void MessageUI::onOK(IUIComponent const*) {
    // A tap while the panel does not count as shown is dropped, without a sound or another
    // hide(true).
    if (!isShown()) return;
    playEffectSound(0);
    hide(true);
}

}  // namespace Zem
