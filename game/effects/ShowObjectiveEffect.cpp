/*
 * Runs one objective banner from its first update to its destructor, and through the destructor
 * the next one. Nothing is created until update() first runs, so a queued banner holds just its
 * text and timings. While the banner is up, bounce() scales the card and the display time counts
 * down; once m_leaving is set, card and text drop together until update() returns false. The
 * destructor then clears the nodes, grants the bonus and registers the successor, with
 * World::m_showObjEffect pointing at the head of the chain.
 */
#include "game/effects/ShowObjectiveEffect.h"

#include <cstdio>

#include "engine/services/Platform.h"
#include "engine/Entity.h"
#include "engine/LocaleManager.h"
#include "engine/ParticleSystem.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/TextManager.h"
#include "engine/services/Services.h"
#include "game/effects/EffectHelpers.h"
#include "game/effects/EffectManager.h"
#include "game/effects/FeedbackEffects.h"
#include "game/player/PlayerRecord.h"
#include "game/world/World.h"

namespace Zem {

namespace {

const float kCardY = 160.0f;

}  // namespace

// m_holdMark keeps the sign of the display time, because m_displayTime itself is counted down and
// ends below zero. A time of -1 gives a mark of -5, and update() then does no countdown.
ShowObjectiveEffect::ShowObjectiveEffect(World* world, std::string const& text, float displayTime, bool first)
    : IEffect(generateEffectName()), m_displayTime(displayTime), m_holdMark(5.0f * displayTime), m_world(world),
      m_first(first), m_text(text) {}

void ShowObjectiveEffect::append(ShowObjectiveEffect* banner) {
    // Walks to the tail, so banners start in the order they were appended.
    ShowObjectiveEffect* last = this;
    while (last->m_next) last = last->m_next;
    last->m_next = banner;
}

void ShowObjectiveEffect::init() {
    m_initialised = true;
    SceneManager* scene = m_world->m_scene;
    const float w = m_world->m_screenWidth;
    m_styleName = createStringFromFormat("Objective%d", m_world->m_worldIndex);
    TextManager* texts = TextManager::getSingletonPtr();
    if (texts) {
        // Banners of one world share this name, so an entry left from an earlier one is dropped
        // before the new text is measured.
        texts->removeTextInfo(m_styleName);
        Color colour = m_world->m_levelType == 1 ? Color(0.99609375f, 0.8984375f, 0.0f, 1.0f)
                                                 : Color(0.0f, 0.8f, 0.2f, 1.0f);
        // The lines keep to the plate of the settled card: several objectives or a long name
        // take a smaller font (a point at a time) rather than running onto the card's rim.
        const float plateW = (PLATE_RIGHT - PLATE_LEFT) * CARD_W * SETTLED_SCALE - 6.0f;
        // With the constants in the header the room for the text is about 160.6 by 50.3.
        const float plateH = (PLATE_TOP - PLATE_BOTTOM) * CARD_H * SETTLED_SCALE - 2.0f;
        // Tries 20, 19, 18 and so on down to 9. The entry that ends the loop stays registered, and
        // size 9 is taken even if the text is still too large.
        for (float size = 20.0f;; size -= 1.0f) {
            texts->addTextInfo(m_styleName, m_text, TextInfo(size, Vector2(256, 64), colour, true, false));
            TextInfo const* entry = texts->getTextInfo(m_styleName);
            if (size <= 9.0f || !entry || (entry->size.x <= plateW && entry->size.y <= plateH)) break;
            texts->removeTextInfo(m_styleName);
        }
    }
    m_cardName = Entity::genRandName();
    m_card = scene->addEntity(m_cardName, "UI/objCard.png", Vector2(0, 0), Vector2(CARD_W, CARD_H) * m_scale, 3.0f);
    m_card->setScreenFixed(true);
    setCentre(*m_card, Vector2(w / 2, kCardY));
    m_textNodeName = m_name + "_text";
    if (Text* node = scene->addText(m_textNodeName, m_styleName, Vector2(0, 0), 3.1f)) {
        node->setScreenFixed(true);
        setCentre(*node, Vector2(w / 2, kCardY));
        // The text does not scale with the card, so it stays hidden until bounce() reaches its
        // first peak.
        node->setVisible(false);
    }
    playEffectSound(103);
}

// The scale climbs from 0.05 to 0.65, falls to 0.56, climbs to 0.632 and so on around 0.6, each
// turn cutting the amplitude by a fifth. After eight turns the amplitude is under 0.01 and the
// card rests. The lower turn is tested only while shrinking, since the first climb begins far
// below it.
void ShowObjectiveEffect::bounce(float dt) {
    if (m_amplitude < 0.01f) return;
    const float step = 0.95f * dt;
    m_scale += m_growing ? step : -step;
    if (m_scale > m_amplitude + 0.6f) {
        m_scale = m_amplitude + 0.6f;
        m_growing = false;
        m_amplitude *= 0.8f;
        if (INodeRenderable* node = m_world->m_scene->getTextNode(m_textNodeName)) node->setVisible(true);
    } else if (m_scale < 0.0f) {
        // One long frame can carry the scale below zero; this keeps the card's size positive.
        m_scale = 0.01f;
        m_growing = true;
    } else if (m_scale < 0.6f - m_amplitude && !m_growing) {
        m_growing = true;
        m_amplitude *= 0.8f;
    }
    setSizeCentred(*m_card, Vector2(CARD_W, CARD_H) * m_scale, centreOf(*m_card));
}

bool ShowObjectiveEffect::update(float dt) {
    if (!m_initialised) init();
    if (!m_leaving) {
        bounce(dt);
        if (m_holdMark >= 0.0f) {
            // The time runs during the bounce too, so it covers the zoom as well as the wait.
            m_displayTime -= dt;
            if (m_displayTime < 0.0f) m_leaving = true;
        }
        return true;
    }
    Vector2 c = centreOf(*m_card);
    c.y -= 300.0f * dt;
    setCentre(*m_card, c);
    if (INodeRenderable* node = m_world->m_scene->getTextNode(m_textNodeName)) setCentre(*node, c);
    // From a height of 160 at 300 a second the centre reaches the bottom edge after about 0.53 s.
    return c.y > 0.0f;
}

void ShowObjectiveEffect::grantBonus() {
    PlayerRecord* player = m_world->m_player;
    // No player record counts as no bonus. A first objective pays nothing with the record's base
    // value of 0; a later one pays 5.
    float b = player ? (m_first ? player->m_firstObjTimeBonus : player->m_nextObjTimeBonus) : 0.0f;
    if (b <= 0.0f) return;
    platformPrint("Show Obj add Time: %f,%s\n", b, m_text.c_str());
    SceneManager* scene = m_world->m_scene;
    Camera const& camera = scene->getCamera();
    const float w = m_world->m_screenWidth, h = m_world->m_screenHeight;
    // The camera is added in for this point, while the stars below are fixed to the screen and use
    // plain screen coordinates.
    Vector2 at(camera.getPosition().x + w / 2, h / 2 - camera.getAnchor().y);
    // The shown seconds are cut to a whole number; addTime gets the full value.
    std::string shown = createStringFromFormat(getLocaleString("+%ds!").c_str(), static_cast<int>(b));
    if (EffectManager* effects = EffectManager::getSingletonPtr())
        effects->addEffect(new TextEffect(shown, at, 4.0f, scene, 32, randomRangeFloat(-15.0f, 15.0f),
                                          Color(0.98828125f, 0.72265625f, 0.19921875f, 1.0f)));
    m_world->addTime(b);

    auto* stars = new ParticleExplosion(scene, ParticleSystem::genRandName(), Vector2(w / 2, h / 2));
    stars->setScreenFixed(true);
    stars->initWithTotalParticles(700);
    stars->setLife(1.0f);
    stars->setTexture("effect/stars.png");
    stars->setIsBlendAdditive(true);
    stars->setStartColor(Color(0.5f, 0.5f, 0.5f, 1.0f));
    stars->setStartColorVar(Color(0.5f, 0.5f, 0.5f, 1.0f));
    stars->setEndColor(Color(0.1f, 0.1f, 0.1f, 0.2f));
    stars->setEndColorVar(Color(0.1f, 0.1f, 0.1f, 0.2f));
    scene->addParticleSystem(stars);
}

ShowObjectiveEffect::~ShowObjectiveEffect() {
    if (m_initialised) {
        SceneManager* scene = m_world->m_scene;
        // The old text and style go before the next banner starts, because that banner may
        // register the same style name.
        scene->removeText(m_textNodeName);
        if (TextManager* texts = TextManager::getSingletonPtr()) texts->removeTextInfo(m_styleName);
        scene->removeEntity(m_cardName);
    }
    // A world going away grants nothing and starts no further banner.
    const bool playing = m_world->m_mode == LEVEL_PLAY && !m_world->isTearingDown();
    if (playing && m_world->m_levelType != 1) grantBonus();
    ShowObjectiveEffect* next = m_next;
    m_next = nullptr;
    if (!next) {
        m_world->m_showObjEffect = nullptr;
    } else if (playing) {
        m_world->m_showObjEffect = next;
        if (EffectManager* effects = EffectManager::getSingletonPtr()) effects->addEffect(next);
    } else {
        // The successor's destructor also finds play stopped and deletes its own successor, so the
        // chain unwinds to the last banner, which clears m_showObjEffect.
        delete next;
    }
}

}  // namespace Zem
