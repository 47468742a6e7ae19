#include <GLES/gl.h>

#include <string>
#include <vector>

#include "engine/BackGround.h"
#include "engine/Entity.h"
#include "engine/EntityInfo.h"
#include "engine/Globals.h"
#include "engine/SceneManager.h"
#include "tests/engine/EngineTestSupport.h"

using namespace Zem;
using ZemTest::near;

namespace {

const float kStep = 0.033333335f;

class SceneTest : public ZemTest::EngineGLFixture {
protected:
    void SetUp() override {
        EngineGLFixture::SetUp();
        EntityInfoManager::create();
        BackGroundInfoManager::create();
        CacheSystem::init(16777216);
    }
    void TearDown() override {
        BackGroundInfoManager::destroy();
        EntityInfoManager::destroy();
        EngineGLFixture::TearDown();
    }
    // A static definition on an opaque picture of one colour.
    void flat(const std::string& name, unsigned char r, unsigned char g, unsigned char b) {
        ZemTest::Picture pic(4, 4);
        pic.fill(r, g, b);
        ZemTest::writePng(asset(name), pic);
        addStaticEntity(name);
    }
};

TEST_F(SceneTest, DepthOrderWithStableTies) {
    flat("a.png", 255, 0, 0);
    flat("b.png", 0, 255, 0);
    flat("c.png", 0, 0, 255);
    flat("d.png", 255, 255, 255);
    SceneManager scene("s", Vector2(0, 0), Vector2(480, 320), Vector2(0, 0));
    // Depths 3, 1, 2, 1: drawn b, d, c, a. Each overlaps the next one in that order, so the
    // pixel in each overlap shows which of the two came later.
    scene.addEntity("a", "a.png", Vector2(30, 0), Vector2(20, 20), 3);
    scene.addEntity("b", "b.png", Vector2(0, 0), Vector2(20, 20), 1);
    scene.addEntity("c", "c.png", Vector2(20, 0), Vector2(20, 20), 2);
    scene.addEntity("d", "d.png", Vector2(10, 0), Vector2(20, 20), 1);
    std::vector<std::string> order;
    for (Entity* e : scene.getSortedEntities()) order.push_back(e->getName());
    EXPECT_EQ(order, (std::vector<std::string>{"b", "d", "c", "a"}));
    scene.render();
    EXPECT_TRUE(near(at(5, 10), {0, 255, 0}));       // b alone
    EXPECT_TRUE(near(at(15, 10), {255, 255, 255}));  // d over b: the tie keeps adding order
    EXPECT_TRUE(near(at(25, 10), {0, 0, 255}));      // c over d
    EXPECT_TRUE(near(at(35, 10), {255, 0, 0}));      // a over c

    // Removing one keeps the others' order; a top-layer entity is not in the normal layer.
    scene.removeEntity("d");
    scene.addEntity("t", "d.png", Vector2(0, 0), 0, true);
    order.clear();
    for (Entity* e : scene.getSortedEntities()) order.push_back(e->getName());
    EXPECT_EQ(order, (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_NE(scene.getEntity("t", true), nullptr);
    EXPECT_EQ(scene.getEntity("t"), nullptr);
}

TEST_F(SceneTest, CullingSkipsEntitiesLeftOfTheViewUnlessScreenFixed) {
    flat("w.png", 255, 255, 255);
    SceneManager scene("s", Vector2(100, 0), Vector2(480, 320), Vector2(0, 0));
    // Half scale with an offset: the camera shows more than its view box, so what culling
    // skips would otherwise be on screen. w is drawn at (240, 0) + 0.5 (w - (100, 0)).
    scene.getCamera().setScale(0.5f);
    scene.getCamera().setOffset(Vector2(240, 0));
    scene.addEntity("left", "w.png", Vector2(40, 20), Vector2(20, 20), 0);    // ends at x 60 < 100
    scene.addEntity("inside", "w.png", Vector2(110, 20), Vector2(20, 20), 0);
    scene.addEntity("edge", "w.png", Vector2(80, 60), Vector2(20, 20), 0);    // touches x 100
    scene.render();
    EXPECT_TRUE(near(at(212, 15), {0, 0, 0}, 0));        // "left" culled
    EXPECT_TRUE(near(at(250, 15), {255, 255, 255}));     // "inside" drawn
    EXPECT_TRUE(near(at(235, 35), {255, 255, 255}));     // touching edges count as overlap

    // A screen-fixed entity is drawn wherever its box lies; the camera origin is added.
    clear(0, 0, 0);
    scene.getEntity("left")->setScreenFixed(true);
    scene.render();
    EXPECT_TRUE(near(at(265, 15), {255, 255, 255}));  // (40 + 100, 20) drawn at 240 + 0.5 * 40
}

TEST_F(SceneTest, ScreenFixedEntitiesStayWhileTheCameraMoves) {
    flat("w.png", 255, 255, 255);
    flat("r.png", 255, 0, 0);
    SceneManager scene("play", Vector2(0, 0), Vector2(480, 320), Vector2(0, 40));
    Entity* hud = scene.addEntity("hud", "w.png", Vector2(10, 250), Vector2(20, 20), 0);
    hud->setScreenFixed(true);
    scene.addEntity("field", "r.png", Vector2(300, 0), Vector2(20, 20), 0);
    struct Case {
        float cameraX;
        int fieldScreenX;
    } cases[] = {{0, 300}, {200, 100}, {290, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cameraX);
        clear(0, 0, 0);
        scene.getCamera().setPosition(Vector2(c.cameraX, 0));
        scene.render();
        EXPECT_TRUE(near(at(10, 250), {255, 255, 255}));
        EXPECT_TRUE(near(at(29, 269), {255, 255, 255}));
        EXPECT_TRUE(near(at(9, 250), {0, 0, 0}, 0));
        // The playfield entity moves with the camera, 40 above the bottom.
        EXPECT_TRUE(near(at(c.fieldScreenX + 2, 42), {255, 0, 0}));
    }
}

TEST_F(SceneTest, BackgroundCropOfEachVariant) {
    // 1 x 576 picture whose red channel grows with the row: r = row * 255 / 575.
    ZemTest::Picture pic(1, 576);
    for (int y = 0; y < 576; ++y) pic.set(0, y, static_cast<unsigned char>(y * 255 / 575), 0, 100);
    ZemTest::writePng(asset("bg/grad.png"), pic);
    struct Case {
        const char* name;
        void (*add)(std::string const&, std::string const&);
        float top, bottom;
    } cases[] = {
        {"full", addBackGroundInfoFull, 0.0f, 1.0f},
        {"wide phone by phone", addBackGroundInfoWidePhoneByPhone, 0.078125f, 0.921875f},
        {"wide phone by pad", addBackGroundInfoWidePhoneByPad, 0.125f, 0.875f},
        {"phone by pad", addBackGroundInfoPhoneByPad, 0.0555556f, 0.9444444f},
    };
    SceneManager scene("s", Vector2(0, 0), Vector2(480, 320), Vector2(0, 40));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.add(c.name, "bg/grad.png");
        BackGroundInfo const* info = BackGroundInfoManager::getSingleton().getBackGroundInfoByName(c.name);
        ASSERT_NE(info, nullptr);
        ASSERT_EQ(info->size(), 1u);
        EXPECT_EQ((*info)[0].position, Vector2(0, 0));
        EXPECT_EQ((*info)[0].size, phoneSize);
        clear(0, 0, 0);
        scene.setBackGround(c.name, -5);
        scene.render();
        // Screen top shows the row at v = top, the bottom the row at v = bottom; the whole
        // width is covered.
        auto red = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
        EXPECT_TRUE(near(at(0, 319), {red(c.top), 0, 100}, 2));
        EXPECT_TRUE(near(at(479, 319), {red(c.top), 0, 100}, 2));
        EXPECT_TRUE(near(at(240, 0), {red(c.bottom), 0, 100}, 2));
        EXPECT_TRUE(near(at(240, 160), {red((c.top + c.bottom) / 2), 0, 100}, 2));
    }
}

TEST_F(SceneTest, SetBackGroundKeepsTheSameOneAndEntitiesDrawOverIt) {
    ZemTest::Picture pic(4, 4);
    pic.fill(0, 0, 255);
    ZemTest::writePng(asset("bg/blue.png"), pic);
    flat("r.png", 255, 0, 0);
    addBackGroundInfoFull("blue", "bg/blue.png");
    SceneManager scene("s", Vector2(0, 0), Vector2(480, 320), Vector2(0, 0));
    scene.setBackGround("blue", -5);
    BackGround* bg = scene.getBackGround();
    EXPECT_EQ(TextureManager::getSingleton().getTextureInfo("bg/blue.png")->refCount, 2);  // holder + cache
    scene.setBackGround("blue", -5);
    EXPECT_EQ(scene.getBackGround(), bg);
    EXPECT_EQ(TextureManager::getSingleton().getTextureInfo("bg/blue.png")->refCount, 2);
    scene.addEntity("e", "r.png", Vector2(100, 100), Vector2(10, 10), -50);  // below the background's depth
    scene.render();
    EXPECT_TRUE(near(at(50, 50), {0, 0, 255}));
    EXPECT_TRUE(near(at(105, 105), {255, 0, 0}));  // blended entities ignore depth

    // A background that is not registered draws nothing and does not crash.
    clear(0, 0, 0);
    scene.setBackGround("nope", -5);
    scene.removeEntity("e");
    scene.render();
    EXPECT_TRUE(near(at(50, 50), {0, 0, 0}, 0));
}

TEST_F(SceneTest, DeferredStopAndRestart) {
    ZemTest::Picture strip(20, 10);
    strip.fill(255, 255, 255);
    ZemTest::writePng(asset("s.png"), strip);
    EntityInfo info;
    info.addAnimationInfo("x", createAnimationInfo("s.png", 2));
    EntityInfoManager::getSingleton().addEntityInfo("two", info);
    SceneManager scene("s", Vector2(0, 0), Vector2(480, 320), Vector2(0, 0));
    Entity* a = scene.addEntity("a", "two", Vector2(0, 0), 0);
    Entity* b = scene.addEntity("b", "two", Vector2(0, 0), 0);
    a->startAnimation("x", 1);
    b->startAnimation("x", -1);
    // Asked to stop, then started again before the update: stays animated.
    scene.stopAnimateEntity(b);
    b->startAnimation("x", -1);
    for (int i = 0; i < 16; ++i) scene.update(kStep);
    EXPECT_TRUE(a->getState().finished);
    EXPECT_FALSE(scene.isAnimated(a));
    EXPECT_TRUE(scene.isAnimated(b));
    // Stop takes effect at the end of the update: the entity still advanced in it.
    b->setImage("x", 0);
    b->getState().frameTime = 0.24f;
    EXPECT_TRUE(scene.isAnimated(b));
    scene.update(kStep);
    EXPECT_FALSE(scene.isAnimated(b));
    EXPECT_EQ(b->getState().frame, 1u);
}

// An emitter stand-in: counts its updates and finishes after a number of them.
class FakeEmitter : public IParticleSystemNode {
public:
    FakeEmitter(const std::string& name, int life, std::vector<std::string>* log) : m_life(life), m_log(log) {
        m_name = name;
    }
    ~FakeEmitter() override { m_log->push_back("delete " + m_name); }
    void update(float) override {
        m_log->push_back("update " + m_name);
        if (--m_life == 0) m_ready = true;
    }
    bool isReadyToRemove() const override { return m_ready; }
    void render() override { m_log->push_back("render " + m_name); }

private:
    int m_life;
    bool m_ready = false;
    std::vector<std::string>* m_log;
};

TEST_F(SceneTest, ParticleSystemsUpdateThenFinishedOnesAreDeleted) {
    std::vector<std::string> log;
    auto* scene = new SceneManager("s", Vector2(0, 0), Vector2(480, 320), Vector2(0, 0));
    scene->addParticleSystem(new FakeEmitter("b", 1, &log));
    scene->addParticleSystem(new FakeEmitter("a", 1, &log));
    auto* c = new FakeEmitter("c", 5, &log);
    scene->addParticleSystem(c);
    scene->update(kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"update a", "update b", "update c", "delete a", "delete b"}));
    log.clear();
    scene->renderParticleSystems();
    EXPECT_EQ(log, (std::vector<std::string>{"render c"}));
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    log.clear();
    scene->removeParticleSystem(c);
    EXPECT_EQ(log, (std::vector<std::string>{"delete c"}));
    scene->addParticleSystem(new FakeEmitter("d", 5, &log));
    log.clear();
    delete scene;
    EXPECT_EQ(log, (std::vector<std::string>{"delete d"}));
}

TEST_F(SceneTest, CurrentSceneFollowsConstructionAndDestruction) {
    flat("w.png", 255, 255, 255);
    EXPECT_EQ(SceneManager::s_curScene, nullptr);
    auto* first = new SceneManager("first", Vector2(0, 0), Vector2(480, 320), Vector2(0, 0));
    EXPECT_EQ(SceneManager::s_curScene, first);
    auto* second = new SceneManager("second", Vector2(0, 0), Vector2(480, 320), Vector2(0, 0));
    EXPECT_EQ(SceneManager::s_curScene, second);
    delete first;  // an older scene leaves the current one alone
    EXPECT_EQ(SceneManager::s_curScene, second);

    // Deleting a scene deletes its nodes and releases their textures; an entity added under
    // a taken name is owned too.
    CacheSystem::getSingleton().clearCache();
    second->addEntity("e", "w.png", Vector2(0, 0), 0);
    second->addEntity("e", "w.png", Vector2(0, 0), 0);
    second->addEntity("t", "w.png", Vector2(0, 0), 0, true);
    CacheSystem::getSingleton().clearCache();
    EXPECT_EQ(TextureManager::getSingleton().getTextureInfo("w.png")->refCount, 3);
    EXPECT_EQ(second->getSortedEntities().size(), 2u);
    delete second;
    EXPECT_EQ(SceneManager::s_curScene, nullptr);
    EXPECT_EQ(TextureManager::getSingleton().textureCount(), 0u);
}

TEST_F(SceneTest, TopLayerDrawsInRenderLastInNameOrder) {
    flat("r.png", 255, 0, 0);
    flat("g.png", 0, 255, 0);
    SceneManager scene("s", Vector2(0, 0), Vector2(480, 320), Vector2(0, 0));
    scene.addEntity("b", "r.png", Vector2(0, 0), Vector2(20, 20), 0, true);
    scene.addEntity("a", "g.png", Vector2(0, 0), Vector2(20, 20), 9, true);
    scene.render();
    EXPECT_TRUE(near(at(10, 10), {0, 0, 0}, 0));  // not drawn by render
    scene.renderLast();
    EXPECT_TRUE(near(at(10, 10), {255, 0, 0}));  // "b" after "a" whatever the depths
    EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
}

}  // namespace
