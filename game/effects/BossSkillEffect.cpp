/*
 * Moves a face through three stages: in from the right, swinging, and out again, with the throw
 * fired at the change from the second to the third. The constructor places the face and takes a
 * slot and a stacking position; the destructor gives both back and hides or removes the face.
 * update returns false once the face is past the right edge.
 */
#include "game/effects/BossSkillEffect.h"

#include "engine/Entity.h"
#include "engine/SceneManager.h"
#include "game/effects/EffectHelpers.h"

namespace Zem {

BossSkillEffect* BossSkillEffect::instance[BossSkillEffect::SLOTS] = {nullptr, nullptr};
int BossSkillEffect::s_posId = 0;

namespace {

const float kBandY = 30.0f;
const float kSlide = 200.0f;  // per second

}  // namespace

BossSkillEffect::BossSkillEffect(Entity* face, World* world, DirtType type, float strength, int slot, bool keepFace)
    : IEffect(generateEffectName()), m_face(face), m_world(world), m_type(type), m_keepFace(keepFace),
      m_strength(strength), m_slot(slot) {
    if (m_slot >= 0 && m_slot < SLOTS) instance[m_slot] = this;
    m_face->setVisible(true);
    m_face->setScreenFixed(true);
    // The face starts just beyond the right edge, at y 30 when it is the first and 110 when it is
    // the second.
    m_face->setPosition(Vector2(world->m_screenWidth, static_cast<float>(s_posId) * 80.0f + kBandY));
    ++s_posId;
    playEffectSound(153);
}

BossSkillEffect::~BossSkillEffect() {
    if (m_keepFace)
        m_face->setVisible(false);
    else
        m_world->m_scene->removeEntity(m_face->getName());
    // A later effect may have taken the slot meanwhile; its pointer must survive this one's end.
    if (m_slot >= 0 && m_slot < SLOTS && instance[m_slot] == this) instance[m_slot] = nullptr;
    --s_posId;
}

bool BossSkillEffect::update(float dt) {
    const float w = m_world->m_screenWidth;
    Vector2 p = m_face->getPosition();
    switch (m_stage) {
        case 1:
            p.x -= kSlide * dt;
            if (p.x < w - m_face->getSize().x) m_stage = 2;
            break;
        case 2:
            // The band is 30 +- amplitude for every slot: a face higher up first glides down.
            p.y += m_speed * dt;
            // From y 30 the face moves at 50 per second past 33, turns, passes 27 and turns again.
            // Limit and speed change sign together, so one crossing counts once. A face starting
            // at 110 is already past 33, so its first frame counts as a swing.
            if ((m_amplitude > 0 && p.y > kBandY + m_amplitude) || (m_amplitude < 0 && p.y < kBandY + m_amplitude)) {
                m_amplitude = -m_amplitude;
                m_speed = -m_speed;
                // The stage changes before the throw, so the dirt is thrown once. The strength
                // loses its fraction in the cast.
                if (++m_swings == 6) {
                    m_stage = 3;
                    m_face->setPosition(p);
                    m_world->beThrownDirts(m_type, static_cast<int>(m_strength));
                    return true;
                }
            }
            break;
        default:
            p.x += kSlide * dt;
            m_face->setPosition(p);
            return p.x < w;
    }
    m_face->setPosition(p);
    return true;
}

}  // namespace Zem
