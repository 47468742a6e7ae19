#include "game/ui/UpdateUI.h"

#include <algorithm>

#include "engine/LocaleManager.h"
#include "engine/services/Platform.h"
#include "engine/ui/UIButton.h"
#include "game/effects/EffectHelpers.h"
#include "game/player/PlayerRecord.h"
#include "game/ui/EndFrame.h"

namespace Zem {

namespace {
int* itemCount(PlayerRecord& record, int kind) {
    switch (kind) {
        case 0: return &record.m_eyeItemNum;
        case 1: return &record.m_timeItemNum;
        case 2: return &record.m_cleanItemNum;
        case 3: return &record.m_bombItemNum;
        case 4: return &record.m_restartItemNum;
        default: return nullptr;
    }
}
}  // namespace

UpdateUI::UpdateUI() {
    playEffectSound(401);
    PlayerRecord* record = PlayerRecord::getInstance();
    const int level = record ? record->m_level : 1;
    m_itemKind = ((level % 5) + 5) % 5;
    m_itemCount = 1;
    m_coins = static_cast<int>(std::min<long long>(std::max<long long>(50LL * level, 0), 2147483647LL));
    m_levelText = PlayerRecord::getLevelString(level);

    const float Y = dialogBaseY();
    const TextInfo rewardStyle(16, Vector2(128, 16), kRewardTextColor, false, false);
    m_glory = addFrame("UI/glory.png", centredRect(Vector2(240, Y), Vector2(256, 256)), 21.1f);
    // Above the glory (21.1), which shines round it rather than over it.
    m_panel = addFrame(localePicture("updateFrame.png"), centredRect(Vector2(240, Y), Vector2(204.8f, 160)), 21.2f);
    m_ok = addButton("UI/frameBtnBase.png", centredRect(Vector2(240, Y - 50), Vector2(51.2f, 24.8f)), &UpdateUI::onOK,
                     this, 22);
    if (m_ok) {
        m_ok->setStyleTextInfo(TextInfo(16, Vector2(32, 16), kWhite, false, false));
        m_ok->setText(getLocaleString("OK"));
    }
    // Size 20 in a box nearly as wide as the panel keeps the longest level name on one line
    // (size 24 in a box 128 wide broke most of them over the reward row).
    addLabel(m_levelText, TextInfo(20, Vector2(196, 32), kDialogTextColor, false, true),
             centredRect(Vector2(240, Y + 22), Vector2(128, 64)), 22, UILabel::ALIGN_CENTER);
    addFrame(createStringFromFormat("store/item%d.png", m_itemKind + 1), centredRect(Vector2(180, Y - 10), Vector2(32, 32)),
             23);
    addLabel(createStringFromFormat("+%d", m_itemCount), rewardStyle, centredRect(Vector2(210, Y - 10), Vector2(32, 16)),
             23, UILabel::ALIGN_CENTER);
    addFrame("store/coinImg.png", centredRect(Vector2(280, Y - 10), Vector2(24, 24)), 23);
    addLabel(createStringFromFormat("+%d", m_coins), rewardStyle, centredRect(Vector2(310, Y - 10), Vector2(32, 16)), 23,
             UILabel::ALIGN_CENTER);
    if (m_glory) m_glory->setVisible(false);
}

UpdateUI::~UpdateUI() {
    PlayerRecord* record = PlayerRecord::getInstance();
    if (!record) return;
    if (int* count = itemCount(*record, m_itemKind)) *count = addCapped(*count, m_itemCount);
    notifyAllUIPlayerRecordChange(RECORD_CHANGE_EYE + m_itemKind);
    if (EndFrame* frame = EndFrame::s_instance) {
        frame->setAddCoin(m_coins);
        playEffectSound(107);
    } else {
        record->m_coin = addCapped(record->m_coin, m_coins);
        notifyAllUIPlayerRecordChange(RECORD_CHANGE_COIN);
    }
    record->save();
}

void UpdateUI::_show() {
    DialogPanel::_show();
    // The glory appears once the dialog is in place.
    if (m_glory && !isShown()) m_glory->setVisible(false);
}

void UpdateUI::onDisplayOK() {
    if (m_glory) m_glory->setVisible(true);
}

void UpdateUI::update(float dt) {
    if (!m_glory || !m_glory->isVisible()) return;
    m_rotation += 10.0f * dt;
    m_glory->setRotation(m_rotation);
}

void UpdateUI::onOK(IUIComponent const*) {
    if (!isShown()) return;
    playEffectSound(0);
    hide(true);
    if (m_glory) m_glory->setVisible(false);
}

}  // namespace Zem
