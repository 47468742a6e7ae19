/*
 * Thin wrappers that pass scores, achievements, ads, analytics events, online parameters and
 * translations on to the host and the locale lookup. Score, achievement and ad calls write a log
 * line first, and the ad calls return the host's answer unchanged. No state is kept here.
 */
#include "game/player/PlayerReports.h"

#include "app/Platform.h"
#include "engine/LocaleManager.h"
#include "platform/HostMethods.h"

namespace Zem {
namespace PlayerReports {

void setHighScoreWithMessage(int score, const char* board, const char*, const char*) {
    logString(createStringFromFormat("SocialGameEngine setHighScore %d,%s \n", score, board).c_str());
    HostApi::summitScore(board, score);
}

void unlockAchievement(const char* id) {
    logString(createStringFromFormat("SocialGameEngine unlockAchievement %s \n", id).c_str());
    HostApi::unlockAchievement(id);
}

bool showFullScreenAds(int method) {
    logString("showFullScreenAds");
    return HostApi::showAds(method);
}

bool showVTimeAds() {
    logString("showVTimeAds");
    return HostApi::showVTimeAds(0);
}

void logEventAndLabel(const char* name, const char* label, int count) {
    HostApi::logEventWithLabelAndAcc(name, label, count);
}

// The parameters go to the host one by one before logParam names the event, so that call must come
// last. An empty map still logs the name.
void logEventAttribs(const char* name, const std::map<std::string, std::string>& attributes) {
    for (const auto& kv : attributes) HostApi::addParam(kv.first, kv.second);
    HostApi::logParam(name);
}

std::string getOnlineParam(const char* key) { return HostApi::analyticGetConfigString(key); }

std::string translate(const char* text) { return getLocaleString(text); }

}  // namespace PlayerReports
}  // namespace Zem
