#include "engine/ui/UILabel.h"
#include "tests/game/world/WorldTestSupport.h"

using namespace Zem;

namespace {

class WorldObjectivesTest : public ZemTest::WorldFixture {
protected:
    PicInfo* pic(std::string const& name) {
        for (PicInfo* p : PicInfoManager::getSingleton().allPics)
            if (p->name == name) return p;
        return nullptr;
    }
    // A world in play with no objective open yet.
    World& playing(int type, float width = 400, float height = 100) {
        World& w = makeWorld(type, width, height);
        w._createUIs();
        w.m_mode = LEVEL_PLAY;
        return w;
    }
    // The effects run for a while (a fade lasts a second).
    static void settle(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 30) EffectManager::getSingleton().update(1.0f / 30);
    }
    // A tap as the screen hands it over: down and up on the object's centre.
    void tap(World& w, PicObject* o) {
        const Vector2 c = o->getCenter();
        w.onTouchDown(c);
        w.onTouchUp(c, false);
    }
};

TEST_F(WorldObjectivesTest, StageTablesHoldTheirBounds) {
    struct Case {
        int world, stage, stages;
    } cases[] = {
        {1, 0, 2},   {5, 21, 10}, {14, 27, 20}, {14, 99, 20}, {7, 6, 10},
        {-3, 6, 10},  // a negative world reads world 7's row
        {0, 0, 2},    // a damaged save: held to the table, not read outside it
        {15, 0, 10},  {2000000, 40, 20}, {3, -9, 3},
    };
    for (auto const& c : cases) EXPECT_EQ(World::computeLevelStage(c.world, c.stage), c.stages) << c.world << "," << c.stage;

    tenSets();
    struct TypeCase {
        int type, stages;
    } types[] = {{1, 1}, {5, 9}, {6, 9}, {3, 65535}};
    for (auto const& t : types) EXPECT_EQ(makeWorld(t.type).m_maxStage, t.stages) << t.type;
}

TEST_F(WorldObjectivesTest, StartOpensObjectivesByTheStageCount) {
    tenSets();
    PlayerRecord& p = record();
    struct Case {
        const char* what;
        int type, world, stage;
        int fewest, most;
    } cases[] = {
        {"5 stages: 1 or 2", 0, 5, 0, 1, 2},
        {"7 or more: 3", 0, 6, 0, 3, 3},
        {"3 or fewer: 1", 0, 1, 0, 1, 1},
        {"treasure: none", 1, 1, 0, 0, 0},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        p.m_curWorld = c.world;
        p.m_curStage = c.stage;
        for (long seed = 1; seed <= 6; ++seed) {
            srand48(seed);
            World& w = makeWorld(c.type, 960, 240);
            w.initWithNoSave();
            EXPECT_GE(w._getObjectiveCount(), c.fewest);
            EXPECT_LE(w._getObjectiveCount(), c.most);
            for (auto const& o : w.m_objectives) {
                if (o.count < 1) continue;
                // Never more than lie in the field with that tag.
                EXPECT_LE(o.count, w.m_tagCounts.at(o.tag));
            }
            if (c.type == 1) {
                EXPECT_EQ(w.m_lastBanner, "GET Coins,NOT Bombs!");
            }
        }
    }
}

TEST_F(WorldObjectivesTest, OnePictureCountsForEveryObjectiveItAnswers) {
    catalogue({{2, "apple", 64, 64, {"apple", "red"}, {"food"}, 0}, {3, "car", 64, 64, {"car"}, {}, 0}});
    World& w = playing(0);
    ASSERT_TRUE(w.tryPutBox(0, 2, 2, pic("apple")));
    ASSERT_TRUE(w.tryPutBox(2, 2, 2, pic("car")));
    w.setObjective(0, "red", 2);
    w.setObjective(1, "food", 1);  // a secondary tag of the apple
    w.setObjective(2, "car", 3);
    PicObject* apple = w.m_cells[0];
    EXPECT_TRUE(w._cmpObjWithGoal(apple));
    EXPECT_EQ(w.m_objectives[0].count, 1);
    EXPECT_EQ(w.m_objectives[1].count, -1);  // finished
    EXPECT_EQ(w.m_objectives[2].count, 3);
    EXPECT_EQ(w.m_finishedObjectives, 1);
    EXPECT_TRUE(w._cmpObjWithGoal(w.m_cells[2]));
    EXPECT_EQ(w.m_objectives[0].count, 1);
    EXPECT_EQ(w.m_objectives[2].count, 2);
}

TEST_F(WorldObjectivesTest, HintPointsOnlyAtPrimaryTagsOfPicturesStillInPlay) {
    catalogue({{2, "apple", 64, 64, {"apple"}, {"food"}, 0}, {3, "bread", 64, 64, {"food"}, {}, 0}});
    World& w = playing(0);
    ASSERT_TRUE(w.tryPutBox(0, 2, 2, pic("apple")));
    w.setObjective(0, "food", 2);
    PicObject* apple = w.m_cells[0];
    // The apple answers "food" only by its secondary tag: it counts, but is never hinted.
    EXPECT_TRUE(w._isPicObjInGoal(apple));
    EXPECT_FALSE(w._isRightObject(apple));
    EXPECT_EQ(w._getRightPicObject(), nullptr);

    ASSERT_TRUE(w.tryPutBox(4, 2, 2, pic("bread")));
    ASSERT_TRUE(w.tryPutBox(8, 2, 2, pic("bread")));
    PicObject* first = w.m_cells[4];
    PicObject* second = w.m_cells[8];
    EXPECT_EQ(w._getRightPicObject(), first);
    // A found picture fading away and one held by an effect are skipped.
    tap(w, first);
    EXPECT_TRUE(first->isLeaving());
    EXPECT_EQ(w._getRightPicObject(), second);
    w.lockPicObj(second);
    EXPECT_EQ(w._getRightPicObject(), nullptr);
    w.unlockPicObj(second);
    // Off screen: the last one met is taken.
    w.m_scene->getCamera().setPosition(Vector2(1000, 0));
    EXPECT_EQ(w._getRightPicObject(), second);
}

TEST_F(WorldObjectivesTest, RemovingTheHintedObjectDropsTheHint) {
    catalogue({{2, "bread", 64, 64, {"food"}, {}, 0}});
    World& w = playing(0);
    ASSERT_TRUE(w.tryPutBox(0, 2, 2, pic("bread")));
    ASSERT_TRUE(w.tryPutBox(2, 2, 2, pic("bread")));
    w.setObjective(0, "food", 2);
    PicObject* target = w._getRightPicObject();
    ASSERT_NE(target, nullptr);
    w._setHint(target);
    EXPECT_EQ(w.m_hintTarget, target->m_serial);
    w.removeObj(w.m_cells[2] == target ? w.m_cells[0] : w.m_cells[2]);
    EXPECT_EQ(w.m_hintTarget, target->m_serial);  // another object leaves: the hint stays
    w.removeObj(target);
    EXPECT_EQ(w.m_hintTarget, -1);
}

TEST_F(WorldObjectivesTest, FadingFindsDoNotCountForNewObjectives) {
    catalogue({{2, "bread", 64, 64, {"food"}, {}, 0}, {3, "car", 64, 64, {"car"}, {}, 0}});
    World& w = playing(0);
    for (int cell : {0, 2, 4}) ASSERT_TRUE(w.tryPutBox(cell, 2, 2, pic("bread")));
    ASSERT_TRUE(w.tryPutBox(6, 2, 2, pic("car")));
    w.setObjective(0, "food", 2);
    tap(w, w.m_cells[0]);
    tap(w, w.m_cells[2]);
    EXPECT_EQ(w.m_objectives[0].count, -1);
    // Two breads are fading: one is left in play.
    EXPECT_EQ(w.m_tagCounts.at("food"), 1);
    for (int i = 0; i < 30; ++i) EXPECT_LE(w.getStageObjNum(w.m_tagCounts.at("food")), 1);
}

TEST_F(WorldObjectivesTest, NamesTurnSingularWhenOnePictureIsLeft) {
    catalogue({{2, "bread", 64, 64, {"food"}, {}, 0}});
    World& w = playing(0);
    for (int cell : {0, 2, 4, 6}) ASSERT_TRUE(w.tryPutBox(cell, 2, 2, pic("bread")));
    record().m_language = 0;
    w.setObjective(0, "food", 3);
    EXPECT_EQ(w.m_objNameLabels[0]->getText(), "foods");
    EXPECT_EQ(w.m_objCountLabels[0]->getText(), "3");
    tap(w, w.m_cells[0]);
    EXPECT_EQ(w.m_objNameLabels[0]->getText(), "foods");
    tap(w, w.m_cells[2]);
    EXPECT_EQ(w.m_objNameLabels[0]->getText(), "food");
    EXPECT_EQ(w.m_objCountLabels[0]->getText(), "1");
    // Chinese shows the tag itself.
    record().m_language = 1;
    w.setObjective(1, "food", 2);
    EXPECT_EQ(w.m_objNameLabels[1]->getText(), "food");
}

TEST_F(WorldObjectivesTest, EndlessOpensOneObjectivePerCompletion) {
    std::vector<ZemTest::TestPicture> pics;
    for (int k = 2; k <= 11; ++k) pics.push_back({k, "1", 64, 64, {createStringFromFormat("t%d", k)}, {}, 0});
    catalogue(pics);
    World& w = makeWorld(3, 960, 240);
    w.initWithNoSave();
    w.m_mode = LEVEL_PLAY;
    EXPECT_EQ(w._getObjectiveCount(), 3);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        int slot = -1;
        for (int i = 0; i < 3; ++i)
            if (w.m_objectives[i].count > 0) slot = i;
        ASSERT_GE(slot, 0);
        const std::string tag = w.m_objectives[slot].tag;
        // Find every picture the objective asks for, then let their fades end.
        for (PicObject* o : objects(w)) {
            if (w.m_objectives[slot].count <= 0) break;
            if (o->isLeaving() || !o->m_info->tags.count(tag)) continue;
            tap(w, o);
        }
        ASSERT_EQ(w.m_objectives[slot].count, -1);
        EXPECT_EQ(w._getObjectiveCount(), 2);
        settle(1.1f);  // the fades end and take the finds out
        EXPECT_EQ(w._getObjectiveCount(), 3);
        EXPECT_EQ(w.m_stage, round + 1);
    }
}

TEST_F(WorldObjectivesTest, LastFindWinsOnlyWhileTheLevelIsPlayed) {
    catalogue({{2, "bread", 64, 64, {"food"}, {}, 0}});
    struct Case {
        const char* what;
        LevelMode modeAtFadeEnd;
        LevelMode after;
    } cases[] = {
        {"in play", LEVEL_PLAY, LEVEL_WIN},
        {"in the last-chance phase", LEVEL_PRE_LOSE, LEVEL_WIN},
        {"after the loss", LEVEL_LOSE, LEVEL_LOSE},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        record().m_curWorld = 1;
        record().m_curStage = 0;
        World& w = playing(0);
        for (int cell : {0, 2, 4}) ASSERT_TRUE(w.tryPutBox(cell, 2, 2, pic("bread")));
        w.m_stage = w.m_maxStage - 1;
        w.setObjective(0, "food", 1);
        PicObject* o = w.m_cells[0];
        const int serial = o->m_serial;
        tap(w, o);
        EXPECT_EQ(w.m_finishedObjectives, 1);
        w.m_mode = c.modeAtFadeEnd;
        settle(1.1f);
        for (PicObject* left : objects(w)) EXPECT_NE(left->m_serial, serial);
        EXPECT_EQ(w.m_mode, c.after);
        // After the loss the find completes no stage either (the outcome hooks stay silent).
        EXPECT_EQ(w.m_stage, c.after == LEVEL_WIN ? w.m_maxStage : w.m_maxStage - 1);
    }
}

// A tap on no picture: one ripple at a time, and the pictures near it shake every time.
TEST_F(WorldObjectivesTest, ATapOnNothingRipplesAndShakesThePicturesNearIt) {
    catalogue({{2, "a", 64, 64, {"a"}, {}, 0}});
    World& w = playing(0);
    ASSERT_TRUE(w.tryPutBox(0, 2, 2, pic("a")));
    PicObject* o = w.m_cells[0];
    const Vector2 point = o->getCenter() + Vector2(30, 0);
    ASSERT_EQ(w._getObjFromPos(point), nullptr);
    EffectManager& effects = EffectManager::getSingleton();
    auto tapAt = [&](Vector2 const& at) {
        w.onTouchDown(at);
        w.onTouchUp(at, false);
    };
    tapAt(point);
    EXPECT_TRUE(effects.hasEffect("TouchEffect"));
    EXPECT_TRUE(o->m_shaking);
    const size_t running = effects.size();
    while (o->m_shaking) w.updateShakes(1.0f / 30);
    // Within the ripple's life a second tap adds none, but shakes again.
    tapAt(point);
    EXPECT_EQ(effects.size(), running);
    EXPECT_TRUE(o->m_shaking);
    settle(2.5f);  // two rings of about a second each
    EXPECT_FALSE(effects.hasEffect("TouchEffect"));
    tapAt(point);
    EXPECT_TRUE(effects.hasEffect("TouchEffect"));
    EXPECT_EQ(w.m_wrongTaps, 0);
}

TEST_F(WorldObjectivesTest, TapsAreRightWrongOrSpecial) {
    catalogue({{2, "bread", 64, 64, {"food"}, {}, 0}, {3, "car", 64, 64, {"car"}, {}, 0}});
    World& w = playing(0);
    ASSERT_TRUE(w.tryPutBox(0, 2, 2, pic("bread")));
    ASSERT_TRUE(w.tryPutBox(2, 2, 2, pic("car")));
    ASSERT_TRUE(w.tryPutBox(4, 2, 2, PicInfoManager::getSingleton().allPics[0]));  // a coin
    w.setObjective(0, "food", 2);
    const float time = w.m_timeLeft;
    tap(w, w.m_cells[2]);
    EXPECT_EQ(w.m_wrongTaps, 1);
    EXPECT_FLOAT_EQ(w.m_timeLeft, time - record().m_wrongTapPenalty);
    EXPECT_FALSE(w.m_cells[2]->isLeaving());
    tap(w, w.m_cells[0]);
    EXPECT_EQ(w.m_foundNum, 1);
    EXPECT_EQ(w.m_objectives[0].count, 1);
    EXPECT_TRUE(w.m_cells[0]->isLeaving());
    tap(w, w.m_cells[4]);
    EXPECT_TRUE(w.m_cells[4]->isLeaving());
    EXPECT_EQ(w.m_wrongTaps, 1);
    EXPECT_EQ(w.m_foundNum, 1);
    // The cross of the wrong tap holds the car for half a second.
    PicObject* car = w.m_cells[2];
    EXPECT_TRUE(w._isObjLocked(car));
    for (int i = 0; i < 16; ++i) EffectManager::getSingleton().update(1.0f / 30);
    EXPECT_FALSE(w._isObjLocked(car));
    // A drag is no tap: no penalty, the picture back to its size.
    const Vector2 size = car->m_entity->getSize();
    w.onTouchDown(car->getCenter());
    EXPECT_GT(car->m_entity->getSize().x, size.x);
    w.onTouchUp(car->getCenter() + Vector2(81, 0), true);
    EXPECT_EQ(w.m_wrongTaps, 1);
    EXPECT_FLOAT_EQ(car->m_entity->getSize().x, size.x);
    // Outside play nothing is judged, and the screen may not drag.
    w.m_mode = LEVEL_BEGIN;
    EXPECT_TRUE(w.onTouchDown(car->getCenter()));
    w.onTouchUp(car->getCenter(), false);
    EXPECT_EQ(w.m_wrongTaps, 1);
}

}  // namespace
