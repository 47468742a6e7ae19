// A small laid-out field drawn through the real GLES 1.1 pipeline.
#include <cmath>

#include "engine/QuadRenderer.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/game/world/WorldTestSupport.h"

using namespace Zem;
using ZemTest::near;

namespace {

class WorldRenderTest : public ZemTest::EngineGLFixture, public ZemTest::WorldEnv {
protected:
    void SetUp() override {
        EngineGLFixture::SetUp();
        WorldEnv::setUp();
        CacheSystem::init(16777216);
    }
    void TearDown() override {
        WorldEnv::tearDown();
        EngineGLFixture::TearDown();
    }
    // Surface pixel under a scene point of the world (the camera at rest: 40 units up).
    std::vector<unsigned char> under(Vector2 const& scenePoint) const {
        const Vector2 screen = scenePoint - scene->getCamera().getOrigin();
        return at(static_cast<int>(std::lround(screen.x)), static_cast<int>(std::lround(screen.y)));
    }
};

TEST_F(WorldRenderTest, PicturesShowTheirSetsInTheirBoxesTurnedAndMirrored) {
    // Set 2 is red, set 3 green; set 4 is red on its left third and blue on its right third.
    // A 96 x 64 picture of a 1024-pixel set covers 24 x 16 texels of a 256-pixel texture.
    ZemTest::Picture red(16, 16), green(16, 16), split(256, 256);
    red.fill(255, 0, 0);
    green.fill(0, 255, 0);
    split.fill(0, 0, 255);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 8; ++x) split.set(x, y, 255, 0, 0);
    ZemTest::writePng(asset("set2.png"), red);
    ZemTest::writePng(asset("set3.png"), green);
    ZemTest::writePng(asset("set4.png"), split);
    catalogue({{2, "r", 64, 64, {"red"}, {}, 0},
               {3, "g", 64, 64, {"green"}, {}, 0},
               {4, "split", 96, 64, {"split"}, {}, 2}});  // never upside down
    World& w = makeWorld(0, 240, 80);  // 12 x 4 cells
    PicInfoManager& pics = PicInfoManager::getSingleton();
    PicInfo* r = pics.allPics[5];
    PicInfo* g = pics.allPics[6];
    PicInfo* split3 = pics.allPics[7];
    ASSERT_TRUE(w.tryPutBox(0, 2, 2, r));
    ASSERT_TRUE(w.tryPutBox(2, 2, 2, g));
    ASSERT_TRUE(w.tryPutBox(24, 2, 2, g));  // row 2
    // Four split pictures in 3 x 2 boxes, columns 6 ... 11; the seed mirrors some of them.
    for (int cell : {6, 9, 30, 33}) ASSERT_TRUE(w.tryPutBox(cell, 3, 2, split3));
    scene->render();
    saveShot("world-field");

    std::vector<PicObject*> objs = objects(w);
    EXPECT_TRUE(near(under(objs[0]->getCenter()), {255, 0, 0}));
    EXPECT_TRUE(near(under(objs[1]->getCenter()), {0, 255, 0}));
    EXPECT_TRUE(near(under(objs[2]->getCenter()), {0, 255, 0}));
    // The free 2 x 2 box of cells 26, 27, 38, 39 shows the clear colour.
    EXPECT_TRUE(near(under(Vector2(60, 60)), {0, 0, 0}));
    for (size_t i = 3; i < objs.size(); ++i) {
        PicObject* o = objs[i];
        const float a = o->m_entity->getRotation() * 3.14159265f / 180;
        const float third = o->m_entity->getSize().x / 3;
        const Vector2 along(std::cos(a) * third, std::sin(a) * third);
        const Vector2 c = o->getCenter();
        const bool m = o->m_entity->isMirror();
        SCOPED_TRACE(i);
        EXPECT_TRUE(near(under(c - along), m ? std::vector<int>{0, 0, 255} : std::vector<int>{255, 0, 0}));
        EXPECT_TRUE(near(under(c + along), m ? std::vector<int>{255, 0, 0} : std::vector<int>{0, 0, 255}));
    }
}

}  // namespace
