// Every menu screen drawn with the pack in the three languages at the phone and the wide
// size, reached by touches: each caption stays on one line inside its button, every text on
// the screen and the level map's talk on its panel. The frames are written under the test temp folder
// ("shots/menu_<screen>_<language>_<width>.png") for a look.
#include <algorithm>
#include <filesystem>

#include "engine/Globals.h"
#include "engine/LocaleManager.h"
#include "engine/TextManager.h"
#include "engine/ui/UIWindow.h"
#include "game/states/StateBasicUI.h"
#include "game/states/StateSmallLevelShow.h"
#include "game/ui/TalkFrame.h"
#include "tests/game/states/MenuTestSupport.h"

using namespace Zem;
using json = nlohmann::json;

namespace {

class MenuShotsTest : public ZemTest::MenuFixture, public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        language = std::get<0>(GetParam());
        width = std::get<1>(GetParam());
        startSized(language, width, 3);
    }
    // Draws the screen into its file; its captions must lie on their buttons, its labels on
    // `labelBoard` (the screen by default).
    void shoot(std::string const& screen, bool withTexts = true, Rectangle labelBoard = Rectangle()) {
        static const char* const kLanguages[] = {"en", "cn", "zhk"};
        saveShot("menu_" + screen + "_" + kLanguages[language] + "_" + std::to_string(width));
        UIWindow const* window =
            dynamic_cast<StateBasicUI*>(StateManager::getSingleton().currentState())->getUIWindow();
        ASSERT_NE(window, nullptr);
        const Vector2 offset = window->getOffset();
        const Rectangle screenRect(offset.x, offset.x + phoneSize.x, 320 + offset.y, offset.y);
        int texts = 0;
        for (IUIComponent const* c : window->getSorted()) {
            if (!c->isVisible()) continue;
            TextInfo const* entry = nullptr;
            Vector2 at;
            Rectangle board = screenRect;
            if (auto const* b = dynamic_cast<UIButton const*>(c); b && !b->getText().empty()) {
                entry = b->getCaptionEntry();
                at = b->getCaptionPosition();
                board = b->getPlacement();
            } else if (auto const* l = dynamic_cast<UILabel const*>(c)) {
                entry = l->getTextEntry();
                at = l->getPosFromAlignType();
                if (labelBoard.width() > 0) board = labelBoard;
            }
            if (!entry || entry->text.empty()) continue;
            ++texts;
            const std::string what = "\"" + entry->text + "\" on " + screen;
            // Captions and the menus' titles take one line; a talk takes the lines of its panel.
            if (labelBoard.width() <= 0 || dynamic_cast<UIButton const*>(c)) {
                EXPECT_LE(entry->size.y, 1.8f * (entry->fontSize + float(TextInfo::dSize))) << what << " wraps";
            }
            EXPECT_GE(at.x, board.left - 1) << what;
            EXPECT_LE(at.x + entry->size.x, board.right + 1) << what;
            EXPECT_GE(at.y, board.bottom - 1) << what;
            EXPECT_LE(at.y + entry->size.y, board.top + 1) << what;
        }
        EXPECT_EQ(texts > 0, withTexts) << screen;
    }

    // The first start, its welcome, and back to the start menu as a player.
    bool backOnTheMenuAsAPlayer() {
        choosePlayer();
        if (!reach(3)) return false;
        answerDialog(getLocaleString("OK"));
        driver.frames(40);
        tapWidget("name", "returnBtn");
        if (!reach(1)) return false;
        driver.frames(20);
        return true;
    }
    // Pixels of the hero's box, below the title's red ribbon, that are the Christmas clothes' red.
    int redInHerosBox() const {
        json hero = describe()["startMenu"]["player"];
        const int x0 = int(hero["x"].get<float>() - hero["w"].get<float>() / 2);
        const int y0 = int(hero["y"].get<float>() - hero["h"].get<float>() / 4);
        const std::vector<unsigned char> px = gl.readPixels();
        int red = 0;
        for (int y = std::max(y0, 0); y < std::min(y0 + int(hero["h"].get<float>() * 0.75f), 320); ++y)
            for (int x = std::max(x0, 0); x < std::min(x0 + int(hero["w"].get<float>()), width); ++x) {
                unsigned char const* p = &px[(size_t(y) * width + x) * 4];
                red += p[0] > 160 && p[1] < 80 && p[2] < 80;
            }
        return red;
    }

    int language = 0;
    int width = 480;
};

TEST_P(MenuShotsTest, EveryMenuKeepsItsTextsOnItsBoards) {
    ASSERT_TRUE(backOnTheMenuAsAPlayer());
    shoot("start");

    tapWidget("name", "SettingBtn");
    ASSERT_TRUE(reach(7));
    driver.frames(1);
    shoot("settings");
    tapWidget("picture", "UI/button_end_menu.png");
    ASSERT_TRUE(reach(1));
    driver.frames(1);

    tapWidget("name", "PlayBtn");
    ASSERT_TRUE(reach(3));
    driver.frames(40);
    ASSERT_TRUE(describe()["dialog"].is_null());
    shoot("worlds");

    driver.tapAt(ZemTest::MenuWalk::card(describe(), 1));
    ASSERT_TRUE(reach(4, 3));
    driver.frames(60);
    shoot("map", false);
    // At the end of the walk, the talk of the mission offered, its line on its panel.
    ASSERT_TRUE(driver.until([](json const& d) { return d["levelMap"]["talking"] == true; }, 30 * 20));
    auto const* map = dynamic_cast<StateSmallLevelShow*>(StateManager::getSingleton().currentState());
    ASSERT_TRUE(map && map->getTalkFrame());
    shoot("map_talk", true, map->getTalkFrame()->getPanel()->getPlacement());
}

// A day of the Christmas season: the hero in his Christmas clothes beside the same menu.
// Also written to the suite's screenshots folder for the README.
TEST_P(MenuShotsTest, TheChristmasStartMenuKeepsItsTextsOnItsBoards) {
    ASSERT_EQ(describe()["startMenu"]["player"]["hero"], "StartPlayer") << describe()["startMenu"].dump();
    const int plainRed = redInHerosBox();
    calendar.date = CalendarDay{12, 24};
    ASSERT_TRUE(backOnTheMenuAsAPlayer());
    ASSERT_EQ(describe()["startMenu"]["player"]["hero"], "StartPlayerChristmas");
    shoot("christmas");
    static const char* const kLanguages[] = {"en", "cn", "zhk"};
    std::filesystem::create_directories(ZemTest::screenshotsDir());
    ASSERT_TRUE(gl.savePng(ZemTest::screenshotsDir() + "/menu_christmas_" + kLanguages[language] + "_" +
                           std::to_string(width) + ".png"));
    // The red cap and sweater where the plain hero wears green and brown.
    const int christmasRed = redInHerosBox();
    EXPECT_GT(christmasRed, 1500) << "plain hero: " << plainRed;
    EXPECT_LT(plainRed, christmasRed / 10);
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndSizes, MenuShotsTest,
                         ::testing::Combine(::testing::Values(0, 1, 2), ::testing::Values(480, 568)));

}  // namespace
