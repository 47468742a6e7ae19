/*
 * Draws textured quads through OpenGL ES 1 and spares the context calls that would change nothing.
 * Two sets of state carry this: m_want is what the next draw should use, m_have is what was last
 * sent. enableBlend and disableBlend write only m_want, and flushState, which renderQuad calls
 * before it draws, sends the differences; setCapability, setBlendFunc and setColor record the wish
 * and send it at once. Texture binding and wrap modes have records of their own. The free
 * functions at the end go through the singleton, or mostly to plain GL while there is none.
 */
#include "engine/QuadRenderer.h"

#include <GLES/gl.h>

#include <algorithm>
#include <type_traits>
#include <utility>

namespace Zem {

static_assert(std::is_standard_layout<RectTexCoordInfo>::value && sizeof(RectTexCoordInfo) == 8 * sizeof(float),
              "RectTexCoordInfo is passed to GL as eight packed floats");

namespace {
// The sprite quad as a triangle strip; after the fixed half-turn its vertices land on the
// box's top-left, top-right, bottom-left and bottom-right corners.
const GLfloat kSpriteQuad[8] = {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f};
}  // namespace

// Makes GL calls at once, so a context must be current. The vertex array is enabled here because
// setSpriteMode enables only the texture coordinate array.
QuadRenderer::QuadRenderer() {
    glEnableClientState(GL_VERTEX_ARRAY);
    setSpriteMode();
}

void QuadRenderer::setSpriteMode() {
    glEnable(GL_TEXTURE_2D);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    // GL keeps this pointer, not a copy of the data. A draw that points the vertex array at its
    // own vertices must be followed by setSpriteMode before the next renderQuad, which does not
    // set the pointer itself.
    glVertexPointer(2, GL_FLOAT, 0, kSpriteQuad);
}

void QuadRenderer::restoreGLState() {
    // The records have to go first: in a new context they describe state that no longer exists,
    // and later draws would skip calls they need.
    resetStateCache();
    glEnable(GL_TEXTURE_2D);
    glAlphaFunc(GL_GREATER, 0.3f);
    glEnableClientState(GL_VERTEX_ARRAY);
    setSpriteMode();
}

void QuadRenderer::renderQuad(unsigned int texId, float const* texCoords, Vector2 const& pos, Vector2 const& size,
                              float depth, bool mirror, float rotation) {
    bindTexture(texId);
    // The wrap mode is set on the bound texture, so the bind above must come first. A run of quads
    // with one texture skips the search in m_clamped.
    if (!m_preparedKnown || m_prepared != texId) prepareTexture(texId);
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords);
    flushState();

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // GL applies these transforms to a vertex from the last to the first: scale the unit quad to
    // size, centre it on the origin, turn it, mirror it, move it to the box's centre. With pos
    // (10, 20), size (4, 2) and no rotation, the first vertex (1, 0) becomes (4, 0), then (2, -1),
    // then (-2, 1) after the half-turn, and ends at (10, 22), the top-left corner.
    glTranslatef(pos.x + size.x * 0.5f, pos.y + size.y * 0.5f, depth);
    // Mirroring comes after the turn, so a mirrored quad with rotation 30 appears turned 30
    // degrees clockwise instead of counter-clockwise.
    if (mirror) glScalef(-1.0f, 1.0f, 1.0f);
    glRotatef(rotation + 180.0f, 0.0f, 0.0f, 1.0f);
    glTranslatef(-size.x * 0.5f, -size.y * 0.5f, 0.0f);
    glScalef(size.x, size.y, 1.0f);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    if (m_record) record(texId, texCoords, pos, size, depth, mirror, rotation);
}

namespace {
// The blending and test state and the projection a recorded draw was made in.
template <typename Record>
void readDrawState(Record& r) {
    // Asks GL itself, because fields of m_have may still be unknown.
    r.blend = glIsEnabled(GL_BLEND);
    r.alphaTest = glIsEnabled(GL_ALPHA_TEST);
    r.depthTest = glIsEnabled(GL_DEPTH_TEST);
    glGetIntegerv(GL_BLEND_SRC, &r.blendSrc);
    glGetIntegerv(GL_BLEND_DST, &r.blendDst);
    glGetFloatv(GL_PROJECTION_MATRIX, r.projection);
}
}  // namespace

void QuadRenderer::record(unsigned int texId, float const* texCoords, Vector2 const& pos, Vector2 const& size,
                          float depth, bool mirror, float rotation) {
    QuadRecord r;
    r.texId = texId;
    std::copy(texCoords, texCoords + 8, &r.tex.tlU);
    r.pos = pos;
    r.size = size;
    r.depth = depth;
    r.mirror = mirror;
    r.rotation = rotation;
    readDrawState(r);
    glGetFloatv(GL_CURRENT_COLOR, r.color);
    m_record->push_back(r);
}

void QuadRenderer::recordBatch(void const* vertices, int vertexCount, int stride, int positionOffset, int colorOffset,
                               int texCoordOffset, unsigned short const* indices, int indexCount) {
    if (!m_batchRecord) return;
    BatchRecord r;
    // The number of quads already recorded gives the batch its place among them; it is 0 when
    // quads are not being recorded.
    r.afterQuads = m_record ? m_record->size() : 0;
    GLint tex = 0;
    // The texture and the modelview matrix are read back from the context, so the caller must
    // record before it changes either.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &tex);
    r.texId = static_cast<unsigned int>(tex);
    readDrawState(r);
    glGetFloatv(GL_MODELVIEW_MATRIX, r.modelview);
    r.stride = stride;
    r.positionOffset = positionOffset;
    r.colorOffset = colorOffset;
    r.texCoordOffset = texCoordOffset;
    auto const* bytes = static_cast<unsigned char const*>(vertices);
    r.vertices.assign(bytes, bytes + static_cast<std::size_t>(vertexCount) * stride);
    r.indices.assign(indices, indices + indexCount);
    m_batchRecord->push_back(std::move(r));
}

void QuadRenderer::renderQuad(unsigned int texId, float const* texCoords, Rectangle const& rect, float depth,
                              bool mirror, float rotation) {
    renderQuad(texId, texCoords, Vector2(rect.left, rect.bottom), Vector2(rect.right - rect.left, rect.top - rect.bottom),
               depth, mirror, rotation);
}

void QuadRenderer::enableBlend(float alpha, bool additive, bool noDepthTest) {
    if (alpha < 0.0f) alpha = 0.0f;
    if (alpha > 1.0f) alpha = 1.0f;
    m_want.blend = 1;
    // Only m_want changes here. With noDepthTest false the depth wish stays as it was, so an
    // earlier request to switch the test off still holds.
    m_want.alphaTest = 0;
    if (noDepthTest) m_want.depthTest = 0;
    m_want.funcKnown = true;
    m_want.src = GL_ONE;
    m_want.dst = additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    m_want.colorKnown = true;
    // A source factor of GL_ONE does not scale the colour by alpha, so fading has to dim red,
    // green and blue too: alpha 0.5 gives (0.5, 0.5, 0.5, 0.5).
    std::fill(m_want.color, m_want.color + 4, alpha);
}

void QuadRenderer::disableBlend() {
    // The blend function is left alone, as it has no effect while blending is off.
    m_want.blend = 0;
    m_want.alphaTest = 1;
    m_want.depthTest = 1;
    m_want.colorKnown = true;
    std::fill(m_want.color, m_want.color + 4, 1.0f);
}

// ---- the state record ------------------------------------------------------------------

void QuadRenderer::applyCapability(unsigned int cap, signed char want, signed char& have) {
    // A wish of -1 means nobody asked, so the context is left alone. A have of -1 equals neither 0
    // nor 1, so the first real request reaches GL.
    if (want < 0 || want == have) return;
    if (want) glEnable(cap);
    else glDisable(cap);
    have = want;
}

void QuadRenderer::applyBlendFunc(unsigned int src, unsigned int dst) {
    if (m_have.funcKnown && m_have.src == src && m_have.dst == dst) return;
    glBlendFunc(src, dst);
    m_have.funcKnown = true;
    m_have.src = src;
    m_have.dst = dst;
}

void QuadRenderer::applyColor(float const* c) {
    if (m_have.colorKnown && std::equal(c, c + 4, m_have.color)) return;
    glColor4f(c[0], c[1], c[2], c[3]);
    m_have.colorKnown = true;
    std::copy(c, c + 4, m_have.color);
}

void QuadRenderer::flushState() {
    applyCapability(GL_BLEND, m_want.blend, m_have.blend);
    applyCapability(GL_ALPHA_TEST, m_want.alphaTest, m_have.alphaTest);
    applyCapability(GL_DEPTH_TEST, m_want.depthTest, m_have.depthTest);
    if (m_want.funcKnown) applyBlendFunc(m_want.src, m_want.dst);
    if (m_want.colorKnown) applyColor(m_want.color);
}

void QuadRenderer::resetStateCache() {
    // The wishes are dropped along with the record, so flushState sends nothing until a state is
    // asked for again.
    m_want = State();
    m_have = State();
    m_texKnown = false;
    m_preparedKnown = false;
    m_clamped.clear();
}

void QuadRenderer::bindTexture(unsigned int texId) {
    if (m_texKnown && m_boundTex == texId) return;
    glBindTexture(GL_TEXTURE_2D, texId);
    m_texKnown = true;
    m_boundTex = texId;
}

void QuadRenderer::prepareTexture(unsigned int texId) {
    auto at = std::lower_bound(m_clamped.begin(), m_clamped.end(), texId);
    if (at == m_clamped.end() || *at != texId) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // lower_bound gave the place where the name belongs, so inserting there keeps the vector
        // sorted for the next search.
        m_clamped.insert(at, texId);
    }
    m_preparedKnown = true;
    m_prepared = texId;
}

void QuadRenderer::textureDeleted(unsigned int texId) {
    // GL binds texture 0 in place of a deleted bound texture.
    if (m_texKnown && m_boundTex == texId) m_boundTex = 0;
    // GL may hand the same name to a new texture, which starts with the default repeat wrap. Both
    // the name here and the m_prepared shortcut must go, or the new texture would never be
    // clamped.
    auto at = std::lower_bound(m_clamped.begin(), m_clamped.end(), texId);
    if (at != m_clamped.end() && *at == texId) m_clamped.erase(at);
    if (m_prepared == texId) m_preparedKnown = false;
}

void QuadRenderer::setCapability(unsigned int cap, bool on) {
    signed char value = on ? 1 : 0;
    switch (cap) {
        case GL_BLEND:
            // The wish is updated as well as the context; otherwise the next flushState would
            // switch back to the older wish.
            m_want.blend = value;
            applyCapability(cap, value, m_have.blend);
            return;
        case GL_ALPHA_TEST:
            m_want.alphaTest = value;
            applyCapability(cap, value, m_have.alphaTest);
            return;
        case GL_DEPTH_TEST:
            m_want.depthTest = value;
            applyCapability(cap, value, m_have.depthTest);
            return;
        default:
            if (on) glEnable(cap);
            else glDisable(cap);
    }
}

void QuadRenderer::setBlendFunc(unsigned int src, unsigned int dst) {
    m_want.funcKnown = true;
    m_want.src = src;
    m_want.dst = dst;
    applyBlendFunc(src, dst);
}

void QuadRenderer::setColor(float r, float g, float b, float a) {
    const float c[4] = {r, g, b, a};
    m_want.colorKnown = true;
    std::copy(c, c + 4, m_want.color);
    applyColor(c);
}

// Only m_have is touched: the wanted colour survives, and the next flushState sends it again.
void QuadRenderer::colorUnknown() { m_have.colorKnown = false; }

// ---- for engine code -------------------------------------------------------------------

void setGLEnabled(unsigned int cap, bool on) {
    if (QuadRenderer* q = QuadRenderer::getSingletonPtr()) q->setCapability(cap, on);
    else if (on) glEnable(cap);
    else glDisable(cap);
}

void setGLBlendFunc(unsigned int src, unsigned int dst) {
    if (QuadRenderer* q = QuadRenderer::getSingletonPtr()) q->setBlendFunc(src, dst);
    else glBlendFunc(src, dst);
}

void setGLColor(float r, float g, float b, float a) {
    if (QuadRenderer* q = QuadRenderer::getSingletonPtr()) q->setColor(r, g, b, a);
    else glColor4f(r, g, b, a);
}

void bindGLTexture(unsigned int texId) {
    if (QuadRenderer* q = QuadRenderer::getSingletonPtr()) q->bindTexture(texId);
    else glBindTexture(GL_TEXTURE_2D, texId);
}

void deleteGLTexture(unsigned int texId) {
    GLuint id = texId;
    glDeleteTextures(1, &id);
    if (QuadRenderer* q = QuadRenderer::getSingletonPtr()) q->textureDeleted(texId);
}

void flushGLState() {
    // Without a renderer nothing is pending, since the setters above went straight to GL.
    if (QuadRenderer* q = QuadRenderer::getSingletonPtr()) q->flushState();
}

void forgetGLColor() {
    if (QuadRenderer* q = QuadRenderer::getSingletonPtr()) q->colorUnknown();
}

void forgetGLTextureBinding() {
    if (QuadRenderer* q = QuadRenderer::getSingletonPtr()) q->bindingUnknown();
}

}  // namespace Zem
