/*
 * Builds the result panel of an online match, pays the coins and takes the player on to a rematch
 * or the menu. The rows are found by player id: refreshPlayer() updates a known player's row in
 * place and appends one for a new id. Visibility is kept for the panel as a whole, so rows added
 * while it is hidden start hidden too. Both buttons share one latch, so only the first tap on
 * either has an effect.
 */
#include "game/ui/MultiPlayerEndFrame.h"

#include "engine/Globals.h"
#include "engine/LocaleManager.h"
#include "engine/services/Platform.h"
#include "game/effects/EffectHelpers.h"
#include "game/player/PlayerRecord.h"
#include "game/states/StateManager.h"
#include "game/ui/ModuleUI.h"
#include "game/ui/TextFit.h"
#include "game/world/MultiPlayWorld.h"
#include "net/MultiPlayerMatchKit.h"
#include "net/VersusMessages.h"
#include "platform/AnalyticsKit.h"
#include "platform/HostMethods.h"
#include "platform/HostPlatform.h"

namespace Zem {

namespace {

const Color kWhite(1, 1, 1, 1);
const Color kRed(1, 0, 0, 1);
const Color kFirstColour(0.92578125f, 0.09765625f, 0.25390625f, 1);
const Color kOtherColour(0.5390625f, 0.36328125f, 0.09765625f, 1);
const Color kResultColour(0, 0.6015625f, 0.8359375f, 1);

// Raised by 20 on tablets.
float tabletLift() { return isIPad() ? 20.0f : 0.0f; }

// Data 0 means no state data at all: the rematch passes 1 and gets a data object, leaving passes 0
// and gets null.
void switchState(int id, int data) {
    if (StateManager* states = StateManager::getSingletonPtr())
        states->newSetState(id, data ? stateDataFromInt(data) : nullptr, false, true);
}

}  // namespace

// ---- a player's row

Vector2 PlayerRankUI::rowCentre(int rank) {
    // Rows are 50 apart from the top down: ranks 0, 1 and 2 lie at y 210, 160 and 110 on a phone,
    // and at 230, 180 and 130 on a tablet.
    return Vector2(phoneSize.x / 2 + 16, 210 - 50.0f * static_cast<float>(rank) + tabletLift());
}

PlayerRankUI::PlayerRankUI(UIWindow* window, MultiPlayerInfo const* info) : m_widgets(window), m_qq(HostApi::isQQ()) {
    // Without info the row keeps id -1 and has no widgets; the other methods test each pointer
    // before using it.
    if (!info) return;
    m_id = info->id;
    const Vector2 at = rowCentre(info->rank);
    m_face = m_widgets.frame(PlayerRecord::getIconFileName(info->iconId), at, Vector2(32, 32), 25);
    m_name = m_widgets.label("", TextInfo(16, Vector2(128, 16), kRed, false, false), at - Vector2(0, 20),
                             Vector2(128, 16), 25);
    // The label starts empty and gets its text here, fitted to one line at size 16 or smaller.
    if (m_name) setTextOnOneLine(m_name, info->name, 16);
    m_result = m_widgets.label(getLocaleString(info->rank == 0 ? "Win" : "Lose"),
                               TextInfo(18, Vector2(64, 32), kFirstColour, false, false), at + Vector2(70, 0),
                               Vector2(64, 32), 25);
    // Built as "Win" for rank 0, which a player still playing has not earned yet.
    refreshState(info);
    if (m_qq && m_result) m_result->setVisible(false);
}

// The offsets must match those in the constructor: the name 20 below the face, the result 70 to
// its right.
void PlayerRankUI::place(int rank) {
    const Vector2 at = rowCentre(rank);
    if (m_face) m_face->setCenter(at);
    if (m_name) m_name->setCenter(at - Vector2(0, 20));
    if (m_result) m_result->setCenter(at + Vector2(70, 0));
}

void PlayerRankUI::refreshState(MultiPlayerInfo const* info) {
    if (!info || !m_result) return;
    // Colour follows the rank alone, the text also needs the finished state: a player of rank 0
    // still playing reads "Lose" in the first colour, and the same player once finished reads
    // "Win".
    const bool first = info->rank == 0;
    const bool won = first && info->state == MultiPlayerInfo::FINISHED;
    place(info->rank);
    m_result->setStyleTextInfo(TextInfo(18, Vector2(64, 32), first ? kFirstColour : kOtherColour, false, false));
    m_result->setText(getLocaleString(won ? "Win" : "Lose"));
}

void PlayerRankUI::show() {
    m_widgets.setVisible(true);
    // Showing all widgets also brings back the result label, so it has to be hidden again
    // afterwards.
    if (m_qq && m_result) m_result->setVisible(false);
}

void PlayerRankUI::hide() { m_widgets.setVisible(false); }

// ---- the panel

MultiPlayerEndFrame::MultiPlayerEndFrame(SceneManager* scene, UIWindow* window, bool won)
    : m_scene(scene), m_widgets(window), m_won(won), m_qq(HostApi::isQQ()) {
    const float W = phoneSize.x;
    const float c = tabletLift();
    // On a wide screen the leave button moves 20 further in, from x 30 to x 50.
    const float h = isWideScreen() ? 20.0f : 0.0f;
    m_panel = m_widgets.frame("UI/multi_frame.png", Vector2(W / 2, c + 160), Vector2(266.5f, 293.5f), 21, "_EndFrame");
    m_rematch = m_widgets.button("UI/baseBtn.png", Vector2(W / 2 + 60, c + 60), Vector2(80, 28),
                                 &MultiPlayerEndFrame::onRematchBtnClick, this, 22, "_restartBtn");
    if (m_rematch) {
        m_rematch->setStyleTextInfo(TextInfo(18, Vector2(128, 32), kWhite, false, false));
        setTextOnOneLine(m_rematch, getLocaleString("Rematch"), 18);
        if (m_qq) m_rematch->setVisible(false);
    }
    m_leave = m_widgets.button("UI/button_end_menu.png", Vector2(h + 30, c + 250), Vector2(48, 48),
                               &MultiPlayerEndFrame::onLeaveBtnClick, this, 22, "_leaveBtn");
    // The panel's light inside ends 109 units right of its centre: a box 128 wide centred 60
    // right of it runs over the wooden edge. The box keeps its left edge and ends at 105.
    m_result = m_widgets.label("", TextInfo(14, Vector2(110, 32), kResultColour, false, false),
                               Vector2(W / 2 + 50, c + 240), Vector2(110, 32), 23);
    if (m_result) setTextOnOneLine(m_result, getLocaleString(won ? "You Win! +20 Coins!" : "You Lose! +2 Coins!"), 14);

    // Payment is tied to construction, so a second panel for the same match would pay again.
    // Without a record nothing is paid and the panel still appears.
    if (PlayerRecord* record = PlayerRecord::getInstance()) {
        // The sum goes through addCapped() instead of a plain addition; the listeners are told
        // only after the new amount is in the record, and the save comes last.
        record->m_coin = addCapped(record->m_coin, won ? WIN_COINS : LOSE_COINS);
        notifyAllUIPlayerRecordChange(RECORD_CHANGE_COIN);
        record->save();
    }
}

MultiPlayerEndFrame::~MultiPlayerEndFrame() { m_rows.clear(); }

// Returns null for an id without a row, which refreshPlayer() takes as the sign to add one.
PlayerRankUI* MultiPlayerEndFrame::getPlayerRankUIById(int id) const {
    for (auto const& row : m_rows)
        if (row->getPlayerId() == id) return row.get();
    return nullptr;
}

void MultiPlayerEndFrame::refreshPlayer(MultiPlayerInfo const* info) {
    if (!info) return;
    if (PlayerRankUI* row = getPlayerRankUIById(info->id)) {
        row->refreshState(info);
        return;
    }
    m_rows.emplace_back(new PlayerRankUI(m_widgets.window(), info));
    // A new row's widgets are not hidden when built, so under a hidden panel it would show on its
    // own.
    if (!m_shown) m_rows.back()->hide();
}

void MultiPlayerEndFrame::show() {
    m_shown = true;
    m_widgets.setVisible(true);
    // As in the rows, setVisible(true) reaches every widget of the panel, so the rematch button is
    // hidden again after it.
    if (m_qq && m_rematch) m_rematch->setVisible(false);
    for (auto const& row : m_rows) row->show();
}

void MultiPlayerEndFrame::hide() {
    m_shown = false;
    m_widgets.setVisible(false);
    for (auto const& row : m_rows) row->hide();
}

void MultiPlayerEndFrame::onRematchBtnClick(IUIComponent const*) {
    if (m_leaving) return;
    // Set before any other step; the flag is never reset, so the panel is spent after one tap.
    m_leaving = true;
    AnalyticsKit::logEvent("restart_vs");
    // The message goes out before the state changes; without a match kit the player still moves
    // on.
    if (MultiPlayerMatchKit* kit = MultiPlayerMatchKit::getSingletonPtr())
        kit->sendProtocolToAllPlayer(new Protocols::RestartGame());
    ModuleUI::showLoading();
    switchState(2, 1);
}

void MultiPlayerEndFrame::onLeaveBtnClick(IUIComponent const*) {
    if (m_leaving) return;
    m_leaving = true;
    // Unlike the rematch, leaving ends the connection, and does so before the start menu is
    // requested.
    if (MultiPlayerMatchKit* kit = MultiPlayerMatchKit::getSingletonPtr()) kit->disconnect();
    switchState(1, 0);
    AnalyticsKit::logEventAndLabel("quit_vs", "end_view", 1);
}

}  // namespace Zem
