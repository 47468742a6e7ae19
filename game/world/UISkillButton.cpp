/*
 * Puts an item count and a cool-down shade over a picture button and decides on release whether
 * its action may run. One timer, m_remaining, drives this: below zero the button is ready, from
 * zero up it is cooling. A release that passes both checks restarts the timer and goes on to
 * UIButton, while updateCoolDown runs the timer down and shrinks the shade until it turns
 * negative. The count is only shown and tested here; it changes through setCount.
 */
#include "game/world/UISkillButton.h"

#include "engine/services/Platform.h"
#include "engine/AudioEngine.h"
#include "engine/ui/UIWindow.h"

namespace Zem {

namespace {
const Vector2 kPressedShift(2.0f, -2.0f);

void playClick() {
    if (AudioEngine* audio = AudioEngine::getSingletonPtr()) audio->playSound(1);
}
}  // namespace

void UISkillButton::createUI() {
    Rectangle const& box = getPlacement();
    m_frame = m_window->addFrame(IUIComponent::genRandName(), "UI/coolDownFrame.png", RectTexCoordInfo::One, box,
                                 m_depth + 1);
    if (m_frame) m_frame->setVisible(false);
    m_label = m_window->addLabel(IUIComponent::genRandName(), createStringFromFormat("%d", m_count),
                                 TextInfo(22, Vector2(64, 32), Color(1, 0, 0, 1), false, false),
                                 Rectangle(box.left + 30, box.left + 62, box.bottom + 30, box.bottom - 2), m_depth + 1,
                                 UILabel::ALIGN_CENTER);
}

UISkillButton::~UISkillButton() {
    delete m_failAction;
    if (m_frame) m_window->removeFrame(m_frame->getName());
    if (m_label) m_window->removeLabel(m_label->getName());
}

void UISkillButton::setCoolDownTime(float f) {
    if (!m_frame) return;
    Rectangle const& box = getPlacement();
    m_frame->setSize(Vector2(box.width(), f * box.height()));
    // The texture is cropped by the same share as the height, so the picture is not squeezed: f =
    // 0.25 shows its range from 0.75 to 1.
    m_frame->setTexCoords(RectTexCoordInfo(0, 1 - f, 1, 1 - f, 0, 1, 1, 1));
}

void UISkillButton::setVisible(bool visible) {
    UIButton::setVisible(visible);
    if (m_frame) m_frame->setVisible(visible && m_remaining > 0);
    if (m_label) m_label->setVisible(visible);
}

bool UISkillButton::onTouchDown(float x, float y) {
    if (m_frame) m_frame->move(kPressedShift);
    if (m_label) m_label->move(kPressedShift);
    return UIButton::onTouchDown(x, y);
}

bool UISkillButton::onTouchUp(float x, float y) {
    if (m_frame) m_frame->move(kPressedShift * -1.0f);
    if (m_label) m_label->move(kPressedShift * -1.0f);
    // Tested before the cool-down, so an empty button runs the fail action even while it is still
    // cooling.
    if (m_count < 1) {
        cancelPress();
        playClick();
        if (m_failAction) (*m_failAction)(this);
        return true;
    }
    if (m_remaining >= 0) {
        cancelPress();
        playClick();
        return true;
    }
    m_remaining = m_totalCoolDown;
    if (m_frame) m_frame->setVisible(true);
    setCoolDownTime(1.0f);
    return UIButton::onTouchUp(x, y);
}

void UISkillButton::updateCoolDown(float dt) {
    if (m_remaining < 0) return;
    m_remaining -= dt;
    // Exactly zero still counts as cooling; the next step with time in it ends it.
    if (m_remaining < 0) {
        if (m_frame) m_frame->setVisible(false);
    } else if (m_totalCoolDown > 0) {
        setCoolDownTime(m_remaining / m_totalCoolDown);
    }
}

void UISkillButton::setCount(int count) {
    m_count = count;
    if (m_label) m_label->setText(createStringFromFormat("%d", count));
}

}  // namespace Zem
