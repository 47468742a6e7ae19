/*
 * Simulates particles on the CPU and draws them as one batch of textured quads. An emitter's
 * initWithTotalParticles allocates the pool and then applies its preset, in that order because the
 * allocation step resets flags; after that each update emits, ages and moves particles, and render
 * draws the result. Living particles fill the front of the pool, and m_particleIdx ties the one
 * being updated to its four vertices. Particle positions are relative to the emitter, whose own
 * position is added only when drawing. A refused or finished emitter raises m_readyToRemove
 * instead of deleting itself.
 */
#include "engine/QuadRenderer.h"
#include "engine/ParticleSystem.h"

#include <GLES/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <new>

#include "engine/Texture.h"
#include "engine/services/Platform.h"

namespace Zem {

// Two position floats, four colour bytes and two texture floats: 8 + 4 + 8. The size is the stride
// given to OpenGL in render().
static_assert(sizeof(ParticleVertex) == 20, "particle vertices are 20 bytes");

namespace {

// Uniform in [-1, 1) from the process-wide generator.
float random11() { return 2.0f * static_cast<float>(static_cast<double>(lrand48()) / 2147483648.0) - 1.0f; }

// The result lies within v on either side of x, so a variance is a half-width: 5 with variance 2
// gives 3 to 7.
float vary(float x, float v) { return x + v * random11(); }

float clamp01(float x) { return std::min(1.0f, std::max(0.0f, x)); }

// Each channel varies on its own and is clamped afterwards: 0.7 with variance 0.5 spans 0.2 to
// 1.2, and everything above 1 becomes 1.
Color varyColor(Color const& c, Color const& v) {
    Color out;
    out.r = clamp01(vary(c.r, v.r));
    out.g = clamp01(vary(c.g, v.g));
    out.b = clamp01(vary(c.b, v.b));
    out.a = clamp01(vary(c.a, v.a));
    return out;
}

// Truncates, so 0.5 becomes 127. The input has to stay within 0 to 1, because converting a float
// outside the byte's range is undefined; interpolating between two clamped colours keeps it there.
unsigned char colorByte(float c) { return static_cast<unsigned char>(c * 255.0f); }

int s_nameCounter = 0;

}  // namespace

ParticleSystem::ParticleSystem(SceneManager* scene, std::string const& name, Vector2 const& position)
    : m_blendSrc(GL_ONE), m_blendDst(GL_ONE_MINUS_SRC_ALPHA) {
    m_scene = scene;
    m_name = name;
    m_position = position;
    m_size = Vector2(100.0f, 100.0f);
    m_depth = 10.0f;
}

ParticleSystem::~ParticleSystem() {
    delete[] m_particles;
    m_particles = nullptr;
    if (m_textureInfo && m_textureInfo->texId != 0) {
        if (TextureManager* textures = TextureManager::getSingletonPtr()) textures->releaseTex(m_textureName);
    }
}

std::string ParticleSystem::genRandName() { return createStringFromFormat("_autoGenPS_%d", ++s_nameCounter); }

// Zeroing both counts matters as much as freeing: update() and render() then find nothing to
// touch, and no particle can be emitted into the missing pool.
void ParticleSystem::freeArrays() {
    delete[] m_particles;
    m_particles = nullptr;
    m_totalParticles = 0;
    m_particleCount = 0;
}

bool ParticleSystem::initWithTotalParticles(unsigned int n) {
    freeArrays();
    m_isActive = true;
    m_blendSrc = GL_ONE;
    m_blendDst = GL_ONE_MINUS_SRC_ALPHA;
    m_isAutoRemoveOnFinish = false;
    m_readyToRemove = false;
    if (n > MAX_PARTICLES) {
        logString(createStringFromFormat("Particle system %s: capacity %u is above %u", m_name.c_str(), n, MAX_PARTICLES)
                      .c_str());
    } else {
        // The nothrow form returns null on failure, which leads to the refusal below instead of an
        // exception.
        m_particles = new (std::nothrow) Particle[n];
        if (m_particles) {
            m_totalParticles = n;
            return true;
        }
        logString(createStringFromFormat("Particle system %s: cannot allocate %u particles", m_name.c_str(), n).c_str());
    }
    // Refused: nothing to emit or draw; the scene removes the emitter after its next update.
    m_isActive = false;
    m_readyToRemove = true;
    return false;
}

void ParticleSystem::setTexture(std::string const& name) {
    // Setting the same name again must not take a second reference, as only one is given back
    // later.
    if (name == m_textureName) return;
    TextureManager* textures = TextureManager::getSingletonPtr();
    if (!textures) return;
    textures->retainTex(name);
    if (!m_textureName.empty()) textures->releaseTex(m_textureName);
    m_textureName = name;
    m_textureInfo = textures->getTextureInfo(name);
    if (CacheSystem* cache = CacheSystem::getSingletonPtr()) cache->cache(name);
}

bool ParticleSystem::addParticle() {
    if (isFull()) return false;
    initParticle(m_particles[m_particleCount]);
    ++m_particleCount;
    return true;
}

// Draws all random values once, at birth, and turns start and end values into rates per second.
// update() then only adds rate * dt: red going from 0.7 to 0.5 over 5 seconds changes by -0.04 per
// second.
void ParticleSystem::initParticle(Particle& p) {
    p.timeToLive = std::max(0.0f, vary(m_life, m_lifeVar));
    p.pos.x = m_sourcePosition.x + m_posVar.x * random11();
    p.pos.y = m_sourcePosition.y + m_posVar.y * random11();
    p.startPos = Vector2();

    // A particle without life dies at the next update: its rates do not matter.
    const float perSecond = p.timeToLive > 0.0f ? 1.0f / p.timeToLive : 0.0f;
    Color start = varyColor(m_startColor, m_startColorVar);
    Color end = varyColor(m_endColor, m_endColorVar);
    p.color = start;
    p.deltaColor = Color((end.r - start.r) * perSecond, (end.g - start.g) * perSecond, (end.b - start.b) * perSecond,
                         (end.a - start.a) * perSecond);

    float startSize = std::max(0.0f, vary(m_startSize, m_startSizeVar));
    p.size = startSize;
    // An end size of exactly -1 means the particle keeps its start size; its variance is then
    // ignored.
    if (m_endSize == -1.0f) {
        p.deltaSize = 0.0f;
    } else {
        float endSize = std::max(0.0f, vary(m_endSize, m_endSizeVar));
        p.deltaSize = (endSize - startSize) * perSecond;
    }

    p.rotation = vary(m_startSpin, m_startSpinVar);
    p.deltaRotation = (vary(m_endSpin, m_endSpinVar) - p.rotation) * perSecond;

    // Degrees to radians. With y up, 90 sends the particle upwards and -90 downwards; dir holds
    // the full velocity, not a unit vector.
    float a = vary(m_angle, m_angleVar) * 0.017453292f;
    float speed = vary(m_speed, m_speedVar);
    p.dir = Vector2(std::cos(a), std::sin(a)) * speed;
    p.radialAccel = vary(m_radialAccel, m_radialAccelVar);
    p.tangentialAccel = vary(m_tangentialAccel, m_tangentialAccelVar);
}

// Only emission ends; living particles go on until their time is up. Clearing the counter keeps
// leftover time from causing a burst after a restart.
void ParticleSystem::stopSystem() {
    m_isActive = false;
    m_elapsed = m_duration;
    m_emitCounter = 0.0f;
}

void ParticleSystem::resetSystem() {
    m_isActive = true;
    m_elapsed = 0.0f;
    // The particles are not removed here: with no life left they fail the test in the next
    // update(), which takes them out of the pool.
    for (unsigned int i = 0; i < m_particleCount; ++i) m_particles[i].timeToLive = 0.0f;
}

void ParticleSystem::setIsBlendAdditive(bool additive) {
    if (additive) {
        m_blendSrc = GL_SRC_ALPHA;
        m_blendDst = GL_ONE;
    } else {
        m_blendSrc = GL_ONE;
        m_blendDst = GL_ONE_MINUS_SRC_ALPHA;
    }
}

// The mode is read back from the two blend factors, so there is no separate flag to keep in step
// with them.
bool ParticleSystem::getIsBlendAdditive() const { return m_blendSrc == GL_SRC_ALPHA && m_blendDst == GL_ONE; }

void ParticleSystem::update(float dt) {
    // A zero rate would divide by zero below. It also halts m_elapsed, so such an emitter does not
    // reach its duration.
    if (m_isActive && m_emissionRate != 0.0f) {
        float rate = 1.0f / m_emissionRate;
        m_emitCounter += dt;
        // At 20 per second the interval is 0.05. With steps of 1/30 the first update emits
        // nothing, the second reaches 0.067, emits one and keeps 0.017. While the pool is full the
        // counter goes on growing, so slots that come free are refilled without waiting.
        while (m_particleCount < m_totalParticles && m_emitCounter > rate) {
            addParticle();
            m_emitCounter -= rate;
        }
        m_elapsed += dt;
        // A duration of -1 means the emitter runs until it is stopped.
        if (m_duration != -1.0f && m_elapsed > m_duration) stopSystem();
    }

    m_particleIdx = 0;
    while (m_particleIdx < m_particleCount) {
        Particle& p = m_particles[m_particleIdx];
        p.timeToLive -= dt;
        if (p.timeToLive > 0.0f) {
            Vector2 radial;
            float length = std::sqrt(p.pos.x * p.pos.x + p.pos.y * p.pos.y);
            // At the origin there is no outward direction; radial and tangential then stay zero
            // and gravity alone acts. Both directions are taken from the emitter's origin, not
            // from m_sourcePosition.
            if (length > 1e-8f) radial = Vector2(p.pos.x / length, p.pos.y / length);
            Vector2 tangential(-radial.y, radial.x);
            Vector2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + m_gravity;
            // Velocity changes first, and the position then uses the new velocity; swapping the
            // two lines would alter every path.
            p.dir += accel * dt;
            p.pos += p.dir * dt;
            p.color.r += p.deltaColor.r * dt;
            p.color.g += p.deltaColor.g * dt;
            p.color.b += p.deltaColor.b * dt;
            p.color.a += p.deltaColor.a * dt;
            p.size = std::max(0.0f, p.size + p.deltaSize * dt);
            p.rotation += p.deltaRotation * dt;
            // The quad is written at the current index, after any removals before it, so the quads
            // of the survivors stay packed from slot 0 on.
            updateQuadWithParticle(p, p.pos);
            ++m_particleIdx;
        } else {
            // The last particle fills the gap, and the index stays put so that the moved one is
            // updated in this same pass. Order in the pool is therefore not preserved.
            if (m_particleIdx != m_particleCount - 1) m_particles[m_particleIdx] = m_particles[m_particleCount - 1];
            --m_particleCount;
            if (m_particleCount == 0 && m_isAutoRemoveOnFinish) {
                m_readyToRemove = true;
                return;
            }
        }
    }
}

// ---- batched quads ----

ParticleSystemQuad::~ParticleSystemQuad() {
    delete[] m_vertices;
    delete[] m_indices;
}

void ParticleSystemQuad::freeArrays() {
    ParticleSystem::freeArrays();
    delete[] m_vertices;
    m_vertices = nullptr;
    delete[] m_indices;
    m_indices = nullptr;
}

bool ParticleSystemQuad::initWithTotalParticles(unsigned int n) {
    if (!ParticleSystem::initWithTotalParticles(n)) return false;
    m_vertices = new (std::nothrow) ParticleVertex[4 * static_cast<std::size_t>(n)]();
    m_indices = new (std::nothrow) unsigned short[6 * static_cast<std::size_t>(n)];
    if (!m_vertices || !m_indices) {
        logString(createStringFromFormat("Particle system %s: cannot allocate %u quads", m_name.c_str(), n).c_str());
        // Either array may have been allocated; deleting the null one is harmless. The particle
        // pool goes too, so no update can write quads without vertices.
        freeArrays();
        m_isActive = false;
        m_readyToRemove = true;
        return false;
    }
    // Set once for the full capacity, because updates rewrite only positions and colours.
    setWholeTextureCoords();
    for (unsigned int i = 0; i < n; ++i) {
        // Indices are 16-bit, so 4 * n may not exceed 65536, which allows at most 16384 particles.
        // Particle 1 gets 4, 5, 6 and 7, 6, 5: two triangles wound the same way that share the
        // diagonal.
        unsigned short base = static_cast<unsigned short>(4 * i);
        unsigned short* idx = m_indices + 6 * i;
        idx[0] = base;
        idx[1] = static_cast<unsigned short>(base + 1);
        idx[2] = static_cast<unsigned short>(base + 2);
        idx[3] = static_cast<unsigned short>(base + 3);
        idx[4] = static_cast<unsigned short>(base + 2);
        idx[5] = static_cast<unsigned short>(base + 1);
    }
    return true;
}

void ParticleSystemQuad::setWholeTextureCoords() {
    // The image upright: bottom vertices v = 1, top v = 0; left u = 0, right u = 1.
    for (unsigned int i = 0; i < m_totalParticles; ++i) {
        ParticleVertex* q = m_vertices + 4 * i;
        q[0].u = 0.0f, q[0].v = 1.0f;
        q[1].u = 1.0f, q[1].v = 1.0f;
        q[2].u = 0.0f, q[2].v = 0.0f;
        q[3].u = 1.0f, q[3].v = 0.0f;
    }
}

void ParticleSystemQuad::setTexture(std::string const& name) {
    TextureManager* textures = TextureManager::getSingletonPtr();
    if (!textures) return;
    // A moment's reference so the picture is loaded while the coordinates are set.
    textures->retainTex(name);
    ParticleSystem::setTexture(name);
    // Before initialisation there are no vertices yet; initWithTotalParticles sets the coordinates
    // itself, so the two calls may come in either order.
    if (m_vertices) setWholeTextureCoords();
    textures->releaseTex(name);
}

// Relies on update() having set m_particleIdx to this particle's slot.
void ParticleSystemQuad::updateQuadWithParticle(Particle const& p, Vector2 const& pos) {
    ParticleVertex* q = m_vertices + 4 * m_particleIdx;
    unsigned char r = colorByte(p.color.r), g = colorByte(p.color.g), b = colorByte(p.color.b),
                  a = colorByte(p.color.a);
    for (int i = 0; i < 4; ++i) q[i].r = r, q[i].g = g, q[i].b = b, q[i].a = a;

    const float half = p.size * 0.5f;
    // Corner offsets in slot order: bottom-left, bottom-right, top-left, top-right.
    const float dx[4] = {-half, half, -half, half};
    const float dy[4] = {-half, -half, half, half};
    if (p.rotation != 0.0f) {
        // The minus sign makes positive angles turn clockwise with y up: at 90 degrees the
        // top-right corner (h, h) moves to (h, -h).
        const float rad = -p.rotation * 0.017453292f;
        const float c = std::cos(rad), s = std::sin(rad);
        for (int i = 0; i < 4; ++i) {
            q[i].x = pos.x + dx[i] * c - dy[i] * s;
            q[i].y = pos.y + dx[i] * s + dy[i] * c;
        }
    } else {
        for (int i = 0; i < 4; ++i) {
            q[i].x = pos.x + dx[i];
            q[i].y = pos.y + dy[i];
        }
    }
}

void ParticleSystemQuad::render() {
    if (!m_vertices || m_particleCount == 0) return;
    Vector2 p = m_position;
    // Works on a copy, so the camera offset does not pile up in m_position from frame to frame.
    if (m_screenFixed && m_scene) p += m_scene->getCamera().getOrigin();

    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnable(GL_TEXTURE_2D);
    setGLEnabled(GL_BLEND, true);
    setGLEnabled(GL_ALPHA_TEST, false);

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The translation carries the whole batch, so moving the emitter also moves particles already
    // in flight.
    glTranslatef(p.x, p.y, m_depth);

    bindGLTexture(m_textureInfo ? m_textureInfo->texId : 0);
    setGLBlendFunc(m_blendSrc, m_blendDst);
    flushGLState();
    const GLsizei stride = sizeof(ParticleVertex);
    // The three pointers lead into one interleaved array and differ only in their start.
    glVertexPointer(2, GL_FLOAT, stride, &m_vertices[0].x);
    glColorPointer(4, GL_UNSIGNED_BYTE, stride, &m_vertices[0].r);
    glTexCoordPointer(2, GL_FLOAT, stride, &m_vertices[0].u);
    // Draws the living front of the pool only: 3 particles take 18 indices and 12 vertices.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_particleCount * 6), GL_UNSIGNED_SHORT, m_indices);
    if (QuadRenderer* quads = QuadRenderer::getSingletonPtr(); quads && quads->recordsBatches())
        quads->recordBatch(m_vertices, static_cast<int>(m_particleCount * 4), stride, offsetof(ParticleVertex, x),
                           offsetof(ParticleVertex, r), offsetof(ParticleVertex, u), m_indices,
                           static_cast<int>(m_particleCount * 6));

    // Puts back the normal blend factors, so an additive emitter does not affect what is drawn
    // next.
    setGLBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisableClientState(GL_COLOR_ARRAY);
    forgetGLColor();  // the colour array leaves the current colour undefined
}

// ---- presets ----

namespace {
// The presets below fill this by position, so a field moved or inserted here shifts their values
// without an error wherever the types still fit.
struct Preset {
    float duration;
    Vector2 gravity;
    float speed, speedVar;
    float radial, radialVar;
    float tangential, tangentialVar;
    float angle, angleVar;
    Vector2 posVar;
    float life, lifeVar;
    float startSize, startSizeVar;
    Color startColor, startColorVar, endColor, endColorVar;
};

// Size stays constant, as the end size is always -1. The emission rate is passed separately
// because the explosion derives it from its capacity. Spin and source position are left as they
// are.
void apply(ParticleSystem& ps, Preset const& p, float emissionRate) {
    ps.setDuration(p.duration);
    ps.setGravity(p.gravity);
    ps.setSpeed(p.speed);
    ps.setSpeedVar(p.speedVar);
    ps.setRadialAccel(p.radial);
    ps.setRadialAccelVar(p.radialVar);
    ps.setTangentialAccel(p.tangential);
    ps.setTangentialAccelVar(p.tangentialVar);
    ps.setAngle(p.angle);
    ps.setAngleVar(p.angleVar);
    ps.setPosVar(p.posVar);
    ps.setLife(p.life);
    ps.setLifeVar(p.lifeVar);
    ps.setStartSize(p.startSize);
    ps.setStartSizeVar(p.startSizeVar);
    ps.setEndSize(-1.0f);
    ps.setEndSizeVar(0.0f);
    ps.setStartColor(p.startColor);
    ps.setStartColorVar(p.startColorVar);
    ps.setEndColor(p.endColor);
    ps.setEndColorVar(p.endColorVar);
    ps.setEmissionRate(emissionRate);
    ps.setIsBlendAdditive(false);
}
}  // namespace

bool ParticleExplosion::initWithTotalParticles(unsigned int n) {
    if (!ParticleSystemQuad::initWithTotalParticles(n)) return false;
    // 90 degrees with a variance of 360 covers every direction.
    static const Preset kExplosion = {0.1f,        {0.0f, -30.0f}, 70.0f, 40.0f, 0.0f, 0.0f, 0.0f, 0.0f, 90.0f, 360.0f,
                                      {0.0f, 0.0f}, 5.0f,          2.0f,  15.0f, 10.0f,
                                      {0.7f, 0.1f, 0.2f, 1.0f},     {0.5f, 0.5f, 0.5f, 0.0f},
                                      {0.5f, 0.5f, 0.5f, 0.0f},     {0.5f, 0.5f, 0.5f, 0.0f}};
    // Emits the whole capacity within the 0.1 second duration: 200 particles make 2000 per second,
    // about 66 per step of 1/30. Lives of 3 seconds or more keep slots from coming free during the
    // burst.
    apply(*this, kExplosion, static_cast<float>(n) / 0.1f);
    // Has to follow the base initialisation, which clears this flag.
    setIsAutoRemoveOnFinish(true);
    return true;
}

bool ParticleSnow::initWithTotalParticles(unsigned int n) {
    if (!ParticleSystemQuad::initWithTotalParticles(n)) return false;
    static const Preset kSnow = {-1.0f,         {0.0f, -1.0f}, 5.0f,  1.0f, 0.0f, 1.0f, 0.0f, 1.0f, -90.0f, 5.0f,
                                 {240.0f, 0.0f}, 45.0f,         15.0f, 10.0f, 5.0f,
                                 {1.0f, 1.0f, 1.0f, 1.0f},      {0.0f, 0.0f, 0.0f, 0.0f},
                                 {1.0f, 1.0f, 1.0f, 0.0f},      {0.0f, 0.0f, 0.0f, 0.0f}};
    // 10 per second with a mean life of 45 seconds tends towards 450 living flakes; a smaller
    // capacity caps the number and thins the snow.
    apply(*this, kSnow, 10.0f);
    return true;
}

bool ParticleRain::initWithTotalParticles(unsigned int n) {
    if (!ParticleSystemQuad::initWithTotalParticles(n)) return false;
    static const Preset kRain = {-1.0f,         {10.0f, -10.0f}, 130.0f, 30.0f, 0.0f, 1.0f, 0.0f, 1.0f, -90.0f, 5.0f,
                                 {240.0f, 0.0f}, 4.5f,            0.0f,   4.0f,  2.0f,
                                 {0.7f, 0.8f, 1.0f, 1.0f},        {0.0f, 0.0f, 0.0f, 0.0f},
                                 {0.7f, 0.8f, 1.0f, 0.5f},        {0.0f, 0.0f, 0.0f, 0.0f}};
    // 20 per second living 4.5 seconds each gives about 90 drops at once, if the capacity allows
    // it.
    apply(*this, kRain, 20.0f);
    return true;
}

}  // namespace Zem
