// The level map: the walk to the stage, the markers of the nodes, the mission offer and the
// way into play, driven through the screen description.
#include <cmath>

#include "game/data/LevelInfo.h"
#include "game/data/LevelTalkInfo.h"
#include "game/data/MissionManager.h"
#include "game/states/StateSmallLevelShow.h"
#include "tests/game/states/MenuTestSupport.h"

using namespace Zem;
using json = nlohmann::json;

namespace {

TEST(LevelMapPathTest, TheStageChoosesAPathWithinTheWorldsPaths) {
    struct Case {
        int stage, paths, path;
    } cases[] = {{1, 6, 0}, {3, 6, 2}, {6, 6, 5}, {9, 6, 5}, {0, 6, 0}, {-2, 6, 0}, {1, 1, 0}, {1, 0, -1}, {4, 0, -1}};
    for (Case const& c : cases)
        EXPECT_EQ(StateSmallLevelShow::pathIndex(c.stage, c.paths), c.path) << c.stage << " of " << c.paths;
}

class LevelMapTest : public ZemTest::MenuFixture {
protected:
    // A player at the stage of world 1 opens its map from the world selection.
    void openMap(int stage, int world = 1) {
        startAsPlayer();
        record().m_curWorld = world;
        record().m_curStage = 1;
        tapWidget("name", "PlayBtn");
        ASSERT_TRUE(reach(3));
        driver.frames(2);
        record().m_curStage = stage;
        clearSounds();
        StateManager::getSingleton().newSetState(4, stateDataFromInt(world), false, true);
        ASSERT_TRUE(reach(4, 2));
    }
    // From the world selection to the map of world 1, as the player's record stands.
    void openMapAsRecorded() {
        tapWidget("name", "PlayBtn");
        ASSERT_TRUE(reach(3));
        driver.frames(2);
        StateManager::getSingleton().newSetState(4, stateDataFromInt(1), false, true);
        ASSERT_TRUE(reach(4, 2));
    }
    json map() const { return describe()["levelMap"]; }
    LevelInfo const& world(int id) const { return *LevelInfoManager::getSingleton().getLevelInfo(id); }
    // A map point in surface pixels (origin top-left) on the 480 x 320 screen.
    static Vector2 surface(Vector2 const& p) { return Vector2(p.x, 320 - p.y); }
    static float distance(json const& thing, Vector2 const& p) {
        return std::hypot(thing["x"].get<float>() - p.x, thing["y"].get<float>() - p.y);
    }
    int opsLike(std::string const& prefix, std::string const& part) const {
        int n = 0;
        for (std::string const& op : audio.ops) n += op.rfind(prefix, 0) == 0 && op.find(part) != std::string::npos;
        return n;
    }
};

TEST_F(LevelMapTest, TheCharacterWalksThePathToTheStageWithItsSteps) {
    openMap(1);
    LevelInfo const& w = world(1);
    json d = map();
    EXPECT_EQ(d["world"], 1);
    EXPECT_TRUE(d["walking"]);
    EXPECT_LT(distance(d["player"], surface(w.m_nodes[0])), 1.0f);
    EXPECT_EQ(opsLike("preloadEffect", "levelMove.mp3"), 1);
    EXPECT_EQ(opsLike("playEffect", "levelMove.mp3 loop=1"), 1);
    EXPECT_EQ(opsLike("playBackgroundMusic", "level1.mp3"), 1);

    // Twenty units a second along the path.
    std::vector<Vector2> const& path = w.m_paths[0];
    const float toFirstBend = std::hypot(path[1].x - path[0].x, path[1].y - path[0].y);
    driver.frames(30);
    const float walked = distance(map()["player"], surface(path[0]));
    EXPECT_NEAR(walked, std::min(20.0f, toFirstBend), 1.0f);

    ASSERT_TRUE(driver.until([](json const& m) { return !m["levelMap"]["walking"]; }, 30 * 20));
    EXPECT_LT(distance(map()["player"], surface(w.m_nodes[1])), 0.5f);
    EXPECT_EQ(stopsOf("levelMove.mp3"), 1);
}

TEST_F(LevelMapTest, AStageBeyondThePathsWalksTheLastOne) {
    LevelInfo const* w = nullptr;
    openMap(40);
    w = &world(1);
    EXPECT_LT(distance(map()["player"], surface(w->m_paths.back().front())), 1.0f);
    EXPECT_LT(distance(map()["player"], surface(w->m_nodes[w->m_nodes.size() - 2])), 1.0f);
}

TEST_F(LevelMapTest, NodesShowTheirKindAndATreasureUntilItIsReached) {
    struct Case {
        int stage;
        bool treasureMarker;
    } cases[] = {{2, true}, {3, false}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.stage);
        if (c.stage == 3) {
            // A second run of the same screen on the same process: the record decides.
            record().m_curStage = 3;
            StateManager::getSingleton().newSetState(4, stateDataFromInt(1), false, true);
            driver.frames(1);
        } else {
            openMap(c.stage);
        }
        LevelInfo const& w = world(1);
        json nodes = map()["nodes"];
        auto at = [&](size_t node) {
            std::vector<std::string> pictures;
            for (json const& n : nodes)
                if (distance(n, surface(w.m_nodes[node])) < 6) pictures.push_back(n["picture"]);
            return pictures;
        };
        ASSERT_EQ(w.m_nodeKinds[3], NODE_TREASURE);
        const std::vector<std::string> treasure{"logic/special.png", "logic/treasure.png"}, basic{"logic/basic.png"};
        EXPECT_EQ(at(3), c.treasureMarker ? treasure : basic);
        const size_t boss = w.m_nodes.size() - 1;
        ASSERT_EQ(w.m_nodeKinds[boss], NODE_BOSS);
        EXPECT_EQ(at(boss), (std::vector<std::string>{"logic/boss.png", createStringFromFormat("boss/%d.png", w.m_bossId)}));
        EXPECT_EQ(at(0), std::vector<std::string>{"logic/basic.png"});
    }
}

TEST_F(LevelMapTest, TheMissionsTalkThenTheMissionOfferedThenTheStage) {
    openMap(1);
    ASSERT_EQ(map()["mission"], MISSION_TUTORIAL);
    // Enter skips the rest of the walk and silences the steps; the talk of the mission
    // offered shows in place of the buttons.
    tapWidget("name", "EnterBtn");
    EXPECT_FALSE(map()["walking"]);
    EXPECT_EQ(stopsOf("levelMove.mp3"), 1);
    EXPECT_TRUE(find(describe(), "name", "EnterBtn").is_null());
    EXPECT_TRUE(find(describe(), "name", "ReturnBtn").is_null());
    EXPECT_TRUE(map()["talking"]);
    LevelTalkInfo const* talk = LevelTalkInfoManager::getSingleton().getTalkInfoFromMission(MISSION_TUTORIAL);
    ASSERT_NE(talk, nullptr);
    ASSERT_GE(talk->lines.size(), 2u);
    EXPECT_FALSE(find(describe(), "caption", talk->lines[0].text).is_null());
    // A touch shows the next line; past the last one the mission is offered and taken.
    driver.tap(240, 160);
    EXPECT_FALSE(find(describe(), "caption", talk->lines[1].text).is_null());
    EXPECT_EQ(MissionManager::getSingleton().getMissionByType(MISSION_TUTORIAL), nullptr);
    for (size_t i = 1; i < talk->lines.size(); ++i) driver.tap(240, 160);
    EXPECT_FALSE(map()["talking"]);
    EXPECT_NE(MissionManager::getSingleton().getMissionByType(MISSION_TUTORIAL), nullptr);
    ASSERT_NE(host.last("logParam"), nullptr);
    EXPECT_EQ(host.last("logParam")->args[0].s, "Get_Mission");
    answerDialog("OK");
    EXPECT_TRUE(reach(2));
    // Leaving the map lets the walking sound go.
    EXPECT_EQ(opsLike("unloadEffect", "levelMove.mp3"), 1);
}

TEST_F(LevelMapTest, AMissionTalkWithoutLinesOffersTheMissionRightAway) {
    openMap(1);
    ASSERT_EQ(map()["mission"], MISSION_TUTORIAL);
    LevelTalkInfoManager::getSingleton().parseMission("0\n0\n2 22 player\n0\n-1\n-1\n");
    ASSERT_NE(LevelTalkInfoManager::getSingleton().getTalkInfoFromMission(MISSION_TUTORIAL), nullptr);
    tapWidget("name", "EnterBtn");
    EXPECT_FALSE(map()["talking"]);
    EXPECT_NE(MissionManager::getSingleton().getMissionByType(MISSION_TUTORIAL), nullptr);
    answerDialog("OK");
    EXPECT_TRUE(reach(2));
}

TEST_F(LevelMapTest, WithoutAnOfferTheStageStartsRightAfterTheWalk) {
    startAsPlayer();
    // Three missions held: none is offered, and there is no talk to show.
    for (int type : {MISSION_COINS, MISSION_BOXES, MISSION_NO_ERROR})
        MissionManager::getSingleton().addMission(Mission(type, 3));
    record().m_tutorialDone = 1;
    openMapAsRecorded();
    EXPECT_EQ(map()["mission"], MISSION_NONE);
    ASSERT_TRUE(driver.until([](json const& d) { return d["state"] == 2; }, 30 * 20));
}

TEST_F(LevelMapTest, AnOfferOfATypeAlreadyHeldIsDropped) {
    startAsPlayer();
    MissionManager::getSingleton().addMission(Mission(MISSION_TUTORIAL, 0));
    openMapAsRecorded();
    EXPECT_EQ(map()["mission"], MISSION_NONE);
    tapWidget("name", "EnterBtn");
    EXPECT_TRUE(reach(2, 3));
    for (auto const& call : host.calls) EXPECT_FALSE(call.method == "logParam" && call.args[0].s == "Get_Mission");
}

TEST_F(LevelMapTest, ReturnGoesBackToTheWorlds) {
    openMap(1);
    clearSounds();
    tapWidget("name", "ReturnBtn");
    EXPECT_EQ(sounds(), std::vector<unsigned>{0});
    EXPECT_TRUE(reach(3, 3));
    EXPECT_FALSE(describe()["worldSelect"].is_null());
    EXPECT_EQ(opsLike("unloadEffect", "levelMove.mp3"), 1);
}

TEST_F(LevelMapTest, AWorldWithoutAMapFallsBackToTheWorlds) {
    startAsPlayer();
    ASSERT_EQ(LevelInfoManager::getSingleton().getLevelInfo(40), nullptr);
    StateManager::getSingleton().newSetState(4, stateDataFromInt(40), false, true);
    EXPECT_TRUE(reach(3, 3));
    EXPECT_EQ(record().m_curWorld, 1);
    EXPECT_TRUE(log.contains("world 40 has no map to walk"));
}

}  // namespace

namespace {

// The map drawn through the real pipeline: every ordinary node's marker stands in the
// clearing the picture has for it, whose colour shows on both sides of the small marker.
TEST_F(LevelMapTest, TheMarkersStandInTheMapsClearings) {
    openMap(1);
    driver.frames(1);
    LevelInfo const& w = world(1);
    std::vector<std::vector<unsigned char>> seen;
    for (size_t i = 1; i + 1 < w.m_nodes.size(); ++i) {
        if (w.m_nodeKinds[i] != NODE_NORMAL) continue;
        const Vector2 p = surface(w.m_nodes[i]);
        for (float dx : {-7.0f, 7.0f}) seen.push_back(pixel(int(p.x + dx), int(p.y)));
    }
    ASSERT_GE(seen.size(), 6u);
    for (auto const& c : seen)
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(c[k], seen[0][k], 10) << "channel " << k;
    // And that colour is not the ground's between the nodes.
    const Vector2 far = surface(w.m_nodes[1]) + Vector2(0, 40);
    auto ground = pixel(int(far.x), int(far.y));
    EXPECT_GT(std::abs(ground[0] - seen[0][0]) + std::abs(ground[1] - seen[0][1]) + std::abs(ground[2] - seen[0][2]), 30);
    saveShot("level-map");
}

}  // namespace
