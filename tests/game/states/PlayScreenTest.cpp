// The play screen end to end: the game started on the offscreen surface with the pack, a
// story level built and shown, and played by touches found through the world description.
#include <GLES/gl.h>

#include <set>
#include <string>

#include "app/Entries.h"
#include "app/Seed.h"
#include "engine/services/Platform.h"
#include "game/states/DescribeWorld.h"
#include "game/states/StateManager.h"
#include "engine/services/HostBridge.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TestSupport.h"

using namespace Zem;
using json = nlohmann::json;

namespace {

class PlayScreenTest : public ZemTest::GameFixture {
protected:
    // Opens the play screen with the data word and waits out the count-down.
    json play(int data) {
        StateManager::getSingleton().newSetState(2, stateDataFromInt(data), false, true);
        driver.frames(1);
        json d = driver.describe();
        EXPECT_EQ(d["state"], 2);
        EXPECT_EQ(d["world"]["mode"], "begin");
        // The pre-start screen waits for the player; then the count-down, and on first play
        // the tutorial.
        EXPECT_TRUE(driver.startLevel());
        EXPECT_TRUE(driver.closeTutorial());
        return driver.describe();
    }
    static int count(json const& d, int slot) {
        for (auto const& o : d["world"]["objectives"])
            if (o["slot"] == slot) return o["count"];
        return -1;
    }
    // Share of surface pixels that are not black.
    double litShare() const {
        std::vector<unsigned char> px(size_t(kWidth) * kHeight * 4);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        size_t lit = 0;
        for (size_t i = 0; i < px.size(); i += 4) lit += (px[i] | px[i + 1] | px[i + 2]) != 0;
        return double(lit) / (px.size() / 4);
    }

};

TEST_F(PlayScreenTest, StoryLevelIsBuiltShownAndPlayedTapByTap) {
    json d = play(0);
    ASSERT_FALSE(d["world"]["objects"].empty());
    ASSERT_FALSE(d["world"]["objectives"].empty());
    // An ordinary level starts with ordinary pictures only, none locked.
    for (auto const& o : d["world"]["objects"]) {
        EXPECT_EQ(o["type"], "normal");
        EXPECT_FALSE(o["locked"]);
    }
    // The field and the HUD are drawn.
    EXPECT_GT(litShare(), 0.8);
    ASSERT_NE(ZemTest::PlayDriver::widget(d, "TimeLabel0"), nullptr);
    EXPECT_EQ((*ZemTest::PlayDriver::widget(d, "TimeLabel0"))["caption"], "01:00");
    saveShot("play-screen");

    // A right tap: the objective asks for one picture fewer.
    d = driver.scrollToAnswer(d);
    auto right = ZemTest::PlayDriver::answering(d);
    ASSERT_FALSE(right.empty());
    int slot = -1;
    for (auto const& o : d["world"]["objectives"])
        for (auto const& t : right[0]["tags"])
            if (t == o["tag"]) slot = o["slot"];
    const int before = count(d, slot);
    driver.tapAt(right[0]);
    d = driver.describe();
    EXPECT_EQ(d["world"]["found"], 1);
    EXPECT_EQ(d["world"]["wrongTaps"], 0);
    EXPECT_EQ(count(d, slot), before - 1 > 0 ? before - 1 : -1);

    // A wrong tap costs time.
    auto wrong = ZemTest::PlayDriver::answeringNothing(d);
    ASSERT_FALSE(wrong.empty());
    const float time = d["world"]["timeLeft"];
    driver.tapAt(wrong[0]);
    d = driver.describe();
    EXPECT_EQ(d["world"]["wrongTaps"], 1);
    EXPECT_LT(d["world"]["timeLeft"].get<float>(), time - 1);

    // A drag scrolls the field and is no tap.
    driver.drag(400, 160, 100, 160, 10);
    d = driver.describe();
    EXPECT_GT(d["world"]["camera"]["x"].get<float>(), 100);
    EXPECT_EQ(d["world"]["wrongTaps"], 1);
    EXPECT_EQ(d["world"]["found"], 1);

    // The description changes nothing: describing twice gives the same text.
    EXPECT_EQ(describeWorld(), describeWorld());
}

TEST_F(PlayScreenTest, EndlessDataBuildsAnEndlessField) {
    json d = play(10);
    EXPECT_EQ(d["world"]["levelType"], 3);
    EXPECT_EQ(d["world"]["field"]["width"], 3360);
    // The stage board is hidden in endless play; its label shows the finds.
    auto const* stage = ZemTest::PlayDriver::widget(d, "StageLabel0");
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ((*stage)["caption"], "0/MAX:0");
}

}  // namespace

namespace {

TEST_F(PlayScreenTest, StoryLevelIsPlayedToAWin) {
    json d = play(0);
    const int stages = d["world"]["maxStage"];
    const int taps = driver.playToTheEnd(60)["world"]["found"];
    d = driver.describe();
    EXPECT_EQ(d["world"]["mode"], "win") << "nothing to find at stage " << d["world"]["stage"];
    EXPECT_EQ(d["world"]["stage"], stages);
    EXPECT_EQ(d["world"]["wrongTaps"], 0);
    EXPECT_EQ(d["world"]["found"], taps);
    // Won: taps change nothing any more.
    auto any = d["world"]["objects"][0];
    driver.tapAt(any);
    EXPECT_EQ(driver.describe()["world"]["found"], taps);
}

TEST_F(PlayScreenTest, WrongTapsRunTheClockOutAndATapEndsTheLastChance) {
    json d = play(0);
    int taps = 0;
    while (d["world"]["mode"] == "play" && taps < 20) {
        auto wrong = ZemTest::PlayDriver::answeringNothing(d);
        ASSERT_FALSE(wrong.empty());
        driver.tapAt(wrong[taps % wrong.size()]);
        ++taps;
        driver.frames(16);  // the cross lets go of the picture
        d = driver.describe();
    }
    // 60 s at 7 s a wrong tap: nine taps (the clock runs at half the frame step meanwhile).
    EXPECT_EQ(taps, 9);
    EXPECT_EQ(d["world"]["mode"], "pre-lose");
    EXPECT_EQ(d["world"]["wrongTaps"], 9);
    // The last chance points at a picture to find; a tap anywhere ends it.
    driver.tap(240, 160);
    EXPECT_EQ(driver.describe()["world"]["mode"], "lose");
}

}  // namespace

namespace {

// Every picture's place in the field (its surface centre plus the view's scroll; the
// surface is the design size here), turn and tags, to the hundredth.
std::multiset<std::string> fieldOf(json const& d) {
    std::multiset<std::string> out;
    const float scroll = d["world"]["camera"]["x"];
    for (auto const& o : d["world"]["objects"])
        out.insert(createStringFromFormat("%.2f,%.2f,%.2f,", o["x"].get<float>() + scroll, o["y"].get<float>(),
                                          o["rotation"].get<float>()) +
                   o["tags"].dump());
    return out;
}

// The two ways a level is left without its end: the host sends the game to the background,
// or the player presses the back key (the host then asks whether to quit).
class PlayScreenLeftTest : public PlayScreenTest, public testing::WithParamInterface<bool> {};

TEST_P(PlayScreenLeftTest, LevelLeftMidPlayResumesWhereItWas) {
    const bool backKey = GetParam();
    json d = play(0);
    d = driver.scrollToAnswer(d);
    auto right = ZemTest::PlayDriver::answering(d);
    ASSERT_FALSE(right.empty());
    driver.tapAt(right[0]);
    driver.frames(40);  // the find is taken out and refilled
    d = driver.describe();
    // The snapshot is written.
    if (backKey) {
        nativeKeyDown(4);
    } else {
        nativeOnPause();
        nativeOnResume();
    }
    // The screen is opened again (the next launch): the saved level comes back in play.
    StateManager::getSingleton().newSetState(2, stateDataFromInt(0), false, true);
    driver.frames(1);
    json back = driver.describe();
    EXPECT_EQ(back["world"]["mode"], "play");
    EXPECT_EQ(back["world"]["objectives"], d["world"]["objectives"]);
    EXPECT_EQ(back["world"]["found"], d["world"]["found"]);
    EXPECT_NEAR(back["world"]["timeLeft"].get<float>(), d["world"]["timeLeft"].get<float>(), 0.05);
    // The view starts at the left edge again; the pictures lie where they lay.
    EXPECT_EQ(back["world"]["camera"]["x"], 0);
    EXPECT_EQ(fieldOf(back), fieldOf(d));
}

INSTANTIATE_TEST_SUITE_P(BackgroundOrBackKey, PlayScreenLeftTest, testing::Values(false, true),
                         [](testing::TestParamInfo<bool> const& info) {
                             return std::string(info.param ? "BackKey" : "Background");
                         });

}  // namespace
