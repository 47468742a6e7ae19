/*
 * Runs the dialogs one at a time over a set of static slots: the shared window, the active dialog,
 * the queue of waiting ones and the end action. addModuleUI() fills the active slot or the queue,
 * and hide() leads to deletion, at once or after a slide. The destructor is what moves the run
 * forward: deleting the active dialog calls promoteNext(), which shows the next one or, with an
 * empty queue, runs the end action. Dialogs must therefore be created with new, and a caller must
 * not touch one after hide(false).
 */
#include "game/ui/ModuleUI.h"

#include <algorithm>

#include "engine/Globals.h"
#include "engine/LocaleManager.h"
#include "engine/services/Platform.h"
#include "engine/ui/UIWindow.h"
#include "game/effects/EffectManager.h"
#include "game/effects/ModuleUIMoveEffect.h"
#include "game/states/DescribeWorld.h"
#include "game/player/PlayerRecord.h"
#include "game/states/StateManager.h"
#include "game/ui/LoadingUI.h"

namespace Zem {

UIWindow* ModuleUI::s_window = nullptr;
ModuleUI* ModuleUI::s_moduleUI = nullptr;
// Each waiting dialog is paired with its `animated` flag, which is used when it is promoted.
std::deque<std::pair<ModuleUI*, bool>> ModuleUI::s_waitingQueue;
LoadingUI* ModuleUI::s_loadingUI = nullptr;
UIFunctor* ModuleUI::s_endModuleFunctor = nullptr;
// Only compared with the address passed to cancelEndFunctor(), never dereferenced, so an owner can
// pass itself while it is being destroyed.
const void* ModuleUI::s_endOwner = nullptr;

float dialogBaseY() { return isIPad() ? 180.0f : 160.0f; }

std::string localePicture(const char* name) {
    const PlayerRecord* record = PlayerRecord::getInstance();
    return getLocaleResPath(record ? record->m_language : 0, name);
}


// The rectangle takes left, right, top, bottom with y pointing up: centre (240, 160) and size
// (100, 40) give 190, 290, 180, 140.
Rectangle centredRect(Vector2 const& c, Vector2 const& size) {
    return Rectangle(c.x - size.x / 2.0f, c.x + size.x / 2.0f, c.y + size.y / 2.0f, c.y - size.y / 2.0f);
}

// Once the window exists a call does nothing, so the first size stays.
void ModuleUI::createWindow(Vector2 const& size) {
    if (s_window) return;
    s_window = new UIWindow(size);
    // The world description's "dialog": the active dialog's visible widgets (waiting ones
    // are hidden), whether it is in place, and how many wait; null without a dialog.
    addDescriptionPart("dialog", [] {
        if (!s_moduleUI || !s_window) return nlohmann::json(nullptr);
        return nlohmann::json{{"shown", s_moduleUI->isShown()},
                              {"waiting", s_waitingQueue.size()},
                              {"widgets", describeWindow(*s_window)}};
    });
}

ModuleUI::ModuleUI() {
    createWindow(phoneSize);
    m_window = s_window;
    m_backgroundName = IUIComponent::genRandName();
    m_background = m_window->addFrame(m_backgroundName, "Background/dark.png", RectTexCoordInfo::One,
                                      Rectangle(0.0f, phoneSize.x, phoneSize.y, 0.0f), 20.0f);
    if (m_background) m_background->setAlpha(0.6f);
}

ModuleUI::~ModuleUI() {
    // The move effect works on this dialog, so it is dropped before any widget goes.
    dropMove();
    // The list keeps names without their kind, so each name is offered to all three removals.
    for (std::string const& name : m_widgetNames) {
        m_window->removeFrame(name);
        m_window->removeButton(name);
        m_window->removeLabel(name);
    }
    m_window->removeFrame(m_backgroundName);
    // Otherwise a later hideLoading() would call into a deleted dialog.
    if (static_cast<ModuleUI*>(s_loadingUI) == this) s_loadingUI = nullptr;
    if (s_moduleUI == this) {
        // Emptied before promoteNext(), so that a dialog added by the end action finds the slot
        // free and is shown instead of queued.
        s_moduleUI = nullptr;
        promoteNext();
    } else {
        auto& q = s_waitingQueue;
        q.erase(std::remove_if(q.begin(), q.end(), [this](std::pair<ModuleUI*, bool> const& e) { return e.first == this; }),
                q.end());
    }
}

void ModuleUI::promoteNext() {
    if (!s_waitingQueue.empty()) {
        std::pair<ModuleUI*, bool> next = s_waitingQueue.front();
        // Taken out of the queue before it is shown, so a dialog is never both active and waiting.
        s_waitingQueue.pop_front();
        s_moduleUI = next.first;
        next.first->_show();
        // Undoes the hiding done when the dialog was queued; the backdrop is not among the widget
        // names and is switched separately.
        if (next.first->m_background) next.first->m_background->setVisible(true);
        next.first->show(next.second);
        return;
    }
    // Out of its slot before the call: the action may install a new one (kept) or clear
    // the slot (finds it empty); it is deleted once, afterwards.
    UIFunctor* action = s_endModuleFunctor;
    s_endModuleFunctor = nullptr;
    s_endOwner = nullptr;
    if (action) {
        (*action)(nullptr);
        delete action;
    }
}

void ModuleUI::addModuleUI(ModuleUI* dialog, bool animated) {
    if (!dialog) return;
    if (!s_moduleUI) {
        s_moduleUI = dialog;
        dialog->_show();
        dialog->show(animated);
    } else {
        s_waitingQueue.emplace_back(dialog, animated);
        // The dialog may already have widgets in the shared window, so waiting means hiding them
        // and the backdrop.
        dialog->_hide();
        if (dialog->m_background) dialog->m_background->setVisible(false);
    }
}

void ModuleUI::show(bool animated) {
    if (animated) {
        // m_shown stays as it is on this path, so starting the slide does not yet make isShown()
        // true.
        startMove(true);
    } else {
        _show();
        m_shown = true;
    }
}

void ModuleUI::hide(bool animated) {
    if (m_closing) return;
    // Set before anything else happens, so a second tap on a closing button can neither restart
    // the slide nor delete twice.
    m_closing = true;
    if (!animated || s_moduleUI != this) {
        delete this;
        return;
    }
    startMove(false);
}

void ModuleUI::startMove(bool showing) {
    // A dialog has one move at a time: hiding it during the slide-in replaces that effect with the
    // slide-out.
    dropMove();
    m_move = new ModuleUIMoveEffect(this, showing);
    // A refused effect still belongs to the dialog and is deleted here.
    if (!EffectManager::getSingleton().addEffect(m_move)) {
        m_move->detach();
        delete m_move;
        m_move = nullptr;
    }
}

void ModuleUI::dropMove() {
    if (!m_move) return;
    ModuleUIMoveEffect* move = m_move;
    // Cleared first, so a nested call finds nothing left to drop.
    m_move = nullptr;
    move->detach();
    if (EffectManager* effects = EffectManager::getSingletonPtr()) effects->removeEffect(move->getName());
}

void ModuleUI::installEndFunctor(UIFunctor* functor, const void* owner) {
    // The old action is deleted without running; deleting null does nothing when there was none.
    delete s_endModuleFunctor;
    s_endModuleFunctor = functor;
    s_endOwner = owner;
}

void ModuleUI::clearEndFunctor() {
    delete s_endModuleFunctor;
    s_endModuleFunctor = nullptr;
    s_endOwner = nullptr;
}

void ModuleUI::cancelEndFunctor(const void* owner) {
    if (s_endModuleFunctor && s_endOwner == owner) clearEndFunctor();
}

void ModuleUI::showLoading() {
    LoadingUI* loading = new LoadingUI();
    // Remembered apart from the active slot, because the loading dialog may have to wait behind
    // another one and hideLoading() must still find it.
    s_loadingUI = loading;
    addModuleUI(loading, false);
    forceRender();
}

void ModuleUI::hideLoading(bool animated) {
    if (!s_loadingUI) return;
    LoadingUI* loading = s_loadingUI;
    // Cleared before hide(), which may delete the dialog; a second hideLoading() then returns at
    // the first test.
    s_loadingUI = nullptr;
    loading->hide(animated);
}

void ModuleUI::touchDown(int x, int y) {
    if (!s_window) return;
    if (s_window->onTouchDown(static_cast<float>(x), static_cast<float>(y))) return;
    if (s_moduleUI) s_moduleUI->onTouchDown(x, y);
}

void ModuleUI::touchUp(int x, int y) {
    if (s_window) s_window->onTouchUp(static_cast<float>(x), static_cast<float>(y));
}

void ModuleUI::resetForTests() {
    // The order matters: the end action goes first so that no destructor can run it, then the
    // waiting dialogs, then the active one, and the window last because the destructors remove
    // their widgets from it. The loop needs no pop, since each deleted dialog erases its own queue
    // entry.
    clearEndFunctor();
    while (!s_waitingQueue.empty()) delete s_waitingQueue.front().first;
    delete s_moduleUI;  // promotes nothing: the queue is empty and the end action gone
    s_moduleUI = nullptr;
    s_loadingUI = nullptr;
    delete s_window;
    s_window = nullptr;
}

UIFrame* ModuleUI::addFrame(std::string const& texture, Rectangle const& placement, float depth) {
    const std::string name = IUIComponent::genRandName();
    UIFrame* frame = m_window->addFrame(name, texture, RectTexCoordInfo::One, placement, depth);
    // Only a widget that was really added is listed for moving, hiding and removal.
    if (frame) m_widgetNames.push_back(name);
    return frame;
}

UILabel* ModuleUI::addLabel(std::string const& text, TextInfo const& style, Rectangle const& placement, float depth,
                            UILabel::AlignType align) {
    const std::string name = IUIComponent::genRandName();
    UILabel* label = m_window->addLabel(name, text, style, placement, depth, align);
    if (label) m_widgetNames.push_back(name);
    return label;
}

void ModuleUI::setWidgetsVisible(bool visible) {
    // Widgets are looked up by name each time instead of through kept pointers, so a name the
    // window no longer knows is skipped.
    for (std::string const& name : m_widgetNames) {
        if (UIFrame* f = m_window->getFrame(name)) f->setVisible(visible);
        if (UIButton* b = m_window->getButton(name)) b->setVisible(visible);
        if (UILabel* l = m_window->getLabel(name)) l->setVisible(visible);
    }
}

// The backdrop is not in the list, so it stays still while the dialog slides.
void ModuleUI::moveWidgets(Vector2 const& d) {
    for (std::string const& name : m_widgetNames) {
        if (UIFrame* f = m_window->getFrame(name)) f->move(d);
        if (UIButton* b = m_window->getButton(name)) b->move(d);
        if (UILabel* l = m_window->getLabel(name)) l->move(d);
    }
}

}  // namespace Zem
