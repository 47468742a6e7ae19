#pragma once
// The host's own screens and channel services opened from the game, and the host's build
// flags. Each function logs its lines and calls the host method of the same purpose.
#include "platform/HostMethods.h"

namespace Zem {

// The store screen on a tab, or on one item. The store list is rebuilt first (its texts and
// entries depend on the language and on host answers), by the builder set at start-up.
void presentStoreUI(int tab, void* unused);
void presentStoreUIByItemId(int item);
// Rebuilds the store list before the store screen opens (StoreItemInfo::load in the game).
void setStoreListBuilder(void (*build)());
// The character screen: 0 the level-up view, 1 the skills.
void presentPlayerEditUI(int view);
// The first-start screen, where a new player types a name and picks a character.
void presentStartUI();

void getRemoteCoin();
void qqInvite();
void omWeixin();
void getWXReward();
// Asks the host to confirm leaving the game (the host ends the application itself).
void showExit();
void exitGame();
void onCMCCMoreGame();
void enter91BBS();
void feedback91();
void show91Toolbar();
void hide91Toolbar();
void show91Pause();
// The online result: the local player's (value, time, won), then the opponent's.
void submitResult(int myValue, float myTime, bool myWon, int otherValue, float otherTime, bool otherWon);

// Build flags, asked on every call: false when the host lacks one, but enableMultiplayer true.
using HostApi::enableMultiplayer;
using HostApi::enableVTimeAds;
using HostApi::is91Market;
using HostApi::isCMCC;
using HostApi::isCMCCEnableMusic;
using HostApi::isCoverWithWall;
using HostApi::isQQ;
using HostApi::isRewardAvaliable;
using HostApi::isSPAds;
using HostApi::isTemp91;
using HostApi::shouldHaveWeibo;
using HostApi::shouldHaveWeiboInGame;

}  // namespace Zem
