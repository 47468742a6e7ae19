#pragma once
// Draws one textured quad at a time with the fixed-function pipeline, and switches between
// the default drawing state and the blended state of fading drawables.
#include "engine/Geometry.h"
#include "engine/Singleton.h"

namespace Zem {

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
};

}  // namespace Zem
