/*
 * Exercises a rasteriser that has the host draw the text. It calls a host method with the text and
 * its style; the host answers by calling nativeInitTextBitmap before that method returns, and the
 * rasteriser turns the delivery into its result. The tests play the host with handlers that answer
 * properly, wrongly or not at all. A delivery counts only while a call is pending.
 */
#include "app/Entries.h"
#include "engine/services/HostTextRasterizer.h"

#include "engine/services/HostBridge.h"
#include "tests/support/TestSupport.h"

namespace {

using Zem::HostArgs;
using Zem::HostValue;
using Zem::TextBitmap;

class HostTextRasterizerTest : public ZemTest::ServicesFixture {
protected:
    // A host that answers with a 3 x 2 bitmap and a text size of 5 x 4.
    void answerWith(std::vector<unsigned char> pixels, int w = 3, int h = 2) {
        host.add(Zem::HOST_BITMAP, Zem::TEXT_BITMAP_METHOD, Zem::TEXT_BITMAP_SIGNATURE,
                 [pixels, w, h](const HostArgs&) {
                     // The text size 5 x 4 differs from the bitmap's 3 x 2 so that a mix-up of the
                     // two pairs would show.
                     nativeInitTextBitmap(w, h, pixels.data(), pixels.size(), 5, 4);
                     return HostValue();
                 });
    }
    Zem::HostTextRasterizer raster;
};

TEST_F(HostTextRasterizerTest, PassesTheArgumentsInSignatureOrder) {
    // 3 * 2 pixels of 4 bytes make 24.
    answerWith(std::vector<unsigned char>(24, 9));
    TextBitmap b;
    ASSERT_TRUE(raster.createTextBitmapAddColor("Hi", "custom", 17, 199, 80, 33, 0x13, 240, 96, 1, b));
    const auto* call = host.last("createTextBitmapAddColor");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->cls, "org/tarvel/zem/ZemBitmap");
    EXPECT_EQ(call->sig, "(Ljava/lang/String;Ljava/lang/String;IIIIIIII)V");
    // The eight numbers all differ, so two swapped arguments can't go unnoticed.
    HostArgs expected = {HostValue::ofString("Hi"), HostValue::ofString("custom"), HostValue::ofInt(17),
                         HostValue::ofInt(199),     HostValue::ofInt(80),          HostValue::ofInt(33),
                         HostValue::ofInt(0x13),    HostValue::ofInt(240),         HostValue::ofInt(96),
                         HostValue::ofInt(1)};
    EXPECT_EQ(call->args, expected);
    EXPECT_EQ(b.width, 3);
    EXPECT_EQ(b.height, 2);
    EXPECT_EQ(b.textWidth, 5);
    EXPECT_EQ(b.textHeight, 4);
    EXPECT_EQ(b.rgba, std::vector<unsigned char>(24, 9));
}

TEST_F(HostTextRasterizerTest, NoBitmapWithoutAnAnswer) {
    TextBitmap b;
    // A leftover value: a failed call must reset the result, not leave the previous bitmap's size
    // in it.
    b.width = 4;
    // No host method at all.
    EXPECT_FALSE(raster.createTextBitmapAddColor("Hi", "custom", 17, 0, 0, 0, 0x11, 10, 10, 0, b));
    EXPECT_EQ(b.width, 0);
    // A host method that never calls back.
    host.add(Zem::HOST_BITMAP, Zem::TEXT_BITMAP_METHOD, Zem::TEXT_BITMAP_SIGNATURE,
             [](const HostArgs&) { return HostValue(); });
    EXPECT_FALSE(raster.createTextBitmapAddColor("Hi", "custom", 17, 0, 0, 0, 0x11, 10, 10, 0, b));
}

TEST_F(HostTextRasterizerTest, ShortPixelBufferIsRefused) {
    answerWith(std::vector<unsigned char>(23, 9));  // 3 x 2 needs 24 bytes
    TextBitmap b;
    EXPECT_FALSE(raster.createTextBitmapAddColor("Hi", "custom", 17, 0, 0, 0, 0x11, 10, 10, 0, b));
    EXPECT_TRUE(b.rgba.empty());
    // Now the buffer is long enough, but a width of 0 is refused as well.
    answerWith(std::vector<unsigned char>(24, 9), 0, 2);
    EXPECT_FALSE(raster.createTextBitmapAddColor("Hi", "custom", 17, 0, 0, 0, 0x11, 10, 10, 0, b));
}

TEST_F(HostTextRasterizerTest, NegativeTextSizeCountsAsZero) {
    host.add(Zem::HOST_BITMAP, Zem::TEXT_BITMAP_METHOD, Zem::TEXT_BITMAP_SIGNATURE, [](const HostArgs&) {
        std::vector<unsigned char> px(16, 9);
        // Only the text size is negative. The bitmap itself is valid, 2 * 2 * 4 = 16 bytes, so the
        // call succeeds and both values are raised to 0.
        nativeInitTextBitmap(2, 2, px.data(), px.size(), -5, -1);
        return HostValue();
    });
    TextBitmap b;
    ASSERT_TRUE(raster.createTextBitmapAddColor("Hi", "custom", 17, 0, 0, 0, 0x11, 10, 10, 0, b));
    EXPECT_EQ(b.textWidth, 0);
    EXPECT_EQ(b.textHeight, 0);
}

TEST_F(HostTextRasterizerTest, DeliveryOutsideACallIsIgnored) {
    unsigned char px[4] = {1, 2, 3, 4};
    nativeInitTextBitmap(1, 1, px, 4, 1, 1);  // nothing pending: no effect, no crash
    // A later call without an answer still has no bitmap.
    TextBitmap b;
    // Must fail: the early delivery may not be kept and handed to the next call.
    EXPECT_FALSE(raster.createTextBitmapAddColor("Hi", "custom", 17, 0, 0, 0, 0x11, 10, 10, 0, b));
}

}  // namespace
