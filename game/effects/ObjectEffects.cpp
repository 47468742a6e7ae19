/*
 * Fades a picture object out, marks one with a cross, and flies coin or time icons to a counter.
 * The outcome sits in the destructors: the object is removed, the object is unlocked, or the
 * amount is credited. None of them checks how the effect ended, so removing or clearing an effect
 * carries its outcome out as well. Objects and world are reached through stored pointers there, so
 * they must outlive the effect.
 */
#include "game/effects/ObjectEffects.h"

#include <cmath>

#include "engine/services/Platform.h"
#include "engine/Entity.h"
#include "engine/SceneManager.h"
#include "game/effects/EffectHelpers.h"
#include "game/world/PicObject.h"
#include "game/world/World.h"

namespace Zem {

// ---- FadeObjEffect --------------------------------------------------------------------

FadeObjEffect::FadeObjEffect(PicObject* obj, float duration)
    : IEffect(generateEffectName()), m_left(duration), m_duration(duration), m_obj(obj) {
    m_obj->lock();
    Entity* image = m_obj->m_entity;
    // Over the whole duration the image loses 1 / 1.5 of its size, so a side of 90 ends near 30
    // and never reaches zero before the fade is over. Without a positive duration the division is
    // skipped, and update ends before it needs m_shrink.
    if (duration > 0.0f) m_shrink = image->getSize() * (1.0f / (1.5f * duration));
    m_centre = centreOf(*image);
}

FadeObjEffect::~FadeObjEffect() { m_obj->m_world->removeObj(m_obj); }

bool FadeObjEffect::update(float dt) {
    if (m_duration <= 0.0f) return false;
    Entity* image = m_obj->m_entity;
    image->setRotation(image->getRotation() + 270.0f * dt);
    setSizeCentred(*image, image->getSize() - m_shrink * dt, m_centre);
    m_left -= dt;
    // The last step usually takes m_left below zero, so alpha is held at 0.
    image->setAlpha(m_left > 0.0f ? m_left / m_duration : 0.0f);
    return m_left > 0.0f;
}

// ---- WrongClickEffect -----------------------------------------------------------------

WrongClickEffect::WrongClickEffect(PicObject* obj, float duration)
    : IEffect(generateEffectName()), m_left(duration), m_obj(obj), m_crossName(generateEffectName()) {
    m_obj->lock();
    float side = isIPhone() ? 48.0f : 24.0f;
    m_cross = m_obj->m_world->m_scene->addEntity(m_crossName, "UI/wrong.png", Vector2(0, 0), Vector2(side, side), 10);
    setCentre(*m_cross, centreOf(*m_obj->m_entity));
    m_cross->setRotation(randomRangeFloat(-30.0f, 30.0f));
}

WrongClickEffect::~WrongClickEffect() {
    m_obj->unlock();
    m_obj->m_world->m_scene->removeEntity(m_crossName);
}

bool WrongClickEffect::update(float dt) {
    m_left -= dt;
    return m_left > 0.0f;
}

// ---- CoinTimeFlyEffect ----------------------------------------------------------------

int CoinTimeFlyEffect::flyingCount(float amount, bool coins) {
    // Time flies one icon per ten units, at least one: 5 gives 1, 45 gives 4. Coins fly one each,
    // so 0.5 or a negative amount gives none. Both stop at six.
    int n = coins ? static_cast<int>(amount) : static_cast<int>(amount / 10.0f);
    if (!coins && n < 1) n = 1;
    if (n < 0) n = 0;
    return n > 6 ? 6 : n;
}

CoinTimeFlyEffect::CoinTimeFlyEffect(World* world, Vector2 const& from, float amount, bool coins)
    : IEffect(generateEffectName()), m_world(world), m_amount(amount), m_coins(coins) {
    const int n = flyingCount(amount, coins);
    Vector2 counter = coins ? Vector2(345, -10) : Vector2(405, -10);
    // Over the world's own counter where it has one (the HUD keeps its counters at the right
    // end of the bar, on a wide screen too).
    if (Entity const* icon = coins ? world->m_coinIcon : world->m_timeIcon)
        counter.x = icon->getPosition().x + icon->getSize().x / 2;
    for (int i = 0; i < n; ++i) {
        // Spreads the icons over half a circle: three start at about 0, 60 and 120 degrees, 9 to
        // 18 units from the point. With n = 0 the loop, and so the division, does not run.
        float a = static_cast<float>(i) * 3.1415925f / static_cast<float>(n);
        float r = (0.6f + 0.6f * randomRangeFloat(0.0f, 1.0f)) * 15.0f;
        Flyer f;
        f.name = Entity::genRandName();
        f.entity = m_world->m_scene->addEntity(f.name, coins ? "Coin" : "Time", Vector2(0, 0), Vector2(15, 15), 10);
        setCentre(*f.entity, from + Vector2(r * std::cos(a), r * std::sin(a)));
        // Only the sideways scatter is kept at the counter. The target is relative to the screen;
        // update adds the camera position each frame, so the flight keeps its aim while the camera
        // moves.
        f.target = counter + Vector2(r * std::cos(a), 0);
        m_flyers.push_back(f);
    }
}

// Credits the whole amount, not the number of icons: 20 coins fly six icons and add 20. Time is
// passed on unrounded, with its sign.
CoinTimeFlyEffect::~CoinTimeFlyEffect() {
    // Coins below 1 fly nothing and credit nothing (a negative amount takes nothing away).
    if (m_coins)
        m_world->addCoin(m_amount >= 1.0f ? static_cast<int>(m_amount) : 0);
    else
        m_world->addTime(m_amount);
}

bool CoinTimeFlyEffect::update(float dt) {
    SceneManager* scene = m_world->m_scene;
    Vector2 const& camera = scene->getCamera().getPosition();
    // Landed icons are dropped in the same pass: those still flying move down to slot kept, which
    // never passes i, so no unvisited entry is overwritten. The resize then cuts the leftovers
    // off.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_flyers.size(); ++i) {
        Flyer const& f = m_flyers[i];
        Vector2 d = f.target + camera - centreOf(*f.entity);
        float len = std::sqrt(d.x * d.x + d.y * d.y);
        // A flight of no distance has arrived, whatever the step.
        if (len == 0.0f || 400.0f * dt > len) {
            scene->removeEntity(f.name);
            continue;
        }
        // Dividing by len makes the step the same length at any distance; the test above has
        // already ruled out zero.
        f.entity->setPosition(f.entity->getPosition() + d * (SPEED * dt / len));
        f.entity->setRotation(f.entity->getRotation() + 360.0f * dt);
        if (kept != i) m_flyers[kept] = f;
        ++kept;
    }
    m_flyers.resize(kept);
    return kept > 0;
}

}  // namespace Zem
