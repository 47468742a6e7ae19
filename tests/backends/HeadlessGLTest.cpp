/*
 * Clears an offscreen GL surface to known colours and reads it back, which fixes the RGBA layout,
 * the top-down row order and the ability to draw and save a PNG after the context is destroyed and
 * created again.
 */
#include <GLES/gl.h>

#include "tests/support/TestSupport.h"

namespace {

class HeadlessGLTest : public ZemTest::GLFixture {};

TEST_F(HeadlessGLTest, ClearColourReadsBackTopDown) {
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Paint the bottom half green with a scissor: row 0 of the read-back is the top.
    glEnable(GL_SCISSOR_TEST);
    // GL counts y from the bottom edge, so this rectangle is the lower half.
    glScissor(0, 0, kWidth, kHeight / 2);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    auto rgba = gl.readPixels();
    ASSERT_EQ(rgba.size(), size_t(kWidth) * kHeight * 4);
    EXPECT_EQ(rgba[0], 255);
    EXPECT_EQ(rgba[1], 0);
    // Byte offset of the first pixel in the last row.
    size_t bottom = (size_t(kHeight - 1) * kWidth) * 4;
    EXPECT_EQ(rgba[bottom], 0);
    EXPECT_EQ(rgba[bottom + 1], 255);
    EXPECT_EQ(pixel(0, 0)[0], 255);
}

TEST_F(HeadlessGLTest, ContextCanBeRecreated) {
    gl.destroyContext();
    EXPECT_FALSE(gl.isCurrent());
    ASSERT_TRUE(gl.create(kWidth, kHeight)) << gl.error();
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(pixel(10, 10)[2], 255);
    ZemTest::TempDir dir;
    EXPECT_TRUE(gl.savePng(dir.file("shot.png")));
}

}  // namespace
