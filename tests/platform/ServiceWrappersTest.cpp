// The social, analytics and host-screen wrappers: what each passes to the host, what it logs,
// and what it answers when the host lacks the method.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/AnalyticsKit.h"
#include "platform/HostScreens.h"
#include "platform/SocialGameEngine.h"
#include "tests/support/TestSupport.h"

using namespace Zem;

namespace {

// Gives each test a live SocialGameEngine and an empty log, and turns the recorded host calls and
// log lines into text that can be compared with a table.
class ServiceWrappersTest : public ZemTest::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        SocialGameEngine::create("k", "s", "Spyglade");
        // Creating the engine writes a log line of its own, which would otherwise appear in the
        // first comparison of a test.
        log.clear();
    }
    void TearDown() override {
        SocialGameEngine::destroy();
        // The builder is global and would run whenever a later test opens the store. The one set
        // in this file also writes through a pointer to a local list, which is gone once its test
        // has ended.
        setStoreListBuilder(nullptr);
        ServicesFixture::TearDown();
    }
    // "Class.method(args)" of every host call, arguments as text.
    std::vector<std::string> calls() const {
        std::vector<std::string> out;
        for (const auto& c : host.calls) {
            // Keeps only what follows the last slash of the class name. Without a slash rfind
            // gives npos, and npos + 1 wraps to 0, so the whole name is kept.
            std::string s = c.cls.substr(c.cls.rfind('/') + 1) + "." + c.method + "(";
            for (size_t i = 0; i < c.args.size(); ++i) {
                const HostValue& a = c.args[i];
                // Puts the separator in front of each argument but the first.
                s += i ? ", " : "";
                switch (a.type) {
                    case HostValue::Type::String: s += "\"" + a.s + "\""; break;
                    case HostValue::Type::Int: s += std::to_string(a.i); break;
                    case HostValue::Type::Bool: s += a.b ? "true" : "false"; break;
                    // to_string prints six decimals, so 1.5 appears as 1.500000 in the expected
                    // calls.
                    case HostValue::Type::Float: s += std::to_string(a.f); break;
                    // Types without a text form here, such as byte arrays, show as a question mark
                    // and cannot be told apart in these comparisons.
                    default: s += "?"; break;
                }
            }
            out.push_back(s + ")");
        }
        return out;
    }
    // Takes only the lines tagged App, so that messages from other parts of the engine do not
    // disturb the comparison.
    std::vector<std::string> appLog() const {
        std::vector<std::string> out;
        for (const auto& l : log.lines)
            if (l.tag == "App") out.push_back(l.text);
        return out;
    }
    // Valid from SetUp to TearDown only, as these create and destroy the instance. Being static,
    // it can be used in the table's lambdas without capturing the fixture.
    static SocialGameEngine& social() { return SocialGameEngine::getSingleton(); }
};

using Lines = std::vector<std::string>;

}  // namespace

// No host methods are registered here, so the wrappers that return something also show their
// defaults. The host calls and log lines are compared as complete lists, which makes an extra,
// missing or reordered call fail as well.
TEST_F(ServiceWrappersTest, EachWrapperCallsItsHostMethodAndLogs) {
    struct Case {
        const char* name;
        std::function<void()> call;
        Lines hostCalls;
        Lines logLines;
    };
    // Some rows pin down details that are easy to lose. Attributes given as b, a are sent as a, b,
    // and before the event they belong to. A null mail body or picture path reaches the host as
    // empty text. A shared text and its link are joined by one space. The title and message given
    // with a high score are not sent to the host. The four follow-up questions use the numbers 0
    // to 3 of a single host method.
    const std::vector<Case> cases = {
        {"logEvent", [] { AnalyticsKit::logEvent("NewPlayer"); }, {"AnalyticKit.logEvent(\"NewPlayer\")"}, {}},
        {"logEventAndLabel", [] { AnalyticsKit::logEventAndLabel("Buy_item_eye", "store", 6); },
         {"AnalyticKit.logEventWithLabelAndAcc(\"Buy_item_eye\", \"store\", 6)"}, {}},
        {"logEventAttribs in key order", [] { AnalyticsKit::logEventAttribs("e", {{"b", "2"}, {"a", "1"}}); },
         {"AnalyticKit.addParam(\"a\", \"1\")", "AnalyticKit.addParam(\"b\", \"2\")", "AnalyticKit.logParam(\"e\")"},
         {}},
        {"logEventAttribs without attributes", [] { AnalyticsKit::logEventAttribs("e", {}); },
         {"AnalyticKit.logParam(\"e\")"}, {}},
        {"online parameter", [] { EXPECT_EQ(AnalyticsKit::getConfigString("ZhaoPing"), ""); },
         {"AnalyticKit.getConfigString(\"ZhaoPing\")"}, {}},
        {"launchDashBoard", [] { social().launchDashBoard(DASHBOARD_GAME_CENTER); },
         {"GameHelper.showGameCenterDashBoard()"}, {"SocialGameEngine launchDashBoard Game Center\n"}},
        {"leaderboard", [] { social().launchGameCenterLeaderboard(); }, {"GameHelper.showLeaderBoard()"},
         {"LeaderBoard shows"}},
        {"reward wall", [] { social().showRewardWall(3); }, {"GameHelper.showRewardWall()"}, {"Show reward wall"}},
        {"rate", [] { social().customRate(); }, {"GameHelper.customRate()"}, {"Show custom Rate"}},
        {"full-screen ad", [] { EXPECT_FALSE(social().showFullScreenAds(2)); }, {"GameHelper.showAds(2)"},
         {"showFullScreenAds"}},
        {"video ad", [] { EXPECT_FALSE(social().showVTimeAds()); }, {"GameHelper.showVTimeAds(0)"}, {"showVTimeAds"}},
        {"high score", [] { social().setHighScore(77, "385"); }, {"GameHelper.summitScore(\"385\", 77)"},
         {"SocialGameEngine setHighScore 77,385 \n"}},
        {"high score with a message", [] { social().setHighScoreWithMessage(5, "384", "T", "M"); },
         {"GameHelper.summitScore(\"384\", 5)"}, {"SocialGameEngine setHighScore 5,384 \n"}},
        {"achievement", [] { social().unlockAchievement("1514", true); },
         {"GameHelper.unlockAchievement(\"1514\")"}, {"SocialGameEngine unlockAchievement 1514 \n"}},
        {"mail without a body", [] { social().sendEMail("Feedback", "a@b.c", nullptr, false); },
         {"GameHelper.sendMail(\"Feedback\", \"a@b.c\", \"\")"}, {"Send Email"}},
        {"link", [] { social().gotoURL("http://x.y/z"); }, {"GameHelper.serviceGotoURL(\"http://x.y/z\")"},
         {"Goto URL: http://x.y/z\n"}},
        {"share a score", [] { snsSendWeibo("我的分数 99", "http://x.y", "shot.png", 2); },
         {"SNSService.share(\"我的分数 99 http://x.y\", \"shot.png\", 2)"}, {}},
        {"share without a picture", [] { snsSendWeibo("t", "l", nullptr, 1); }, {"SNSService.share(\"t l\", \"\", 1)"},
         {}},
        {"follow-ups", [] { needRate(); needFollow(); needWatchVideo(); needShareApp(); },
         {"GameLogicJNI.isDoneSomething(0)", "GameLogicJNI.isDoneSomething(1)", "GameLogicJNI.isDoneSomething(2)",
          "GameLogicJNI.isDoneSomething(3)"},
         {}},
        {"store", [] { presentStoreUI(2, nullptr); }, {"GameLogicJNI.startStoreView(2)"},
         {"presentStoreUI", "end presentStoreUI"}},
        {"store on an item", [] { presentStoreUIByItemId(3); }, {"GameLogicJNI.startStoreViewWithItemId(3)"},
         {"presentStoreUI", "end presentStoreUI"}},
        {"player view", [] { presentPlayerEditUI(1); }, {"GameLogicJNI.startPlayerView(1)"},
         {"presentPlayerEditUI", "end presentPlayerEditUI"}},
        {"first view", [] { presentStartUI(); }, {"GameLogicJNI.startFirstView()"},
         {"presentStartUI", "end presentStartUI"}},
        {"remote coins", [] { getRemoteCoin(); }, {"GameLogicJNI.getRemoteCoin()"}, {}},
        {"QQ invite", [] { qqInvite(); }, {"GameLogicJNI.qqInvite()"}, {"qqInvite", "end qqInvite"}},
        {"chat app", [] { omWeixin(); }, {"GameLogicJNI.omWeixin()"}, {"omWeixin", "end omWeixin"}},
        {"chat reward", [] { getWXReward(); }, {"GameLogicJNI.getWXReward()"}, {"getWXReward", "end getWXReward"}},
        {"exit alert", [] { showExit(); }, {"GameLogicJNI.showExitAlert()"}, {}},
        {"exit", [] { exitGame(); }, {"GameLogicJNI.exitGame()"}, {"ExitGame"}},
        {"carrier games", [] { onCMCCMoreGame(); }, {"GameLogicJNI.onCMCCMoreGame()"}, {"ExitGame"}},
        {"market forum", [] { enter91BBS(); feedback91(); }, {"GameLogicJNI.enter91BBS()", "GameLogicJNI.feedback91()"},
         {"enter91BBS", "feedback91"}},
        {"market toolbar", [] { show91Toolbar(); hide91Toolbar(); show91Pause(); },
         {"GameLogicJNI.show91ToolBar()", "GameLogicJNI.hide91ToolBar()", "GameLogicJNI.show91Pause()"},
         {"show91Toolbar", "hide91Toolbar", "show91Pause"}},
        {"online result", [] { submitResult(3, 1.5f, true, 2, 4.0f, false); },
         {"GameLogicJNI.submit(3, 1.500000, true, 2, 4.000000, false)"}, {"submitResult"}},
    };
    for (const Case& c : cases) {
        // Both records are emptied for each row, since each expected list describes that row
        // alone.
        host.calls.clear();
        log.clear();
        c.call();
        EXPECT_EQ(calls(), c.hostCalls) << c.name;
        EXPECT_EQ(appLog(), c.logLines) << c.name;
    }
}

// The wrappers have to work with a null host pointer too, both those that return a value and those
// that open a screen.
TEST_F(ServiceWrappersTest, WithoutAHost) {
    services().host = nullptr;
    // A single true value fails the whole expression. When the check passes, each operand was
    // false, so none of them was skipped by short-circuiting.
    EXPECT_FALSE(shouldHaveWeibo() || shouldHaveWeiboInGame() || is91Market() || isTemp91() || isQQ() || isCMCC() ||
                 isCMCCEnableMusic() || enableVTimeAds() || isCoverWithWall() || isRewardAvaliable() || isSPAds());
    // The one flag here that is on by default: a host that cannot answer still gets multiplayer.
    EXPECT_TRUE(enableMultiplayer());
    EXPECT_FALSE(needShareApp());
    EXPECT_FALSE(social().showFullScreenAds(1));
    EXPECT_EQ(AnalyticsKit::getConfigString("ShowStory"), "");
    presentStoreUI(0, nullptr);  // nothing to open, nothing breaks
}

// The opposite of the missing-host case: the answers given here differ from the defaults, so a
// wrapper returning its default would be noticed.
TEST_F(ServiceWrappersTest, AnswersAreTheHosts) {
    host.add(HOST_GAME_LOGIC, "enableMultiplayer", "()Z", [](const HostArgs&) { return HostValue::ofBool(false); });
    host.add(HOST_GAME_LOGIC, "isQQ", "()Z", [](const HostArgs&) { return HostValue::ofBool(true); });
    // True for argument 1 only, so the two showFullScreenAds checks below also prove that the
    // index is passed on unchanged.
    host.add(HOST_GAME_HELPER, "showAds", "(I)Z", [](const HostArgs& a) { return HostValue::ofBool(a[0].i == 1); });
    // True for 3 only, which is the number needShareApp asks with; needRate asks with 0 and gets
    // false.
    host.add(HOST_GAME_LOGIC, "isDoneSomething", "(I)Z", [](const HostArgs& a) { return HostValue::ofBool(a[0].i == 3); });
    EXPECT_FALSE(enableMultiplayer());
    EXPECT_TRUE(isQQ());
    EXPECT_TRUE(social().showFullScreenAds(1));
    EXPECT_FALSE(social().showFullScreenAds(0));
    EXPECT_TRUE(needShareApp());
    EXPECT_FALSE(needRate());
    // Asked anew on every call.
    host.calls.clear();
    // Two calls must give two lookups. A remembered answer would hide a flag that the host changes
    // while the game runs.
    isQQ();
    isQQ();
    EXPECT_EQ(host.count("isQQ"), 2);
}

TEST_F(ServiceWrappersTest, CreatedOnceWithoutShowingItsKeys) {
    // The fixture has already created an instance. Without removing it, the create call below
    // would return that one and log nothing.
    SocialGameEngine::destroy();
    log.clear();
    SocialGameEngine* first = SocialGameEngine::create("KEYKEYKEYKEYKEYKEYKEY", "SECRETSECRET", "Spyglade");
    // While an instance exists, create returns it and the new arguments have no effect. The log
    // check that follows expects a single line for the two calls.
    EXPECT_EQ(SocialGameEngine::create("a", "b", "c"), first);
    EXPECT_EQ(appLog(), Lines{"SocialGameEngine initialized "});
    // Looks through the lines of all tags, not just App, as the secret must not reach the log by
    // any route.
    for (const auto& l : log.lines) EXPECT_EQ(l.text.find("SECRET"), std::string::npos) << l.text;
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(ServiceWrappersTest, StoreListBuiltBeforeTheStoreOpens) {
    // A static local can be used in a lambda without a capture, which keeps the builder
    // convertible to a plain function pointer. It is pointed at the local list of this run just
    // below.
    static std::vector<std::string>* order;
    std::vector<std::string> seen;
    order = &seen;
    setStoreListBuilder([] { order->push_back("build"); });
    // Only the variant that opens the store on an item is registered, so only that one can add
    // "open" to the list.
    host.add(HOST_GAME_LOGIC, "startStoreViewWithItemId", "(I)V", [&seen](const HostArgs&) {
        seen.push_back("open");
        return HostValue();
    });
    presentStoreUIByItemId(4);
    // This call builds the list again but adds no "open", because its own host method is not
    // registered. That accounts for the lone "build" at the end.
    presentStoreUI(1, nullptr);
    EXPECT_EQ(seen, (Lines{"build", "open", "build"}));
}
