/*
 * Checks the character, skill and store catalogues, from parsing their text to the captions,
 * prices and pictures they give out. The parser and getter tests work on literal text or
 * hand-built entries, while the store tests prepare characters, host answers, language or
 * translations and then call StoreItemInfo::load(), which rebuilds one static list. That list is
 * ordered as five items, five packs, 22 characters and then the tasks, and many checks rely on
 * these positions. The character map is static and the skill and locale managers are singletons,
 * so tests clear or destroy them to keep state from leaking.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>

#include "engine/LocaleManager.h"
#include "game/data/CharacterInfo.h"
#include "game/data/SkillInfo.h"
#include "game/data/StoreItemInfo.h"
#include "tests/support/TestSupport.h"

using namespace Zem;

namespace {

TEST(CharacterInfoParse, OneRecordOfFourWholeLines) {
    CharacterInfo::m_dataMap.clear();
    // The id is the number that starts its line, and the words after it are skipped. The next four
    // lines are taken whole, with leading and trailing spaces kept. The second record with id 3 is
    // ignored, so the count stays 1, and the 0 ends the text before id 9 is reached.
    EXPECT_EQ(1, CharacterInfo::parse("3 trailing words\nMilo the Mole\n  digs, then naps  \n"
                                      "Dirt lasts shorter\nMilo\n"
                                      "3\nOther\nOther\nOther\nOther\n0\n9\nLate\nx\ny\nz\n"));
    ASSERT_EQ(1u, CharacterInfo::m_dataMap.size());
    const CharacterInfo* c = CharacterInfo::find(3);
    ASSERT_NE(nullptr, c);
    EXPECT_EQ(3, c->m_id);
    EXPECT_EQ("Milo the Mole", c->m_name);
    EXPECT_EQ("  digs, then naps  ", c->m_description);
    EXPECT_EQ("Dirt lasts shorter", c->m_skillDescription);
    EXPECT_EQ("Milo", c->m_talkName);
    EXPECT_EQ(nullptr, CharacterInfo::find(9));
}

TEST(CharacterInfoParse, EndsAtMissingIdOrShortRecord) {
    struct Case {
        const char* text;
        // Complete records expected in the map. A record cut short adds nothing, and an id of -1
        // or a line without a number stops the parse before any record.
        size_t count;
    } cases[] = {
        {"1\na\nb\nc\nd\n", 1},            // no terminating id
        {"1\na\nb\nc\nd\n2\ne\nf\n", 1},   // second record cut short
        {"-1\na\nb\nc\nd\n", 0},
        {"x\n1\na\nb\nc\nd\n", 0},         // no id to read
    };
    for (const Case& c : cases) {
        // The map outlives each case, so without this the rows expecting 0 could see the records
        // of earlier rows.
        CharacterInfo::m_dataMap.clear();
        CharacterInfo::parse(c.text);
        EXPECT_EQ(c.count, CharacterInfo::m_dataMap.size()) << c.text;
    }
}

TEST(SkillInfoParse, UnderscoresCostsAndMaxLevel) {
    SkillInfoManager& m = *SkillInfoManager::create();
    // Underscores stand for spaces because fields are split at whitespace. Cost and maximum level
    // do not come from the text: the cost is getBaseCost(2) = 1000 and the level limit is 6, and
    // the 99 shows up in no checked field. The second entry of type 2 is dropped, hence a result
    // of 1.
    EXPECT_EQ(1, m.parse("2 Quick_Hands +%d_seconds_per_find 7 99 8 9 9\n2 Dup Dup 0 0 0 0 0\n-1\n"));
    const SkillInfo* s = m.getSkillInfo(2);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ("Quick Hands", s->m_name);
    EXPECT_EQ("+%d seconds per find", s->m_description);
    EXPECT_EQ(1000, s->m_baseCost);
    EXPECT_EQ(6, s->m_maxLevel);
    EXPECT_EQ(7, s->m_extra1);
    EXPECT_EQ(8, s->m_extra2);
    EXPECT_EQ(9, s->m_extra3);
    // Type 2 gives half the level, rounded down: 3 / 2 = 1.
    EXPECT_EQ("+1 seconds per find", s->getDescription(3));
    EXPECT_EQ(nullptr, m.getSkillInfo(0));
    SkillInfoManager::destroy();
}

TEST(SkillInfo, DescriptionValueByTypeAndLevel) {
    // The rows fix the value as a multiple of the level: 8 for type 0, 2 for types 1 and 10, 1 for
    // 3, 7 and 9, 10 for 4 to 6, 5 for 8 and 20 for 11. Type 2 is the exception with level / 2, so
    // level 5 gives 2. Types 12 and -1 give an empty text, not the unfilled description.
    struct Case {
        int type, level;
        const char* expected;
    } cases[] = {
        {0, 2, "v16"}, {1, 3, "v6"},  {10, 6, "v12"}, {2, 1, "v0"},  {2, 5, "v2"},  {2, 6, "v3"},
        {3, 4, "v4"},  {7, 1, "v1"},  {9, 6, "v6"},   {4, 3, "v30"}, {5, 1, "v10"}, {6, 6, "v60"},
        {8, 2, "v10"}, {11, 5, "v100"}, {12, 1, ""},  {-1, 1, ""},
        // A level from a tampered save does not overflow the value.
        {11, INT_MAX, "v42949672940"}, {0, INT_MIN, "v-17179869184"}, {1, INT_MAX, "v4294967294"},
    };
    for (const Case& c : cases) {
        SkillInfo s;
        s.m_type = c.type;
        s.m_description = "v%d";
        // The extreme rows need arithmetic wider than 32 bits, both for the product and for
        // printing it: 2147483647 * 20 = 42949672940.
        EXPECT_EQ(c.expected, s.getDescription(c.level)) << c.type << " " << c.level;
    }
}

// Descriptions are catalogue text, so they may hold anything. Passed to printf with one value, the
// second %d or the %s would read an argument that is not there; here both stay as written, while
// %% still becomes a single %.
TEST(SkillInfo, DescriptionFillsOnlyTheFirstInteger) {
    struct Case {
        const char* description;
        const char* expected;
    } cases[] = {
        {"%d%% less dirt", "30% less dirt"},
        {"%d and %d", "30 and %d"},
        {"name %s stays", "name %s stays"},
        {"no number", "no number"},
        {"trailing %", "trailing %"},
    };
    for (const Case& c : cases) {
        SkillInfo s;
        // Type 4 at level 3 gives 3 * 10 = 30, the number expected in the first two rows.
        s.m_type = 4;
        s.m_description = c.description;
        EXPECT_EQ(c.expected, s.getDescription(3)) << c.description;
    }
}

TEST(SkillInfo, BaseCostsAndFactors) {
    const int costs[12] = {800, 800, 1000, 800, 500, 500, 500, 1000, 500, 500, 1000, 1500};
    for (int t = 0; t < 12; ++t) EXPECT_EQ(costs[t], SkillInfo::getBaseCost(t)) << t;
    EXPECT_EQ(0, SkillInfo::getBaseCost(12));
    int total = 0;
    // Adds up the factors of levels 0 to 5. Level 5 alone accounts for 80 of the 127, which leaves
    // 47 for the first five.
    for (int l = 0; l < 6; ++l) total += SkillInfo::getCostFactor(l);
    EXPECT_EQ(127, total);
    EXPECT_EQ(80, SkillInfo::getCostFactor(5));
    // Levels on either side of the range cost 0 and must not index past the factors.
    EXPECT_EQ(0, SkillInfo::getCostFactor(6));
    EXPECT_EQ(0, SkillInfo::getCostFactor(-1));
}

// Store list with a host that answers the three flags and the online parameter.
struct StoreTest : ZemTest::ServicesFixture {
    void SetUp() override {
        ServicesFixture::SetUp();
        CharacterInfo::m_dataMap.clear();
        // The store takes a character's title from m_description and its subtitle from
        // m_skillDescription, so numbered texts show which character an entry was built from.
        for (int id = 1; id <= 22; ++id) {
            CharacterInfo c;
            c.m_id = id;
            c.m_description = "desc " + std::to_string(id);
            c.m_skillDescription = "effect " + std::to_string(id);
            CharacterInfo::add(c);
        }
    }
    // "()Z" is the JNI signature of a method without arguments that returns a boolean. Tests call
    // this repeatedly for the same method, so the latest answer has to replace the earlier one.
    void answer(const char* method, bool value) {
        host.add(HOST_GAME_LOGIC, method, "()Z", [value](const HostArgs&) { return HostValue::ofBool(value); });
    }
    // Gives the value only for the key shouldShowFanxian and an empty string for other keys, so a
    // lookup under a wrong key cannot turn the offer on.
    void fanxian(const char* value) {
        // The handler runs later, during load(), so it captures its own copy of the text and not
        // the caller's pointer.
        std::string v = value;
        host.add(HOST_ANALYTIC_KIT, "getConfigString", "(Ljava/lang/String;)Ljava/lang/String;",
                 [v](const HostArgs& a) {
                     return HostValue::ofString(!a.empty() && a[0].s == "shouldShowFanxian" ? v : "");
                 });
    }
    // Tasks carry the price -1 in place of a cost, which is how they are picked out here, in list
    // order.
    std::vector<int> taskTypes() const {
        std::vector<int> types;
        for (const StoreItemInfo& i : StoreItemInfo::s_itemInfoArray)
            if (i.m_price == -1) types.push_back(i.m_type);
        return types;
    }
};

TEST_F(StoreTest, FullListWithRewardWallAndSocialNetwork) {
    answer("isRewardAvaliable", true);
    answer("shouldHaveWeibo", true);
    StoreItemInfo::load();
    const auto& list = StoreItemInfo::s_itemInfoArray;
    // 5 items + 5 packs + 22 characters + 5 tasks = 37, so the first task sits at index 32.
    ASSERT_EQ(37u, list.size());
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(int(i), list[i].m_index);
    EXPECT_EQ((std::vector<int>{12, 7, 11, 9, 8}), taskTypes());
    EXPECT_EQ(12, list[32].m_type);
    // Despite its constant-like name this is set by load() to the number of tasks in the list.
    EXPECT_EQ(5, MAX_CATG_FREE_COIN_NUM);
    EXPECT_TRUE(log.contains("Has Reward Wall"));
    for (const char* line : {"Load s1", "Load s2", "Load s3", "Load s4", "Load s5"}) EXPECT_TRUE(log.contains(line));

    // Characters start at index 10 in id order, so id 16 is at 10 + 15 = 25.
    const StoreItemInfo& c16 = list[10 + 15];
    EXPECT_EQ(5, c16.m_type);
    EXPECT_EQ(16, c16.m_count);
    EXPECT_EQ("boss/16.png", c16.m_image);
    EXPECT_EQ("desc 16", c16.m_title);
    EXPECT_EQ("effect 16", c16.m_subTitle);
    EXPECT_EQ("77777", c16.getCoinString());
    EXPECT_EQ("Unlock", c16.getOperString());
    EXPECT_EQ("localeRes/en/face_unlock.png", c16.getAlreadyDoneImagePath());
}

TEST_F(StoreTest, TasksFollowTheHostAnswers) {
    struct Case {
        bool wall, weibo, qq;
        int language;
        const char* fanxian;
        // Expected task types in order. 7, 11 and 9 are in every row, 12 goes first when there is
        // a reward wall, and 8 goes last when the social network is available. 14 comes after 9
        // and needs a language other than English, a build that is not QQ and a parameter of "1"
        // or "2"; "0" or an empty one leaves it out.
        std::vector<int> tasks;
    } cases[] = {
        {false, false, false, 0, "", {7, 11, 9}},
        {false, false, false, 0, "1", {7, 11, 9}},     // English: no partner offer
        {false, false, false, 1, "1", {7, 11, 9, 14}},
        {false, false, true, 2, "1", {7, 11, 9}},      // QQ build
        {false, true, false, 2, "0", {7, 11, 9, 8}},
        {true, true, false, 1, "2", {12, 7, 11, 9, 14, 8}},
    };
    for (const Case& c : cases) {
        answer("isRewardAvaliable", c.wall);
        answer("shouldHaveWeibo", c.weibo);
        answer("isQQ", c.qq);
        fanxian(c.fanxian);
        system.setLanguage(c.language);
        // The log is also checked for missing lines. Without clearing it, the partner line of the
        // fourth row would still be found in the fifth, where none is expected.
        log.clear();
        StoreItemInfo::load();
        // Compares the whole task list, so tasks left over from the previous load() would fail
        // here.
        EXPECT_EQ(c.tasks, taskTypes()) << c.language << c.fanxian;
        EXPECT_EQ(int(c.tasks.size()), MAX_CATG_FREE_COIN_NUM);
        bool partner = std::find(c.tasks.begin(), c.tasks.end(), 14) != c.tasks.end();
        EXPECT_EQ(partner, log.contains("===should show fanxian ===="));
        EXPECT_EQ(c.wall, log.contains("Has Reward Wall"));
    }
}

TEST_F(StoreTest, ItemsPacksAndTexts) {
    StoreItemInfo::load();
    const auto& list = StoreItemInfo::s_itemInfoArray;
    // 32 fixed entries and at least the three tasks that need no host answer.
    ASSERT_GE(list.size(), 35u);
    const int prices[5] = {200, 300, 150, 120, 500};
    // Entry 5 + t is the pack of item t: six pieces for the price of five, so item 0 at 200 gives
    // a pack at 1000.
    for (int t = 0; t < 5; ++t) {
        EXPECT_EQ(t, list[t].m_type);
        EXPECT_EQ(prices[t], list[t].m_price);
        EXPECT_EQ(1, list[t].m_count);
        EXPECT_EQ(t, list[5 + t].m_type);
        EXPECT_EQ(5 * prices[t], list[5 + t].m_price);
        EXPECT_EQ(6, list[5 + t].m_count);
        EXPECT_EQ(list[t].m_image, list[5 + t].m_image);
        EXPECT_EQ(list[t].m_title + "\n(Buy 5 get 1 free)", list[5 + t].m_title);
        EXPECT_TRUE(list[5 + t].m_subTitle.empty());
        EXPECT_TRUE(list[t].isConsumable());
        EXPECT_EQ("Buy", list[5 + t].getOperString());
    }
    EXPECT_EQ("Reverse Clock can add 30s extra time", list[1].m_title);
    EXPECT_EQ(2500, list[9].m_price);
    // Indexed by character id. Ids start at 1, so element 0 is only a filler.
    const int characterPrices[23] = {0,     4999,  4999,  4999,  4999,  9999,  9999,  9999,
                                     9999,  19999, 19999, 19999, 39999, 39999, 59999, 59999,
                                     77777, 88888, 88888, 88888, 99999, 99999, 99999};
    for (int id = 1; id <= 22; ++id) {
        // Ids 1 to 22 occupy indexes 10 to 31, hence 9 + id.
        EXPECT_EQ(characterPrices[id], list[9 + id].m_price) << id;
        EXPECT_FALSE(list[9 + id].isConsumable());
    }
}

TEST_F(StoreTest, TaskTextsAndPictures) {
    struct Case {
        int type, count;
        const char* image;
        const char* coins;
        const char* oper;
        const char* imagePath;
        const char* done;
    } cases[] = {
        {7, 100, "store/rateMe.png", "+100", "Rate", "store/rateMe.png", "localeRes/en/finished.png"},
        {9, 50, "store/watchVideo.png", "+50", "Watch", "store/watchVideo.png", "localeRes/en/finished.png"},
        {11, 50, "weiboIt.png", "+50", "Share", "localeRes/en/weiboIt.png", "localeRes/en/finished.png"},
        {8, 100, "followMe.png", "+100", "Follow", "localeRes/en/followMe.png", "localeRes/en/finished.png"},
        {12, 0, "store/rewardWall.png", "+ ???", "Get", "store/rewardWall.png", "localeRes/en/finished.png"},
        {14, 0, "store/fanxianicon.png", "+ ???", "走你", "store/fanxianicon.png", ""},
        {0, 1, "store/item1.png", "200", "Buy", "store/item1.png", ""},
    };
    for (const Case& c : cases) {
        StoreItemInfo i;
        i.m_type = c.type;
        i.m_count = c.count;
        i.m_image = c.image;
        i.m_price = c.type == 0 ? 200 : -1;
        EXPECT_EQ(c.coins, i.getCoinString()) << c.type;
        EXPECT_EQ(c.oper, i.getOperString()) << c.type;
        EXPECT_EQ(c.imagePath, i.getImagePath()) << c.type;
        EXPECT_EQ(c.done, i.getAlreadyDoneImagePath()) << c.type;
    }
    system.setLanguage(2);
    StoreItemInfo share;
    share.m_type = 11;
    share.m_image = "weiboIt.png";
    // No load() ran after the language change: the entry stores the bare file name, and the folder
    // is worked out when the path is asked for.
    EXPECT_EQ("localeRes/zhk/weiboIt.png", share.getImagePath());
}

// Titles and captions go through the translation table, and a rebuild after the table
// changes shows the new language.
TEST_F(StoreTest, TextsFollowTheTranslationTable) {
    useAssets(ZemTest::sourceDir() + "/tests/fixtures/catalog");
    LocaleManager::init();
    // The table has to be in place before StoreItemInfo::load(), which builds the titles.
    LocaleManager::getSingleton().load("data/chs.locale");
    StoreItemInfo::load();
    const auto& list = StoreItemInfo::s_itemInfoArray;
    ASSERT_GE(list.size(), 35u);
    EXPECT_EQ("时光沙漏：多给你30秒", list[1].m_title);
    // A pack title joins two separately translated pieces, the item's title and the offer line.
    EXPECT_EQ("时光沙漏：多给你30秒\n(买五送一)", list[6].m_title);
    EXPECT_EQ("购买", list[6].getOperString());
    EXPECT_EQ("解锁", list[10].getOperString());
    EXPECT_EQ("Rate", list[32].getOperString());  // no entry: the English text

    LocaleManager::getSingleton().load(nullptr);
    // The reference list still holds after this, as it names the static array itself and not its
    // old elements.
    StoreItemInfo::load();
    EXPECT_EQ("Reverse Clock can add 30s extra time\n(Buy 5 get 1 free)", list[6].m_title);
    EXPECT_EQ("Buy", list[6].getOperString());
    // Removes the singleton so that later tests start without this translation table.
    LocaleManager::destroy();
}

struct CatalogueFileTest : ZemTest::ServicesFixture {
    std::string pack;
    void SetUp() override {
        ServicesFixture::SetUp();
        pack = tmp->file("pack");
        // Opening an ofstream does not create directories, so every folder write() may use has to
        // exist first.
        for (const char* lang : {"en", "cn", "zhk"}) std::filesystem::create_directories(pack + "/localeRes/" + lang);
        useAssets(pack);
    }
    void TearDown() override {
        SkillInfoManager::destroy();
        // The character map is static and would otherwise carry this pack's records into the next
        // test.
        CharacterInfo::m_dataMap.clear();
        ServicesFixture::TearDown();
    }
    void write(const std::string& name, const std::string& text) { std::ofstream(pack + "/" + name) << text; }
};

TEST_F(CatalogueFileTest, LanguageFolderAndMissingFiles) {
    // Only the cn folder gets files, so finding these records proves that language 1 maps to cn.
    write("localeRes/cn/charInfo.txt", "4\n名\n描述\n效果\n短\n0\n");
    write("localeRes/cn/skillInfo.txt", "0 甲 %d 0 0 0 0 0 -1\n");
    system.setLanguage(1);
    CharacterInfo::load();
    SkillInfoManager::init();
    ASSERT_NE(nullptr, CharacterInfo::find(4));
    EXPECT_EQ("名", CharacterInfo::find(4)->m_name);
    ASSERT_NE(nullptr, SkillInfoManager::getSingleton().getSkillInfo(0));

    // English has no files here: both catalogues end up empty.
    system.setLanguage(0);
    CharacterInfo::load();
    // A reload that finds no file must still discard the skill read under Chinese, or the player
    // would see texts of the old language.
    SkillInfoManager::getSingleton().load();
    EXPECT_TRUE(CharacterInfo::m_dataMap.empty());
    EXPECT_TRUE(SkillInfoManager::getSingleton().getSkills().empty());
}

}  // namespace
