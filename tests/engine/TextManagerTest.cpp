#include <GLES/gl.h>

#include <cmath>

#include "app/Entries.h"
#include "engine/Director.h"
#include "engine/TextManager.h"
#include "engine/services/HostBridge.h"
#include "engine/services/HostTextRasterizer.h"
#include "tests/engine/TextTestSupport.h"

using namespace Zem;
using ZemTest::near;

namespace {

// Adds a fake host to the text fixture. hostAnswers also selects the host rasteriser, so a test
// wanting a different one has to set services().text after calling it.
class TextManagerTest : public ZemTest::TextGLFixture {
protected:
    TextManager& texts() { return TextManager::getSingleton(); }

    // The host path: the host's bitmap method answers with a w x h bitmap reporting the
    // text size tw x th.
    void hostAnswers(int w, int h, int tw, int th) {
        // The bitmap does not come back as the method's return value: the handler calls
        // nativeInitTextBitmap while the host call is still running, and returns an empty value.
        // Every byte is 255, so the bitmap is opaque white. w x h sizes the pixel buffer, while tw
        // x th is only reported, so the two can differ.
        services().text = &hostRaster;
        host.add(HOST_BITMAP, TEXT_BITMAP_METHOD, TEXT_BITMAP_SIGNATURE, [=](const HostArgs&) {
            std::vector<unsigned char> px(size_t(w) * h * 4, 255);
            nativeInitTextBitmap(w, h, px.data(), px.size(), tw, th);
            return HostValue();
        });
    }
    void bitmapScale(int scale) {
        host.add(HOST_BITMAP, "getScale", "()I", [=](const HostArgs&) { return HostValue::ofInt(scale); });
    }

    // A fixture member because services().text keeps a pointer to it after hostAnswers returns.
    HostTextRasterizer hostRaster;
};

TEST_F(TextManagerTest, StyleBecomesTheHostCallArguments) {
    hostAnswers(4, 4, 4, 4);
    struct Case {
        const char* text;
        float size;
        Vector2 box;
        Color color;
        bool centred, flag;
        HostArgs want;
    } cases[] = {
        {"Notice", 18, {240, 96}, {0.78125f, 0.31640625f, 0.1328125f, 1}, true, true,
         {HostValue::ofString("Notice"), HostValue::ofString("custom"), HostValue::ofInt(17), HostValue::ofInt(199),
          HostValue::ofInt(80), HostValue::ofInt(33), HostValue::ofInt(0x13), HostValue::ofInt(240),
          HostValue::ofInt(96), HostValue::ofInt(1)}},
        // Truncation, not rounding: 0.999 x 255 = 254.7 goes to 254; fractional sizes drop.
        {"OK", 24.9f, {128.6f, 32.2f}, {0.999f, 0.5f, 0.0f, 1}, false, false,
         {HostValue::ofString("OK"), HostValue::ofString("custom"), HostValue::ofInt(23), HostValue::ofInt(254),
          HostValue::ofInt(127), HostValue::ofInt(0), HostValue::ofInt(0x11), HostValue::ofInt(128),
          HostValue::ofInt(32), HostValue::ofInt(0)}},
        // Values no int holds reach the host at the int bounds, not-a-number as 0.
        {"Huge", 1e10f, {-1e10f, 1e10f}, {std::nanf(""), 1e9f, -1e9f, 1}, false, false,
         {HostValue::ofString("Huge"), HostValue::ofString("custom"), HostValue::ofInt(2147483647),
          HostValue::ofInt(0), HostValue::ofInt(2147483647), HostValue::ofInt(-2147483647 - 1), HostValue::ofInt(0x11),
          HostValue::ofInt(-2147483647 - 1), HostValue::ofInt(2147483647), HostValue::ofInt(0)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TextInfo style(c.size, c.box, c.color, c.centred, c.flag);
        EXPECT_EQ(style.size, c.box);  // the box until rasterised
        // The text doubles as the entry name, giving each row its own entry; under a repeated name
        // the first entry would be kept.
        texts().addTextInfo(c.text, c.text, style);
        const auto* call = host.last("createTextBitmapAddColor");
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->args, c.want);
        const TextInfo* info = texts().getTextInfo(c.text);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->text, c.text);
        EXPECT_EQ(info->box, c.box);
        EXPECT_TRUE(info->isTexValid());
    }
}

TEST_F(TextManagerTest, WithoutABackendRasteriserTheHostDrawsTheText) {
    hostAnswers(6, 3, 6, 3);
    // Has to follow hostAnswers, which selects hostRaster. With no rasteriser set, the text must
    // still reach the host's bitmap method, exactly once.
    services().text = nullptr;
    texts().addTextInfo("t", "Host", TextInfo(18, Vector2(240, 96), Color(), false, false));
    EXPECT_EQ(host.count("createTextBitmapAddColor"), 1);
    EXPECT_EQ(texts().getTextInfo("t")->size, Vector2(6, 3));
    EXPECT_TRUE(texts().getTextInfo("t")->isTexValid());
}

// The entry's size comes from the reported text size, not from the 128 x 64 bitmap, and is divided
// by the host's scale with fractions dropped: 101 x 40 at scale 3 gives 33 x 13.
TEST_F(TextManagerTest, BitmapScaleDividesTheReportedTextSize) {
    struct Case {
        int scale, tw, th;
        Vector2 want;
    } cases[] = {{1, 101, 40, {101, 40}}, {2, 101, 40, {50, 20}}, {3, 101, 40, {33, 13}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        hostAnswers(128, 64, c.tw, c.th);
        bitmapScale(c.scale);
        // A separate name per scale, since adding under an existing name would keep the earlier
        // entry and its size.
        const std::string name = "t" + std::to_string(c.scale);
        texts().addTextInfo(name, "Scaled", TextInfo(18, Vector2(240, 96), Color(), false, false));
        EXPECT_EQ(texts().getTextInfo(name)->size, c.want);
    }
}

TEST_F(TextManagerTest, NoBitmapLeavesAnEmptyEntryThatDrawsNothing) {
    services().text = &hostRaster;  // the host has no bitmap method
    texts().addTextInfo("missing", "Hello", TextInfo(18, Vector2(240, 96), Color(), false, false));
    const TextInfo* info = texts().getTextInfo("missing");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->size, Vector2(0, 0));
    EXPECT_EQ(info->texId, 0u);
    EXPECT_FALSE(info->isTexValid());
    // Passes an explicit 100 x 40 size, because the entry's own size is zero and would hide a quad
    // drawn by mistake. An inkBox starting with -1 means no ink was found.
    texts().drawText(*info, Vector2(10, 10), Vector2(100, 40), 0, 1, 0);
    EXPECT_EQ(inkBox()[0], -1);
}

TEST_F(TextManagerTest, BitmapBeyondTheTextureLimitDrawsNothing) {
    useBlocks();
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    ASSERT_GT(maxSize, 0);
    // glGetError hands out one recorded error per call, so loop until none is left. Otherwise an
    // earlier error would fail the check at the end of this test.
    while (glGetError() != GL_NO_ERROR) {
    }
    // One pixel wider than the context allows, whatever its limit is. The height stays at 2 so
    // that only the width is out of range.
    blocks.sizes["long"] = {maxSize + 1, 2};
    texts().addTextInfo("long", "long", TextInfo(18, Vector2(240, 96), Color(1, 0, 0, 1), false, false));
    const TextInfo& info = *texts().getTextInfo("long");
    EXPECT_EQ(info.texId, 0u);
    EXPECT_EQ(info.size, Vector2(0, 0));
    texts().drawText(info, Vector2(0, 10), Vector2(kWidth, 20), 0, 1, 0);  // no white block either
    EXPECT_EQ(inkBox()[0], -1);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(TextManagerTest, RegistryKeepsTheFirstEntryAndRemoveFreesTheTexture) {
    useBlocks();
    texts().addTextInfo("a", "first", TextInfo(18, Vector2(240, 96), Color(), false, false));
    const TextInfo* first = texts().getTextInfo("a");
    // Copied now because the entry behind first is gone after removeTextInfo, and the id is still
    // needed to ask GL whether the texture was deleted.
    const unsigned tex = first->texId;
    texts().addTextInfo("a", "second", TextInfo(18, Vector2(240, 96), Color(), false, false));
    EXPECT_EQ(texts().getTextInfo("a"), first);
    EXPECT_EQ(first->text, "first");
    EXPECT_EQ(texts().textCount(), 1u);

    // Removing an unknown name leaves the registry unchanged.
    texts().removeTextInfo("nobody");
    EXPECT_EQ(texts().textCount(), 1u);
    texts().removeTextInfo("a");
    EXPECT_EQ(texts().getTextInfo("a"), nullptr);
    EXPECT_EQ(glIsTexture(tex), GL_FALSE);
}

TEST_F(TextManagerTest, DrawTextPlacesThePremultipliedQuad) {
    useBlocks();
    blocks.sizes["box"] = {40, 20};
    texts().addTextInfo("box", "box", TextInfo(18, Vector2(240, 96), Color(1, 0, 0, 1), false, false));
    const TextInfo& info = *texts().getTextInfo("box");
    EXPECT_EQ(info.size, Vector2(40, 20));
    texts().drawText(info, Vector2(100, 50), info.size, 0, 1, 0);
    // The box holds the first and last inked pixels, both inclusive: 40 wide from 100 ends at 139,
    // and 20 high from 50 ends at 69.
    EXPECT_EQ(inkBox(), (std::vector<int>{100, 50, 139, 69}));
    EXPECT_TRUE(near(at(120, 60), {255, 0, 0}));
    // Half alpha scales the premultiplied colour.
    clear(0, 0, 0);
    // The frame was cleared first, so the half-transparent red blends with black: 255 x 0.5 is
    // about 128. Over the previous quad it would stay full red.
    texts().drawText(info, Vector2(100, 50), info.size, 0, 0.5f, 0);
    EXPECT_TRUE(near(at(120, 60), {128, 0, 0}));
}

// Uses real glyphs, so the checks are bounds rather than exact pixels. The ink must stay within
// the quad and span more than half its width, which catches text that is clipped, shifted or
// nearly empty.
TEST_F(TextManagerTest, PangoTextLandsInsideItsBox) {
    texts().addTextInfo("hello", "Hello HH", TextInfo(25, Vector2(240, 96), Color(1, 1, 1, 1), false, false));
    const TextInfo& info = *texts().getTextInfo("hello");
    ASSERT_GT(info.size.x, 40);
    ASSERT_GT(info.size.y, 15);
    texts().drawText(info, Vector2(200, 100), info.size, 0, 1, 0);
    std::vector<int> box = inkBox();
    ASSERT_NE(box[0], -1);
    EXPECT_GE(box[0], 200);
    EXPECT_GE(box[1], 100);
    EXPECT_LT(box[2], 200 + int(info.size.x));
    EXPECT_LT(box[3], 100 + int(info.size.y));
    EXPECT_GT(box[2] - box[0], int(info.size.x) / 2);  // the letters fill most of the width
}

TEST_F(TextManagerTest, ChineseTextRendersWithoutUnknownGlyphs) {
    // "提示信息" in the game's font; fallback boxes would be hollow rectangles of equal size.
    texts().addTextInfo("cn", "\xe6\x8f\x90\xe7\xa4\xba\xe4\xbf\xa1\xe6\x81\xaf",
                        TextInfo(25, Vector2(240, 96), Color(1, 1, 1, 1), false, false));
    const TextInfo& info = *texts().getTextInfo("cn");
    // Four characters at size 25, each expected to advance at least 20 pixels.
    EXPECT_GE(info.size.x, 4 * 20);
    texts().drawText(info, Vector2(10, 10), info.size, 0, 1, 0);
    EXPECT_FALSE(log.contains("Text", "without a glyph"));
    int ink = 0;
    for (int y = 10; y < 10 + int(info.size.y); ++y)
        for (int x = 10; x < 10 + int(info.size.x); ++x) ink += isInk(x, y);
    EXPECT_GT(ink, 300);
}

TEST_F(TextManagerTest, CentredLinesSitElsewhereThanTopLeftLines) {
    const std::string text = "WWWWWWWWWW\nii";
    texts().addTextInfo("left", text, TextInfo(21, Vector2(300, 96), Color(1, 1, 1, 1), false, false));
    texts().addTextInfo("mid", text, TextInfo(21, Vector2(300, 96), Color(1, 1, 1, 1), true, false));
    const TextInfo& left = *texts().getTextInfo("left");
    const TextInfo& mid = *texts().getTextInfo("mid");
    // With equal sizes both textures are drawn over the same area, so a difference in where the
    // ink starts can only come from the alignment.
    ASSERT_EQ(left.size, mid.size);
    // The short second line: near the left edge in one, near the middle in the other.
    auto firstInk = [&](const TextInfo& info) {
        clear(0, 0, 0);
        texts().drawText(info, Vector2(0, 0), info.size, 0, 1, 0);
        // Columns are the outer loop, so the first hit is the leftmost inked column of the second
        // line. y grows upwards, which puts that line in the lower half of the quad.
        for (int x = 0; x < int(info.size.x); ++x)
            for (int y = 0; y < int(info.size.y) / 2; ++y)  // bottom half: the second line
                if (isInk(x, y, 150)) return x;
        return -1;
    };
    const int l = firstInk(left), m = firstInk(mid);
    // Without this, a result of -1 for no ink would pass the "less than 6" check below.
    ASSERT_GE(l, 0);
    EXPECT_LT(l, 6);
    EXPECT_GT(m, int(left.size.x) / 3);
}

TEST_F(TextManagerTest, TextsShowTheSameCharactersAfterTheContextIsRecreated) {
    const char* const names[] = {"a", "b", "c"};
    texts().addTextInfo("a", "Start", TextInfo(25, Vector2(240, 96), Color(1, 1, 1, 1), false, false));
    texts().addTextInfo("b", "\xe5\xbc\x80\xe5\xa7\x8b", TextInfo(25, Vector2(240, 96), Color(1, 0.5f, 0, 1), false,
                                                                  false));
    texts().addTextInfo("c", "Two\nlines", TextInfo(19, Vector2(100, 96), Color(0, 1, 1, 1), true, false));
    // Stacks the texts upwards with a gap of 10, each offset by the heights before it, so a
    // changed size would also move the texts that follow.
    auto drawAll = [&] {
        clear(0, 0, 0);
        float y = 10;
        for (const char* n : names) {
            const TextInfo& info = *texts().getTextInfo(n);
            texts().drawText(info, Vector2(20, y), info.size, 0, 1, 0);
            y += info.size.y + 10;
        }
        return gl.readPixels();
    };
    const std::vector<unsigned char> before = drawAll();
    std::vector<Vector2> sizes;
    for (const char* n : names) sizes.push_back(texts().getTextInfo(n)->size);

    gl.destroyContext();
    ASSERT_TRUE(gl.create(kWidth, kHeight)) << gl.error();
    // The entries outlive the context, but their textures do not, and they must report that before
    // anything is reloaded.
    for (const char* n : names) EXPECT_FALSE(texts().getTextInfo(n)->isTexValid()) << n;
    // A new context starts with default GL state, so renderer state and projection are set again
    // before textures are reloaded and drawn.
    QuadRenderer::getSingleton().restoreGLState();
    screenProjection();
    TextureManager::getSingleton().reloadAllTexture();
    texts().reloadAllTexture();
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(texts().getTextInfo(names[i])->isTexValid()) << names[i];
        EXPECT_EQ(texts().getTextInfo(names[i])->size, sizes[i]) << names[i];
    }
    const std::vector<unsigned char> after = drawAll();
    EXPECT_EQ(before, after);
    // Two blank frames would also compare equal, so make sure something was drawn.
    EXPECT_NE(inkBox()[0], -1);
}

TEST_F(TextManagerTest, ContextRecreationEntryRasterisesTheTextsAgain) {
    useBlocks();
    Director* director = Director::create();
    director->setFrameSize(kWidth, kHeight);
    director->createGLView(kWidth, kHeight);
    texts().addTextInfo("a", "Again", TextInfo(18, Vector2(240, 96), Color(1, 1, 1, 1), false, false));
    // Read after the entry's first rasterisation, so the single extra call expected below is the
    // one nativeInit causes for the one registered text.
    const int before = blocks.calls;
    gl.destroyContext();
    ASSERT_TRUE(gl.create(kWidth, kHeight)) << gl.error();
    nativeInit(kWidth, kHeight);
    EXPECT_EQ(blocks.calls, before + 1);
    EXPECT_TRUE(texts().getTextInfo("a")->isTexValid());
    // The director is a global instance, so it is removed here rather than left for the next test.
    Director::destroy();
}

// Each call advances the number, so the second expectation relies on the first call having run.
TEST_F(TextManagerTest, GeneratedNamesCountFromOne) {
    EXPECT_STREQ(generateTextName(), "text_1");
    EXPECT_STREQ(generateTextName(), "text_2");
}

}  // namespace
