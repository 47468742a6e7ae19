/*
 * Checks the camera first as plain arithmetic and then by drawing. The first tests cover the
 * origin, the visible box, rectangle overlap and the common divisor without a GL context. The
 * fixture tests load a camera projection, draw a white quad through the quad renderer and read
 * single pixels just inside and just outside the place where the quad should land.
 */
#include <GLES/gl.h>

#include "engine/Camera.h"
#include "tests/engine/EngineTestSupport.h"

using namespace Zem;
using ZemTest::near;

namespace {

TEST(CameraTest, OriginFollowsPositionAndIsPosInUsesPosition) {
    Camera cam(Vector2(0, 0), Vector2(480, 320), Vector2(0, 40));
    // The origin is the position minus the anchor: (0, 0) - (0, 40) here, and (100, 0) - (0, 40) =
    // (100, -40) after the move.
    EXPECT_EQ(cam.getOrigin(), Vector2(0, -40));
    cam.setPosition(Vector2(100, 0));
    EXPECT_EQ(cam.getOrigin(), Vector2(100, -40));
    // The box runs from the position to position plus size, here x 100 to 580 and y 0 to 320.
    EXPECT_TRUE(cam.isPosIn(Vector2(100, 0)));
    EXPECT_TRUE(cam.isPosIn(Vector2(580, 320)));  // far edge is inside
    EXPECT_FALSE(cam.isPosIn(Vector2(99.5f, 10)));
    EXPECT_FALSE(cam.isPosIn(Vector2(580.5f, 10)));
    EXPECT_FALSE(cam.isPosIn(Vector2(200, -1)));  // below position, though above the origin
    EXPECT_EQ(cam.getScale(), 1.0f);
    EXPECT_EQ(cam.getRotation(), 0.0f);
    EXPECT_EQ(cam.getOffset(), Vector2(0, 0));
}

TEST(CameraTest, RectOverlap) {
    // Each row holds two boxes as corner and size. Touching edges count as overlap, and the fifth
    // row swaps the boxes of the fourth to show that the order of arguments does not matter.
    struct Case {
        Vector2 p1, s1, p2, s2;
        bool overlap;
    } cases[] = {
        {{0, 0}, {10, 10}, {5, 5}, {10, 10}, true},
        {{0, 0}, {10, 10}, {10, 0}, {5, 5}, true},   // shared right edge
        {{0, 0}, {10, 10}, {0, 10}, {5, 5}, true},   // shared top edge
        {{0, 0}, {10, 10}, {11, 0}, {5, 5}, false},  // one unit to the right
        {{11, 0}, {5, 5}, {0, 0}, {10, 10}, false},
        {{0, 0}, {10, 10}, {0, -6}, {5, 5}, false},  // one unit below
        {{0, 0}, {100, 100}, {20, 20}, {1, 1}, true},  // contained
    };
    for (const auto& c : cases)
        EXPECT_EQ(isRectOverlap(c.p1, c.s1, c.p2, c.s2), c.overlap)
            << c.p1.x << "," << c.p1.y << " vs " << c.p2.x << "," << c.p2.y;
}

TEST(CameraTest, GreatestCommonDivisor) {
    struct Case {
        int a, b, gcd;
    } cases[] = {{12, 18, 6}, {18, 12, 6}, {7, 0, 7}, {0, 5, 5}, {17, 5, 1}, {20, 20, 20}};
    for (const auto& c : cases) EXPECT_EQ(getGCD(c.a, c.b), c.gcd) << c.a << "," << c.b;
}

class CameraGLTest : public ZemTest::EngineGLFixture {
protected:
    // An opaque white 8x8 texture.
    unsigned whiteTexture() {
        // With all texels alike, stretching the picture to another size cannot change the colour
        // that the tests probe.
        ZemTest::Picture pic(8, 8);
        pic.fill(255, 255, 255);
        ZemTest::writePng(asset("white.png"), pic);
        TextureManager::getSingleton().retainTex("white.png");
        return TextureManager::getSingleton().getTextureId("white.png");
    }
};

TEST_F(CameraGLTest, SceneAndUIProjections) {
    unsigned tex = whiteTexture();
    ASSERT_NE(tex, 0u);
    QuadRenderer& q = QuadRenderer::getSingleton();
    // In the scene projection a point lands at quadPos - camPos + anchor: the scrolled row gives
    // 150 - 100 = 50 and 0 - 0 + 40 = 40.
    struct Case {
        const char* what;
        Vector2 camPos, anchor;
        bool ui;
        Vector2 quadPos;
        int screenX, screenY;  // expected bottom-left pixel of the 10x10 quad, y up
    } cases[] = {
        {"play scene anchor lifts the field by 40", {0, 0}, {0, 40}, false, {0, 0}, 0, 40},
        {"scrolled play scene", {100, 0}, {0, 40}, false, {150, 0}, 50, 40},
        {"UI projection ignores the camera position", {100, 0}, {0, 40}, true, {150, 0}, 150, 0},
        {"menu scene", {30, 20}, {0, 0}, false, {50, 50}, 20, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clear(0, 0, 0);
        Camera cam(c.camPos, Vector2(480, 320), c.anchor);
        if (c.ui)
            cam.setCameraUIMatrix(Vector2(0, 0));
        else
            cam.setCameraSceneMatrix();
        q.renderQuad(tex, RectTexCoordInfo::One, c.quadPos, Vector2(10, 10), 0, false, 0);
        EXPECT_TRUE(near(at(c.screenX, c.screenY), {255, 255, 255}));
        EXPECT_TRUE(near(at(c.screenX + 9, c.screenY + 9), {255, 255, 255}));
        // A quad at the left border has no pixel to its left to read.
        if (c.screenX > 0) {
            EXPECT_TRUE(near(at(c.screenX - 1, c.screenY), {0, 0, 0}));
        }
        EXPECT_TRUE(near(at(c.screenX, c.screenY + 10), {0, 0, 0}));
    }
}

TEST_F(CameraGLTest, ScaleRotationAndOffsetOfTheProjection) {
    unsigned tex = whiteTexture();
    QuadRenderer& q = QuadRenderer::getSingleton();
    // w is drawn at offset + scale * rotate(w - pos).
    setCameraGLParm(Vector2(10, 10), Vector2(480, 320), 2.0f, 90.0f, Vector2(200, 100));
    // Relative to pos the box spans x 0 to 10 and y 0 to 5. A counter-clockwise quarter turn maps
    // (x, y) to (-y, x), giving x -5 to 0 and y 0 to 10 before doubling.
    q.renderQuad(tex, RectTexCoordInfo::One, Vector2(10, 10), Vector2(10, 5), 0, false, 0);
    // The 10x5 box turned a quarter about (10, 10) and doubled: x from 200 - 10 to 200, y 100 to 120.
    EXPECT_TRUE(near(at(191, 101), {255, 255, 255}));
    // A clockwise turn would cover x 200 to 210 and y 80 to 100 and miss both white probes.
    EXPECT_TRUE(near(at(199, 119), {255, 255, 255}));
    EXPECT_TRUE(near(at(201, 110), {0, 0, 0}));
    EXPECT_TRUE(near(at(189, 110), {0, 0, 0}));
    EXPECT_TRUE(near(at(195, 121), {0, 0, 0}));
}

}  // namespace
