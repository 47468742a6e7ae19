#include <GLES/gl.h>

#include "engine/QuadRenderer.h"
#include "tests/engine/EngineTestSupport.h"

using namespace Zem;
using ZemTest::near;

namespace {

class QuadRendererTest : public ZemTest::EngineGLFixture {
protected:
    // 2x2 picture: red, green on the top row; blue, white below.
    unsigned cornersTexture() {
        ZemTest::Picture pic(2, 2);
        pic.set(0, 0, 255, 0, 0);
        pic.set(1, 0, 0, 255, 0);
        pic.set(0, 1, 0, 0, 255);
        pic.set(1, 1, 255, 255, 255);
        ZemTest::writePng(asset("corners.png"), pic);
        TextureManager::getSingleton().retainTex("corners.png");
        return TextureManager::getSingleton().getTextureId("corners.png");
    }
    // A 4x4 picture of one colour.
    unsigned flatTexture(const std::string& name, unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
        ZemTest::Picture pic(4, 4);
        pic.fill(r, g, b, a);
        ZemTest::writePng(asset(name), pic);
        TextureManager::getSingleton().retainTex(name);
        return TextureManager::getSingleton().getTextureId(name);
    }
};

TEST_F(QuadRendererTest, CornerTexelsLandInTheRightCorners) {
    unsigned tex = cornersTexture();
    ASSERT_NE(tex, 0u);
    const std::vector<int> R{255, 0, 0}, G{0, 255, 0}, B{0, 0, 255}, W{255, 255, 255};
    const RectTexCoordInfo swapped(1, 0, 0, 0, 1, 1, 0, 1);  // left and right corner pairs exchanged
    struct Case {
        const char* what;
        RectTexCoordInfo tex;
        bool mirror;
        float rotation;
        std::vector<int> tl, tr, bl, br;  // as seen on screen
    } cases[] = {
        {"upright", RectTexCoordInfo::One, false, 0, R, G, B, W},
        {"rotated 90 counter-clockwise", RectTexCoordInfo::One, false, 90, G, W, R, B},
        {"rotated -90", RectTexCoordInfo::One, false, -90, B, R, W, G},
        {"rotated 180", RectTexCoordInfo::One, false, 180, W, B, G, R},
        {"mirrored", RectTexCoordInfo::One, true, 0, G, R, W, B},
        {"swapped coordinates", swapped, false, 0, G, R, W, B},
        {"rotated 90 then mirrored", RectTexCoordInfo::One, true, 90, W, G, B, R},
    };
    QuadRenderer& q = QuadRenderer::getSingleton();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clear(0, 0, 0);
        // Box 100..164 x 100..164 (y up).
        q.renderQuad(tex, &c.tex.tlU, Vector2(100, 100), Vector2(64, 64), 0, c.mirror, c.rotation);
        EXPECT_TRUE(near(at(104, 159), c.tl));
        EXPECT_TRUE(near(at(159, 159), c.tr));
        EXPECT_TRUE(near(at(104, 104), c.bl));
        EXPECT_TRUE(near(at(159, 104), c.br));
        // Exactly the box: its edge pixels are covered, their neighbours outside are not.
        EXPECT_NE(at(100, 100)[3], 0);
        EXPECT_NE(at(163, 163)[3], 0);
        for (auto p : {at(99, 130), at(164, 130), at(130, 99), at(130, 164)}) EXPECT_TRUE(near(p, {0, 0, 0}, 0));
    }
}

TEST_F(QuadRendererTest, RectangleFormCoversLeftToRightBottomToTop) {
    unsigned tex = cornersTexture();
    Rectangle rect(20, 60, 90, 30);  // left, right, top, bottom
    QuadRenderer::getSingleton().renderQuad(tex, &RectTexCoordInfo::One.tlU, rect, 0, false, 0);
    EXPECT_TRUE(near(at(22, 88), {255, 0, 0}));
    EXPECT_TRUE(near(at(57, 31), {255, 255, 255}));
    EXPECT_TRUE(near(at(19, 50), {0, 0, 0}, 0));
    EXPECT_TRUE(near(at(40, 90), {0, 0, 0}, 0));
}

TEST_F(QuadRendererTest, AlphaTestOfTheDefaultStateDropsFaintTexels) {
    // 76/255 is just under 0.3, 80/255 just over.
    struct Case {
        unsigned char alpha;
        bool drawn;
    } cases[] = {{0, false}, {76, false}, {80, true}, {255, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.alpha));
        clear(0, 0, 1);
        std::string name = "a" + std::to_string(c.alpha) + ".png";
        unsigned tex = flatTexture(name, 255, 255, 255, c.alpha);
        QuadRenderer::getSingleton().disableBlend();
        QuadRenderer::getSingleton().renderQuad(tex, RectTexCoordInfo::One, Vector2(10, 10), Vector2(20, 20), 0, false, 0);
        // Without blending a drawn texel replaces the pixel with its premultiplied colour.
        int c255 = 255 * (c.alpha + 1) / 256;
        if (c.drawn)
            EXPECT_TRUE(near(at(20, 20), {c255, c255, c255, c.alpha}, 1));
        else
            EXPECT_TRUE(near(at(20, 20), {0, 0, 255, 255}, 0));
    }
}

TEST_F(QuadRendererTest, BlendedStateFadesPremultipliedTexels) {
    // Half-alpha red over opaque blue. The texture holds (128, 0, 0, 128).
    unsigned tex = flatTexture("half.png", 255, 0, 0, 128);
    ASSERT_EQ(TextureManager::getSingleton().getTextureInfo("half.png")->width, 4);
    struct Case {
        float alpha;
        bool additive;
        std::vector<int> want;
    } cases[] = {
        {1.0f, false, {128, 0, 127, 255}},   // src + dst * (1 - 0.5)
        {1.5f, false, {128, 0, 127, 255}},   // clamped to 1
        {-0.2f, false, {0, 0, 255, 255}},    // clamped to 0: nothing visible
        {0.5f, false, {64, 0, 191, 255}},    // the whole texel faded by half
        {1.0f, true, {128, 0, 255, 255}},    // additive: src + dst
    };
    QuadRenderer& q = QuadRenderer::getSingleton();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alpha);
        clear(0, 0, 1);
        q.enableBlend(c.alpha, c.additive, true);
        q.renderQuad(tex, RectTexCoordInfo::One, Vector2(10, 10), Vector2(20, 20), 0, false, 0);
        q.disableBlend();
        EXPECT_TRUE(near(at(20, 20), c.want, 2));
    }
}

TEST_F(QuadRendererTest, BlendStatesSwitchDepthAndAlphaTests) {
    QuadRenderer& q = QuadRenderer::getSingleton();
    q.enableBlend(0.5f, false, true);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    q.disableBlend();
    q.enableBlend(0.5f, false, false);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    q.disableBlend();
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_ALPHA_TEST));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_EQ(colour[0], 1.0f);
    EXPECT_EQ(colour[3], 1.0f);
}

TEST_F(QuadRendererTest, DepthOrdersQuadsInTheDefaultState) {
    unsigned red = flatTexture("red.png", 255, 0, 0, 255);
    unsigned green = flatTexture("green.png", 0, 255, 0, 255);
    QuadRenderer& q = QuadRenderer::getSingleton();
    q.disableBlend();
    // The higher depth covers the lower one whatever the drawing order.
    q.renderQuad(red, RectTexCoordInfo::One, Vector2(10, 10), Vector2(20, 20), 5, false, 0);
    q.renderQuad(green, RectTexCoordInfo::One, Vector2(10, 10), Vector2(20, 20), 2, false, 0);
    EXPECT_TRUE(near(at(20, 20), {255, 0, 0}, 0));
}

}  // namespace
