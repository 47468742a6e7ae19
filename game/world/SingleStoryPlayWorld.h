#pragma once
// The world of every single-player level: normal story levels, treasure levels, boss levels
// and endless play. On top of the playfield it waits on a pre-start screen for the player,
// opens the tutorial on first play, lets a boss (or, in endless play, a random character)
// attack at intervals, and ends a level with its story talk, the finished missions, the
// stars and the end-of-level frame. (The playfield itself counts the finds and saves an
// endless run every 20.)
#include "game/world/World.h"

namespace Zem {

class EndFrame;
class PlayerNameFrame;
class TalkFrame;

class SingleStoryPlayWorld : public World {
public:
    SingleStoryPlayWorld(SceneManager* scene, UIWindow* ui, float worldWidth, float worldHeight, float cellSize,
                         float unused, int levelType, int bgIndex);
    ~SingleStoryPlayWorld() override;

    bool onTouchDown(Vector2 const& point) override;
    void onRecordChange(int kind) override;
    void updateBegin(float dt) override;
    void updatePlay(float dt) override;
    void updateWin(float dt) override;
    void updateLose(float dt) override;
    void setMode(LevelMode mode) override;
    void _createUIs() override;
    void _destroyUIs() override;
    // Also drops the end frame, the talk and the end action bound to this world.
    void beginTeardown() override;

    // Seconds from one attack to the next.
    float getNextSkillTime() const;
    // Starts an attack unless a face is still on the screen.
    bool castSkill(DirtType type);
    // 1 ... 3 stars for a won level.
    int computeStarNum() const;
    void createWinEndFrame();
    // Shows the story talk of a won level, if there is one.
    bool checkTalk();
    // Reports the level's missions in their order; true when one was finished.
    bool checkMissionFinish();

    void onStartEnterBtnClick(IUIComponent const* sender);
    void onStartMenuBtnClick(IUIComponent const* sender);
    void onEndMissionUI(IUIComponent const* sender);

    PlayerNameFrame* getPlayerNameFrame() const { return m_playerNameFrame; }
    PlayerNameFrame* getBossNameFrame() const { return m_bossNameFrame; }
    Entity* getAttackerFace() const { return m_attackerFace; }
    EndFrame* getEndFrame() const { return m_endFrame; }
    TalkFrame* getTalkFrame() const { return m_talkFrame; }
    UIButton* getEnterButton() const { return m_enterButton; }
    UIButton* getReturnButton() const { return m_returnButton; }
    bool isStarted() const { return m_started; }
    float getSkillTime() const { return m_skillTime; }
    float getNextSkillTimeSet() const { return m_nextSkillTime; }

    // Attacks come in boss levels and endless play.
    bool hasAttacks() const { return m_levelType == 2 || m_levelType == 3; }

    // ---- fields (as the playfield's own)
    PlayerNameFrame* m_playerNameFrame = nullptr;
    PlayerNameFrame* m_bossNameFrame = nullptr;
    Entity* m_attackerFace = nullptr;
    EndFrame* m_endFrame = nullptr;
    TalkFrame* m_talkFrame = nullptr;
    UIButton* m_enterButton = nullptr;
    UIButton* m_returnButton = nullptr;
    bool m_started = false;
    float m_skillTime = 0;
    float m_nextSkillTime = 0;

private:
    void startCountDown();
    // The start picture over the field, the HUD hidden, then the won end frame.
    void showWinEndFrame();
    void deleteTalkFrame();
};

}  // namespace Zem
