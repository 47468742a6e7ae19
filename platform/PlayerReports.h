#pragma once
// Translations of the texts the player record and the missions report and show. (Their
// social and analytics calls go through SocialGameEngine and AnalyticsKit.)
#include <string>

namespace Zem {
namespace PlayerReports {

}  // namespace PlayerReports
}  // namespace Zem
