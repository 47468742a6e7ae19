#pragma once
// The playfield of an online match (level type 5). Every device plays its own field with the
// same rules; finds, bombs and results go to the peers as versus messages, and what the peers
// send arrives through the versus world interface. A column of faces on the left shows the
// running order by progress; a peer's bomb shows its face sliding in and throwing.
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Geometry.h"
#include "game/world/World.h"
#include "net/VersusMessages.h"

namespace Zem {

class Entity;
class MultiPlayerEndFrame;
class UILabel;

struct MultiPlayerInfo {
    enum State { PLAYING = 0, FINISHED = 2, OUT_OF_TIME = 3 };

    int id = 0;  // 0 the local player, peers as the transport numbers them
    std::string name;
    int iconId = 0;
    int level = 0;
    int state = PLAYING;
    int index = 0;  // order of arrival 0-3: selects the face
    int rank = 0;   // place at the end, 0 first
    int progress = 0;
    float time = 0;
    int runningPlace = 0;
    Vector2 faceTarget;
    bool left = false;  // the player left the match

    // The running place and where the face heads.
    void setDyRank(int place);
};

class MultiPlayWorld : public World, public IVersusWorld {
public:
    MultiPlayWorld(SceneManager* scene, UIWindow* ui, float worldWidth, float worldHeight, float cellSize,
                   float unused, int levelType, int bgIndex);
    // Leaves the match: a match lives as long as its playfield.
    ~MultiPlayWorld() override;

    // World
    void onFindObj(PicObject* obj) override;
    void onSucess() override;
    void onFail() override;
    void pauseGame() override;
    void continueGame() override;
    void onRecordChange(int kind) override;
    void updatePlay(float dt) override;
    void updateWin(float dt) override;
    void updateLose(float dt) override;
    void setMode(LevelMode mode) override;
    void _createUIs() override;
    void _destroyUIs() override;
    void _hideAllUI() override;
    void _showAllUI() override;
    void _changeStage(int stage, int maxStage) override;

    // IVersusWorld: what received messages ask.
    int getMode() const override { return m_mode; }
    bool isQQVariant() const override { return m_qq; }
    bool hasPlayer(int id) const override { return m_players.count(id) != 0; }
    void addPlayerInfo(int id, std::string const& name, int iconId, int level) override;
    void playerFindObj(int id, int left) override;
    void playerFinish(int id, int place) override;
    void playerLose(int id) override;
    bool allPeersLost() const override;
    void win() override { World::win(); }
    void fail() override { World::fail(); }
    bool isAttackedBy(int id) const override;
    void beThrowDirtsByPlayer(int id, int dirtType, float strength) override;
    void onRestartGame() override;
    void playerDisconnect(int id) override;

    void addPlayerInfo(MultiPlayerInfo const& info);
    // PlayerInfo (name, icon, level) to every peer.
    void sendSelfInfo();
    // The player's index, -1 for an id not in the match.
    int getIndexFromID(int id) const;
    int getPlayerCount() const { return m_playerCount; }
    // Objectives still to complete.
    int getLeftObjNum() const { return m_maxStage - m_stage; }
    static Vector2 getRankEntPos(int place) { return Vector2(20, 280 - 50 * static_cast<float>(place)); }
    void createPlayerFaceEnt(int index, int iconId);
    void setPlayerFaceEntPos(int index, int place);
    // Final order: the finished by their place, then everyone else in id order.
    void refreshRank();
    // Running order by progress, highest first; equal progress keeps id order.
    void refreshDyRank();
    // Faces glide towards their places at 50 units a second.
    void updateDynamicRank(float dt);
    bool checkMissionFinish();
    void onThrowDirtBtnClick(IUIComponent const* sender);
    void onFailSkillBtnClick(IUIComponent const* sender);

    std::map<int, MultiPlayerInfo> const& players() const { return m_players; }
    Entity* face(int index) const { return index >= 0 && index < 4 ? m_faces[index] : nullptr; }
    UISkillButton* throwButton() const { return m_throwButton; }
    UILabel* infoLabel() const { return m_infoLabel; }
    int bombsUsed() const { return m_bombsUsed; }
    bool won() const { return m_won; }
    // The result panel, built once when the game ends.
    MultiPlayerEndFrame* resultFrame() const { return m_resultFrame.get(); }

    static MultiPlayWorld* s_world;

private:
    void setFacesVisible(bool visible);
    void refreshQQStageLabel();
    // Every player's row of the result panel, in id order.
    void refreshResultRows();

    std::map<int, MultiPlayerInfo> m_players;
    int m_finishedCount = 0;
    UILabel* m_infoLabel = nullptr;
    UISkillButton* m_throwButton = nullptr;
    Entity* m_faces[4] = {};
    int m_playerCount = 0;
    int m_bombsUsed = 0;
    std::unique_ptr<MultiPlayerEndFrame> m_resultFrame;
    bool m_won = false;
    bool m_qq = false;
    // The attack effect each peer has on screen, by name.
    std::map<int, std::string> m_attacks;
};

// The "online" part of the world description: "match" (whether a match is asked for, messages
// waiting for a playfield) and, while an online playfield lives, "players" (per player "id",
// "name", "icon", "state" playing / finished / outOfTime, "rank", "place" in the running order,
// "progress", "left"), "attackedBy" (peers whose attack is on screen), "bombsUsed", "won" and
// "result" (null until the result panel is up, then "won" and "rows": per row in rank order
// "id" and "result", the text it shows); null without the match kit.
nlohmann::json describeOnline();

// The disconnect alert's answer: leaves the match and opens the start menu, whatever the button.
void onDisconnectErrorOK(int);

}  // namespace Zem
