/*
 * The camera keeps its position and an origin, which is the position minus the anchor. Scene
 * drawing looks from the origin, UI drawing from a point the caller passes, and both load the
 * projection through the same function with the same scale, rotation and offset.
 */
#include "engine/Camera.h"

#include <GLES/gl.h>

namespace Zem {

Camera::Camera(Vector2 const& position, Vector2 const& viewSize, Vector2 const& anchor)
    : m_anchor(anchor), m_position(position), m_origin(position - anchor), m_viewSize(viewSize) {}

void Camera::setPosition(Vector2 const& p) {
    m_position = p;
    // The origin is derived, so it must follow each change of position.
    m_origin = p - m_anchor;
}

void Camera::setCameraSceneMatrix() const { setCameraGLParm(m_origin, m_viewSize, m_scale, m_rotation, m_offset); }

void Camera::setCameraUIMatrix(Vector2 const& p) const { setCameraGLParm(p, m_viewSize, m_scale, m_rotation, m_offset); }

bool Camera::isPosIn(Vector2 const& p) const {
    return m_position.x <= p.x && p.x <= m_position.x + m_viewSize.x && m_position.y <= p.y &&
           p.y <= m_position.y + m_viewSize.y;
}

// GL applies the last transform to a vertex first: move by -pos, rotate, scale, then offset. With
// pos.x 100, scale 2, offset.x 10 and no rotation, x = 150 becomes 50, 100, then 110.
void setCameraGLParm(Vector2 const& pos, Vector2 const& size, float scale, float rotation, Vector2 const& offset) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrthof(0.0f, size.x, 0.0f, size.y, -100.0f, 100.0f);
    glTranslatef(offset.x, offset.y, 0.0f);
    glScalef(scale, scale, scale);
    glRotatef(rotation, 0.0f, 0.0f, 1.0f);
    glTranslatef(-pos.x, -pos.y, 0.0f);
    glMatrixMode(GL_MODELVIEW);
}

bool isRectOverlap(Vector2 const& pos1, Vector2 const& size1, Vector2 const& pos2, Vector2 const& size2) {
    if (pos1.x > pos2.x + size2.x) return false;
    if (pos2.x > pos1.x + size1.x) return false;
    if (pos1.y > pos2.y + size2.y) return false;
    if (pos2.y > pos1.y + size1.y) return false;
    return true;
}

// Euclid's algorithm: (12, 18) goes to (18, 12), (12, 6), (6, 0) and gives 6. If b is 0, the
// result is a.
int getGCD(int a, int b) {
    while (b != 0) {
        int t = a % b;
        a = b;
        b = t;
    }
    return a;
}

}  // namespace Zem
