#include "game/ui/UIPauseMenu.h"

#include "engine/Entity.h"
#include "engine/LocaleManager.h"
#include "engine/services/Platform.h"
#include "engine/ui/UIWindow.h"
#include "game/effects/EffectHelpers.h"
#include "game/player/PlayerRecord.h"
#include "game/states/StateManager.h"
#include "game/ui/FastStoreUI.h"
#include "game/ui/ModuleUI.h"
#include "game/ui/ObjectiveListUI.h"
#include "game/ui/TextFit.h"
#include "game/world/World.h"
#include "net/MultiPlayerMatchKit.h"
#include "platform/AnalyticsKit.h"
#include "platform/HostMethods.h"
#include "platform/HostPlatform.h"

namespace Zem {

namespace {

bool isVersus(int levelType) { return levelType == 5 || levelType == 6; }

void switchState(int id, int data) {
    if (StateManager* states = StateManager::getSingletonPtr())
        states->newSetState(id, data ? stateDataFromInt(data) : nullptr, false, true);
}

// "OK" on the online leave alert ends the match.
void onQuitVersusAnswer(int answer) {
    if (answer != 1) return;
    if (MultiPlayerMatchKit* kit = MultiPlayerMatchKit::getSingletonPtr()) kit->disconnect();
    AnalyticsKit::logEventAndLabel("quit_vs", "pause_view", 1);
    switchState(1, 0);
}

}  // namespace

UIPauseMenu::UIPauseMenu(UIWindow* window, World* world, Entity* cover, UIButton* pauseButton, int playerIndex)
    : m_world(world), m_cover(cover), m_pauseButton(pauseButton), m_window(window) {
    const int levelType = m_world ? m_world->m_levelType : 0;
    const bool phone = m_world ? m_world->m_smallScreen : true;
    const char* panel = phone ? "UI/pause_iphone.png" : "UI/pause_ipad.png";
    float panelWidth = 480, panelHeight = phone ? 320.0f : 360.0f;
    if (isWideScreen() && levelType != 6) panel = "UI/pause_iphone5.png", panelWidth = 568, panelHeight = 320;
    const float T = phone ? 250.0f : 270.0f;
    m_panelName = IUIComponent::genRandName();
    m_panel = m_window->addFrame(m_panelName, panel, RectTexCoordInfo::One, Rectangle(0, panelWidth, panelHeight, 0), 0);

    PlayerRecord* record = PlayerRecord::getInstance();
    const bool hasRestart = record && record->m_restartItemNum > 0;
    struct Row {
        UIButton** button;
        std::string name;
        const char* picture;
        const char* text;
        bool flag;
        void (UIPauseMenu::*action)(IUIComponent const*);
    };
    std::vector<Row> rows = {{&m_continue, "PauseMenu_ContinueBtn", "UI/baseBtn.png", "Continue", true,
                              &UIPauseMenu::onContinueBtnClick}};
    if (!isVersus(levelType))
        rows.push_back({&m_restart, "PauseMenu_RestartBtn", hasRestart ? "UI/baseBtn.png" : "UI/baseBtnLock.png",
                        "Restart", false, &UIPauseMenu::onRestartBtnClick});
    rows.push_back({&m_skillRoom, IUIComponent::genRandName(), "UI/baseBtn.png", "Skill Room", true,
                    &UIPauseMenu::onSkillRoomBtnClick});
    rows.push_back({&m_menu, "PauseMenu_MenuBtn", "UI/baseBtn.png", isVersus(levelType) ? "Quit VS" : "Save & Quit", true,
                    &UIPauseMenu::onMenuBtnClick});
    float y = T;
    for (Row const& row : rows) {
        UIButton* b = m_window->addButton(row.name, row.picture, RectTexCoordInfo::One,
                                          Rectangle(30, 120, y + 18.5f, y - 18.5f), row.action, this, 10);
        *row.button = b;
        y -= 60;
        if (!b) continue;
        m_buttonNames.push_back(row.name);
        b->setStyleTextInfo(TextInfo(16, Vector2(64, 16), Color(1, 1, 1, 1), false, row.flag));
        setTextOnOneLine(b, getLocaleString(row.text), 16);
    }
    m_missions = new ObjectiveListUI(Vector2(188, phone ? 260.0f : 300.0f), m_window);
    m_store = new FastStoreUI(Vector2(170, phone ? 20.0f : 40.0f), m_window, levelType == 6, playerIndex);
    hide();
}

UIPauseMenu::~UIPauseMenu() {
    delete m_store;
    delete m_missions;
    for (std::string const& name : m_buttonNames) m_window->removeButton(name);
    m_window->removeFrame(m_panelName);
}

void UIPauseMenu::setVisible(bool visible) {
    m_shown = visible;
    if (m_panel) m_panel->setVisible(visible);
    for (UIButton* b : {m_continue, m_restart, m_skillRoom, m_menu})
        if (b) b->setVisible(visible);
    if (visible) {
        m_missions->show();
        m_store->show();
    } else {
        m_missions->hide();
        m_store->hide();
    }
}

void UIPauseMenu::show() {
    if (m_cover) {
        m_cover->setDepth(3.1f);
        m_cover->setVisible(true);
    }
    setVisible(true);
    if (m_pauseButton) m_pauseButton->setVisible(false);
}

void UIPauseMenu::hide() {
    if (m_cover) {
        m_cover->setDepth(2.9f);
        m_cover->setVisible(false);
    }
    setVisible(false);
    if (m_pauseButton) m_pauseButton->setVisible(true);
}

void UIPauseMenu::onContinueBtnClick(IUIComponent const*) {
    playEffectSound(0);
    hide();
    if (m_world) m_world->continueGame();
}

void UIPauseMenu::onRestartBtnClick(IUIComponent const*) {
    PlayerRecord* record = PlayerRecord::getInstance();
    if (!record || record->m_restartItemNum <= 0) {
        playEffectSound(1);
        return;
    }
    playEffectSound(0);
    --record->m_restartItemNum;
    notifyAllUIPlayerRecordChange(RECORD_CHANGE_RESTART);
    record->save();
    // A restart plays the level afresh: the snapshot of the level left is not resumed.
    const bool endless = m_world && m_world->m_levelType == 3;
    if (const char* file = World::snapshotFileName(m_world ? m_world->m_levelType : 0)) deleteUserDocFile(file);
    ModuleUI::showLoading();
    switchState(2, endless ? 10 : 0);
    AnalyticsKit::logEventAndLabel("Restart_Level", "pause_view", 1);
}

void UIPauseMenu::onSkillRoomBtnClick(IUIComponent const*) {
    playEffectSound(0);
    AnalyticsKit::logEventAndLabel("enter_player_view", "pause_view", 1);
    HostApi::startPlayerView(1);
}

void UIPauseMenu::onMenuBtnClick(IUIComponent const*) {
    playEffectSound(0);
    if (m_world) m_world->saveSnapshot();
    const int levelType = m_world ? m_world->m_levelType : 0;
    if (levelType == 5) {
        showAlertViewBox(0, "", getLocaleString("It will end current VS Game! Are you sure?").c_str(), &onQuitVersusAnswer,
                         getLocaleString("OK").c_str(), getLocaleString("Cancel").c_str());
        return;
    }
    if (levelType != 3)
        if (PlayerRecord* record = PlayerRecord::getInstance()) record->save();
    AnalyticsKit::logEvent("Pause_Menu");
    switchState(1, 0);
}

}  // namespace Zem
