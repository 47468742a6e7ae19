/*
 * Keeps each widget in two places: a map by name for its kind, which serves lookup and ownership,
 * and one list sorted by depth, which serves drawing. Adding and removing must update both, or
 * render would miss a widget or use a deleted one. A touch-down stores the button it hits in
 * m_pressed, and the matching touch-up goes to that button. The progress bar at the end keeps no
 * widgets itself and works on two named frames of a window.
 */
#include "engine/QuadRenderer.h"
#include "engine/ui/UIWindow.h"

#include <GLES/gl.h>

#include <algorithm>

#include "engine/Camera.h"

namespace Zem {

UIWindow::UIWindow(Vector2 const& size)
    : m_camera(new Camera(Vector2(0.0f, 0.0f), size, Vector2(0.0f, 0.0f))), m_ownsCamera(true) {}

// The camera is not copied or deleted here, so it must outlive the window's last render.
UIWindow::UIWindow(Camera const* camera) : m_camera(camera), m_ownsCamera(false) {}

UIWindow::~UIWindow() {
    // The widgets go while m_sorted still exists, since each clearing step also takes its widgets
    // out of that list.
    clearAllFrames();
    clearAllButtons();
    clearAllLabels();
    if (m_ownsCamera) delete m_camera;
}

// The place is found from the depth at this moment and the list is never sorted again, so a depth
// changed later does not move the widget. Adding depth 2 to 1, 2, 2, 3 puts it just before the 3.
void UIWindow::insertSorted(IUIComponent* widget) {
    // After every widget of the same depth: equal depths keep the order of addition.
    auto at = std::upper_bound(m_sorted.begin(), m_sorted.end(), widget->getDepth(),
                               [](float depth, IUIComponent* w) { return depth < w->getDepth(); });
    m_sorted.insert(at, widget);
}

void UIWindow::eraseSorted(IUIComponent* widget) {
    auto it = std::find(m_sorted.begin(), m_sorted.end(), widget);
    if (it != m_sorted.end()) m_sorted.erase(it);
}

UIFrame* UIWindow::addFrame(std::string const& name, std::string const& texture, RectTexCoordInfo const& coords,
                            Rectangle const& placement, float depth) {
    // Tested before anything is created, so a taken name costs no texture and leaves the existing
    // frame untouched.
    if (m_frames.count(name)) return nullptr;
    UIFrame* frame = new UIFrame(texture, coords, placement, depth);
    frame->setName(name);
    m_frames[name] = frame;
    insertSorted(frame);
    return frame;
}

// The window owns the button from this call on, even when the name is taken. The caller must then
// not use its pointer again, as the button has been deleted.
UIButton* UIWindow::customAddButton(std::string const& name, UIButton* button) {
    if (!button) return nullptr;
    if (m_buttons.count(name)) {
        delete button;
        return nullptr;
    }
    button->setName(name);
    m_buttons[name] = button;
    insertSorted(button);
    return button;
}

UILabel* UIWindow::addLabel(std::string const& name, std::string const& text, TextInfo const& style,
                            Rectangle const& placement, float depth, UILabel::AlignType align) {
    if (m_labels.count(name)) return nullptr;
    UILabel* label = new UILabel(style, text, placement, depth, align);
    label->setName(name);
    m_labels[name] = label;
    insertSorted(label);
    return label;
}

// The label removes its entry when it is destroyed, so an entry passed in here lasts no longer
// than the label showing it.
UILabel* UIWindow::addLabel(std::string const& name, std::string const& textEntry, Rectangle const& placement,
                            float depth, UILabel::AlignType align) {
    if (m_labels.count(name)) return nullptr;
    UILabel* label = new UILabel(textEntry, placement, depth, align);
    label->setName(name);
    m_labels[name] = label;
    insertSorted(label);
    return label;
}

namespace {
template <typename W>
W* findIn(std::map<std::string, W*> const& m, std::string const& name) {
    // Uses find because operator[] would insert a null widget for an unknown name.
    auto it = m.find(name);
    return it == m.end() ? nullptr : it->second;
}
}  // namespace

UIFrame* UIWindow::getFrame(std::string const& name) const { return findIn(m_frames, name); }
UIButton* UIWindow::getButton(std::string const& name) const { return findIn(m_buttons, name); }
UILabel* UIWindow::getLabel(std::string const& name) const { return findIn(m_labels, name); }

void UIWindow::removeFrame(std::string const& name) {
    auto it = m_frames.find(name);
    if (it == m_frames.end()) return;
    UIFrame* frame = it->second;
    // Taken out of the list and the map before the delete, so neither is left with a dangling
    // pointer.
    eraseSorted(frame);
    m_frames.erase(it);
    delete frame;
}

void UIWindow::removeButton(std::string const& name) {
    auto it = m_buttons.find(name);
    if (it == m_buttons.end()) return;
    UIButton* button = it->second;
    // Otherwise the next touch-up would call a deleted button.
    if (button == m_pressed) m_pressed = nullptr;
    eraseSorted(button);
    m_buttons.erase(it);
    delete button;
}

void UIWindow::removeLabel(std::string const& name) {
    auto it = m_labels.find(name);
    if (it == m_labels.end()) return;
    UILabel* label = it->second;
    eraseSorted(label);
    m_labels.erase(it);
    delete label;
}

// The swap empties the member map first, so a lookup made while the frames are being deleted finds
// nothing instead of a dying frame.
void UIWindow::clearAllFrames() {
    std::map<std::string, UIFrame*> frames;
    frames.swap(m_frames);
    for (auto& entry : frames) {
        eraseSorted(entry.second);
        delete entry.second;
    }
}

void UIWindow::clearAllButtons() {
    std::map<std::string, UIButton*> buttons;
    buttons.swap(m_buttons);
    // The pressed button is among those deleted below, so the press is dropped without calling it.
    m_pressed = nullptr;
    for (auto& entry : buttons) {
        eraseSorted(entry.second);
        delete entry.second;
    }
}

void UIWindow::clearAllLabels() {
    std::map<std::string, UILabel*> labels;
    labels.swap(m_labels);
    for (auto& entry : labels) {
        eraseSorted(entry.second);
        delete entry.second;
    }
}

void UIWindow::render() {
    // With the depth test off, the order of m_sorted alone decides which widget covers another.
    setGLEnabled(GL_DEPTH_TEST, false);
    if (m_camera) m_camera->setCameraUIMatrix(m_offset);
    // A widget must not add or remove widgets of this window while it renders, since that would
    // invalidate the loop's iterators.
    for (IUIComponent* widget : m_sorted)
        if (widget->isVisible()) widget->render();
}

bool UIWindow::onTouchDown(float x, float y) {
    // Widgets are hit-tested in window coordinates: with an offset of (20, 0), a touch at (100,
    // 50) is tested at (120, 50).
    const Vector2 p = Vector2(x, y) + m_offset;
    // The map's order decides, not the depth: where "a" and "b" overlap, "a" takes the touch even
    // if "b" is drawn over it.
    for (auto& entry : m_buttons) {
        UIButton* button = entry.second;
        if (!button->isVisible() || !button->isEnabled() || !button->contains(p)) continue;
        // A second finger: the window remembers one press, so the earlier button lets go
        // (without its action) instead of keeping the pressed look for good.
        if (m_pressed && m_pressed != button) m_pressed->cancelPress();
        m_pressed = button;
        button->onTouchDown(p.x, p.y);
        return true;
    }
    return false;
}

void UIWindow::cancelPress() {
    UIButton* button = m_pressed;
    m_pressed = nullptr;
    if (button) button->cancelPress();
}

bool UIWindow::onTouchUp(float x, float y) {
    // Without a remembered press the touch is reported as not handled.
    if (!m_pressed) return false;
    const Vector2 p = Vector2(x, y) + m_offset;
    UIButton* button = m_pressed;
    // Forgotten first: the action may delete the button or this window.
    m_pressed = nullptr;
    // Nothing of the window may be read after this call, so the result is a constant.
    button->onTouchUp(p.x, p.y);
    return true;
}

// ---- UIProgressBar ---------------------------------------------------------------------

const char* const UIProgressBar::BASE_NAME = "cMaxEnerge";
// Both names are looked up among the window's frames on each use, so other frames of that window
// must not take them.
const char* const UIProgressBar::BAR_NAME = "bCurEnerge";

// The window owns both frames and the bar stores just the window pointer, so the window must
// outlive any use of the bar. With a null window every method does nothing or returns null.
UIProgressBar::UIProgressBar(Vector2 const& position, Vector2 const& size, UIWindow* window,
                             std::string const& basePicture, std::string const& barPicture, float depth)
    : m_window(window) {
    if (!m_window) return;
    const Rectangle r(position.x, position.x + size.x, position.y + size.y, position.y);
    m_window->addFrame(BASE_NAME, basePicture, RectTexCoordInfo::One, r, depth + 1.0f);
    m_window->addFrame(BAR_NAME, barPicture, RectTexCoordInfo::One, r, depth);
}

// Looked up anew each time, so a frame removed from the window comes back as null.
UIFrame* UIProgressBar::getBase() const { return m_window ? m_window->getFrame(BASE_NAME) : nullptr; }
UIFrame* UIProgressBar::getBar() const { return m_window ? m_window->getFrame(BAR_NAME) : nullptr; }

void UIProgressBar::setCurValue(float v) {
    UIFrame* base = getBase();
    UIFrame* bar = getBar();
    if (!base || !bar) return;
    // Held within 0..1 (not-a-number as 0): the bar never leaves its base.
    if (!(v > 0.0f)) v = 0.0f;
    if (v > 1.0f) v = 1.0f;
    // The picture is cut at the same fraction as the width, so it is clipped and not squeezed.
    // With v = 0.25 and a base of 200 by 20, the bar shows the left quarter of its picture at 50
    // by 20. Its left edge stays put because setSize keeps the bottom-left corner.
    bar->setTexCoords(RectTexCoordInfo(0.0f, 0.0f, v, 0.0f, 0.0f, 1.0f, v, 1.0f));
    bar->setSize(Vector2(v * base->getPlacement().width(), base->getPlacement().height()));
}

// Each frame is tested separately, so a missing one does not keep the other from changing.
void UIProgressBar::show() {
    if (UIFrame* f = getBase()) f->setVisible(true);
    if (UIFrame* f = getBar()) f->setVisible(true);
}

void UIProgressBar::hide() {
    if (UIFrame* f = getBase()) f->setVisible(false);
    if (UIFrame* f = getBar()) f->setVisible(false);
}

}  // namespace Zem
