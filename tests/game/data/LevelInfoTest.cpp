/*
 * Checks how the level text becomes worlds with map nodes, paths and stage types, and how lookups
 * answer for ids and stages that do not exist. A world is written as id, boss id and weather word,
 * followed by groups of x, y and kind up to -1 0; an id of 0 ends the text. Most tests parse
 * literal text into the LevelInfoManager singleton and query it, and the last one goes through
 * files. The singleton keeps its worlds between calls, so it is destroyed after each test that
 * uses it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/data/LevelInfo.h"
#include "tests/support/TestSupport.h"

using namespace Zem;

namespace {

struct LevelInfoTest : ::testing::Test {
    void TearDown() override { LevelInfoManager::destroy(); }
    // Tests call this again after parsing to read the result, so create() must return the existing
    // catalogue when there is one.
    LevelInfoManager& levels() { return *LevelInfoManager::create(); }
};

TEST_F(LevelInfoTest, ReadsNodesWaypointsAndPaths) {
    // Kind 4 marks a waypoint, which shapes a path but is not a node. The points at x = 10, 50 and
    // 70 become nodes; the first path runs 10, 30, 50 and the second 50, 70.
    ASSERT_EQ(1, levels().parse("1 5 Snow 10 20 0 30 25 4 50 30 1 70 20 2 -1 0 0"));
    const LevelInfo* w = levels().getLevelInfo(1);
    ASSERT_NE(nullptr, w);
    EXPECT_EQ(5, w->m_bossId);
    EXPECT_EQ(WEATHER_SNOW, w->m_weather);
    // The name comes from the world's id, not from the weather word: id 1 is "Snow World" in
    // getWorldName().
    EXPECT_EQ("Snow World", w->m_name);
    ASSERT_EQ(3u, w->m_nodes.size());
    EXPECT_EQ((std::vector<int>{0, 1, 2}), w->m_nodeKinds);
    ASSERT_EQ(2u, w->m_paths.size());
    ASSERT_EQ(3u, w->m_paths[0].size());
    EXPECT_FLOAT_EQ(10, w->m_paths[0][0].x);
    EXPECT_FLOAT_EQ(25, w->m_paths[0][1].y);
    EXPECT_FLOAT_EQ(50, w->m_paths[0][2].x);
    ASSERT_EQ(2u, w->m_paths[1].size());
    EXPECT_FLOAT_EQ(50, w->m_paths[1][0].x);
    EXPECT_FLOAT_EQ(70, w->m_paths[1][1].x);
    // Three nodes make two stages. A stage number indexes the nodes from 0, so stage 1 has kind 1
    // and stage 2, the last, has kind 2.
    EXPECT_EQ(2, w->getStageCount());
    EXPECT_EQ(1, levels().getLevelType(1, 1));
    EXPECT_EQ(2, levels().getLevelType(1, 2));
    EXPECT_FALSE(levels().isLevelEnd(1, 1));
    EXPECT_TRUE(levels().isLevelEnd(1, 2));
}

TEST_F(LevelInfoTest, WeatherWordsAreExact) {
    struct Case {
        // Case and full length both count: "snow" and "Rainy" fall back to 0 like any unknown
        // word.
        const char* word;
        int weather;
    } cases[] = {{"Snow", 1}, {"Rain", 2}, {"Water", 3}, {"snow", 0}, {"None", 0}, {"Rainy", 0}};
    for (const Case& c : cases) {
        levels().parse(std::string("2 1 ") + c.word + " 0 0 0 10 10 0 -1 0 0");
        ASSERT_NE(nullptr, levels().getLevelInfo(2)) << c.word;
        EXPECT_EQ(c.weather, levels().getLevelInfo(2)->m_weather) << c.word;
        // The first world with an id wins, so without this every later row would still read the
        // Snow of the first.
        LevelInfoManager::destroy();
    }
}

TEST_F(LevelInfoTest, NodeKindsAsStored) {
    // 3 (the endless type) reads as normal; 1000 and above stay as read.
    levels().parse("1 1 X 0 0 3 10 0 3 20 0 1000 30 0 1014 40 0 2 -1 0 0");
    EXPECT_EQ((std::vector<int>{0, 0, 1000, 1014, 2}), levels().getLevelInfo(1)->m_nodeKinds);
}

TEST_F(LevelInfoTest, DegenerateWorlds) {
    levels().parse(
        "4 1 X 1 1 4 2 2 4 -1 0 "   // only waypoints
        "5 1 X 1 1 0 -1 0 "         // one node
        "6 1 X 1 1 4 5 5 0 9 9 2 -1 0 "  // waypoint before the first node is dropped
        "0");
    const LevelInfo* w4 = levels().getLevelInfo(4);
    ASSERT_NE(nullptr, w4);
    EXPECT_TRUE(w4->m_nodes.empty());
    EXPECT_TRUE(w4->m_paths.empty());
    const LevelInfo* w5 = levels().getLevelInfo(5);
    ASSERT_NE(nullptr, w5);
    EXPECT_EQ(1u, w5->m_nodes.size());
    // A path joins two nodes, so a single node has none, and with no stage to play every stage
    // number counts as the end.
    EXPECT_TRUE(w5->m_paths.empty());
    for (unsigned s : {0u, 1u, 2u, 100u}) EXPECT_TRUE(levels().isLevelEnd(5, s)) << s;
    const LevelInfo* w6 = levels().getLevelInfo(6);
    ASSERT_EQ(1u, w6->m_paths.size());
    EXPECT_EQ(2u, w6->m_paths[0].size());
    // Unknown worlds and stages past the nodes are normal stages at the end.
    EXPECT_EQ(0, levels().getLevelType(99, 1));
    EXPECT_EQ(0, levels().getLevelType(6, 7));
    EXPECT_TRUE(levels().isLevelEnd(99, 0));
}

TEST_F(LevelInfoTest, IdsDuplicatesAndEnd) {
    levels().parse(
        "3 7 X 0 0 0 1 1 0 -1 0 "
        "3 8 X 0 0 0 -1 0 "
        "105 9 Rain 0 0 0 5 5 2 -1 0 "
        "101 10 X 0 0 0 -1 0 "
        "0 "
        "7 1 X 0 0 0 -1 0");
    ASSERT_NE(nullptr, levels().getLevelInfo(3));
    EXPECT_EQ(7, levels().getLevelInfo(3)->m_bossId);
    // Ids above 100 are stored as 100 - id, so 105 becomes -5 and 101 becomes -1. Lookups must use
    // the converted id; 105 itself finds nothing.
    const LevelInfo* young = levels().getLevelInfo(-5);
    ASSERT_NE(nullptr, young);
    EXPECT_EQ("So Young", young->m_name);
    EXPECT_EQ(9, young->m_bossId);
    EXPECT_NE(nullptr, levels().getLevelInfo(-1));
    EXPECT_EQ(nullptr, levels().getLevelInfo(105));
    EXPECT_EQ(nullptr, levels().getLevelInfo(7));  // after the 0 that ends the file
    // Worlds 3, -5 and -1. The second world 3 is dropped, which is why boss 7 stays and not 8.
    EXPECT_EQ(3u, levels().getLevels().size());
}

TEST_F(LevelInfoTest, TruncatedTextKeepsWhatWasRead) {
    levels().parse("1 2 Snow 0 0 0 10 10 1 20");
    const LevelInfo* w = levels().getLevelInfo(1);
    ASSERT_NE(nullptr, w);
    // Two full groups were read, and the lone 20 makes no node. The world is kept even though its
    // -1 never came, unlike a character record cut short.
    EXPECT_EQ(2u, w->m_nodes.size());
}

TEST(WorldNames, ByIdTable) {
    struct Case {
        int id;
        const char* name;
    } cases[] = {{1, "Snow World"}, {6, "Gangnam Dance"}, {11, "Life of Bi"}, {14, "Hot Memory"},
                 {0, "So Young"},   {-3, "So Young"},     {15, ""}};
    // EXPECT_STREQ tells a null pointer from an empty string, so id 15 has to give "". Zero and
    // all negative ids in the table share one name.
    for (const Case& c : cases) EXPECT_STREQ(c.name, getWorldName(c.id)) << c.id;
}

struct LevelInfoFileTest : ZemTest::ServicesFixture {
    void TearDown() override {
        LevelInfoManager::destroy();
        ServicesFixture::TearDown();
    }
};

TEST_F(LevelInfoFileTest, MissingOrEmptyFileLeavesCatalogueEmpty) {
    std::string dir = tmp->file("pack");
    std::filesystem::create_directories(dir + "/data/ios");
    useAssets(dir);
    LevelInfoManager::create();
    // A missing file counts as zero worlds, the same result as the empty file below.
    EXPECT_EQ(0, LevelInfoManager::getSingleton().loadFile("data/ios/levelInfo.txt"));
    std::ofstream(dir + "/data/ios/levelInfo.txt").close();
    EXPECT_EQ(0, LevelInfoManager::getSingleton().loadFile("data/ios/levelInfo.txt"));
    EXPECT_TRUE(LevelInfoManager::getSingleton().getLevels().empty());

    std::ofstream(dir + "/data/ios/levelInfo.txt") << "1 5 Snow\n10 20 0\n50 30 2\n-1 0\n0\n";
    // Drops the empty catalogue so that init() builds a new one. No loadFile() call follows, so
    // init() has to read the level file itself.
    LevelInfoManager::destroy();
    LevelInfoManager::init();
    LevelInfoManager::init();  // a second init keeps the first catalogue
    ASSERT_NE(nullptr, LevelInfoManager::getSingleton().getLevelInfo(1));
    EXPECT_EQ(2, LevelInfoManager::getSingleton().getLevelType(1, 1));
}

}  // namespace
