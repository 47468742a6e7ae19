/*
 * Renders strings with the Pango rasterizer and judges the bitmaps by their size, their ink and
 * their colour channels instead of comparing them with stored images. Most tests go through
 * draw(), which expects success and hands the bitmap to the alpha helpers; the tests of refused
 * input call the rasterizer directly. The unknown-glyph count is read straight after the draw it
 * belongs to. The last test swaps the default font for the one found through the fixture's file
 * service and runs the game's translation tables through it.
 */
#include "backends/common/PangoTextRasterizer.h"
#include "engine/LocaleManager.h"

#include <algorithm>
#include <limits>

#include "tests/support/TestSupport.h"

namespace {

using Zem::TextBitmap;

class PangoTextRasterizerTest : public ZemTest::ServicesFixture {
protected:
    Zem::PangoTextRasterizer raster{Zem::PangoTextRasterizer::defaultCustomFontFile(nullptr)};

    // Draws white text in a box 96 units high. The expectation is not fatal, so after a failed
    // draw the caller still goes on with whatever bitmap came back. A boxWidth of 0 means no
    // wrapping, and r replaces the shared rasterizer when it is not null.
    TextBitmap draw(const std::string& text, int size = 17, int align = Zem::TEXT_ALIGN_TOP_LEFT,
                    int boxWidth = 240, Zem::PangoTextRasterizer* r = nullptr) {
        TextBitmap b;
        EXPECT_TRUE((r ? r : &raster)->createTextBitmapAddColor(text, "custom", size, 255, 255, 255, align,
                                                                  boxWidth, 96, 0, b))
            << text;
        return b;
    }
    // Alpha is the fourth byte of a pixel: in a bitmap 10 wide, x = 3 and y = 2 give (2 * 10 + 3)
    // * 4 + 3 = 95. The caller must keep x and y inside the bitmap.
    static int alphaAt(const TextBitmap& b, int x, int y) { return b.rgba[(size_t(y) * b.width + x) * 4 + 3]; }
    static int inkCount(const TextBitmap& b) {
        int n = 0;
        // Starting at 3 and stepping by 4 visits alpha bytes only, and even a faint antialiased
        // edge counts as ink.
        for (size_t i = 3; i < b.rgba.size(); i += 4) n += b.rgba[i] > 0;
        return n;
    }
    // First column with ink in rows [y0, y1), or -1.
    static int firstInkColumn(const TextBitmap& b, int y0, int y1) {
        // Columns form the outer loop, so the first hit is the leftmost one whatever its row. The
        // threshold of 64 skips faint antialiased fringes that would shift the result by a pixel.
        for (int x = 0; x < b.width; ++x)
            for (int y = y0; y < y1; ++y)
                if (alphaAt(b, x, y) > 64) return x;
        return -1;
    }
};

TEST_F(PangoTextRasterizerTest, CustomFontIsRegisteredFromItsFile) {
    EXPECT_FALSE(raster.customFamily().empty());
    // A font that cannot be registered leaves an empty family name and a log line; construction
    // itself still succeeds.
    Zem::PangoTextRasterizer missing("/nonexistent/font.ttf");
    EXPECT_TRUE(missing.customFamily().empty());
    EXPECT_TRUE(log.contains("Text", "font file /nonexistent/font.ttf could not be registered"));
}

TEST_F(PangoTextRasterizerTest, BitmapIsTheTextsOwnSize) {
    TextBitmap b = draw("Hello");
    EXPECT_EQ(b.width, b.textWidth);
    EXPECT_EQ(b.height, b.textHeight);
    EXPECT_EQ(b.rgba.size(), size_t(b.width) * b.height * 4);
    EXPECT_GT(b.width, 17);       // five letters are wider than one em ...
    EXPECT_LT(b.width, 5 * 17);   // ... and narrower than five
    EXPECT_GE(b.height, 17);
    EXPECT_LT(b.height, 2 * 17);  // one line
    EXPECT_GT(inkCount(b), 50);
}

TEST_F(PangoTextRasterizerTest, ChineseTextHasInkAndNoUnknownGlyphs) {
    TextBitmap b = draw("\xe6\x8f\x90\xe7\xa4\xba\xe4\xbf\xa1\xe6\x81\xaf");  // four CJK characters
    EXPECT_EQ(raster.lastUnknownGlyphs(), 0);
    EXPECT_GT(inkCount(b), 100);
    EXPECT_GE(b.width, 3 * 17);  // square glyphs: about one em each
    // Checked before the next draw, which is meant to log this very message.
    EXPECT_FALSE(log.contains("Text", "1 characters without a glyph"));
    // A character no font has is counted and logged.
    draw("a\xf3\xb0\x80\x80");  // U+F0000, supplementary private use
    // The letter a has a glyph, so only the private-use character counts.
    EXPECT_EQ(raster.lastUnknownGlyphs(), 1);
    EXPECT_TRUE(log.contains("Text", "1 characters without a glyph in \"a\xf3\xb0\x80\x80\""));
}

TEST_F(PangoTextRasterizerTest, ColourIsPremultipliedRgba) {
    TextBitmap b;
    ASSERT_TRUE(raster.createTextBitmapAddColor("HHHH", "custom", 30, 199, 80, 33, Zem::TEXT_ALIGN_TOP_LEFT, 0, 0,
                                                0, b));
    int opaque = 0;
    for (size_t i = 0; i < b.rgba.size(); i += 4) {
        int r = b.rgba[i], g = b.rgba[i + 1], bl = b.rgba[i + 2], a = b.rgba[i + 3];
        EXPECT_LE(std::max({r, g, bl}), a);  // premultiplied: no channel above alpha
        // At full alpha, premultiplying changes nothing, so the requested colour must come back
        // exactly. On edge pixels it is scaled: with a = 128 red should be 199 * 128 / 255 = 99,
        // give or take 2 for rounding.
        if (a == 255) {
            ++opaque;
            EXPECT_EQ(r, 199);
            EXPECT_EQ(g, 80);
            EXPECT_EQ(bl, 33);
        } else if (a > 0) {
            EXPECT_NEAR(r, 199 * a / 255, 2);
        }
    }
    EXPECT_GT(opaque, 20);  // the stems of H are solid
}

TEST_F(PangoTextRasterizerTest, CentredLinesDifferFromLeftAligned) {
    // A wide first line and a short second line: only the second line moves.
    const std::string text = "MMMMMMMMMM\nii";
    TextBitmap left = draw(text, 17, Zem::TEXT_ALIGN_TOP_LEFT);
    TextBitmap centred = draw(text, 17, Zem::TEXT_ALIGN_TOP_CENTER);
    // Equal sizes are a precondition for what follows: one value of half and one width serve both
    // bitmaps.
    ASSERT_EQ(left.width, centred.width);
    ASSERT_EQ(left.height, centred.height);
    EXPECT_NE(left.rgba, centred.rgba);
    // Two lines of equal height meet near the middle, so the rows from half down belong to the
    // short line.
    int half = left.height / 2;
    EXPECT_LT(firstInkColumn(left, half, left.height), 5);
    // The narrow second line sits around the middle of the bitmap when centred, so its ink starts
    // well past a third of the width.
    EXPECT_GT(firstInkColumn(centred, half, centred.height), left.width / 3);
    // The first line fills the width in both.
    EXPECT_EQ(firstInkColumn(left, 0, half), firstInkColumn(centred, 0, half));
}

TEST_F(PangoTextRasterizerTest, WrapsInsideTheBoxWidth) {
    // The unwrapped line gives the height of a single line, the unit for the wrapped height below.
    TextBitmap line = draw("one two three four five six seven", 17, Zem::TEXT_ALIGN_TOP_LEFT, 0);
    TextBitmap wrapped = draw("one two three four five six seven", 17, Zem::TEXT_ALIGN_TOP_LEFT, 80);
    EXPECT_GT(line.width, 80);
    EXPECT_LE(wrapped.width, 80);
    EXPECT_GE(wrapped.height, 3 * line.height);
}

TEST_F(PangoTextRasterizerTest, ScaleMultipliesThePixels) {
    Zem::PangoTextRasterizer doubled(Zem::PangoTextRasterizer::defaultCustomFontFile(nullptr), 2);
    EXPECT_EQ(doubled.pixelsPerUnit(), 2);
    TextBitmap one = draw("Scale test", 17, Zem::TEXT_ALIGN_TOP_LEFT, 60);
    // Both calls pass the same box width of 60, in units and not in pixels.
    TextBitmap two = draw("Scale test", 17, Zem::TEXT_ALIGN_TOP_LEFT, 60, &doubled);
    // The box scales with the font: the same line breaks, twice the pixels.
    EXPECT_NEAR(two.textWidth, 2 * one.textWidth, 3);
    // Glyph metrics are rounded separately at each scale, hence the small tolerance instead of
    // exact doubling.
    EXPECT_NEAR(two.textHeight, 2 * one.textHeight, 3);
}

TEST_F(PangoTextRasterizerTest, NothingToDrawGivesNoBitmap) {
    TextBitmap b;
    // A stale width is planted to show that a refused call resets the caller's bitmap rather than
    // leaving old contents in it.
    b.width = 7;
    EXPECT_FALSE(raster.createTextBitmapAddColor("", "custom", 17, 0, 0, 0, 0x11, 100, 20, 0, b));
    EXPECT_EQ(b.width, 0);
    EXPECT_TRUE(b.rgba.empty());
    EXPECT_FALSE(raster.createTextBitmapAddColor("x", "custom", 0, 0, 0, 0, 0x11, 100, 20, 0, b));
}

TEST_F(PangoTextRasterizerTest, SizesBeyondPangoUnitsAreSafe) {
    // A box wider than Pango can measure does not wrap; a font that large gives no bitmap.
    TextBitmap open = draw("one two three", 17, Zem::TEXT_ALIGN_TOP_LEFT, 0);
    // Pango keeps lengths as ints in 1/1024 of a device unit, so INT_MAX cannot be converted
    // without overflow. The result has to match the unwrapped drawing byte for byte.
    TextBitmap huge = draw("one two three", 17, Zem::TEXT_ALIGN_TOP_LEFT, std::numeric_limits<int>::max());
    EXPECT_EQ(huge.width, open.width);
    EXPECT_EQ(huge.rgba, open.rgba);
    TextBitmap b;
    EXPECT_FALSE(raster.createTextBitmapAddColor("x", "custom", std::numeric_limits<int>::max(), 0, 0, 0, 0x11, 100,
                                                 20, 0, b));
    EXPECT_TRUE(b.rgba.empty());
}

TEST_F(PangoTextRasterizerTest, InvalidUtf8IsDrawnNotRejected) {
    // The bytes ff and fe never occur in valid UTF-8. The literal is split because c and d are hex
    // digits and would otherwise be read as part of the \xfe escape.
    TextBitmap b = draw(std::string("ab\xff\xfe" "cd"));
    EXPECT_GT(inkCount(b), 20);
}

}  // namespace

namespace {

// Every translation of the packaged tables draws in the game's font without a missing glyph.
TEST_F(PangoTextRasterizerTest, PackagedTranslationsHaveEveryGlyph) {
    Zem::PangoTextRasterizer game(Zem::PangoTextRasterizer::defaultCustomFontFile(files.get()));
    // The singleton has to exist before load() is called on it, and destroy() at the end keeps it
    // from leaking into later tests.
    Zem::LocaleManager::init();
    for (const char* table : {"data/chs.locale", "data/cht.locale"}) {
        Zem::LocaleManager::getSingleton().load(table);
        const auto& entries = Zem::LocaleManager::getSingleton().entries();
        if (entries.empty()) GTEST_SKIP() << table << " is not in the pack yet";
        EXPECT_GT(entries.size(), 100u) << table;
        for (const auto& entry : entries) {
            // An empty string gives no bitmap, so it has no glyphs to check.
            if (entry.second.empty()) continue;
            TextBitmap b;
            game.createTextBitmapAddColor(entry.second, "custom", 17, 255, 255, 255, Zem::TEXT_ALIGN_TOP_LEFT, 240,
                                          96, 0, b);
            // Only the glyph count matters here, which is why the draw's return value is not
            // looked at.
            EXPECT_EQ(game.lastUnknownGlyphs(), 0) << table << ": " << entry.second;
        }
    }
    Zem::LocaleManager::destroy();
}

}  // namespace
