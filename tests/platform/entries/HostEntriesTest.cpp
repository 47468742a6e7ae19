// The entries of the host's own screens: answers, refusals and what each one changes.
#include <gtest/gtest.h>

#include <memory>

#include "game/states/State.h"
#include "game/states/StateManager.h"
#include "platform/entries/HostEntries.h"
#include "tests/game/player/PlayerTestSupport.h"

using namespace Zem;

namespace {

// Records every state the manager asks for; makes none.
struct RecordingFactory : IStateFactory {
    std::vector<std::pair<int, int>>* asked;
    explicit RecordingFactory(std::vector<std::pair<int, int>>* a) : asked(a) {}
    IState* createStateById(int id, void* data) override {
        asked->push_back({id, stateDataToInt(data)});
        return nullptr;
    }
};

class HostEntriesTest : public ZemTest::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        StateManager::create(new RecordingFactory(&statesAsked));
        CharacterInfo::parse("5\nMo\nA hippo\nTreasure levels start with more time\nMo\n"
                             "9\nBolt\nA coach\nEvery level starts with 10 more seconds\nBolt\n0\n");
    }
    void TearDown() override {
        StateManager::destroy();
        PlayerFixture::TearDown();
    }

    std::vector<std::pair<int, int>> statesAsked;
};

}  // namespace

TEST_F(HostEntriesTest, NewPlayerTakesNameAndCharacter) {
    SaveFileHooks::currentDayOverride = 40;
    PlayerRecord& r = record();
    ASSERT_TRUE(r.m_isNew);
    EXPECT_TRUE(StartViewActivity::nativeStartChoosePlayer(5, "小明"));
    EXPECT_EQ(r.m_name, "小明");
    EXPECT_EQ(r.m_iconId, 5);
    EXPECT_EQ(r.m_treasureStartTime, 22.5f);  // the character's effect is applied
    EXPECT_EQ(r.m_unlockedPlayers, std::vector<int>{5});
    EXPECT_EQ(r.m_loginInfo, (std::vector<int>{40, 0}));
    EXPECT_EQ(stringArgs("logEvent"), std::vector<std::string>{"NewPlayer"});
    EXPECT_EQ(statesAsked, (std::vector<std::pair<int, int>>{{3, 10}}));
}

TEST_F(HostEntriesTest, NewPlayerRefused) {
    struct Case {
        const char* what;
        bool isNew;
        int id;
    };
    for (Case c : {Case{"a player with a save", false, 5}, Case{"id 0", true, 0}, Case{"id 23", true, 23},
                   Case{"a negative id", true, -1}}) {
        PlayerRecord& r = restart();
        r.m_isNew = c.isNew;
        host.calls.clear();
        statesAsked.clear();
        EXPECT_FALSE(StartViewActivity::nativeStartChoosePlayer(c.id, "Eve")) << c.what;
        EXPECT_EQ(r.m_name, "Nameless") << c.what;
        EXPECT_EQ(r.m_iconId, 2) << c.what;
        EXPECT_TRUE(r.m_unlockedPlayers.empty()) << c.what;
        EXPECT_TRUE(r.m_loginInfo.empty()) << c.what;
        EXPECT_EQ(host.count("logEvent"), 0) << c.what;
        EXPECT_TRUE(statesAsked.empty()) << c.what;
    }
}

TEST_F(HostEntriesTest, NewPlayerKeepsOneUnlockEntry) {
    PlayerRecord& r = record();
    r.m_unlockedPlayers = {9};  // bought in the store before the first start
    ASSERT_TRUE(StartViewActivity::nativeStartChoosePlayer(9, "Eve"));
    ASSERT_TRUE(StartViewActivity::nativeStartChoosePlayer(9, "Eve"));  // the view answered twice
    EXPECT_EQ(r.m_unlockedPlayers, std::vector<int>{9});
}

TEST_F(HostEntriesTest, PlayerInfoById) {
    EXPECT_EQ(StartViewActivity::getPlayerInfoById(5), "A hippo\n(Treasure levels start with more time)");
    EXPECT_EQ(StartViewActivity::getPlayerInfoById(7), "");
}
