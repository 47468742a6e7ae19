/*
 * Checks that a scene renders byte for byte the same after its GL context is destroyed and created
 * again. The test writes picture files, registers them as entities and a background, builds a
 * scene and reads back one frame. It then replaces the context, calls nativeInit and compares a
 * second frame with the first. The TextureInfo pointers are taken before the loss and must become
 * valid again in place, since the entities go on referring to them.
 */
#include <GLES/gl.h>

#include <vector>

#include "app/Entries.h"
#include "engine/BackGround.h"
#include "engine/Director.h"
#include "engine/Entity.h"
#include "engine/EntityInfo.h"
#include "engine/SceneManager.h"
#include "tests/engine/EngineTestSupport.h"

using namespace Zem;

namespace {

class LostContextTest : public ZemTest::EngineGLFixture {
protected:
    void SetUp() override {
        EngineGLFixture::SetUp();
        EntityInfoManager::create();
        BackGroundInfoManager::create();
        CacheSystem::init(16777216);
        // The state of a started game: the director's GL view and the fixed start-up state.
        Director* director = Director::create();
        director->setFrameSize(kWidth, kHeight);
        director->createGLView(kWidth, kHeight);
        director->setDefaultGLState();
        glEnable(GL_TEXTURE_2D);
        glAlphaFunc(GL_GREATER, 0.3f);
    }
    // The managers go in the reverse order of their creation, before the base fixture takes down
    // what they were built on.
    void TearDown() override {
        Director::destroy();
        BackGroundInfoManager::destroy();
        EntityInfoManager::destroy();
        EngineGLFixture::TearDown();
    }
};

TEST_F(LostContextTest, RecreationPathRestoresTheSameFrame) {
    // A background, an atlas strip and a half-transparent picture.
    ZemTest::Picture bg(16, 16);
    // Red and green rise by 16 per pixel up to 240, so each background pixel is unique and a
    // shifted or flipped picture would show. Blue is 80 throughout, so it is never zero.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) bg.set(x, y, x * 16, y * 16, 80);
    ZemTest::writePng(asset("bg/room.png"), bg);
    ZemTest::Picture atlas(32, 8);
    // The two 16-pixel animation frames differ in red, 250 against 20, so showing the wrong one
    // changes the image. The last 8 columns are fully transparent.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 32; ++x) atlas.set(x, y, x < 16 ? 250 : 20, 40 + y * 20, x % 8 * 30, x < 24 ? 255 : 0);
    ZemTest::writePng(asset("pack/p0.png"), atlas);
    ZemTest::Picture ghost(4, 4);
    ghost.fill(255, 255, 255, 128);
    ZemTest::writeFile(asset("fx/ghost.jpg"), ZemTest::encodeJpeg(ghost));
    ZemTest::writePng(asset("fx/ghost.png"), ghost);

    EntityInfo pack;
    pack.addAnimationInfo("walk", createAnimationInfo("pack/p0.png", 2));
    EntityInfoManager::getSingleton().addEntityInfo("pack0", pack);
    addStaticEntity("fx/ghost.png");
    addStaticEntity("fx/ghost.jpg");
    addBackGroundInfoFull("room", "bg/room.png");

    SceneManager scene("play", Vector2(0, 0), Vector2(480, 320), Vector2(0, 40));
    scene.setBackGround("room", -5);
    Entity* walker = scene.addEntity("walker", "pack0", Vector2(50, 20), Vector2(64, 32), 1);
    walker->startAnimation("walk", -1);
    walker->setRotation(30);
    walker->setMirror(true);
    Entity* g = scene.addEntity("ghost", "fx/ghost.png", Vector2(200, 60), Vector2(80, 80), 2);
    g->setAlpha(0.6f);
    scene.addEntity("photo", "fx/ghost.jpg", Vector2(300, 100), Vector2(40, 40), 3)->setRotation(-45);
    scene.getCamera().setPosition(Vector2(20, 0));
    // Nine steps make 0.3 s. No update follows, so both captures draw the same scene state.
    for (int i = 0; i < 9; ++i) scene.update(0.033333335f);  // walker on its second frame

    TextureInfo const* kept[] = {TextureManager::getSingleton().getTextureInfo("bg/room.png"),
                                 TextureManager::getSingleton().getTextureInfo("pack/p0.png"),
                                 TextureManager::getSingleton().getTextureInfo("fx/ghost.png"),
                                 TextureManager::getSingleton().getTextureInfo("fx/ghost.jpg")};
    // Clearing colour, stencil and depth with explicit values makes a capture independent of what
    // the buffers held in either context.
    auto frame = [&] {
        glClearColor(0, 0, 0, 0);
        glClearStencil(0);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        scene.render();
        return gl.readPixels();
    };
    std::vector<unsigned char> before = frame();

    gl.destroyContext();
    ASSERT_TRUE(gl.create(kWidth, kHeight)) << gl.error();
    // The textures must be invalid at this point, or the validity check after nativeInit would
    // prove nothing.
    for (TextureInfo const* info : kept) EXPECT_FALSE(info->isTexValid());
    // Emptying the log ties the "Reset" message to the nativeInit call below.
    log.clear();
    nativeInit(kWidth, kHeight);
    EXPECT_TRUE(log.contains("main", "Reset"));

    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(kept[i], nullptr);
        EXPECT_TRUE(kept[i]->isTexValid());
        EXPECT_EQ(walker->getState().texture, kept[1]);
    }
    std::vector<unsigned char> after = frame();
    ASSERT_EQ(before.size(), after.size());
    size_t differing = 0;
    for (size_t i = 0; i < before.size(); ++i) differing += before[i] != after[i];
    // The streamed saveShot() runs only if the comparison fails.
    EXPECT_EQ(differing, 0u) << saveShot("after-recreation");
    // The frame really shows the scene: background and the faded picture.
    EXPECT_NE(pixel(240, 160)[2], 0);
}

}  // namespace
