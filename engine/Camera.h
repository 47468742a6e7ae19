#pragma once
// The camera that turns scene or UI coordinates into the GL projection, and two small
// geometric helpers.
#include "engine/Geometry.h"

namespace Zem {

class Camera {
public:
    Camera(Vector2 const& position, Vector2 const& viewSize, Vector2 const& anchor);

    void setPosition(Vector2 const& p);
    void setViewSize(Vector2 const& s) { m_viewSize = s; }

    Vector2 const& getPosition() const { return m_position; }
    Vector2 const& getOrigin() const { return m_origin; }
    Vector2 const& getAnchor() const { return m_anchor; }
    Vector2 const& getViewSize() const { return m_viewSize; }

    float getScale() const { return m_scale; }
    void setScale(float s) { m_scale = s; }
    float getRotation() const { return m_rotation; }
    void setRotation(float r) { m_rotation = r; }
    Vector2 const& getOffset() const { return m_offset; }
    void setOffset(Vector2 const& o) { m_offset = o; }

    // Projection for scene drawing, looking from the origin.
    void setCameraSceneMatrix() const;
    // The same projection looking from `p` (UI windows pass their offset).
    void setCameraUIMatrix(Vector2 const& p) const;

    // Inclusive test against position .. position + view size (not the origin).
    bool isPosIn(Vector2 const& p) const;

private:
    Vector2 m_anchor;
    Vector2 m_position;
    Vector2 m_origin;
    Vector2 m_viewSize;
    float m_scale = 1.0f;
    float m_rotation = 0.0f;
    Vector2 m_offset;
};

// Replaces the projection: ortho(0..size, -100..100) * T(offset) * S(scale) * R(rotation) * T(-pos).
// Leaves the model-view matrix selected (but untouched).
void setCameraGLParm(Vector2 const& pos, Vector2 const& size, float scale, float rotation, Vector2 const& offset);

// Boxes by bottom-left corner and size; touching edges overlap.
bool isRectOverlap(Vector2 const& pos1, Vector2 const& size1, Vector2 const& pos2, Vector2 const& size2);

int getGCD(int a, int b);

}  // namespace Zem
