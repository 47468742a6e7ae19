// The host's own screens driven by the input script, in process, over the real entries,
// catalogues and record: what opens them, what their buttons change, what they refuse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Entries.h"
#include "engine/Director.h"
#include "game/player/PlayerRecord.h"
#include "game/states/StateManager.h"
#include "hosts/common/ControlLoop.h"
#include "hosts/common/InputScript.h"
#include "hosts/common/ScreenModel.h"
#include "platform/HostScreens.h"
#include "platform/entries/HostEntries.h"
#include "tests/support/TestSupport.h"

using namespace Zem;
using namespace ZemHost;

namespace {

// Order of the state's update and render and the frame host's present, shared by both classes
// below so that a test can compare whole frames.
std::vector<std::string> g_calls;

// The first screen: a touch released on it opens the store on tab 1, as the menu's button.
class StoreButtonState : public IState {
public:
    void onEnterState(void*) override {}
    void onExitState() override {}
    void update(float) override { g_calls.push_back("update"); }
    void render() override { g_calls.push_back("render"); }
    void retainResource() override {}
    void releaseResource() override {}
    void onTouchDown(int, int) override {}
    void onTouchUp(int, int) override { presentStoreUI(1, nullptr); }
    void onTouchMove(int, int) override {}
    void onKeyDown(unsigned char) override {}
    void onKeyUp(unsigned char) override {}
};

class OneStateFactory : public IStateFactory {
public:
    // Id 1 is the only state there is; any other id gives null.
    IState* createStateById(int id, void*) override { return id == 1 ? new StoreButtonState : nullptr; }
};

// Stands in for a window: it notes each present, never reports a lost context, and claims success
// for a screenshot without writing one.
class QuietHost : public IFrameHost {
public:
    void present() override { g_calls.push_back("present"); }
    bool loseContext() override { return false; }
    bool screenshot(const std::string&) override { return true; }
};

class ScreenModelTest : public ZemTest::GLFixture {
protected:
    // The language is set before the states, the handlers and the native start, so all of them run
    // under it. language() is virtual, and the derived fixtures choose theirs through it. The
    // clears come last, so that whatever start-up recorded does not count in a test.
    void SetUp() override {
        GLFixture::SetUp();
        system.setLanguage(language());
        StateManager::create(new OneStateFactory);
        model.registerHandlers(host, true);
        nativeInit(480, 320);
        g_calls.clear();
        log.clear();
    }
    virtual int language() const { return 0; }

    // Runs the script to frame `frames`; false with the runner's error.
    bool play(const std::string& text, int frames) {
        // Each play() uses a new FrameRunner, so frame numbers in a script start again at 1, while
        // the model, its open screen and the player's record carry over from the previous call.
        // Both a parse error and a run error end up in lastError.
        std::vector<InputEvent> events;
        std::string error;
        if (!parseInputScript(text, events, error)) {
            lastError = error;
            return false;
        }
        FrameRunner runner(frameHost, events);
        runner.attachScreens(&model);
        bool ok = runner.run(frames);
        lastError = runner.lastError();
        return ok;
    }
    static PlayerRecord& record() { return *PlayerRecord::getInstance(); }
    // The type is used directly as the index, so this relies on the model listing skills in type
    // order and on the type being within the list.
    const SkillEntry& skill(int type) const { return model.skills()[static_cast<size_t>(type)]; }

    ScreenModel model;
    QuietHost frameHost;
    std::string lastError;
};

class ChineseScreensTest : public ScreenModelTest {
protected:
    int language() const override { return 1; }
};

// Simplified (1) and Traditional (2) Chinese.
class TranslatedScreensTest : public ScreenModelTest, public ::testing::WithParamInterface<int> {
protected:
    int language() const override { return GetParam(); }
};

using Calls = std::vector<std::string>;

}  // namespace

// A frame behind an open screen still presents but neither updates nor renders. The close on frame
// 6 acts before that frame's update, so the frame is a full one again.
TEST_F(ScreenModelTest, TheGameOpensAScreenAfterItsFrameAndIsPausedUntilItCloses) {
    // The tap's release on frame 3 asks for the store; frames 4 and 5 are behind it.
    ASSERT_TRUE(play("2 tap 100 40\n6 screen close\n", 6));
    EXPECT_EQ(g_calls, (Calls{"update", "render", "present", "update", "render", "present",  // frames 1, 2
                              "update", "render", "present",                                // 3: asks
                              "present", "present",                                         // 4, 5: in front
                              "update", "render", "present"}));                             // 6: closed
    EXPECT_TRUE(log.contains("screens", "store opens (1)"));
    EXPECT_TRUE(log.contains("App", "Load s1"));  // the store list was rebuilt for it
    // One pause for the whole time the screen is open, not one for each frame behind it.
    EXPECT_EQ(log.count("Start Pause"), 1);
    EXPECT_FALSE(model.inFront());
    EXPECT_FALSE(Director::getSingleton().isPaused());
}

TEST_F(ScreenModelTest, StoreEntriesComeFromTheEntries) {
    model.openFromHost(Screen::Store, 0);
    ASSERT_EQ(model.current(), Screen::Store);
    // An ASSERT, because the lines below index into the list and must not run on a shorter one.
    ASSERT_GE(model.store().size(), 35u);
    const StoreEntry& eye = model.store()[0];
    EXPECT_EQ(eye.picture, "store/item1.png");
    EXPECT_EQ(eye.board, "store/board.png");
    EXPECT_EQ(eye.price, "200");
    EXPECT_EQ(eye.count, "X1");
    EXPECT_EQ(eye.action, "Buy");
    EXPECT_TRUE(eye.coins && !eye.character && !eye.done);
    const StoreEntry& first = model.store()[10];
    EXPECT_TRUE(first.character);
    EXPECT_EQ(first.picture, "boss/1.png");
    EXPECT_EQ(first.action, "Unlock");
    // The characters find their entries in the list's order.
    EXPECT_EQ(model.characters()[0].storeIndex, 10);
    // The offset is constant: position 0 is at store index 10, so position 21 is at 10 + 21 = 31.
    EXPECT_EQ(model.characters()[21].storeIndex, 31);
    EXPECT_EQ(model.characters()[15].price, "77777");
    EXPECT_EQ(model.texts().title, "Store");
}

TEST_F(ChineseScreensTest, NewPlayerPurchaseRefusalAndUpgradeToTheMaximum) {
    ASSERT_TRUE(play("2 screen open new\n"
                     "3 screen new 3 小明 二号\n"
                     "4 screen open store\n"
                     "5 screen store buy 5\n",  // six eye items for 1000 coins, with none
                     5))
        << lastError;
    // The name is the rest of the script line after the icon number, so its space is kept.
    EXPECT_EQ(record().m_name, "小明 二号");
    EXPECT_EQ(record().m_iconId, 3);
    EXPECT_EQ(record().m_unlockedPlayers, std::vector<int>{3});
    EXPECT_EQ(model.texts().title, "商店");
    EXPECT_EQ(model.texts().message, "金币不足");
    // The refused purchase changed nothing: 5 is the number held before it, and the pack would
    // have made it 11.
    EXPECT_EQ(record().m_eyeItemNum, 5);
    EXPECT_EQ(model.coins(), 0);

    // Coins from the host (its reward wall, say), then the same purchase.
    NativeInfo::getMyID(100000);
    // The store is still open from the script before, so frame 1 can buy without opening it.
    ASSERT_TRUE(play("1 screen store buy 5\n"
                     "2 screen close\n"
                     "3 screen open player 1\n"
                     "4 screen skill upgrade 4\n5 screen skill upgrade 4\n6 screen skill upgrade 4\n"
                     "7 screen skill upgrade 4\n8 screen skill upgrade 4\n9 screen skill upgrade 4\n",
                     9))
        << lastError;
    EXPECT_EQ(record().m_eyeItemNum, 11);
    // Six upgrades lead to level 6, so the skill began at 0.
    EXPECT_EQ(record().getSkillLevel(4), 6);
    // 1000 for the pack, then 500 x (1 + 2 + 4 + 10 + 30 + 80) for the skill.
    EXPECT_EQ(record().m_coin, 100000 - 1000 - 63500);
    EXPECT_EQ(model.coins(), record().m_coin);
    EXPECT_TRUE(skill(4).atMax);
    EXPECT_EQ(skill(4).cost, "^_^");
    EXPECT_EQ(skill(4).level, "6/最多:6");
    EXPECT_EQ(skill(4).description, "技能已达到最高等级");
    EXPECT_TRUE(model.texts().message.empty());

    // A seventh upgrade is refused by the screen, yet the script itself succeeds: a refusal shows
    // in the message and the log, not as a script error. The coins stay at 35500.
    ASSERT_TRUE(play("1 screen skill upgrade 4\n", 1));
    EXPECT_EQ(model.texts().message, "技能已达到最高等级");
    EXPECT_EQ(record().m_coin, 100000 - 1000 - 63500);
    EXPECT_TRUE(log.contains("screens", "upgrade 4: 2 (coins 35500 -> 35500)"));
}

TEST_P(TranslatedScreensTest, EveryTextTheScreensShowIsInTheLanguage) {
    // A text left in English is plain ASCII: every translated one holds Chinese characters.
    std::vector<std::string> english;
    auto expectTranslated = [&](const std::string& text, const std::string& what) {
        // Unused fields are empty and are passed over, so a text that must be present needs its
        // own check, as the messages below have.
        if (text.empty()) return;
        // The bytes are read as unsigned because a plain char may be signed, and then no value
        // would reach 0x80. One such byte is enough: "Store" is recorded as untranslated, while a
        // text mixing Latin and Chinese passes.
        for (unsigned char c : text)
            if (c >= 0x80) return;
        english.push_back(what + ": " + text);
    };
    auto screenTexts = [&](const char* screen) {
        const ScreenTexts& t = model.texts();
        const std::string s = std::string(screen) + " ";
        // The pairs hold pointers to the fields, with a label that tells in a failure which field
        // of which screen was left in English.
        for (const auto& field : {std::make_pair("title", &t.title), std::make_pair("coins", &t.coins),
                                  std::make_pair("close", &t.close), std::make_pair("message", &t.message),
                                  std::make_pair("name", &t.name), std::make_pair("start", &t.start),
                                  std::make_pair("characters tab", &t.charactersTab),
                                  std::make_pair("skills tab", &t.skillsTab),
                                  std::make_pair("player line", &t.playerLine),
                                  std::make_pair("items line", &t.itemsLine), std::make_pair("choose", &t.choose),
                                  std::make_pair("in use", &t.inUse), std::make_pair("unlock", &t.unlock),
                                  std::make_pair("upgrade", &t.upgrade)})
            expectTranslated(*field.second, s + field.first);
    };

    ASSERT_TRUE(play("1 screen open new\n", 1)) << lastError;
    screenTexts("new");
    for (const CharacterEntry& c : model.characters()) expectTranslated(c.info, "new character");
    // An ASCII name, so that the player line shows only what the game translates.
    ASSERT_TRUE(play("1 screen new 3 Eve\n2 screen open store\n3 screen store buy 0\n", 3)) << lastError;
    // Without this, a missing message would count as translated, since empty texts are skipped.
    ASSERT_FALSE(model.texts().message.empty());  // too few coins
    screenTexts("store");
    for (const StoreEntry& e : model.store()) {
        expectTranslated(e.title, "store title");
        expectTranslated(e.subtitle, "store subtitle");
        expectTranslated(e.action, "store action");
    }
    ASSERT_TRUE(play("1 screen close\n2 screen open player\n3 screen player unlock 3\n", 3)) << lastError;
    ASSERT_FALSE(model.texts().message.empty());  // character 3 is unlocked already
    screenTexts("player");
    for (const CharacterEntry& c : model.characters()) expectTranslated(c.info, "player character");
    for (const SkillEntry& k : model.skills()) {
        expectTranslated(k.name, "skill name");
        expectTranslated(k.level, "skill level");
        expectTranslated(k.description, "skill description");
    }
    // Comparing the whole list makes one failure print every text left in English, instead of
    // stopping at the first.
    EXPECT_EQ(english, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Chinese, TranslatedScreensTest, ::testing::Values(1, 2));

// Choosing a locked character and unlocking an owned one are both refused without failing the
// script. Only the first unlock costs coins: 10000 - 9999 leaves 1.
TEST_F(ScreenModelTest, CharactersAreUnlockedAndChosen) {
    NativeInfo::getMyID(10000);
    ASSERT_TRUE(play("1 screen open player\n"
                     "2 screen player choose 7\n"   // not unlocked: nothing
                     "3 screen player unlock 7\n"   // 9999
                     "4 screen player unlock 7\n"   // already
                     "5 screen player choose 7\n",
                     5))
        << lastError;
    EXPECT_EQ(record().m_unlockedPlayers, std::vector<int>{7});
    EXPECT_EQ(record().m_coin, 1);
    EXPECT_EQ(record().m_iconId, 7);
    // Frame 4's refused unlock leaves no message behind once the choice on frame 5 succeeds.
    EXPECT_EQ(model.texts().message, "");
    // Characters are numbered from 1 and the list from 0, so character 7 is at index 6.
    const CharacterEntry& c = model.characters()[6];
    EXPECT_TRUE(c.unlocked && c.current);
    EXPECT_TRUE(log.contains("screens", "choose 7: 0 (coins 10000 -> 10000)"));
    EXPECT_TRUE(log.contains("screens", "unlock 7: 2 (coins 1 -> 1)"));
}

TEST_F(ScreenModelTest, CommandsForAScreenThatIsNotOpenFail) {
    struct Case {
        const char* script;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"1 screen store buy 2\n", "line 1: screen store: the store screen is not open"},
        {"1 screen open store\n2 screen skill upgrade 0\n", "line 2: screen skill: the player screen is not open"},
        {"1 screen new 3 Eve\n", "line 1: screen new: the new screen is not open"},
        {"1 screen close\n", "line 1: screen close: no screen is open"},
        {"1 screen open shop\n", "line 1: screen open: unknown screen 'shop' (new, store, store-item, player)"},
        {"1 screen open store x\n", "line 1: screen open: expects a number after 'store'"},
        {"1 screen open new\n2 screen new 23 Eve\n", "line 2: screen new: the new player was refused"},
        {"1 screen open store\n2 screen shot s.png\n", "line 2: screen shot: no window shows the screens in this run"},
        {"1 screen dance\n", "line 1: screen dance: unknown screen command 'dance' (open, close, new, store buy, "
                             "player choose, player unlock, skill upgrade, shot)"},
        {"1 screen\n", "line 1: screen expects a command"},
    };
    // Two frames are enough, as no script here goes beyond frame 2. The expected errors name the
    // script line, not the frame.
    for (const Case& c : cases) {
        EXPECT_FALSE(play(c.script, 2)) << c.script;
        EXPECT_EQ(lastError, c.error) << c.script;
        // The model is shared by all cases, and some leave a screen open. Without this, the store
        // opened by the second case would let "screen close" succeed where an error is expected.
        model.close();
    }
    EXPECT_EQ(record().m_coin, 0);
}

TEST_F(ScreenModelTest, ControlAnswersScreenCommandsWithTheOpenScreen) {
    FrameRunner runner(frameHost);
    ControlLoop control(runner, frameHost);
    // Asked before attachScreens on purpose: until then the runner has no screens to answer for.
    EXPECT_EQ(control.execute("screen"), "error no host screens in this run");
    runner.attachScreens(&model);
    NativeInfo::getMyID(250);
    struct Exchange {
        const char* command;
        std::string answer;
    };
    // The exchanges build on each other. The first purchase takes 200 of the 250 coins, and the
    // second is refused with 50 left. Screen commands run no frames themselves, so "step 2" ends
    // at frame 2.
    for (const Exchange& e : {Exchange{"screen", "ok screen none"},
                              Exchange{"screen open store", "ok screen store page 0 coins 250"},
                              Exchange{"screen store buy 0", "ok screen store page 0 coins 50"},
                              Exchange{"screen store buy 0", "ok screen store page 0 coins 50 message \"No Enough Coin\""},
                              Exchange{"step 2", "ok frame=2"},
                              Exchange{"screen skill upgrade 1", "error screen skill: the player screen is not open"},
                              Exchange{"screen close", "ok screen none"}})
        EXPECT_EQ(control.execute(e.command), e.answer) << e.command;
    // One item more than the 5 a new record holds: only the first of the two purchases went
    // through.
    EXPECT_EQ(record().m_eyeItemNum, 6);
    // The two frames stepped behind the store drew nothing.
    EXPECT_EQ(g_calls, (Calls{"present", "present"}));
}
