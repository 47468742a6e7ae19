/*
 * Turns plain C++ calls into calls on static methods of four host classes: game helper, game
 * logic, analytics kit and SNS service. A wrapper picks the class, the Java method name, the JNI
 * signature and, when there is a result, a fallback value, then boxes its arguments as HostValue
 * and hands them to the hostCall function for its return type. No state is kept between calls.
 * Names and signatures are plain text the C++ compiler cannot check, so a change on the Java side
 * must be repeated here by hand.
 */
#include "platform/HostMethods.h"

#include "engine/services/HostBridge.h"

namespace Zem {
namespace HostApi {

namespace {
const char* const S = "(Ljava/lang/String;)V";
const char* const V = "()V";
const char* const Z = "()Z";
const char* const IV = "(I)V";

// Shorthands that box one argument. The boxed type must agree with the signature at the same
// position: num for I, str for Ljava/lang/String;.
HostValue str(const std::string& s) { return HostValue::ofString(s); }
HostValue num(int i) { return HostValue::ofInt(i); }
}  // namespace

// The "" before the argument list is the fallback, so a caller cannot tell an unreachable host
// from a setting stored as empty text.
std::string getConfigString(const std::string& key) {
    return hostCallString(HOST_GAME_HELPER, "getConfigString", "(Ljava/lang/String;)Ljava/lang/String;", "",
                          {str(key)});
}
void saveConfigString(const std::string& key, const std::string& value) {
    hostCallVoid(HOST_GAME_HELPER, "saveConfigString", "(Ljava/lang/String;Ljava/lang/String;)V",
                 {str(key), str(value)});
}
int getConfigInt(const std::string& key) {
    return hostCallInt(HOST_GAME_HELPER, "getConfigInt", "(Ljava/lang/String;)I", 0, {str(key)});
}
void saveConfigInt(const std::string& key, int value) {
    hostCallVoid(HOST_GAME_HELPER, "saveConfigInt", "(Ljava/lang/String;I)V", {str(key), num(value)});
}
// The fallback is not empty: testing for "" does not detect a failed call, and devices where the
// call fails share this one id.
std::string getDeviceId() {
    return hostCallString(HOST_GAME_HELPER, "getDeviceId", "()Ljava/lang/String;", "NULLAndroidDevice");
}
void showGameCenterDashBoard() { hostCallVoid(HOST_GAME_HELPER, "showGameCenterDashBoard", V); }
void showLeaderBoard() { hostCallVoid(HOST_GAME_HELPER, "showLeaderBoard", V); }
void showRewardWall() { hostCallVoid(HOST_GAME_HELPER, "showRewardWall", V); }
void customRate() { hostCallVoid(HOST_GAME_HELPER, "customRate", V); }
// The host method is looked up under this exact spelling, so respelling it here alone would make
// the call do nothing.
void summitScore(const std::string& board, int score) {
    hostCallVoid(HOST_GAME_HELPER, "summitScore", "(Ljava/lang/String;I)V", {str(board), num(score)});
}
void unlockAchievement(const std::string& id) { hostCallVoid(HOST_GAME_HELPER, "unlockAchievement", S, {str(id)}); }
void sendMail(const std::string& a, const std::string& b, const std::string& c) {
    hostCallVoid(HOST_GAME_HELPER, "sendMail", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                 {str(a), str(b), str(c)});
}
void serviceGotoURL(const std::string& url) { hostCallVoid(HOST_GAME_HELPER, "serviceGotoURL", S, {str(url)}); }
bool showAds(int value) { return hostCallBool(HOST_GAME_HELPER, "showAds", "(I)Z", false, {num(value)}); }
bool showVTimeAds(int value) { return hostCallBool(HOST_GAME_HELPER, "showVTimeAds", "(I)Z", false, {num(value)}); }

// The flags from here to isSPAds take no argument and, except for enableMultiplayer, fall back to
// false, so a host without the method counts as lacking the feature.
bool isWideScreen() { return hostCallBool(HOST_GAME_LOGIC, "isWideScreen", Z, false); }
bool shouldHaveWeibo() { return hostCallBool(HOST_GAME_LOGIC, "shouldHaveWeibo", Z, false); }
bool shouldHaveWeiboInGame() { return hostCallBool(HOST_GAME_LOGIC, "shouldHaveWeiboInGame", Z, false); }
bool is91Market() { return hostCallBool(HOST_GAME_LOGIC, "is91Market", Z, false); }
bool isTemp91() { return hostCallBool(HOST_GAME_LOGIC, "isTemp91", Z, false); }
bool isQQ() { return hostCallBool(HOST_GAME_LOGIC, "isQQ", Z, false); }
bool isCMCC() { return hostCallBool(HOST_GAME_LOGIC, "isCMCC", Z, false); }
bool isCMCCEnableMusic() { return hostCallBool(HOST_GAME_LOGIC, "isCMCCEnableMusic", Z, false); }
bool enableVTimeAds() { return hostCallBool(HOST_GAME_LOGIC, "enableVTimeAds", Z, false); }
bool isCoverWithWall() { return hostCallBool(HOST_GAME_LOGIC, "isCoverWithWall", Z, false); }
// The fallback is true, unlike its neighbours: a host that lacks the method leaves multiplayer on.
bool enableMultiplayer() { return hostCallBool(HOST_GAME_LOGIC, "enableMultiplayer", Z, true); }
bool isRewardAvaliable() { return hostCallBool(HOST_GAME_LOGIC, "isRewardAvaliable", Z, false); }
bool isSPAds() { return hostCallBool(HOST_GAME_LOGIC, "isSPAds", Z, false); }
bool isDoneSomething(int what) {
    return hostCallBool(HOST_GAME_LOGIC, "isDoneSomething", "(I)Z", false, {num(what)});
}
void startStoreView(int tab) { hostCallVoid(HOST_GAME_LOGIC, "startStoreView", IV, {num(tab)}); }
void startStoreViewWithItemId(int item) { hostCallVoid(HOST_GAME_LOGIC, "startStoreViewWithItemId", IV, {num(item)}); }
void startPlayerView(int view) { hostCallVoid(HOST_GAME_LOGIC, "startPlayerView", IV, {num(view)}); }
void startFirstView() { hostCallVoid(HOST_GAME_LOGIC, "startFirstView", V); }
void showExitAlert() { hostCallVoid(HOST_GAME_LOGIC, "showExitAlert", V); }
void exitGame() { hostCallVoid(HOST_GAME_LOGIC, "exitGame", V); }
void getRemoteCoin() { hostCallVoid(HOST_GAME_LOGIC, "getRemoteCoin", V); }
void qqInvite() { hostCallVoid(HOST_GAME_LOGIC, "qqInvite", V); }
void omWeixin() { hostCallVoid(HOST_GAME_LOGIC, "omWeixin", V); }
void getWXReward() { hostCallVoid(HOST_GAME_LOGIC, "getWXReward", V); }
void onCMCCMoreGame() { hostCallVoid(HOST_GAME_LOGIC, "onCMCCMoreGame", V); }
void enter91BBS() { hostCallVoid(HOST_GAME_LOGIC, "enter91BBS", V); }
void feedback91() { hostCallVoid(HOST_GAME_LOGIC, "feedback91", V); }
void show91ToolBar() { hostCallVoid(HOST_GAME_LOGIC, "show91ToolBar", V); }
void hide91ToolBar() { hostCallVoid(HOST_GAME_LOGIC, "hide91ToolBar", V); }
void show91Pause() { hostCallVoid(HOST_GAME_LOGIC, "show91Pause", V); }
void onRecordChange(int kind) { hostCallVoid(HOST_GAME_LOGIC, "onRecordChange", IV, {num(kind)}); }
void initPelo() { hostCallVoid(HOST_GAME_LOGIC, "initPelo", V); }
void cancelPelo() { hostCallVoid(HOST_GAME_LOGIC, "cancelPelo", V); }
void leavePelo() { hostCallVoid(HOST_GAME_LOGIC, "leavePelo", V); }
bool enableOnlineVS() { return hostCallBool(HOST_GAME_LOGIC, "enableOnlineVS", Z, false); }
// The message travels as one Java byte array, [B in the signature, which carries its own length,
// so zero bytes inside the message do not end it.
void sendProtocol(const std::vector<unsigned char>& message) {
    hostCallVoid(HOST_GAME_LOGIC, "sendProtocol", "([B)V", {HostValue::ofBytes(message)});
}
// (IFZIFZ)V is int, float, boolean twice over. Both halves have the same types, so passing the
// opponent's three values first would still match the signature and silently swap the two results.
void submit(int myValue, float myTime, bool myWon, int otherValue, float otherTime, bool otherWon) {
    hostCallVoid(HOST_GAME_LOGIC, "submit", "(IFZIFZ)V",
                 {num(myValue), HostValue::ofFloat(myTime), HostValue::ofBool(myWon), num(otherValue),
                  HostValue::ofFloat(otherTime), HostValue::ofBool(otherWon)});
}

void logEvent(const std::string& name) { hostCallVoid(HOST_ANALYTIC_KIT, "logEvent", S, {str(name)}); }
void logEventWithLabelAndAcc(const std::string& name, const std::string& label, int count) {
    hostCallVoid(HOST_ANALYTIC_KIT, "logEventWithLabelAndAcc", "(Ljava/lang/String;Ljava/lang/String;I)V",
                 {str(name), str(label), num(count)});
}
void addParam(const std::string& key, const std::string& value) {
    hostCallVoid(HOST_ANALYTIC_KIT, "addParam", "(Ljava/lang/String;Ljava/lang/String;)V", {str(key), str(value)});
}
void logParam(const std::string& name) { hostCallVoid(HOST_ANALYTIC_KIT, "logParam", S, {str(name)}); }
// Named apart from getConfigString above because two functions with the same parameters cannot
// share a name in one namespace. On the Java side both are getConfigString, and the class constant
// selects which one runs.
std::string analyticGetConfigString(const std::string& key) {
    return hostCallString(HOST_ANALYTIC_KIT, "getConfigString", "(Ljava/lang/String;)Ljava/lang/String;", "",
                          {str(key)});
}

void share(const std::string& message, const std::string& imagePath, int kind) {
    hostCallVoid(HOST_SNS_SERVICE, "share", "(Ljava/lang/String;Ljava/lang/String;I)V",
                 {str(message), str(imagePath), num(kind)});
}

}  // namespace HostApi
}  // namespace Zem
