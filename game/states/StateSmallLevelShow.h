#pragma once
// The level map (state 4, data: the world): the world's map with its nodes; the player's
// character walks the path to the stage about to be played, then the stage's story talk or
// a mission offer shows, then the stage starts.
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Geometry.h"
#include "game/data/Mission.h"
#include "game/states/StateBasicUI.h"

namespace Zem {

class Entity;
class IUIComponent;
class TalkFrame;
class UIButton;
struct LevelInfo;
struct LevelTalkInfo;

class StateSmallLevelShow : public StateEnableModuleUI {
public:
    static constexpr float WALK_SPEED = 20.0f;  // units a second
    static constexpr unsigned WALK_SOUND = 402;

    // Stores the world in the record as the current world.
    explicit StateSmallLevelShow(int world);
    ~StateSmallLevelShow() override;

    // A world the level catalogue lacks, or one without a path, goes back to the world
    // selection.
    void onEnterState(void* data) override;
    void onExitState() override;
    void update(float dt) override;
    // A dialog first, then the buttons, then a talk on show goes on to its next line.
    void onTouchUp(int x, int y) override;
    void initScene(void* data) override;
    void initUI(void* data) override;

    void onSkipToEnterLevel(IUIComponent const* sender);
    void onReturn(IUIComponent const* sender);
    void onEndMissionUI(IUIComponent const* sender);

    void createNodes();
    void createPlayer();
    void onMoveFinish();
    void checkTalk();
    void checkMission();

    // Index of the path walked to the stage: path min(stage, paths) - 1, held within the
    // paths (-1 when there is none).
    static int pathIndex(int stage, int paths);
    // A map point as placed on this device (wider on wide screens, higher on tablets).
    static Vector2 mapPoint(Vector2 const& p);

    bool isWalking() const { return m_walking; }
    Mission const& getOfferedMission() const { return m_mission; }
    Entity* getPlayer() const { return m_player; }
    TalkFrame* getTalkFrame() const { return m_talkFrame; }
    // The world, the stage, the nodes, the walker and the phase, for the screen description.
    nlohmann::json describe() const;

private:
    void startStage();
    void showTalk(LevelTalkInfo const* talk);
    void setButtonsVisible(bool visible);

    int m_world;
    int m_previousWorld = 1;
    LevelInfo const* m_levelInfo = nullptr;
    std::vector<Vector2> m_path;
    size_t m_pointIndex = 0;
    bool m_walking = false;
    Entity* m_player = nullptr;
    std::vector<Entity*> m_nodes;
    Mission m_mission{MISSION_NONE, 0};
    TalkFrame* m_talkFrame = nullptr;
    bool m_starting = false;
    bool m_soundLoaded = false;
    UIButton* m_enterBtn = nullptr;
    UIButton* m_returnBtn = nullptr;
};

}  // namespace Zem
