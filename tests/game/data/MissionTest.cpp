/*
 * Checks missions against a small fixed world: how a mission judges a result, which rewards it
 * draws, which types are offered at a stage, and what accepting, finishing, saving and reloading
 * do to the player's record. Tests go through the MissionManager singleton, then read the result
 * back from the record, the list of recorded host calls or a restarted save. Offers and rewards
 * are random, so those tests repeat a draw many times and compare the set of outcomes with the
 * expected one. A mission has to be accepted before it can be finished, and the call list is
 * cleared between the two where only the calls made by finishing matter.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <set>

#include "engine/LocaleManager.h"
#include "game/effects/EffectManager.h"
#include "game/ui/MissionUI.h"
#include "net/OctetsStream.h"
#include "net/Protocol.h"
#include "tests/game/player/PlayerTestSupport.h"

using namespace Zem;
using ZemTest::PlayerFixture;

namespace {

// World 1, boss 7: stages 1 normal, 2 treasure, 3 boss, 4 story 1014, 5 story 1007.
const char* const kLevels = "1 7 Snow 0 0 0 10 0 0 20 0 1 30 0 2 40 0 1014 50 0 1007 -1 0";

class MissionTest : public PlayerFixture {
protected:
    // The base fixture comes first, since it provides the record changed below. The level line and
    // the character entry belong together: the world's boss is 7, which becomes the parameter of a
    // boss mission, and character 7 supplies the name "Mole King" for its text.
    void SetUp() override {
        PlayerFixture::SetUp();
        LevelInfoManager::create()->parse(kLevels);
        CharacterInfo::parse("7\nMole King\nd\ne\nMole\n0\n");
        record().m_isNew = 0;
        EffectManager::create();  // a finished mission's dialog slides in
    }
    // The open dialog is kept in a static pointer and would outlive the test, so it is reset
    // first, while the EffectManager it slides in with still exists. The base fixture goes last,
    // the reverse of SetUp.
    void TearDown() override {
        ModuleUI::resetForTests();
        EffectManager::destroy();
        PlayerFixture::TearDown();
    }
    // Looks the singleton up on each call instead of keeping a reference, because some tests
    // destroy and re-create the manager midway.
    MissionManager& missions() { return MissionManager::getSingleton(); }
    // A mission with fixed rewards.
    static Mission withRewards(int type, int param, int coin, int exp, int specialType, int specialNum) {
        // The constructor draws random rewards. Overwriting them afterwards lets a test check
        // exact payouts. A special type of -1 means that no item is paid.
        Mission m(type, param);
        m.m_coin = coin;
        m.m_exp = exp;
        m.m_specialType = specialType;
        m.m_specialNum = specialNum;
        return m;
    }
};

}  // namespace

TEST_F(MissionTest, IsFinish) {
    struct Case {
        int type, param, value;
        bool want;
    };
    // Type 2 sets an upper limit, so 40 passes at 40 and fails at 41. Types 3, 10 and 12 set a
    // lower one: 80 passes at 80 and fails at 79. Type 14 needs the same boss id. The remaining
    // types pass whatever the value, as type 0 does with -5, and type 1 passes with 0 although its
    // parameter is 9.
    const Case cases[] = {
        {2, 40, 40, true},  {2, 40, 41, false}, {2, 40, 0, true},   {14, 7, 7, true},   {14, 7, 8, false},
        {3, 80, 80, true},  {3, 80, 79, false}, {10, 3, 5, true},   {12, 15, 14, false}, {8, 0, 0, true},
        {0, 0, -5, true},   {1, 9, 0, true},    {6, 0, 3, true},    {13, 0, 0, true},   {17, 0, 0, true},
    };
    for (const Case& c : cases) EXPECT_EQ(Mission(c.type, c.param).isFinish(c.value), c.want) << c.type << "/" << c.value;
}

TEST_F(MissionTest, RewardRanges) {
    struct Case {
        const char* name;
        int icon;
        int type;
        int expLo, expHi;
        std::set<int> coins;        // coins of a coin mission
        int itemNumLo, itemNumHi;   // special number of an item mission
    };
    const Case cases[] = {
        {"plain", 2, 2, 30, 80, {20, 30, 40, 50, 60}, 1, 1},
        {"boss", 2, 14, 150, 400, {100, 150, 200, 250, 300}, 3, 3},
        {"upgrade", 2, 15, 60, 160, {60, 90, 120, 150, 180}, 1, 2},
        {"rich character", 13, 2, 30, 90, {30, 45, 60, 75, 90}, 2, 2},
        {"coin bonus character", 21, 2, 30, 80, {120, 130, 140, 150, 160}, 1, 1},
    };
    PlayerRecord& r = record();
    for (const Case& c : cases) {
        // The chosen character changes the rewards, so it has to be set before the missions are
        // built. Icon 21 adds a flat 100 coins, turning 20 to 60 into 120 to 160, while icon 13
        // multiplies coins by 1.5 and pays two items instead of one.
        r.setIconId(c.icon);
        // Reseeding for each case makes its 400 draws repeatable, so the limits on the item count
        // and the demand for a complete coin set do not depend on luck.
        srand48(99);
        std::set<int> coins, exps;
        int items = 0;
        for (int i = 0; i < 400; ++i) {
            Mission m(c.type, 0);
            exps.insert(m.m_exp);
            EXPECT_GE(m.m_exp, c.expLo) << c.name;
            EXPECT_LE(m.m_exp, c.expHi) << c.name;
            // A special type from 0 to 4 marks an item mission; the others are coin missions, and
            // only their coins go into the compared set. The flat 100 of icon 21 is paid on an
            // item mission as well, where a plain character gets 0.
            if (m.m_specialType >= 0) {
                ++items;
                EXPECT_LT(m.m_specialType, 5) << c.name;
                EXPECT_GE(m.m_specialNum, c.itemNumLo) << c.name;
                EXPECT_LE(m.m_specialNum, c.itemNumHi) << c.name;
                EXPECT_EQ(m.m_coin, c.icon == 21 ? 100 : c.icon == 13 ? m.m_coin : 0) << c.name;
            } else {
                coins.insert(m.m_coin);
            }
        }
        // Set equality works both ways: each step must turn up at least once and no other amount
        // may. The steps are 10 coins for a plain mission, 50 for a boss and 30 for an upgrade.
        EXPECT_EQ(coins, c.coins) << c.name;
        EXPECT_GT(items, 10) << c.name;
        EXPECT_LT(items, 80) << c.name;
    }
}

TEST_F(MissionTest, OffersAndHeldMissions) {
    // None held: always offer; three held: never.
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(missions().shouldGenerateMission());
    ASSERT_TRUE(missions().addMission(Mission(2, 40)));
    ASSERT_TRUE(missions().addMission(Mission(6, 0)));
    ASSERT_TRUE(missions().addMission(Mission(7, 0)));
    for (int i = 0; i < 50; ++i) ASSERT_FALSE(missions().shouldGenerateMission());
    // While this flag is clear the offer is the tutorial mission, as TutorialFirst shows. It is
    // set so that the normal offer is reached, which yields MISSION_NONE with three missions held.
    record().m_tutorialDone = 1;
    EXPECT_EQ(missions().generateMission().m_type, MISSION_NONE);
    // A type already held and type -1 are refused.
    EXPECT_FALSE(missions().addMission(Mission(2, 30)));
    EXPECT_FALSE(missions().addMission(Mission(MISSION_NONE)));
    // The refused mission of type 2 had parameter 30; the held one keeps its 40.
    EXPECT_EQ(missions().getMissionByType(2)->m_param, 40);
    // Each accepted mission reports change 8 once. The two refused ones report nothing, so the
    // list stays at three.
    EXPECT_EQ(intArgs("onRecordChange"), (std::vector<int>{8, 8, 8}));
    EXPECT_EQ(missions().getAllMissionString(),
              "1. Sharp Eye: Win a game in 40 time\n2. Win a game without any error\n3. Win a game with 3 stars score\n");
}

// Generating only proposes: ten calls give the same tutorial mission and hold nothing. The mission
// is held once addMission takes it, and the second attempt fails because the type is already
// there.
TEST_F(MissionTest, TutorialFirst) {
    for (int i = 0; i < 10; ++i) {
        Mission m = missions().generateMission();
        EXPECT_EQ(m.m_type, MISSION_TUTORIAL);
        EXPECT_EQ(m.m_param, 0);
    }
    EXPECT_TRUE(missions().addMission(missions().generateMission()));
    EXPECT_FALSE(missions().addMission(missions().generateMission()));
    EXPECT_EQ(missions().missionCount(), 1);
    EXPECT_TRUE(docExists("player.rd"));  // accepting saves
}

TEST_F(MissionTest, OffersByLevelType) {
    PlayerRecord& r = record();
    r.m_tutorialDone = 1;
    struct Case {
        int stage;
        std::set<int> types;
    };
    // The kind of the current stage selects the pool. A normal stage offers four types, a treasure
    // stage two and a boss stage the boss mission alone. The story stages 1014 and 1007 each offer
    // one fixed type, 14 and 7.
    const Case cases[] = {
        {1, {2, 6, 7, 10}}, {2, {3, 10}}, {3, {14}}, {4, {14}}, {5, {7}},
    };
    for (const Case& c : cases) {
        r.m_curStage = c.stage;
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) {
            Mission m = missions().generateMission();
            seen.insert(m.m_type);
            // The parameter's range belongs to the type: 30 to 60 in tens for type 2, 80 to 200 in
            // tens for type 3. Type 10 also depends on the stage, with 2 to 5 on a normal one and
            // 3 to 6 on a treasure one. Type 14 carries the boss id of the world, and types 6 and
            // 7 carry 0.
            switch (m.m_type) {
                case 2: EXPECT_TRUE(m.m_param >= 30 && m.m_param <= 60 && m.m_param % 10 == 0) << m.m_param; break;
                case 3: EXPECT_TRUE(m.m_param >= 80 && m.m_param <= 200 && m.m_param % 10 == 0) << m.m_param; break;
                case 10:
                    if (c.stage == 1) {
                        EXPECT_TRUE(m.m_param >= 2 && m.m_param <= 5) << m.m_param;
                    }
                    if (c.stage == 2) {
                        EXPECT_TRUE(m.m_param >= 3 && m.m_param <= 6) << m.m_param;
                    }
                    break;
                case 14: EXPECT_EQ(m.m_param, 7); break;
                default: EXPECT_EQ(m.m_param, 0); break;
            }
        }
        EXPECT_EQ(seen, c.types) << c.stage;
    }
}

TEST_F(MissionTest, ExtendedOffersOnlyAfterFourFinished) {
    SkillInfoManager::create()->parse("0 A a 0 0 0 0 0\n1 B b 0 0 0 0 0\n2 C c 0 0 0 0 0\n3 D d 0 0 0 0 0\n"
                                      "4 E e 0 0 0 0 0\n5 F f 0 0 0 0 0\n6 G g 0 0 0 0 0\n7 H h 0 0 0 0 0\n"
                                      "8 I i 0 0 0 0 0\n9 J j 0 0 0 0 0\n10 K k 0 0 0 0 0\n11 L l 0 0 0 0 0\n-1\n");
    record().m_coin = 100000;  // some skill can be upgraded
    // The same type can be accepted again and again because finishing removes it from the held
    // missions. Three rounds leave the finished count one short of the four that open the larger
    // pool.
    for (int i = 0; i < 3; ++i) {
        missions().addMission(Mission(MISSION_NO_ERROR, 0));
        missions().finishMission(MISSION_NO_ERROR, 0);
    }
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) seen.insert(missions().generateNormalMission().m_type);
    EXPECT_EQ(seen, (std::set<int>{2, 6, 7, 10}));

    missions().addMission(Mission(MISSION_NO_ERROR, 0));
    missions().finishMission(MISSION_NO_ERROR, 0);
    ASSERT_EQ(missions().finishedCount(), 4);
    seen.clear();
    // Eleven types are now possible instead of four, so many more draws are made to let each of
    // them appear.
    for (int i = 0; i < 3000; ++i) {
        Mission m = missions().generateNormalMission();
        seen.insert(m.m_type);
        if (m.m_type == 12) {
            EXPECT_TRUE(m.m_param >= 10 && m.m_param <= 20) << m.m_param;
        }
        if (m.m_type == 4 || m.m_type == 5) {
            EXPECT_EQ(m.m_param, 1);
        }
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 4, 5, 6, 7, 10, 11, 12, 15, 17}));
}

// finishMission hands back the finished mission, or one of type MISSION_NONE when the type is not
// held or its condition is not met. A success pays the rewards, removes the mission, raises the
// finished count and saves.
TEST_F(MissionTest, FinishingPaysOnceAndRemoves) {
    PlayerRecord& r = record();
    r.m_coin = 10;
    // Not held, or not met: nothing changes.
    EXPECT_EQ(missions().finishMission(MISSION_WIN_IN_TIME, 10).m_type, MISSION_NONE);
    missions().addMission(withRewards(MISSION_WIN_IN_TIME, 40, 30, 250, -1, 0));
    missions().addMission(withRewards(MISSION_BOSS, 7, 0, 0, 4, 2));
    // Accepting the two missions reported changes of its own. They are dropped so that the empty
    // list below proves that a failed finish reports nothing.
    host.calls.clear();
    EXPECT_EQ(missions().finishMission(MISSION_WIN_IN_TIME, 41).m_type, MISSION_NONE);
    EXPECT_EQ(missions().finishMission(MISSION_BOSS, 8).m_type, MISSION_NONE);
    EXPECT_EQ(r.m_coin, 10);
    EXPECT_TRUE(host.calls.empty());

    Mission done = missions().finishMission(MISSION_WIN_IN_TIME, 40);
    EXPECT_EQ(done.m_type, MISSION_WIN_IN_TIME);
    // The 30 coins go on top of the 10 set above. The 250 experience points lift the player to
    // level 2 with 50 left over, so that step used 200.
    EXPECT_EQ(r.m_coin, 40);
    EXPECT_EQ(r.m_level, 2);
    EXPECT_EQ(r.m_exp, 50);
    EXPECT_EQ(missions().getMissionByType(MISSION_WIN_IN_TIME), nullptr);
    EXPECT_EQ(missions().finishedCount(), 1);
    // Changes 1 and 2 come from paying coins and experience, and 8 from the mission list. The boss
    // mission further down pays neither, so it reports 7 for its item and then 8.
    EXPECT_EQ(intArgs("onRecordChange"), (std::vector<int>{1, 2, 8}));
    // Board 384 gets the count; the analytics event carries the mission.
    bool posted384 = false;
    for (const auto& c : host.calls)
        if (c.method == "summitScore" && c.args[0].s == "384") posted384 = c.args[1].i == 1;
    EXPECT_TRUE(posted384);
    std::vector<std::string> keys = stringArgs("addParam");
    std::vector<std::string> values = stringArgs("addParam", 1);
    std::map<std::string, std::string> attributes;
    for (size_t i = 0; i < keys.size(); ++i) attributes[keys[i]] = values[i];
    EXPECT_EQ(attributes, (std::map<std::string, std::string>{{"Type", "2"}, {"Param", "40"}, {"Exp", "250"}, {"Coin", "30"}}));
    EXPECT_EQ(stringArgs("logParam"), std::vector<std::string>{"Mission_finish"});
    EXPECT_EQ(restart().m_coin, 40);  // saved, without the paid mission
    EXPECT_EQ(missions().getMissionByType(MISSION_WIN_IN_TIME), nullptr);
    EXPECT_NE(missions().getMissionByType(MISSION_BOSS), nullptr);
    EXPECT_EQ(missions().finishedCount(), 1);

    // After the restart a boss mission is still held, with rewards drawn anew. A fresh manager
    // drops it, so that one with fixed rewards can be accepted instead of being refused as a
    // repeated type.
    MissionManager::destroy();
    MissionManager::init();
    PlayerRecord& s = record();
    MissionManager::getSingleton().addMission(withRewards(MISSION_BOSS, 7, 0, 0, 4, 2));
    host.calls.clear();
    // checkMission finishes the mission and also opens the MissionUI dialog. The second call
    // returns false because the first one removed the mission.
    EXPECT_TRUE(checkMission(MISSION_BOSS, 7));
    EXPECT_NE(dynamic_cast<MissionUI*>(ModuleUI::s_moduleUI), nullptr);
    EXPECT_EQ(s.m_restartItemNum, 5);
    EXPECT_EQ(intArgs("onRecordChange"), (std::vector<int>{7, 8}));
    EXPECT_FALSE(checkMission(MISSION_BOSS, 7));

    // Counts of a damaged save at the top of the range stay there.
    s.m_coin = INT_MAX - 1;
    // A plain addition of 50 coins to INT_MAX - 1 would overflow a signed int, so the payout has
    // to stop at INT_MAX. The same goes for the three items of special type 0, which are counted
    // in m_eyeItemNum.
    s.m_eyeItemNum = INT_MAX;
    MissionManager::getSingleton().addMission(withRewards(MISSION_SHARE, 0, 50, 0, 0, 3));
    EXPECT_TRUE(checkMission(MISSION_SHARE, 0));
    EXPECT_EQ(s.m_coin, INT_MAX);
    EXPECT_EQ(s.m_eyeItemNum, INT_MAX);
}

TEST_F(MissionTest, SaveBlockKeepsTypeAndParameterAndDrawsNewRewards) {
    missions().addMission(withRewards(MISSION_COINS, 120, 9999, 9999, -1, 0));
    missions().addMission(withRewards(MISSION_BOSS, 7, 9999, 9999, -1, 0));
    OctetsStream os;
    missions().saveToOctStream(os);
    OctetsStream expected;
    // The block is the number of missions, a type and parameter for each, then the finished count:
    // 2, (3, 120), (14, 7), 0. Rewards are not stored, which is why loading has to draw them
    // again.
    expected << int32_t(2) << int32_t(3) << int32_t(120) << int32_t(14) << int32_t(7) << int32_t(0);
    EXPECT_TRUE(os.data() == expected.data());

    restart();
    const Mission* coins = missions().getMissionByType(MISSION_COINS);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->m_param, 120);
    // The saved missions had 9999 of each reward. Values within the ordinary ranges, 80 and 60
    // here and 400 for a boss, show that they were drawn on loading.
    EXPECT_LE(coins->m_exp, 80);
    EXPECT_LE(coins->m_coin, 60);
    EXPECT_LE(missions().getMissionByType(MISSION_BOSS)->m_exp, 400);

    // A repeated type keeps its first entry; the counter is read.
    OctetsStream block;
    // Both entries have type 10, with parameters 3 and 6. The second is dropped, but its two
    // numbers must still be read, or the 12 behind them would not be taken as the finished count.
    block << int32_t(2) << int32_t(10) << int32_t(3) << int32_t(10) << int32_t(6) << int32_t(12);
    MissionManager::destroy();
    MissionManager::init();
    missions().loadFromOctStream(block);
    EXPECT_EQ(missions().missionCount(), 1);
    EXPECT_EQ(missions().getMissionByType(10)->m_param, 3);
    EXPECT_EQ(missions().finishedCount(), 12);
    OctetsStream cut;
    // The block announces three missions and ends after the first type, so reading the parameter
    // runs out of data and throws.
    cut << int32_t(3) << int32_t(1);
    EXPECT_THROW(missions().loadFromOctStream(cut), Protocol::Exception);
}

TEST_F(MissionTest, Texts) {
    struct Case {
        Mission mission;
        const char* text;
    };
    // The boss text takes its name from character 7, loaded in SetUp. Type 18 lies past the last
    // known type and gets the same error text as MISSION_NONE.
    const Case cases[] = {
        {Mission(10, 4), "Risk-taker: Open 4 boxes in a game"},
        {Mission(14, 7), "Your Fate: Defeat Mole King"},
        {Mission(0, 0), "Finish study of the tutorial"},
        {Mission(18, 0), "Error Mission"},
        {Mission(MISSION_NONE), "Error Mission"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.mission.toString(), c.text);
    // The reward text is the mission text, a line break, the experience and then either the coins
    // or the item.
    EXPECT_EQ(withRewards(12, 15, 40, 60, -1, 0).getRewardString(),
              "Find at least 15 things in a Endless Mode Game\nExp+60;Coins:+40");
    EXPECT_EQ(withRewards(13, 0, 0, 150, 1, 3).getRewardString(), "Big winner: Defeat a Boss\nExp+150;Reverse Clock:+3");
    // A raised special number on a coin mission pays no item.
    EXPECT_EQ(withRewards(6, 0, 50, 30, -1, 2).getRewardString(), "Win a game without any error\nExp+30;Coins:+50");
}

// A translation is used when it takes the arguments of its English text; one that would
// read an argument of the wrong type falls back to the English text.
TEST_F(MissionTest, TranslatedFormatsMustTakeTheSameArguments) {
    ZemTest::TempDir assets;
    std::filesystem::create_directories(assets.path() + "/data");
    // Only the first translation takes the same arguments as its key. The others add a %s, swap %s
    // and %d, ask for two strings where one number is passed, or use %n. With printf, a %s given a
    // number would follow it as a pointer.
    std::ofstream(assets.file("data/test.locale"))
        << "\"Risk-taker: Open %d boxes in a game\" \"Open %d boxes!\"\n"
        << "\"Sharp Eye: Win a game in %d time\" \"Win in %d seconds against %s\"\n"
        << "\"Your Fate: Defeat %s\" \"Beat %d\"\n"
        << "\"Coins:+%d\" \"Coins %s\"\n"
        << "\"Mission Finished:%d\" \"Done %s %s\"\n"
        << "\"Player Level:%d\" \"Level %n\"\n"
        << "End\n";
    useAssets(assets.path());
    LocaleManager::init();
    LocaleManager::getSingleton().load("data/test.locale");
    // All six entries are loaded, the unsuitable ones included. The comparison with the English
    // text therefore happens when a message is formatted, not when the table is read.
    ASSERT_EQ(LocaleManager::getSingleton().size(), 6u);

    EXPECT_EQ(Mission(10, 4).toString(), "Open 4 boxes!");
    EXPECT_EQ(Mission(2, 40).toString(), "Sharp Eye: Win a game in 40 time");
    EXPECT_EQ(Mission(14, 7).toString(), "Your Fate: Defeat Mole King");
    EXPECT_EQ(withRewards(13, 0, 25, 150, -1, 0).getRewardString(), "Big winner: Defeat a Boss\nExp+150;Coins:+25");
    // The finished-mission and level-up reports format their messages through the same check.
    missions().addMission(withRewards(MISSION_ANY_BOSS, 0, 0, 300, -1, 0));
    // The 300 experience points are enough for level 2, so this one call goes through both the
    // "Mission Finished" and the "Player Level" message, whose translations are unsuitable.
    EXPECT_EQ(missions().finishMission(MISSION_ANY_BOSS, 0).m_type, MISSION_ANY_BOSS);
    EXPECT_EQ(record().m_level, 2);

    // One letter stands for each argument a format reads. "%%" reads none, flags, widths and the
    // length letter l are dropped, and a * counts separately because it takes an int of its own:
    // %*d gives "*d".
    EXPECT_EQ(formatConversions("a %d %% %-5.2f %s %*d %ld"), "dfs*dd");
    LocaleManager::destroy();
}
