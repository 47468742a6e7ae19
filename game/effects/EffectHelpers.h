#pragma once
// Small placement and animation helpers shared by the effects.
#include <string>

#include "engine/Geometry.h"
#include "engine/Renderable.h"

namespace Zem {

class Entity;

inline Vector2 centreOf(INodeRenderable const& node) { return node.getPosition() + node.getSize() * 0.5f; }

// Size and bottom-left corner so that the node's centre is `centre`.
inline void setSizeCentred(INodeRenderable& node, Vector2 const& size, Vector2 const& centre) {
    node.setSize(size);
    node.setPosition(centre - size * 0.5f);
}

inline void setCentre(INodeRenderable& node, Vector2 const& centre) {
    node.setPosition(centre - node.getSize() * 0.5f);
}

// A size factor swinging between two bounds at a fixed rate, starting at 1 and growing.
struct SizePulse {
    float low, high, speed;
    float scale = 1.0f;
    bool growing = true;

    SizePulse(float low_, float high_, float speed_) : low(low_), high(high_), speed(speed_) {}
    float step(float dt) {
        scale += growing ? speed * dt : -speed * dt;
        if (scale > high)
            growing = false;
        else if (scale < low)
            growing = true;
        return scale;
    }
};

// Sound effects by id through the audio engine (nothing without one).
void playEffectSound(unsigned int id);
void stopEffectSound(unsigned int id);

// Starts `animation` once on the entity. False when it cannot run to an end: no entity, an
// unknown animation or one without frames. Callers treat that as already finished.
bool startAnimationOnce(Entity* entity, std::string const& animation);
// True once an animation started by startAnimationOnce has shown its last frame.
bool animationFinished(Entity const* entity);

}  // namespace Zem
