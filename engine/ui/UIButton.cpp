/*
 * Draws a button as a textured quad with a centred caption, shifts it while it is pressed and runs
 * its action on release. The texture is held by name through TextureManager, and a retain is
 * balanced by a release when the texture changes or the button goes. The caption is an entry in
 * TextManager, either registered by the button under a generated name or registered elsewhere and
 * only referred to; m_ownsCaption tells the two apart.
 */
#include "engine/ui/UIButton.h"

#include <GLES/gl.h>

#include "engine/QuadRenderer.h"
#include "engine/Texture.h"
#include "engine/ui/UIFrame.h"

namespace Zem {

namespace {
const Vector2 kPressedShift(2.0f, -2.0f);
}

void UIButton::init() { retainResource(); }

UIButton::~UIButton() {
    // The button owns its action, so the functor must not be shared with another button or deleted
    // elsewhere.
    delete m_action;
    releaseResource();
}

void UIButton::retainResource() {
    TextureManager* textures = TextureManager::getSingletonPtr();
    if (!textures) return;
    textures->retainTex(m_textureName);
    m_texture = textures->getTextureInfo(m_textureName);
    if (CacheSystem* cache = CacheSystem::getSingletonPtr()) cache->cache(m_textureName);
}

void UIButton::releaseResource() {
    // A non-null m_texture marks a held reference; clearing it makes a second call release
    // nothing.
    if (m_texture) {
        if (TextureManager* textures = TextureManager::getSingletonPtr()) textures->releaseTex(m_textureName);
        m_texture = nullptr;
    }
    dropCaption();
}

// Removes the text entry only if this button registered it. A name given through setTextInfo is
// merely forgotten, since other users may still draw that entry.
void UIButton::dropCaption() {
    if (m_ownsCaption)
        if (TextManager* texts = TextManager::getSingletonPtr()) texts->removeTextInfo(m_captionName);
    m_ownsCaption = false;
    m_captionName.clear();
}

void UIButton::setTextureInfo(std::string const& texture) {
    if (texture == m_textureName) return;
    TextureManager* textures = TextureManager::getSingletonPtr();
    if (!textures) return;
    // Has to run while m_textureName still holds the old name, or the wrong texture would be
    // released.
    if (m_texture) textures->releaseTex(m_textureName);
    m_textureName = texture;
    textures->retainTex(texture);
    m_texture = textures->getTextureInfo(texture);
    if (CacheSystem* cache = CacheSystem::getSingletonPtr()) cache->cache(texture);
}

void UIButton::setText(std::string const& caption) {
    if (caption == m_caption) return;
    m_caption = caption;
    registerCaption();
}

void UIButton::setStyleTextInfo(TextInfo const& style) {
    m_captionStyle = style;
    registerCaption();
}

// Replaces the entry instead of editing it: the old one goes first, then the text is added under a
// fresh name. An empty caption leaves the button without an entry, and a name set through
// setTextInfo is dropped too.
void UIButton::registerCaption() {
    dropCaption();
    if (m_caption.empty()) return;
    TextManager* texts = TextManager::getSingletonPtr();
    if (!texts) return;
    m_captionName = genRandName();
    texts->addTextInfo(m_captionName, m_caption, m_captionStyle);
    m_ownsCaption = true;
}

void UIButton::setTextInfo(std::string const& name) {
    dropCaption();
    m_captionName = name;
}

// Looked up by name at each use, so the button keeps no pointer that could go stale when the entry
// is removed.
TextInfo const* UIButton::getCaptionEntry() const {
    TextManager const* texts = TextManager::getSingletonPtr();
    return (texts && !m_captionName.empty()) ? texts->getTextInfo(m_captionName) : nullptr;
}

// All four edges count as inside. Y grows upwards here, with bottom the smaller value.
bool UIButton::contains(Vector2 const& p) const {
    return m_placement.left <= p.x && p.x <= m_placement.right && m_placement.bottom <= p.y &&
           p.y <= m_placement.top;
}

void UIButton::setPosition(Vector2 const& p) { placeAt(m_placement, p); }
void UIButton::setSize(Vector2 const& s) { resizeTo(m_placement, s); }
void UIButton::setCenter(Vector2 const& c) { centreAt(m_placement, c); }
void UIButton::move(Vector2 const& d) { placeAt(m_placement, m_placement.position() + d); }

bool UIButton::onTouchDown(float, float) {
    // The flag keeps a second touch without a release from shifting the button twice. The
    // placement itself moves, so contains() tests the shifted rectangle meanwhile.
    if (!m_shifted) move(kPressedShift);
    m_shifted = true;
    return true;
}

// Takes back the shift without running the action; does nothing when the button is not pressed.
void UIButton::cancelPress() {
    if (m_shifted) move(Vector2(0.0f, 0.0f) - kPressedShift);
    m_shifted = false;
}

bool UIButton::onTouchUp(float, float) {
    // Comes before the action because the button may no longer exist afterwards.
    cancelPress();
    // The action may delete this button, its window or the screen: nothing of the button
    // is touched after the call.
    UIFunctor* action = m_action;
    if (action) (*action)(this);
    return true;
}

// Splits the spare room evenly: left 100, width 200 and a text 80 wide give 100 + (200 - 80) / 2 =
// 160 before the offset. Without an entry the text size is zero and the result is the centre.
Vector2 UIButton::getCaptionPosition() const {
    TextInfo const* entry = getCaptionEntry();
    const Vector2 text = entry ? entry->size : Vector2();
    return Vector2(m_placement.left + m_captionOffset.x + (m_placement.width() - text.x) / 2.0f,
                   m_placement.bottom + m_captionOffset.y + (m_placement.height() - text.y) / 2.0f);
}

void UIButton::render() {
    QuadRenderer* quads = QuadRenderer::getSingletonPtr();
    if (!quads) return;
    if (m_texture && m_texture->texId) {
        quads->enableBlend(m_alpha, false, true);
        quads->renderQuad(m_texture->texId, m_coords, m_placement.position(), m_placement.size(), 90.0f, false,
                          m_rotation);
        quads->disableBlend();
    }
    if (TextInfo const* entry = getCaptionEntry()) {
        // With the alpha test on, faint pixels of the glyphs could be discarded. It is enabled
        // again afterwards for whatever is drawn next.
        setGLEnabled(GL_ALPHA_TEST, false);
        TextManager::getSingleton().drawText(*entry, getCaptionPosition(), entry->size, 1.0f, 1.0f, 0.0f);
        setGLEnabled(GL_ALPHA_TEST, true);
    }
}

}  // namespace Zem
