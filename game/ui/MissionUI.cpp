/*
 * Shows one mission with its experience and its coin or item reward, in two forms chosen by
 * m_isNew. A new mission gets the player's face and a sound once displayed; otherwise a hidden
 * "finished" picture is stamped on by an effect that onDisplayOK() starts and onDelayTimeUp()
 * ends. OK hides the dialog, and the destructor runs the end action.
 */
#include "game/ui/MissionUI.h"

#include "game/effects/EffectHelpers.h"
#include "engine/LocaleManager.h"
#include "engine/services/Platform.h"
#include "engine/ui/UIButton.h"
#include "game/effects/EffectManager.h"
#include "game/effects/StampEffect.h"
#include "game/player/PlayerRecord.h"

namespace Zem {

// m_isNew must be set before createUIs(), which reads it to choose between face and stamp.
MissionUI::MissionUI(Mission const* mission, bool isNew) : m_isNew(isNew) { createUIs(mission); }

MissionUI::~MissionUI() {
    // The effect was handed the stamp frame and this dialog, so one still running is detached and
    // removed before either goes.
    if (StampEffect* stamp = m_stampEffect) {
        m_stampEffect = nullptr;
        stamp->detach();
        EffectManager::getSingleton().removeEffect(stamp->getName());
    }
    if (UIFunctor* action = m_endAction) {
        // Cleared before the call, so code reached from the action finds no end action left to run
        // or delete.
        m_endAction = nullptr;
        (*action)(nullptr);
        delete action;
    }
}

void MissionUI::createUIs(Mission const* mission) {
    const Mission none;
    // A null mission is replaced by a default one, so the lines below can read it unchecked.
    if (!mission) mission = &none;
    const float Y = dialogBaseY();
    const TextInfo rewardStyle(16, Vector2(128, 16), kRewardTextColor, false, false);
    m_panel = addFrame("UI/mission_frame.png", centredRect(Vector2(240, Y), Vector2(202.4f, 156)), 21);
    m_ok = addButton("UI/frameBtnBase.png", centredRect(Vector2(240, Y - 45), Vector2(64, 31)), &MissionUI::onOK, this,
                     22);
    if (m_ok) {
        m_ok->setStyleTextInfo(TextInfo(25, Vector2(64, 32), kWhite, false, false));
        m_ok->setText(getLocaleString("OK"));
    }
    // The title's text box is wide enough for the word on one line (54 broke it over three).
    m_title = addLabel(getLocaleString("Mission"), TextInfo(30, Vector2(128, 32), Color(1, 0, 0, 1), false, true),
                       centredRect(Vector2(288, Y + 55), Vector2(64, 32)), 22, UILabel::ALIGN_CENTER);
    m_description = addLabel(mission->toString(), TextInfo(16, Vector2(170, 64), kDialogTextColor, true, false),
                             centredRect(Vector2(240, Y + 20), Vector2(170, 64)), 22, UILabel::ALIGN_CENTER);
    m_expLabel = addLabel(createStringFromFormat(getLocaleFormat("Exp:+%d").c_str(), mission->m_exp),
                          rewardStyle, centredRect(Vector2(290, Y - 10), Vector2(128, 16)), 22, UILabel::ALIGN_CENTER);
    const bool item = mission->paysItem();
    // Picture numbers start at 1: m_specialType 2 with m_specialNum 3 gives store/item3.png and
    // "+3".
    m_rewardPicture =
        item ? addFrame(createStringFromFormat("store/item%d.png", mission->m_specialType + 1),
                        centredRect(Vector2(180, Y - 10), Vector2(32, 32)), 22)
             : addFrame("store/coinImg.png", centredRect(Vector2(180, Y - 10), Vector2(24, 24)), 22);
    m_rewardLabel = addLabel(createStringFromFormat("+%d", item ? mission->m_specialNum : mission->m_coin), rewardStyle,
                             centredRect(Vector2(210, Y - 10), Vector2(64, 32)), 22, UILabel::ALIGN_CENTER);
    if (m_isNew) {
        PlayerRecord* record = PlayerRecord::getInstance();
        m_face = addFrame(record ? record->getIconFile() : PlayerRecord::getIconFileName(0),
                          centredRect(Vector2(151, Y + 55), Vector2(48, 48)), 22);
    } else {
        m_stamp = addFrame(localePicture("finished.png"), centredRect(Vector2(260, Y + 10), Vector2(48, 48)), 22);
        if (m_stamp) m_stamp->setVisible(false);
    }
}

void MissionUI::_show() {
    DialogPanel::_show();
    // The stamp appears with its effect, not before.
    if (m_stamp && !m_stampEffect && !m_stamped) m_stamp->setVisible(false);
}

void MissionUI::onDisplayOK() {
    if (m_isNew) {
        playEffectSound(201);
        return;
    }
    // Without a stamp picture, or while its effect is running, there is nothing to start.
    if (!m_stamp || m_stampEffect) return;
    m_stampEffect = new StampEffect(m_stamp, this);
    if (!EffectManager::getSingleton().addEffect(m_stampEffect)) {
        // An effect the manager did not take still belongs to the dialog, which deletes it here.
        m_stampEffect->detach();
        delete m_stampEffect;
        m_stampEffect = nullptr;
    }
}

void MissionUI::onDelayTimeUp(int) {
    // Forgetting the finished effect keeps the destructor from touching it; m_stamped stops a
    // later _show() from hiding the stamp again.
    m_stampEffect = nullptr;
    m_stamped = true;
}

void MissionUI::onOK(IUIComponent const*) {
    if (!isShown()) return;
    playEffectSound(0);
    hide(true);
}

}  // namespace Zem
