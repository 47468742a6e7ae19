#pragma once
// The playfield of one level: a scrolling scene wider than the screen, a grid of square
// cells filled edge to edge with picture objects, the objectives, the phases of play with
// the clock, the heads-up display, the skills and the snapshot that resumes a level.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace Zem {

class Entity;
class IEffect;
class IUIComponent;
class PicInfo;
class PicObject;
struct SnapshotTrailer;
class PlayerRecord;
class SceneManager;
class ShowObjectiveEffect;
class UIButton;
class UIFrame;
class UILabel;
class UIPauseMenu;
class UISkillButton;
class UIWindow;

enum LevelMode {
    LEVEL_BEGIN = 0,
    LEVEL_PLAY = 1,
    LEVEL_WIN = 2,
    LEVEL_PRE_LOSE = 3,
    LEVEL_LOSE = 4,
};

enum DirtType {
    DIRT_SHIT = 0,
    DIRT_BOMB = 1,
};

// Objects in the order they were created in their world (never by address, so a seeded
// run picks, hints and refills the same way in every build).
struct PicObjectOrder {
    bool operator()(PicObject const* a, PicObject const* b) const;
};
typedef std::set<PicObject*, PicObjectOrder> PicObjectSet;

struct Objective {
    std::string tag;
    int count = -1;  // pictures left; -1: the slot is empty
};

class World {
public:
    static constexpr int OBJECTIVE_SLOTS = 3;

    // Builds the scene pieces; places nothing (initWithNoSave / initWithSave do).
    World(SceneManager* scene, UIWindow* ui, float worldWidth, float worldHeight, float cellSize, float unused,
          int levelType, int bgIndex);
    virtual ~World();
    World(World const&) = delete;
    World& operator=(World const&) = delete;

    // Touches in scene coordinates. onTouchDown returns true when the world keeps the touch
    // for itself; false (in play) lets the screen start a drag, so the field scrolls.
    virtual bool onTouchDown(Vector2 const& point);
    // `cancelled`: the finger was dragged (the screen's judgement), not a tap.
    virtual bool onTouchUp(Vector2 const& point, bool cancelled);
    // Every object found; counts it.
    virtual void onFindObj(PicObject* obj);
    virtual void onSucess() {}
    virtual void onFail() {}
    virtual void pauseGame();
    virtual void continueGame();
    virtual void onRecordChange(int kind);
    // The record's change broadcast reaches the live world through this.
    static void _notifyCurrentWorld(int kind);
    virtual void updateBegin(float dt);
    virtual void updatePlay(float dt);
    virtual void updateWin(float) {}
    virtual void updateLose(float) {}
    virtual void updatePreLose(float dt);
    virtual void setMode(LevelMode mode);
    virtual void _createUIs();
    virtual void _destroyUIs();
    virtual void _createSounds() {}
    virtual void _destroySounds() {}
    virtual void _hideAllUI();
    virtual void _showAllUI();
    virtual void _changeStage(int stage, int maxStage);
    virtual void _setFullScreenEffect();

    // ---- layout and placement
    void initWithNoSave();
    // Resumes the level's snapshot; false (a fresh level placed) when there was none usable.
    bool initWithSave();
    void initRadomPicId();
    PicInfo* getRandomPicInfo(int cell);
    void randomPlaceAll();
    void placeAdsObject();
    // Places one object with its top-left cell at `cell` if the w x h box is free.
    bool tryPutBox(int cell, int w, int h, PicInfo* pic);
    // Places an object exactly as recorded; false (nothing placed) when the box is not free.
    bool putBox(int cell, int w, int h, Vector2 const& centre, Vector2 const& size, float angle, bool mirror,
                int picIndex);
    // Takes an object out, deletes it, refills its box and advances the objectives.
    void removeObj(PicObject* obj);
    PicObject* _getObjFromPos(Vector2 const& point) const;
    void lockPicObj(PicObject* obj);
    void unlockPicObj(PicObject* obj);
    bool _isObjLocked(PicObject const* obj) const;
    void _clearObjs();
    void addTouchEffect(Vector2 const& point);
    void touchShakeEffect(Vector2 const& point);
    void shakeAllObjsOnMove();
    void updateShakes(float dt);
    void setDark(bool dark);
    // An object started the effect that takes it out: it no longer counts for the tags.
    void _onObjLeaving(PicObject* obj);
    // The world is going away (its screen clears the effects, then deletes it): from now on
    // an effect ending only deletes its object; nothing is refilled, credited, advanced or
    // won. Subclasses drop what the end of a level left open.
    virtual void beginTeardown() { m_tearingDown = true; }
    bool isTearingDown() const { return m_tearingDown; }

    // ---- objectives
    static int computeLevelStage(int world, int stage);
    int computeMaxStage() const;
    int getStageObjNum(int available);
    void getRandomObjective(bool first, int k);
    void setObjective(int slot, std::string const& tag, int count);
    int _getEmptyObjectiveId() const;
    int _getObjectiveId(std::string const& tag) const;
    bool _hasObjective(std::string const& tag) const { return _getObjectiveId(tag) >= 0; }
    int _getObjectiveCount() const;
    bool _isObjectiveEmpty() const { return _getObjectiveCount() == 0; }
    static bool isValidObj(std::string const& tag);
    bool _cmpObjWithGoal(PicObject* obj);
    bool _isRightObject(PicObject const* obj) const;
    bool _isPicObjInGoal(PicObject const* obj) const;
    // An object in play answering an open objective, preferring one on screen.
    PicObject* _getRightPicObject() const;
    void _checkObjectiveBoardStates();
    // The shown name of a tag for a count, by the player's language.
    std::string objectiveName(std::string const& tag, int count) const;
    void _setObjectiveName(int slot, std::string const& name);

    // ---- phases, clock and outcome
    void update(float dt);
    void win();
    void fail();
    void addTime(float seconds);
    void addCoin(int coins);
    void createAddTimeText(float seconds, Vector2 const& point);
    void createAddCoinText(int coins, Vector2 const& point);
    void _changeTime(int seconds);
    void _changeCoin();
    void _setBlink(bool on);
    void _updateBlink(float dt);
    void playBGM();
    void logResult();
    // Reports one mission type; true when a mission was finished (its dialog is queued).
    bool checkMission(int kind, int value);
    // Plays an effect sound by id.
    void playSound(int id, bool loop = false) const;

    // ---- the hint
    // Points at `obj` with a shake; the next touch, a new phase or the object's removal ends it.
    void _setHint(PicObject* obj);
    void _removeHint();

    // ---- skills and dirt
    void onEyeSkillBtnClick(IUIComponent const* sender);
    void onAddTimeSkillBtnClick(IUIComponent const* sender);
    void onClearDirtSkillBtnClick(IUIComponent const* sender);
    void onFailSkillBtnClick(IUIComponent const* sender);
    void onPauseBtnClick(IUIComponent const* sender);
    // In a treasure level: sound 1, the alert, and true.
    bool _refuseSkillInTreasure();
    // "+%ds!" and a burst of stars in the middle of the screen.
    void _showBonusBurst(int seconds);
    void _addDirt(IEffect* dirt);
    void _endDirt(IEffect* dirt);
    void clearDirts();
    void beThrownDirts(DirtType type, int strength);

    // ---- snapshot
    // Writes the level's snapshot when one is due (never for versus levels, endless only in
    // play, other levels not during the count-down), through the crash-safe writer.
    void saveSnapshot();
    // Restores the level from its snapshot and deletes the file. A missing, damaged or
    // foreign snapshot (another level, grid or catalogue) starts a fresh level: false.
    bool loadSnapshot();
    // "edlv" for endless play, "curlv" for the other single-player levels, null for versus.
    static const char* snapshotFileName(int levelType);

    // Camera x clamped so the view stays inside the field.
    float clampCameraX(float x) const;
    Vector2 getScreenSize() const { return Vector2(m_screenWidth, m_screenHeight); }

    // ---- fields
    float m_worldWidth, m_worldHeight;
    float m_cellSize;
    int m_cols, m_rows;
    std::vector<PicObject*> m_cells;
    PicObjectSet m_objs;
    PicObjectSet m_lockedObjs;
    std::map<std::string, int> m_tagCounts;
    std::vector<int> m_picSets;
    Objective m_objectives[OBJECTIVE_SLOTS];
    SceneManager* m_scene;
    UIWindow* m_ui;
    UILabel* m_objNameLabels[OBJECTIVE_SLOTS] = {};
    UILabel* m_objCountLabels[OBJECTIVE_SLOTS] = {};
    UILabel* m_timeLabel = nullptr;
    UILabel* m_stageLabel = nullptr;
    UILabel* m_coinLabel = nullptr;
    UISkillButton* m_skillButtons[3] = {};
    UIButton* m_pauseButton = nullptr;
    Entity* m_blinkEntities[2] = {};
    Entity* m_startPicture = nullptr;
    Entity* m_blocks[OBJECTIVE_SLOTS] = {};
    Entity* m_coinIcon = nullptr;
    Entity* m_timeIcon = nullptr;
    Entity* m_stageBoard = nullptr;
    Entity* m_startBoard = nullptr;
    Entity* m_gameBg = nullptr;
    UILabel* m_titleLabel = nullptr;
    bool m_blinking = false;
    bool m_blinkPhase = false;
    float m_blinkTime = 0.3f;
    PicObject* m_touchedObj = nullptr;
    LevelMode m_mode = LEVEL_BEGIN;
    int m_levelType;
    int m_expReward = 0;
    bool m_active = true;
    int m_wrongTaps = 0;
    float m_timeLeft = 0;
    float m_playTime = 0;
    int m_shownSeconds = 0;
    int m_dirtHeaps = 0;
    int m_foundNum = 0;
    int m_stage = 0;
    int m_maxStage = 2;
    float m_modeTime = 0;
    Entity* m_countEntity = nullptr;
    int m_countStep = -1;
    UIFrame* m_darkFrame = nullptr;
    UIPauseMenu* m_pauseMenu = nullptr;
    PlayerRecord* m_player;
    ShowObjectiveEffect* m_showObjEffect = nullptr;
    // The hint or pre-lose effect, by name ("" when none), and the object it points at.
    std::string m_hintEffect;
    int m_hintTarget = -1;
    // Dirt effects covering the screen, in the order they came.
    std::vector<IEffect*> m_dirts;
    int m_finishedObjectives = 0;
    bool m_alwaysUpdate = false;
    bool m_clockHeld = false;
    int m_coinsGot = 0;
    int m_boxesOpened = 0;
    bool m_restored = false;
    bool m_smallScreen = false;
    int m_worldIndex = 0;
    int m_bgIndex;
    float m_screenWidth = 480, m_screenHeight = 320;
    PicInfo* m_adsPic = nullptr;
    // Next creation number of an object.
    int m_nextSerial = 0;
    // The HUD is shown (objective labels follow the slots only then).
    bool m_hudShown = false;
    // Every 20th endless find writes a snapshot once its fade has taken it out.
    bool m_snapshotDue = false;
    // The banner text of the objectives opened last.
    std::string m_lastBanner;
    // Set by beginTeardown and the destructor.
    bool m_tearingDown = false;

    // The world constructed last; cleared by its destructor.
    static World* s_curWorld;

protected:
    // Puts a created object into the grid, the object set and the tag counts.
    void _insertObj(PicObject* obj, int cell, int w, int h);
    bool _boxIsFree(int cell, int w, int h) const;
    void _advanceObjectives();
    void _createScenePieces();
    void _startFresh();
    struct SnapshotTrailer _snapshotLevel() const;
    // An EatTimeCoinEffect "<name><world index>" on a HUD icon, while playing and when none runs.
    void _pulseIcon(const char* name, Entity* icon, float amplitude, float duration);
    // A floating amount text beside the point.
    void _showAmount(std::string const& text, Vector2 const& point, float dy, Color const& colour);
};

// "%02d:%02d" of whole minutes and seconds (a negative remainder shows as 0).
std::string _getTimeStr(int seconds);
// "%02dX2" of the seconds (0 when negative).
std::string _getLastTimeStr(int seconds);
// The floating text of a time gain or loss.
std::string getTimeString(float seconds);
// Frame name of the top frame for a background (-1 the default frame, 0 the warning frame).
int getTopFrameId(int background);

}  // namespace Zem
