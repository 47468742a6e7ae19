// Every menu screen drawn with the pack in the three languages at the phone and the wide
// size, reached by touches: each caption stays on one line inside its button, every text on
// the screen and the level map's talk on its panel. The frames are written under the test temp folder
// ("shots/menu_<screen>_<language>_<width>.png") for a look.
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

    int language = 0;
    int width = 480;
};

TEST_P(MenuShotsTest, EveryMenuKeepsItsTextsOnItsBoards) {
    // The first start, its welcome, and back to the menu as a player.
    choosePlayer();
    ASSERT_TRUE(reach(3));
    answerDialog(getLocaleString("OK"));
    driver.frames(40);
    tapWidget("name", "returnBtn");
    ASSERT_TRUE(reach(1));
    driver.frames(20);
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

INSTANTIATE_TEST_SUITE_P(LanguagesAndSizes, MenuShotsTest,
                         ::testing::Combine(::testing::Values(0, 1, 2), ::testing::Values(480, 568)));

}  // namespace
