/*
 * An entity looks up its definition by name, retains the textures of all its animations, and shows
 * one frame of one animation through its AnimationState. Starting an animation registers the
 * entity with the scene for animating, while a fixed image or a finished animation takes it off
 * again. Each update advances the state and may chain to the next animation, and render draws the
 * current frame as a quad. Definition and texture info are held as plain pointers, so both must
 * outlive their use here.
 */
#include "engine/Entity.h"

#include <GLES/gl.h>

#include <cmath>
#include <cstdio>

#include "engine/QuadRenderer.h"
#include "engine/SceneManager.h"
#include "engine/Texture.h"

namespace Zem {

// ---- AnimationState -------------------------------------------------------------------

void AnimationState::setNewAnimInfo(AnimationInfo const* info, int loops) {
    // loopsLeft is also set for endless play, but update() does not count it down then.
    // frameInterval keeps its value across animations.
    loopForever = loops < 0;
    loopsLeft = loops;
    frame = 0;
    finished = false;
    frameTime = 0.0f;
    animation = info;
    texture = nullptr;
    frameWidth = frameHeight = 0.0f;
    if (!info) return;
    if (TextureManager* textures = TextureManager::getSingletonPtr()) texture = textures->getTextureInfo(info->texture);
    if (!texture) return;
    std::size_t n = info->frames.size();
    // Frames are equal strips of the texture's width: 256 pixels with 4 frames gives 64. The
    // fallback to 1 avoids dividing by zero when there are no frames.
    frameWidth = static_cast<float>(texture->width) / static_cast<float>(n ? n : 1);
    frameHeight = static_cast<float>(texture->height);
}

void AnimationState::update(float dt) {
    std::size_t n = frameCount();
    if (n == 0) return;
    frameTime += dt;
    if (frameTime < frameInterval) return;
    // The surplus time is dropped, so one call advances at most one frame: 0.6 s at an interval of
    // 0.25 still moves on by one.
    frameTime = 0.0f;
    ++frame;
    if (frame < n) return;
    if (loopForever) {
        frame = 0;
        return;
    }
    // Reached after the last frame of a pass. With 3 frames and loops = 2, frames 0 to 2 play
    // twice, then the state finishes and stays on frame 2. Loops = 0 also ends after one pass.
    --loopsLeft;
    if (loopsLeft <= 0) {
        finished = true;
        frame = static_cast<unsigned int>(n - 1);
    } else {
        frame = 0;
    }
}

// ---- Entity ---------------------------------------------------------------------------

Entity::Entity(SceneManager* scene, std::string const& name, std::string const& definition, Vector2 const& position,
               float depth) {
    m_scene = scene;
    m_name = name;
    m_position = position;
    m_depth = depth;
    init(definition, true);
}

Entity::Entity(SceneManager* scene, std::string const& name, std::string const& definition, Vector2 const& position,
               Vector2 const& size, float depth) {
    m_scene = scene;
    m_name = name;
    m_position = position;
    m_size = size;
    m_depth = depth;
    init(definition, false);
}

void Entity::init(std::string const& definition, bool autoSize) {
    m_autoSize = autoSize;
    if (EntityInfoManager* infos = EntityInfoManager::getSingletonPtr()) m_definition = infos->getEntityInfo(definition);
    // Must come before setNewAnimInfo, which expects the texture to be registered already.
    retainResource();
    m_still = true;
    // An unknown definition leaves an entity that exists but draws nothing.
    if (!m_definition) return;
    if (AnimationInfo const* still = m_definition->getAnimationInfo("Static")) {
        m_state.setNewAnimInfo(still, 1);
        if (autoSize) m_size = Vector2(m_state.frameWidth, m_state.frameHeight);
    }
}

// In a destructor the virtual call resolves to Entity's own version, not to an override in a
// derived class.
Entity::~Entity() { releaseResource(); }

void Entity::retainResource() {
    if (!m_definition) return;
    TextureManager* textures = TextureManager::getSingletonPtr();
    CacheSystem* cache = CacheSystem::getSingletonPtr();
    // Textures of all animations are retained up front, so switching animation later needs no
    // retain or release.
    for (auto const& entry : m_definition->getAnimations()) {
        if (textures) textures->retainTex(entry.second.texture);
        if (cache) cache->cache(entry.second.texture);
    }
}

void Entity::releaseResource() {
    if (!m_definition) return;
    if (TextureManager* textures = TextureManager::getSingletonPtr())
        for (auto const& entry : m_definition->getAnimations()) textures->releaseTex(entry.second.texture);
}

// An unknown animation leaves the current picture and playback as they are. The entity's size is
// not adapted to the new image, even with autoSize.
void Entity::setImage(std::string const& animation, unsigned int frame) {
    AnimationInfo const* info = m_definition ? m_definition->getAnimationInfo(animation) : nullptr;
    if (!info) return;
    m_state.setNewAnimInfo(info, 0);
    if (frame < m_state.frameCount()) m_state.frame = frame;
    m_still = true;
    if (m_scene) m_scene->stopAnimateEntity(this);
}

void Entity::startAnimation(std::string const& animation, int loops) {
    AnimationInfo const* info = m_definition ? m_definition->getAnimationInfo(animation) : nullptr;
    if (!info) return;
    m_state.setNewAnimInfo(info, loops);
    m_still = false;
    if (m_scene) m_scene->animateEntity(this);
    // With autoSize on, this replaces a size set earlier, for example by setSizeByWidth.
    if (m_autoSize) m_size = Vector2(m_state.frameWidth, m_state.frameHeight);
}

void Entity::update(float dt) {
    // Animation time stands still while the entity is hidden.
    if (!m_visible) return;
    m_state.update(dt);
    if (!m_state.finished) return;
    // Removal comes before the next start, because startAnimation puts the entity back on the
    // scene's list; the other order would take it off again. The follow-up loops forever.
    if (m_scene) m_scene->stopAnimateEntity(this);
    if (!m_nextAnimation.empty()) startAnimation(m_nextAnimation, -1);
}

void Entity::render() {
    if (!m_visible || !m_state.animation || !m_state.texture || m_state.texture->texId == 0) return;
    if (m_state.frame >= m_state.frameCount()) return;
    QuadRenderer* quads = QuadRenderer::getSingletonPtr();
    if (!quads) return;
    Vector2 pos = m_position;
    // The scene projection subtracts the camera origin, so adding it here keeps the entity at a
    // fixed place on the screen.
    if (m_screenFixed && m_scene) pos += m_scene->getCamera().getOrigin();
    quads->enableBlend(m_alpha, false, true);
    if (m_clip) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(m_clipRect.left), static_cast<GLint>(m_clipRect.bottom),
                  static_cast<GLsizei>(m_clipRect.right - m_clipRect.left),
                  static_cast<GLsizei>(m_clipRect.top - m_clipRect.bottom));
    }
    quads->renderQuad(m_state.texture->texId, m_state.animation->frames[m_state.frame], pos, m_size, m_depth, m_mirror,
                      m_rotation);
    quads->disableBlend();
    if (m_clip) glDisable(GL_SCISSOR_TEST);
}

// With a 64x32 frame, width 100 gives height 50.
void Entity::setSizeByWidth(float width) {
    if (m_state.frameWidth <= 0.0f) return;  // no frame size to keep the shape of
    m_size = Vector2(width, width * m_state.frameHeight / m_state.frameWidth);
}

// Instead of rotating the box, the point is turned back around the box centre by the entity's
// angle. For a 4x2 box at (0, 0) rotated 90 degrees, (2, 2.5) turns to about (3.5, 1), which is
// inside.
bool Entity::isPosIn(Vector2 const& p) const {
    Vector2 c = m_position + m_size * 0.5f;
    float a = -m_rotation * 3.1416f / 180.0f;
    float dx = p.x - c.x, dy = p.y - c.y;
    Vector2 q(c.x + std::cos(a) * dx - std::sin(a) * dy, c.y + std::sin(a) * dx + std::cos(a) * dy);
    return m_position.x <= q.x && q.x <= m_position.x + m_size.x && m_position.y <= q.y &&
           q.y <= m_position.y + m_size.y;
}

std::string Entity::genRandName() {
    static int s_counter = 0;
    static char s_buffer[30];
    // The longest int still fits the buffer, and the caller gets its own string copy.
    std::snprintf(s_buffer, sizeof s_buffer, "_autoGenEnt_%d", ++s_counter);
    return s_buffer;
}

}  // namespace Zem
