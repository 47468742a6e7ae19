#pragma once
// Point emitters: particles spawned at a steady rate, moved under gravity and radial and
// tangential acceleration, fading and turning over their life, drawn in one batched call.
// The owning scene updates them every frame and deletes the ones that finished.
#include <string>

#include "engine/Geometry.h"
#include "engine/SceneManager.h"

namespace Zem {

struct TextureInfo;

struct Particle {
    Vector2 pos;       // relative to the emitter
    Vector2 startPos;
    Color color;
    Color deltaColor;  // per second
    float size = 0.0f;
    float deltaSize = 0.0f;
    float rotation = 0.0f;  // degrees; positive turns clockwise on screen
    float deltaRotation = 0.0f;
    float timeToLive = 0.0f;
    Vector2 dir;  // velocity, units per second
    float radialAccel = 0.0f;
    float tangentialAccel = 0.0f;
};

class ParticleSystem : public IParticleSystemNode {
public:
    // Capacities above this cannot be drawn with 16-bit indices.
    static constexpr unsigned int MAX_PARTICLES = 16384;

    ParticleSystem(SceneManager* scene, std::string const& name, Vector2 const& position);
    ~ParticleSystem() override;

    // Capacity n. Refuses (false, logged) a capacity above MAX_PARTICLES or one whose arrays
    // cannot be allocated: the emitter then holds no particles, emits nothing and asks its
    // scene to remove it.
    virtual bool initWithTotalParticles(unsigned int n);
    virtual void setTexture(std::string const& name);

    void update(float dt) override;
    void render() override {}
    bool isReadyToRemove() const override { return m_readyToRemove; }

    void stopSystem();
    void resetSystem();
    bool isFull() const { return m_particleCount == m_totalParticles; }
    bool addParticle();

    void setIsBlendAdditive(bool additive);
    bool getIsBlendAdditive() const;

    // "_autoGenPS_%d" from a process-wide counter starting at 1.
    static std::string genRandName();

    bool getIsActive() const { return m_isActive; }
    unsigned int getParticleCount() const { return m_particleCount; }
    unsigned int getTotalParticles() const { return m_totalParticles; }
    Particle const* getParticles() const { return m_particles; }
    float getElapsed() const { return m_elapsed; }
    std::string const& getTextureName() const { return m_textureName; }
    TextureInfo* getTextureInfo() const { return m_textureInfo; }

#define ZEM_PS_PARAM(Type, Name, member) \
    Type get##Name() const { return member; } \
    void set##Name(Type v) { member = v; }
#define ZEM_PS_REF_PARAM(Type, Name, member) \
    Type const& get##Name() const { return member; } \
    void set##Name(Type const& v) { member = v; }
    ZEM_PS_REF_PARAM(Vector2, Gravity, m_gravity)
    ZEM_PS_PARAM(float, Speed, m_speed)
    ZEM_PS_PARAM(float, SpeedVar, m_speedVar)
    ZEM_PS_PARAM(float, TangentialAccel, m_tangentialAccel)
    ZEM_PS_PARAM(float, TangentialAccelVar, m_tangentialAccelVar)
    ZEM_PS_PARAM(float, RadialAccel, m_radialAccel)
    ZEM_PS_PARAM(float, RadialAccelVar, m_radialAccelVar)
    ZEM_PS_PARAM(float, Duration, m_duration)
    ZEM_PS_REF_PARAM(Vector2, SourcePosition, m_sourcePosition)
    ZEM_PS_REF_PARAM(Vector2, PosVar, m_posVar)
    ZEM_PS_PARAM(float, Life, m_life)
    ZEM_PS_PARAM(float, LifeVar, m_lifeVar)
    ZEM_PS_PARAM(float, Angle, m_angle)
    ZEM_PS_PARAM(float, AngleVar, m_angleVar)
    ZEM_PS_PARAM(float, StartSize, m_startSize)
    ZEM_PS_PARAM(float, StartSizeVar, m_startSizeVar)
    ZEM_PS_PARAM(float, EndSize, m_endSize)
    ZEM_PS_PARAM(float, EndSizeVar, m_endSizeVar)
    ZEM_PS_REF_PARAM(Color, StartColor, m_startColor)
    ZEM_PS_REF_PARAM(Color, StartColorVar, m_startColorVar)
    ZEM_PS_REF_PARAM(Color, EndColor, m_endColor)
    ZEM_PS_REF_PARAM(Color, EndColorVar, m_endColorVar)
    ZEM_PS_PARAM(float, StartSpin, m_startSpin)
    ZEM_PS_PARAM(float, StartSpinVar, m_startSpinVar)
    ZEM_PS_PARAM(float, EndSpin, m_endSpin)
    ZEM_PS_PARAM(float, EndSpinVar, m_endSpinVar)
    ZEM_PS_PARAM(float, EmissionRate, m_emissionRate)
    ZEM_PS_PARAM(bool, IsAutoRemoveOnFinish, m_isAutoRemoveOnFinish)
#undef ZEM_PS_PARAM
#undef ZEM_PS_REF_PARAM

    unsigned int getBlendSrc() const { return m_blendSrc; }
    unsigned int getBlendDst() const { return m_blendDst; }
    void setBlendFunc(unsigned int src, unsigned int dst) {
        m_blendSrc = src;
        m_blendDst = dst;
    }

protected:
    void initParticle(Particle& p);
    // Writes the drawing data of slot m_particleIdx for a particle at `pos`.
    virtual void updateQuadWithParticle(Particle const& /*p*/, Vector2 const& /*pos*/) {}
    // Frees the arrays; capacity 0.
    virtual void freeArrays();

    float m_elapsed = 0.0f;
    Vector2 m_gravity;
    float m_speed = 0.0f, m_speedVar = 0.0f;
    float m_tangentialAccel = 0.0f, m_tangentialAccelVar = 0.0f;
    float m_radialAccel = 0.0f, m_radialAccelVar = 0.0f;
    Particle* m_particles = nullptr;
    float m_emitCounter = 0.0f;
    unsigned int m_particleIdx = 0;
    std::string m_textureName;
    TextureInfo* m_textureInfo = nullptr;
    bool m_readyToRemove = false;
    bool m_isActive = true;
    unsigned int m_particleCount = 0;
    float m_duration = 0.0f;
    Vector2 m_sourcePosition;
    Vector2 m_posVar;
    float m_life = 0.0f, m_lifeVar = 0.0f;
    float m_angle = 0.0f, m_angleVar = 0.0f;
    float m_startSize = 0.0f, m_startSizeVar = 0.0f;
    float m_endSize = 0.0f, m_endSizeVar = 0.0f;
    Color m_startColor{0, 0, 0, 1}, m_startColorVar{0, 0, 0, 1};
    Color m_endColor{0, 0, 0, 1}, m_endColorVar{0, 0, 0, 1};
    float m_startSpin = 0.0f, m_startSpinVar = 0.0f;
    float m_endSpin = 0.0f, m_endSpinVar = 0.0f;
    float m_emissionRate = 0.0f;
    unsigned int m_totalParticles = 0;
    unsigned int m_blendSrc;
    unsigned int m_blendDst;
    bool m_isAutoRemoveOnFinish = false;
};

// One vertex of a particle quad: 20 bytes.
struct ParticleVertex {
    float x, y;
    unsigned char r, g, b, a;
    float u, v;
};

class ParticleSystemQuad : public ParticleSystem {
public:
    using ParticleSystem::ParticleSystem;
    ~ParticleSystemQuad() override;

    bool initWithTotalParticles(unsigned int n) override;
    void setTexture(std::string const& name) override;
    void render() override;

    // Four vertices per slot: bottom-left, bottom-right, top-left, top-right.
    ParticleVertex const* getVertices() const { return m_vertices; }
    unsigned short const* getIndices() const { return m_indices; }

protected:
    void updateQuadWithParticle(Particle const& p, Vector2 const& pos) override;
    void freeArrays() override;
    void setWholeTextureCoords();

    ParticleVertex* m_vertices = nullptr;
    unsigned short* m_indices = nullptr;
};

class ParticleExplosion : public ParticleSystemQuad {
public:
    using ParticleSystemQuad::ParticleSystemQuad;
    bool initWithTotalParticles(unsigned int n) override;
};

class ParticleSnow : public ParticleSystemQuad {
public:
    using ParticleSystemQuad::ParticleSystemQuad;
    bool initWithTotalParticles(unsigned int n) override;
};

class ParticleRain : public ParticleSystemQuad {
public:
    using ParticleSystemQuad::ParticleSystemQuad;
    bool initWithTotalParticles(unsigned int n) override;
};

}  // namespace Zem
