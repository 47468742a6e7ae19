#pragma once
// The result panel of a single-player level (a story level won or lost, an endless run, a
// treasure level): it pops in, lights the stars, counts experience and coins into the
// record, opens the level-up dialog and offers continue or restart, the menu, sharing and
// the host's skill and store screens. Its widgets live in the play screen's window.
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace Zem {

class Entity;
class GetStarEffect;
class IUIComponent;
class SceneManager;
class ShowEndFrameEffect;
class UIButton;
class UIFrame;
class UILabel;
class UIProgressBar;
class UIWindow;

class EndFrame {
public:
    enum Kind { STORY_WON = 0, STORY_LOST = 1, ENDLESS = 2, TREASURE = 3 };

    // `coins` and the stars' coins (kind 0) and the endless reward (kind 2) are pending from
    // here on: whatever has not been counted when the frame goes is granted then.
    EndFrame(bool restored, SceneManager* scene, UIWindow* window, int kind, int experience, int coins, int found,
             int playSeconds, int stars);
    // Grants what is still pending (unless restored), removes the frame's effects without
    // their consequences, its widgets and stars, and cancels its end action.
    ~EndFrame();
    EndFrame(const EndFrame&) = delete;
    EndFrame& operator=(const EndFrame&) = delete;

    // Coins to count in (nothing when restored).
    void setAddCoin(int n);
    // One counting step.
    void update(float dt);
    // The pop-in has ended: stars, or the count at once.
    void startUpdate();
    // The stars are lit: the count starts.
    void startUpdateWithStars();
    // The pop-in's first overshoot: labels, face, bar, tip and coin picture appear.
    void showOther();
    // One star lit: its coins move from pending-by-animation into the count.
    void addStarCoins();

    // Record changes forwarded by the playfield.
    void onCoinChange(int coins);
    void onFaceChange();
    void onRestartNumChange();
    // The host reports a successful share: 10 coins, once per frame.
    void shareScoreOK();

    void onMenuBtnClick(IUIComponent const* sender);
    void onContinueBtnClick(IUIComponent const* sender);
    void onWeiboBtnClick(IUIComponent const* sender);
    void onSkillBtnClick(IUIComponent const* sender);
    void onStoreBtnClick(IUIComponent const* sender);
    void onChatHelpBtnClick(IUIComponent const* sender);
    // The last stage of the world is passed: the world messages and award.
    void onFinishStage();
    // The last world message has closed.
    void onModuleEnd(IUIComponent const* sender);
    void onLevelUp();

    SceneManager* getSceneManager() const { return m_scene; }
    int getKind() const { return m_kind; }
    bool isRestored() const { return m_restored; }
    bool isCounting() const { return m_counting; }
    bool isShared() const { return m_shared; }
    bool isNewWorld() const { return m_newWorld; }
    int getPendingExp() const { return m_pendingExp; }
    int getPendingCoins() const { return m_pendingCoins; }
    int getExpStep() const { return m_expStep; }
    int getCoinStep() const { return m_coinStep; }
    int getStars() const { return m_stars; }
    UIFrame* getPanel() const { return m_panel; }
    UILabel* getCoinLabel() const { return m_coinLabel; }
    UILabel* getLevelLabel() const { return m_levelLabel; }
    UILabel* getResultLabel() const { return m_resultLabel; }
    UILabel* getTipLabel() const { return m_tipLabel; }
    UIButton* getMenuButton() const { return m_menuButton; }
    UIButton* getContinueButton() const { return m_continueButton; }
    UIButton* getShareButton() const { return m_shareButton; }
    UIButton* getSkillButton() const { return m_skillButton; }
    UIButton* getStoreButton() const { return m_storeButton; }
    UIButton* getChatHelpButton() const { return m_chatHelpButton; }
    UIFrame* getFaceFrame() const { return m_faceFrame; }
    Entity* getStar(int i) const { return i >= 0 && i < 3 ? m_starEntities[i] : nullptr; }
    // The button that carries the notification badge, or null.
    UIButton* getNotifiedButton() const { return m_notifiedButton; }

    static EndFrame* s_instance;

private:
    // The won or lost layout.
    void build(bool lost, float W, float c, float h);
    void buildCommon(float W, float c);
    UIButton* addButton(std::string const& name, std::string const& texture, Vector2 const& centre, Vector2 const& size,
                        void (EndFrame::*action)(IUIComponent const*));
    UILabel* addLabel(std::string const& name, std::string const& text, struct TextInfo const& style,
                      Vector2 const& centre, Vector2 const& size, int align, float depth);
    UIFrame* addFrame(std::string const& name, std::string const& texture, Vector2 const& centre, Vector2 const& size,
                      float depth = 22);
    void setOtherVisible(bool visible);
    void showCoins();
    void setCoinText(std::string const& text);
    // The result line of an endless run or a treasure level.
    void showResult(std::string const& text);
    // Counts everything still pending in at once (a button leaves the frame).
    void finishCount();
    void endCount();
    void grantExp(int exp);
    void grantCoins(int coins);
    void notifyButton(UIButton* button);
    void removeNotification();
    // Registers the effect and keeps its name (cleared when it could not be added).
    void addEffect(class IEffect* effect, std::string& name);
    void removeEffect(std::string& name);
    void switchState(int id, int data);

    bool m_restored;
    SceneManager* m_scene;
    UIWindow* m_window;
    UIFrame* m_panel = nullptr;
    UILabel* m_coinLabel = nullptr;
    UILabel* m_levelLabel = nullptr;
    UIButton* m_menuButton = nullptr;
    UIButton* m_continueButton = nullptr;
    UIButton* m_shareButton = nullptr;
    UIButton* m_skillButton = nullptr;
    UIButton* m_storeButton = nullptr;
    UIButton* m_chatHelpButton = nullptr;
    UILabel* m_resultLabel = nullptr;
    UIProgressBar* m_progressBar = nullptr;
    UILabel* m_tipLabel = nullptr;
    UIFrame* m_faceFrame = nullptr;
    UIFrame* m_coinFrame = nullptr;
    Entity* m_starEntities[3] = {nullptr, nullptr, nullptr};
    std::string m_starNames[3];
    std::vector<std::string> m_frameNames, m_buttonNames, m_labelNames;

    std::string m_notifyEffect;
    UIButton* m_notifiedButton = nullptr;
    std::string m_pulseEffect;
    std::string m_showEffect;
    std::string m_starEffect;

    int m_kind;
    int m_pendingExp;
    int m_pendingCoins;
    // Coins tied to the frame's animations (the stars' coins, the endless reward) not yet
    // moved into the count.
    int m_animationCoins = 0;
    int m_found;
    int m_stars;
    int m_expStep;
    int m_coinStep;
    int m_worldAward = 0;
    // The coin label's font: one point larger for every amount added to the count.
    float m_coinFontSize = 16.0f;
    bool m_counting = false;
    bool m_shared = false;
    bool m_newWorld = false;
    // A continue or menu handler has sent the player on: further taps do nothing.
    bool m_leaving = false;
};

}  // namespace Zem
