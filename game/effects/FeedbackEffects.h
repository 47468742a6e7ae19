#pragma once
// Play feedback that needs only the engine: the ripple of a tap on nothing, the swinging
// pointer at a picture to find, a floating text and the pulse of a HUD entity.
#include <string>

#include "engine/Geometry.h"
#include "game/effects/IEffect.h"

namespace Zem {

class Entity;
class SceneManager;

// Two rings of the "FindEffect" picture growing from the point (to 64, then to 44.8).
// Named "TouchEffect": one at a time.
class TouchEffect : public IEffect {
public:
    TouchEffect(Vector2 const& point, SceneManager* scene);
    ~TouchEffect() override;
    bool update(float dt) override;

    static char const* const NAME;  // "TouchEffect"
    Entity* getMarker() const { return m_marker; }

private:
    SceneManager* m_scene;
    Entity* m_marker;
    std::string m_markerName;
    Vector2 m_point;
    float m_rate = 64.0f;
};

// Swings the target by up to 30 degrees either way and grows a ring under it. Never ends by
// itself; the destructor puts the rotation back.
class ShakeEffect : public IEffect {
public:
    ShakeEffect(Entity* target, SceneManager* scene);
    ~ShakeEffect() override;
    bool update(float dt) override;

    Entity* getMarker() const { return m_marker; }

private:
    SceneManager* m_scene;
    Entity* m_target;
    Entity* m_marker;
    std::string m_markerName;
    float m_speed = 90.0f;
    float m_limit = 30.0f;
    float m_rotation0;
};

// A text node that fades out over the duration (alpha 1 - b^4 with b the part elapsed).
class TextEffect : public IEffect {
public:
    TextEffect(std::string const& text, Vector2 const& position, float duration, SceneManager* scene, int fontSize,
               float angle, Color const& colour);
    ~TextEffect() override;
    bool update(float dt) override;

    std::string const& getTextName() const { return m_textName; }

private:
    float m_left;
    float m_duration;
    SceneManager* m_scene;
    std::string m_textName;
};

// The entity grows to (1 + amplitude) of its size at half time and comes back, about its
// centre; a negative amplitude shrinks it. The destructor restores size and place.
class EatTimeCoinEffect : public IEffect {
public:
    EatTimeCoinEffect(std::string const& name, Entity* entity, float amplitude, float duration);
    ~EatTimeCoinEffect() override;
    bool update(float dt) override;

private:
    Entity* m_entity;
    Vector2 m_centre;
    Vector2 m_size;
    float m_elapsed = 0.0f;
    float m_duration;
    float m_amplitude;
};

}  // namespace Zem
