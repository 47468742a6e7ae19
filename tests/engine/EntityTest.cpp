#include <GLES/gl.h>

#include <vector>

#include "engine/Entity.h"
#include "engine/EntityInfo.h"
#include "engine/SceneManager.h"
#include "tests/engine/EngineTestSupport.h"

using namespace Zem;
using ZemTest::near;

namespace {

const float kStep = 0.033333335f;  // the game's fixed frame step

class EntityTest : public ZemTest::EngineGLFixture {
protected:
    void SetUp() override {
        EngineGLFixture::SetUp();
        EntityInfoManager::create();
        CacheSystem::init(16777216);
        // A 30x10 strip of three frames: red, green, blue.
        ZemTest::Picture strip(30, 10);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 30; ++x) strip.set(x, y, x < 10 ? 255 : 0, x >= 10 && x < 20 ? 255 : 0, x >= 20 ? 255 : 0);
        ZemTest::writePng(asset("fx/x.png"), strip);
        ZemTest::Picture idle(8, 8);
        idle.fill(255, 255, 0);
        ZemTest::writePng(asset("fx/idle.png"), idle);
        ZemTest::Picture right(12, 6);
        right.fill(255, 255, 255);
        ZemTest::writePng(asset("UI/right.png"), right);

        EntityInfo info;
        info.addAnimationInfo("x", createAnimationInfo("fx/x.png", 3));
        info.addAnimationInfo("idle", createAnimationInfo("fx/idle.png", 1));
        info.addAnimationInfo("empty", AnimationInfo{{}, "fx/idle.png"});
        EntityInfoManager::getSingleton().addEntityInfo("anim", info);
        addStaticEntity("UI/right.png");
        scene = std::make_unique<SceneManager>("test", Vector2(0, 0), Vector2(480, 320), Vector2(0, 0));
    }
    void TearDown() override {
        scene.reset();
        EntityInfoManager::destroy();
        EngineGLFixture::TearDown();
    }
    std::unique_ptr<SceneManager> scene;
};

TEST_F(EntityTest, FiniteLoopsChangeFrameEveryEightStepsThenStayOnTheLast) {
    Entity* e = scene->addEntity("e", "anim", Vector2(0, 0), 0);
    e->startAnimation("x", 2);
    EXPECT_FALSE(e->isStill());
    EXPECT_TRUE(scene->isAnimated(e));
    EXPECT_EQ(e->getSize(), Vector2(10, 10));  // autoSize: one frame of the strip

    std::vector<unsigned> frames;
    for (int step = 0; step < 60; ++step) {
        scene->update(kStep);
        frames.push_back(e->getState().frame);
    }
    // 0, 1, 2, 0, 1, 2, each held for 8 steps (the 8th step's frame change included), then 2.
    for (int step = 0; step < 60; ++step) {
        unsigned want = step < 47 ? unsigned(((step + 1) / 8) % 3) : 2u;
        EXPECT_EQ(frames[step], want) << "step " << step + 1;
    }
    EXPECT_TRUE(e->getState().finished);
    EXPECT_FALSE(scene->isAnimated(e));

    // Still drawn on its last frame (blue).
    scene->render();
    EXPECT_TRUE(near(at(5, 5), {0, 0, 255}));
}

TEST_F(EntityTest, ForeverLoopsSetImageAndChaining) {
    Entity* e = scene->addEntity("e", "anim", Vector2(0, 0), Vector2(30, 30), 0);
    e->startAnimation("x", -1);
    EXPECT_EQ(e->getSize(), Vector2(30, 30));  // explicit size stays
    for (int step = 0; step < 24 * 5; ++step) scene->update(kStep);
    EXPECT_FALSE(e->getState().finished);
    EXPECT_TRUE(scene->isAnimated(e));
    EXPECT_EQ(e->getState().frame, 0u);  // 15 changes: five full rounds

    // A fixed frame out of range (the strip has frames 0-2) shows frame 0; the entity leaves
    // the animated set after the current update.
    for (unsigned outOfRange : {3u, 5u}) {
        e->setImage("x", outOfRange);
        EXPECT_EQ(e->getState().frame, 0u) << outOfRange;
    }
    EXPECT_TRUE(e->isStill());
    EXPECT_TRUE(scene->isAnimated(e));
    scene->update(kStep);
    EXPECT_FALSE(scene->isAnimated(e));
    e->setImage("x", 2);
    EXPECT_EQ(e->getState().frame, 2u);
    e->setImage("nope", 1);  // unknown animation: unchanged
    EXPECT_EQ(e->getState().frame, 2u);
    EXPECT_EQ(e->getState().animation, e->getDefinition()->getAnimationInfo("x"));

    // When the animation finishes, nextAnimation takes over, looping forever.
    e->setNextAnimation("idle");
    e->startAnimation("x", 1);
    for (int step = 0; step < 24; ++step) scene->update(kStep);
    EXPECT_EQ(e->getState().animation, e->getDefinition()->getAnimationInfo("idle"));
    EXPECT_TRUE(e->getState().loopForever);
    EXPECT_TRUE(scene->isAnimated(e));
    for (int step = 0; step < 30; ++step) scene->update(kStep);
    EXPECT_TRUE(scene->isAnimated(e));

    // An animation without frames never advances and draws nothing.
    e->setNextAnimation("");
    e->startAnimation("empty", 1);
    for (int step = 0; step < 30; ++step) scene->update(kStep);
    EXPECT_EQ(e->getState().frame, 0u);
    EXPECT_FALSE(e->getState().finished);
    clear(0, 0, 0);
    scene->render();
    EXPECT_TRUE(near(at(15, 15), {0, 0, 0}, 0));
}

TEST_F(EntityTest, InvisibleEntitiesNeitherAdvanceNorDraw) {
    Entity* e = scene->addEntity("e", "anim", Vector2(0, 0), 0);
    e->startAnimation("x", -1);
    e->setVisible(false);
    for (int step = 0; step < 16; ++step) scene->update(kStep);
    EXPECT_EQ(e->getState().frame, 0u);
    scene->render();
    EXPECT_TRUE(near(at(5, 5), {0, 0, 0}, 0));
    e->setVisible(true);
    for (int step = 0; step < 8; ++step) scene->update(kStep);
    EXPECT_EQ(e->getState().frame, 1u);
}

TEST_F(EntityTest, StaticDefinitionsHitTestAndNames) {
    Entity* e = scene->addEntity("r", "UI/right.png", Vector2(20, 30), 1);
    EXPECT_EQ(e->getSize(), Vector2(12, 6));  // the texture's full size
    EXPECT_TRUE(e->isStill());
    EXPECT_FALSE(scene->isAnimated(e));
    scene->render();
    EXPECT_TRUE(near(at(20, 30), {255, 255, 255}));
    EXPECT_TRUE(near(at(31, 35), {255, 255, 255}));
    EXPECT_TRUE(near(at(32, 35), {0, 0, 0}, 0));
    e->setSizeByWidth(24);
    EXPECT_EQ(e->getSize(), Vector2(24, 12));

    // An atlas-like definition without "Static" and an unknown definition hold nothing.
    Entity* none = scene->addEntity("n", "missing", Vector2(0, 0), 0);
    EXPECT_EQ(none->getDefinition(), nullptr);
    EXPECT_EQ(none->getSize(), Vector2(0, 0));

    // Hit test in the rotated box: 100 x 20 turned 90 degrees about its centre (50, 10).
    Entity* bar = scene->addEntity("bar", "UI/right.png", Vector2(0, 0), Vector2(100, 20), 0);
    bar->setRotation(90);
    EXPECT_TRUE(bar->isPosIn(Vector2(50, 50)));   // 40 above the centre
    EXPECT_FALSE(bar->isPosIn(Vector2(90, 10)));  // 40 to the right
    bar->setRotation(0);
    EXPECT_FALSE(bar->isPosIn(Vector2(50, 50)));
    EXPECT_TRUE(bar->isPosIn(Vector2(90, 10)));
    EXPECT_TRUE(bar->isPosIn(Vector2(100, 20)));  // corners inclusive

    // At 30 degrees the turn's direction matters: the hit test agrees with the drawn bar,
    // whose long axis runs from its centre (150, 110) up to the right.
    Entity* tilt = scene->addEntity("tilt", "UI/right.png", Vector2(100, 100), Vector2(100, 20), 0);
    tilt->setRotation(30);
    clear(0, 0, 0);
    scene->render();
    const struct {
        Vector2 p;
        bool inside;
    } points[] = {{{184, 129}, true}, {{184, 91}, false}, {{116, 91}, true}, {{116, 129}, false}};
    for (const auto& c : points) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        EXPECT_EQ(tilt->isPosIn(c.p), c.inside);
        EXPECT_EQ(near(at(int(c.p.x), int(c.p.y)), {255, 255, 255}), c.inside);
    }

    EXPECT_EQ(Entity::genRandName(), "_autoGenEnt_1");
    EXPECT_EQ(Entity::genRandName(), "_autoGenEnt_2");
}

TEST_F(EntityTest, EntitiesHoldTheirTexturesUntilDeleted) {
    CacheSystem::destroy();  // only the entities' own references
    Entity* e = scene->addEntity("e", "anim", Vector2(0, 0), 0);
    EXPECT_EQ(TextureManager::getSingleton().getTextureInfo("fx/x.png")->refCount, 1);
    // One reference per animation: "idle" and "empty" share their texture.
    EXPECT_EQ(TextureManager::getSingleton().getTextureInfo("fx/idle.png")->refCount, 2);
    scene->addEntity("f", "anim", Vector2(0, 0), 0);
    EXPECT_EQ(TextureManager::getSingleton().getTextureInfo("fx/x.png")->refCount, 2);
    scene->stopAnimateEntity(e);
    scene->removeEntity("e");
    scene->removeEntity("e");  // gone: nothing happens
    EXPECT_EQ(TextureManager::getSingleton().getTextureInfo("fx/x.png")->refCount, 1);
    scene.reset();
    EXPECT_EQ(TextureManager::getSingleton().textureCount(), 0u);
}

TEST_F(EntityTest, ClipLimitsDrawingToTheRectangle) {
    Entity* e = scene->addEntity("r", "UI/right.png", Vector2(0, 0), Vector2(100, 100), 0);
    e->setClip(true);
    e->setClipRect(Rectangle(10, 50, 60, 20));  // left, right, top, bottom in surface pixels
    scene->render();
    EXPECT_TRUE(near(at(10, 20), {255, 255, 255}));
    EXPECT_TRUE(near(at(49, 59), {255, 255, 255}));
    EXPECT_TRUE(near(at(9, 30), {0, 0, 0}, 0));
    EXPECT_TRUE(near(at(50, 30), {0, 0, 0}, 0));
    EXPECT_TRUE(near(at(30, 60), {0, 0, 0}, 0));
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
}

}  // namespace

namespace {

TEST_F(EntityTest, ReplacingADefinitionLeavesLiveEntitiesConsistent) {
    CacheSystem::destroy();  // only the entities' own references
    Entity* e = scene->addEntity("e", "anim", Vector2(0, 0), 0);
    e->startAnimation("x", -1);
    AnimationInfo const* shown = e->getState().animation;
    // The registration tables reuse one working definition: emptied, refilled, registered.
    EntityInfo work;
    work.addAnimationInfo("x", createAnimationInfo("UI/right.png", 1));
    work.clear();
    EXPECT_TRUE(work.getAnimations().empty());
    work.addAnimationInfo("y", createAnimationInfo("UI/right.png", 1));
    EntityInfoManager::getSingleton().addEntityInfo("anim", work);
    EXPECT_EQ(EntityInfoManager::getSingleton().getEntityInfo("anim")->getAnimationInfo("x"), nullptr);

    // The live entity still runs on the definition it was built from.
    EXPECT_EQ(e->getState().animation, shown);
    EXPECT_EQ(shown->frames.size(), 3u);
    for (int i = 0; i < 8; ++i) scene->update(kStep);
    EXPECT_EQ(e->getState().frame, 1u);
    scene->render();
    EXPECT_TRUE(near(at(5, 5), {0, 255, 0}));

    // New entities use the new definition; deleting the old one releases what it retained.
    Entity* f = scene->addEntity("f", "anim", Vector2(0, 0), 0);
    EXPECT_EQ(f->getDefinition()->getAnimationInfo("y")->texture, "UI/right.png");
    scene->removeEntity("e");
    EXPECT_EQ(TextureManager::getSingleton().getTextureInfo("fx/x.png"), nullptr);
    EXPECT_EQ(TextureManager::getSingleton().getTextureInfo("UI/right.png")->refCount, 1);
}

}  // namespace
