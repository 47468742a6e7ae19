/*
 * Runs the obstacles that cover the screen: dirt heaps, bomb smoke, boxes and thrown dirt. A click
 * effect locks its object, plays an animation once, then hands over to a follow-up effect, a win
 * or a reward, and its destructor removes the object from the world. A thrown one does the same
 * with an entity of its own. update returns false when an effect is over, and clean-up sits in the
 * destructors. Effects that hinder the player register with _addDirt and must leave through
 * _endDirt exactly once.
 */
#include "game/effects/DirtEffects.h"

#include <cmath>

#include "engine/Globals.h"
#include "engine/services/Platform.h"
#include "game/data/PictureSheet.h"
#include "engine/Entity.h"
#include "engine/SceneManager.h"
#include "game/effects/EffectHelpers.h"
#include "game/effects/EffectManager.h"
#include "game/effects/ObjectEffects.h"
#include "game/player/PlayerRecord.h"
#include "game/world/PicObject.h"

namespace Zem {

namespace {

// Takes ownership. Without a manager, or when the manager refuses the effect, it is deleted here,
// and its destructor undoes what its constructor registered with the world or added to the scene.
void addEffect(IEffect* effect) {
    if (EffectManager* effects = EffectManager::getSingletonPtr())
        if (effects->addEffect(effect)) return;
    delete effect;
}

// The base time is 30, scaled by the player's factor: a factor of 0.5 gives 15.
float dirtTime(World* world) { return world->m_player->m_dirtTimeFactor * 30.0f; }

}  // namespace

// ---- ShitClickEffect ------------------------------------------------------------------

ShitClickEffect::ShitClickEffect(PicObject* obj) : IEffect(generateEffectName()), m_obj(obj), m_world(obj->m_world) {
    m_obj->lock();
    Entity* image = m_obj->m_entity;
    m_animating = startAnimationOnce(image, "shitExplode");
    // Spreads the whole animation over half a second whatever its number of frames: 10 frames get
    // 0.05 each.
    if (m_animating) image->getState().frameInterval = 0.5f / static_cast<float>(image->getState().frameCount());
    m_world->_addDirt(this);
}

ShitClickEffect::~ShitClickEffect() {
    // By now update has already created the follow-up heap, which registered itself first, so the
    // world sees no gap between the two.
    m_world->_endDirt(this);
    m_world->removeObj(m_obj);
}

bool ShitClickEffect::update(float dt) {
    Entity* image = m_obj->m_entity;
    float w = image->getSize().x + 200.0f * dt;
    // The width drives both sides, so the image becomes square and grows by 200 per second around
    // its centre.
    setSizeCentred(*image, Vector2(w, w), centreOf(*image));
    if (m_animating && !animationFinished(image)) return true;
    addEffect(new ShitEffect(m_world, centreOf(*image), dirtTime(m_world) * m_world->m_player->m_dirtCharFactor));
    return false;
}

// ---- ShitEffect -----------------------------------------------------------------------

ShitEffect::ShitEffect(World* world, Vector2 const& point, float duration)
    : IEffect(generateEffectName()), m_duration(duration), m_scene(world->m_scene), m_world(world),
      m_heapName(Entity::genRandName()) {
    float dx = randomRangeFloat(-10.0f, 10.0f);
    float dy = randomRangeFloat(-10.0f, 10.0f);
    m_centre = point + Vector2(dx, dy);
    float s = randomRangeFloat(280.0f, 300.0f);
    // The picture depends on the background: index 3 uses "Shit_Effect_3". The size of 280 to 300
    // is in scene units, and the random offset and rotation keep heaps from looking alike.
    m_heap = m_scene->addEntity(m_heapName, createStringFromFormat("Shit_Effect_%d", world->m_bgIndex), Vector2(0, 0),
                                Vector2(s, s), 2.0f);
    setCentre(*m_heap, m_centre);
    m_heap->setRotation(randomRangeFloat(-180.0f, 180.0f));
    m_world->_addDirt(this);
    ++m_world->m_dirtHeaps;
}

ShitEffect::~ShitEffect() {
    m_scene->removeEntity(m_heapName);
    m_world->_endDirt(this);
    --m_world->m_dirtHeaps;
}

bool ShitEffect::update(float dt) {
    m_elapsed += dt;
    // Tested before the division, so a duration of 0 ends the effect instead of dividing by zero.
    if (m_elapsed >= m_duration) return false;
    float b = m_elapsed / m_duration;
    // The heap stays dense for long and clears late: opacity is 0.75 at half time and 0.19 at nine
    // tenths.
    m_heap->setAlpha(1.0f - b * b);
    return true;
}

// ---- BombClickEffect ------------------------------------------------------------------

BombClickEffect::BombClickEffect(PicObject* obj)
    : IEffect(generateEffectName()), m_obj(obj), m_world(obj->m_world), m_treasure(obj->m_world->m_levelType == 1) {
    m_obj->lock();
    m_animating = startAnimationOnce(m_obj->m_entity, "bombExplode");
    // On a level of type 1 the bomb is the goal, not a hindrance, so it is not registered. The
    // choice is kept in m_treasure so that the destructor makes the matching decision.
    if (!m_treasure) m_world->_addDirt(this);
    playEffectSound(110);
}

BombClickEffect::~BombClickEffect() {
    if (!m_treasure) m_world->_endDirt(this);
    m_world->removeObj(m_obj);
}

bool BombClickEffect::update(float) {
    Entity* image = m_obj->m_entity;
    // If the animation could not start, the first update goes straight on to the result.
    if (m_animating && !animationFinished(image)) return true;
    stopEffectSound(110);
    if (m_treasure) {
        m_world->win();
        playEffectSound(111);
    } else {
        addEffect(new ExplodeSmokeEffect(centreOf(*image), m_world, dirtTime(m_world), 6));
    }
    return false;
}

// ---- ExplodeSmokeEffect ---------------------------------------------------------------

ExplodeSmokeEffect::ExplodeSmokeEffect(Vector2 const& point, World* world, float duration, int n)
    : IEffect(generateEffectName()), m_scene(world->m_scene), m_centre(point),
      m_speed(duration > 0.0f ? phoneSize.y / duration : 0.0f), m_duration(duration), m_world(world) {
    playEffectSound(111);
    m_world->_addDirt(this);
    // Keeps the division below from meeting 0. Such an effect has no puffs but stays registered
    // for its full duration.
    if (n < 1) return;
    const float step = 360.0f / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        Puff puff;
        float u = randomRangeFloat(0.0f, 1.0f);
        float size = (1.0f + 0.5f * u) * 3.2f;
        puff.name = Entity::genRandName();
        puff.entity = m_scene->addEntity(puff.name, "BombSmoke", Vector2(0, 0), Vector2(size, size), 3.0f);
        puff.entity->setAlpha(1.0f);
        setCentre(*puff.entity, point);
        // Puffs are spread round the circle with a random shift of up to one step either way: with
        // 6 puffs the step is 60 degrees, so puff 2 heads somewhere between 60 and 180.
        float theta = (static_cast<float>(i) * step + randomRangeFloat(-step, step)) * 3.1415926f / 180.0f;
        // The first puff stays at the centre so that the middle of the cloud is covered.
        puff.velocity = i == 0 ? Vector2(0, 0)
                               : Vector2(std::cos(theta), std::sin(theta)) * (m_speed * (1.0f + 0.1f * u));
        puff.growth = m_speed * (1.0f + 0.1f * u) * 2.8f;
        puff.entity->setRotation(randomRangeFloat(0.0f, 360.0f));
        puff.spin = lrand48() % 100 > 49 ? 80.0f : -80.0f;
        m_puffs.push_back(puff);
    }
}

ExplodeSmokeEffect::~ExplodeSmokeEffect() {
    m_world->_endDirt(this);
    for (Puff const& puff : m_puffs) m_scene->removeEntity(puff.name);
}

// Every puff has its own progress, the square of the one before: at half time they stand at 0.5,
// 0.25, 0.0625 and so on, so later puffs lag behind. Travel and growth slow down and stop once a
// puff's progress reaches one third, which the first does at a third of the duration and the
// second at about 0.58 of it. Fading follows the fourth power, so a puff at 0.5 is still 94
// percent opaque. Needs a duration above 0, which update ensures.
void ExplodeSmokeEffect::movePuffs(float dt) {
    const float b = m_elapsed / m_duration;
    float p = b;
    for (Puff& puff : m_puffs) {
        float k = 1.0f - 3.0f * p;
        float c = k > 0.0f ? k * k : 0.0f;
        Entity* e = puff.entity;
        Vector2 centre = centreOf(*e) + puff.velocity * (c * dt);
        float size = e->getSize().x + c * puff.growth * dt;
        if (size > MAX_PUFF_SIZE) size = MAX_PUFF_SIZE;
        setSizeCentred(*e, Vector2(size, size), centre);
        e->setAlpha(1.0f - p * p * p * p);
        float q = (p - 1.0f) * (p - 1.0f);
        e->setRotation(e->getRotation() + puff.spin * q * q * dt);
        p = p * p;  // the next puff's progress
    }
}

bool ExplodeSmokeEffect::update(float dt) {
    if (m_duration <= 0.0f) return false;
    // Moving comes before adding the time, so the first frame runs at progress 0 with full speed,
    // and progress never passes 1, because an effect beyond its duration has already ended.
    movePuffs(dt);
    m_elapsed += dt;
    return m_elapsed <= m_duration;
}

// ---- BoxClickEffect -------------------------------------------------------------------

BoxClickEffect::BoxClickEffect(PicObject* obj) : IEffect(generateEffectName()), m_obj(obj), m_world(obj->m_world) {
    m_obj->lock();
    // The content is settled when the box is clicked, not when it has opened.
    m_kind = getItemType();
    m_animating = startAnimationOnce(m_obj->m_entity, "boxOpen");
}

BoxClickEffect::~BoxClickEffect() { m_world->removeObj(m_obj); }

int BoxClickEffect::drawItemType(World const* world) {
    float u = randomRangeFloat(0.0f, 1.0f);
    // With a coin chance of 0.25, a draw of 0.1 gives coins and 0.6 goes on to the other kinds.
    if (world->m_player->m_boxCoinChance > u) return KIND_COINS;
    // Levels of type 1 draw only kinds 1 and 2; elsewhere 1, 2 and 3 are equally likely.
    if (world->m_levelType == 1) return 1 + static_cast<int>(lrand48() % 2);
    return 1 + static_cast<int>(lrand48() % 3);
}

void BoxClickEffect::handOut(Vector2 const& at) {
    PlayerRecord* player = m_world->m_player;
    switch (m_kind) {
        case KIND_COINS: {
            // The fraction is dropped once here, so the flying coins and the text agree: 12.7
            // gives 12 in both.
            int n = static_cast<int>(player->m_coinObjValue);
            addEffect(new CoinTimeFlyEffect(m_world, at, static_cast<float>(n), true));
            playEffectSound(107);
            m_world->createAddCoinText(n, at);
            break;
        }
        case KIND_DIRT:
            addEffect(new ShitEffect(m_world, at, dirtTime(m_world) * player->m_dirtCharFactor));
            playEffectSound(108);
            break;
        case KIND_SMOKE:
            addEffect(new ExplodeSmokeEffect(at, m_world, dirtTime(m_world), 6));
            break;
        default:
            addEffect(new CoinTimeFlyEffect(m_world, at, 15.0f, false));
            playEffectSound(107);
            m_world->createAddTimeText(15.0f, at);
            break;
    }
}

bool BoxClickEffect::update(float) {
    if (m_animating && !animationFinished(m_obj->m_entity)) return true;
    // The object is still in the world at this point; the destructor removes it afterwards, so its
    // centre can be read for the reward.
    handOut(centreOf(*m_obj->m_entity));
    return false;
}

// ---- ThrowDirtEffect ------------------------------------------------------------------

ThrowDirtEffect::ThrowDirtEffect(DirtType type, World* world, float strength)
    : IEffect(generateEffectName()), m_world(world), m_entityName(Entity::genRandName()), m_type(type),
      m_aspect(type == DIRT_BOMB ? 1.328125f : 1.0f), m_strength(strength) {
    const int sheet = pictureSheetOfBackground(world->m_bgIndex);
    m_entity = world->m_scene->addEntity(m_entityName, createStringFromFormat("P1_%d", sheet), Vector2(0, 0),
                                         Vector2(128.0f, 128.0f * m_aspect), 1.9f);
    // The entity lives in screen coordinates, so its flight is not affected by the camera.
    m_entity->setScreenFixed(true);
    m_entity->setImage(type == DIRT_BOMB ? "bomb" : "shit", 0);
    setCentre(*m_entity, Vector2(world->m_screenWidth / 2, world->m_screenHeight));
}

ThrowDirtEffect::~ThrowDirtEffect() { m_world->m_scene->removeEntity(m_entityName); }

bool ThrowDirtEffect::update(float dt) {
    const float h = m_world->m_screenHeight;
    if (m_phase == 0) {
        Vector2 c = centreOf(*m_entity);
        // The flight from the bottom to the middle takes (h / 2) / 480 seconds, and over it the
        // width shrinks by 30720 / 480 = 64, so the image arrives at about 64 wide on any screen
        // height. With h = 960 that is 64 per second for one second.
        float w = m_entity->getSize().x - 30720.0f / (h / 2) * dt;
        setSizeCentred(*m_entity, Vector2(w, w * m_aspect), Vector2(c.x, c.y - 480.0f * dt));
        if (centreOf(*m_entity).y < h / 2) {
            m_animating = startAnimationOnce(m_entity, m_type == DIRT_BOMB ? "bombExplode" : "shitExplode");
            // From here on the image stands still while its animation plays.
            m_phase = 1;
        }
        return true;
    }
    if (m_animating && !animationFinished(m_entity)) return true;
    // The thrower's strength takes the place of the base time of 30 used for clicked obstacles.
    float d = m_strength * m_world->m_player->m_dirtTimeFactor;
    // The follow-up effects are placed in scene coordinates, so the camera's origin is added;
    // without it they would appear in the wrong place once the view has scrolled.
    Vector2 point = centreOf(*m_entity) + m_world->m_scene->getCamera().getOrigin();
    if (m_type == DIRT_BOMB)
        addEffect(new ExplodeSmokeEffect(point, m_world, d, 6));
    else
        addEffect(new ShitEffect(m_world, point, d * m_world->m_player->m_dirtCharFactor));
    return false;
}

}  // namespace Zem
