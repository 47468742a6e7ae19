#include <cmath>
#include <set>

#include "platform/Tunables.h"
#include "tests/game/world/WorldTestSupport.h"

using namespace Zem;

namespace {

class WorldLayoutTest : public ZemTest::WorldFixture {};

// The object's angle folded into [0, 360).
float folded(float a) {
    float r = std::fmod(a, 360.0f);
    return r < 0 ? r + 360 : r;
}

TEST_F(WorldLayoutTest, BoxMustLieInsideTheGridAndOnFreeCells) {
    catalogue({{2, "tall", 64, 96, {"tall"}, {}, 0}});
    World& w = makeWorld(0, 200, 100);  // 10 x 5 cells
    PicInfo* pic = PicInfoManager::getSingleton().allPics.back();
    struct Case {
        const char* what;
        int cell, bw, bh;
        bool fits;
    } cases[] = {
        {"2 x 3 anchored in the last column", 9, 2, 3, false},
        {"2 x 3 anchored two columns from the right edge", 8, 2, 3, true},
        {"overlapping the box just placed", 7, 2, 3, false},
        {"below the last row", 30, 2, 3, false},
        {"column 1, row 2: the lowest row a 3-high box fits", 21, 2, 3, true},
        {"column 1, row 3: one row too low", 31, 2, 3, false},
        {"negative cell", -1, 2, 3, false},
        {"an empty box", 0, 0, 3, false},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t before = w.m_objs.size();
        EXPECT_EQ(w.tryPutBox(c.cell, c.bw, c.bh, pic), c.fits);
        EXPECT_EQ(w.m_objs.size(), before + (c.fits ? 1 : 0));
    }
    // Every cell of a placed box points at its object.
    for (PicObject* o : objects(w))
        for (int r = 0; r < o->m_boxH; ++r)
            for (int c = 0; c < o->m_boxW; ++c) EXPECT_EQ(w.m_cells[o->m_cell + r * w.m_cols + c], o);
}

TEST_F(WorldLayoutTest, TurnsFollowTheBoxShape) {
    catalogue({{2, "wide", 96, 64, {"wide"}, {}, 0}, {2, "tall", 64, 96, {"tall"}, {}, 0}});
    struct Case {
        const char* what;
        const char* picture;
        int bw, bh;
        // Allowed angle bands (folded), as centre and half width.
        std::vector<std::pair<float, float>> bands;
    } cases[] = {
        {"wide picture, wide box: tilted, maybe upside down", "wide", 3, 2, {{0, 15}, {180, 15}}},
        {"wide picture, tall box: quarter turn", "wide", 2, 3, {{90, 15}, {270, 15}}},
        {"tall picture, wide box: quarter turn", "tall", 3, 2, {{90, 15}, {270, 15}}},
        {"tall picture, tall box: tilted", "tall", 2, 3, {{0, 15}, {180, 15}}},
        {"square box: within 45 degrees", "wide", 3, 3, {{0, 45}, {180, 45}}},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        World& w = makeWorld(0, 6000, 240);
        PicInfo* pic = nullptr;
        for (PicInfo* p : PicInfoManager::getSingleton().allPics)
            if (p->name == c.picture) pic = p;
        std::set<int> quadrants;
        for (int i = 0; i < 60; ++i) {
            ASSERT_TRUE(w.tryPutBox(i * 3, c.bw, c.bh, pic));
            PicObject* o = *w.m_objs.rbegin();
            const float a = folded(o->m_entity->getRotation());
            bool inBand = false;
            for (auto const& b : c.bands) {
                float d = std::fabs(folded(a - b.first + 180) - 180);
                if (d <= b.second) inBand = true;
            }
            EXPECT_TRUE(inBand) << a;
            quadrants.insert(static_cast<int>(folded(a + 45) / 90));
            // The drawn image fills the box along its longer side.
            const Vector2 s = o->m_entity->getSize();
            EXPECT_NEAR(std::max(s.x, s.y), std::max(c.bw, c.bh) * 20.0f, 0.06f * std::max(c.bw, c.bh) * 20.0f);
        }
        EXPECT_GE(quadrants.size(), 2u);  // both sides are drawn
    }
}

TEST_F(WorldLayoutTest, FlagsThreeNeverMirrorNorTurnUpsideDown) {
    catalogue({{2, "plain", 96, 64, {"p"}, {}, 0}, {2, "fixed", 96, 64, {"f"}, {}, 3}});
    World& w = makeWorld(0, 4000, 240);
    int mirroredPlain = 0, upsideDownPlain = 0;
    // Each picture 100 times in fresh 3 x 2 boxes, row pair after row pair.
    int cell = -3;
    for (PicInfo* p : PicInfoManager::getSingleton().allPics) {
        if (p->type != PIC_OBJ_NORMAL) continue;
        for (int placed = 0; placed < 100;) {
            cell += 3;
            if (cell % w.m_cols > w.m_cols - 3) cell = (cell / w.m_cols + 2) * w.m_cols;
            ASSERT_TRUE(w.tryPutBox(cell, 3, 2, p));
            PicObject* o = *w.m_objs.rbegin();
            const float a = folded(o->m_entity->getRotation());
            const bool upsideDown = a > 90 && a < 270;
            if (p->name == "fixed") {
                EXPECT_FALSE(o->m_entity->isMirror());
                EXPECT_FALSE(upsideDown) << a;
            } else {
                mirroredPlain += o->m_entity->isMirror();
                upsideDownPlain += upsideDown;
            }
            ++placed;
        }
    }
    // Without the flags both happen (30 % and 10 % of the time).
    EXPECT_GT(mirroredPlain, 10);
    EXPECT_GT(upsideDownPlain, 2);
}

TEST_F(WorldLayoutTest, FirstFillUsesOnlyTheFiveDrawnSets) {
    tenSets();
    for (long seed : {1L, 2L, 3L, 4L}) {
        SCOPED_TRACE(seed);
        srand48(seed);
        World& w = makeWorld(0, 960, 240);
        ASSERT_EQ(w.m_picSets.size(), 5u);
        std::set<int> sets(w.m_picSets.begin(), w.m_picSets.end());
        EXPECT_EQ(sets.size(), 5u);
        for (int k : w.m_picSets) {
            EXPECT_GE(k, 1);
            EXPECT_LE(k, 10);
        }
        w.randomPlaceAll();
        EXPECT_GT(w.m_objs.size(), 100u);
        std::set<int> seen;
        for (PicObject* o : objects(w)) {
            EXPECT_EQ(o->m_info->type, PIC_OBJ_NORMAL);
            seen.insert(getIDFromEnt(o->m_info->id));
        }
        for (int s : seen) EXPECT_TRUE(sets.count(s)) << "set P" << s + 1;
        // The grid of 2 x 2 pictures is filled completely.
        for (PicObject* c : w.m_cells) EXPECT_NE(c, nullptr);
    }
}

TEST_F(WorldLayoutTest, TreasureFieldsHoldOnlySpecialsAndAreNeverRefilled) {
    tenSets();
    World& w = makeWorld(1, 480, 240);
    w.randomPlaceAll();
    ASSERT_FALSE(w.m_objs.empty());
    for (PicObject* o : objects(w)) EXPECT_NE(o->m_info->type, PIC_OBJ_NORMAL);
    const size_t before = w.m_objs.size();
    PicObject* first = *w.m_objs.begin();
    const int cell = first->m_cell;
    w.removeObj(first);
    EXPECT_EQ(w.m_objs.size(), before - 1);
    EXPECT_EQ(w.m_cells[cell], nullptr);
}

TEST_F(WorldLayoutTest, RemovedPictureIsReplacedByOneOfTheSameBox) {
    tenSets();
    World& w = makeWorld(0, 480, 240);
    w.randomPlaceAll();
    for (int i = 0; i < 20; ++i) {
        PicObject* o = *w.m_objs.begin();
        const int cell = o->m_cell, bw = o->m_boxW, bh = o->m_boxH;
        const size_t before = w.m_objs.size();
        PicInfo const* removed = o->m_info;
        w.removeObj(o);
        PicObject* filled = w.m_cells[cell];
        if (filled) {
            EXPECT_EQ(w.m_objs.size(), before);
            EXPECT_NE(filled->m_info, removed);
            EXPECT_EQ(filled->m_boxW, bw);
            EXPECT_EQ(filled->m_boxH, bh);
        } else {
            EXPECT_EQ(w.m_objs.size(), before - 1);
        }
    }
}

TEST_F(WorldLayoutTest, TagCountsFollowPlacementsAndRemovals) {
    catalogue({{2, "a", 64, 64, {"red", "fruit"}, {"food"}, 0}, {3, "b", 64, 64, {"red"}, {}, 0}});
    World& w = makeWorld(0, 200, 100);
    PicInfo* a = PicInfoManager::getSingleton().allPics[5];
    PicInfo* b = PicInfoManager::getSingleton().allPics[6];
    ASSERT_TRUE(w.tryPutBox(0, 2, 2, a));
    ASSERT_TRUE(w.tryPutBox(2, 2, 2, a));
    ASSERT_TRUE(w.tryPutBox(4, 2, 2, b));
    EXPECT_EQ(w.m_tagCounts, (std::map<std::string, int>{{"fruit", 2}, {"red", 3}}));
    // A secondary tag is not counted.
    EXPECT_EQ(w.m_tagCounts.count("food"), 0u);
    std::vector<PicObject*> objs = objects(w);
    w.removeObj(objs[0]);
    w.removeObj(objs[1]);
    // Refills of the same box may bring either picture back; count what lies there now.
    std::map<std::string, int> expected;
    for (PicObject* o : objects(w))
        for (auto const& t : o->m_info->tags) ++expected[t];
    EXPECT_EQ(w.m_tagCounts, expected);
    EXPECT_EQ(w.m_tagCounts.count("nothing"), 0u);
}

TEST_F(WorldLayoutTest, ObjectsAreOrderedByCreationAndPickedInThatOrder) {
    catalogue({{2, "a", 64, 64, {"a"}, {}, 0}});
    World& w = makeWorld(0, 400, 100);
    PicInfo* a = PicInfoManager::getSingleton().allPics[5];
    // Placed right to left: the set still walks them in the order they were made.
    for (int cell : {16, 12, 8, 4, 0}) ASSERT_TRUE(w.tryPutBox(cell, 2, 2, a));
    std::vector<int> cells;
    int serial = -1;
    for (PicObject* o : objects(w)) {
        EXPECT_GT(o->m_serial, serial);
        serial = o->m_serial;
        cells.push_back(o->m_cell);
    }
    EXPECT_EQ(cells, (std::vector<int>{16, 12, 8, 4, 0}));
    // Picking: the object whose image holds the point, null off every image.
    PicObject* at8 = w.m_cells[8];
    EXPECT_EQ(w._getObjFromPos(at8->getCenter()), at8);
    EXPECT_EQ(w._getObjFromPos(Vector2(390, 90)), nullptr);
}

TEST_F(WorldLayoutTest, AdvertisementPictureOnlyWhenDueAndWhereItFits) {
    std::vector<ZemTest::TestPicture> pics;
    for (int k = 2; k <= 11; ++k) pics.push_back({k, "1", 64, 64, {"x"}, {}, 0});
    pics.push_back({8, "14", 96, 96, {"ad"}, {}, 0});
    catalogue(pics);
    PlayerRecord& p = record();
    struct Case {
        const char* what;
        int type, world, stage;
        bool adsSwitch;
        float fieldHeight;
        bool placed;
    } cases[] = {
        {"story stage 1 of world 1", 0, 1, 1, true, 240, true},
        {"story stage 5", 0, 1, 5, true, 240, true},
        {"after stage 5", 0, 1, 6, true, 240, false},
        {"switch off", 0, 1, 1, false, 240, false},
        {"endless", 3, 1, 1, true, 240, false},
        {"treasure", 1, 1, 1, true, 240, false},
        {"boss", 2, 1, 1, true, 240, false},
        {"versus", 5, 1, 1, true, 240, false},
        {"world of another sheet", 0, 2, 1, true, 240, false},
        {"a field too low for the box ends without it", 0, 1, 1, true, 40, false},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        p.m_curWorld = c.world;
        p.m_curStage = c.stage;
        ShouldShowAdsObj = c.adsSwitch;
        ShouldShowAdsObjWhenDiff = false;
        World& w = makeWorld(c.type, 960, c.fieldHeight);
        w.randomPlaceAll();
        // (The same picture may also come up as an ordinary picture of its set.)
        EXPECT_EQ(w.m_adsPic != nullptr, c.placed);
        if (c.placed) {
            // Placed before anything else; stage 1 keeps it within the first seventh of the columns.
            PicObject* ad = *w.m_objs.begin();
            EXPECT_EQ(ad->m_info, w.m_adsPic);
            if (c.stage == 1) {
                EXPECT_LE(ad->m_cell % w.m_cols, w.m_cols / 7);
            }
        }
    }
    ShouldShowAdsObj = true;
}

TEST_F(WorldLayoutTest, NoAdvertisementPictureInTheCatalogueMeansNone) {
    tenSets();
    record().m_curWorld = 1;
    record().m_curStage = 1;
    World& w = makeWorld(0, 480, 240);
    w.randomPlaceAll();
    EXPECT_EQ(w.m_adsPic, nullptr);
    EXPECT_FALSE(w.m_objs.empty());
}

TEST_F(WorldLayoutTest, ShakesSwingAndSettle) {
    catalogue({{2, "a", 64, 64, {"a"}, {}, 0}});
    World& w = makeWorld(0, 400, 100);
    ASSERT_TRUE(w.tryPutBox(0, 2, 2, PicInfoManager::getSingleton().allPics[5]));
    PicObject* o = *w.m_objs.begin();
    const Vector2 rest = o->m_entity->getPosition();
    o->setShake(Vector2(1, 0), 10, 0.3f);
    o->setShake(Vector2(0, 1), 50, 0);  // ignored while the first runs
    EXPECT_FLOAT_EQ(o->m_shakeSpeed, 10);
    for (int i = 0; i < 9; ++i) o->updateShake(1.0f / 30);  // 0.3 s of delay
    EXPECT_EQ(o->m_entity->getPosition(), rest);
    o->updateShake(1.0f / 30);
    o->updateShake(1.0f / 30);
    EXPECT_GT(o->m_entity->getPosition().x, rest.x);
    EXPECT_EQ(o->m_entity->getPosition().y, rest.y);
    int frames = 0;
    while (o->m_shaking && frames < 10000) {
        o->updateShake(1.0f / 30);
        ++frames;
    }
    EXPECT_FALSE(o->m_shaking);
    EXPECT_NEAR(o->m_entity->getPosition().x, rest.x, 1e-3);
}

TEST_F(WorldLayoutTest, RippleShakesNearObjectsAwayFromThePoint) {
    catalogue({{2, "a", 64, 64, {"a"}, {}, 0}});
    World& w = makeWorld(0, 3360, 100);
    PicInfo* a = PicInfoManager::getSingleton().allPics[5];
    // Centres near x = 20, 120 and 1400 (beyond worldSize.x / 4 = 840 from the point).
    ASSERT_TRUE(w.tryPutBox(0, 2, 2, a));
    ASSERT_TRUE(w.tryPutBox(5, 2, 2, a));
    ASSERT_TRUE(w.tryPutBox(69, 2, 2, a));
    std::vector<PicObject*> objs = objects(w);
    const Vector2 point = objs[0]->getCenter() - Vector2(5, 0);
    w.touchShakeEffect(point);
    EXPECT_TRUE(objs[0]->m_shaking);
    EXPECT_GT(objs[0]->m_shakeDir.x, 0.99f);
    EXPECT_TRUE(objs[1]->m_shaking);
    EXPECT_NEAR(objs[1]->m_shakeDelay, (objs[1]->getCenter().x - point.x) / 100, 1e-3);
    EXPECT_FALSE(objs[2]->m_shaking);
}

}  // namespace
