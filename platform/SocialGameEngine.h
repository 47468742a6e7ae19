#pragma once
// The social service: boards, scores, achievements, mail, links, ads, sharing and what the
// host says the player has done, over the host's GameHelper, GameLogicJNI and SNSService
// classes. Each call logs its line and passes its arguments on; a host without the service
// makes it a no-op (an ad then counts as not shown).
#include "engine/Singleton.h"

namespace Zem {

enum DashBoardType { DASHBOARD_OPENFEINT = 0, DASHBOARD_GAME_CENTER = 1, DASHBOARD_91 = 2 };

class SocialGameEngine : public Singleton<SocialGameEngine> {
public:
    // Creates the service once. The application key and secret are handed to nothing and
    // kept nowhere (the host's service holds its own), and never logged.
    static SocialGameEngine* create(const char* appKey, const char* appSecret, const char* title);

    void launchDashBoard(DashBoardType type);
    void launchGameCenterLeaderboard();
    void showRewardWall(int kind);
    void customRate();
    // True when the host showed an ad.
    bool showFullScreenAds(int method);
    bool showVTimeAds();

    // Application life-cycle hooks; the service needs none of them.
    void applicationDidBecomeActive() {}
    void applicationWillResignActive() {}
    void applicationDidEnterBackground() {}
    void applicationWillEnterForeground() {}

    void setHighScore(int score, const char* board);
    // As setHighScore: the host's board takes no title or message.
    void setHighScoreWithMessage(int score, const char* board, const char* title, const char* message);
    void unlockAchievement(const char* id, bool showBanner);
    // A missing text is sent as "".
    void sendEMail(const char* a, const char* b, const char* c, bool html);
    void gotoURL(const char* url);

private:
    friend class Singleton<SocialGameEngine>;
    SocialGameEngine() = default;
};

// Shares "text link" with an image path ("" for none) through the host; kind 2 is a score.
void snsSendWeibo(const char* text, const char* link, const char* image, int kind);

// The host's answer for a follow-up task: 0 rate, 1 follow, 2 trailer video, 3 share.
bool needDoSomething(int what);
bool needRate();
bool needFollow();
bool needWatchVideo();
bool needShareApp();

}  // namespace Zem
