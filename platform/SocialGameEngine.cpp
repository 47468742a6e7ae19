/*
 * Forwards the game's requests for boards, scores, achievements, mail, links, ads and sharing to
 * HostApi, writing a log line before the call in the class's methods. The object holds no data of
 * its own: create() makes the single instance, and the free functions at the end reach the host
 * without it. Text pointers pass through text() on the way, so a null reaches neither a format
 * string nor the host.
 */
#include "platform/SocialGameEngine.h"

#include "engine/services/Platform.h"
#include "platform/HostMethods.h"

namespace Zem {

namespace {
// Turns null into "", because formatting a null pointer with %s is undefined.
const char* text(const char* s) { return s ? s : ""; }
}  // namespace

// A second call returns the existing instance without logging, so the log line marks the one real
// creation.
SocialGameEngine* SocialGameEngine::create(const char*, const char*, const char*) {
    if (!ms_singleton) {
        ms_singleton = new SocialGameEngine();
        logString("SocialGameEngine initialized ");
    }
    return ms_singleton;
}

void SocialGameEngine::launchDashBoard(DashBoardType type) {
    static const char* const names[3] = {"OpenFeint", "Game Center", "91"};
    // Checks both ends, since a cast can put a number outside the enum into the type: 3 logs "".
    // The type affects only the log line; the host call takes no argument.
    const char* name = type >= 0 && type < 3 ? names[type] : "";
    logString(createStringFromFormat("SocialGameEngine launchDashBoard %s\n", name).c_str());
    HostApi::showGameCenterDashBoard();
}

void SocialGameEngine::launchGameCenterLeaderboard() {
    logString("LeaderBoard shows");
    HostApi::showLeaderBoard();
}

void SocialGameEngine::showRewardWall(int) {
    logString("Show reward wall");
    HostApi::showRewardWall();
}

void SocialGameEngine::customRate() {
    logString("Show custom Rate");
    HostApi::customRate();
}

bool SocialGameEngine::showFullScreenAds(int method) {
    logString("showFullScreenAds");
    return HostApi::showAds(method);
}

bool SocialGameEngine::showVTimeAds() {
    logString("showVTimeAds");
    return HostApi::showVTimeAds(0);
}

void SocialGameEngine::setHighScore(int score, const char* board) {
    logString(createStringFromFormat("SocialGameEngine setHighScore %d,%s \n", score, text(board)).c_str());
    HostApi::summitScore(text(board), score);
}

void SocialGameEngine::setHighScoreWithMessage(int score, const char* board, const char*, const char*) {
    setHighScore(score, board);
}

void SocialGameEngine::unlockAchievement(const char* id, bool) {
    logString(createStringFromFormat("SocialGameEngine unlockAchievement %s \n", text(id)).c_str());
    HostApi::unlockAchievement(text(id));
}

void SocialGameEngine::sendEMail(const char* a, const char* b, const char* c, bool) {
    logString("Send Email");
    HostApi::sendMail(text(a), text(b), text(c));
}

void SocialGameEngine::gotoURL(const char* url) {
    logString(createStringFromFormat("Goto URL: %s\n", text(url)).c_str());
    HostApi::serviceGotoURL(text(url));
}

void snsSendWeibo(const char* message, const char* link, const char* image, int kind) {
    // One space joins the two texts even when the link is missing: message "Hi" with a null link
    // is shared as "Hi ".
    HostApi::share(createStringFromFormat("%s %s", text(message), text(link)), text(image), kind);
}

// Asks the host again at each call; no answer is kept here.
bool needDoSomething(int what) { return HostApi::isDoneSomething(what); }
bool needRate() { return needDoSomething(0); }
bool needFollow() { return needDoSomething(1); }
bool needWatchVideo() { return needDoSomething(2); }
bool needShareApp() { return needDoSomething(3); }

}  // namespace Zem
