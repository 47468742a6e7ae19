#pragma once
// One picture lying in the playfield: its scene entity, its box in the grid, and the
// reactions to a finger and to a shake.
#include "engine/Geometry.h"

namespace Zem {

class Entity;
class PicInfo;
class World;

class PicObject {
public:
    // Adds the entity "picObj_%d" to the world's scene, its image centred on `centre`, its
    // size the picture's aspect fitted to `box`, turned by `angle` degrees.
    PicObject(World* world, PicInfo* info, Vector2 const& centre, Vector2 const& box, float angle, bool mirror);
    // Unlocks itself in the world and removes its entity from the scene.
    ~PicObject();
    PicObject(PicObject const&) = delete;
    PicObject& operator=(PicObject const&) = delete;

    void lock();
    void unlock();

    // The grow under the finger (1.1 times the base size, same centre) and back.
    void onTouchDown();
    void onTouchCancel();
    // The object answered an objective.
    void onTouchUpOK();
    // The object answered nothing.
    void onTouchUpWrong();
    // A coin, dirt heap, bomb, box or hourglass.
    void onTouchUpSpecial();

    // Starts a shake unless one is running.
    void setShake(Vector2 const& direction, float strength, float delay);
    void updateShake(float dt);

    // Centre of the image as drawn now.
    Vector2 getCenter() const;
    // True once a tap started the effect that takes it out of the field.
    bool isLeaving() const { return m_leaving; }

    int m_cell = 0;
    int m_boxW = 0;
    int m_boxH = 0;
    World* m_world;
    Entity* m_entity = nullptr;
    PicInfo* m_info;
    float m_baseW = 0, m_baseH = 0;
    float m_centerX = 0, m_centerY = 0;
    bool m_shaking = false;
    float m_shakeDelay = 0;
    float m_shakeSpeed = 0;
    float m_shakeDist = 0;
    float m_shakeLimit = 0;
    Vector2 m_shakeDir = Vector2::UNIT_X;
    // Creation number within its world: the order of every object set.
    int m_serial = 0;

private:
    void setSizeCentred(float w, float h, Vector2 const& centre);
    // Marks the object as leaving the field; the world stops counting it.
    void leave();
    void coinPayout();
    void hourglassPayout();

    bool m_leaving = false;
};

}  // namespace Zem
