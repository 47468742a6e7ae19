#include "engine/QuadRenderer.h"

#include <GLES/gl.h>

#include <type_traits>

namespace Zem {

static_assert(std::is_standard_layout<RectTexCoordInfo>::value && sizeof(RectTexCoordInfo) == 8 * sizeof(float),
              "RectTexCoordInfo is passed to GL as eight packed floats");

namespace {
// The sprite quad as a triangle strip; after the fixed half-turn its vertices land on the
// box's top-left, top-right, bottom-left and bottom-right corners.
const GLfloat kSpriteQuad[8] = {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f};
}  // namespace

QuadRenderer::QuadRenderer() {
    glEnableClientState(GL_VERTEX_ARRAY);
    setSpriteMode();
}

void QuadRenderer::setSpriteMode() {
    glEnable(GL_TEXTURE_2D);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, kSpriteQuad);
}

void QuadRenderer::restoreGLState() {
    glEnable(GL_TEXTURE_2D);
    glAlphaFunc(GL_GREATER, 0.3f);
    glEnableClientState(GL_VERTEX_ARRAY);
    setSpriteMode();
}

void QuadRenderer::renderQuad(unsigned int texId, float const* texCoords, Vector2 const& pos, Vector2 const& size,
                              float depth, bool mirror, float rotation) {
    glBindTexture(GL_TEXTURE_2D, texId);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords);

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(pos.x + size.x * 0.5f, pos.y + size.y * 0.5f, depth);
    if (mirror) glScalef(-1.0f, 1.0f, 1.0f);
    glRotatef(rotation + 180.0f, 0.0f, 0.0f, 1.0f);
    glTranslatef(-size.x * 0.5f, -size.y * 0.5f, 0.0f);
    glScalef(size.x, size.y, 1.0f);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void QuadRenderer::renderQuad(unsigned int texId, float const* texCoords, Rectangle const& rect, float depth,
                              bool mirror, float rotation) {
    renderQuad(texId, texCoords, Vector2(rect.left, rect.bottom), Vector2(rect.right - rect.left, rect.top - rect.bottom),
               depth, mirror, rotation);
}

void QuadRenderer::enableBlend(float alpha, bool additive, bool noDepthTest) {
    if (alpha < 0.0f) alpha = 0.0f;
    if (alpha > 1.0f) alpha = 1.0f;
    glEnable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
    if (noDepthTest) glDisable(GL_DEPTH_TEST);
    glBlendFunc(GL_ONE, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(alpha, alpha, alpha, alpha);
}

void QuadRenderer::disableBlend() {
    glDisable(GL_BLEND);
    glEnable(GL_ALPHA_TEST);
    glEnable(GL_DEPTH_TEST);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

}  // namespace Zem
