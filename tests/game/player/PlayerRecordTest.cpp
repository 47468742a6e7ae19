/*
 * Exercises the player's record: defaults, levelling, items, world progress, login streaks,
 * attributes derived from skills and character, texts, ads and reports to the host. Tests take the
 * record from record(), set its fields directly to reach a state, call one method and compare
 * fields and recorded host calls; GameRecord::destroy() drops the record between cases, and
 * restart() shows what was really saved. A record still marked new is not written, so tests that
 * look at saved data clear m_isNew first.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

#include "engine/LocaleManager.h"
#include "platform/Tunables.h"
#include "tests/game/player/PlayerTestSupport.h"

using namespace Zem;
using ZemTest::PlayerFixture;

namespace {

class PlayerRecordTest : public PlayerFixture {
protected:
    // A translation table read from a resource folder of the test's own.
    void loadLocale(const std::string& text) {
        // The folder lies under the fixture's temporary path. Opening with trunc lets one test
        // call this twice, the second table replacing the first.
        std::string pack = tmp->path() + "/pack";
        std::filesystem::create_directories(pack + "/data");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before load() opens the file.
        std::ofstream(pack + "/data/t.locale", std::ios::trunc) << text;
        useAssets(pack);
        LocaleManager::init();
        LocaleManager::getSingleton().load("data/t.locale");
    }
    // Runs after tests that never called loadLocale() as well. Dropping the table keeps one test's
    // translations out of the texts the next one compares.
    void TearDown() override {
        LocaleManager::destroy();
        PlayerFixture::TearDown();
    }
};

// The twelve skills with the game's costs (the file's cost column is ignored).
const char* const kSkillFixture =
    "0 A a 0 0 0 0 0\n1 B b 0 0 0 0 0\n2 C c 0 0 0 0 0\n3 D d 0 0 0 0 0\n4 E e 0 0 0 0 0\n"
    "5 F f 0 0 0 0 0\n6 G g 0 0 0 0 0\n7 H h 0 0 0 0 0\n8 I i 0 0 0 0 0\n9 J j 0 0 0 0 0\n"
    "10 K k 0 0 0 0 0\n11 L l 0 0 0 0 0\n-1\n";

}  // namespace

TEST_F(PlayerRecordTest, FreshRecord) {
    system.setLanguage(2);
    // The record takes its language and device id when it is created, so both sources have to be
    // set up before record() is called.
    host.add(HOST_GAME_HELPER, "getDeviceId", "()Ljava/lang/String;",
             [](const HostArgs&) { return HostValue::ofString("dev-42"); });
    PlayerRecord& r = record();
    EXPECT_TRUE(r.m_isNew);
    EXPECT_EQ(r.m_name, "Nameless");
    EXPECT_EQ(r.m_iconId, 2);
    EXPECT_EQ(r.m_level, 1);
    EXPECT_EQ(r.m_exp, 0);
    EXPECT_EQ(PlayerRecord::getNeedExp(r.m_level), 200);
    EXPECT_EQ(r.getLevelExpPercentage(), 0.0f);
    EXPECT_EQ(r.m_coin, 0);
    EXPECT_EQ((std::vector<int>{r.m_eyeItemNum, r.m_timeItemNum, r.m_cleanItemNum, r.m_bombItemNum,
                                r.m_restartItemNum}),
              (std::vector<int>{5, 5, 5, 5, 3}));
    EXPECT_EQ(r.m_worldProgress, std::vector<int>{1});
    EXPECT_EQ(r.m_curWorld, 1);
    EXPECT_EQ(r.m_curStage, 1);
    EXPECT_FALSE(r.m_tutorialDone);
    EXPECT_EQ(r.m_language, 2);
    EXPECT_EQ(r.m_deviceId, "dev-42");
    EXPECT_TRUE(r.m_skills.empty() && r.m_unlockedPlayers.empty() && r.m_loginInfo.empty());
    EXPECT_EQ(r.m_startTime, 60.0f);
    EXPECT_EQ(r.m_boxCoinChance, 0.2f);
    EXPECT_EQ(r.m_rebornNum, 1);
    EXPECT_TRUE(PlayerRecord::isAvalible());
    EXPECT_EQ(PlayerRecord::getInstance(), &r);
    // A new record writes nothing.
    r.save();
    EXPECT_FALSE(docExists("player.rd"));
}

TEST_F(PlayerRecordTest, NeedExpAndAddExp) {
    struct Need {
        int level, need;
    };
    // The values fit level x 200 x (level / 10 + 1) with integer division: 9 gives 1800, 10 gives
    // 10 x 200 x 2 = 4000. Division rounds towards zero, so -5 gives -1000, -15 gives 0 and -20
    // gives 4000. Results too large for an int are held at INT_MAX.
    for (Need n : {Need{1, 200}, Need{9, 1800}, Need{10, 4000}, Need{19, 7600}, Need{20, 12000},
                   Need{100000, INT_MAX}, Need{-5, -1000}, Need{-15, 0}, Need{-20, 4000},
                   Need{INT_MAX, INT_MAX}, Need{INT_MIN, INT_MAX}, Need{-1000000000, INT_MAX}})
        EXPECT_EQ(PlayerRecord::getNeedExp(n.level), n.need) << n.level;

    struct Case {
        int level, exp, add;
        int wantLevel, wantExp, wantGained, wantReports1514;
    };
    // The first row pays for six levels: 200 + 400 + 600 + 800 + 1000 + 1200 = 4200, ending at
    // level 7 with nothing left. It still makes a single 1514 report, and going from 9 to 10 makes
    // none. In the row for level 1000000 the sum is held at INT_MAX, which is also the need, so
    // one level is gained and no experience remains; at level INT_MAX there is no next level to
    // gain.
    const Case cases[] = {
        {1, 0, 4200, 7, 0, 6, 1},
        {1, 0, 199, 1, 199, 0, 0},
        {1, 150, 50, 2, 0, 1, 1},
        {9, 1700, 100, 10, 0, 1, 0},
        {2, 0, 0, 2, 0, 0, 0},
        // A level of a damaged save needs nothing: no endless levelling.
        {0, 0, 500, 0, 500, 0, 0},
        {-3, 0, 500, -3, 500, 0, 0},
        // Experience of a damaged save at the top of the range: held there, never wrapped.
        {1000000, INT_MAX - 5, 100, 1000001, 0, 1, 0},
        {INT_MAX, INT_MAX, 1, INT_MAX, INT_MAX, 0, 0},
    };
    for (const Case& c : cases) {
        // The host's log is not tied to the record, so it is emptied for each case, or earlier
        // reports would be counted again.
        host.calls.clear();
        PlayerRecord& r = record();
        r.m_level = c.level;
        r.m_exp = c.exp;
        EXPECT_EQ(r.addExp(c.add), c.wantGained) << c.add;
        EXPECT_EQ(r.m_level, c.wantLevel) << c.add;
        EXPECT_EQ(r.m_exp, c.wantExp) << c.add;
        std::vector<std::string> ids = achievements();
        EXPECT_EQ(std::count(ids.begin(), ids.end(), "1514"), c.wantReports1514) << c.add;
        // Every level reached is posted to board 385.
        EXPECT_EQ(host.count("summitScore"), c.wantGained) << c.add;
        // back() needs at least one recorded score, and a case that gains no level posts none.
        if (c.wantGained) {
            EXPECT_EQ(intArgs("summitScore", 1).back(), c.wantLevel);
        }
        GameRecord::destroy();
    }
}

TEST_F(PlayerRecordTest, LevelNames) {
    struct Case {
        int level;
        const char* name;
    };
    // A name joins a rank and a class, with five ranks to a class: level 5 is the last Soldier and
    // level 6 the first Crasher. Level 75 is the top name; higher levels keep it, and level 0 gets
    // the first.
    for (Case c : {Case{1, "Tiny Soldier"}, Case{5, "Super Soldier"}, Case{6, "Tiny Crasher"},
                   Case{74, "Senior God"}, Case{75, "Super God"}, Case{76, "Super God"}, Case{9999, "Super God"},
                   Case{0, "Tiny Soldier"}})
        EXPECT_EQ(PlayerRecord::getLevelString(c.level), c.name) << c.level;
}

TEST_F(PlayerRecordTest, LevelNamesAreTranslatedPartByPart) {
    // The key "Tiny " includes its trailing space, so the translation "T-" replaces the space too
    // and level 6 reads "T-C". "Junior " has no entry and stays as it is.
    loadLocale("\"Tiny \" \"T-\"\n\"Crasher\" \"C\"\nEnd\n");
    EXPECT_EQ(PlayerRecord::getLevelString(6), "T-C");
    EXPECT_EQ(PlayerRecord::getLevelString(7), "Junior C");
}

TEST_F(PlayerRecordTest, ItemUsesAndMilestones) {
    struct Case {
        int kind;
        int PlayerRecord::*count;
        int PlayerRecord::*uses;
        std::vector<std::string> ids;  // reported at the 1st and 10th use
    };
    // Pointers to members let one loop run over all four items. The kind passed to useItem() is
    // what ties a row to its stock and its use counter.
    const Case cases[] = {
        {3, &PlayerRecord::m_eyeItemNum, &PlayerRecord::m_eyeUseNum, {"1492", "1493"}},
        {4, &PlayerRecord::m_timeItemNum, &PlayerRecord::m_timeUseNum, {"1496", "1497"}},
        {5, &PlayerRecord::m_cleanItemNum, &PlayerRecord::m_cleanUseNum, {"1500", "1501"}},
        {6, &PlayerRecord::m_bombItemNum, &PlayerRecord::m_bombUseNum, {}},
    };
    for (const Case& c : cases) {
        host.calls.clear();
        PlayerRecord& r = record();
        r.*c.count = 11;
        // Eleven uses pass the 1st and the 10th, so both reports must appear, in that order, and
        // none for the uses between. The twelfth attempt finds the stock empty, returns false and
        // leaves the use counter at 11.
        for (int i = 0; i < 11; ++i) EXPECT_TRUE(r.useItem(c.kind)) << c.kind;
        EXPECT_EQ(r.*c.count, 0);
        EXPECT_EQ(r.*c.uses, 11);
        EXPECT_EQ(achievements(), c.ids) << c.kind;
        EXPECT_FALSE(r.useItem(c.kind));
        EXPECT_EQ(r.*c.uses, 11);
        // One item left and 99 uses behind it make the next use the hundredth, which brings one
        // more report for the kinds that have any.
        r.*c.uses = 99;
        r.*c.count = 1;
        host.calls.clear();
        r.useItem(c.kind);
        EXPECT_EQ(achievements().size(), c.ids.empty() ? 0u : 1u) << c.kind;
        GameRecord::destroy();
    }
    // Another kind consumes nothing.
    PlayerRecord& r = record();
    EXPECT_FALSE(r.useItem(7));
    EXPECT_EQ(r.m_restartItemNum, 3);
}

TEST_F(PlayerRecordTest, UseItemSavesEvenWhenNothingIsUsed) {
    PlayerRecord& r = record();
    // Without this the record counts as new and no file would appear, whatever useItem() does.
    r.m_isNew = 0;
    r.m_eyeItemNum = 0;
    EXPECT_FALSE(r.useItem(3));
    EXPECT_TRUE(docExists("player.rd"));
    EXPECT_EQ(restart().m_eyeItemNum, 0);
}

TEST_F(PlayerRecordTest, FinishLevel) {
    struct Case {
        std::vector<int> before;
        int world;
        // The result adds 1 when the world's own progress moves on and 2 when the next world is
        // opened. {1} finishing world 1 does both and gives 3; {99} is at its limit but still
        // opens world 2 and gives 2.
        int result;
        std::vector<int> after;
        const char* report;  // achievement or null
    };
    // With fourteen worlds open, finishing the last one raises its progress and adds no fifteenth
    // entry; at 99 nothing changes at all.
    std::vector<int> fourteen(14, 1);
    std::vector<int> fourteenDone = fourteen;
    fourteenDone[13] = 2;
    std::vector<int> fourteenAt99 = fourteen;
    fourteenAt99[13] = 99;
    // Worlds count from 1, so world 1 is entry 0. The report depends on the world and not on the
    // progress: world 1 at its limit still sends 1487, and world 3, not open yet, sends 1489 while
    // the list stays as it was. World 5 sends none.
    const Case cases[] = {
        {{1}, 1, 3, {2, 1}, "1487"},
        {{2, 1}, 1, 1, {3, 1}, "1487"},
        {{2, 1}, 2, 3, {2, 2, 1}, "1488"},
        {{99, 1}, 1, 0, {99, 1}, "1487"},
        {{99}, 1, 2, {99, 1}, "1487"},
        {{2, 2, 2, 2, 1}, 5, 3, {2, 2, 2, 2, 2, 1}, nullptr},
        {fourteen, 14, 1, fourteenDone, nullptr},
        {fourteenAt99, 14, 0, fourteenAt99, nullptr},
        {{1}, -1, 0, {1}, nullptr},
        {{1}, 0, 0, {1}, nullptr},
        {{1}, 3, 0, {1}, "1489"},
    };
    for (const Case& c : cases) {
        host.calls.clear();
        PlayerRecord& r = record();
        r.m_worldProgress = c.before;
        EXPECT_EQ(r.finishLevel(c.world), c.result) << c.world;
        EXPECT_EQ(r.m_worldProgress, c.after) << c.world;
        EXPECT_EQ(achievements(), c.report ? std::vector<std::string>{c.report} : std::vector<std::string>{})
            << c.world;
        // The event is logged even for world 0 and for a world not open yet, though neither
        // changes the progress. Argument 1 of the call carries the level's text.
        if (c.world >= 0) {
            ASSERT_EQ(host.count("logEventWithLabelAndAcc"), 1);
            EXPECT_EQ(stringArgs("logEventWithLabelAndAcc", 1)[0], "Level_" + std::to_string(c.world));
        }
        GameRecord::destroy();
    }
}

TEST_F(PlayerRecordTest, CheckNewLevel) {
    struct Case {
        std::vector<int> before, after;
    };
    // A list this long gets no further entry even though its last world has been advanced.
    std::vector<int> full(99, 2);
    // What counts is the last entry: above 1, the next world is appended with progress 1, so {1,
    // 2} becomes {1, 2, 1}, while {3, 1} already has its fresh world. An empty list stays empty.
    const Case cases[] = {
        {{2}, {2, 1}}, {{3, 1}, {3, 1}}, {{1, 2}, {1, 2, 1}}, {{}, {}}, {full, full},
    };
    for (const Case& c : cases) {
        PlayerRecord& r = record();
        r.m_worldProgress = c.before;
        r.checkNewLevel();
        EXPECT_EQ(r.m_worldProgress, c.after);
        GameRecord::destroy();
    }
}

// Use, share and win counters of a damaged save at the top of the range stay there.
TEST_F(PlayerRecordTest, CountersAtTheTopOfTheRangeStayThere) {
    PlayerRecord& r = record();
    r.m_isNew = 0;
    r.m_eyeUseNum = r.m_shareNum = r.m_vsWinNum = INT_MAX;
    // The item is still consumed and the call still succeeds; it is the counter alone that stops
    // rising.
    EXPECT_TRUE(r.useItem(3));
    r.onShareScore();
    r.winVS();
    EXPECT_EQ(r.m_eyeUseNum, INT_MAX);
    EXPECT_EQ(r.m_shareNum, INT_MAX);
    EXPECT_EQ(r.m_vsWinNum, INT_MAX);
    // Neither the item use nor the share posts a score; the win does, with the held value rather
    // than a wrapped negative one.
    EXPECT_EQ(intArgs("summitScore", 1), std::vector<int>{INT_MAX});
}

TEST_F(PlayerRecordTest, LoginStreakAcrossDaysAndTheYear) {
    struct Case {
        // The day of the last login, then the length of the streak. Fewer than two entries count
        // as no history, which is why {7} gives the same result as an empty list.
        std::vector<int> before;
        int today;
        bool first;
        int result;
        std::vector<int> after;
    };
    // The next day extends the streak and returns it: {10, 3} on day 11 gives 4. A gap returns 0
    // and restarts at 1. The same day returns -1, and so does a day number below the stored one,
    // which is what a new year looks like: {364, 5} on day 0 keeps 5 and stores day 0, so day 1
    // then gives 6. A first login stores a streak of 0 and returns 0.
    const Case cases[] = {
        {{}, 10, true, 0, {10, 0}},
        {{}, 10, false, 1, {10, 1}},
        {{7}, 10, false, 1, {10, 1}},
        {{10, 3}, 10, false, -1, {10, 3}},
        {{10, 3}, 11, false, 4, {11, 4}},
        {{10, 3}, 12, false, 0, {12, 1}},
        {{10, 3}, 200, false, 0, {200, 1}},
        {{364, 5}, 0, false, -1, {0, 5}},
        {{0, 5}, 1, false, 6, {1, 6}},
        {{365, 2}, 0, false, -1, {0, 2}},
        // Days and streaks of a damaged save at the ends of the range.
        {{INT_MIN, 5}, 10, false, 0, {10, 1}},
        {{INT_MAX, 5}, 10, false, -1, {10, 5}},
        {{9, INT_MAX}, 10, false, INT_MAX, {10, INT_MAX}},
    };
    for (const Case& c : cases) {
        PlayerRecord& r = record();
        // Needed for the save that restart() reads back below.
        r.m_isNew = 0;
        r.m_loginInfo = c.before;
        today(c.today);
        EXPECT_EQ(r.checkLogin(c.first), c.result) << c.today;
        EXPECT_EQ(r.m_loginInfo, c.after) << c.today;
        // Every path saves.
        EXPECT_EQ(restart().m_loginInfo, c.after) << c.today;
        GameRecord::destroy();
        // Both the save and its second copy are removed, or the next case could start from this
        // one's data.
        std::filesystem::remove(docFile("player.rd"));
        std::filesystem::remove(docFile("player.bk"));
    }
}

TEST_F(PlayerRecordTest, DerivedAttributesFollowSkillsThenCharacter) {
    struct Case {
        const char* name;
        std::vector<PlayerSkillInfo> skills;
        int icon;
        float PlayerRecord::*attribute;
        float want;
    };
    // The skill sets a value first and the character then works on it. Skill 3 at level 2 lowers
    // the penalty from 7 to 5, and character 20 takes it to 5 x 0.8 = 4; skill 4 at level 2 gives
    // 0.8, and character 1 makes it 0.56. Skill types outside the known range leave the reset
    // values alone.
    const Case cases[] = {
        {"reset", {}, 2, &PlayerRecord::m_wrongTapPenalty, 7.0f},
        {"skill 0", {{0, 3}}, 2, &PlayerRecord::m_firstObjTimeBonus, 24.0f},
        {"skill 1", {{1, 2}}, 2, &PlayerRecord::m_nextObjTimeBonus, 9.0f},
        {"skill 3 with character 20", {{3, 2}}, 20, &PlayerRecord::m_wrongTapPenalty, 5.0f * 0.8f},
        {"skill 4 with character 1", {{4, 2}}, 1, &PlayerRecord::m_dirtTimeFactor, (1 - 0.2f) * 0.7f},
        {"skill 5 with character 22", {{5, 5}}, 22, &PlayerRecord::m_itemCoolDownFactor, (1 - 0.5f) * 0.4f},
        {"skill 6 with character 8", {{6, 1}}, 8, &PlayerRecord::m_dirtAttackFactor, 1.1f * 1.5f},
        {"skill 2 with character 11", {{2, 4}}, 11, &PlayerRecord::m_findTimeBonus, 3.0f},
        {"skill 7 with character 11", {{7, 2}}, 11, &PlayerRecord::m_findCoinBonus, 4.0f},
        {"character 19", {}, 19, &PlayerRecord::m_findTimeBonus, 1.5f},
        {"skill 8", {{8, 6}}, 2, &PlayerRecord::m_boxCoinChance, 0.5f},
        {"skill 9 with character 6", {{9, 3}}, 6, &PlayerRecord::m_coinObjValue, 9.0f},
        {"skill 10", {{10, 1}}, 2, &PlayerRecord::m_starCoinBonus, 7.0f},
        {"skill 11 with character 14", {{11, 2}}, 14, &PlayerRecord::m_endlessTimeCap, 240.0f},
        {"level 0 keeps the reset value", {{11, 0}}, 2, &PlayerRecord::m_endlessTimeCap, 100.0f},
        {"character 3", {}, 3, &PlayerRecord::m_hourglassTimeBonus, 18.0f},
        {"character 4", {}, 4, &PlayerRecord::m_dirtCharFactor, 0.5f},
        {"character 5", {}, 5, &PlayerRecord::m_treasureStartTime, 22.5f},
        {"character 9", {}, 9, &PlayerRecord::m_startTime, 70.0f},
        {"character 10", {}, 10, &PlayerRecord::m_timeItemBonus, 39.0f},
        {"character 15", {}, 15, &PlayerRecord::m_bossSkillIntervalFactor, 2.0f},
        {"character 16", {}, 16, &PlayerRecord::m_lowTimeFlowFactor, 0.5f},
        {"unknown skill type", {{12, 5}, {-1, 2}}, 0, &PlayerRecord::m_endlessTimeCap, 100.0f},
    };
    PlayerRecord& r = record();
    for (const Case& c : cases) {
        // Assigning the skills changes no attribute by itself; setIconId() does the rebuild, so it
        // has to come second.
        r.m_skills = c.skills;
        r.setIconId(c.icon);
        EXPECT_FLOAT_EQ(r.*c.attribute, c.want) << c.name;
    }
    struct Flag {
        int icon;
        bool PlayerRecord::*flag;
    };
    // With no skills left, a flag can come from the character alone.
    r.m_skills.clear();
    for (Flag f : {Flag{12, &PlayerRecord::m_dirtGivesCoin}, Flag{18, &PlayerRecord::m_dirtGivesTime},
                   Flag{13, &PlayerRecord::m_richMissions}, Flag{17, &PlayerRecord::m_hourglassGivesCoin},
                   Flag{21, &PlayerRecord::m_missionCoinBonus}}) {
        r.setIconId(f.icon);
        EXPECT_TRUE(r.*f.flag) << f.icon;
        // Going back to character 0 must clear the flag, since a flag left over would give the
        // player two characters' benefits.
        r.setIconId(0);
        EXPECT_FALSE(r.*f.flag) << f.icon;
    }
}

TEST_F(PlayerRecordTest, CharacterChangeRebuildsFromReset) {
    PlayerRecord& r = record();
    r.setIconId(4);
    EXPECT_EQ(r.m_dirtCharFactor, 0.5f);
    r.m_rebornNum = 3;  // a friend-help reward lasts until the next rebuild
    r.setIconId(0);
    EXPECT_EQ(r.m_dirtCharFactor, 1.0f);
    EXPECT_EQ(r.m_rebornNum, 1);
    // The character multiplies what the skill set, so a rebuild does not compound.
    r.m_skills = {{4, 3}};
    r.setIconId(1);
    // The second call starts again from the reset value and gives 0.49 once more; applying the
    // factor to the previous result would leave 0.343.
    r.setIconId(1);
    EXPECT_FLOAT_EQ(r.m_dirtTimeFactor, 0.7f * 0.7f);
}

TEST_F(PlayerRecordTest, DuplicateSkillsMerge) {
    struct Case {
        std::vector<PlayerSkillInfo> in, out;
    };
    // Of several entries for one type the highest level survives, wherever it stands in the list,
    // and the result is ordered by type: {3, 2}, {1, 4}, {3, 5} becomes {1, 4}, {3, 5}.
    const Case cases[] = {
        {{{2, 1}, {2, 3}}, {{2, 3}}},
        {{{3, 2}, {1, 4}, {3, 5}}, {{1, 4}, {3, 5}}},
        {{{5, 4}, {5, 1}, {0, 1}}, {{0, 1}, {5, 4}}},
        {{}, {}},
    };
    PlayerRecord& r = record();
    for (const Case& c : cases) {
        r.m_skills = c.in;
        r.clearNoNeedSkill();
        EXPECT_EQ(r.m_skills, c.out);
    }
}

TEST_F(PlayerRecordTest, SkillUpgradesWithTheSkillCatalogue) {
    // Costs are looked up in the catalogue, so it is loaded before anything asks for a price.
    SkillInfoManager::create()->parse(kSkillFixture);
    PlayerRecord& r = record();
    r.m_isNew = 0;
    // Costs: base x 1, 2, 4, 10, 30, 80; nothing at the maximum level.
    EXPECT_EQ(PlayerRecord::getSkillUpgradeCost(4, 0), 500);
    EXPECT_EQ(PlayerRecord::getSkillUpgradeCost(4, 5), 500 * 80);
    EXPECT_EQ(PlayerRecord::getSkillUpgradeCost(4, 6), 0);

    // A skill the player does not have yet is added at level 1. The attributes are rebuilt within
    // the call, so the box chance goes from 0.2 to 0.25 with no setIconId().
    r.skillLevelUp(8);
    EXPECT_EQ(r.m_skills, (std::vector<PlayerSkillInfo>{{8, 1}}));
    EXPECT_FLOAT_EQ(r.m_boxCoinChance, 0.25f);
    EXPECT_EQ(achievements(), std::vector<std::string>{"1515"});
    // Levels 2 to 6. The four in between report nothing; reaching 6 brings 1524.
    for (int i = 0; i < 5; ++i) r.skillLevelUp(8);
    EXPECT_EQ(r.getSkillLevel(8), 6);
    EXPECT_EQ(achievements(), (std::vector<std::string>{"1515", "1524"}));
    r.skillLevelUp(11);
    for (int i = 0; i < 5; ++i) r.skillLevelUp(11);
    EXPECT_EQ(achievements(), (std::vector<std::string>{"1515", "1524", "1515"}));  // 11 has no maximum report
    // From a reset value of 100, six levels bring 220, which fits 20 a level.
    EXPECT_FLOAT_EQ(r.m_endlessTimeCap, 220.0f);
    EXPECT_EQ(r.m_coin, 0);  // the caller pays

    struct Case {
        int coins;
        std::vector<PlayerSkillInfo> skills;
        bool isNew;
        bool want;
    };
    std::vector<PlayerSkillInfo> allMax;
    for (int t = 0; t < 12; ++t) allMax.push_back({t, 6});
    std::vector<PlayerSkillInfo> allButFour = allMax;
    allButFour[4].level = 1;  // next level costs 1000
    // With no skills the cheapest first level costs 500, so 499 coins are too few. Skill 4 at
    // level 1 needs 500 x 2 = 1000 when all others are at the maximum, so 999 fails and 1000
    // passes. With every skill at the maximum no sum is enough, and a new record gets false
    // whatever it holds.
    const Case cases[] = {
        {499, {}, false, false}, {500, {}, false, true}, {500, {}, true, false},
        {1000000, allMax, false, false}, {999, allButFour, false, false}, {1000, allButFour, false, true},
    };
    for (const Case& c : cases) {
        r.m_coin = c.coins;
        r.m_skills = c.skills;
        r.m_isNew = c.isNew;
        EXPECT_EQ(r.canUpdateSkill(), c.want) << c.coins;
    }
}

TEST_F(PlayerRecordTest, LocalePathsAndPictures) {
    PlayerRecord& r = record();
    struct Case {
        int language;
        const char* path;
    };
    // A language number without a folder of its own, such as 7, falls back to English.
    for (Case c : {Case{0, "localeRes/en/tips.txt"}, Case{1, "localeRes/cn/tips.txt"}, Case{2, "localeRes/zhk/tips.txt"},
                   Case{7, "localeRes/en/tips.txt"}}) {
        r.m_language = c.language;
        EXPECT_EQ(r.getLocaleResPathFile("tips.txt"), c.path);
    }
    // 22 still has its own picture; 23 and above fall back to picture 0, for talk pictures as
    // well.
    EXPECT_EQ(PlayerRecord::getIconFileName(22), "boss/22.png");
    EXPECT_EQ(PlayerRecord::getIconFileName(23), "boss/0.png");
    EXPECT_EQ(PlayerRecord::getTalkFileName(5), "talk/5.png");
    r.setIconId(30);
    EXPECT_EQ(r.getTalkFile(), "talk/0.png");
}

TEST_F(PlayerRecordTest, BossOfTheCurrentWorld) {
    // Two level entries, the first for world 1 with boss 5 and the second for world 3 with boss
    // 17. A fresh record stands in world 1, so boss 5 is found without setting m_curWorld.
    LevelInfoManager::create()->parse("1 5 Snow 0 0 0 10 0 2 -1 0 3 17 Snow 0 0 0 10 0 2 -1 0");
    CharacterInfo::parse("5\nMole King\nd\ne\nMole\n17\nSea Witch\nd\ne\nWitch\n0\n");
    PlayerRecord& r = record();
    EXPECT_EQ(r.getBossId(), 5);
    EXPECT_EQ(r.getBossName(), "Mole King");
    EXPECT_EQ(r.getBossIconFile(), "boss/5.png");
    r.m_curWorld = 3;
    EXPECT_EQ(r.getBossTalkFile(), "talk/17.png");
    EXPECT_EQ(r.getBossName(), "Sea Witch");
}

TEST_F(PlayerRecordTest, StageName) {
    PlayerRecord& r = record();
    // World and stage are set by hand; the name comes from the world's number, and world 0 has one
    // too.
    r.m_curWorld = 2;
    r.m_curStage = 3;
    r.m_language = 0;
    EXPECT_EQ(r.getStageNameString(), "the level 3 of 'Forest Adventure'");
    r.m_curWorld = 0;
    EXPECT_EQ(r.getStageNameString(), "the level 3 of 'So Young'");
    // Other languages: the translated format takes the world first.
    r.m_language = 1;
    // Without a translation of the format the English order stays.
    EXPECT_EQ(r.getStageNameString(), "the level 3 of 'So Young'");
    // The table translates both the format and the world's name. Since the world comes first
    // outside English, "<%s>#%d" receives "SY" and then 3.
    loadLocale("\"the level %d of '%s'\" \"<%s>#%d\"\n\"So Young\" \"SY\"\nEnd\n");
    EXPECT_EQ(r.getStageNameString(), "<SY>#3");
    // A damaged translation is not trusted with the arguments.
    loadLocale("\"the level %d of '%s'\" \"%s %s %d\"\nEnd\n");
    // That format asks for two strings where one is supplied, so the English text is used instead.
    // The new table has no entry for the world either, so its name is back in English.
    EXPECT_EQ(r.getStageNameString(), "the level 3 of 'So Young'");
}

TEST_F(PlayerRecordTest, CountersWithReports) {
    PlayerRecord& r = record();
    r.m_isNew = 0;
    // A best score is stored and posted only when it is beaten: the repeated 120 and the lower 80
    // post nothing, which leaves a single 120 in the log.
    r.setEndlessMaxScore(120);
    r.setEndlessMaxScore(120);
    r.setEndlessMaxScore(80);
    EXPECT_EQ(r.m_endlessMaxScore, 120);
    EXPECT_EQ(intArgs("summitScore", 1), std::vector<int>{120});
    EXPECT_EQ(stringArgs("summitScore"), std::vector<std::string>{"385"});
    EXPECT_EQ(restart().m_endlessMaxScore, 120);

    // Fetched again because restart() has come in between, and the old reference may no longer be
    // valid.
    PlayerRecord& s = record();
    host.calls.clear();
    s.winVS();
    s.winVS();
    EXPECT_EQ(intArgs("summitScore", 1), (std::vector<int>{1, 2}));

    // A hundred shares cross three milestones, and each is reported once; the other shares report
    // nothing.
    for (int i = 0; i < 100; ++i) s.onShareScore();
    EXPECT_EQ(achievements(), (std::vector<std::string>{"1508", "1509", "1510"}));
    EXPECT_EQ(s.m_shareNum, 100);
}

TEST_F(PlayerRecordTest, AchievementIdsAndLogs) {
    GameRecord& g = *GameRecord::create();
    // An empty id and a null one are treated alike: a log line is written and the host is not
    // called.
    g.unlockAchievement("");
    g.unlockAchievement(nullptr);
    EXPECT_EQ(host.count("unlockAchievement"), 0);
    EXPECT_EQ(log.count("unlock null Achievement"), 2);
    g.unlockAchievement("1513");
    EXPECT_EQ(achievements(), std::vector<std::string>{"1513"});
    EXPECT_TRUE(log.contains("unlock Achievement:1513\n"));
}

TEST_F(PlayerRecordTest, ShouldShowAds) {
    struct Case {
        bool sp, market91, temp91;
        int method, threshold, level, worlds;
        bool want;
    };
    // Outside the special build ads are shown whatever the rest says. Inside it, the 91 market
    // blocks them unless the temporary flag is set. Otherwise method 1 compares the level with the
    // threshold and method 2 the number of open worlds, both counting equality as enough: level 2
    // against 3 is refused and 3 passes. Method 0 shows them regardless of the threshold.
    const Case cases[] = {
        {false, true, false, 1, 99, 1, 1, true},
        {true, true, false, 3, 0, 1, 1, false},
        {true, true, true, 3, 0, 1, 1, true},
        {true, false, false, 1, 3, 2, 9, false},
        {true, false, false, 1, 3, 3, 1, true},
        {true, false, false, 2, 3, 50, 2, false},
        {true, false, false, 2, 3, 1, 3, true},
        {true, false, false, 0, 99, 1, 1, true},
    };
    PlayerRecord& r = record();
    // These are globals shared by the whole test program, so they are put back at the end for the
    // tests that follow.
    int savedMethod = SPAdsMethod, savedLevel = SPAdsLevel;
    for (const Case& c : cases) {
        // The handlers hold references to this round's case, so they are registered anew in each
        // round.
        host.add(HOST_GAME_LOGIC, "isSPAds", "()Z", [&](const HostArgs&) { return HostValue::ofBool(c.sp); });
        host.add(HOST_GAME_LOGIC, "is91Market", "()Z", [&](const HostArgs&) { return HostValue::ofBool(c.market91); });
        host.add(HOST_GAME_LOGIC, "isTemp91", "()Z", [&](const HostArgs&) { return HostValue::ofBool(c.temp91); });
        SPAdsMethod = c.method;
        SPAdsLevel = c.threshold;
        r.m_level = c.level;
        r.m_worldProgress.assign(c.worlds, 1);
        EXPECT_EQ(r.shouldShowAds(), c.want) << c.method << " " << c.level;
    }
    SPAdsMethod = savedMethod;
    SPAdsLevel = savedLevel;
}

TEST_F(PlayerRecordTest, FullScreenAdsMethodAndEvents) {
    std::string method, percent;
    // One handler answers both settings by name. It captures the strings by reference, so
    // assigning them below changes the next answer.
    host.add(HOST_ANALYTIC_KIT, "getConfigString", "(Ljava/lang/String;)Ljava/lang/String;",
             [&](const HostArgs& a) { return HostValue::ofString(a[0].s == "FullAdsMethod" ? method : percent); });
    // Empty and "1": a rotation kept for the whole run.
    std::vector<int> seen;
    // The exact order holds only if nothing earlier in the same process has advanced the rotation.
    for (int i = 0; i < 4; ++i) seen.push_back(getFullAdsMethod());
    method = "1";
    seen.push_back(getFullAdsMethod());
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1, 2}));
    struct Case {
        const char* method;
        int want;
    };
    // "4" and "5" pick a fixed method, while "3" and text that is no known method give 0.
    for (Case c : {Case{"4", 1}, Case{"5", 2}, Case{"3", 0}, Case{"x", 0}}) {
        method = c.method;
        EXPECT_EQ(getFullAdsMethod(), c.want) << c.method;
    }
    // Method "2" draws between 0 and 2 by a percentage: 100 always gives 0, and 0 always gives 2,
    // so twenty draws each must agree.
    method = "2";
    for (Case c : {Case{"100", 0}, Case{"0", 2}}) {
        percent = c.method;
        for (int i = 0; i < 20; ++i) EXPECT_EQ(getFullAdsMethod(), c.want) << c.method;
    }
    percent = "";
    int zeros = 0;
    // The bounds lie evenly about 200 of 400, an even split. Its standard deviation is 10, so a
    // margin of 80 makes a chance failure practically impossible.
    for (int i = 0; i < 400; ++i) zeros += getFullAdsMethod() == 0;
    EXPECT_GT(zeros, 120);
    EXPECT_LT(zeros, 280);

    // The event is logged only when the service shows an ad.
    PlayerRecord& r = record();
    // "4" fixes the method at 1, which is the number showAds must receive.
    method = "4";
    bool shown = false;
    host.add(HOST_GAME_HELPER, "showAds", "(I)Z", [&](const HostArgs&) { return HostValue::ofBool(shown); });
    r.showFullScreenAds();
    EXPECT_EQ(intArgs("showAds"), std::vector<int>{1});
    EXPECT_EQ(host.count("logEventWithLabelAndAcc"), 0);
    shown = true;
    r.showFullScreenAds();
    EXPECT_EQ(stringArgs("logEventWithLabelAndAcc"), std::vector<std::string>{"FullScreenAdsShow"});

    host.add(HOST_GAME_HELPER, "showVTimeAds", "(I)Z", [&](const HostArgs&) { return HostValue::ofBool(true); });
    // In language 0 the host is not asked at all, although it would agree; in language 2 it is
    // asked and the event is logged.
    r.m_language = 0;
    r.showVTimeAds();
    EXPECT_EQ(host.count("showVTimeAds"), 0);
    r.m_language = 2;
    r.showVTimeAds();
    EXPECT_EQ(stringArgs("logEventWithLabelAndAcc").back(), "VTimeAdsShow");
}

TEST_F(PlayerRecordTest, RecordChangeGoesToTheHost) {
    notifyAllUIPlayerRecordChange(RECORD_CHANGE_MISSION);
    const auto* call = host.last("onRecordChange");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->cls, HOST_GAME_LOGIC);
    // A JNI signature: one int in, nothing returned. The kind of change travels as the plain
    // number 8, so renumbering the enum would change what the host receives.
    EXPECT_EQ(call->sig, "(I)V");
    EXPECT_EQ(call->args[0].i, 8);
}
