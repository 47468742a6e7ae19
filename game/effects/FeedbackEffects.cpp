/*
 * Animates scene nodes as play feedback, with each constructor saving or creating what its
 * destructor restores or removes. Added nodes are removed by their generated names, so the scene
 * must outlive the effect. ShakeEffect and EatTimeCoinEffect borrow an entity and write to it even
 * in the destructor, so that entity must still exist when the effect is deleted.
 */
#include "game/effects/FeedbackEffects.h"

#include "engine/Entity.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/TextManager.h"
#include "game/effects/EffectHelpers.h"

namespace Zem {

// ---- TouchEffect ----------------------------------------------------------------------

char const* const TouchEffect::NAME = "TouchEffect";

TouchEffect::TouchEffect(Vector2 const& point, SceneManager* scene)
    : IEffect(NAME), m_scene(scene), m_markerName(Entity::genRandName()), m_point(point) {
    playEffectSound(120);
    m_marker = m_scene->addEntity(m_markerName, "FindEffect", Vector2(0, 0), Vector2(1, 1), 0.9f);
    setCentre(*m_marker, point);
}

TouchEffect::~TouchEffect() { m_scene->removeEntity(m_markerName); }

bool TouchEffect::update(float dt) {
    // m_rate is both the growth per second and the size limit, so each ring takes about a second.
    // It goes 64, 44.8, 31.36; the last is under 38.4, which ends the effect after two rings.
    float s = m_rate * dt + m_marker->getSize().x;
    if (s > m_rate) {
        m_rate *= 0.7f;
        if (m_rate < 38.4f) return false;
        s = 1.0f;
    }
    setSizeCentred(*m_marker, Vector2(s, s), m_point);
    return true;
}

// ---- ShakeEffect ----------------------------------------------------------------------

ShakeEffect::ShakeEffect(Entity* target, SceneManager* scene)
    : IEffect(generateEffectName()), m_scene(scene), m_target(target), m_markerName(Entity::genRandName()),
      m_rotation0(target->getRotation()) {
    m_marker = m_scene->addEntity(m_markerName, "FindEffect", Vector2(0, 0), Vector2(1, 1), target->getDepth() - 0.1f);
    setCentre(*m_marker, centreOf(*target));
}

ShakeEffect::~ShakeEffect() {
    m_target->setRotation(m_rotation0);
    m_scene->removeEntity(m_markerName);
}

bool ShakeEffect::update(float dt) {
    float r = m_target->getRotation() + m_speed * dt;
    m_target->setRotation(r);
    // The turn comes after the limit is passed, so the swing can exceed it by up to one frame's
    // rotation. At 90 degrees a second the first side is reached in a third of a second, and each
    // crossing then takes two thirds.
    if (r - m_rotation0 > m_limit || r - m_rotation0 < -m_limit) m_speed = -m_speed;

    Vector2 const& size = m_target->getSize();
    // The ring grows to the target's longer side in about 1.25 seconds, then restarts at 1. Size
    // and centre are read again each frame, so it follows a target that moves or changes size.
    float m = size.x > size.y ? size.x : size.y;
    float s = m_marker->getSize().x + 0.8f * m * dt;
    if (s > m) s = 1.0f;
    setSizeCentred(*m_marker, Vector2(s, s), centreOf(*m_target));
    return true;
}

// ---- TextEffect -----------------------------------------------------------------------

TextEffect::TextEffect(std::string const& text, Vector2 const& position, float duration, SceneManager* scene,
                       int fontSize, float angle, Color const& colour)
    : IEffect(generateEffectName()), m_left(duration), m_duration(duration), m_scene(scene),
      m_textName(generateTextName()) {
    TextInfo style(static_cast<float>(fontSize), Vector2(128, 32), colour, false, false);
    // The text is registered before the node that refers to it by name, and the destructor takes
    // the node away before the text.
    if (TextManager* texts = TextManager::getSingletonPtr()) texts->addTextInfo(m_textName, text, style);
    Text* node = m_scene->addText(m_textName, m_textName, position, 2.5f);
    if (node) {
        setCentre(*node, position);
        node->setRotation(angle);
    }
}

TextEffect::~TextEffect() {
    m_scene->removeText(m_textName);
    if (TextManager* texts = TextManager::getSingletonPtr()) texts->removeTextInfo(m_textName);
}

bool TextEffect::update(float dt) {
    m_left -= dt;
    // Also ends an effect of zero duration before the division below.
    if (m_left <= 0.0f) return false;
    float b = 1.0f - m_left / m_duration;
    // The fourth power keeps the text readable for long: alpha is still 0.94 at half time and 0.68
    // at three quarters. The node is looked up by name each frame, so one already gone is skipped.
    if (INodeRenderable* node = m_scene->getTextNode(m_textName)) node->setAlpha(1.0f - b * b * b * b);
    return true;
}

// ---- EatTimeCoinEffect ----------------------------------------------------------------

EatTimeCoinEffect::EatTimeCoinEffect(std::string const& name, Entity* entity, float amplitude, float duration)
    : IEffect(name), m_entity(entity), m_centre(centreOf(*entity)), m_size(entity->getSize()), m_duration(duration),
      m_amplitude(amplitude) {}

EatTimeCoinEffect::~EatTimeCoinEffect() { setSizeCentred(*m_entity, m_size, m_centre); }

bool EatTimeCoinEffect::update(float dt) {
    m_elapsed += dt;
    if (m_elapsed >= m_duration) return false;
    float p = m_elapsed / m_duration;
    // With amplitude 0.2 the factor is 1.2 at p = 0.5 and 1.1 at p = 0.75. It multiplies the saved
    // size, not the current one, so rounding does not build up.
    float f = 1.0f + 2.0f * m_amplitude * (p <= 0.5f ? p : 1.0f - p);
    setSizeCentred(*m_entity, m_size * f, m_centre);
    return true;
}

}  // namespace Zem
