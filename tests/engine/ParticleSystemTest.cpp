/*
 * Checks the particle emitter first as a plain simulation and then as something a scene draws and
 * owns. The simulation tests build emitters without a scene, call initWithTotalParticles(), set
 * properties and step update() by a fixed frame time before reading particles, vertices and
 * indices. The rendering tests mostly hand emitters to a SceneManager, which updates, draws and
 * removes them, and then look at pixels, recorded batches or texture reference counts. Both
 * fixtures seed the C library's 48-bit random generator with the same value, so that random
 * spreads drawn from it repeat between runs.
 */
#include <GLES/gl.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/ParticleSystem.h"
#include "engine/QuadRenderer.h"
#include "engine/SceneManager.h"
#include "tests/engine/EngineTestSupport.h"

using namespace Zem;
using ZemTest::near;

namespace {

// One frame at 30 frames a second, so 30 updates make one second of simulated time.
const float kStep = 0.033333335f;

class ParticleTest : public ZemTest::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        srand48(7);
    }
    // One motionless particle per emission that lives long: the shape tests' subject.
    static void still(ParticleSystem& ps, float size, float spin) {
        // At 100 a second, one step is due about three particles, so the capacity the caller chose
        // decides how many exist: with a capacity of 1, a single update gives exactly one.
        ps.setEmissionRate(100.0f);
        ps.setDuration(-1.0f);
        ps.setLife(100.0f);
        ps.setStartSize(size);
        // An end size of -1 keeps the start size for the whole life. Equal start and end spin
        // likewise hold the angle still.
        ps.setEndSize(-1.0f);
        ps.setStartSpin(spin);
        ps.setEndSpin(spin);
        ps.setStartColor(Color(1.0f, 0.5f, 0.0f, 1.0f));
        // Zero variances let the tests compare colour channels with exact values.
        ps.setStartColorVar(Color(0, 0, 0, 0));
        ps.setEndColor(Color(1.0f, 0.5f, 0.0f, 1.0f));
        ps.setEndColorVar(Color(0, 0, 0, 0));
    }
};

TEST_F(ParticleTest, WithoutEmissionRateNothingIsEmittedAndTheDurationNeverEnds) {
    ParticleSystemQuad ps(nullptr, "ps", Vector2(0, 0));
    ASSERT_TRUE(ps.initWithTotalParticles(10));
    ps.setDuration(0.5f);
    ps.setLife(1.0f);
    // These 100 steps cover about 3.3 s, far beyond the 0.5 s duration. The elapsed time stays at
    // zero while the rate is zero, so the emitter never reaches its end.
    for (int i = 0; i < 100; ++i) ps.update(kStep);
    EXPECT_EQ(ps.getParticleCount(), 0u);
    EXPECT_EQ(ps.getElapsed(), 0.0f);
    EXPECT_TRUE(ps.getIsActive());
}

TEST_F(ParticleTest, ExplosionEmitsEverythingInItsFirstTenthThenEndsWhenTheLastDies) {
    ParticleExplosion ps(nullptr, ParticleSystem::genRandName(), Vector2(100, 100));
    ASSERT_TRUE(ps.initWithTotalParticles(100));
    EXPECT_TRUE(ps.getIsAutoRemoveOnFinish());
    // 100 particles spread over 0.1 s give a rate of 1000 a second. Three steps of 1/30 s fill
    // that tenth, and the fourth passes it and ends the emission while particles are still alive.
    EXPECT_FLOAT_EQ(ps.getEmissionRate(), 1000.0f);
    for (int i = 0; i < 3; ++i) ps.update(kStep);
    EXPECT_EQ(ps.getParticleCount(), 100u);
    ps.update(kStep);
    EXPECT_FALSE(ps.getIsActive());
    int steps = 4;
    unsigned int before = ps.getParticleCount();
    // The emitter has to become removable in the same update that kills its last particle, so a
    // live count of zero at the start of a pass is an error. The limit of 1000 steps keeps a
    // broken emitter from hanging the test.
    while (!ps.isReadyToRemove() && steps < 1000) {
        before = ps.getParticleCount();
        EXPECT_GT(before, 0u);
        ps.update(kStep);
        ++steps;
    }
    ASSERT_TRUE(ps.isReadyToRemove());
    EXPECT_EQ(ps.getParticleCount(), 0u);
    // Lives are 5 +- 2 s: the last one dies after at most 7 s of frames.
    EXPECT_LE(steps, 7 * 30 + 2);
    // The shortest possible life is 5 - 2 = 3 s, or 90 steps, so an earlier end would mean that
    // particles were dropped too soon.
    EXPECT_GT(steps, 3 * 30);
}

TEST_F(ParticleTest, SizeChangesOverLifeUnlessTheEndSizeIsMinusOne) {
    struct Case {
        float endSize;
        bool keeps;
    } cases[] = {{-1.0f, true}, {0.0f, false}};
    for (auto const& c : cases) {
        SCOPED_TRACE(c.endSize);
        ParticleSystem ps(nullptr, "ps", Vector2(0, 0));
        ASSERT_TRUE(ps.initWithTotalParticles(20));
        ps.setEmissionRate(100.0f);
        ps.setDuration(-1.0f);
        ps.setLife(10.0f);
        ps.setStartSize(10.0f);
        ps.setStartSizeVar(5.0f);
        ps.setEndSize(c.endSize);
        ps.update(kStep);
        // Stopping after one update freezes the set of particles, so index i means the same
        // particle in born and in the later readings.
        ps.stopSystem();
        std::vector<float> born;
        for (unsigned int i = 0; i < ps.getParticleCount(); ++i) born.push_back(ps.getParticles()[i].size);
        ASSERT_FALSE(born.empty());
        // 100 steps are about a third of the 10 s life, so no particle dies. A steady shrink
        // towards 0 takes a size of 10 to about 6.7, below the tested bound of 7.5.
        for (int i = 0; i < 100; ++i) ps.update(kStep);
        ASSERT_EQ(ps.getParticleCount(), born.size());
        for (std::size_t i = 0; i < born.size(); ++i) {
            EXPECT_GE(born[i], 5.0f);
            EXPECT_LE(born[i], 15.0f);
            if (c.keeps)
                EXPECT_EQ(ps.getParticles()[i].size, born[i]);
            else
                EXPECT_LT(ps.getParticles()[i].size, born[i] * 0.75f);
        }
    }
}

TEST_F(ParticleTest, AParticleWithoutLifeDiesAtOnceAndIsNeverDrawn) {
    ParticleSystemQuad ps(nullptr, "ps", Vector2(0, 0));
    ASSERT_TRUE(ps.initWithTotalParticles(4));
    still(ps, 10.0f, 0.0f);
    ps.setLife(0.0f);
    for (int i = 0; i < 5; ++i) {
        ps.update(kStep);
        EXPECT_EQ(ps.getParticleCount(), 0u);
    }
    // Four slots have sixteen vertices. They must still hold zeros, as a particle that was born
    // and died within one update must not leave a visible quad behind.
    for (int v = 0; v < 16; ++v) {
        EXPECT_EQ(ps.getVertices()[v].x, 0.0f);
        EXPECT_EQ(ps.getVertices()[v].a, 0);
    }
}

TEST_F(ParticleTest, ResetClearsLiveParticlesAtTheNextUpdateAndRestartsEmission) {
    ParticleSnow ps(nullptr, "snow", Vector2(240, 320));
    ASSERT_TRUE(ps.initWithTotalParticles(200));
    // Three seconds at ten a second make about 30 particles. The bound of 25 leaves room for
    // rounding.
    for (int i = 0; i < 90; ++i) ps.update(kStep);
    ASSERT_GE(ps.getParticleCount(), 25u);
    ps.stopSystem();
    EXPECT_FALSE(ps.getIsActive());
    ps.resetSystem();
    EXPECT_TRUE(ps.getIsActive());
    ps.update(kStep);
    // Ten a second: at most the one just born is alive.
    EXPECT_LE(ps.getParticleCount(), 1u);
    // The elapsed time counts from the reset, so it equals a single step and not the 90 steps
    // before it.
    EXPECT_FLOAT_EQ(ps.getElapsed(), kStep);
    // With the update above this makes 31 steps, a little over one second, so about ten births are
    // due and at least nine must be alive.
    for (int i = 0; i < 30; ++i) ps.update(kStep);
    EXPECT_GE(ps.getParticleCount(), 9u);
}

TEST_F(ParticleTest, QuadCornersTurnClockwiseWithPositiveRotation) {
    // A rotation of 90 takes the bottom-left corner from (-5, -5) to (-5, 5), the former top-left
    // place, which is a clockwise turn with y pointing up.
    struct Case {
        float rotation;
        float corners[4][2];  // bottom-left, bottom-right, top-left, top-right
    } cases[] = {
        {0.0f, {{-5, -5}, {5, -5}, {-5, 5}, {5, 5}}},
        {90.0f, {{-5, 5}, {-5, -5}, {5, 5}, {5, -5}}},
        {-90.0f, {{5, -5}, {5, 5}, {-5, -5}, {-5, 5}}},
        {180.0f, {{5, 5}, {-5, 5}, {5, -5}, {-5, -5}}},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.rotation);
        ParticleSystemQuad ps(nullptr, "ps", Vector2(50, 50));
        ASSERT_TRUE(ps.initWithTotalParticles(1));
        still(ps, 10.0f, c.rotation);
        ps.update(kStep);
        ASSERT_EQ(ps.getParticleCount(), 1u);
        ParticleVertex const* q = ps.getVertices();
        for (int i = 0; i < 4; ++i) {
            // Vertices are relative to the emitter: it stands at (50, 50), yet a quad of size 10
            // has its corners at plus and minus 5.
            EXPECT_NEAR(q[i].x, c.corners[i][0], 1e-4) << i;
            EXPECT_NEAR(q[i].y, c.corners[i][1], 1e-4) << i;
            EXPECT_EQ(q[i].r, 255);
            EXPECT_EQ(q[i].g, 127);  // 0.5 x 255, truncated
            EXPECT_EQ(q[i].b, 0);
            EXPECT_EQ(q[i].a, 255);
        }
        // The whole (unit) texture, upright.
        EXPECT_EQ(q[0].v, 1.0f);
        // The v coordinate runs down the picture, so the top corners have 0 and the bottom ones 1.
        EXPECT_EQ(q[2].v, 0.0f);
        EXPECT_EQ(q[1].u, 1.0f);
    }
}

TEST_F(ParticleTest, CapacitiesThatSixteenBitIndicesCannotDrawAreRefused) {
    // A quad takes four vertices, so 16384 quads use indices 0 to 65535, the full range of an
    // unsigned short, and one quad more would wrap around. The value 0x80000000 guards against
    // checking the product instead: times four it overflows 32 bits to 0 and would look small.
    struct Case {
        unsigned int capacity;
        bool accepted;
    } cases[] = {{0, true}, {1, true}, {16384, true}, {16385, false}, {0x80000000u, false}};
    for (auto const& c : cases) {
        SCOPED_TRACE(c.capacity);
        log.clear();
        ParticleExplosion ps(nullptr, "boom", Vector2(0, 0));
        EXPECT_EQ(ps.initWithTotalParticles(c.capacity), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(ps.getTotalParticles(), c.capacity);
            EXPECT_FALSE(ps.isReadyToRemove());
            if (c.capacity > 1) {
                // Each slot has six indices, so this points at the last slot. For 16384 its first
                // vertex is 4 x 16383 = 65532 and its fourth is 65535.
                unsigned short const* last = ps.getIndices() + 6 * (c.capacity - 1);
                EXPECT_EQ(last[0], 4 * (c.capacity - 1));
                EXPECT_EQ(last[3], 4 * (c.capacity - 1) + 3);
                EXPECT_EQ(last[5], 4 * (c.capacity - 1) + 1);
            }
        } else {
            // A refused emitter must end up empty, inactive and ready for removal, so that a scene
            // can drop it like a finished one, and a later update() must not emit anything.
            EXPECT_EQ(ps.getTotalParticles(), 0u);
            EXPECT_FALSE(ps.getIsActive());
            EXPECT_TRUE(ps.isReadyToRemove());
            EXPECT_TRUE(log.contains("App", "Particle system boom: capacity " + std::to_string(c.capacity) +
                                                " is above 16384"));
            ps.update(kStep);
            EXPECT_EQ(ps.getParticleCount(), 0u);
        }
    }
}

TEST_F(ParticleTest, IndicesMakeTwoTrianglesPerSlot) {
    ParticleSystemQuad ps(nullptr, "ps", Vector2(0, 0));
    ASSERT_TRUE(ps.initWithTotalParticles(3));
    // Slot n owns vertices 4n to 4n + 3, in the order bottom-left, bottom-right, top-left,
    // top-right. Its triangles (0, 1, 2) and (3, 2, 1) share the diagonal between vertices 1 and
    // 2.
    const unsigned short want[] = {0, 1, 2, 3, 2, 1, 4, 5, 6, 7, 6, 5, 8, 9, 10, 11, 10, 9};
    for (int i = 0; i < 18; ++i) EXPECT_EQ(ps.getIndices()[i], want[i]) << i;
}

TEST_F(ParticleTest, BlendModesAndGeneratedNames) {
    ParticleSystemQuad ps(nullptr, "ps", Vector2(0, 0));
    ASSERT_TRUE(ps.initWithTotalParticles(1));
    EXPECT_EQ(ps.getBlendSrc(), unsigned(GL_ONE));
    EXPECT_EQ(ps.getBlendDst(), unsigned(GL_ONE_MINUS_SRC_ALPHA));
    EXPECT_FALSE(ps.getIsBlendAdditive());
    ps.setIsBlendAdditive(true);
    EXPECT_TRUE(ps.getIsBlendAdditive());
    EXPECT_EQ(ps.getBlendSrc(), unsigned(GL_SRC_ALPHA));
    // The additive flag follows the blend factors in use. One with one also adds colours, but it
    // is not the pair that setIsBlendAdditive(true) selects, so the flag reads false.
    ps.setBlendFunc(GL_ONE, GL_ONE);
    EXPECT_FALSE(ps.getIsBlendAdditive());
    ps.setIsBlendAdditive(false);
    EXPECT_EQ(ps.getBlendDst(), unsigned(GL_ONE_MINUS_SRC_ALPHA));

    // Successive calls number the names upwards, so generated names stay distinct.
    EXPECT_EQ(ParticleSystem::genRandName(), "_autoGenPS_1");
    EXPECT_EQ(ParticleSystem::genRandName(), "_autoGenPS_2");
    EXPECT_EQ(ps.getDepth(), 10.0f);
    EXPECT_EQ(ps.getSize(), Vector2(100, 100));
}

TEST_F(ParticleTest, PresetsSetTheirTables) {
    ParticleRain rain(nullptr, "rain", Vector2(240, 320));
    ASSERT_TRUE(rain.initWithTotalParticles(50));
    EXPECT_EQ(rain.getDuration(), -1.0f);
    EXPECT_EQ(rain.getGravity(), Vector2(10, -10));
    EXPECT_EQ(rain.getSpeed(), 130.0f);
    EXPECT_EQ(rain.getLife(), 4.5f);
    EXPECT_EQ(rain.getEmissionRate(), 20.0f);
    EXPECT_EQ(rain.getEndSize(), -1.0f);
    EXPECT_TRUE(rain.getEndColor() == Color(0.7f, 0.8f, 1.0f, 0.5f));
    EXPECT_FALSE(rain.getIsAutoRemoveOnFinish());
    ParticleSnow snow(nullptr, "snow", Vector2(240, 320));
    ASSERT_TRUE(snow.initWithTotalParticles(50));
    EXPECT_EQ(snow.getPosVar(), Vector2(240, 0));
    EXPECT_EQ(snow.getAngle(), -90.0f);
    EXPECT_EQ(snow.getLifeVar(), 15.0f);
    // Rain falls down and drifts right under its gravity.
    for (int i = 0; i < 30; ++i) rain.update(kStep);
    ASSERT_GT(rain.getParticleCount(), 0u);
    for (unsigned int i = 0; i < rain.getParticleCount(); ++i) {
        // After at most one second the velocity is still mostly the downward start speed of 130,
        // with gravity adding to it. The bound of -90 leaves room for the random spread.
        EXPECT_LT(rain.getParticles()[i].dir.y, -90.0f);
        // Particle positions are relative to the emitter, so below it means a negative y although
        // the emitter itself stands at 320.
        EXPECT_LT(rain.getParticles()[i].pos.y, 0.0f);
    }
}

class ParticleRenderTest : public ZemTest::EngineGLFixture {
protected:
    void SetUp() override {
        EngineGLFixture::SetUp();
        // The cache has to exist before a test calls setTexture(), because the cache takes a
        // reference to the texture as well.
        CacheSystem::init(16777216);
        ZemTest::Picture pic(4, 4);
        pic.fill(255, 255, 255);
        ZemTest::writePng(asset("white.png"), pic);
        ZemTest::writePng(asset("other.png"), pic);
        srand48(7);
    }
    // Gives 0 for a name the manager does not know, so a test can compare counts without a null
    // check. The count includes the cache's own reference.
    static int refs(const std::string& name) {
        TextureInfo* info = TextureManager::getSingleton().getTextureInfo(name);
        return info ? info->refCount : 0;
    }
    // Builds a red square of 20 units centred on the given point and adds it to the scene, which
    // then owns it. The returned pointer is borrowed; as the duration of -1 never ends, the
    // emitter does not finish and get removed during a test. Nothing is visible until the scene's
    // first update emits the single particle.
    ParticleSystemQuad* dot(SceneManager& scene, Vector2 const& at) {
        auto* ps = new ParticleSystemQuad(&scene, ParticleSystem::genRandName(), at);
        EXPECT_TRUE(ps->initWithTotalParticles(1));
        ps->setTexture("white.png");
        ps->setEmissionRate(100.0f);
        ps->setDuration(-1.0f);
        ps->setLife(100.0f);
        ps->setStartSize(20.0f);
        ps->setEndSize(-1.0f);
        ps->setStartColor(Color(1, 0, 0, 1));
        ps->setStartColorVar(Color(0, 0, 0, 0));
        ps->setEndColor(Color(1, 0, 0, 1));
        ps->setEndColorVar(Color(0, 0, 0, 0));
        scene.addParticleSystem(ps);
        return ps;
    }
};

TEST_F(ParticleRenderTest, TexturesAreRetainedCachedAndReleased) {
    {
        // The inner block ends the emitter's life before the checks that follow, so they see the
        // counts after its destructor ran.
        ParticleSystemQuad ps(nullptr, "ps", Vector2(0, 0));
        ASSERT_TRUE(ps.initWithTotalParticles(2));
        ps.setTexture("white.png");
        // The emitter's reference and the cache's.
        EXPECT_EQ(refs("white.png"), 2);
        ASSERT_NE(ps.getTextureInfo(), nullptr);
        EXPECT_NE(ps.getTextureInfo()->texId, 0u);
        EXPECT_EQ(CacheSystem::getSingleton().getList().back(), "white.png");
        // Setting the same name again must not add a reference. Switching to another picture then
        // gives up the emitter's hold on the first, leaving the cache's one.
        ps.setTexture("white.png");
        EXPECT_EQ(refs("white.png"), 2);
        ps.setTexture("other.png");
        EXPECT_EQ(refs("white.png"), 1);
        EXPECT_EQ(refs("other.png"), 2);
    }
    EXPECT_EQ(refs("other.png"), 1);
    // With the emitter gone, the cache holds the last references, so clearing it must free both
    // textures.
    CacheSystem::getSingleton().clearCache();
    EXPECT_EQ(TextureManager::getSingleton().textureCount(), 0u);
}

TEST_F(ParticleRenderTest, ParticlesDrawAroundTheEmitterAndScreenFixedOnesIgnoreTheCamera) {
    SceneManager scene("play", Vector2(0, 0), Vector2(480, 320), Vector2(0, 0));
    dot(scene, Vector2(100, 160));
    dot(scene, Vector2(300, 160))->setScreenFixed(true);
    scene.update(kStep);
    // Moving the camera by 50 shifts the ordinary dot from 100 to 50 on screen, while the fixed
    // one stays at 300. The squares reach 10 units from their centre, so offset 8 is red and
    // offsets 11 and 12 are background.
    struct Case {
        float cameraX;
        int fieldX;
    } cases[] = {{0, 100}, {50, 50}};
    for (auto const& c : cases) {
        SCOPED_TRACE(c.cameraX);
        clear(0, 0, 0);
        scene.getCamera().setPosition(Vector2(c.cameraX, 0));
        scene.renderParticleSystems();
        EXPECT_TRUE(near(at(c.fieldX, 160), {255, 0, 0}));
        EXPECT_TRUE(near(at(c.fieldX + 8, 168), {255, 0, 0}));
        EXPECT_TRUE(near(at(c.fieldX + 12, 160), {0, 0, 0}, 0));
        EXPECT_TRUE(near(at(300, 160), {255, 0, 0}));
        EXPECT_TRUE(near(at(300, 171), {0, 0, 0}, 0));
    }
    // The colour array is off again and the blend function is the normal one.
    EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));
    GLint src = 0, dst = 0;
    glGetIntegerv(GL_BLEND_SRC, &src);
    glGetIntegerv(GL_BLEND_DST, &dst);
    EXPECT_EQ(src, GL_ONE);
    EXPECT_EQ(dst, GL_ONE_MINUS_SRC_ALPHA);
}

TEST_F(ParticleRenderTest, AnAdditiveEmitterBrightensWhatIsBehind) {
    SceneManager scene("play", Vector2(0, 0), Vector2(480, 320), Vector2(0, 0));
    ParticleSystemQuad* ps = dot(scene, Vector2(240, 160));
    // The emitter has no particle before update(), so colours changed here still apply to the one
    // it will emit.
    ps->setStartColor(Color(0.5f, 0, 0, 0.5f));
    ps->setEndColor(Color(0.5f, 0, 0, 0.5f));
    ps->setIsBlendAdditive(true);
    scene.update(kStep);
    clear(0, 0, 1);
    scene.renderParticleSystems();
    // (src alpha, one): 0.5 x 0.5 red over full blue.
    EXPECT_TRUE(near(at(240, 160), {63, 0, 255}, 3));
}

TEST_F(ParticleRenderTest, ARecordedBatchHoldsWhatWasDrawnInItsStateAndPlace) {
    SceneManager scene("play", Vector2(0, 0), Vector2(480, 320), Vector2(0, 0));
    ParticleSystemQuad* ps = dot(scene, Vector2(100, 160));
    ps->setIsBlendAdditive(true);
    scene.update(kStep);
    ASSERT_EQ(ps->getParticleCount(), 1u);
    QuadRenderer& quads = QuadRenderer::getSingleton();
    std::vector<QuadRecord> quadRecord;
    std::vector<BatchRecord> batches;
    // The renderer appends to these local vectors until it is given nullptr, so both must be
    // detached before they go out of scope. The extra draw after that shows that nothing more is
    // recorded.
    quads.recordQuads(&quadRecord);
    quads.recordBatches(&batches);
    // Pairs of u and v for bottom-left, bottom-right, top-left and top-right, the same corner
    // order as the emitter's vertices.
    const float whole[8] = {0, 1, 1, 1, 0, 0, 1, 0};
    // This plain quad comes before the particles, so the batch must report one quad drawn ahead of
    // it.
    quads.renderQuad(ps->getTextureInfo()->texId, whole, Vector2(0, 0), Vector2(10, 10), 0.0f, false, 0.0f);
    scene.renderParticleSystems();
    quads.recordQuads(nullptr);
    quads.recordBatches(nullptr);
    scene.renderParticleSystems();  // no longer recorded
    ASSERT_EQ(quadRecord.size(), 1u);
    ASSERT_EQ(batches.size(), 1u);
    BatchRecord const& b = batches[0];
    EXPECT_EQ(b.afterQuads, 1u);
    EXPECT_EQ(b.texId, ps->getTextureInfo()->texId);
    EXPECT_TRUE(b.blend);
    EXPECT_FALSE(b.alphaTest);
    EXPECT_FALSE(b.depthTest);
    EXPECT_EQ(b.blendSrc, GL_SRC_ALPHA);
    EXPECT_EQ(b.blendDst, GL_ONE);
    // Elements 12 and 13 of a column-major matrix are its translation. They carry the emitter's
    // position, while the recorded vertices stay relative to it.
    EXPECT_EQ(b.modelview[12], 100.0f);
    EXPECT_EQ(b.modelview[13], 160.0f);
    ASSERT_EQ(b.stride, static_cast<int>(sizeof(ParticleVertex)));
    ASSERT_EQ(b.vertices.size(), 4 * sizeof(ParticleVertex));
    EXPECT_EQ(std::memcmp(b.vertices.data(), ps->getVertices(), b.vertices.size()), 0);
    EXPECT_EQ(b.positionOffset, 0);
    EXPECT_EQ(b.colorOffset, static_cast<int>(offsetof(ParticleVertex, r)));
    EXPECT_EQ(b.texCoordOffset, static_cast<int>(offsetof(ParticleVertex, u)));
    EXPECT_EQ(b.indices, std::vector<unsigned short>(ps->getIndices(), ps->getIndices() + 6));
}

TEST_F(ParticleRenderTest, TheSceneDeletesAFinishedExplosion) {
    auto* scene = new SceneManager("play", Vector2(0, 0), Vector2(480, 320), Vector2(0, 0));
    auto* boom = new ParticleExplosion(scene, ParticleSystem::genRandName(), Vector2(240, 160));
    ASSERT_TRUE(boom->initWithTotalParticles(30));
    boom->setTexture("white.png");
    scene->addParticleSystem(boom);
    // Even a refused emitter is handed to the scene. It is ready for removal from the start, so
    // the first update drops it and leaves just the explosion.
    auto* refused = new ParticleExplosion(scene, ParticleSystem::genRandName(), Vector2(0, 0));
    EXPECT_FALSE(refused->initWithTotalParticles(20000));
    scene->addParticleSystem(refused);
    scene->update(kStep);
    EXPECT_EQ(scene->getParticleSystems().size(), 1u);
    int frames = 1;
    // The longest life of 7 s takes about 210 frames, so 400 is ample and still ends the loop if
    // removal fails.
    while (!scene->getParticleSystems().empty() && frames < 400) {
        scene->update(kStep);
        ++frames;
    }
    EXPECT_TRUE(scene->getParticleSystems().empty());
    // Two references would mean that the explosion left the scene's list without releasing its
    // texture.
    EXPECT_EQ(refs("white.png"), 1);  // the cache's
    delete scene;
}

}  // namespace
