/*
 * Defines the tunables with their built-in values, then overwrites them in one pass over the
 * online parameters. Code that reads them before loadRemoteTunables() has run sees the built-in
 * values.
 */
#include "platform/Tunables.h"

#include <cstdlib>
#include <string>

#include "engine/services/Platform.h"
#include "platform/HostMethods.h"

namespace Zem {

int winStoryIndex = 4;
bool FullScreenAdsSwitch = false;
bool ShouldHaveMoreRewardWall = false;
bool ShouldShowAdsObj = true;
bool ShouldShowAdsObjWhenDiff = false;
int MAX_FANG_CHEN_MI_TIME = 1;
int SPAdsMethod = 1;
int SPAdsLevel = 3;

static std::string param(const char* key) { return HostApi::analyticGetConfigString(key); }

void loadRemoteTunables() {
    std::string v = param("AdsWinNum");
    if (!v.empty()) winStoryIndex = std::atoi(v.c_str());
    // Switches on only for the exact text "1"; a missing key switches it off.
    FullScreenAdsSwitch = param("TotalFullScreenAdSwitch") == "1";
    ShouldHaveMoreRewardWall = param("ShouldHaveMoreRewardWall") == "1";
    logString("load OK 2");

    // A carrier build always shows the ad objects and does not ask.
    ShouldShowAdsObj = HostApi::isCMCC() ? true : param("shouldShowAdsObject") != "0";
    // The test is turned round here: only "0" switches it off, so a missing key gives true
    // although the built-in value is false.
    ShouldShowAdsObjWhenDiff = param("shouldShowAdsObjectWhenDiff") != "0";
    logString("load OK 3");

    MAX_FANG_CHEN_MI_TIME = std::atoi(param("FangChenMi").c_str());
    // atoi gives 0 for empty or non-numeric text, so a missing key and "0" both end as 999999,
    // while "5" stays 5.
    if (MAX_FANG_CHEN_MI_TIME < 1) MAX_FANG_CHEN_MI_TIME = 999999;
    v = param("SPMethod");
    SPAdsMethod = v.empty() ? 1 : std::atoi(v.c_str());
    v = param("SPLevel");
    SPAdsLevel = v.empty() ? 3 : std::atoi(v.c_str());
    logString("load OK Final");
}

}  // namespace Zem
