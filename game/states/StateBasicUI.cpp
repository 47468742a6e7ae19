/*
 * Builds a screen on entry, passes it frames and touches, and puts the active dialog in front of
 * it. The base class works on one scene and one window and skips whichever is null. The derived
 * class checks ModuleUI::s_moduleUI on each touch and frame to choose between dialog and screen,
 * and restarts its idle count on touches.
 */
#include "game/states/StateBasicUI.h"

#include "engine/SceneManager.h"
#include "engine/ui/UIWindow.h"
#include "game/player/PlayerRecord.h"
#include "game/ui/ModuleUI.h"
#include "platform/HostMethods.h"

namespace Zem {

StateBasicUI::~StateBasicUI() {
    delete m_uiWindow;
    m_uiWindow = nullptr;
    delete m_sceneManager;
    m_sceneManager = nullptr;
}

void StateBasicUI::onEnterState(void* data) {
    initSound();
    if (!m_sceneManager) {
        initText();
        initScene(data);
    }
    // Comes after the scene because a screen's initUI may build its window on the scene's camera.
    if (!m_uiWindow) initUI(data);
}

void StateBasicUI::onExitState() { releaseSound(); }

void StateBasicUI::update(float dt) {
    if (m_sceneManager) m_sceneManager->update(dt);
}

void StateBasicUI::render() {
    if (m_sceneManager) m_sceneManager->render();
    if (m_uiWindow) m_uiWindow->render();
}

void StateBasicUI::onTouchDown(int x, int y) {
    if (m_uiWindow) m_uiWindow->onTouchDown(static_cast<float>(x), static_cast<float>(y));
}

void StateBasicUI::onTouchUp(int x, int y) {
    if (m_uiWindow) m_uiWindow->onTouchUp(static_cast<float>(x), static_cast<float>(y));
}

void StateEnableModuleUI::onEnterState(void* data) {
    // A kept state is entered again with old counts, so both restart here and the new entry may
    // show its own advertisement.
    idleTime = 0.0f;
    adShown = 0.0f;
    StateBasicUI::onEnterState(data);
}

void StateEnableModuleUI::onTouchDown(int x, int y) {
    idleTime = 0.0f;
    if (ModuleUI::s_moduleUI) {
        cancelScreenPress();
        ModuleUI::touchDown(x, y);
    } else {
        StateBasicUI::onTouchDown(x, y);
    }
}

void StateEnableModuleUI::onTouchUp(int x, int y) {
    idleTime = 0.0f;
    if (ModuleUI::s_moduleUI) {
        cancelScreenPress();
        ModuleUI::touchUp(x, y);
    } else {
        StateBasicUI::onTouchUp(x, y);
    }
}

void StateEnableModuleUI::cancelScreenPress() {
    if (m_uiWindow) m_uiWindow->cancelPress();
}

void StateEnableModuleUI::update(float dt) {
    StateBasicUI::update(dt);
    if (ModuleUI* dialog = ModuleUI::s_moduleUI) {
        // Repeated each frame, so a dialog opened without a touch also releases the held button.
        cancelScreenPress();
        dialog->update(dt);
    }
    idleTime += dt;
    if (adIdleInterval > 0.0f && idleTime > adIdleInterval && adShown == 0.0f) {
        idleTime = 0.0f;
        // Set before the host check, so the entry's single chance is used up even when nothing is
        // shown.
        adShown = 1.0f;
        if (!HostApi::isSPAds())
            if (PlayerRecord* record = PlayerRecord::getInstance()) record->showFullScreenAds();
    }
}

void StateEnableModuleUI::render() {
    StateBasicUI::render();
    if (ModuleUI::s_moduleUI && ModuleUI::s_window) ModuleUI::s_window->render();
    if (m_sceneManager) m_sceneManager->renderParticleSystems();
}

}  // namespace Zem
