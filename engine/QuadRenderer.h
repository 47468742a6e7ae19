#pragma once
// Draws one textured quad at a time with the fixed-function pipeline, and switches between
// the default drawing state and the blended state of fading drawables.
//
// The renderer keeps a record of the drawing state it last gave the context (bound texture,
// blending, alpha and depth tests, blend function, current colour, the wrap mode of each
// texture) and sets only what differs. enableBlend and disableBlend take effect at the next
// draw, so a run of blended sprites switches nothing between them. Engine code changes
// these states only through the functions at the end of this header, and a draw of its own
// (not renderQuad) calls flushState() first; state changed behind the renderer's back needs
// resetStateCache().
#include <vector>

#include "engine/Geometry.h"
#include "engine/Singleton.h"

namespace Zem {

// One quad as renderQuad drew it, with the GL state it was drawn in (for a benchmark that
// draws the same quads with plain GL).
struct QuadRecord {
    unsigned int texId = 0;
    RectTexCoordInfo tex;
    Vector2 pos, size;
    float depth = 0, rotation = 0;
    bool mirror = false;
    bool blend = false, alphaTest = false, depthTest = false;
    int blendSrc = 0, blendDst = 0;
    float color[4] = {1, 1, 1, 1};
    float projection[16] = {};
};

// One draw of triangles from an interleaved vertex array (a particle system's batch) as it
// was drawn: its vertices and indices, the GL state and both matrices (for the same benchmark).
struct BatchRecord {
    std::size_t afterQuads = 0;  // the quads recorded before it
    unsigned int texId = 0;
    bool blend = false, alphaTest = false, depthTest = false;
    int blendSrc = 0, blendDst = 0;
    float modelview[16] = {}, projection[16] = {};
    int stride = 0, positionOffset = 0, colorOffset = 0, texCoordOffset = 0;
    std::vector<unsigned char> vertices;
    std::vector<unsigned short> indices;
};

class QuadRenderer : public Singleton<QuadRenderer> {
public:
    QuadRenderer();

    void setSpriteMode();
    // Box by bottom-left corner and size; texCoords are eight floats in the corner order
    // top-left, top-right, bottom-left, bottom-right.
    void renderQuad(unsigned int texId, float const* texCoords, Vector2 const& pos, Vector2 const& size, float depth,
                    bool mirror, float rotation);
    void renderQuad(unsigned int texId, float const* texCoords, Rectangle const& rect, float depth, bool mirror,
                    float rotation);
    void renderQuad(unsigned int texId, RectTexCoordInfo const& tex, Vector2 const& pos, Vector2 const& size,
                    float depth, bool mirror, float rotation) {
        renderQuad(texId, &tex.tlU, pos, size, depth, mirror, rotation);
    }

    void enableBlend(float alpha, bool additive, bool noDepthTest);
    void disableBlend();

    // A new GL context starts with none of the state set at start-up: texturing, the alpha
    // reference, the client arrays and the sprite quad. Called on the context re-creation path
    // after the director's default state, so the new context matches a first start.
    void restoreGLState();

    // Sets at once the states enableBlend and disableBlend asked for that the context lacks.
    void flushState();
    // Forgets what the context holds: a new context, or state changed behind the renderer.
    void resetStateCache();

    // The state setters behind the free functions below (each skips a value already set).
    void bindTexture(unsigned int texId);
    void textureDeleted(unsigned int texId);
    void setCapability(unsigned int cap, bool on);
    void setBlendFunc(unsigned int src, unsigned int dst);
    void setColor(float r, float g, float b, float a);
    // After a draw with a colour array the current colour is undefined.
    void colorUnknown();
    // A host bound textures itself.
    void bindingUnknown() { m_texKnown = false; }

    // Benchmarks: each renderQuad appends what it draws to `out` until called with null.
    void recordQuads(std::vector<QuadRecord>* out) { m_record = out; }
    // Benchmarks: batch draws (recordBatch) are appended to `out` until called with null.
    void recordBatches(std::vector<BatchRecord>* out) { m_batchRecord = out; }
    bool recordsBatches() const { return m_batchRecord != nullptr; }
    // A batch just drawn: `vertexCount` vertices of `stride` bytes (two floats of position,
    // four bytes of colour, two floats of texture coordinates at the given offsets) and
    // `indexCount` indices, in the GL state of the draw.
    void recordBatch(void const* vertices, int vertexCount, int stride, int positionOffset, int colorOffset,
                     int texCoordOffset, unsigned short const* indices, int indexCount);

private:
    // -1 unknown, 0 off, 1 on.
    struct State {
        signed char blend = -1, alphaTest = -1, depthTest = -1;
        bool funcKnown = false;
        unsigned int src = 0, dst = 0;
        bool colorKnown = false;
        float color[4] = {0, 0, 0, 0};
    };
    void applyCapability(unsigned int cap, signed char want, signed char& have);
    void applyBlendFunc(unsigned int src, unsigned int dst);
    void applyColor(float const* c);
    void prepareTexture(unsigned int texId);
    void record(unsigned int texId, float const* texCoords, Vector2 const& pos, Vector2 const& size, float depth,
                bool mirror, float rotation);

    State m_want;  // what the next draw needs
    State m_have;  // what the context holds
    bool m_texKnown = false;
    unsigned int m_boundTex = 0;
    // The texture of the last quad, its wrap mode set.
    bool m_preparedKnown = false;
    unsigned int m_prepared = 0;
    // Sorted names of the textures whose wrap mode is set (clamp to edge).
    std::vector<unsigned int> m_clamped;
    std::vector<QuadRecord>* m_record = nullptr;
    std::vector<BatchRecord>* m_batchRecord = nullptr;
};

// Drawing state for engine code, through the quad renderer's record when it exists (plain GL
// otherwise). Blending, alpha and depth tests go through the record; other capabilities are
// passed on.
void setGLEnabled(unsigned int cap, bool on);
void setGLBlendFunc(unsigned int src, unsigned int dst);
void setGLColor(float r, float g, float b, float a);
void bindGLTexture(unsigned int texId);
// Deletes one texture (its name may come back for a new texture).
void deleteGLTexture(unsigned int texId);
// A draw of the caller's own is next: the pending states are set.
void flushGLState();
// A host created or bound textures itself.
void forgetGLTextureBinding();
// A draw with a colour array left the current colour undefined.
void forgetGLColor();

}  // namespace Zem
