// The start menu, played by touches on what its description shows.
#include "game/effects/EffectManager.h"
#include "game/states/StateStartMenuNew.h"
#include "game/ui/MessageUI.h"
#include "game/ui/ModuleUI.h"
#include "tests/game/states/MenuTestSupport.h"

using namespace Zem;
using json = nlohmann::json;

namespace {

// Tests here read the screen as JSON from describe() and act on it by touches, so they depend on
// widget names, pictures and positions and not on the menu's own members.
class StartMenuTest : public ZemTest::MenuFixture {
protected:
    // Describes the screen anew at each call. A copy kept in a variable holds the values of that
    // moment and goes stale once frames run.
    json player() const { return describe()["startMenu"]["player"]; }
    // Walks the audio log backwards and returns the newest music start whole, with its path and
    // loop flag, or an empty string if there was none. rfind with position 0 can match at the
    // start of the entry only, which makes it a prefix test.
    std::string lastMusic() const {
        for (auto op = audio.ops.rbegin(); op != audio.ops.rend(); ++op)
            if (op->rfind("playBackgroundMusic ", 0) == 0) return *op;
        return "";
    }
    // The size check has to come first: the sizes are unsigned, so a longer end would wrap the
    // subtraction to a huge offset and compare would throw.
    static bool endsWith(std::string const& s, std::string const& end) {
        return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
    }
};

TEST_F(StartMenuTest, OpensFirstWithItsButtonsAndScene) {
    start();
    json d = describe();
    EXPECT_EQ(d["state"], 1);
    // Only the first entry spells out std::pair. The element type is deduced from it, and the bare
    // braces after it convert to that type.
    for (auto [name, caption] : {std::pair{"PlayBtn", "Story Game"}, {"MultiPlayBtn", "VS Game"}, {"SettingBtn", "Setting"}}) {
        json b = find(d, "name", name);
        ASSERT_FALSE(b.is_null()) << name;
        EXPECT_EQ(b["caption"], caption);
        EXPECT_EQ(b["picture"], "UI/baseBtn.png");
    }
    // The three large buttons stand in a column, 60 units apart, story on top.
    EXPECT_EQ(find(d, "name", "PlayBtn")["x"], 386);
    // y grows downwards, so the lower button minus the upper one gives a positive 60.
    EXPECT_EQ(find(d, "name", "MultiPlayBtn")["y"].get<float>() - find(d, "name", "PlayBtn")["y"].get<float>(), 60);
    // The versus button carries the "new" badge until versus has been opened once.
    EXPECT_FALSE(find(d, "picture", "UI/new.png").is_null());
    EXPECT_EQ(player()["animation"], "Walk");
    // Entering the menu starts its music exactly once, and that start is the last audio call made
    // so far, which is why back() can be checked for the file name.
    EXPECT_EQ(audio.count("playBackgroundMusic"), 1);
    EXPECT_NE(audio.ops.back().find("start.mp3"), std::string::npos);

    // The globe turns 5 degrees a second.
    const float before = d["startMenu"]["globeRotation"];
    // 30 frames make one second here, so the rotation should have grown by 5 degrees. The
    // tolerance covers the rounding summed up over the frames.
    driver.frames(30);
    EXPECT_NEAR(describe()["startMenu"]["globeRotation"].get<float>() - before, 5.0f, 0.01f);
}

// start() alone leaves the player new, while startAsPlayer() in the tests below begins past this
// stage. The same two buttons therefore answer differently here: versus is refused and story goes
// to the host first.
TEST_F(StartMenuTest, ANewPlayerIsSentToTheFirstStartScreen) {
    start();
    json d = describe();
    // No character or store button before the first start.
    EXPECT_TRUE(find(d, "name", "PlayerEditBtn").is_null());
    EXPECT_TRUE(find(d, "name", "CharBtn").is_null());
    EXPECT_FALSE(find(d, "name", "HelpBtn").is_null());

    // Versus is refused with a message for a new player, and the menu stays the current state.
    tapWidget("name", "MultiPlayBtn");
    EXPECT_TRUE(log.contains("MessageBox", ": Please play story game first!"));
    EXPECT_EQ(state(), 1);

    tapWidget("name", "PlayBtn");
    EXPECT_EQ(calls("startFirstView"), 1);
    // State changes are deferred to an update, so these frames give a wrongly made request time to
    // show before the state is checked.
    driver.frames(2);
    EXPECT_EQ(state(), 1);
    // The host's screen answers: the world selection opens.
    choosePlayer();
    EXPECT_TRUE(reach(3));
}

// One player's visit from top to bottom: the buttons a known player gets, the two host screens
// behind them, then versus and story. The steps share one menu, so their order matters: the badge
// check needs the versus tap before it.
TEST_F(StartMenuTest, APlayerSeesTheCharacterButtonAndStoryOpensTheWorlds) {
    startAsPlayer();
    json d = describe();
    json character = find(d, "name", "PlayerEditBtn");
    ASSERT_FALSE(character.is_null());
    EXPECT_EQ(character["picture"], "boss/1.png");
    EXPECT_FALSE(find(d, "name", "CharBtn").is_null());

    // A character chosen in the host's screen shows at once.
    record().setIconId(5);
    // Changing the record does not redraw the button by itself in this test; the notification is
    // sent by hand. The picture follows the icon id, so 5 gives boss/5.png.
    notifyAllUIPlayerRecordChange(RECORD_CHANGE_CHARACTER);
    EXPECT_EQ(find(describe(), "name", "PlayerEditBtn")["picture"], "boss/5.png");

    tapWidget("name", "CharBtn");
    EXPECT_EQ(calls("startStoreView"), 1);
    tapWidget("name", "PlayerEditBtn");
    EXPECT_EQ(calls("startPlayerView"), 1);

    tapWidget("name", "MultiPlayBtn");
    // The tap leaves a lasting mark in the settings. The missing badge further down rests on it,
    // because the menu is built again in between.
    EXPECT_EQ(settings["ClickVS"], "OK");
    driver.frames(2);
    // The versus menu opens.
    EXPECT_EQ(state(), 9);
    // The third argument false lets the state being left go, and the fourth permits entering an id
    // that is already current. The request waits for the next update, hence the frame after it.
    StateManager::getSingleton().newSetState(1, nullptr, false, true);
    driver.frames(1);
    EXPECT_TRUE(find(describe(), "picture", "UI/new.png").is_null());

    tapWidget("name", "PlayBtn");
    EXPECT_TRUE(reach(3));
}

// The hero has two modes, walking and laughing. A tap switches him to the laugh, further taps are
// ignored until it ends, and the globe turns only while he walks.
TEST_F(StartMenuTest, TappingTheHeroLaughsOnceUntilTheLaughEnds) {
    startAsPlayer();
    clearSounds();
    // Taken while he walks and reused for the later taps, so they land on the same spot whatever
    // his state is by then.
    json p = player();
    driver.tapAt(p);
    EXPECT_EQ(player()["animation"], "Idle");
    EXPECT_TRUE(player()["tapped"]);
    // The sounds were cleared just before the tap, so the list holds what the tap started and
    // nothing else: one laugh.
    EXPECT_EQ(sounds(), std::vector<unsigned>{404});
    EXPECT_GE(audio.count("stopEffect"), 1);
    const float globe = describe()["startMenu"]["globeRotation"];

    // A second tap while laughing does nothing; the globe stands still meanwhile.
    clearSounds();
    // Ten frames are a third of a second, well inside the laugh of 3.5 seconds, so the second tap
    // surely comes during it.
    driver.frames(10);
    driver.tapAt(p);
    EXPECT_TRUE(sounds().empty());
    // Compared exactly and not with a tolerance: the angle must not have been advanced at all.
    EXPECT_EQ(describe()["startMenu"]["globeRotation"].get<float>(), globe);

    // Seven frames played twice at a quarter second each, then the walk and its steps again.
    ASSERT_TRUE(driver.until([](json const& d) { return d["startMenu"]["player"]["animation"] == "Walk"; }, 4 * 30));
    EXPECT_FALSE(player()["tapped"]);
    EXPECT_EQ(sounds(), std::vector<unsigned>{403});

    // A tap beside the hero is no tap on him.
    clearSounds();
    // The described x is his centre, so a full width to the right lies half a width outside his
    // edge.
    driver.tap(p["x"].get<float>() + p["w"].get<float>(), p["y"].get<float>());
    EXPECT_EQ(player()["animation"], "Walk");
}

// One row of the badge table: stored is the text last marked as read, current is what the online
// parameter holds now, and badge is the expected outcome.
struct MessageCase {
    const char* what;
    int language;
    std::string stored, current;
    bool badge;
};

// A difference between the two texts is not enough for a badge. With "Hello" read and an empty
// parameter they differ, yet nothing was published; the word "null" counts as no message as well.
TEST_F(StartMenuTest, AMessagePublishedOnlineRaisesTheBadgeOnlyWhenNew) {
    const MessageCase cases[] = {
        {"a new message", 0, "old", "Hello", true},
        {"the message already read", 0, "Hello", "Hello", false},
        {"switched off", 0, "", "null", false},
        {"an empty parameter after a read message", 0, "Hello", "", false},
        {"traditional Chinese reads its own key", 2, "", "Hello", true},
    };
    start();
    choosePlayer();
    for (MessageCase const& c : cases) {
        SCOPED_TRACE(c.what);
        record().m_language = c.language;
        settings["Message"] = c.stored;
        online.clear();
        // The other language's key stays absent after the clear, so a menu reading the wrong one
        // would find no message and fail the last case.
        online[c.language == 2 ? "Message_TW" : "Message_CN"] = c.current;
        // The menu is entered again for each case, so the flag and the badge come from this row's
        // settings and not from the row before.
        StateManager::getSingleton().newSetState(1, nullptr, false, true);
        driver.frames(2);
        json d = describe();
        EXPECT_EQ(d["startMenu"]["newMessage"], c.badge);
        // The flag and the picture are checked separately, since a right flag with a missing or
        // leftover badge would still mislead the player.
        EXPECT_EQ(!find(d, "picture", "UI/notify.png").is_null(), c.badge);
    }
}

TEST_F(StartMenuTest, TheMessageAlertMarksTheMessageReadAndOpensItsLink) {
    // answer 1 presses OK and 0 presses Cancel; kind is the number the host receives with the
    // alert. It is 1 when there is a link to open and 0 when the link is "null" or empty, and a
    // link opens only on OK.
    struct LinkCase {
        const char* link;
        int answer;
        int kind;
        bool opens;
    } cases[] = {{"http://example.org/news", 1, 1, true},
                 {"http://example.org/news", 0, 1, false},
                 {"null", 1, 0, false},
                 {"", 1, 0, false}};
    startAsPlayer();
    int alerts = 0;
    // The signature stands for four strings and an int with no result, so the message is argument
    // 1, the two captions are 2 and 3, and the kind is 4.
    host.add(HOST_ACTIVITY, "showCustomMessageBox",
             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
             [&](HostArgs const& a) {
                 ++alerts;
                 EXPECT_EQ(a[1].s, "Sale today");
                 EXPECT_EQ(a[2].s, "OK");
                 EXPECT_EQ(a[3].s, "Cancel");
                 return HostValue();
             });
    for (LinkCase const& c : cases) {
        SCOPED_TRACE(c.link);
        // The previous case marked this same text as read. Without the reset the message would not
        // be new and the help button would not show the alert.
        settings["Message"] = "";
        online = {{"Message_CN", "Sale today"}, {"Message_URL_CN", c.link}};
        StateManager::getSingleton().newSetState(1, nullptr, false, true);
        driver.frames(2);
        // The host's call counts run on through the whole test, so each case compares against the
        // values taken before its tap.
        const int urls = calls("serviceGotoURL");
        const int before = alerts;
        tapWidget("name", "HelpBtn");
        // Stops the test if no alert came, because the next line reads the arguments of the last
        // one.
        ASSERT_EQ(alerts, before + 1);
        EXPECT_EQ(host.last("showCustomMessageBox")->args[4].i, c.kind);
        // The flag falls as soon as the alert is shown, before either answer is given.
        EXPECT_FALSE(describe()["startMenu"]["newMessage"]);
        if (c.answer)
            nativeOnCustomDialogBtnOK();
        else
            nativeOnCustomDialogBtnCancel();
        // Cancel marks the message as read just as OK does; the answers differ only in opening the
        // link.
        EXPECT_EQ(settings["Message"], "Sale today");
        EXPECT_EQ(calls("serviceGotoURL") - urls, c.opens ? 1 : 0);
        // The badge went with the answer, and the same message raises none again.
        driver.frames(1);
        EXPECT_TRUE(find(describe(), "picture", "UI/notify.png").is_null());
        // A new menu has to work the flag out again, which shows that the stored text keeps the
        // badge away and not just the old screen's flag.
        StateManager::getSingleton().newSetState(1, nullptr, false, true);
        driver.frames(2);
        EXPECT_FALSE(describe()["startMenu"]["newMessage"]);
    }
}

// The season runs from 20 December to 6 January, both included, and the rows test the day on
// either side of each end. Exactly "1" or "0" overrides the date. Other text, such as "yes", " 0",
// "null" or nothing, leaves it to the date: "yes" in June gives the plain menu and " 0" on 24
// December the Christmas one.
TEST_F(StartMenuTest, TheChristmasMenuFollowsItsOnlineSwitchElseTheSeason) {
    struct SeasonCase {
        int month, day;
        const char* parameter;
        bool christmas;
    } cases[] = {
        {6, 15, "", false},     {12, 19, "", false},    {12, 20, "", true},      {12, 25, "", true},
        {12, 31, "", true},     {1, 1, "", true},       {1, 6, "", true},        {1, 7, "", false},
        {2, 29, "", false},     {12, 25, "0", false},   {1, 6, "0", false},      {6, 15, "1", true},
        {12, 19, "1", true},    {12, 25, "null", true}, {6, 15, "yes", false},   {12, 24, " 0", true},
    };
    startAsPlayer();
    for (SeasonCase const& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day) + " ShowChristmas=\"" + c.parameter + "\"");
        calendar.date = CalendarDay{c.month, c.day};
        online["ShowChristmas"] = c.parameter;
        StateManager::getSingleton().newSetState(1, nullptr, false, true);
        driver.frames(2);
        json menu = describe()["startMenu"];
        EXPECT_EQ(menu["christmas"], c.christmas);
        // The flag, the hero and the music must switch together, so one row checks all three.
        EXPECT_EQ(menu["player"]["hero"], c.christmas ? "StartPlayerChristmas" : "StartPlayer");
        const std::string music = std::string("/sound/bgm/") + (c.christmas ? "christmas.mp3" : "start.mp3");
        // The logged path begins with a folder that may vary, so only its end is compared. The
        // newest start counts, as the log also holds the music of earlier rows.
        EXPECT_TRUE(endsWith(lastMusic(), music + " loop=1")) << lastMusic();
    }
    // The Christmas hero laughs when tapped like the other, and walks on after.
    clearSounds();
    // This relies on the last row of the table being a Christmas one, since the menu it opened is
    // still on screen.
    driver.tapAt(player());
    EXPECT_EQ(player()["animation"], "Idle");
    EXPECT_EQ(sounds(), std::vector<unsigned>{404});
    ASSERT_TRUE(driver.until([](json const& d) { return d["startMenu"]["player"]["animation"] == "Walk"; }, 4 * 30));
    EXPECT_EQ(player()["hero"], "StartPlayerChristmas");
}

TEST_F(StartMenuTest, HelpWithoutAMessageOpensTheTutorial) {
    startAsPlayer();
    // The tutorial must not be done yet, or the check after closing it would prove nothing.
    ASSERT_EQ(record().m_tutorialDone, 0);
    tapWidget("name", "HelpBtn");
    json d = driver.settleDialog();
    ASSERT_NE(ZemTest::PlayDriver::dialogWidget(d, "tutorial/1.png"), nullptr);
    // Paged through and closed: the tutorial is done.
    driver.closeTutorial();
    EXPECT_EQ(record().m_tutorialDone, 1);
    EXPECT_EQ(state(), 1);
}

TEST_F(StartMenuTest, EffectsRunTwiceAFrameUnderADialog) {
    // Counts its updates through a pointer to the test's variable. The comma expression counts
    // first and then returns true, which keeps the effect alive for the next update.
    struct Counter : IEffect {
        int* n;
        explicit Counter(int* count) : IEffect(generateEffectName()), n(count) {}
        bool update(float) override { return ++*n, true; }
    };
    startAsPlayer();
    int n = 0;
    EffectManager::getSingleton().addEffect(new Counter(&n));
    driver.frames(3);
    EXPECT_EQ(n, 3);
    ModuleUI::addModuleUI(new MessageUI("hello"), false);
    // The count restarts after the dialog is up, so 3 frames at two updates each give 6.
    n = 0;
    driver.frames(3);
    EXPECT_EQ(n, 6);
}

TEST_F(StartMenuTest, ServiceButtonsFollowTheHostsMarket) {
    // A null flag stands for the plain host that answers to none of the four names. The other rows
    // switch on one flag each.
    struct Market {
        const char* flag;
        const char* openfeint;
        bool leaderboard, achievement;
    } markets[] = {{nullptr, "start/btn_skill.png", true, true},
                   {"isQQ", "start/btn_reward.png", true, false},
                   {"isCMCC", "start/btn_exit.png", false, false},
                   {"is91Market", "start/91.png", true, true},
                   {"isCoverWithWall", "start/btn_reward.png", true, true}};
    start();
    for (Market const& m : markets) {
        SCOPED_TRACE(m.flag ? m.flag : "plain");
        // Takes away the flag of the previous row, so that no two markets are on at once.
        for (const char* f : {"isQQ", "isCMCC", "is91Market", "isCoverWithWall"}) host.remove(HOST_GAME_LOGIC, f, "()Z");
        if (m.flag) host.add(HOST_GAME_LOGIC, m.flag, "()Z", [](HostArgs const&) { return HostValue::ofBool(true); });
        // The buttons are checked on a newly entered menu, after the host's answer has changed.
        StateManager::getSingleton().newSetState(1, nullptr, false, true);
        driver.frames(1);
        json d = describe();
        EXPECT_EQ(find(d, "name", "OpenfeintBtn")["picture"], m.openfeint);
        EXPECT_EQ(!find(d, "name", "LeaderboardBtn").is_null(), m.leaderboard);
        EXPECT_EQ(!find(d, "name", "ArchivementBtn").is_null(), m.achievement);
    }
    // On the plain build the skill picture opens the reward wall with the phones' online id.
    for (const char* f : {"isQQ", "isCMCC", "is91Market", "isCoverWithWall"}) host.remove(HOST_GAME_LOGIC, f, "()Z");
    // Back on the plain host, where all three service buttons exist and can be tapped in turn.
    online["NewPreferRewardID"] = "7";
    StateManager::getSingleton().newSetState(1, nullptr, false, true);
    driver.frames(1);
    tapWidget("name", "OpenfeintBtn");
    EXPECT_EQ(calls("showRewardWall"), 1);
    EXPECT_TRUE(log.contains("Show reward wall"));
    tapWidget("name", "LeaderboardBtn");
    EXPECT_EQ(calls("showLeaderBoard"), 1);
    tapWidget("name", "ArchivementBtn");
    EXPECT_EQ(calls("customRate"), 1);
}

}  // namespace

namespace {

// Drawn through the real pipeline on the small surface: the background, the title's ribbon,
// the hero and the story button each show their own colours where the description puts them.
TEST_F(StartMenuTest, TheMenuIsDrawnWhereItIsDescribed) {
    start();
    driver.frames(1);
    json d = describe();
    // Coordinates are cut to whole pixels, so widget positions from the description can be passed
    // in as they are.
    auto at = [this](float x, float y) { return pixel(int(x), int(y)); };
    size_t lit = 0;
    // Samples every eighth pixel both ways and counts those whose three channels add up to more
    // than 30, which leaves out black and nearly black ones.
    for (int y = 0; y < kHeight; y += 8)
        for (int x = 0; x < kWidth; x += 8) lit += at(x, y)[0] + at(x, y)[1] + at(x, y)[2] > 30;
    // Every sample must be lit. The product matches the loops when both sizes are multiples of 8:
    // 480 x 320 would give 60 x 40 = 2400.
    EXPECT_EQ(lit, size_t(kWidth / 8) * (kHeight / 8));

    json story = find(d, "name", "PlayBtn");
    // Orange is told by strong red with little blue, with wide limits so that shading does not
    // matter.
    auto button = at(story["x"], story["y"].get<float>() + 12);
    EXPECT_GT(button[0], 200);
    EXPECT_LT(button[2], 100) << "orange";
    // The title's red ribbon under the name, about 108 pixels down.
    auto ribbon = at(240, 108);
    EXPECT_GT(ribbon[0], 200);
    EXPECT_LT(ribbon[1], 130);
    // The hero's trousers, a quarter of his height below his centre.
    json hero = d["startMenu"]["player"];
    auto trousers = at(hero["x"], hero["y"].get<float>() + hero["h"].get<float>() / 4);
    EXPECT_GT(trousers[2], trousers[0] + 60) << "blue";
    saveShot("start-menu");
}

}  // namespace
