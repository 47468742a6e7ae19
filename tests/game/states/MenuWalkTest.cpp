// From a fresh data folder through every menu a player walks, by touches on what the
// description shows, in this process: what the walk leaves behind is in the record, the host's
// settings and the level's snapshot.
#include <filesystem>

#include "tests/game/states/MenuTestSupport.h"
#include "tests/support/MenuWalk.h"

using namespace Zem;

namespace {

class MenuWalkTest : public ZemTest::MenuFixture {};

TEST_F(MenuWalkTest, FromAFreshStartThroughTheMenusAndBack) {
    settings.erase("ShowMsgLeft");
    start();
    ZemTest::MenuWalk walk(driver);
    ASSERT_TRUE(walk.walkFromAFreshStart([this] {
        EXPECT_EQ(calls("startFirstView"), 1);
        choosePlayer();
    }));
    EXPECT_EQ(record().m_curWorld, 1);
    EXPECT_EQ(record().m_curStage, 2);
    EXPECT_EQ(record().m_language, 0);
    EXPECT_EQ(record().m_tutorialDone, 1);
    EXPECT_EQ(settings["Config_String_BGM_Enable"], "1");
    EXPECT_EQ(settings["Config_String_SFX_Enable"], "0");
    EXPECT_TRUE(std::filesystem::exists(std::string(getUserDocDirectory()) + "/curlv"));
}

}  // namespace
