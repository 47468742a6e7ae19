#include "platform/PlayerReports.h"

#include <cstring>

#include "engine/LocaleManager.h"
#include "engine/services/Platform.h"
#include "platform/AnalyticsKit.h"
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
    AnalyticsKit::logEventAndLabel(name, label, count);
}

void logEventAttribs(const char* name, const std::map<std::string, std::string>& attributes) {
    AnalyticsKit::logEventAttribs(name, attributes);
}

std::string getOnlineParam(const char* key) { return AnalyticsKit::getConfigString(key); }

std::string translate(const char* text) { return getLocaleString(text); }

std::string formatConversions(const char* format) {
    std::string out;
    for (const char* p = format; p && *p; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        while (*p && std::strchr("-+ #0123456789.*hlLqjzt", *p)) {
            if (*p == '*') out += '*';
            ++p;
        }
        if (!*p) {
            out += '?';
            break;
        }
        out += *p;
    }
    return out;
}

std::string translateFormat(const char* format) {
    std::string translated = translate(format);
    return formatConversions(translated.c_str()) == formatConversions(format) ? translated : std::string(format);
}

}  // namespace PlayerReports
}  // namespace Zem
