#pragma once
// The start menu (state 1): the turning globe, the title, the walking hero, the story,
// versus and settings buttons, the character and store buttons, the small service buttons
// of the host's market, and the inbox for a message published online.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/services/Services.h"
#include "game/states/StateBasicUI.h"

namespace Zem {

class Entity;
class IUIComponent;
class UIButton;
class UIFrame;

class StateStartMenuNew : public StateEnableModuleUI {
public:
    StateStartMenuNew();
    ~StateStartMenuNew() override;

    void onEnterState(void* data) override;
    void onExitState() override;
    void update(float dt) override;
    void onTouchDown(int x, int y) override;
    void initSound() override;
    void releaseSound() override;
    void initScene(void* data) override;
    void initUI(void* data) override;

    void onPlayBtnClick(IUIComponent const* sender);
    void onMultiPlayClick(IUIComponent const* sender);
    void onSettingbtnClick(IUIComponent const* sender);
    void onCharBtnClick(IUIComponent const* sender);
    void onStoreBtnClick(IUIComponent const* sender);
    void onHelpBtnClick(IUIComponent const* sender);
    void onOpenfeintBtnClick(IUIComponent const* sender);
    void onRewardWallBtnClick(IUIComponent const* sender);
    void onExitGameBtnClick(IUIComponent const* sender);
    void onLeaderBoardBtnClick(IUIComponent const* sender);
    void on18183BtnClick(IUIComponent const* sender);
    void onRateClick(IUIComponent const* sender);
    void onArchivementBtnClick(IUIComponent const* sender);

    // The character button shows the player's character.
    void refreshPlayer();
    // The character button, the store button and the notification frame together.
    void setPlayerEditVisible(bool visible);
    // Whether the online message differs from the one last read.
    void checkMessage();

    bool hasNewMessage() const { return m_hasNewMessage; }
    bool isPlayerTapped() const { return m_playerTapped; }
    Entity* getGlobe() const { return m_globe; }
    Entity* getPlayer() const { return m_player; }
    // The hero, the globe's turn and the inbox, for the screen description.
    nlohmann::json describe() const;

    // The live start menu (record changes refresh its character button).
    static StateStartMenuNew* instance;

private:
    UIButton* addLargeButton(char const* name, char const* caption, float centreY,
                             void (StateStartMenuNew::*action)(IUIComponent const*));
    UIButton* addSmallButton(char const* name, char const* picture, int slot,
                             void (StateStartMenuNew::*action)(IUIComponent const*));
    void startWalking();
    char const* heroName() const { return m_christmas ? "StartPlayerChristmas" : "StartPlayer"; }

    Entity* m_globe = nullptr;
    Entity* m_title = nullptr;
    Entity* m_player = nullptr;
    bool m_playerTapped = false;
    bool m_christmas = false;
    UIButton* m_playBtn = nullptr;
    UIButton* m_charBtn = nullptr;
    UIButton* m_storeBtn = nullptr;
    UIFrame* m_notification = nullptr;
    std::string m_message;
    bool m_hasNewMessage = false;
    std::string m_newBadge;
    std::string m_messageBadge;
};

// From 20 December to 6 January.
bool isChristmasSeason(CalendarDay day);
// The Christmas start menu (its hero and music): the online parameter "ShowChristmas" "1"
// shows it and "0" hides it; any other value leaves it to the season of the local calendar.
bool showsChristmasMenu();

// key + "_TW" for traditional Chinese players, key + "_CN" otherwise.
std::string getLocaleConfigKeyString(std::string const& key);
// The answer to the message alert: the message is read; 1 or more opens its link.
void MessageAlertViewClick(int button);

}  // namespace Zem
