#include <GLES/gl.h>

#include "app/Entries.h"
#include "engine/Director.h"
#include "engine/QuadRenderer.h"
#include "engine/services/Platform.h"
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
    // Drawn wide with linear filtering, a picture red on the left and blue on the right shows
    // one colour in each outer column only when its texture clamps to the edge (repeating
    // wraps the far texel in).
    void expectClampedEdges(unsigned lr) {
        clear(0, 0, 0);
        QuadRenderer::getSingleton().renderQuad(lr, RectTexCoordInfo::One, Vector2(100, 100), Vector2(64, 16), 0,
                                                false, 0);
        EXPECT_TRUE(near(at(100, 108), {255, 0, 0}, 2));
        EXPECT_TRUE(near(at(163, 108), {0, 0, 255}, 2));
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
    // The states take effect at the next draw (flushState is what a draw does first).
    QuadRenderer& q = QuadRenderer::getSingleton();
    q.enableBlend(0.5f, false, true);
    q.flushState();
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    q.disableBlend();
    q.enableBlend(0.5f, false, false);
    q.flushState();
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    q.disableBlend();
    q.flushState();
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

// The renderer skips states the context already has; these draws follow one another
// without a clear, so a state left over from one draw would show in the next.
TEST_F(QuadRendererTest, EachDrawGetsItsOwnStateInARun) {
    unsigned half = flatTexture("half.png", 255, 0, 0, 128);   // premultiplied (128, 0, 0, 128)
    unsigned faint = flatTexture("faint.png", 255, 255, 255, 40);  // under the alpha reference
    unsigned white = flatTexture("white.png", 255, 255, 255, 255);
    QuadRenderer& q = QuadRenderer::getSingleton();
    clear(0, 0, 1);
    auto blended = [&](unsigned tex, float alpha, bool additive, bool noDepth, float x, float depth) {
        q.enableBlend(alpha, additive, noDepth);
        q.renderQuad(tex, RectTexCoordInfo::One, Vector2(x, 10), Vector2(20, 20), depth, false, 0);
        q.disableBlend();
    };
    auto plain = [&](unsigned tex, float x, float depth) {
        q.renderQuad(tex, RectTexCoordInfo::One, Vector2(x, 10), Vector2(20, 20), depth, false, 0);
    };
    blended(half, 0.5f, false, true, 10, 0);   // faded: (64, 0, 191)
    plain(faint, 40, 0);                       // default state again: the alpha test drops it
    blended(half, 1.0f, true, true, 70, 0);    // additive, full colour: (128, 0, 255)
    blended(half, 1.0f, false, true, 100, 0);  // back to one-minus-source-alpha: (128, 0, 127)
    plain(white, 130, 50);                     // default state: depth 50 written
    blended(half, 1.0f, false, false, 130, 0); // depth tested: behind the white quad
    blended(half, 1.0f, false, true, 160, 0);  // depth ignored, after a draw that tested it
    plain(half, 190, 0);                       // no blending: the texel replaces the pixel
    EXPECT_TRUE(near(at(20, 20), {64, 0, 191, 255}, 2));
    EXPECT_TRUE(near(at(50, 20), {0, 0, 255, 255}, 0));
    EXPECT_TRUE(near(at(80, 20), {128, 0, 255, 255}, 2));
    EXPECT_TRUE(near(at(110, 20), {128, 0, 127, 255}, 2));
    EXPECT_TRUE(near(at(140, 20), {255, 255, 255, 255}, 0));
    EXPECT_TRUE(near(at(170, 20), {128, 0, 127, 255}, 2));
    EXPECT_TRUE(near(at(200, 20), {128, 0, 0, 128}, 1));
}

// A host that decodes pictures itself binds the textures it makes and may give a freed
// name to a new texture (GL drivers reuse names; Mesa hands out new ones, so the host here
// picks the name).
class QuadRendererWithoutNPOTTest : public QuadRendererTest {
protected:
    QuadRendererWithoutNPOTTest() { hostSupportsNPOT = false; }
};

TEST_F(QuadRendererWithoutNPOTTest, TexturesTheHostMakesAreBoundAndClampedAfresh) {
    GLuint reuse = 0;
    host.add(HOST_BITMAP, "createNPOTBitmapImage", "(Ljava/lang/String;)V", [&reuse](const HostArgs& args) {
        // "lr.png": red on the left, blue on the right; any other picture is green.
        const bool lr = args.at(0).s == "lr.png";
        const unsigned char px[8] = {255, 0, 0, 255, 0, 0, 255, 255};
        const unsigned char green[8] = {0, 255, 0, 255, 0, 255, 0, 255};
        GLuint id = reuse;
        if (!id) glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, lr ? px : green);
        reportGeneratedTexture(2, 1, 2, 1, int(id));
        return HostValue();
    });
    TextureManager& textures = TextureManager::getSingleton();
    textures.retainTex("green.png");
    unsigned first = textures.getTextureId("green.png");
    QuadRenderer::getSingleton().renderQuad(first, RectTexCoordInfo::One, Vector2(10, 10), Vector2(20, 20), 0, false,
                                            0);
    textures.releaseTex("green.png");
    ASSERT_FALSE(glIsTexture(first));

    reuse = first;
    textures.retainTex("lr.png");
    reuse = 0;
    unsigned lr = textures.getTextureId("lr.png");
    ASSERT_EQ(lr, first);
    expectClampedEdges(lr);
    textures.retainTex("other.png");  // the host binds it: lr is no longer bound
    expectClampedEdges(lr);
}

// Texture names start again in a new context; what the renderer knew of the old one is void.
TEST_F(QuadRendererTest, ALostContextVoidsWhatTheRendererKnew) {
    Director* director = Director::create();
    director->setFrameSize(kWidth, kHeight);
    director->createGLView(kWidth, kHeight);
    ZemTest::Picture pic(2, 1);
    pic.set(0, 0, 255, 0, 0);
    pic.set(1, 0, 0, 0, 255);
    ZemTest::writePng(asset("lr.png"), pic);
    TextureManager& textures = TextureManager::getSingleton();
    textures.retainTex("lr.png");
    const TextureInfo* info = textures.getTextureInfo("lr.png");
    unsigned before = info->texId;
    QuadRenderer::getSingleton().disableBlend();
    expectClampedEdges(before);

    gl.destroyContext();
    ASSERT_TRUE(gl.create(kWidth, kHeight)) << gl.error();
    nativeInit(kWidth, kHeight);
    ASSERT_EQ(info->texId, before) << "the new context gave the texture its old name";
    screenProjection();
    QuadRenderer::getSingleton().disableBlend();
    expectClampedEdges(info->texId);
    Director::destroy();
}

}  // namespace
