/*
 * Exercises the talk and tip managers, both from text in memory and from locale files on disk. The
 * parse tests hand small scripts straight to the parsers and look the results up again; the file
 * tests write a temporary asset pack, choose a language and go through init or load. Both managers
 * are singletons, so a test destroys what it created, or its tables would carry over into the next
 * one. The tests on random choice seed the shared lrand48 generator first, which makes their
 * outcome repeatable.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "game/data/LevelTalkInfo.h"
#include "tests/support/TestSupport.h"

using namespace Zem;

namespace {

struct TalkTest : ::testing::Test {
    LevelTalkInfoManager& talks() {
        if (!LevelTalkInfoManager::getSingletonPtr()) LevelTalkInfoManager::create();
        return LevelTalkInfoManager::getSingleton();
    }
    void TearDown() override { LevelTalkInfoManager::destroy(); }
};

TEST_F(TalkTest, StageTalksBeforeAndDuringPlay) {
    // A world number comes first, then for each stage its number, a speaker count and that many
    // names, followed by lines led by a speaker number. -2 switches from the talk before play to
    // the one during play, 0 ends the stage, another 0 ends the world and a last one ends the
    // text.
    talks().parseTalk(
        "1\n"
        "1 2 player boss\n"
        "1 Hello there.\n"
        "2 Go away!\n"
        "0 rest ignored\n"
        "2 2 player 7\n"
        "2 Before.\n"
        "-2\n"
        "1 During one.\n"
        "2 During two.\n"
        "0\n"
        "3 1 boss\n"
        "-2\n"
        "1 Only during.\n"
        "0\n"
        "0\n"
        "2 1 1 player\n1 World two.\n0\n0\n"
        "0\n");
    const LevelTalkInfo* t = talks().getLevelTalkInfo(1, 1, true);
    ASSERT_NE(nullptr, t);
    EXPECT_EQ((std::vector<std::string>{"player", "boss"}), t->speakers);
    ASSERT_EQ(2u, t->lines.size());
    EXPECT_EQ(1, t->lines[0].speaker);
    EXPECT_EQ(" Hello there.", t->lines[0].text);
    EXPECT_EQ(2, t->lines[1].speaker);
    EXPECT_EQ(nullptr, talks().getLevelTalkInfo(1, 1, false));

    const LevelTalkInfo* during = talks().getLevelTalkInfo(1, 2, false);
    ASSERT_NE(nullptr, during);
    EXPECT_EQ((std::vector<std::string>{"player", "7"}), during->speakers);
    ASSERT_EQ(2u, during->lines.size());
    EXPECT_EQ(" During two.", during->lines[1].text);
    ASSERT_NE(nullptr, talks().getLevelTalkInfo(1, 2, true));
    EXPECT_EQ(1u, talks().getLevelTalkInfo(1, 2, true)->lines.size());

    // Stage 3 reaches -2 before any line, so no talk before play is stored for it, not even an
    // empty one.
    EXPECT_EQ(nullptr, talks().getLevelTalkInfo(1, 3, true));
    ASSERT_NE(nullptr, talks().getLevelTalkInfo(1, 3, false));
    EXPECT_EQ(" Only during.", talks().getLevelTalkInfo(1, 3, false)->lines[0].text);

    ASSERT_NE(nullptr, talks().getLevelTalkInfo(2, 1, true));
    // World 1 gives one talk for stage 1, two for stage 2 and one for stage 3; world 2 adds the
    // fifth.
    EXPECT_EQ(5u, talks().getStoryTalks().size());
    // The key is world x 10000 + stage x 100, plus 1 for the talk before play: 20000 + 100 + 1.
    EXPECT_EQ(20101, LevelTalkInfoManager::talkKey(2, 1, true));
}

// A stage number of 100 or more, or a world number whose key does not fit an int, must not
// take the key of another stage: those talks are read past and dropped.
TEST_F(TalkTest, OutOfRangeStageAndWorldNumbersTakeNoOtherStagesKey) {
    // Stage 101 of world 1 would give 10000 + 10100 + 1 = 20101, the key of world 2, stage 1.
    // 268435457 is 2^28 + 1, so its product with 10000 keeps just 10000 in 32 bits, the base of
    // world 1. Both come ahead of the real talks, which would lose to them because the first talk
    // of a key wins.
    talks().parseTalk(
        "1\n"
        "101 1 boss\n1 Stage 101 of world 1.\n0\n"  // key of world 2, stage 1
        "0\n"
        "268435457\n"                                 // world x 10000 wraps to 10000
        "1 1 boss\n1 Huge world.\n-2\n1 Huge world, during.\n0\n"
        "0\n"
        "1\n1 1 player\n1 World one.\n0\n0\n"
        "2\n1 1 player\n1 World two.\n0\n0\n"
        "3\n1 1 player\n1 World three.\n0\n0\n"
        "0\n");
    ASSERT_NE(nullptr, talks().getLevelTalkInfo(1, 1, true));
    EXPECT_EQ(" World one.", talks().getLevelTalkInfo(1, 1, true)->lines[0].text);
    EXPECT_EQ(nullptr, talks().getLevelTalkInfo(1, 1, false));
    ASSERT_NE(nullptr, talks().getLevelTalkInfo(2, 1, true));
    EXPECT_EQ(" World two.", talks().getLevelTalkInfo(2, 1, true)->lines[0].text);
    // Reading went on in step after the dropped talks.
    ASSERT_NE(nullptr, talks().getLevelTalkInfo(3, 1, true));
    EXPECT_EQ(3u, talks().getStoryTalks().size());
    // Lookups must refuse the same numbers, or a wrapped key would find a talk that belongs to
    // another stage.
    EXPECT_EQ(nullptr, talks().getLevelTalkInfo(1, 101, true));
    EXPECT_EQ(nullptr, talks().getLevelTalkInfo(268435457, 1, true));
    EXPECT_EQ(nullptr, talks().getLevelTalkInfo(-268435457, 1, true));
}

TEST_F(TalkTest, LineTextKeepsItsBlankAndCarriageReturn) {
    struct Case {
        const char* text;
        int speaker;
        const char* line;
    } cases[] = {
        {"1\n1 1 player\n2 Hi there\n0\n0\n0\n", 2, " Hi there"},
        {"1\n1 1 player\n1\tTabbed  text \r\n0\n0\n0\n", 1, "\tTabbed  text \r"},
        {"1\n1 1 player\n1 A %s line\n0\n0\n0\n", 1, " A %s line"},
    };
    for (const Case& c : cases) {
        // Each parse replaces the table. If it added to it, the first case's talk would keep the
        // key and the later cases would read the wrong line.
        talks().parseTalk(c.text);
        const LevelTalkInfo* t = talks().getLevelTalkInfo(1, 1, true);
        ASSERT_NE(nullptr, t) << c.text;
        ASSERT_EQ(1u, t->lines.size());
        EXPECT_EQ(c.speaker, t->lines[0].speaker);
        EXPECT_EQ(c.line, t->lines[0].text);
    }
}

TEST_F(TalkTest, FirstTalkOfAKeyWins) {
    // The key repeats once inside the same world block and once in a second block for world 1;
    // neither may overwrite the first.
    talks().parseTalk("1\n1 1 player\n1 First\n0\n1 1 boss\n1 Second\n0\n0\n1\n1 1 boss\n1 Third\n0\n0\n0\n");
    ASSERT_NE(nullptr, talks().getLevelTalkInfo(1, 1, true));
    EXPECT_EQ(" First", talks().getLevelTalkInfo(1, 1, true)->lines[0].text);
}

TEST_F(TalkTest, MissionTalksPickedUniformly) {
    // Here a mission number is followed by its talks; -1 ends the mission and another -1 ends the
    // text.
    talks().parseMission(
        "3\n"
        "0 1 player\n1 Coins ahoy.\n0\n"
        "1 2 player boss\n2 Mine!\n0\n"
        "-1\n"
        "5\n0 1 boss\n0\n-1\n"  // a talk with no line is still stored
        "-1\n");
    ASSERT_EQ(2u, talks().getMissionTalks().at(3).size());
    ASSERT_EQ(1u, talks().getMissionTalks().at(5).size());
    EXPECT_TRUE(talks().getMissionTalks().at(5)[0].lines.empty());
    EXPECT_EQ(nullptr, talks().getTalkInfoFromMission(4));

    // With a fixed seed the count is the same on every run. About 1000 of the 2000 draws should
    // hit the first talk, and the bounds of 800 and 1200 lie some nine standard deviations away.
    srand48(7);
    const LevelTalkInfo* first = &talks().getMissionTalks().at(3)[0];
    int firsts = 0;
    const int draws = 2000;
    for (int i = 0; i < draws; ++i) {
        const LevelTalkInfo* t = talks().getTalkInfoFromMission(3);
        ASSERT_NE(nullptr, t);
        if (t == first) ++firsts;
    }
    EXPECT_GT(firsts, draws * 4 / 10);
    EXPECT_LT(firsts, draws * 6 / 10);
}

TEST_F(TalkTest, TruncatedFilesKeepWhatWasRead) {
    // The end of the text closes an open talk just as a 0 would.
    talks().parseTalk("1\n1 1 player\n1 Hi");
    ASSERT_NE(nullptr, talks().getLevelTalkInfo(1, 1, true));
    EXPECT_EQ(" Hi", talks().getLevelTalkInfo(1, 1, true)->lines[0].text);
    talks().parseTalk("1\n1 1 player\n1 Hi\n-2\n");
    EXPECT_NE(nullptr, talks().getLevelTalkInfo(1, 1, true));
    EXPECT_EQ(nullptr, talks().getLevelTalkInfo(1, 1, false));
    // Two speakers are announced but one name follows, so the header is incomplete and nothing is
    // stored.
    talks().parseTalk("1\n1 2 player");
    EXPECT_TRUE(talks().getStoryTalks().empty());
    talks().parseMission("3\n0 1 player\n1 Cut");
    ASSERT_EQ(1u, talks().getMissionTalks().at(3).size());
    EXPECT_EQ(" Cut", talks().getMissionTalks().at(3)[0].lines.at(0).text);
}

struct TalkFileTest : ZemTest::ServicesFixture {
    std::string pack;
    void SetUp() override {
        ServicesFixture::SetUp();
        pack = tmp->file("pack");
        for (const char* lang : {"en", "cn", "zhk"}) std::filesystem::create_directories(pack + "/localeRes/" + lang);
        useAssets(pack);
    }
    void TearDown() override {
        // The managers go before the services that the base fixture takes down.
        LevelTalkInfoManager::destroy();
        TipsManager::destroy();
        ServicesFixture::TearDown();
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next load.
    void write(const std::string& name, const std::string& text) { std::ofstream(pack + "/" + name) << text; }
};

const char* kStory = "1\n1 1 player\n1 Story line\n0\n0\n0\n";
const char* kMission = "2\n0 1 player\n1 Be quick\n0\n-1\n-1\n";

TEST_F(TalkFileTest, StoryTalksOnlyInChinese) {
    // Every language gets both files, so a missing story talk can come from the language rule
    // alone.
    for (const char* lang : {"en", "cn", "zhk"}) {
        write(std::string("localeRes/") + lang + "/start_talk.txt", kStory);
        write(std::string("localeRes/") + lang + "/missionTalk.txt", kMission);
    }
    struct Case {
        int language;
        bool story;
    } cases[] = {{0, false}, {1, true}, {2, true}};
    for (const Case& c : cases) {
        system.setLanguage(c.language);
        // A new manager for each language keeps talks of the previous pass from satisfying the
        // checks.
        LevelTalkInfoManager::destroy();
        LevelTalkInfoManager::init();
        EXPECT_EQ(c.story, LevelTalkInfoManager::getSingleton().getLevelTalkInfo(1, 1, true) != nullptr) << c.language;
        EXPECT_NE(nullptr, LevelTalkInfoManager::getSingleton().getTalkInfoFromMission(2)) << c.language;
    }
}

TEST_F(TalkFileTest, SwitchToALanguageWithoutFilesKeepsTheTalks) {
    write("localeRes/cn/start_talk.txt", kStory);
    write("localeRes/cn/missionTalk.txt", kMission);
    write("localeRes/en/start_talk.txt", "");
    system.setLanguage(1);
    LevelTalkInfoManager::init();
    LevelTalkInfoManager& m = LevelTalkInfoManager::getSingleton();
    ASSERT_NE(nullptr, m.getLevelTalkInfo(1, 1, true));
    system.setLanguage(0);
    m.loadTalk();     // empty file
    m.loadMission();  // missing file
    EXPECT_NE(nullptr, m.getLevelTalkInfo(1, 1, true));
    EXPECT_NE(nullptr, m.getTalkInfoFromMission(2));
    // A full load empties both tables first.
    m.load();
    EXPECT_EQ(nullptr, m.getLevelTalkInfo(1, 1, true));
    EXPECT_EQ(nullptr, m.getTalkInfoFromMission(2));
}

TEST(TipsParse, EndsAtEndEmptyLineOrText) {
    struct Case {
        const char* text;
        std::vector<std::string> tips;
    } cases[] = {
        {"one\ntwo\nthree\nEnd\nfour\n", {"one", "two", "three"}},
        {"one\n\ntwo\n", {"one"}},
        {"one\ntwo", {"one", "two"}},
        {"one\r\nEnd\r\ntwo\n", {"one\r", "End\r", "two"}},
        {" End\nnext\n", {" End", "next"}},
        {"End\none\n", {}},
    };
    // Only a line that is exactly End stops the list: a leading blank or a trailing carriage
    // return turns it into an ordinary tip.
    for (const Case& c : cases) {
        TipsManager& t = *TipsManager::create();
        t.parse(c.text);
        EXPECT_EQ(c.tips, t.getTips()) << c.text;
        TipsManager::destroy();
    }
}

TEST(TipsRandom, SingleTipAndEmptyList) {
    TipsManager& t = *TipsManager::create();
    EXPECT_EQ("", t.getRandomTip(0));
    srand48(3);
    // This is the first number after seed 3. Seeding again and getting it after the call on an
    // empty list proves that the call left the generator untouched.
    long before = lrand48();
    srand48(3);
    t.getRandomTip(5);
    EXPECT_EQ(before, lrand48());  // an empty list draws nothing
    t.parse("only tip\n");
    for (int i = 0; i < 20; ++i) EXPECT_EQ("only tip", t.getRandomTip(i % 2 ? 5 : 0));
    // Parsing replaces the old list, so just the three new tips can turn up.
    t.parse("a\nb\nc\n");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) seen.insert(t.getRandomTip(0));
    EXPECT_EQ(3u, seen.size());
    TipsManager::destroy();
}

TEST_F(TalkFileTest, TipsFromTheLanguageFolderKeepOldOnMissingFile) {
    write("localeRes/zhk/tips.txt", "提示一\n提示二\nEnd\n");
    system.setLanguage(2);
    TipsManager::init();
    EXPECT_EQ((std::vector<std::string>{"提示一", "提示二"}), TipsManager::getSingleton().getTips());
    // The folder of language 0 has no tips file, so the two tips already loaded stay.
    system.setLanguage(0);
    TipsManager::getSingleton().load();
    EXPECT_EQ(2u, TipsManager::getSingleton().getTips().size());
}

}  // namespace
