// Every host method: its class, name and signature as the host declares them, the default
// when the host lacks it, and the answer when it has it.
#include <functional>
#include <string>
#include <vector>

#include "engine/services/EngineHost.h"
#include "engine/services/HostBridge.h"
#include "platform/HostMethods.h"
#include "tests/support/TestSupport.h"

using namespace Zem;
namespace H = Zem::HostApi;

namespace {

// Class names are in the JNI form, with slashes between the packages.
const std::string GH = "org/tarvel/spyglade/GameHelper";
const std::string GL = "org/tarvel/spyglade/GameLogicJNI";
const std::string AK = "org/tarvel/spyglade/AnalyticKit";
const std::string SNS = "org/tarvel/spyglade/SNSService";
// The JNI descriptor of a Java string, including the closing semicolon it needs. The signatures
// below are put together from it, so "(" + STR + "I)V" takes a string and an int and returns
// nothing.
const std::string STR = "Ljava/lang/String;";

// Gives flags the same text form as byDefault, so that results of all types can be compared as
// strings.
std::string b(bool v) { return v ? "true" : "false"; }

// One host method as a table row. The same row serves all the tests: cls, name and sig are what
// the lookup must use, call runs the wrapper, and byDefault is what it must yield when the host
// has no such method.
struct Method {
    std::string cls, name, sig;
    std::function<std::string()> call;  // the result as text ("" for void)
    std::string byDefault;
};

// Add a row here for each new host method and every test below covers it. Three defaults differ
// from the usual empty text, 0 or false: getDeviceId has a fixed text, enableMultiplayer is true
// and getScale is 1. The class is part of the identity of a row, since getConfigString exists with
// the same signature in both GH and AK.
std::vector<Method> methods() {
    // The three commonest signatures: no arguments and no result, no arguments and a boolean, one
    // int and no result. In the longer ones F is a float and [B a byte array, so (IFZIFZ)V takes
    // int, float, boolean twice over.
    const std::string V = "()V", Z = "()Z", IV = "(I)V";
    std::vector<Method> m = {
        {GH, "getConfigString", "(" + STR + ")" + STR, [] { return H::getConfigString("k"); }, ""},
        {GH, "saveConfigString", "(" + STR + STR + ")V", [] { H::saveConfigString("k", "v"); return std::string(); }, ""},
        {GH, "getConfigInt", "(" + STR + ")I", [] { return std::to_string(H::getConfigInt("k")); }, "0"},
        {GH, "saveConfigInt", "(" + STR + "I)V", [] { H::saveConfigInt("k", 3); return std::string(); }, ""},
        {GH, "getDeviceId", "()" + STR, [] { return H::getDeviceId(); }, "NULLAndroidDevice"},
        {GH, "showGameCenterDashBoard", V, [] { H::showGameCenterDashBoard(); return std::string(); }, ""},
        {GH, "showLeaderBoard", V, [] { H::showLeaderBoard(); return std::string(); }, ""},
        {GH, "showRewardWall", V, [] { H::showRewardWall(); return std::string(); }, ""},
        {GH, "customRate", V, [] { H::customRate(); return std::string(); }, ""},
        {GH, "summitScore", "(" + STR + "I)V", [] { H::summitScore("board", 5); return std::string(); }, ""},
        {GH, "unlockAchievement", "(" + STR + ")V", [] { H::unlockAchievement("12"); return std::string(); }, ""},
        {GH, "sendMail", "(" + STR + STR + STR + ")V", [] { H::sendMail("a", "b", "c"); return std::string(); }, ""},
        {GH, "serviceGotoURL", "(" + STR + ")V", [] { H::serviceGotoURL("u"); return std::string(); }, ""},
        {GH, "showAds", "(I)Z", [] { return b(H::showAds(0)); }, "false"},
        {GH, "showVTimeAds", "(I)Z", [] { return b(H::showVTimeAds(0)); }, "false"},
        {GL, "isWideScreen", Z, [] { return b(H::isWideScreen()); }, "false"},
        {GL, "shouldHaveWeibo", Z, [] { return b(H::shouldHaveWeibo()); }, "false"},
        {GL, "shouldHaveWeiboInGame", Z, [] { return b(H::shouldHaveWeiboInGame()); }, "false"},
        {GL, "is91Market", Z, [] { return b(H::is91Market()); }, "false"},
        {GL, "isTemp91", Z, [] { return b(H::isTemp91()); }, "false"},
        {GL, "isQQ", Z, [] { return b(H::isQQ()); }, "false"},
        {GL, "isCMCC", Z, [] { return b(H::isCMCC()); }, "false"},
        {GL, "isCMCCEnableMusic", Z, [] { return b(H::isCMCCEnableMusic()); }, "false"},
        {GL, "enableVTimeAds", Z, [] { return b(H::enableVTimeAds()); }, "false"},
        {GL, "isCoverWithWall", Z, [] { return b(H::isCoverWithWall()); }, "false"},
        {GL, "enableMultiplayer", Z, [] { return b(H::enableMultiplayer()); }, "true"},
        {GL, "isRewardAvaliable", Z, [] { return b(H::isRewardAvaliable()); }, "false"},
        {GL, "isSPAds", Z, [] { return b(H::isSPAds()); }, "false"},
        {GL, "isDoneSomething", "(I)Z", [] { return b(H::isDoneSomething(2)); }, "false"},
        {GL, "startStoreView", IV, [] { H::startStoreView(1); return std::string(); }, ""},
        {GL, "startStoreViewWithItemId", IV, [] { H::startStoreViewWithItemId(1); return std::string(); }, ""},
        {GL, "startPlayerView", IV, [] { H::startPlayerView(1); return std::string(); }, ""},
        {GL, "onRecordChange", IV, [] { H::onRecordChange(1); return std::string(); }, ""},
        {GL, "initPelo", V, [] { H::initPelo(); return std::string(); }, ""},
        {GL, "sendProtocol", "([B)V", [] { H::sendProtocol({1, 2}); return std::string(); }, ""},
        {GL, "cancelPelo", V, [] { H::cancelPelo(); return std::string(); }, ""},
        {GL, "leavePelo", V, [] { H::leavePelo(); return std::string(); }, ""},
        {GL, "enableOnlineVS", Z, [] { return b(H::enableOnlineVS()); }, "false"},
        {GL, "submit", "(IFZIFZ)V", [] { H::submit(1, 2.5f, true, 3, 4.5f, false); return std::string(); }, ""},
        {AK, "logEvent", "(" + STR + ")V", [] { H::logEvent("e"); return std::string(); }, ""},
        {AK, "logEventWithLabelAndAcc", "(" + STR + STR + "I)V",
         [] { H::logEventWithLabelAndAcc("e", "l", 1); return std::string(); }, ""},
        {AK, "addParam", "(" + STR + STR + ")V", [] { H::addParam("k", "v"); return std::string(); }, ""},
        {AK, "logParam", "(" + STR + ")V", [] { H::logParam("e"); return std::string(); }, ""},
        {AK, "getConfigString", "(" + STR + ")" + STR, [] { return H::analyticGetConfigString("k"); }, ""},
        {SNS, "share", "(" + STR + STR + "I)V", [] { H::share("m", "p", 1); return std::string(); }, ""},
        {HOST_RENDERER, "getIsSupportNPOT", Z, [] { return b(H::getIsSupportNPOT()); }, "false"},
        {HOST_BITMAP, "getScale", "()I", [] { return std::to_string(H::getScale()); }, "1"},
        {HOST_BITMAP, "createNPOTBitmapImage", "(" + STR + ")V",
         [] { H::createNPOTBitmapImage("a.png"); return std::string(); }, ""},
        {HOST_ACTIVITY, "showCustomMessageBox", "(" + STR + STR + STR + STR + "I)V",
         [] { H::showCustomMessageBox("t", "m", "a", "b", 0); return std::string(); }, ""},
    };
    // The host logic class's calls without arguments or answer.
    const struct {
        const char* name;
        void (*call)();
    } plain[] = {{"startFirstView", H::startFirstView}, {"showExitAlert", H::showExitAlert},
                 {"exitGame", H::exitGame},             {"getRemoteCoin", H::getRemoteCoin},
                 {"qqInvite", H::qqInvite},             {"omWeixin", H::omWeixin},
                 {"getWXReward", H::getWXReward},       {"onCMCCMoreGame", H::onCMCCMoreGame},
                 {"enter91BBS", H::enter91BBS},         {"feedback91", H::feedback91},
                 {"show91ToolBar", H::show91ToolBar},   {"hide91ToolBar", H::hide91ToolBar},
                 {"show91Pause", H::show91Pause}};
    for (const auto& p : plain) {
        // The row outlives this function, but p refers to an element of the local array. Copying
        // the function pointer and capturing the copy keeps the stored call valid after the
        // return.
        void (*call)() = p.call;
        m.push_back({GL, p.name, V, [call] { call(); return std::string(); }, ""});
    }
    return m;
}

// A value of the signature's return type that differs from the default.
HostValue otherAnswer(const Method& m) {
    // The return type is the character after the closing parenthesis: in "(I)Z" that is index 3,
    // the Z. For a string it is the L that opens the class descriptor, and strings are the only
    // objects returned in this table.
    char ret = m.sig[m.sig.find(')') + 1];
    // Turns the default round, so enableMultiplayer, true by default, is answered with false and
    // the other flags with true.
    if (ret == 'Z') return HostValue::ofBool(m.byDefault != "true");
    // 7 is neither of the integer defaults in the table, 0 and 1.
    if (ret == 'I') return HostValue::ofInt(7);
    if (ret == 'L') return HostValue::ofString("from host");
    return HostValue();
}

using HostMethodsTest = ZemTest::ServicesFixture;

// Runs each wrapper against a host with nothing registered. The host still records the attempt,
// with found set to false, so the class, name and signature asked for can be checked even though
// the call fails.
TEST_F(HostMethodsTest, EachMethodIsLookedUpPerCallAndYieldsItsDefaultWhenMissing) {
    for (const Method& m : methods()) {
        SCOPED_TRACE(m.name);
        host.calls.clear();
        EXPECT_EQ(m.call(), m.byDefault);
        // The second call shows that neither the failed lookup nor the default is remembered: a
        // method the host gains later would be found.
        EXPECT_EQ(m.call(), m.byDefault);
        // An assertion and not an expectation, as the next lines index into the list.
        ASSERT_EQ(host.calls.size(), 2u);  // asked anew each time
        EXPECT_EQ(host.calls[0].cls, m.cls);
        EXPECT_EQ(host.calls[0].method, m.name);
        EXPECT_EQ(host.calls[0].sig, m.sig);
        EXPECT_FALSE(host.calls[0].found);
    }
}

// With no host object nothing can record or answer the call, so the defaults have to come from the
// wrappers themselves.
TEST_F(HostMethodsTest, NoHostAtAllGivesTheSameDefaults) {
    services().host = nullptr;
    for (const Method& m : methods()) EXPECT_EQ(m.call(), m.byDefault) << m.name;
}

// Registers each method under the exact class, name and signature of its row and checks that the
// wrapper finds it there. The calls are not cleared between rows, so the argument checks after the
// loop can still look back at them.
TEST_F(HostMethodsTest, RegisteredMethodsAnswerAndReceiveTheirArguments) {
    for (const Method& m : methods()) {
        // The answer differs from the default on purpose. If they were equal, a wrapper that
        // ignored the host would pass as well.
        HostValue answer = otherAnswer(m);
        host.add(m.cls, m.name, m.sig, [answer](const HostArgs&) { return answer; });
        std::string got = m.call();
        // A void method gives empty text with or without a host, so there is only the found flag
        // to check for it.
        if (answer.type != HostValue::Type::Void) {
            EXPECT_NE(got, m.byDefault) << m.name;
        }
        ASSERT_TRUE(host.calls.back().found) << m.name;
    }
    // Samples the argument passing with calls of mixed types, where a swapped or wrongly typed
    // argument would show. The floats 2.5 and 4.5 have exact binary forms, so comparing them for
    // equality is sound.
    EXPECT_EQ(host.last("submit")->args,
              (HostArgs{HostValue::ofInt(1), HostValue::ofFloat(2.5f), HostValue::ofBool(true), HostValue::ofInt(3),
                        HostValue::ofFloat(4.5f), HostValue::ofBool(false)}));
    // The bytes must arrive as one byte-array argument, not as two integers.
    EXPECT_EQ(host.last("sendProtocol")->args, (HostArgs{HostValue::ofBytes({1, 2})}));
    EXPECT_EQ(host.last("saveConfigInt")->args, (HostArgs{HostValue::ofString("k"), HostValue::ofInt(3)}));
    EXPECT_EQ(host.last("showCustomMessageBox")->args,
              (HostArgs{HostValue::ofString("t"), HostValue::ofString("m"), HostValue::ofString("a"),
                        HostValue::ofString("b"), HostValue::ofInt(0)}));
}

}  // namespace
