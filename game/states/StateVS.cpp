/*
 * Builds the versus screen and turns its buttons into a local game, a hosted match or the way
 * back. The scene is made first, as the window is built on its camera. The config keys
 * "PlayLocalVS" and "PlayOnlineVS" decide which buttons get a badge, and the click handlers set
 * them to "OK". Effects live in the shared EffectManager, which this state both updates and
 * clears. Local play and return ask the StateManager for a new state, while online play hands over
 * to the match kit.
 */
#include "game/states/StateVS.h"

#include "engine/AudioEngine.h"
#include "engine/Entity.h"
#include "engine/Globals.h"
#include "engine/LocaleManager.h"
#include "engine/SceneManager.h"
#include "engine/services/Platform.h"
#include "engine/ui/UIWindow.h"
#include "game/effects/EffectHelpers.h"
#include "game/effects/EffectManager.h"
#include "game/effects/PulseEffects.h"
#include "game/states/ScreenLayout.h"
#include "game/states/StateManager.h"
#include "game/ui/ModuleUI.h"
#include "game/ui/TextFit.h"
#include "net/MultiPlayerMatchKit.h"
#include "platform/AnalyticsKit.h"
#include "platform/HostMethods.h"
#include "platform/HostPlatform.h"
#include "platform/HostScreens.h"

namespace Zem {

namespace {

void requestState(int id) {
    if (StateManager* states = StateManager::getSingletonPtr()) states->newSetState(id, nullptr, false, true);
}

// The entity is placed by its corner, so half the size comes off the centre: the emblem at (240,
// 210) with size (256, 201) starts at (112, 109.5). The result is null if the scene makes no
// entity.
Entity* addCentred(SceneManager* scene, char const* definition, Vector2 const& centre, Vector2 const& size,
                   float rotation) {
    Entity* e = scene->addEntity(Entity::genRandName(), definition, centre - size * 0.5f, size, 0);
    if (e) e->setRotation(rotation);
    return e;
}

}  // namespace

StateVS::StateVS() { adIdleInterval = 0; }

bool StateVS::shouldHaveOnlineVS() { return isQQ() || HostApi::enableOnlineVS(); }

void StateVS::initScene(void*) {
    addBackGroundInfoCommon("HelpBackGround", "Background/start_ipad.jpg");
    m_sceneManager = new SceneManager("VSScene", wideLayoutOffset(), phoneSize, Vector2(0, 0));
    m_sceneManager->setBackGround("HelpBackGround", -5);
    const float up = isIPhone() ? 0.0f : 20.0f;
    m_emblem = addCentred(m_sceneManager, "VSEffect", Vector2(240, 210 + up), Vector2(256, 201), 0);
    if (m_emblem) {
        m_emblem->startAnimation("Anim", -1);
        if (EffectManager* effects = EffectManager::getSingletonPtr()) {
            auto* pulse = new EntitySizeEffect(m_emblem, 0.95f, 1.05f, 0.5f);
            // The manager owns the effect once addEffect accepts it; a refused one has to be
            // deleted here or it leaks.
            if (!effects->addEffect(pulse)) delete pulse;
        }
    }
    const Vector2 rival(114.4f, 149.5f);
    addCentred(m_sceneManager, "VSPlayer1", Vector2(140, 200 + up), rival, -12);
    if (Entity* second = addCentred(m_sceneManager, "VSPlayer2", Vector2(340, 200 + up), rival, -12))
        second->setMirror(true);
    if (AudioEngine* audio = AudioEngine::getSingletonPtr()) audio->playMusic("sound/bgm/theme_boss.mp3", true);
}

void StateVS::initUI(void*) {
    m_uiWindow = new UIWindow(&m_sceneManager->getCamera());
    m_uiWindow->setOffset(wideLayoutOffset());
    const float s = wideLayoutShift();
    const float H = phoneSize.y;
    const float y0 = isIPhone() ? 60.0f : 80.0f;
    const bool online = shouldHaveOnlineVS();
    const TextInfo caption(24, Vector2(110, 32), Color(1, 1, 1, 1), false, false);
    // The box reaches 62 to both sides of x and is 45 high. Alone, the local button sits at x =
    // 240; next to the online one the pair stands at 140 and 340, both 100 from that middle.
    auto large = [&](char const* name, float x, char const* text, void (StateVS::*action)(IUIComponent const*)) {
        UIButton* b = m_uiWindow->addButton(name, "UI/baseBtn.png", RectTexCoordInfo::One,
                                            Rectangle(x - 62, x + 62, y0 + 22.5f, y0 - 22.5f), action, this, 10);
        b->setStyleTextInfo(caption);
        setTextOnOneLine(b, getLocaleString(text), 24);
        return b;
    };
    m_localBtn = large("LocalVSBtn", online ? 140.0f : 240.0f, "Local VS", &StateVS::onDoublePlayBtnClick);
    if (online) m_onlineBtn = large("OnlineVSBtn", 340, "Online VS", &StateVS::onGameCenterPlayBtnClick);
    m_uiWindow->addButton("ReturnBtn", "UI/button_end_menu.png", RectTexCoordInfo::One,
                          Rectangle(30 - s, 78 - s, H - 7, H - 55), &StateVS::onReturnBtnClick, this, 10);

    if (online && getConfigString("PlayLocalVS") != "OK") addNewBadge(m_localBtn);
    if (getConfigString("PlayOnlineVS") != "OK") addNewBadge(online ? m_onlineBtn : m_localBtn);
}

void StateVS::addNewBadge(UIButton* button) {
    EffectManager* effects = EffectManager::getSingletonPtr();
    if (!effects || !button) return;
    // The offset follows the button's own width: 124 wide gives x = 110, which is 14 in from the
    // right edge.
    auto* badge = new BtnNotificationEffect(m_uiWindow, button, Vector2(44.8f, 22.4f), "UI/new.png",
                                            Vector2(button->getPlacement().width() - 14, 40));
    if (!effects->addEffect(badge)) delete badge;
}

void StateVS::update(float dt) {
    StateEnableModuleUI::update(dt);
    if (EffectManager* effects = EffectManager::getSingletonPtr()) effects->update(dt);
}

void StateVS::onExitState() {
    // Left while still waiting for a match (a formed match has closed its request).
    MultiPlayerMatchKit* kit = MultiPlayerMatchKit::getSingletonPtr();
    if (kit && kit->matchRequested()) kit->cancelMath();
    StateEnableModuleUI::onExitState();
    if (EffectManager* effects = EffectManager::getSingletonPtr()) effects->clearEffects();
}

void StateVS::onDoublePlayBtnClick(IUIComponent const*) {
    // Without multiplayer the click ends at the alert, before "PlayLocalVS" is saved, so it does
    // not count as having played.
    if (!enableMultiplayer()) {
        showSimpleAlertView("单机双屏即将开放，敬请期待");
        return;
    }
    playEffectSound(0);
    AnalyticsKit::logEventAndLabel("Start_Double_Play", "Pad", 1);
    saveConfigString("PlayLocalVS", "OK");
    ModuleUI::showLoading();
    requestState(8);
}

void StateVS::onGameCenterPlayBtnClick(IUIComponent const*) {
    AnalyticsKit::logEventAndLabel("start_vs", "start_cover", 1);
    playEffectSound(0);
    // Saved before a match is found, so a cancelled search still counts as having tried online
    // play. No state is requested here; if the player leaves during the search, onExitState
    // cancels it.
    saveConfigString("PlayOnlineVS", "OK");
    logString("===onGameCenterPlayBtnClick===");
    if (MultiPlayerMatchKit* kit = MultiPlayerMatchKit::getSingletonPtr()) kit->hostMatch();
}

void StateVS::onReturnBtnClick(IUIComponent const*) {
    playEffectSound(0);
    requestState(1);
}

}  // namespace Zem
