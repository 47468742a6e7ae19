/*
 * Builds the panels of the shared-device match from DoublePlayInfo and copies its scores into
 * label text. The end frame reads the match once, while it is built, and its buttons write the
 * rematch or leave choice back before they switch the state. The strip registers itself in
 * s_instance, and each update() reads the scores again. Both classes keep their name frames apart
 * from the widgets held by WindowWidgets.
 */
#include "game/ui/VSOneDeviceEndFrame.h"

#include "engine/Globals.h"
#include "engine/LocaleManager.h"
#include "engine/services/Platform.h"
#include "game/effects/EffectHelpers.h"
#include "game/states/StateManager.h"
#include "game/ui/ModuleUI.h"
#include "game/ui/TextFit.h"
#include "game/world/DoublePlayInfo.h"

namespace Zem {

namespace {

const Color kWhite(1, 1, 1, 1);
const Color kBlue(0, 0, 1, 1);
const Color kRed(1, 0, 0, 1);

// Without match data the score reads 0, so the end frame can be built with a null info.
std::string score(DoublePlayInfo const* info, int p) {
    return createStringFromFormat("%d", info ? info->m_scores[p] : 0);
}

void switchState(int id) {
    if (StateManager* states = StateManager::getSingletonPtr()) states->newSetState(id, nullptr, false, true);
}

}  // namespace

// ---- each half's result

VSOneDeviceEndFrame::VSOneDeviceEndFrame(SceneManager* scene, UIWindow* window, bool, int player,
                                         DoublePlayInfo* info, bool won)
    : m_scene(scene), m_info(info), m_widgets(window), m_won(won) {
    m_panel = m_widgets.frame(localePicture(won ? "VSOneWin.png" : "VSOneLose.png"), Vector2(240, 160),
                              Vector2(307.2f, 196.8f), 21);
    const char* button = won ? "UI/vsOneWinBtn.png" : "UI/vsOneLostBtn.png";
    // Each row carries the address of the member it fills, so one loop builds both buttons and
    // still leaves them in m_rematch and m_quit.
    struct Row {
        UIButton** button;
        float x;
        const char* text;
        void (VSOneDeviceEndFrame::*action)(IUIComponent const*);
    } const rows[2] = {{&m_rematch, 155, "Rematch", &VSOneDeviceEndFrame::onRematchBtnClick},
                       {&m_quit, 325, "Quit Game", &VSOneDeviceEndFrame::onQuitBtnClick}};
    for (Row const& row : rows) {
        UIButton* b = m_widgets.button(button, Vector2(row.x, 95), Vector2(74.4f, 27), row.action, this, 22);
        *row.button = b;
        // The member is already null at this point, so the getter reports the missing button and
        // only the styling is skipped.
        if (!b) continue;
        b->setStyleTextInfo(TextInfo(15, Vector2(64, 16), kWhite, false, true));
        setTextOnOneLine(b, getLocaleString(row.text), 15);
    }
    player = player == 1 ? 1 : 0;
    for (int k = 0; k < 2; ++k) {
        // The half's own player comes first: player 1 gives p = 1 then 0, player 0 gives 0 then 1.
        // Slot k of m_names and m_scores is therefore a side of the panel, not a player index.
        const int p = (player + k) % 2;
        m_names[k].reset(new PlayerNameFrame(window, info ? info->m_iconIds[p] : 0, info ? info->m_names[p] : "",
                                             Vector2(k == 0 ? 140.0f : 340.0f, 170), kBlue));
        m_scores[k] = m_widgets.label(score(info, p), TextInfo(30, Vector2(64, 32), kWhite, false, false),
                                      Vector2(k == 0 ? 210.0f : 270.0f, 150), Vector2(64, 32), 22);
    }
}

void VSOneDeviceEndFrame::show() {
    m_widgets.setVisible(true);
    // The name frames are not in m_widgets, so they need their own call here and in hide().
    for (auto const& n : m_names) n->show();
}

void VSOneDeviceEndFrame::hide() {
    m_widgets.setVisible(false);
    for (auto const& n : m_names) n->hide();
}

void VSOneDeviceEndFrame::onRematchBtnClick(IUIComponent const*) {
    playEffectSound(0);
    // Has to precede the state switch: if onScreenLeft() ran without the request it would mark the
    // match as left, and the next reset() would draw new characters and clear the scores.
    if (m_info) m_info->requestRematch();
    ModuleUI::showLoading();
    switchState(8);
}

void VSOneDeviceEndFrame::onQuitBtnClick(IUIComponent const*) {
    playEffectSound(0);
    // With m_leave set, the next reset() starts a new match instead of keeping this one.
    if (m_info) m_info->m_leave = true;
    switchState(1);
}

// ---- the strip between the halves

UIWideScreenVSInfo* UIWideScreenVSInfo::s_instance = nullptr;

UIWideScreenVSInfo::UIWideScreenVSInfo(UIWindow* window) : m_widgets(window) {
    const float W = phoneSize.x, H = phoneSize.y;
    m_strip = m_widgets.frame("UI/vsIP5Frame.png", Vector2(W / 2, H / 2), Vector2(kStripWidth, H), 0);
    DoublePlayInfo const* info = DoublePlayInfo::getInstance();
    for (int p = 0; p < 2; ++p) {
        // The name keeps inside the strip (a two-word name at the usual width ran past both edges).
        m_names[p].reset(new PlayerNameFrame(window, info->m_iconIds[p], info->m_names[p],
                                             Vector2(W / 2, p == 0 ? 50.0f : 285.0f), kBlue, kStripWidth - 8));
        // The scores lie 43 units either side of the middle: at H = 320 they are centred at y 117
        // and 203.
        m_scores[p] = m_widgets.label(score(info, p), TextInfo(30, Vector2(64, 32), kRed, false, false),
                                      Vector2(W / 2, H / 2 + (p == 0 ? -43.0f : 43.0f)), Vector2(64, 32), 1);
    }
    s_instance = this;
}

UIWideScreenVSInfo::~UIWideScreenVSInfo() {
    // If a newer strip has registered itself in the meantime, it keeps the slot.
    if (s_instance == this) s_instance = nullptr;
}

void UIWideScreenVSInfo::update() {
    DoublePlayInfo const* info = DoublePlayInfo::getInstance();
    for (int p = 0; p < 2; ++p)
        if (m_scores[p]) m_scores[p]->setText(score(info, p));
}

}  // namespace Zem
