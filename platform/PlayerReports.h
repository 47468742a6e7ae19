#pragma once
// The outside calls the player record and the missions make: social scores and
// achievements, ads, analytics events, online parameters and the text translation.
// Thin host calls with the logs of the service layer.
#include <map>
#include <string>

namespace Zem {
namespace PlayerReports {

// Social service.
void setHighScoreWithMessage(int score, const char* board, const char* title, const char* message);
void unlockAchievement(const char* id);
bool showFullScreenAds(int method);
bool showVTimeAds();

// Analytics.
void logEventAndLabel(const char* name, const char* label, int count);
void logEventAttribs(const char* name, const std::map<std::string, std::string>& attributes);
std::string getOnlineParam(const char* key);

// The translation of an English text; the text itself when there is none.
std::string translate(const char* text);
// The translation of a printf format when it takes the same conversions in the same order;
// otherwise `format` itself, so a damaged translation never reads an argument of the wrong
// type.
std::string translateFormat(const char* format);
// The conversions of a printf format in order ("%%" takes none; '*' counts as one).
std::string formatConversions(const char* format);

}  // namespace PlayerReports
}  // namespace Zem
