/*
 * Handles what happens to a picture after a finger lifts off it, and how it shakes. A right tap, a
 * coin or an hourglass follows one path: read the bonus from the world's player record, note the
 * centre, call leave() so the world hears once that the object is going, then queue a fade and
 * flying rewards. A wrong tap only costs time and the picture stays. Shaking is separate: setShake
 * arms it and updateShake moves the entity a little per call. The world pointer is used even in
 * the destructor, so the world must outlive its pictures.
 */
#include "game/world/PicObject.h"

#include "engine/services/Platform.h"
#include "game/data/PictureSheet.h"
#include "engine/AudioEngine.h"
#include "engine/Entity.h"
#include "engine/SceneManager.h"
#include "game/data/PicInfo.h"
#include "game/effects/DirtEffects.h"
#include "game/effects/EffectManager.h"
#include "game/effects/ObjectEffects.h"
#include "game/player/PlayerRecord.h"
#include "game/world/World.h"

namespace Zem {

namespace {

// The counter runs on across worlds and is not reset, so two pictures never share a name. The
// destructor removes the entity by that name.
std::string nextEntityName() {
    static int s_counter = 0;
    return createStringFromFormat("picObj_%d", ++s_counter);
}

// Takes over the effect: the manager gets it, or it is deleted on the spot when there is no
// manager. Callers must not touch the pointer afterwards.
void add(IEffect* effect) {
    if (EffectManager* effects = EffectManager::getSingletonPtr())
        effects->addEffect(effect);
    else
        delete effect;
}

}  // namespace

PicObject::PicObject(World* world, PicInfo* info, Vector2 const& centre, Vector2 const& box, float angle, bool mirror)
    : m_world(world), m_info(info) {
    const int sheet = pictureSheetOfBackground(world->m_bgIndex);
    const Vector2 size = info->getSizeFromSize(box);
    // The image name joins the picture's id and the background's sheet number, so id "cup" on
    // sheet 2 asks for "cup_2". Positions are corners: centre (100, 80) with size (40, 20) puts
    // the entity at (80, 70).
    m_entity = world->m_scene->addEntity(nextEntityName(), createStringFromFormat("%s_%d", info->id.c_str(), sheet),
                                         centre - size * 0.5f, size, 1.0f);
    m_entity->setImage(info->name, 0);
    m_entity->setPosition(centre - size * 0.5f);
    m_entity->setRotation(angle);
    m_entity->setMirror(mirror);
    m_entity->setAlpha(1.0f);
    // The base size is what the touch handlers scale from and return to; the stored centre is
    // where a finished shake puts the picture back.
    m_baseW = size.x;
    m_baseH = size.y;
    m_centerX = centre.x;
    m_centerY = centre.y;
}

PicObject::~PicObject() {
    m_world->unlockPicObj(this);
    if (m_entity) m_world->m_scene->removeEntity(m_entity->getName());
}

void PicObject::lock() { m_world->lockPicObj(this); }
void PicObject::unlock() { m_world->unlockPicObj(this); }

// Follows the entity as it is now, so during a shake it differs from m_centerX and m_centerY.
Vector2 PicObject::getCenter() const { return m_entity->getPosition() + m_entity->getSize() * 0.5f; }

void PicObject::setSizeCentred(float w, float h, Vector2 const& centre) {
    m_entity->setSize(Vector2(w, h));
    m_entity->setPosition(centre - Vector2(w, h) * 0.5f);
}

// Scales the base size, not the current one, so repeated touches do not add up. A 40 by 20 picture
// becomes 44 by 22; the centre is worked out before the resize and therefore holds.
void PicObject::onTouchDown() { setSizeCentred(m_baseW * 1.1f, m_baseH * 1.1f, getCenter()); }

void PicObject::onTouchCancel() { setSizeCentred(m_baseW, m_baseH, getCenter()); }

void PicObject::leave() {
    // Keeps the world from being told twice about the same object.
    if (m_leaving) return;
    m_leaving = true;
    m_world->_onObjLeaving(this);
}

void PicObject::onTouchUpOK() {
    PlayerRecord* player = m_world->m_player;
    // Coins lose their fraction, so a bonus of 1.9 pays 1, while the seconds keep theirs.
    const int coins = static_cast<int>(player->m_findCoinBonus);
    const float seconds = player->m_findTimeBonus;
    const Vector2 centre = getCenter();
    // Leaving comes before onFindObj, so the world has already been told the object is going when
    // it handles the find.
    leave();
    add(new FadeObjEffect(this, 1));
    if (coins > 0) add(new CoinTimeFlyEffect(m_world, centre, static_cast<float>(coins), true));
    if (seconds > 0) add(new CoinTimeFlyEffect(m_world, centre, seconds, false));
    m_world->playSound(101);
    // Set ahead of onFindObj so the value is in place while the find is handled.
    m_world->m_expReward = 5;
    m_world->onFindObj(this);
    m_world->createAddCoinText(coins, centre);
    m_world->createAddTimeText(seconds, centre);
}

void PicObject::onTouchUpWrong() {
    logString("Wrong");
    const float penalty = m_world->m_player->m_wrongTapPenalty;
    add(new WrongClickEffect(this, 0.5f));
    // Undoes the growth under the finger; leave() is not called, so the picture can be tapped
    // again.
    setSizeCentred(m_baseW, m_baseH, getCenter());
    const Vector2 centre = getCenter();
    m_world->playSound(102);
    m_world->addTime(-penalty);
    m_world->createAddTimeText(-penalty, centre);
}

// Also serves dirt heaps when the player's record turns dirt into coins. Unlike a right tap it
// does not call onFindObj.
void PicObject::coinPayout() {
    const int coins = static_cast<int>(m_world->m_player->m_coinObjValue);
    const Vector2 centre = getCenter();
    leave();
    add(new FadeObjEffect(this, 1));
    add(new CoinTimeFlyEffect(m_world, centre, static_cast<float>(coins), true));
    m_world->playSound(107);
    m_world->createAddCoinText(coins, centre);
}

void PicObject::hourglassPayout() {
    PlayerRecord* player = m_world->m_player;
    // Whole seconds only: a bonus of 5.8 flies and is shown as 5.
    const int seconds = static_cast<int>(player->m_hourglassTimeBonus);
    const Vector2 centre = getCenter();
    leave();
    add(new FadeObjEffect(this, 1));
    add(new CoinTimeFlyEffect(m_world, centre, static_cast<float>(seconds), false));
    m_world->createAddTimeText(static_cast<float>(seconds), centre);
    m_world->playSound(107);
    if (player->m_hourglassGivesCoin) {
        add(new CoinTimeFlyEffect(m_world, centre, 5, true));
        m_world->createAddCoinText(5, centre);
    }
}

void PicObject::onTouchUpSpecial() {
    logString("Special");
    // Back to the base size with the top-left corner kept.
    const Vector2 pos = m_entity->getPosition();
    // The entity's position is its lower edge, so the upper edge has to be computed before the
    // size shrinks. With y 50, height 22 and base height 20 the edge is 72 and the new y is 52.
    const float top = pos.y + m_entity->getSize().y;
    m_entity->setSize(Vector2(m_baseW, m_baseH));
    m_entity->setPosition(Vector2(pos.x, top - m_baseH));

    PlayerRecord* player = m_world->m_player;
    switch (m_info->type) {
        case PIC_OBJ_COIN:
            coinPayout();
            break;
        case PIC_OBJ_SHIT:
            // Coins win when the record grants both coins and time for dirt.
            if (player->m_dirtGivesCoin) {
                coinPayout();
            } else if (player->m_dirtGivesTime) {
                hourglassPayout();
            } else {
                leave();
                add(new ShitClickEffect(this));
                m_world->playSound(108);
            }
            break;
        case PIC_OBJ_BOMB:
            leave();
            add(new BombClickEffect(this));
            break;
        case PIC_OBJ_BOX:
            // SingleStoryPlayWorld checks this count against the box mission at the end of a
            // level.
            ++m_world->m_boxesOpened;
            leave();
            add(new BoxClickEffect(this));
            m_world->playSound(109);
            break;
        case PIC_OBJ_TIME:
            hourglassPayout();
            break;
        default:
            break;
    }
}

void PicObject::setShake(Vector2 const& direction, float strength, float delay) {
    if (m_shaking) return;
    m_shakeDir = direction;
    m_shakeDelay = delay;
    m_shakeSpeed = strength;
    m_shakeDist = 0;
    // The first swing goes a fifth of the speed, so it lasts about 0.2 seconds. Strength 100
    // swings 20 units.
    m_shakeLimit = strength * 0.2f;
    m_shaking = true;
}

void PicObject::updateShake(float dt) {
    if (!m_shaking) return;
    if (m_shakeDelay > 0) {
        // The call that uses up the delay moves nothing; the motion starts with the next one.
        m_shakeDelay -= dt;
        return;
    }
    const float step = dt * m_shakeSpeed;
    m_shakeDist += step;
    m_entity->setPosition(m_entity->getPosition() + m_shakeDir * step);
    if (m_shakeDist > m_shakeLimit) {
        // The distance is measured from rest along the current direction. Turning round negates
        // both, so the next swing starts at the far side and crosses the rest point.
        m_shakeDist = -m_shakeDist;
        m_shakeDir = m_shakeDir * -1.0f;
        m_shakeLimit *= 0.8f;
        m_shakeSpeed *= 0.8f;
        // Each turn keeps 80 percent of reach and speed. Strength 100 goes 20, 16, 12.8 and so on,
        // ending at the fourteenth turn; strength 5 ends at the first. Setting the stored centre
        // removes the offset still left.
        if (m_shakeLimit <= 1.0f) {
            m_entity->setPosition(Vector2(m_centerX, m_centerY) - m_entity->getSize() * 0.5f);
            m_shaking = false;
        }
    }
}

}  // namespace Zem
