#pragma once
// One half of a game for two players on one device (level type 6): its own scene, window
// and playfield, racing the other half through the same rules. The items come from this
// player's stock in the match data (and the device owner's record); a fourth button throws
// dirt or a bomb into the other half, where the thrower's head slides in and throws.
#include "game/world/World.h"

namespace Zem {

class DoublePlayInfo;
class Entity;
class PlayerNameFrame;
class VSOneDeviceEndFrame;

class DoublePlayWorld : public World {
public:
    DoublePlayWorld(SceneManager* scene, UIWindow* ui, float worldWidth, float worldHeight, float cellSize,
                    float unused, int levelType, int bgIndex, int playerIndex, DoublePlayInfo* matchInfo);
    ~DoublePlayWorld() override;

    void onSucess() override;
    void onFail() override;
    void onRecordChange(int kind) override;
    void updatePlay(float dt) override;
    void setMode(LevelMode mode) override;
    void _createUIs() override;
    void _destroyUIs() override;
    void _hideAllUI() override;
    void _showAllUI() override;

    // The opponent throws at this half: its head slides in and throws, unless one is
    // already on screen here.
    void beThrowDirtsByPlayer(DirtType type, float strength);
    // Versus missions at the end of a game; whether one was finished.
    bool checkMissionFinish();

    void onEyeSkillBtnClick(IUIComponent const* sender);
    void onAddTimeSkillBtnClick(IUIComponent const* sender);
    void onClearDirtSkillBtnClick(IUIComponent const* sender);
    void onThrowDirtBtnClick(IUIComponent const* sender);
    void onFailSkillBtnClick(IUIComponent const* sender);

    // The record's change broadcast reaches both halves.
    static void _notifyBothHalves(int kind);

    UISkillButton* throwButton() const { return m_throwButton; }
    PlayerNameFrame* ownNameFrame() const { return m_ownNameFrame; }
    PlayerNameFrame* rivalNameFrame() const { return m_rivalNameFrame; }
    Entity* rivalFace() const { return m_rivalFace; }
    VSOneDeviceEndFrame* endFrame() const { return m_vsEndFrame; }
    int playerIndex() const { return m_playerIndex; }
    int bombsUsed() const { return m_bombsUsed; }

    UISkillButton* m_throwButton = nullptr;
    PlayerNameFrame* m_ownNameFrame = nullptr;
    PlayerNameFrame* m_rivalNameFrame = nullptr;
    Entity* m_rivalFace = nullptr;
    VSOneDeviceEndFrame* m_vsEndFrame = nullptr;
    DoublePlayInfo* m_matchInfo;
    // The other half, set by the play screen once both exist.
    DoublePlayWorld* m_rival = nullptr;
    int m_playerIndex;
    int m_bombsUsed = 0;

    // The live halves by player index.
    static DoublePlayWorld* s_world[2];

private:
    // Takes one item of kind k (0 eye ... 3 bomb) from this player's stock and the owner's
    // record; false, with the stock at 0, when either has none.
    bool _takeItem(int kind);
    // The button of item kind k shows this player's stock.
    void _showStock(int kind);
    UISkillButton* _itemButton(int kind) const;
    void _refreshScoreStrip();
};

}  // namespace Zem
