/*
 * Builds a row of four item buttons with counts and a coin label in the window it is given, and
 * sells one item per press. The place in the row, 0 to 3, is the shared key: it selects the price,
 * picture, record field, analytics event and change notice, so all these orders must stay in step.
 * A press finds its index, checks the coins, adds the item and announces it, then takes the price,
 * announces that and saves. The handler does not redraw the labels itself; updateCoin() and
 * updateItemNum() do that.
 */
#include "game/ui/FastStoreUI.h"

#include "engine/LocaleManager.h"
#include "engine/services/Platform.h"
#include "engine/ui/UIWindow.h"
#include "game/effects/EffectHelpers.h"
#include "game/player/PlayerRecord.h"
#include "game/ui/ModuleUI.h"
#include "platform/AnalyticsKit.h"
#include "platform/HostMethods.h"

namespace Zem {

const int FastStoreUI::kPrices[kItems] = {200, 300, 150, 120};

namespace {

// Returns a pointer so that one mapping serves both reading a count and adding to it. Anything
// outside 0 to 2 falls to the bomb count.
int* recordItem(PlayerRecord& record, int kind) {
    switch (kind) {
        case 0: return &record.m_eyeItemNum;
        case 1: return &record.m_timeItemNum;
        case 2: return &record.m_cleanItemNum;
        default: return &record.m_bombItemNum;
    }
}

// "Confirm" on the short-of-coins alert opens the host's coin store.
void onNoCoinAnswer(int answer) {
    if (answer != 1) return;
    AnalyticsKit::logEventAndLabel("Enter_Store", "pause_view", 1);
    HostApi::startStoreView(2);
}

const Color kWhite(1, 1, 1, 1);

}  // namespace

FastStoreUI::FastStoreUI(Vector2 const& P, UIWindow* window, bool doublePlay, int playerIndex)
    : m_window(window), m_doublePlay(doublePlay), m_playerIndex(playerIndex) {
    auto addFrame = [&](std::string const& texture, Rectangle const& r, float depth) {
        const std::string name = IUIComponent::genRandName();
        UIFrame* f = m_window->addFrame(name, texture, RectTexCoordInfo::One, r, depth);
        // The name is kept only when the widget was created, so the destructor asks the window to
        // remove just what was added.
        if (f) m_frameNames.push_back(name);
        return f;
    };
    auto addLabel = [&](std::string const& text, TextInfo const& style, Rectangle const& r) {
        const std::string name = IUIComponent::genRandName();
        UILabel* l = m_window->addLabel(name, text, style, r, 10, UILabel::ALIGN_BOTTOM_LEFT);
        if (l) m_labelNames.push_back(name);
        return l;
    };
    const float rowY = P.y + 128.4f;
    for (int i = 0; i < kItems; ++i) {
        const std::string name = IUIComponent::genRandName();
        // Buttons are 60 wide and start 75 apart: i = 2 spans P.x + 150 to P.x + 210.
        const float x = P.x + 75.0f * i;
        m_buttons[i] = m_window->addButton(name, createStringFromFormat("item/fastBuy%d.png", i + 1),
                                           RectTexCoordInfo::One, Rectangle(x, x + 60, P.y + 107, P.y),
                                           &FastStoreUI::onBuyBtnClick, this, 10);
        if (m_buttons[i]) {
            m_buttonNames.push_back(name);
            m_buttons[i]->setStyleTextInfo(TextInfo(20, Vector2(64, 32), kWhite, false, false));
            m_buttons[i]->setTextOffset(Vector2(0, -32));
            m_buttons[i]->setText(getLocaleString("Buy"));
        }
        const float px = P.x + 140.0f + 40.0f * i;
        m_pictures[i] = addFrame(createStringFromFormat("store/item%d.png", i + 1), Rectangle(px, px + 16, rowY + 16, rowY), 0);
        // m_stock is still null here, so even in two-player play the first text is the record's
        // count. setPlayerStock() only stores the pointer; updateItemNum() must follow for each
        // kind to show the player's own.
        m_countLabels[i] = addLabel(createStringFromFormat("%d", itemCount(i)),
                                    TextInfo(16, Vector2(64, 16), kWhite, false, false),
                                    Rectangle(px + 17, px + 17 + 64, rowY + 16, rowY));
    }
    m_coinPicture = addFrame("store/coinImg.png", Rectangle(P.x + 85, P.x + 101, rowY + 16, rowY), 0);
    m_coinLabel = addLabel("", TextInfo(14, Vector2(64, 16), kWhite, false, false),
                           Rectangle(P.x + 103, P.x + 167, rowY + 16, rowY));
    updateCoin();
}

// Removal goes through m_window, so the window must still exist at this point.
FastStoreUI::~FastStoreUI() {
    for (std::string const& name : m_buttonNames) m_window->removeButton(name);
    for (std::string const& name : m_frameNames) m_window->removeFrame(name);
    for (std::string const& name : m_labelNames) m_window->removeLabel(name);
}

int FastStoreUI::itemCount(int kind) const {
    if (m_doublePlay && m_stock) return m_stock->itemCount(m_playerIndex, kind);
    PlayerRecord* record = PlayerRecord::getInstance();
    return record ? *recordItem(*record, kind) : 0;
}

void FastStoreUI::show() { setVisible(true); }
void FastStoreUI::hide() { setVisible(false); }

void FastStoreUI::setVisible(bool visible) {
    for (UIButton* b : m_buttons)
        if (b) b->setVisible(visible);
    for (UIFrame* f : m_pictures)
        if (f) f->setVisible(visible);
    for (UILabel* l : m_countLabels)
        if (l) l->setVisible(visible);
    if (m_coinPicture) m_coinPicture->setVisible(visible);
    if (m_coinLabel) m_coinLabel->setVisible(visible);
}

void FastStoreUI::updateCoin() {
    PlayerRecord* record = PlayerRecord::getInstance();
    if (m_coinLabel) m_coinLabel->setText(createStringFromFormat("%d", record ? record->m_coin : 0));
}

void FastStoreUI::updateItemNum(int k) {
    if (k < 0) return;
    // updateItemNum(7), for instance, refreshes label 3.
    if (k >= kItems) k = kItems - 1;
    if (m_countLabels[k]) m_countLabels[k]->setText(createStringFromFormat("%d", itemCount(k)));
}

void FastStoreUI::onBuyBtnClick(IUIComponent const* sender) {
    int i = 0;
    while (i < kItems && m_buttons[i] != sender) ++i;
    PlayerRecord* record = PlayerRecord::getInstance();
    // i == kItems means the sender is none of the four buttons; this has to be ruled out before i
    // indexes kPrices.
    if (i == kItems || !record) return;
    const int price = kPrices[i];
    // With 350 coins a time item (300) is sold and leaves 50; a second press finds 50 < 300, shows
    // the alert and changes nothing.
    if (record->m_coin < price) {
        playEffectSound(1);
        showAlertViewBox(0, getLocaleString("Notice").c_str(),
                         getLocaleString("No Enough Coin,Do you want to get more coin?").c_str(), &onNoCoinAnswer,
                         getLocaleString("Confirm").c_str(), getLocaleString("Cancel").c_str());
        return;
    }
    int* count = recordItem(*record, i);
    *count = addCapped(*count, 1);
    // In two-player play itemCount() reads the stock, so without this the shown count would not
    // move.
    if (m_doublePlay && m_stock) m_stock->addItem(m_playerIndex, i, 1);
    static const char* const kEvents[kItems] = {"Buy_item_eye", "Buy_item_time", "Buy_item_clean", "Buy_item_bomb"};
    AnalyticsKit::logEventAndLabel(kEvents[i], "fast_store", 1);
    // Adding the index works only while the RECORD_CHANGE values for eye, time, clean and bomb
    // follow one another in that order.
    notifyAllUIPlayerRecordChange(RECORD_CHANGE_EYE + i);
    record->m_coin -= price;
    // Sent after the deduction, so a listener that reads m_coin gets the new balance.
    notifyAllUIPlayerRecordChange(RECORD_CHANGE_COIN);
    record->save();
    playEffectSound(200);
}

}  // namespace Zem
