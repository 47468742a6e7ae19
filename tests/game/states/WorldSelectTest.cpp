// The world selection, played by swipes and taps on the cards its description shows.
#include <fstream>

#include "engine/SceneManager.h"
#include "game/player/GameRecord.h"
#include "game/states/StateBasicUI.h"
#include "tests/game/states/MenuTestSupport.h"

using namespace Zem;
using json = nlohmann::json;

namespace {

// Plays the world selection (state 3) the way a finger would and reads the outcome back. Most
// tests enter through open(), which fills in the player's record on the start menu before the
// screen is built; the celebration enters with state data, and the first visit through the choice
// of a player. From there the helpers swipe and tap by the positions in the current description.
// Results are judged by that description, the sounds since the last clearSounds(), the record and
// the state number that follows.
class WorldSelectTest : public ZemTest::MenuFixture {
protected:
    // A player at (world, stage) with `unlocked` worlds opens the world selection from the
    // start menu.
    void open(int world, int stage, int unlocked) {
        startAsPlayer();
        PlayerRecord& r = record();
        r.m_curWorld = world;
        r.m_curStage = stage;
        // One entry per unlocked world: with 3, worlds 1 to 3 are open and cards 4 to 14 are
        // locked.
        r.m_worldProgress.assign(size_t(unlocked), 0);
        tapWidget("name", "PlayBtn");
        ASSERT_TRUE(reach(3));
        driver.frames(2);
        // Drops the sounds made on the way in, so a test sees only those of its own touches.
        clearSounds();
    }
    json part() const { return describe()["worldSelect"]; }
    json card(int index) const {
        // The copy must be named: looping straight over part()["cards"] would walk a temporary
        // that is already destroyed.
        const json p = part();
        for (json const& c : p["cards"])
            if (c["index"] == index) return c;
        return nullptr;
    }
    json label(char const* name) const { return find(describe(), "name", name); }
    // A finger drawn sideways across the middle card by dx surface pixels, then lifted.
    void swipe(float dx) {
        // A positive dx draws the finger left and brings up the next higher card: 80 goes from x
        // 280 to 200.
        driver.drag(240 + dx / 2, 80, 240 - dx / 2, 80, 6);
        ASSERT_TRUE(driver.until([](json const& d) { return !d["worldSelect"]["sliding"]; }, 120));
    }
    void swipeTo(int index) {
        // Each swipe is expected to turn one card, so 1 to 5 takes four. The longest way, 0 to 15,
        // takes fifteen; the guard of 20 ends the loop if the strip stops turning.
        for (int guard = 0; guard < 20 && part()["current"] != index; ++guard) swipe(part()["current"] < index ? 80 : -80);
        ASSERT_EQ(part()["current"], index);
    }
    void tapCard() { driver.tapAt(card(part()["current"])); }
    void writeSnapshot() {
        // The stream is a temporary, so the file is written and closed when the statement ends.
        // The text only has to exist; no test goes on to load it.
        std::ofstream(std::string(getUserDocDirectory()) + "/curlv") << "snapshot";
    }
    bool snapshotExists() const {
        return std::filesystem::exists(std::string(getUserDocDirectory()) + "/curlv");
    }
    SceneManager* scene() const {
        return dynamic_cast<StateBasicUI*>(StateManager::getSingleton().currentState())->getSceneManager();
    }
};

TEST_F(WorldSelectTest, CardsBeyondTheUnlockedWorldsAreLocked) {
    open(1, 1, 3);
    json d = part();
    EXPECT_EQ(d["current"], 1);
    ASSERT_EQ(d["cards"].size(), 18u);
    for (json const& c : d["cards"]) {
        const int i = c["index"];
        // Besides worlds 1 to 3, the endless card 0 and the cards from 15 up stay unlocked,
        // whatever the progress.
        EXPECT_EQ(c["locked"], i >= 4 && i <= 14) << i;
        if (c["locked"]) {
            EXPECT_EQ(c["frame"], 2) << i;
        }
    }
    // The current card is the selected one, centred under the lamp.
    EXPECT_EQ(card(1)["frame"], 0);
    EXPECT_EQ(card(1)["x"], 240);
    EXPECT_EQ(card(2)["frame"], 1);
    EXPECT_EQ(label("LevelLabel")["caption"], "Snow World");

    swipeTo(5);
    EXPECT_EQ(label("LevelLabel")["caption"], "Story Locked");
    EXPECT_EQ(card(5)["x"], 240);
    clearSounds();
    tapCard();
    EXPECT_EQ(sounds(), std::vector<unsigned>{52});
    // Gives a wrongly accepted tap time to change the state before the check.
    driver.frames(2);
    EXPECT_EQ(state(), 3);
}

// The state expected after the drag, and the card then current; current is read only when the
// state is still 3.
struct SwipeCase {
    float dx;
    int state;
    int current;
};

// googletest finds this by argument lookup, so it has to stay in the namespace of SwipeCase.
void PrintTo(SwipeCase const& c, std::ostream* os) { *os << "dx=" << c.dx; }

class WorldSelectSwipeTest : public WorldSelectTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(WorldSelectSwipeTest, ASwipeOfFiftyIsATapAndLongerTurnsTheCard) {
    SwipeCase const& c = GetParam();
    open(1, 1, 3);
    // Down on the middle card and up on it again after the strip followed the finger.
    const float x = card(1)["x"];
    // With the card at 240, a dx of 50 runs from 265 to 215 and still opens the map; 51 runs from
    // 265.5 to 214.5 and turns to card 2, -51 to card 0.
    driver.drag(x + c.dx / 2, 80, x - c.dx / 2, 80, 5);
    driver.frames(90);
    EXPECT_EQ(state(), c.state);
    if (c.state == 3) {
        EXPECT_EQ(part()["current"], c.current);
        EXPECT_EQ(card(c.current)["x"], 240);
        EXPECT_EQ(sounds().front(), 50u);
    }
}

INSTANTIATE_TEST_SUITE_P(Distances, WorldSelectSwipeTest,
                         ::testing::Values(SwipeCase{50, 4, 1}, SwipeCase{-50, 4, 1}, SwipeCase{51, 3, 2},
                                           SwipeCase{-51, 3, 0}));

struct SaveCase {
    const char* what;
    int world, stage;
    bool snapshot;
    bool alert;
};

void PrintTo(SaveCase const& c, std::ostream* os) { *os << c.what; }

class WorldSelectSaveTest : public WorldSelectTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(WorldSelectSaveTest, AStorySaveIsOfferedBeforeAWorldStarts) {
    SaveCase const& c = GetParam();
    open(c.world, c.stage, 3);
    // Written after the screen has opened, so the alert shows that the file is looked for later
    // than that.
    if (c.snapshot) writeSnapshot();
    // The world2 row opens on card 2; from here on every row taps world 1.
    swipeTo(1);
    clearSounds();
    tapCard();
    EXPECT_EQ(sounds().front(), 53u);
    if (c.alert) {
        driver.frames(40);
        EXPECT_FALSE(
            find(describe(), "caption", "There is a record. New Story will cause loss of current progress!", "dialog")
                .is_null());
        EXPECT_EQ(state(), 3);
    } else {
        EXPECT_TRUE(reach(4, 5));
        EXPECT_EQ(describe()["levelMap"]["world"], 1);
        EXPECT_EQ(record().m_curStage, 1);
    }
}

// A snapshot, a stage past 1 or a world past 1 is each enough for the alert. The row's text
// becomes part of the test name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Records, WorldSelectSaveTest,
                         ::testing::Values(SaveCase{"fresh", 1, 1, false, false}, SaveCase{"snapshot", 1, 1, true, true},
                                           SaveCase{"stage2", 1, 2, false, true}, SaveCase{"world2", 2, 1, false, true}),
                         [](::testing::TestParamInfo<SaveCase> const& i) { return std::string(i.param.what); });

TEST_F(WorldSelectTest, NewStoryStartsTheChosenWorldAndDropsTheSnapshot) {
    open(2, 4, 3);
    writeSnapshot();
    EXPECT_EQ(label("SmallLevelLabel")["caption"], "Current Level:4");
    swipeTo(3);
    // The stage line belongs to the record's own world 2, so it is blank over card 3.
    EXPECT_EQ(label("SmallLevelLabel")["caption"], "");
    tapCard();
    answerDialog("New Story");
    EXPECT_TRUE(reach(4));
    EXPECT_FALSE(snapshotExists());
    EXPECT_EQ(record().m_curStage, 1);
    EXPECT_EQ(record().m_curWorld, 3);
    EXPECT_EQ(describe()["levelMap"]["world"], 3);
}

TEST_F(WorldSelectTest, LoadAndContinuePlaysTheRecordsStage) {
    open(2, 4, 3);
    swipeTo(3);
    tapCard();
    // The chosen card 3 is ignored: play starts directly at the record's world 2, stage 4, without
    // the map.
    answerDialog("Load & Continue");
    EXPECT_TRUE(reach(2));
    EXPECT_EQ(record().m_curWorld, 2);
    EXPECT_EQ(record().m_curStage, 4);
    EXPECT_FALSE(describe()["world"].is_null());
}

TEST_F(WorldSelectTest, TheEndlessCardAndThePlaceholders) {
    open(1, 1, 1);
    // Set while the screen is already open; the label picks it up when the strip arrives at card
    // 0.
    record().m_endlessMaxScore = 12;
    swipeTo(0);
    EXPECT_EQ(label("LevelLabel")["caption"], "Endless Mode");
    EXPECT_EQ(label("SmallLevelLabel")["caption"], "Record:12");
    // The placeholder at the right end asks for an advertisement and shows no title.
    const int ads = calls("showAds");
    swipeTo(15);
    // Passing cards 1 to 14 asks for nothing; only the arrival at 15 adds a call.
    EXPECT_EQ(calls("showAds"), ads + 1);
    EXPECT_TRUE(label("LevelLabel").is_null());
    clearSounds();
    tapCard();
    EXPECT_EQ(sounds(), std::vector<unsigned>{51});
    // Past the ends the strip does not go.
    swipe(80);
    EXPECT_EQ(part()["current"], 15);

    swipeTo(0);
    tapCard();
    EXPECT_TRUE(reach(2));
    EXPECT_EQ(describe()["world"]["levelType"], 3);
}

struct CelebrationCase {
    int data, world, from;
};

void PrintTo(CelebrationCase const& c, std::ostream* os) { *os << "data=" << c.data; }

class WorldSelectCelebrationTest : public WorldSelectTest, public ::testing::WithParamInterface<CelebrationCase> {};

TEST_P(WorldSelectCelebrationTest, AFinishedWorldSlidesOnAndOpensTheNextMap) {
    CelebrationCase const& c = GetParam();
    startAsPlayer();
    record().m_curWorld = c.world;
    // World 1 follows world 14, so that row needs all 14 worlds unlocked; the other has just
    // gained its third.
    record().m_worldProgress.assign(c.world == 1 ? 14 : 3, 0);
    clearSounds();
    StateManager::getSingleton().newSetState(3, stateDataFromInt(c.data), false, true);
    driver.frames(1);
    EXPECT_EQ(sounds(), std::vector<unsigned>{50});
    // After one frame the strip has moved 8: going from 2 to 3, card 2 is at 232; going from 14
    // back to 1, card 14 is at 248.
    EXPECT_EQ(card(c.from)["x"].get<float>(), c.world > c.from ? 240 - 8 : 240 + 8);
    // A world just unlocked shows locked until the stars open it.
    EXPECT_EQ(card(c.world)["frame"], c.data == 11 ? 2 : 1);
    EXPECT_TRUE(label("LevelLabel").is_null());
    // Touches wait for the celebration.
    driver.tap(240, 80);
    ASSERT_TRUE(driver.until([&](json const& d) { return d["worldSelect"]["celebration"] == 1; }, 14 * 30 * 2));
    EXPECT_EQ(card(c.world)["x"], 240);
    EXPECT_FALSE(label("LevelLabel").is_null());
    clearSounds();
    // The pause before the stars is 30 frames for data 11 and 6 for 12. It is checked from both
    // sides: silent one frame short of it, then phase 2 within two frames.
    const int wait = c.data == 11 ? 30 : 6;
    driver.frames(wait - 1);
    EXPECT_TRUE(sounds().empty());
    ASSERT_TRUE(driver.until([](json const& d) { return d["worldSelect"]["celebration"] == 2; }, 2));
    EXPECT_EQ(sounds(), std::vector<unsigned>{113});
    EXPECT_EQ(card(c.world)["frame"], 0);
    EXPECT_EQ(scene()->getParticleSystems().size(), 1u);
    // 118 frames into the stars the selection must still be up; the map follows shortly after.
    driver.frames(4 * 30 - 2);
    EXPECT_EQ(state(), 3);
    EXPECT_TRUE(reach(4, 4));
    EXPECT_EQ(describe()["levelMap"]["world"], c.world);
}

// After world 2 (world 3 unlocked), and after world 14 (round to world 1).
INSTANTIATE_TEST_SUITE_P(Worlds, WorldSelectCelebrationTest,
                         ::testing::Values(CelebrationCase{11, 3, 2}, CelebrationCase{12, 1, 14}));

TEST_F(WorldSelectTest, TheWelcomeGiftAndTheSwipeHintComeOnce) {
    // Without this key the swipe hint is still due.
    settings.erase("ShowMsgLeft");
    start();
    choosePlayer();
    ASSERT_TRUE(reach(3));
    driver.frames(40);
    EXPECT_FALSE(find(describe(), "caption",
                      "Welcome to Spyglade World! We send you 500 coins and some Magic Items, just enjoy yourself!",
                      "dialog")
                     .is_null());
    answerDialog("OK");
    EXPECT_EQ(record().m_coin, 500);
    EXPECT_EQ(record().m_isNew, 0);
    // Saved: the save file holds the gift.
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(fileWriter().readAll(getUserDocFileName("player.rd"), bytes));
    // Built without loading, so the coins compared below can come only from the bytes just read.
    PlayerRecord reread{PlayerRecord::NoLoad{}};
    SavedMissions missions;
    ASSERT_TRUE(reread.decodeSaveFile(bytes.data(), bytes.size(), missions));
    EXPECT_EQ(reread.m_coin, 500);

    // No hint on the first visit; on the next one, once.
    auto visit = [&] {
        // Lets an answered dialog finish closing before the button under it is tapped.
        driver.frames(40);
        tapWidget("name", "returnBtn");
        ASSERT_TRUE(reach(1));
        driver.frames(1);
        tapWidget("name", "PlayBtn");
        ASSERT_TRUE(reach(3));
        driver.frames(40);
    };
    visit();
    EXPECT_FALSE(find(describe(), "caption", "Try to swipe left, You can play Endless Mode & more special levels",
                      "dialog")
                     .is_null());
    EXPECT_EQ(settings["ShowMsgLeft"], "1");
    answerDialog("OK");
    visit();
    EXPECT_TRUE(describe()["dialog"].is_null());
}

TEST_F(WorldSelectTest, ResetProgressLeavesNoRecordToResume) {
    open(2, 3, 3);
    writeSnapshot();
    NativeInfo::reset();
    tapWidget("name", "returnBtn");
    ASSERT_TRUE(reach(1));
    driver.frames(1);
    choosePlayer();
    ASSERT_TRUE(reach(3));
    // The reset makes the player new again, so the welcome gift has to be answered before a card
    // can be tapped.
    answerDialog("OK");
    driver.frames(40);
    tapCard();
    // World 2, stage 3 and the snapshot would each have raised the alert; the map opening directly
    // shows that neither is left.
    EXPECT_TRUE(reach(4, 5));
    EXPECT_EQ(describe()["levelMap"]["world"], 1);
}

}  // namespace
