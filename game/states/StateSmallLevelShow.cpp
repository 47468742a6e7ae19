/*
 * Runs the walk across a world's map that comes before a stage. Entry picks the path and a mission
 * to offer, and the scene then gets its node pictures and the walking figure. update moves the
 * figure from point to point until onMoveFinish, or the skip button, hands over to checkTalk. From
 * there control goes through the talk and checkMission to the stage, or straight to the stage when
 * there is no talk. m_walking lets this hand-over happen once, and m_starting marks that a change
 * of state has been asked for, so later callbacks do nothing.
 */
#include "game/states/StateSmallLevelShow.h"

#include <cmath>
#include <map>
#include <string>

#include "engine/AudioEngine.h"
#include "engine/BackGround.h"
#include "engine/Entity.h"
#include "engine/Globals.h"
#include "engine/SceneManager.h"
#include "engine/services/Platform.h"
#include "engine/ui/UIWindow.h"
#include "game/data/LevelInfo.h"
#include "game/data/LevelTalkInfo.h"
#include "game/data/MissionManager.h"
#include "game/effects/EffectHelpers.h"
#include "game/effects/EffectManager.h"
#include "game/player/PlayerRecord.h"
#include "game/states/DescribeWorld.h"
#include "game/states/ScreenLayout.h"
#include "game/states/StateManager.h"
#include "game/ui/MissionUI.h"
#include "game/ui/TalkFrame.h"
#include "game/ui/ModuleUI.h"
#include "platform/AnalyticsKit.h"
#include "platform/HostPlatform.h"

namespace Zem {

namespace {

const char* const kPart = "levelMap";
const Vector2 kNodeSize(10, 9.4f);

PlayerRecord& record() { return *PlayerRecord::getInstance(); }

// Zero data becomes a null pointer, so a state asked for with 0 gets no data at all. Without a
// state manager the request is dropped.
void requestState(int id, int data) {
    if (StateManager* states = StateManager::getSingletonPtr())
        states->newSetState(id, data ? stateDataFromInt(data) : nullptr, false, true);
}

std::string decimal(int v) { return createStringFromFormat("%d", v); }

}  // namespace

// The record's old world is kept before it is overwritten, because onEnterState has to put it back
// when the new world cannot be walked.
StateSmallLevelShow::StateSmallLevelShow(int world) : m_world(world) {
    adIdleInterval = -1;
    if (PlayerRecord* r = PlayerRecord::getInstance()) {
        m_previousWorld = r->m_curWorld;
        r->m_curWorld = world;
    }
}

// The description callback captures this, so it must not outlive the object. After onExitState the
// talk frame is already null and the delete does nothing.
StateSmallLevelShow::~StateSmallLevelShow() {
    removeDescriptionPart(kPart);
    delete m_talkFrame;
}

// With 5 paths, stage 3 gives index 2 and stage 9 gives 4, the last one. Stage 0 would give -1,
// which is lifted to 0, so that -1 is returned only when there are no paths.
int StateSmallLevelShow::pathIndex(int stage, int paths) {
    if (paths <= 0) return -1;
    const int index = std::min(stage, paths) - 1;
    return index < 0 ? 0 : index;
}

// Nodes and path points both have to pass through here, or the figure would walk beside the nodes.
// On a wide tablet (100, 50) becomes about (118.3, 70).
Vector2 StateSmallLevelShow::mapPoint(Vector2 const& p) {
    return Vector2(isWideScreen() ? p.x * 1.1833333f : p.x, isIPhone() ? p.y : p.y + 20);
}

void StateSmallLevelShow::onEnterState(void* data) {
    PlayerRecord& r = record();
    r.m_curWorld = m_world;
    LevelInfoManager const* levels = LevelInfoManager::getSingletonPtr();
    m_levelInfo = levels ? levels->getLevelInfo(m_world) : nullptr;
    const int path = m_levelInfo ? pathIndex(r.m_curStage, int(m_levelInfo->m_paths.size())) : -1;
    // A missing catalogue, an unknown world and a level without paths all end here. The base class
    // is still entered, with m_path left empty and m_levelInfo null, which createPlayer and
    // createNodes both accept. Setting m_starting keeps the other exits from asking for a second
    // state.
    if (path < 0) {
        logString(createStringFromFormat("world %d has no map to walk", m_world).c_str());
        r.m_curWorld = m_previousWorld;
        m_levelInfo = nullptr;
        StateEnableModuleUI::onEnterState(data);
        m_starting = true;
        requestState(3, 10);
        return;
    }
    // The path is copied before the base class is entered, so that it is ready whenever
    // createPlayer places the figure on its first point.
    m_path = m_levelInfo->m_paths[size_t(path)];
    m_pointIndex = 0;
    m_walking = true;

    if (MissionManager* missions = MissionManager::getSingletonPtr()) {
        // An offer of a type the manager already has a mission for is replaced by the empty
        // mission.
        m_mission = missions->generateMission();
        if (missions->getMissionByType(m_mission.m_type)) m_mission = Mission(MISSION_NONE, 0);
    }

    StateEnableModuleUI::onEnterState(data);
    addDescriptionPart(kPart, [this] { return describe(); });

    if (AudioEngine* audio = AudioEngine::getSingletonPtr()) {
        audio->loadSound("sound/bgm/levelMove.mp3", WALK_SOUND);
        m_soundLoaded = true;
        audio->playMusic(createStringFromFormat("sound/bgm/level%d.mp3", m_world), true);
        audio->playSound(WALK_SOUND, true);
    }
}

void StateSmallLevelShow::onExitState() {
    // Order matters here. The description part goes first because describe reads the nodes and the
    // scene. The talk frame was built on the window and the window on the scene's camera, so they
    // are deleted in that order, with the scene last.
    removeDescriptionPart(kPart);
    if (AudioEngine* audio = AudioEngine::getSingletonPtr(); audio && m_soundLoaded) {
        audio->stopSound(WALK_SOUND);
        audio->unLoadSound(WALK_SOUND);
        // Cleared so that the sound is unloaded only after a matching load; an entry that turned
        // back early has loaded none.
        m_soundLoaded = false;
    }
    if (EffectManager* effects = EffectManager::getSingletonPtr()) effects->clearEffects();
    delete m_talkFrame;
    m_talkFrame = nullptr;
    delete m_uiWindow;
    m_uiWindow = nullptr;
    m_enterBtn = m_returnBtn = nullptr;
    m_nodes.clear();
    m_player = nullptr;
    delete m_sceneManager;
    m_sceneManager = nullptr;
    StateEnableModuleUI::onExitState();
}

void StateSmallLevelShow::initScene(void*) {
    m_sceneManager = new SceneManager("SmallLevelScene", Vector2(0, 0), phoneSize, Vector2(0, 0));
    // Phones and tablets take the same picture file; only the way it is registered differs. The
    // name must be registered before setBackGround refers to it.
    const std::string picture = createStringFromFormat("level/map/%d_%s_alpha.jpg", m_world, "iPad");
    if (isIPhone())
        addBackGroundInfoPhoneByPad("SmallLevelShowBg", picture);
    else
        addBackGroundInfoFull("SmallLevelShowBg", picture);
    m_sceneManager->setBackGround("SmallLevelShowBg", -5);
    createNodes();
    createPlayer();
}

void StateSmallLevelShow::createNodes() {
    if (!m_levelInfo) return;
    const int stage = record().m_curStage;
    // Entities are placed by their corner, hence the shift by half the size: a 10 by 9.4 node
    // centred on (100, 100) is put at (95, 95.3).
    auto add = [this](std::string const& definition, Vector2 const& centre, Vector2 const& size) {
        m_nodes.push_back(m_sceneManager->addEntity(Entity::genRandName(), definition, centre - size * 0.5f, size, 2));
    };
    for (size_t i = 0; i < m_levelInfo->m_nodes.size(); ++i) {
        const Vector2 p = mapPoint(m_levelInfo->m_nodes[i]);
        // The list of kinds may be shorter than the list of nodes; a node past its end counts as
        // normal.
        const int kind = i < m_levelInfo->m_nodeKinds.size() ? m_levelInfo->m_nodeKinds[i] : NODE_NORMAL;
        // A boss or treasure node adds two entities, the marker and the picture over it, so an
        // index into m_nodes is not a node number.
        if (kind == NODE_BOSS) {
            add("logic/boss.png", p, kNodeSize);
            add(PlayerRecord::getIconFileName(m_levelInfo->m_bossId), p, Vector2(32, 32));
        } else if (kind == NODE_TREASURE && int(i) > stage) {
            add("logic/special.png", p, kNodeSize);
            add("Treasure", p + Vector2(4, 4), Vector2(24, 22.8f));
        } else {
            add("logic/basic.png", p, kNodeSize);
        }
    }
}

void StateSmallLevelShow::createPlayer() {
    if (m_path.empty()) return;
    const Vector2 size(32, 32);
    // The walker's centre, not its corner, lies on the path point; update measures from the centre
    // for the same reason.
    m_player = m_sceneManager->addEntity(Entity::genRandName(), record().getIconFile(),
                                         mapPoint(m_path.front()) - size * 0.5f, size, 3);
}

void StateSmallLevelShow::initUI(void*) {
    // The window takes the scene's camera, so initScene must have run before this.
    m_uiWindow = new UIWindow(&m_sceneManager->getCamera());
    // Both buttons are 40 units square, 20 from the side edges and 5 or 10 above the bottom.
    const float a = isIPhone() ? 5 : 10;
    const float W = phoneSize.x;
    m_enterBtn = m_uiWindow->addButton("EnterBtn", "UI/button_end_continue.png", RectTexCoordInfo::One,
                                       Rectangle(W - 60, W - 20, a + 40, a), &StateSmallLevelShow::onSkipToEnterLevel,
                                       this, 10);
    m_returnBtn = m_uiWindow->addButton("ReturnBtn", "UI/button_end_menu.png", RectTexCoordInfo::One,
                                        Rectangle(20, 60, a + 40, a), &StateSmallLevelShow::onReturn, this, 10);
}

void StateSmallLevelShow::update(float dt) {
    if (EffectManager* effects = EffectManager::getSingletonPtr()) effects->update(dt);
    StateEnableModuleUI::update(dt);
    if (!m_walking || !m_player) return;
    // A path of a single point has no next point, so the walk ends on the first update.
    if (m_pointIndex + 1 >= m_path.size()) {
        onMoveFinish();
        return;
    }
    const float step = WALK_SPEED * dt;
    const Vector2 target = mapPoint(m_path[m_pointIndex + 1]);
    const Vector2 centre = m_player->getPosition() + m_player->getSize() * 0.5f;
    const Vector2 d = target - centre;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Within two steps the figure is put right on the point, so it cannot overshoot and swing
    // back. At 60 frames a second a step is about 0.33 units, so the snap comes below about 0.67.
    if (length < 2 * step) {
        m_player->setPosition(target - m_player->getSize() * 0.5f);
        ++m_pointIndex;
        // Called at each point reached; onMoveFinish returns at once unless it was the last one.
        onMoveFinish();
    } else if (length >= 1e-8f) {
        // Scales the vector to the target down to one step. The length test before it keeps the
        // division away from zero when dt is 0 and the figure already stands on the point.
        m_player->setPosition(m_player->getPosition() + d * (step / length));
    }
}

void StateSmallLevelShow::onMoveFinish() {
    if (m_pointIndex + 1 < m_path.size()) return;
    if (AudioEngine* audio = AudioEngine::getSingletonPtr()) audio->stopSound(WALK_SOUND);
    m_walking = false;
    checkTalk();
}

void StateSmallLevelShow::checkTalk() {
    // The return button does not clear m_walking, so the figure can still arrive after it was
    // pressed; this stops that arrival from opening a talk.
    if (m_starting) return;
    LevelTalkInfoManager const* talks = LevelTalkInfoManager::getSingletonPtr();
    const int stage = record().m_curStage;
    LevelTalkInfo const* talk = nullptr;
    // With the online switch at "1" the stage's own talk comes first and the mission's talk fills
    // in when there is none. Otherwise the kind of node decides which of the two is looked up,
    // with no second choice.
    if (AnalyticsKit::getConfigString("ShowStory") == "1") {
        if (talks) talk = talks->getLevelTalkInfo(m_world, stage, true);
        if (!talk && talks) talk = talks->getTalkInfoFromMission(m_mission.m_type);
    } else {
        LevelInfoManager const* levels = LevelInfoManager::getSingletonPtr();
        const int kind = levels ? levels->getLevelType(m_world, unsigned(stage)) : 0;
        if (kind >= NODE_STORY_BASE) {
            if (talks) talk = talks->getLevelTalkInfo(m_world, stage, true);
            // A story talk replaces the mission offer, except for a boss mission, which is kept
            // and offered after the talk.
            if (talk && m_mission.m_type != MISSION_BOSS) m_mission = Mission(MISSION_NONE, 0);
        } else if (talks) {
            talk = talks->getTalkInfoFromMission(m_mission.m_type);
        }
    }
    // Without a talk the mission is not offered either, as checkMission is reached from the talk.
    if (!talk) {
        startStage();
        return;
    }
    showTalk(talk);
}

void StateSmallLevelShow::showTalk(LevelTalkInfo const* talk) {
    // Hidden so that touches go to the talk and the player can neither skip nor leave while it
    // shows.
    setButtonsVisible(false);
    m_talkFrame = new TalkFrame(m_uiWindow, talk);
    // A talk without a line to show goes on at once.
    if (m_talkFrame->isOver()) checkMission();
}

void StateSmallLevelShow::setButtonsVisible(bool visible) {
    if (m_enterBtn) m_enterBtn->setVisible(visible);
    if (m_returnBtn) m_returnBtn->setVisible(visible);
}

void StateSmallLevelShow::onTouchUp(int x, int y) {
    if (ModuleUI::s_moduleUI) {
        StateEnableModuleUI::onTouchUp(x, y);
        return;
    }
    idleTime = 0;
    if (m_uiWindow && m_uiWindow->onTouchUp(float(x), float(y))) return;
    // A false result means the talk has no further line, so the flow moves on to the mission.
    if (m_talkFrame && !m_talkFrame->onTouchDown()) checkMission();
}

void StateSmallLevelShow::checkMission() {
    // The frame is hidden but kept; onExitState deletes it.
    if (m_talkFrame) m_talkFrame->hide();
    MissionManager* missions = MissionManager::getSingletonPtr();
    // A refused mission, or no manager, starts the stage without a dialog. When it is accepted,
    // the stage waits for onEndMissionUI.
    if (!missions || !missions->addMission(m_mission)) {
        startStage();
        return;
    }
    ModuleUI::addModuleUI(new MissionUI(&m_mission, true, &StateSmallLevelShow::onEndMissionUI, this), true);
    std::map<std::string, std::string> attributes = {{"Type", decimal(m_mission.m_type)},
                                                     {"Param", decimal(m_mission.m_param)},
                                                     {"Exp", decimal(m_mission.m_exp)},
                                                     {"Coin", decimal(m_mission.m_coin)}};
    // The special reward is logged only for a mission that pays an item.
    if (m_mission.paysItem()) {
        attributes["SpecialType"] = decimal(m_mission.m_specialType);
        attributes["SpecialNum"] = decimal(m_mission.m_specialNum);
    }
    AnalyticsKit::logEventAttribs("Get_Mission", attributes);
}

void StateSmallLevelShow::startStage() {
    // The first request wins; a second call cannot ask for the state again.
    if (m_starting) return;
    m_starting = true;
    ModuleUI::showLoading();
    requestState(2, 0);
}

void StateSmallLevelShow::onSkipToEnterLevel(IUIComponent const*) {
    // Does nothing once the walk is over, so checkTalk is not run a second time by a late press.
    if (!m_walking || m_starting) return;
    if (AudioEngine* audio = AudioEngine::getSingletonPtr()) audio->stopSound(WALK_SOUND);
    m_walking = false;
    checkTalk();
}

void StateSmallLevelShow::onReturn(IUIComponent const*) {
    if (m_starting) return;
    playEffectSound(0);
    m_starting = true;
    requestState(3, 10);
}

void StateSmallLevelShow::onEndMissionUI(IUIComponent const*) {
    // Checked before the sound, so a repeated close neither clicks nor starts the stage twice.
    if (m_starting) return;
    playEffectSound(0);
    m_starting = true;
    ModuleUI::showLoading();
    requestState(2, 0);
}

nlohmann::json StateSmallLevelShow::describe() const {
    nlohmann::json nodes = nlohmann::json::array();
    for (Entity const* node : m_nodes) {
        nlohmann::json n = describeEntity(*m_sceneManager, *node);
        // A node without an animation reports an empty picture name.
        n["picture"] = node->getState().animation ? node->getState().animation->texture : std::string();
        nodes.push_back(n);
    }
    nlohmann::json out;
    out["world"] = m_world;
    out["stage"] = record().m_curStage;
    out["walking"] = m_walking;
    out["talking"] = m_talkFrame && m_talkFrame->getPanel() && m_talkFrame->getPanel()->isVisible();
    out["mission"] = m_mission.m_type;
    out["player"] = m_player && m_sceneManager ? describeEntity(*m_sceneManager, *m_player) : nlohmann::json(nullptr);
    out["nodes"] = nodes;
    return out;
}

}  // namespace Zem
