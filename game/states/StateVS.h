#pragma once
// The versus menu (state 9): the emblem and the two rivals over the start backdrop, the
// local and (where the host offers it) the online versus buttons with their "new" badges,
// and the way back to the start menu.
#include "game/states/StateBasicUI.h"

namespace Zem {

class Entity;
class IUIComponent;
class UIButton;

class StateVS : public StateEnableModuleUI {
public:
    StateVS();

    // A match still being looked for is cancelled; the base clean-up, then every effect (the
    // badges, the emblem's pulse) goes.
    void onExitState() override;
    void update(float dt) override;
    void initScene(void* data) override;
    void initUI(void* data) override;

    void onDoublePlayBtnClick(IUIComponent const* sender);
    void onGameCenterPlayBtnClick(IUIComponent const* sender);
    void onReturnBtnClick(IUIComponent const* sender);

    // The host offers online versus: its QQ build, or a host with a match server.
    static bool shouldHaveOnlineVS();

    UIButton* getLocalButton() const { return m_localBtn; }
    UIButton* getOnlineButton() const { return m_onlineBtn; }
    Entity* getEmblem() const { return m_emblem; }

private:
    // A "UI/new.png" badge pulsing at the button's top right corner.
    void addNewBadge(UIButton* button);

    UIButton* m_localBtn = nullptr;
    UIButton* m_onlineBtn = nullptr;
    Entity* m_emblem = nullptr;
};

}  // namespace Zem
