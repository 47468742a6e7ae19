/*
 * Draws text nodes through a real scene into the GL surface and reads single pixels back. SetUp
 * swaps the rasteriser for one that answers with solid blocks, so "Score" becomes a green block of
 * 40 x 20 and a position can be checked by probing inside or beside it. The nodes refer to the
 * registry entry "score" by name, which is why the entry must be added before any addText.
 */
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "tests/engine/TextTestSupport.h"

using namespace Zem;
using ZemTest::near;

namespace {

class TextNodeTest : public ZemTest::TextGLFixture {
protected:
    void SetUp() override {
        TextGLFixture::SetUp();
        useBlocks();
        blocks.sizes["Score"] = {40, 20};
        TextManager::getSingleton().addTextInfo("score", "Score",
                                                TextInfo(18, Vector2(100, 20), Color(0, 1, 0, 1), false, false));
    }
};

TEST_F(TextNodeTest, SceneTextsMoveWithTheCameraUnlessScreenFixed) {
    SceneManager scene("s", Vector2(0, 0), Vector2(kWidth, kHeight), Vector2(0, 0));
    Text* moving = scene.addText("moving", "score", Vector2(100, 100), 1);
    ASSERT_NE(moving, nullptr);
    EXPECT_EQ(moving->getSize(), Vector2(40, 20));
    Text* fixed = scene.addText("fixed", "score", Vector2(300, 200), 1);
    fixed->setScreenFixed(true);

    scene.render();
    EXPECT_TRUE(near(at(110, 110), {0, 255, 0}));
    EXPECT_TRUE(near(at(310, 210), {0, 255, 0}));

    scene.getCamera().setPosition(Vector2(50, 0));
    // The surface keeps the first frame until it is cleared; without this the old block would
    // still show at (110, 110), which now looks at scene x 160.
    clear(0, 0, 0);
    scene.render();
    EXPECT_TRUE(near(at(60, 110), {0, 255, 0}));   // scene text: 50 to the left on screen
    EXPECT_TRUE(near(at(110, 110), {0, 0, 0}));
    EXPECT_TRUE(near(at(310, 210), {0, 255, 0}));  // screen-fixed: stays
}

TEST_F(TextNodeTest, HiddenFadedAndRemovedTexts) {
    SceneManager scene("s", Vector2(0, 0), Vector2(kWidth, kHeight), Vector2(0, 0));
    Text* t = scene.addText("t", "score", Vector2(100, 100), 1);
    EXPECT_EQ(scene.addText("t", "score", Vector2(0, 0), 1), nullptr);  // the first stays
    EXPECT_EQ(scene.getTextNode("t"), t);

    t->setAlpha(0.5f);
    scene.render();
    // Half alpha over black: 255 * 0.5 = 127.5, read back as about 128.
    EXPECT_TRUE(near(at(110, 110), {0, 128, 0}));

    t->setVisible(false);
    clear(0, 0, 0);
    scene.render();
    EXPECT_TRUE(near(at(110, 110), {0, 0, 0}));

    // The registry entry removed under a live node: the node draws nothing.
    t->setVisible(true);
    TextManager::getSingleton().removeTextInfo("score");
    EXPECT_EQ(t->getTextInfo(), nullptr);
    clear(0, 0, 0);
    scene.render();
    // inkBox scans the whole surface, so -1 rules out a block drawn at some other position too.
    EXPECT_EQ(inkBox()[0], -1);
    scene.removeText("t");
    EXPECT_EQ(scene.getTextNode("t"), nullptr);
}

}  // namespace
