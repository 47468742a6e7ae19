/*
 * Checks how the desktop answers the calls that game code makes through HostApi and the alert
 * functions. A DesktopHost registers handlers in a registry, the game-side call is made, and the
 * test looks at the returned value, the registry's record of the call or the log. Dialogs follow a
 * second path: a request made during a frame is only queued, and afterFrame() shows it through the
 * dialogs interface and passes the answer back. Tests that point a shared service at a local
 * object put the fixture's object back before that local goes away.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "backends/desktop/DesktopHost.h"
#include "engine/services/Platform.h"
#include "platform/HostMethods.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace Zem;

// Replaces real dialogs with a record of what would have been shown and a script of answers.
// tell() records an entry without buttons, so both kinds of box end up in one list in the order
// they appeared.
class FakeDialogs : public IDesktopDialogs {
public:
    struct Shown {
        std::string title, message;
        std::vector<std::string> buttons;
    };
    std::vector<Shown> shown;
    std::vector<int> answers;  // one per ask, in order
    int ask(const std::string& title, const std::string& message, const std::vector<std::string>& buttons) override {
        shown.push_back({title, message, buttons});
        // With no answer scripted the result is -1, the same value the tests use for a box closed
        // without a choice.
        int a = answers.empty() ? -1 : answers.front();
        if (!answers.empty()) answers.erase(answers.begin());
        return a;
    }
    void tell(const std::string& title, const std::string& message) override { shown.push_back({title, message, {}}); }
};

// Written by the callback and read by the tests. It starts at -99, which is neither of the answers
// 0 and 1, so a callback that has not run can be told apart from one that answered.
int s_answer = -99;
void remember(int a) { s_answer = a; }

class DesktopHostTest : public ZemTest::ServicesFixture {
protected:
    std::string dataDir() const { return tmp->file("data"); }
};

TEST_F(DesktopHostTest, DeviceIdIsMadeOnceAndKeptInTheDataDirectory) {
    std::string first = stableDeviceId(dataDir());
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test.
    EXPECT_EQ(first.rfind("desktop-", 0), 0u);
    // The prefix takes 8 characters, which leaves 16 for the id proper.
    EXPECT_EQ(first.size(), 24u);
    EXPECT_EQ(stableDeviceId(dataDir()), first);
    std::ifstream in(dataDir() + "/device-id");
    std::string stored;
    std::getline(in, stored);
    EXPECT_EQ(stored, first);
    // Another directory gives another id, so the id is tied to its data directory.
    EXPECT_NE(stableDeviceId(tmp->file("other")), first);

    DesktopHost desktop(dataDir(), false, nullptr);
    desktop.registerHandlers(host);
    EXPECT_EQ(HostApi::getDeviceId(), first);
}

TEST_F(DesktopHostTest, ADamagedDeviceIdFileIsReplaced) {
    std::string first = stableDeviceId(dataDir());
    { std::ofstream(dataDir() + "/device-id") << "garbage\n"; }
    // The replacement has to equal the first id, so rebuilding it for the same directory must give
    // the same result; a freshly drawn random id would fail here.
    EXPECT_EQ(stableDeviceId(dataDir()), first);
}

TEST_F(DesktopHostTest, FlagsAdsAndSocialAnswerAsOnADesktopAndShowNothing) {
    FakeDialogs dialogs;
    DesktopHost desktop(dataDir(), false, &dialogs);
    desktop.registerHandlers(host);
    // Pairs each call with the method name it is recorded under; the name is both the lookup key
    // and the failure label.
    struct Flag {
        const char* name;
        bool (*call)();
    } flags[] = {
        {"isCMCC", HostApi::isCMCC}, {"is91Market", HostApi::is91Market}, {"isTemp91", HostApi::isTemp91},
        {"isQQ", HostApi::isQQ}, {"shouldHaveWeibo", HostApi::shouldHaveWeibo},
        {"isRewardAvaliable", HostApi::isRewardAvaliable},
        {"enableVTimeAds", HostApi::enableVTimeAds}, {"isSPAds", HostApi::isSPAds},
        {"isCMCCEnableMusic", HostApi::isCMCCEnableMusic}, {"isCoverWithWall", HostApi::isCoverWithWall},
    };
    for (const Flag& f : flags) {
        EXPECT_FALSE(f.call()) << f.name;
        // A false result alone does not tell who gave it, so the record must also show that a
        // handler was found.
        EXPECT_TRUE(host.last(f.name) && host.last(f.name)->found) << f.name << " is answered by the desktop";
    }
    // Local versus play is open on the desktop.
    EXPECT_TRUE(HostApi::enableMultiplayer());
    EXPECT_TRUE(host.last("enableMultiplayer")->found);
    EXPECT_FALSE(HostApi::isDoneSomething(0));
    EXPECT_FALSE(HostApi::showAds(1));
    EXPECT_FALSE(HostApi::showVTimeAds(1));
    HostApi::share("text", "shot.png", 0);
    HostApi::showLeaderBoard();
    EXPECT_TRUE(host.last("share")->found);
    // The match transport and online versus come from the shared host runtime with a match server.
    HostApi::sendProtocol({1, 2});
    // The desktop registers no handler for this one, so the call is recorded as not found.
    EXPECT_FALSE(host.last("sendProtocol")->found);
    EXPECT_FALSE(HostApi::enableOnlineVS());
    // Online parameters: the story talks are switched on, the recruitment poster off.
    EXPECT_EQ(HostApi::analyticGetConfigString("SPLevel"), "");
    EXPECT_EQ(HostApi::analyticGetConfigString("FangChenMi"), "");
    EXPECT_EQ(HostApi::analyticGetConfigString("ShowStory"), "1");
    EXPECT_EQ(HostApi::analyticGetConfigString("ZhaoPing"), "0");
    // Anything queued by the calls above would be shown now, so the empty list below also rules
    // out a delayed dialog.
    desktop.afterFrame();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(desktop.exitRequested());
}

TEST_F(DesktopHostTest, AnalyticsEventsAreLoggedWithTheirArgumentsWhenVerbose) {
    for (bool verbose : {false, true}) {
        log.clear();
        // A new registry per round keeps the handlers of the quiet host apart from those of the
        // verbose one.
        HostRegistry registry;
        services().host = &registry;
        DesktopHost desktop(dataDir(), verbose, nullptr);
        desktop.registerHandlers(registry);
        HostApi::logEventWithLabelAndAcc("Buy_item_eye", "store", 2);
        HostApi::addParam("skillId", "5");
        // Comparing with verbose covers both directions: the line must be present when it is true
        // and absent when it is false.
        EXPECT_EQ(log.contains("AnalyticKit.logEventWithLabelAndAcc(\"Buy_item_eye\", \"store\", 2)"), verbose);
        EXPECT_EQ(log.contains("AnalyticKit.addParam(\"skillId\", \"5\")"), verbose);
        // The registry dies at the end of this round, so the service must not keep pointing at it.
        services().host = &host;
    }
}

TEST_F(DesktopHostTest, CustomAlertIsShownAfterTheFrameAndAnsweredThroughTheEntries) {
    // choice is the index of the pressed button and expectedAnswer is what the callback receives.
    // The two run in opposite directions: Yes at index 0 gives 1, No at index 1 gives 0, and
    // closing the box (-1) counts as No.
    struct Case {
        int choice;
        int expectedAnswer;
    } cases[] = {{0, 1}, {1, 0}, {-1, 0}};
    for (const Case& c : cases) {
        FakeDialogs dialogs;
        dialogs.answers = {c.choice};
        DesktopHost desktop(dataDir(), false, &dialogs);
        desktop.registerHandlers(host);
        s_answer = -99;
        showAlertViewBox(1, "Title", "Buy it?", remember, "Yes", "No");
        EXPECT_TRUE(dialogs.shown.empty()) << "nothing is shown inside the frame";
        EXPECT_EQ(s_answer, -99);
        desktop.afterFrame();
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].title, "Title");
        EXPECT_EQ(dialogs.shown[0].message, "Buy it?");
        EXPECT_EQ(dialogs.shown[0].buttons, (std::vector<std::string>{"Yes", "No"}));
        EXPECT_EQ(s_answer, c.expectedAnswer) << "choice " << c.choice;
        // A second frame must find the queue empty; otherwise the box would return on every frame.
        desktop.afterFrame();
        EXPECT_EQ(dialogs.shown.size(), 1u) << "answered once";
    }
}

TEST_F(DesktopHostTest, AlertWithoutButtonsGetsOkAndTheGameNameAsTitle) {
    FakeDialogs dialogs;
    dialogs.answers = {0};
    DesktopHost desktop(dataDir(), false, &dialogs);
    desktop.registerHandlers(host);
    // A null title and null button labels are accepted: the title falls back to the game's name
    // and the buttons to a single OK.
    showAlertViewBox(0, nullptr, "Done", remember, nullptr, nullptr);
    desktop.afterFrame();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Spyglade");
    EXPECT_EQ(dialogs.shown[0].buttons, (std::vector<std::string>{"OK"}));
}

TEST_F(DesktopHostTest, ExitAlertAsksAndOnlyLeavingEndsTheGame) {
    // Leaving is index 0. Both Keep playing (1) and closing the box (-1) must leave the game
    // running.
    for (int choice : {1, -1, 0}) {
        FakeDialogs dialogs;
        dialogs.answers = {choice};
        DesktopHost desktop(dataDir(), false, &dialogs);
        desktop.registerHandlers(host);
        HostApi::showExitAlert();
        EXPECT_FALSE(desktop.exitRequested());
        desktop.afterFrame();
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].buttons, (std::vector<std::string>{"Leave", "Keep playing"}));
        EXPECT_EQ(desktop.exitRequested(), choice == 0) << "choice " << choice;
    }
}

// Handlers are looked up by class, method name and JNI signature together. Without a dialogs
// object the desktop leaves these two unregistered, so another host part can supply them.
TEST_F(DesktopHostTest, WithoutDialogsTheAlertsAreLeftToTheHostRuntime) {
    DesktopHost desktop(dataDir(), false, nullptr);
    desktop.registerHandlers(host);
    EXPECT_FALSE(host.has(HOST_ACTIVITY, "showCustomMessageBox",
                          "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V"));
    EXPECT_FALSE(host.has(HOST_GAME_LOGIC, "showExitAlert", "()V"));
}

TEST_F(DesktopHostTest, SimpleMessageBoxIsLoggedAndShownAfterTheFrame) {
    FakeDialogs dialogs;
    DesktopHost desktop(dataDir(), false, &dialogs);
    // This box goes through the system service and not through a registered handler, so the
    // desktop is installed there for the length of the test.
    services().system = &desktop;
    showSimpleAlertView("恭喜你");
    // The log line is written at once, while the box itself waits for afterFrame().
    EXPECT_TRUE(log.contains("message box \"\": 恭喜你"));
    EXPECT_TRUE(dialogs.shown.empty());
    desktop.afterFrame();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].message, "恭喜你");
    services().system = &system;
}

TEST_F(DesktopHostTest, LanguageFollowsTheLocaleEnvironment) {
    // A null pointer leaves that variable unset. zh_CN and zh_SG expect 1, zh_TW and zh_HK expect
    // 2, and everything else here, including an empty environment, expects 0. The zh_SG row also
    // shows LC_ALL winning over an English LANG.
    struct Case {
        const char* lcAll;
        const char* lang;
        int expected;
    } cases[] = {
        {nullptr, "zh_CN.UTF-8", 1}, {nullptr, "zh_TW.UTF-8", 2}, {nullptr, "zh_HK", 2},
        {nullptr, "en_US.UTF-8", 0}, {"zh_SG.UTF-8", "en_US.UTF-8", 1}, {nullptr, nullptr, 0},
    };
    for (const Case& c : cases) {
        // All three are cleared first, so neither the machine's own locale nor the previous case
        // can decide the result.
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        unsetenv("LANG");
        if (c.lcAll) setenv("LC_ALL", c.lcAll, 1);
        if (c.lang) setenv("LANG", c.lang, 1);
        EXPECT_EQ(languageFromEnvironment(), c.expected) << (c.lcAll ? c.lcAll : "-") << " " << (c.lang ? c.lang : "-");
    }
}

}  // namespace
