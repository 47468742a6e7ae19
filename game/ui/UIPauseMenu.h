#pragma once
// The panel a paused level shows: continue, restart (with a restart item), the host's skill
// room and leave, beside the list of missions held and the quick store. It lives in the
// playfield's window and is built hidden with the playfield's widgets.
#include <string>
#include <vector>

namespace Zem {

class Entity;
class FastStoreUI;
class IUIComponent;
class ObjectiveListUI;
class UIButton;
class UIFrame;
class UIWindow;
class World;

class UIPauseMenu {
public:
    // `cover` is shown behind the menu, `pauseButton` hidden while it is up; `playerIndex`
    // is the half of a game on one device.
    UIPauseMenu(UIWindow* window, World* world, Entity* cover, UIButton* pauseButton, int playerIndex = 0);
    ~UIPauseMenu();
    UIPauseMenu(const UIPauseMenu&) = delete;
    UIPauseMenu& operator=(const UIPauseMenu&) = delete;

    void show();
    void hide();
    bool isShown() const { return m_shown; }

    void onContinueBtnClick(IUIComponent const* sender);
    void onRestartBtnClick(IUIComponent const* sender);
    void onSkillRoomBtnClick(IUIComponent const* sender);
    void onMenuBtnClick(IUIComponent const* sender);

    UIFrame* getPanel() const { return m_panel; }
    UIButton* getContinueButton() const { return m_continue; }
    UIButton* getRestartButton() const { return m_restart; }
    UIButton* getSkillRoomButton() const { return m_skillRoom; }
    UIButton* getMenuButton() const { return m_menu; }
    ObjectiveListUI* getMissionList() const { return m_missions; }
    FastStoreUI* getFastStore() const { return m_store; }

private:
    void setVisible(bool visible);

    World* m_world;
    Entity* m_cover;
    UIButton* m_pauseButton;
    UIWindow* m_window;
    UIFrame* m_panel = nullptr;
    UIButton* m_continue = nullptr;
    UIButton* m_restart = nullptr;
    UIButton* m_skillRoom = nullptr;
    UIButton* m_menu = nullptr;
    std::string m_panelName;
    std::vector<std::string> m_buttonNames;
    ObjectiveListUI* m_missions = nullptr;
    FastStoreUI* m_store = nullptr;
    bool m_shown = false;
};

}  // namespace Zem
