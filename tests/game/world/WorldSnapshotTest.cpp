// The level snapshot: writing, restoring, the checks on a damaged or foreign file.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/services/SaveFile.h"
#include "game/world/WorldSnapshot.h"
#include "net/ByteHelper.h"
#include "tests/game/world/WorldTestSupport.h"

using namespace Zem;

namespace {

// Length of one effect update in seconds; the endless test below runs 35 of them, about 1.17 s, to
// carry a find through its fade and removal.
const float kStep = 1.0f / 30;

class WorldSnapshotTest : public ZemTest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        tenSets();
        // A snapshot counts as belonging to the world and stage in the record. These are the
        // values it is saved under; the refusal test moves away from them and expects a fresh
        // level.
        record().m_curWorld = 1;
        record().m_curStage = 3;
    }
    // A level in play with its HUD on a 24 x 12 field.
    World& playing(int type) {
        // makeWorld uses cells of 20 units, so 480 x 240 gives 24 columns and 12 rows. It also
        // destroys the world made before, so an earlier reference must not be used after the next
        // call.
        World& w = makeWorld(type, 480, 240);
        w.initWithNoSave();
        w.setMode(LEVEL_PLAY);
        return w;
    }
    std::string path(const char* file) const { return getUserDocFileName(file); }
    bool exists(const char* file) const { return std::filesystem::exists(path(file)); }
    std::vector<unsigned char> read(const char* file) const {
        std::vector<unsigned char> b;
        SaveFile::readAll(path(file), b);
        return b;
    }
    void writeFile(const char* file, std::vector<unsigned char> const& bytes) const {
        // The stream is a temporary and closes at the end of the statement, so the bytes are in
        // the file before a world tries to load it.
        std::ofstream(path(file), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    // The payload of a snapshot file.
    std::vector<unsigned char> payloadOf(const char* file) const {
        // Undoes ByteHelper::confuse, so tests can address plain byte offsets. An edited payload
        // has to go through confuse again before writeFile.
        std::vector<unsigned char> b = read(file);
        Octets p = ByteHelper::restoreData(b.data(), b.size());
        return std::vector<unsigned char>(p.begin(), p.end());
    }
    // A fresh level: the count-down, nothing restored.
    static void expectFresh(World const& w) {
        // A refused snapshot must leave the world as if there had been none: already filled with
        // objects, still before play, at stage 0 and not marked as restored.
        EXPECT_EQ(w.m_mode, LEVEL_BEGIN);
        EXPECT_FALSE(w.m_restored);
        EXPECT_FALSE(w.m_objs.empty());
        EXPECT_EQ(w.m_stage, 0);
    }
    // A plain copy of the values that describe each object, so it outlives the world it was taken
    // from. The comparison is exact, floats included, and depends on the order of m_objs, so a
    // restore must keep both the bits and the order.
    struct Field {
        std::vector<std::tuple<int, int, int, float, float, float, float, float, bool, int>> objects;
        bool operator==(Field const& o) const { return objects == o.objects; }
    };
    static Field fieldOf(World const& w) {
        Field f;
        for (PicObject const* o : w.m_objs) {
            Entity const* e = o->m_entity;
            // The centre is worked out as position plus half the size: an entity at x 40 that is
            // 64 wide has its centre at 72.
            f.objects.emplace_back(o->m_cell, o->m_boxW, o->m_boxH, e->getPosition().x + e->getSize().x / 2,
                                   e->getPosition().y + e->getSize().y / 2, e->getSize().x, e->getSize().y,
                                   e->getRotation(), e->isMirror(), o->m_info->index);
        }
        return f;
    }
};

TEST_F(WorldSnapshotTest, RoundTripRestoresTheLevelFieldByField) {
    World& a = playing(0);
    a.m_timeLeft = 73.5f;
    a.m_stage = 1;
    a.m_coinsGot = 7;
    a.m_foundNum = 4;
    a.m_playTime = 12.25f;
    a.m_wrongTaps = 2;
    a.setObjective(0, "s2", 3);
    // A slot with an empty tag and count -1 is a closed one. It must come back closed rather than
    // be filled with a new objective.
    a.setObjective(1, "", -1);
    a.setObjective(2, "all", 1);
    // Taken before makeWorld below, which destroys the world behind a.
    const Field field = fieldOf(a);
    const int maxStage = a.m_maxStage;
    const std::map<std::string, int> tags = a.m_tagCounts;
    a.saveSnapshot();
    ASSERT_TRUE(exists("curlv"));

    World& b = makeWorld(0, 480, 240);
    ASSERT_TRUE(b.initWithSave());
    EXPECT_FALSE(exists("curlv"));  // read once
    EXPECT_TRUE(fieldOf(b) == field);
    EXPECT_EQ(b.m_tagCounts, tags);
    EXPECT_FLOAT_EQ(b.m_timeLeft, 73.5f);
    // The label drops the fraction: 73.5 s is shown as 73 s, one minute and 13 seconds.
    EXPECT_EQ(b.m_timeLabel->getText(), "01:13");
    EXPECT_EQ(b.m_stage, 1);
    EXPECT_EQ(b.m_maxStage, maxStage);
    EXPECT_EQ(b.m_coinsGot, 7);
    EXPECT_EQ(b.m_foundNum, 4);
    EXPECT_FLOAT_EQ(b.m_playTime, 12.25f);
    EXPECT_EQ(b.m_wrongTaps, 2);
    EXPECT_EQ(b.m_objectives[0].tag, "s2");
    EXPECT_EQ(b.m_objectives[0].count, 3);
    EXPECT_EQ(b.m_objectives[1].count, -1);
    EXPECT_EQ(b.m_objectives[2].count, 1);
    EXPECT_EQ(b.m_mode, LEVEL_PLAY);  // no count-down
    EXPECT_FALSE(b.m_restored);
    EXPECT_TRUE(b.m_timeLabel->isVisible());
    // Read once: a second resume is a fresh level.
    World& c = makeWorld(0, 480, 240);
    // The first resume removed the file, so there is nothing left to read here.
    EXPECT_FALSE(c.initWithSave());
    expectFresh(c);
}

TEST_F(WorldSnapshotTest, PayloadSizeFollowsTheRecords) {
    World& w = playing(0);
    w.setObjective(0, "s10", 2);
    w.setObjective(1, "", -1);
    w.setObjective(2, "all", 4);
    w.saveSnapshot();
    const size_t n = w.m_objs.size();
    // Tag bytes of the three slots: "s10", the empty tag and "all".
    const size_t tags = 3 + 0 + 3;
    // The sum follows the file order: object count 4, 37 per object, clock and six counters 28,
    // slot count 4, then per slot 8 bytes for tag length and count plus the tag itself, the phase
    // 4, and the trailer. Ten objects would give 4 + 370 + 28 + 4 + 24 + 6 + 4 = 440 bytes before
    // the trailer. A new field changes this sum and the offsets used in the refusal test.
    EXPECT_EQ(payloadOf("curlv").size(), 4 + n * 37 + 28 + 4 + 3 * 8 + tags + 4 + SNAPSHOT_TRAILER_SIZE);
}

TEST_F(WorldSnapshotTest, WhenASnapshotIsWritten) {
    // Each row gives a level type and phase, the file name to look for, and whether saveSnapshot
    // should have made it. Only the story row shows that the count-down blocks a save, and a
    // finished level is kept for the story but not for endless.
    struct Case {
        const char* what;
        int type;
        LevelMode mode;
        const char* file;
        bool written;
    } cases[] = {
        {"story in play", 0, LEVEL_PLAY, "curlv", true},
        {"story during the count-down", 0, LEVEL_BEGIN, "curlv", false},
        {"story after its end", 0, LEVEL_WIN, "curlv", true},
        {"boss level", 2, LEVEL_PLAY, "curlv", true},
        {"endless in play", 3, LEVEL_PLAY, "edlv", true},
        {"endless after its end", 3, LEVEL_WIN, "edlv", false},
        {"online versus", 5, LEVEL_PLAY, "curlv", false},
        {"versus on one device", 6, LEVEL_PLAY, "curlv", false},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // Both files go first, or one written by an earlier row would pass for this row's result.
        deleteUserDocFile("curlv");
        deleteUserDocFile("edlv");
        World& w = makeWorld(c.type, 480, 240);
        w.initWithNoSave();
        // Set directly instead of through setMode, because a live change to an end phase can
        // itself delete the snapshot and would blur what saveSnapshot decides.
        w.m_mode = c.mode;
        w.saveSnapshot();
        EXPECT_EQ(exists(c.file), c.written);
    }
}

TEST_F(WorldSnapshotTest, EndlessRaisesTheBestScoreAndResumesUnderTheCap) {
    record().m_endlessMaxScore = 20;
    record().m_endlessTimeCap = 100;
    World& a = playing(3);
    a.m_foundNum = 37;
    a.m_timeLeft = 140;  // (only a snapshot of another record could hold this)
    a.saveSnapshot();
    // Saving alone raises the best score, here from 20 to 37; the level has not ended.
    EXPECT_EQ(record().m_endlessMaxScore, 37);
    World& b = makeWorld(3, 480, 240);
    ASSERT_TRUE(b.initWithSave());
    // The saved 140 s are cut to the record's cap of 100 on resume, while the find count is taken
    // as it was.
    EXPECT_FLOAT_EQ(b.m_timeLeft, 100);
    EXPECT_EQ(b.m_foundNum, 37);
}

TEST_F(WorldSnapshotTest, RestoredAfterTheEndComesBackEndedAndGrantsNothing) {
    World& a = playing(0);
    a.win();
    // The live win reports its result once. The same count is checked after the restore, so a
    // resumed win must not run the granting path again.
    EXPECT_EQ(host.count("logParam"), 1);
    a.saveSnapshot();  // the end frame's menu
    World& b = makeWorld(0, 480, 240);
    ASSERT_TRUE(b.initWithSave());
    EXPECT_EQ(b.m_mode, LEVEL_WIN);
    EXPECT_TRUE(b.m_restored);
    EXPECT_EQ(host.count("logParam"), 1);  // no second result
    // A snapshot whose stages are all done comes back won.
    World& c = playing(0);
    // Only the stage counter is moved to the end; the phase saved is still LEVEL_PLAY. The restore
    // must therefore conclude the win from the counters and not just copy the phase.
    c.m_stage = c.m_maxStage;
    c.saveSnapshot();
    World& d = makeWorld(0, 480, 240);
    ASSERT_TRUE(d.initWithSave());
    EXPECT_EQ(d.m_mode, LEVEL_WIN);
    EXPECT_TRUE(d.m_restored);
}

TEST_F(WorldSnapshotTest, LiveEndDeletesTheSnapshotOfTheLevel) {
    for (int type : {0, 3}) {
        SCOPED_TRACE(type);
        World& w = playing(type);
        w.saveSnapshot();
        // The name depends on the type: story and endless levels keep separate files, so one does
        // not overwrite the other.
        const char* file = World::snapshotFileName(type);
        ASSERT_TRUE(exists(file));
        if (type == 3)
            w.win();
        else
            w.setMode(LEVEL_LOSE);
        EXPECT_FALSE(exists(file));
    }
}

TEST_F(WorldSnapshotTest, FindBeforeItsRemovalIsNotSavedAndItsObjectiveAdvancesOnResume) {
    World& a = playing(0);
    PicObject* o = *a.m_objs.begin();
    const std::string tag = *o->m_info->tags.begin();
    // With one find needed and the other two slots closed, a single tap finishes every open
    // objective.
    a.setObjective(0, tag, 1);
    a.setObjective(1, "", -1);
    a.setObjective(2, "", -1);
    const Vector2 c = o->getCenter();
    a.onTouchDown(c);
    a.onTouchUp(c, false);
    ASSERT_TRUE(o->isLeaving());
    ASSERT_EQ(a.m_finishedObjectives, 1);
    const int cell = o->m_cell;
    // The tapped object is still in m_objs while it fades, hence the minus one: the snapshot must
    // leave it out.
    const size_t inPlay = a.m_objs.size() - 1;
    a.saveSnapshot();  // the back key while the find fades

    World& b = makeWorld(0, 480, 240);
    ASSERT_TRUE(b.initWithSave());
    EXPECT_EQ(b.m_objs.size(), inPlay);
    // The box of the find comes back empty; the resume does not refill it.
    EXPECT_EQ(b.m_cells[cell], nullptr);
    // The finished objective counts as a stage, and new objectives are open.
    EXPECT_EQ(b.m_stage, 1);
    EXPECT_EQ(b.m_finishedObjectives, 0);
    // New objectives are only expected while stages remain; if this was the last stage there is
    // nothing left to open.
    if (b.m_stage < b.m_maxStage) {
        EXPECT_GT(b._getObjectiveCount(), 0);
        EXPECT_EQ(b.m_mode, LEVEL_PLAY);
    }
}

TEST_F(WorldSnapshotTest, EveryCutOfTheFileStartsAFreshLevel) {
    World& a = playing(0);
    a.saveSnapshot();
    std::vector<unsigned char> payload = payloadOf("curlv");
    const size_t withoutTrailer = payload.size() - SNAPSHOT_TRAILER_SIZE;
    // Tries each shorter length, from an empty payload up to one byte missing. Every count, record
    // and tag read thus meets an end of data somewhere.
    for (size_t cut = 0; cut < payload.size(); ++cut) {
        SCOPED_TRACE(cut);
        writeFile("curlv", ByteHelper::confuse(payload.data(), static_cast<int>(cut)));
        World& w = makeWorld(0, 480, 240);
        const bool restored = w.initWithSave();
        // The file goes whether it was accepted or not, so a bad one cannot be met again at the
        // next start.
        EXPECT_FALSE(exists("curlv"));
        // Cut exactly before the trailer it reads as a snapshot of the older form.
        EXPECT_EQ(restored, cut == withoutTrailer);
        if (!restored) expectFresh(w);
    }
    EXPECT_GE(log.count("snapshot curlv refused (cut short): a fresh level"), 1);
}

TEST_F(WorldSnapshotTest, ForeignOrDamagedSnapshotsStartAFreshLevel) {
    World& a = playing(0);
    a.saveSnapshot();
    const std::vector<unsigned char> good = payloadOf("curlv");
    auto put32 = [](std::vector<unsigned char>& p, size_t at, int32_t v) {
        // Writes the lowest byte first: 999 is 0x3E7 and becomes E7 03 00 00. The cast to unsigned
        // keeps the shifts well defined for negative values, so -1 becomes four FF bytes.
        for (int i = 0; i < 4; ++i) p[at + i] = static_cast<unsigned char>(static_cast<uint32_t>(v) >> (8 * i));
    };
    const size_t trailer = good.size() - SNAPSHOT_TRAILER_SIZE;
    // After the object records: the clock, six counters, the slot count, then the slots.
    const size_t n = good[0] | good[1] << 8 | good[2] << 16 | static_cast<size_t>(good[3]) << 24;
    // With two objects the clock starts at 4 + 2 * 37 = 78 and the slots at 78 + 28 = 106.
    const size_t clock = 4 + n * SNAPSHOT_OBJECT_SIZE, slots = clock + 28;
    // The overlap row copies the box of the first record over the second, so two records must
    // exist.
    ASSERT_GE(n, 2u);
    // The unknown tag row overwrites the first tag byte, at slots + 8 behind the slot count and
    // the tag length; with an empty tag it would hit another field.
    ASSERT_GT(good[slots + 4], 0) << "the first slot holds a tag";
    // change edits the payload before it is written; before alters the record between writing and
    // loading. Offsets inside an object record, which starts at 4: cell 0, box width 4, box height
    // 8, centre 12, mirror flag 32, picture index 33. Width 30 cannot fit 24 columns. 0x7fc00000
    // is a float NaN, while 0x7f000000 is finite, about 1.7e38, and too large to convert to int.
    struct Case {
        const char* what;
        std::function<void(std::vector<unsigned char>&)> change;
        std::function<void()> before;
    } cases[] = {
        {"another stage of the world", nullptr, [&] { record().m_curStage = 4; }},
        {"another world", nullptr, [&] { record().m_curWorld = 2; }},
        {"another catalogue", [&](std::vector<unsigned char>& p) { put32(p, trailer + 24, 999); }, nullptr},
        {"another grid", [&](std::vector<unsigned char>& p) { put32(p, trailer + 16, 25); }, nullptr},
        {"a negative cell", [&](std::vector<unsigned char>& p) { put32(p, 4, -3); }, nullptr},
        {"a box past the last column", [&](std::vector<unsigned char>& p) { put32(p, 4 + 4, 30); }, nullptr},
        {"a picture index outside the catalogue", [&](std::vector<unsigned char>& p) { put32(p, 4 + 33, 5000); }, nullptr},
        {"a mirror flag of 7", [&](std::vector<unsigned char>& p) { p[4 + 32] = 7; }, nullptr},
        {"a centre that is not a number", [&](std::vector<unsigned char>& p) { put32(p, 4 + 12, 0x7fc00000); }, nullptr},
        {"more objects than the file holds", [&](std::vector<unsigned char>& p) { put32(p, 0, 100000); }, nullptr},
        {"a negative object count", [&](std::vector<unsigned char>& p) { put32(p, 0, -1); }, nullptr},
        {"two boxes over each other", [&](std::vector<unsigned char>& p) { std::copy_n(&p[4], 12, &p[4 + 37]); }, nullptr},
        {"a clock that is not a number", [&](std::vector<unsigned char>& p) { put32(p, clock, 0x7fc00000); }, nullptr},
        {"a clock past any int", [&](std::vector<unsigned char>& p) { put32(p, clock, 0x7f000000); }, nullptr},
        {"five objective slots", [&](std::vector<unsigned char>& p) { put32(p, slots, 5); }, nullptr},
        {"an open objective on a tag no picture has", [&](std::vector<unsigned char>& p) { p[slots + 8] = '?'; },
         nullptr},
        {"the count-down phase", [&](std::vector<unsigned char>& p) { put32(p, trailer - 4, 0); }, nullptr},
        {"a trailer mark that is wrong", [&](std::vector<unsigned char>& p) { p[trailer] ^= 1; }, nullptr},
        {"bytes after the trailer", [&](std::vector<unsigned char>& p) { p.push_back(0); }, nullptr},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows that change the record would otherwise make the later rows fail for the wrong
        // reason.
        record().m_curWorld = 1;
        record().m_curStage = 3;
        std::vector<unsigned char> p = good;
        if (c.change) c.change(p);
        writeFile("curlv", ByteHelper::confuse(p.data(), static_cast<int>(p.size())));
        if (c.before) c.before();
        World& w = makeWorld(0, 480, 240);
        EXPECT_FALSE(w.initWithSave());
        expectFresh(w);
        EXPECT_FALSE(exists("curlv"));
    }
    // The unchanged file is taken.
    record().m_curWorld = 1;
    record().m_curStage = 3;
    // The control: the same bytes, rewritten the same way, are accepted, so the refusals above
    // come from the edits and not from the rewriting.
    writeFile("curlv", ByteHelper::confuse(good.data(), static_cast<int>(good.size())));
    EXPECT_TRUE(makeWorld(0, 480, 240).initWithSave());
}

TEST_F(WorldSnapshotTest, FailedWriteDeletesTheOldSnapshot) {
    World& w = playing(0);
    w.saveSnapshot();
    ASSERT_TRUE(exists("curlv"));
    // The temporary file cannot be made: a folder has its name.
    std::filesystem::create_directory(path("curlv") + std::string(".tmp"));
    // The file on disk is now out of date. When the new write fails, keeping it would let the
    // player resume an older state, so it has to go.
    w.m_foundNum = 9;
    w.saveSnapshot();
    EXPECT_FALSE(exists("curlv"));
    EXPECT_TRUE(log.contains("App", "snapshot curlv not written; the old one is deleted"));
}

TEST_F(WorldSnapshotTest, EveryTwentiethEndlessFindIsSavedAfterItsRemoval) {
    World& w = playing(3);
    // One short of twenty, so the next find is the one that triggers the save.
    w.m_foundNum = 19;
    PicObject* o = nullptr;
    for (PicObject* p : w.m_objs)
        if (w._isRightObject(p)) o = p;
    ASSERT_NE(o, nullptr);
    // Press and release at the same point make a tap. The find counts at once, but the object
    // stays until its effect has run.
    w.onTouchDown(o->getCenter());
    w.onTouchUp(o->getCenter(), false);
    EXPECT_EQ(w.m_foundNum, 20);
    EXPECT_FALSE(exists("edlv"));  // not while the find fades
    for (int i = 0; i < 35; ++i) EffectManager::getSingleton().update(kStep);
    ASSERT_TRUE(exists("edlv"));
    // Saved after the removal and its refill: the field as it is now.
    const Field now = fieldOf(w);
    // Making this world clears the effects and destroys w, which is why the field was copied
    // first.
    World& b = makeWorld(3, 480, 240);
    ASSERT_TRUE(b.initWithSave());
    EXPECT_TRUE(fieldOf(b) == now);
    EXPECT_EQ(b.m_foundNum, 20);
}

}  // namespace
