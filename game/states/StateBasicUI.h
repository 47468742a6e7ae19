#pragma once
// The common shapes of the screens: a state with a scene and a UI window built on entry,
// and the state that adds the idle advertisement timer.
#include "game/states/State.h"

namespace Zem {

class SceneManager;
class UIWindow;

class StateBasicUI : public IState {
public:
    // Deletes the UI window, then the scene.
    ~StateBasicUI() override;

    // initSound; initText and initScene when there is no scene yet; initUI when there is
    // no window yet. A kept state entered again keeps its scene and widgets.
    void onEnterState(void* data) override;
    void onExitState() override;
    void update(float dt) override;
    void render() override;
    void retainResource() override {}
    void releaseResource() override {}
    void onTouchDown(int x, int y) override;
    void onTouchUp(int x, int y) override;
    void onTouchMove(int, int) override {}
    void onKeyDown(unsigned char) override {}
    void onKeyUp(unsigned char) override {}

    virtual void initText() {}
    virtual void releaseText() {}
    virtual void initSound() {}
    virtual void releaseSound() {}
    // Creates the scene manager.
    virtual void initScene(void* data) = 0;
    // Creates the UI window and its widgets.
    virtual void initUI(void* data) = 0;

    SceneManager* getSceneManager() const { return m_sceneManager; }
    UIWindow* getUIWindow() const { return m_uiWindow; }

protected:
    SceneManager* m_sceneManager = nullptr;
    UIWindow* m_uiWindow = nullptr;
};

// While a dialog is active (ModuleUI::s_moduleUI) touches go to the dialog window and none
// reaches the screen's own widgets; a screen button held when the dialog opened is let go
// without its action.
class StateEnableModuleUI : public StateBasicUI {
public:
    void onEnterState(void* data) override;
    void onTouchDown(int x, int y) override;
    void onTouchUp(int x, int y) override;
    // The scene, the active dialog, then the idle timer: past adIdleInterval without a
    // touch, one full-screen advertisement per entry (none in the host's special
    // advertising mode).
    void update(float dt) override;
    // The scene, the window and the dialog window, then the scene's particle systems over
    // everything.
    void render() override;

    float getIdleTime() const { return idleTime; }

protected:
    // Lets go of the screen button held under a dialog.
    void cancelScreenPress();

    float adIdleInterval = 20.0f;  // <= 0: no idle advertisement
    float idleTime = 0.0f;
    float adShown = 0.0f;
};

}  // namespace Zem
