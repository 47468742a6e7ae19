// zem-cli --control driven the way a script plays: each command answered on one line, the
// targets found in the dumps. The menus walked from a fresh data folder as in process, then
// the program run again on the same folder finds the player, the settings, the language and
// the level as they were left.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/hosts/CliPlayer.h"
#include "tests/support/MenuWalk.h"
#include "tests/support/PlayDriver.h"
#include "tests/support/TestSupport.h"

namespace {

using json = nlohmann::json;

// zem-cli in --control mode on that data folder.
ZemTest::CliPlayer program(std::string const& dataDir) {
    return ZemTest::CliPlayer(ZEM_CLI_PATH,
                              {"--control", "--seed", "11", "--name", "Ann", "--assets", ZemTest::assetsDir(),
                               "--data-dir", dataDir},
                              {}, dataDir + ".log");
}

TEST(MenuWalkCliTest, AFreshStartWalksTheMenusAndARestartFindsThemAsLeft) {
    ZemTest::TempDir tmp;
    const std::string data = tmp.file("data");
    {
        ZemTest::CliPlayer game = program(data);
        ASSERT_TRUE(game.alive());
        ZemTest::MenuWalk walk(game);
        ASSERT_TRUE(walk.reach(1, 2));
        // The host's first-start screen is answered after the frame, with the --name.
        ASSERT_TRUE(walk.walkFromAFreshStart([] {}));
        EXPECT_EQ(game.command("quit"), "ok bye");
    }
    {
        ZemTest::CliPlayer game = program(data);
        ASSERT_TRUE(game.alive());
        ZemTest::MenuWalk walk(game);
        ASSERT_TRUE(walk.reach(1, 2));
        json d = game.describe();
        EXPECT_FALSE(ZemTest::MenuWalk::find(d, "name", "PlayerEditBtn").is_null());
        ASSERT_TRUE(walk.tap("caption", "Setting"));
        ASSERT_TRUE(walk.reach(7));
        d = game.describe();
        EXPECT_FALSE(ZemTest::MenuWalk::find(d, "picture", "UI/button_music_off.png").is_null());
        EXPECT_FALSE(ZemTest::MenuWalk::find(d, "picture", "UI/button_sound.png").is_null());
        EXPECT_FALSE(ZemTest::MenuWalk::find(d, "caption", "Language").is_null());
        // No welcome and no hint again: straight to the worlds, where the record stands at
        // world 1 stage 2 and the level left with Save & Quit goes on.
        ASSERT_TRUE(walk.tap("picture", "UI/button_end_menu.png"));
        ASSERT_TRUE(walk.reach(1));
        ASSERT_TRUE(walk.tap("caption", "Story Game"));
        ASSERT_TRUE(walk.reach(3));
        game.frames(40);
        d = game.describe();
        EXPECT_TRUE(d["dialog"].is_null());
        EXPECT_EQ(d["worldSelect"]["current"], 1);
        EXPECT_EQ(ZemTest::MenuWalk::find(d, "name", "SmallLevelLabel")["caption"], "Current Level:2");
        game.tapAt(ZemTest::MenuWalk::card(d, 1));
        ASSERT_TRUE(walk.answer("Load & Continue"));
        ASSERT_TRUE(walk.reach(2));
        EXPECT_TRUE(game.until([](json const& d) { return !d["world"].is_null(); }, 2));
        EXPECT_EQ(game.command("quit"), "ok bye");
    }
}

}  // namespace
