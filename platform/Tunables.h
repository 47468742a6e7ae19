#pragma once
// Tunables read once at start-up from the analytics service's online parameters.

namespace Zem {

extern int winStoryIndex;              // "AdsWinNum"
extern bool FullScreenAdsSwitch;       // "TotalFullScreenAdSwitch"
extern bool ShouldHaveMoreRewardWall;  // "ShouldHaveMoreRewardWall"
extern bool ShouldShowAdsObj;          // "shouldShowAdsObject"
extern bool ShouldShowAdsObjWhenDiff;  // "shouldShowAdsObjectWhenDiff"
extern int MAX_FANG_CHEN_MI_TIME;      // "FangChenMi"
extern int SPAdsMethod;                // "SPMethod"
extern int SPAdsLevel;                 // "SPLevel"

// Reads every tunable in start-up order, with the progress lines between the groups.
// An empty value (key missing, host call failing) keeps or applies each one's default.
void loadRemoteTunables();

}  // namespace Zem
