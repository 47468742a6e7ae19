// The pause menu and a dialog over the play screen, end to end: the game started on the
// offscreen surface with the pack and played by touches found through the world description.
#include <string>

#include "app/Entries.h"
#include "app/Seed.h"
#include "engine/services/HostBridge.h"
#include "game/player/PlayerRecord.h"
#include "game/states/DescribeWorld.h"
#include "game/states/StateManager.h"
#include "game/ui/MessageUI.h"
#include "game/ui/ModuleUI.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TestSupport.h"

using namespace Zem;
using json = nlohmann::json;

namespace {

class DialogPlayTest : public ZemTest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StateManager::getSingleton().newSetState(2, nullptr, false, true);
        driver.frames(1);
        // The pre-start screen waits for the player; on first play the tutorial follows.
        ASSERT_TRUE(driver.startLevel());
        ASSERT_TRUE(driver.closeTutorial());
    }
    // A visible widget of the screen's window by picture, or null.
    static json const* byPicture(json const& d, std::string const& picture) {
        for (auto const& w : d["window"])
            if (w.value("picture", "") == picture) return &w;
        return nullptr;
    }
    // A visible widget of the active dialog by caption, or null.
    static json const* dialogWidget(json const& d, std::string const& caption) {
        if (d["dialog"].is_null()) return nullptr;
        for (auto const& w : d["dialog"]["widgets"])
            if (w["caption"] == caption) return &w;
        return nullptr;
    }

};

TEST_F(DialogPlayTest, ThePauseMenuPausesBuysAndResumes) {
    json d = driver.describe();
    EXPECT_TRUE(d["dialog"].is_null());
    EXPECT_EQ(ZemTest::PlayDriver::widget(d, "PauseMenu_ContinueBtn"), nullptr);  // built hidden
    ASSERT_NE(ZemTest::PlayDriver::widget(d, "PauseBtn0"), nullptr);
    driver.tapAt(*ZemTest::PlayDriver::widget(d, "PauseBtn0"));
    d = driver.describe();
    EXPECT_FALSE(d["world"]["active"]);
    json const* resume = ZemTest::PlayDriver::widget(d, "PauseMenu_ContinueBtn");
    ASSERT_NE(resume, nullptr);
    EXPECT_EQ((*resume)["caption"], "Continue");
    EXPECT_EQ(ZemTest::PlayDriver::widget(d, "PauseBtn0"), nullptr);
    saveShot("pause-over-play");

    PlayerRecord& r = *PlayerRecord::getInstance();
    r.m_coin = 200;
    const int eyes = r.m_eyeItemNum;
    json const* buyEye = byPicture(d, "item/fastBuy1.png");
    ASSERT_NE(buyEye, nullptr);
    driver.tapAt(*buyEye);
    EXPECT_EQ(r.m_coin, 0);
    EXPECT_EQ(r.m_eyeItemNum, eyes + 1);
    driver.tapAt(*byPicture(driver.describe(), "item/fastBuy1.png"));  // nothing left to pay with
    EXPECT_EQ(r.m_eyeItemNum, eyes + 1);

    const float clock = driver.describe()["world"]["timeLeft"];
    driver.frames(30);
    EXPECT_EQ(driver.describe()["world"]["timeLeft"].get<float>(), clock);  // paused
    driver.tapAt(*ZemTest::PlayDriver::widget(driver.describe(), "PauseMenu_ContinueBtn"));
    d = driver.describe();
    EXPECT_TRUE(d["world"]["active"]);
    EXPECT_EQ(ZemTest::PlayDriver::widget(d, "PauseMenu_ContinueBtn"), nullptr);
    EXPECT_NE(ZemTest::PlayDriver::widget(d, "PauseBtn0"), nullptr);
}

TEST_F(DialogPlayTest, ADialogOverThePlayfieldTakesEveryTouchUntilItIsClosed) {
    const json pause = *ZemTest::PlayDriver::widget(driver.describe(), "PauseBtn0");
    ModuleUI::addModuleUI(new MessageUI("Well done"), true);
    json d = driver.describe();
    ASSERT_FALSE(d["dialog"].is_null());
    EXPECT_FALSE(d["dialog"]["shown"]);
    driver.tapAt(pause);  // under the backdrop: the playfield does not pause
    EXPECT_TRUE(driver.describe()["world"]["active"]);
    ASSERT_TRUE(driver.until([](json const& j) { return j["dialog"]["shown"] == true; }, 40));
    d = driver.describe();
    json const* ok = dialogWidget(d, "OK");
    ASSERT_NE(ok, nullptr);
    EXPECT_NE(dialogWidget(d, "Well done"), nullptr);
    // Centred on the screen (the surface is the design size here).
    EXPECT_NEAR((*ok)["x"].get<float>(), kWidth / 2.0f, 1.0f);
    driver.tapAt(pause);
    EXPECT_TRUE(driver.describe()["world"]["active"]);
    saveShot("dialog-over-play");
    driver.tapAt(*ok);
    ASSERT_TRUE(driver.until([](json const& j) { return j["dialog"].is_null(); }, 40));
    driver.tapAt(pause);
    EXPECT_FALSE(driver.describe()["world"]["active"]);
}

}  // namespace
