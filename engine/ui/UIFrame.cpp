/*
 * Draws a textured rectangle and manages its hold on the texture, which is retained and released
 * by name. The constructor retains the texture and keeps the info pointer found for it; render
 * draws from that pointer, and the destructor gives the texture back. The free functions do the
 * rectangle arithmetic behind the frame's placement setters, and labels use them as well.
 */
#include "engine/ui/UIFrame.h"

#include <cstdio>

#include "engine/QuadRenderer.h"
#include "engine/Texture.h"

namespace Zem {

// Despite the name nothing is random: a counter makes each name new, the first being
// "_autoGenUI_1". The result points into one static buffer that the next call overwrites, so a
// caller must copy it at once.
const char* IUIComponent::genRandName() {
    static int s_counter = 0;
    static char s_buffer[40];
    std::snprintf(s_buffer, sizeof s_buffer, "_autoGenUI_%d", ++s_counter);
    return s_buffer;
}

// Rectangle takes left, right, top, bottom. A 100 by 50 rectangle placed at (10, 20) becomes (10,
// 110, 70, 20).
void placeAt(Rectangle& r, Vector2 const& p) {
    const Vector2 s = r.size();
    r = Rectangle(p.x, p.x + s.x, p.y + s.y, p.y);
}

void resizeTo(Rectangle& r, Vector2 const& s) { r = Rectangle(r.left, r.left + s.x, r.bottom + s.y, r.bottom); }

void centreAt(Rectangle& r, Vector2 const& c) {
    const Vector2 s = r.size();
    placeAt(r, Vector2(c.x - s.x * 0.5f, c.y - s.y * 0.5f));
}

namespace {
TextureInfo const* retainAndFind(std::string const& name) {
    TextureManager* textures = TextureManager::getSingletonPtr();
    if (!textures) return nullptr;
    // Retained before the lookup, so that the info is asked for only once the texture is held.
    textures->retainTex(name);
    if (CacheSystem* cache = CacheSystem::getSingletonPtr()) cache->cache(name);
    return textures->getTextureInfo(name);
}
}  // namespace

UIFrame::UIFrame(std::string const& texture, RectTexCoordInfo const& coords, Rectangle const& placement, float depth)
    : m_textureName(texture), m_coords(coords), m_placement(placement) {
    m_depth = depth;
    retainResource();
}

UIFrame::~UIFrame() { releaseResource(); }

void UIFrame::retainResource() { m_texture = retainAndFind(m_textureName); }

void UIFrame::releaseResource() {
    // A non-null pointer marks a held texture, so the destructor does nothing more after an
    // explicit release.
    if (!m_texture) return;
    if (TextureManager* textures = TextureManager::getSingletonPtr()) textures->releaseTex(m_textureName);
    m_texture = nullptr;
}

void UIFrame::setTexture(std::string const& texture) {
    if (texture == m_textureName) return;
    TextureManager* textures = TextureManager::getSingletonPtr();
    if (!textures) return;
    // The new picture first: the old one may be the same file under a cache entry.
    textures->retainTex(texture);
    if (m_texture) textures->releaseTex(m_textureName);
    m_textureName = texture;
    m_texture = textures->getTextureInfo(texture);
    if (CacheSystem* cache = CacheSystem::getSingletonPtr()) cache->cache(texture);
}

void UIFrame::setPosition(Vector2 const& p) { placeAt(m_placement, p); }
void UIFrame::setSize(Vector2 const& s) { resizeTo(m_placement, s); }
void UIFrame::setCenter(Vector2 const& c) { centreAt(m_placement, c); }
void UIFrame::move(Vector2 const& d) { placeAt(m_placement, m_placement.position() + d); }

void UIFrame::setSizeByWidth(float w) {
    // Without a loaded picture the size stays as it is, and a width of zero never reaches the
    // division. A 256 by 128 picture with w = 100 gives a height of 50.
    if (!m_texture || m_texture->width <= 0) return;
    setSize(Vector2(w, w * m_texture->height / m_texture->width));
}

void UIFrame::render() {
    QuadRenderer* quads = QuadRenderer::getSingletonPtr();
    if (!quads || !m_texture || !m_texture->texId) return;
    quads->enableBlend(m_alpha, m_additive, true);
    quads->renderQuad(m_texture->texId, m_coords, m_placement.position(), m_placement.size(), m_depth, m_mirror,
                      m_rotation);
    // Blending is switched off again so that it does not carry over into whatever is drawn next.
    quads->disableBlend();
}

}  // namespace Zem
