#pragma once
// The obstacles of play: dirt heaps and their splash, bombs and their smoke, treasure boxes
// and the dirt or bombs thrown at the player. A splash, smoke or bursting heap counts as
// dirt on the screen while it lives: it is in the world's dirt set, which the clean skill
// empties through the effect manager.
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "game/effects/IEffect.h"
#include "game/world/World.h"

namespace Zem {

class Entity;
class PicObject;

// A tapped dirt heap grows while "shitExplode" plays over half a second, then leaves a
// splash; the destructor removes the object.
class ShitClickEffect : public IEffect {
public:
    explicit ShitClickEffect(PicObject* obj);
    ~ShitClickEffect() override;
    bool update(float dt) override;

private:
    PicObject* m_obj;
    World* m_world;
    bool m_animating;
};

// A large heap of dirt over the field, fading as 1 - (elapsed / duration)^2.
class ShitEffect : public IEffect {
public:
    ShitEffect(World* world, Vector2 const& point, float duration);
    ~ShitEffect() override;
    bool update(float dt) override;

    Entity* getHeap() const { return m_heap; }
    Vector2 const& getCentre() const { return m_centre; }

private:
    float m_duration;
    float m_elapsed = 0.0f;
    SceneManager* m_scene;
    World* m_world;
    Entity* m_heap;
    std::string m_heapName;
    Vector2 m_centre;
};

// A tapped bomb fizzes through "bombExplode" (sound 110), then wins a treasure level or
// blows smoke over the field; the destructor removes the object.
class BombClickEffect : public IEffect {
public:
    explicit BombClickEffect(PicObject* obj);
    ~BombClickEffect() override;
    bool update(float dt) override;

private:
    PicObject* m_obj;
    World* m_world;
    bool m_treasure;
    bool m_animating;
};

// n puffs of "BombSmoke" spreading from a point, growing, turning and fading.
class ExplodeSmokeEffect : public IEffect {
public:
    ExplodeSmokeEffect(Vector2 const& point, World* world, float duration, int n);
    ~ExplodeSmokeEffect() override;
    bool update(float dt) override;

    struct Puff {
        Entity* entity;
        std::string name;
        Vector2 velocity;
        float growth;
        float spin;  // degrees per second
    };
    std::vector<Puff> const& getPuffs() const { return m_puffs; }
    float getSpeed() const { return m_speed; }

    static constexpr float MAX_PUFF_SIZE = 256.0f;

private:
    void movePuffs(float dt);

    SceneManager* m_scene;
    Vector2 m_centre;
    float m_elapsed = 0.0f;
    float m_speed;
    float m_duration;
    std::vector<Puff> m_puffs;
    World* m_world;
};

// A tapped treasure box opens ("boxOpen") and hands out coins, dirt, smoke or 15 seconds;
// the destructor removes the object. Its opening sound is the object's.
class BoxClickEffect : public IEffect {
public:
    enum Kind { KIND_COINS = 0, KIND_DIRT = 1, KIND_SMOKE = 2, KIND_TIME = 3 };

    explicit BoxClickEffect(PicObject* obj);
    ~BoxClickEffect() override;
    bool update(float dt) override;

    // Draws the content: coins with the player's box coin chance, else dirt, smoke or (not
    // in treasure levels) time, evenly.
    int getItemType() const { return drawItemType(m_world); }
    static int drawItemType(World const* world);
    int getKind() const { return m_kind; }

private:
    void handOut(Vector2 const& at);

    PicObject* m_obj;
    World* m_world;
    int m_kind;
    bool m_animating;
};

// A heap or bomb falls from the top edge to the middle of the screen, shrinking, then
// bursts into a splash or smoke at that place of the field.
class ThrowDirtEffect : public IEffect {
public:
    ThrowDirtEffect(DirtType type, World* world, float strength);
    ~ThrowDirtEffect() override;
    bool update(float dt) override;

    Entity* getFalling() const { return m_entity; }
    int getPhase() const { return m_phase; }

private:
    World* m_world;
    Entity* m_entity;
    std::string m_entityName;
    DirtType m_type;
    int m_phase = 0;
    float m_aspect;
    float m_strength;
    bool m_animating = false;
};

}  // namespace Zem
