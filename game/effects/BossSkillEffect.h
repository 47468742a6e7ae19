#pragma once
// An attacker's face slides in from the right edge, shakes six times, throws dirt or a bomb
// at the player and slides back out. Faces on screen stack upwards, 80 apart.
#include "game/effects/IEffect.h"
#include "game/world/World.h"

namespace Zem {

class Entity;

class BossSkillEffect : public IEffect {
public:
    // `slot`: the player attacked (0 or 1 on a shared device); `keepFace`: the face is only
    // hidden at the end, not removed from the scene.
    BossSkillEffect(Entity* face, World* world, DirtType type, float strength, int slot, bool keepFace);
    ~BossSkillEffect() override;
    bool update(float dt) override;

    int getStage() const { return m_stage; }
    int getSwings() const { return m_swings; }

    static constexpr int SLOTS = 2;
    // The running face of each slot (null when none).
    static BossSkillEffect* instance[SLOTS];
    // Faces on screen.
    static int s_posId;

private:
    Entity* m_face;
    int m_stage = 1;
    float m_speed = 50.0f;
    float m_amplitude = 3.0f;
    int m_swings = 0;
    World* m_world;
    DirtType m_type;
    bool m_keepFace;
    float m_strength;
    int m_slot;
};

}  // namespace Zem
