/*
 * Each effect takes its target's size and centre once, at construction, and every update writes
 * back that starting size times a fresh pulse factor, so scaling does not build up from frame to
 * frame. SizePulseEffect works out the size and passes it to apply(), which the button and entity
 * classes implement for their own target. The badge effect runs its own pulse on a frame it has
 * added to the window.
 */
#include "game/effects/PulseEffects.h"

#include "engine/Entity.h"
#include "engine/ui/UIWindow.h"

namespace Zem {

BtnNotificationEffect::BtnNotificationEffect(UIWindow* window, UIButton* button, Vector2 const& size)
    : IEffect(generateEffectName()), m_window(window), m_size(size) {
    // For a button 100 wide and 50 high the badge's centre lies 20 right of the left edge and 40
    // above the bottom.
    Vector2 b = button->getPlacement().size();
    init(button, "UI/notify.png", Vector2(0.2f * b.x, 0.8f * b.y));
}

BtnNotificationEffect::BtnNotificationEffect(UIWindow* window, UIButton* button, Vector2 const& size,
                                             char const* picture, Vector2 const& offset)
    : IEffect(generateEffectName()), m_window(window), m_size(size) {
    init(button, picture, offset);
}

void BtnNotificationEffect::init(UIButton* button, char const* picture, Vector2 const& offset) {
    Rectangle const& r = button->getPlacement();
    m_centre = Vector2(r.left + offset.x, r.bottom + offset.y);
    // Built at the origin just to carry the size; centreAt then moves it over the badge's centre.
    Rectangle placement(0.0f, m_size.x, m_size.y, 0.0f);
    centreAt(placement, m_centre);
    m_frameName = IUIComponent::genRandName();
    m_frame = m_window->addFrame(m_frameName, picture, RectTexCoordInfo::One, placement, button->getDepth() + 1.0f);
}

BtnNotificationEffect::~BtnNotificationEffect() {
    if (m_frame) m_window->removeFrame(m_frameName);
}

bool BtnNotificationEffect::update(float dt) {
    if (!m_frame) return true;
    float s = m_pulse.step(dt);
    m_frame->setSize(m_size * s);
    // Set again after the resize, so the badge stays on its centre whichever point setSize keeps
    // fixed.
    m_frame->setCenter(m_centre);
    return true;
}

SizePulseEffect::SizePulseEffect(Vector2 const& size, Vector2 const& centre, float low, float high, float speed)
    : IEffect(generateEffectName()), m_size(size), m_centre(centre), m_pulse(low, high, speed) {}

bool SizePulseEffect::update(float dt) {
    apply(m_size * m_pulse.step(dt), m_centre);
    return true;
}

// The raw pointer is used on each update, so the effect has to be removed before its button goes
// away.
BtnSizeEffect::BtnSizeEffect(UIButton* button, float low, float high, float speed)
    : SizePulseEffect(button->getPlacement().size(), button->getPlacement().center(), low, high, speed),
      m_button(button) {}

void BtnSizeEffect::apply(Vector2 const& size, Vector2 const& centre) {
    m_button->setSize(size);
    m_button->setCenter(centre);
}

EntitySizeEffect::EntitySizeEffect(Entity* entity, float low, float high, float speed)
    : SizePulseEffect(entity->getSize(), centreOf(*entity), low, high, speed), m_entity(entity) {}

void EntitySizeEffect::apply(Vector2 const& size, Vector2 const& centre) { setSizeCentred(*m_entity, size, centre); }

}  // namespace Zem
