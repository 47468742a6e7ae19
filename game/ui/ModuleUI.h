#pragma once
// Modal dialogs: at most one is active, the others wait hidden in a first-in first-out
// queue. Every dialog's widgets live in one shared window drawn over the current screen
// while a dialog is active, above a darkened backdrop. When the last dialog of a run
// closes, an optional end action runs once.
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/Geometry.h"
#include "engine/TextManager.h"
#include "engine/ui/UIFunctor.h"
#include "engine/ui/UILabel.h"

namespace Zem {

class UIButton;
class UIFrame;
class UIWindow;
class LoadingUI;
class ModuleUIMoveEffect;

class ModuleUI {
public:
    // Adds the backdrop "Background/dark.png" over the whole screen at depth 20, alpha 0.6.
    ModuleUI();
    // Removes the dialog's widgets and its backdrop. The active dialog promotes the next
    // waiting one, or, when none waits, runs the end action once; a waiting dialog only
    // leaves the queue.
    virtual ~ModuleUI();
    ModuleUI(const ModuleUI&) = delete;
    ModuleUI& operator=(const ModuleUI&) = delete;

    virtual void setCenter(Vector2 const& c) = 0;
    virtual Vector2 getCenter() const = 0;
    // The slide-in has finished.
    virtual void onDisplayOK() {}
    virtual void update(float dt) { (void)dt; }
    // Makes the dialog's own widgets visible / invisible.
    virtual void _show() {}
    virtual void _hide() {}
    // A touch on the dialog that no widget took.
    virtual void onTouchDown(int x, int y) { (void)x, (void)y; }

    // Without animation runs _show(); with it starts the slide-in.
    void show(bool animated);
    // Without animation deletes the dialog at once; with it slides it out and the effect
    // deletes it. A dialog already closing ignores further calls; a waiting dialog is
    // deleted at once (it only leaves the queue).
    void hide(bool animated);

    // Whether the dialog is in place and not closing: its buttons act only then.
    bool isShown() const { return m_shown && !m_closing; }
    bool isClosing() const { return m_closing; }
    UIFrame* getBackground() const { return m_background; }
    // The names of the dialog's own widgets (the backdrop excluded), in the order added.
    std::vector<std::string> const& getWidgetNames() const { return m_widgetNames; }

    // The shared window, created once; it registers the "dialog" part of the world
    // description.
    static void createWindow(Vector2 const& size);
    // Takes ownership. With no active dialog the new one becomes active and is shown;
    // otherwise it waits, hidden.
    static void addModuleUI(ModuleUI* dialog, bool animated);
    // Replaces (and deletes) the end action. The owner cancels it when it goes away.
    template <typename T>
    static void setEndFunctor(void (T::*method)(IUIComponent const*), T* owner) {
        installEndFunctor(new UIMemberFunctor<T>(method, owner), owner);
    }
    // Deletes the end action without running it.
    static void clearEndFunctor();
    // Deletes the end action when `owner` installed it (owners call it when they are freed).
    static void cancelEndFunctor(const void* owner);
    static bool hasEndFunctor() { return s_endModuleFunctor != nullptr; }

    // Shows the loading picture at once and renders one frame; hideLoading closes it.
    static void showLoading();
    static void hideLoading(bool animated);

    // A touch-down while a dialog is active: the shared window first, else the dialog.
    static void touchDown(int x, int y);
    static void touchUp(int x, int y);

    // Drops every dialog and the end action without running it, and the shared window
    // (tests only; the game keeps them for the whole process).
    static void resetForTests();

    static UIWindow* s_window;
    static ModuleUI* s_moduleUI;
    static std::deque<std::pair<ModuleUI*, bool>> s_waitingQueue;
    static LoadingUI* s_loadingUI;
    static UIFunctor* s_endModuleFunctor;

protected:
    // Widgets of this dialog under generated names, removed by the destructor.
    UIFrame* addFrame(std::string const& texture, Rectangle const& placement, float depth);
    template <typename T>
    UIButton* addButton(std::string const& texture, Rectangle const& placement, void (T::*action)(IUIComponent const*),
                        T* owner, float depth);
    UILabel* addLabel(std::string const& text, TextInfo const& style, Rectangle const& placement, float depth,
                      UILabel::AlignType align);
    // All own widgets visible or not.
    void setWidgetsVisible(bool visible);
    // Moves every own widget by d.
    void moveWidgets(Vector2 const& d);

    UIFrame* m_background = nullptr;
    UIWindow* m_window = nullptr;

private:
    friend class ModuleUIMoveEffect;
    static void installEndFunctor(UIFunctor* functor, const void* owner);
    static void promoteNext();
    // Starts the slide effect; the dialog keeps it until it ends.
    void startMove(bool showing);
    void dropMove();

    std::string m_backgroundName;
    std::vector<std::string> m_widgetNames;
    ModuleUIMoveEffect* m_move = nullptr;
    bool m_shown = false;
    bool m_closing = false;

    static const void* s_endOwner;
};

// Design base height of the dialogs: 160 on phones, 180 on tablets.
float dialogBaseY();
// A picture of the player's language folder ("localeRes/<lang>/<name>").
std::string localePicture(const char* name);
// A rectangle of `size` centred at `c`.
Rectangle centredRect(Vector2 const& c, Vector2 const& size);

}  // namespace Zem

#include "engine/ui/IUIComponent.h"
#include "engine/ui/UIWindow.h"

namespace Zem {

template <typename T>
UIButton* ModuleUI::addButton(std::string const& texture, Rectangle const& placement,
                              void (T::*action)(IUIComponent const*), T* owner, float depth) {
    const std::string name = IUIComponent::genRandName();
    UIButton* button = m_window->addButton(name, texture, RectTexCoordInfo::One, placement, action, owner, depth);
    if (button) m_widgetNames.push_back(name);
    return button;
}

}  // namespace Zem
