#pragma once
// One typed call per static method of the host application. Each is looked up by class
// path, name and JNI signature on every call; a failed lookup does nothing and yields the
// default given here (false, 0 or "" unless noted). The engine-side host classes (renderer
// view, activity, bitmap class) are called through engine/services/EngineHost.h.
#include <string>
#include <vector>

namespace Zem {
namespace HostApi {

// ---- HOST_GAME_HELPER
// Key-value settings storage.
std::string getConfigString(const std::string& key);   // "(Ljava/lang/String;)Ljava/lang/String;"
void saveConfigString(const std::string& key, const std::string& value);
int getConfigInt(const std::string& key);
void saveConfigInt(const std::string& key, int value);
std::string getDeviceId();  // default "NULLAndroidDevice"
void showGameCenterDashBoard();
void showLeaderBoard();
void showRewardWall();
void customRate();
void summitScore(const std::string& board, int score);
void unlockAchievement(const std::string& id);
void sendMail(const std::string& a, const std::string& b, const std::string& c);
void serviceGotoURL(const std::string& url);
// True when an ad was shown.
bool showAds(int value);
bool showVTimeAds(int value);

// ---- HOST_GAME_LOGIC
// Build and feature flags, asked on every call.
bool isWideScreen();
bool shouldHaveWeibo();
bool shouldHaveWeiboInGame();
bool is91Market();
bool isTemp91();
bool isQQ();
bool isCMCC();
bool isCMCCEnableMusic();
bool enableVTimeAds();
bool isCoverWithWall();
bool enableMultiplayer();  // default true
bool isRewardAvaliable();
bool isSPAds();
// 0 rated, 1 followed, 2 video seen, 3 shared.
bool isDoneSomething(int what);
void startStoreView(int tab);
void startStoreViewWithItemId(int item);
void startPlayerView(int view);  // 0 level-up, 1 skills
void startFirstView();
void showExitAlert();
void exitGame();
void getRemoteCoin();
void qqInvite();
void omWeixin();
void getWXReward();
void onCMCCMoreGame();
void enter91BBS();
void feedback91();
void show91ToolBar();
void hide91ToolBar();
void show91Pause();
// The kind of player-record change.
void onRecordChange(int kind);
// Match-making and the message transport to all peers.
void initPelo();
void sendProtocol(const std::vector<unsigned char>& message);
// Stop match-making; leave the running match.
void cancelPelo();
void leavePelo();
// The host offers online versus outside the QQ channel (a desktop with a match server).
bool enableOnlineVS();
// Online result: the local player's (int, float, won), then the opponent's.
void submit(int myValue, float myTime, bool myWon, int otherValue, float otherTime, bool otherWon);

// ---- HOST_ANALYTIC_KIT
void logEvent(const std::string& name);
void logEventWithLabelAndAcc(const std::string& name, const std::string& label, int count);
void addParam(const std::string& key, const std::string& value);
void logParam(const std::string& name);
// An online parameter (its getConfigString).
std::string analyticGetConfigString(const std::string& key);

// ---- HOST_SNS_SERVICE
void share(const std::string& message, const std::string& imagePath, int kind);

}  // namespace HostApi
}  // namespace Zem
