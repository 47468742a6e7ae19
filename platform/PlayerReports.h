#pragma once
// Translations of the texts the player record and the missions report and show. (Their
// social and analytics calls go through SocialGameEngine and AnalyticsKit.)
#include <string>

namespace Zem {
namespace PlayerReports {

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
