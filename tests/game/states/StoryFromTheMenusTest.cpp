// A new player's first story level reached through the menus from a fresh data folder and
// won by touches: the end frame's count is in the record, its continue button opens the next
// stage, and the record read back from the save on disk holds the same.
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/game/states/MenuTestSupport.h"

using namespace Zem;

namespace {

class StoryFromTheMenusTest : public ZemTest::MenuFixture {};

TEST_F(StoryFromTheMenusTest, AFirstLevelWonIsCountedIntoTheRecordAndTheSave) {
    start();
    ASSERT_TRUE(walk.toTheFirstLevel([this] { choosePlayer(); }));
    json d = describe();
    const json before = d["player"];
    EXPECT_EQ(before["world"], 1);
    EXPECT_EQ(before["stage"], 1);
    EXPECT_EQ(before["tutorialDone"], true);
    d = driver.playToTheEnd(60);
    ASSERT_EQ(d["world"]["mode"], "win");
    EXPECT_EQ(d["world"]["wrongTaps"], 0);
    ASSERT_TRUE(walk.toTheEndFrame());
    const json after = describe()["player"];
    // A won level's 100 experience and the stars' coins.
    EXPECT_TRUE(after["level"] > before["level"] || after["exp"].get<int>() >= before["exp"].get<int>() + 100)
        << before << " -> " << after;
    EXPECT_GT(after["coins"].get<int>(), before["coins"].get<int>());
    ASSERT_TRUE(walk.tap("name", "_ContinueBtn"));
    ASSERT_TRUE(reach(4, 30 * 4));
    EXPECT_EQ(describe()["player"]["stage"], 2);

    // The save on disk holds the same record.
    std::ifstream in(std::string(getUserDocDirectory()) + "/player.rd", std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    PlayerRecord saved{PlayerRecord::NoLoad{}};
    PlayerRecord::SavedMissions missions;
    ASSERT_TRUE(saved.decodeSaveFile(bytes.data(), bytes.size(), missions));
    EXPECT_EQ(saved.m_name, "Ann");
    EXPECT_EQ(saved.m_level, after["level"]);
    EXPECT_EQ(saved.m_exp, after["exp"]);
    EXPECT_EQ(saved.m_coin, after["coins"]);
    EXPECT_EQ(saved.m_curWorld, 1);
    EXPECT_EQ(saved.m_curStage, 2);
    EXPECT_TRUE(saved.m_tutorialDone);
}

}  // namespace
