#pragma once
// Effects on a tapped picture object and on the pay-outs it hands to the world: the fade of
// a found picture, the cross on a wrong one, and coins or hourglasses flying to the HUD.
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "game/effects/IEffect.h"

namespace Zem {

class Entity;
class PicObject;
class World;

// Spins the object's image 270 degrees a second while it shrinks to a third of its size and
// fades out; the destructor removes the object from the world.
class FadeObjEffect : public IEffect {
public:
    FadeObjEffect(PicObject* obj, float duration);
    ~FadeObjEffect() override;
    bool update(float dt) override;

private:
    float m_left;
    float m_duration;
    Vector2 m_shrink;  // per second
    Vector2 m_centre;
    PicObject* m_obj;
};

// A red cross over the object for the duration; the object stays locked meanwhile.
class WrongClickEffect : public IEffect {
public:
    WrongClickEffect(PicObject* obj, float duration);
    ~WrongClickEffect() override;
    bool update(float dt) override;

    Entity* getCross() const { return m_cross; }

private:
    float m_left;
    PicObject* m_obj;
    Entity* m_cross;
    std::string m_crossName;
};

// Up to six "Coin" or "Time" entities fly from a point to the coin or time counter; the
// amount is credited to the world when the last one has arrived.
class CoinTimeFlyEffect : public IEffect {
public:
    CoinTimeFlyEffect(World* world, Vector2 const& from, float amount, bool coins);
    ~CoinTimeFlyEffect() override;
    bool update(float dt) override;

    // How many entities fly for an amount.
    static int flyingCount(float amount, bool coins);
    std::size_t flying() const { return m_flyers.size(); }

    static constexpr float SPEED = 300.0f;

private:
    struct Flyer {
        Entity* entity;
        std::string name;
        Vector2 target;  // screen point
    };
    World* m_world;
    float m_amount;
    bool m_coins;
    std::vector<Flyer> m_flyers;  // in creation order
};

}  // namespace Zem
