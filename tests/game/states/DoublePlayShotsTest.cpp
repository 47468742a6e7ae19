// The shared-device screen drawn with the pack in the three languages at the phone and the
// wide size: the count-down with both players' names, play, and both halves' result frames.
// Every text of a half keeps to one line, a caption inside its button. The frames are written under
// the suite's screenshots folder ("double_<moment>_<language>_<width>.png") for a look and
// for the README (scripts/docs-screenshots.sh).
#include <GLES/gl.h>

#include <filesystem>
#include <vector>

#include "engine/Globals.h"
#include "engine/TextManager.h"
#include "engine/ui/UIWindow.h"
#include "game/states/StateDoublePlay.h"
#include "game/ui/PlayerNameFrame.h"
#include "game/ui/VSOneDeviceEndFrame.h"
#include "game/world/DoublePlayWorld.h"
#include "tests/game/states/MenuTestSupport.h"
#include "tests/support/HudBoards.h"

using namespace Zem;
using json = nlohmann::json;

namespace {

class DoublePlayShotsTest : public ZemTest::MenuFixture, public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        language = std::get<0>(GetParam());
        width = std::get<1>(GetParam());
        startSized(language, width, 3);
    }
    void shoot(std::string const& moment) {
        static const char* const kLanguages[] = {"en", "cn", "zhk"};
        const std::string dir = ZemTest::screenshotsDir();
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(gl.savePng(dir + "/double_" + moment + "_" + kLanguages[language] + "_" + std::to_string(width) +
                               ".png"));
        // Both halves are drawn (and on a wide screen the strip between them).
        std::vector<unsigned char> px(size_t(width) * kHeight * 4);
        glReadPixels(0, 0, width, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        for (int part = 0; part < 2; ++part) {
            size_t lit = 0, all = 0;
            for (int y = 0; y < kHeight; ++y)
                for (int x = part * width / 2; x < (part + 1) * width / 2; ++x, ++all) {
                    const unsigned char* p = &px[(size_t(y) * width + x) * 4];
                    lit += (p[0] | p[1] | p[2]) > 24;
                }
            EXPECT_GT(double(lit) / double(all), 0.6) << moment << " half " << part;
        }
        auto const* screen = dynamic_cast<StateDoublePlay*>(StateManager::getSingleton().currentState());
        ASSERT_NE(screen, nullptr);
        auto oneLine = [&](TextInfo const* entry, float width) {
            ASSERT_NE(entry, nullptr);
            const std::string what = "\"" + entry->text + "\" at " + moment;
            EXPECT_LE(entry->size.y, 1.8f * (entry->fontSize + float(TextInfo::dSize))) << what << " wraps";
            EXPECT_LE(entry->size.x, width + 1) << what;
        };
        for (int h = 0; h < 2; ++h) {
            for (IUIComponent const* c : screen->getWindow(h)->getSorted()) {
                auto const* b = dynamic_cast<UIButton const*>(c);
                if (c->isVisible() && b && !b->getText().empty()) oneLine(b->getCaptionEntry(), b->getPlacement().width());
            }
            // The players' names, over the count-down and on the result frames.
            DoublePlayWorld const& w = *DoublePlayWorld::s_world[h];
            for (std::string const& off : ZemTest::hudTextsOffTheirBoards(w))
                ADD_FAILURE() << moment << " half " << h << ": " << off;
            std::vector<PlayerNameFrame const*> names = {w.ownNameFrame(), w.rivalNameFrame()};
            if (w.endFrame()) names.push_back(w.endFrame()->getNameFrame(0)), names.push_back(w.endFrame()->getNameFrame(1));
            for (PlayerNameFrame const* n : names)
                if (n->getNameLabel()->isVisible()) oneLine(n->getNameLabel()->getTextEntry(), 100);
        }
    }

    int language = 0;
    int width = 480;
};

TEST_P(DoublePlayShotsTest, TheSplitScreenAndItsResultFrames) {
    StateManager::getSingleton().newSetState(8, nullptr, false, true);
    driver.frames(40);
    shoot("begin");
    ASSERT_TRUE(driver.until(
        [](json const& d) {
            return d["doublePlay"]["halves"][0]["world"]["mode"] == "play" &&
                   d["doublePlay"]["halves"][1]["world"]["mode"] == "play";
        },
        6 * 30));
    driver.frames(10);
    shoot("play");
    // Player 1's clock runs out while player 0 has plenty: player 0 wins.
    DoublePlayWorld::s_world[1]->m_timeLeft = 0.01f;
    driver.frames(30);
    json d = driver.describe();
    ASSERT_EQ(d["doublePlay"]["halves"][0]["world"]["mode"], "win");
    ASSERT_EQ(d["doublePlay"]["halves"][1]["world"]["mode"], "lose");
    ASSERT_EQ(d["doublePlay"]["match"]["players"][0]["score"], 1);
    shoot("result");
    if (wide) {
        UIWideScreenVSInfo const* strip = UIWideScreenVSInfo::s_instance;
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->getScoreLabel(0)->getText(), "1");
        EXPECT_EQ(strip->getScoreLabel(1)->getText(), "0");
        // The names between the halves stay on the strip.
        const Rectangle board = strip->getStrip()->getPlacement();
        for (int p = 0; p < 2; ++p) {
            UILabel const* name = strip->getNameFrame(p)->getNameLabel();
            TextInfo const* e = name->getTextEntry();
            ASSERT_NE(e, nullptr);
            const float left = name->getPosFromAlignType().x;
            EXPECT_TRUE(left >= board.left && left + e->size.x <= board.right)
                << "\"" << e->text << "\" at " << left << ".." << left + e->size.x << " on the strip " << board.left
                << ".." << board.right;
        }
    } else {
        EXPECT_EQ(UIWideScreenVSInfo::s_instance, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndSizes, DoublePlayShotsTest,
                         ::testing::Combine(::testing::Values(0, 1, 2), ::testing::Values(480, 568)));

}  // namespace
