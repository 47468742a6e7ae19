/*
 * Runs a solo level from the waiting start screen to its result frame, with setMode as the hub.
 * The start holds until a tap or the enter button releases the countdown, and play adds timed
 * attacks on level types 2 and 3. A win passes through an optional talk, then an optional mission
 * panel, then the end frame; each stage must hand on to the next or the result never appears. Talk
 * and end frame are owned here through raw pointers, and teardown clears them before deleting,
 * because their destruction can call back into this world.
 */
#include "game/world/SingleStoryPlayWorld.h"

#include <algorithm>

#include "engine/Entity.h"
#include "engine/SceneManager.h"
#include "engine/services/Platform.h"
#include "engine/ui/UIWindow.h"
#include "game/data/LevelTalkInfo.h"
#include "game/data/Mission.h"
#include "game/effects/BossSkillEffect.h"
#include "game/effects/EffectManager.h"
#include "game/player/GameRecord.h"
#include "game/player/PlayerRecord.h"
#include "game/states/StateManager.h"
#include "game/ui/EndFrame.h"
#include "game/ui/ModuleUI.h"
#include "game/ui/PlayerNameFrame.h"
#include "game/ui/TalkFrame.h"
#include "game/ui/TutorialUI.h"
#include "platform/AnalyticsKit.h"
#include "platform/HostPlatform.h"

namespace Zem {

namespace {

// Used both to make an ending final and to switch the warning off when one begins.
bool isEndMode(LevelMode m) { return m == LEVEL_WIN || m == LEVEL_LOSE; }

const Color kNameColour(1, 1, 1, 1);

}  // namespace

SingleStoryPlayWorld::SingleStoryPlayWorld(SceneManager* scene, UIWindow* ui, float worldWidth, float worldHeight,
                                           float cellSize, float unused, int levelType, int bgIndex)
    : World(scene, ui, worldWidth, worldHeight, cellSize, unused, levelType, bgIndex) {
    // The first attack comes after half the usual wait. Type 3 replaces this below with a full
    // interval.
    m_nextSkillTime = getNextSkillTime() * 0.5f;
    const float x0 = isWideScreen() ? 70.0f : 42.0f;
    m_playerNameFrame = new PlayerNameFrame(m_ui, m_player->m_iconId, m_player->m_name, Vector2(x0, 240), kNameColour);
    m_playerNameFrame->hide();
    std::string face;
    if (m_levelType == 2) {
        m_bossNameFrame = new PlayerNameFrame(m_ui, m_player->getBossId(), m_player->getBossName(),
                                              Vector2(m_screenWidth - x0, 240), kNameColour);
        m_bossNameFrame->hide();
        face = m_player->getBossTalkFile();
    } else if (m_levelType == 3) {
        // The remainder is 0 to 21, so one of the talk files 1 to 22 is picked.
        face = PlayerRecord::getTalkFileName(1 + static_cast<int>(lrand48() % 22));
        m_nextSkillTime = getNextSkillTime();
    }
    // Other level types leave the name empty and get no attacker face, and castSkill refuses
    // without one.
    if (!face.empty()) {
        m_attackerFace = m_scene->addEntity(Entity::genRandName(), face, Vector2(0, 0), Vector2(64, 64), 5);
        m_attackerFace->setSizeByWidth(80);
        m_attackerFace->setMirror(true);
        m_attackerFace->setVisible(false);
    }
}

SingleStoryPlayWorld::~SingleStoryPlayWorld() {
    // Set first so that setMode returns at once, whatever the deletions below set off.
    m_tearingDown = true;
    // The functor holds a raw pointer to this world and must not fire once the world is gone.
    ModuleUI::cancelEndFunctor(this);
    TutorialUI::forgetWorld(this);
    delete m_playerNameFrame;
    m_playerNameFrame = nullptr;
    delete m_bossNameFrame;
    m_bossNameFrame = nullptr;
    if (m_attackerFace) m_scene->removeEntity(m_attackerFace->getName());
    m_attackerFace = nullptr;
    // May already have run: the frame pointers are null after the first pass, so deleting them
    // again does nothing.
    beginTeardown();
    // The base destructor's _destroyUIs is the base's own: the start buttons go here.
    for (UIButton** b : {&m_enterButton, &m_returnButton}) {
        if (*b) m_ui->removeButton((*b)->getName());
        *b = nullptr;
    }
}

void SingleStoryPlayWorld::beginTeardown() {
    World::beginTeardown();
    ModuleUI::cancelEndFunctor(this);
    // Out of its field first: the frame grants what it still holds, and the record's
    // change broadcast comes back here.
    EndFrame* frame = m_endFrame;
    m_endFrame = nullptr;
    delete frame;
    deleteTalkFrame();
}

void SingleStoryPlayWorld::deleteTalkFrame() {
    TalkFrame* talk = m_talkFrame;
    // Cleared before the delete, so nothing called from the talk's destructor finds a
    // half-destroyed frame.
    m_talkFrame = nullptr;
    delete talk;
}

// ---- the HUD and the pre-start buttons

void SingleStoryPlayWorld::_createUIs() {
    World::_createUIs();
    const float W = m_screenWidth;
    const float a = m_smallScreen ? 20.0f : 30.0f;
    const float b = isWideScreen() ? 60.0f : 30.0f;
    // The edges run left, right, top, bottom. With a width of 480 on a wide screen the button
    // spans 360 to 420, and the return button mirrors it at 60 to 120.
    m_enterButton = m_ui->addButton("EnterBtn", "UI/button_end_continue.png", RectTexCoordInfo::One,
                                    Rectangle(W - b - 60, W - b, a + 60, a), &SingleStoryPlayWorld::onStartEnterBtnClick,
                                    this, 10);
    m_returnButton = m_ui->addButton("ReturnBtn", "UI/button_end_menu.png", RectTexCoordInfo::One,
                                     Rectangle(b, b + 60, a + 60, a), &SingleStoryPlayWorld::onStartMenuBtnClick, this,
                                     10);
}

void SingleStoryPlayWorld::_destroyUIs() {
    World::_destroyUIs();
    // Goes through the addresses of the members so that they become null; setMode and
    // startCountDown test for that before using a button.
    for (UIButton** b : {&m_enterButton, &m_returnButton}) {
        if (*b) m_ui->removeButton((*b)->getName());
        *b = nullptr;
    }
}

// ---- phases

void SingleStoryPlayWorld::setMode(LevelMode mode) {
    // The base keeps an ended level ended; so does this world's part.
    if (m_tearingDown || (isEndMode(m_mode) && (isEndMode(mode) || mode == LEVEL_PRE_LOSE))) return;
    // Name frames and start buttons are hidden on every accepted change, and only LEVEL_BEGIN
    // brings them back.
    if (m_playerNameFrame) m_playerNameFrame->hide();
    if (m_bossNameFrame) m_bossNameFrame->hide();
    // The warning only turns off while the level is still being played.
    if (isEndMode(mode)) _setBlink(false);
    World::setMode(mode);
    for (UIButton* b : {m_enterButton, m_returnButton})
        if (b) b->setVisible(false);
    switch (mode) {
        case LEVEL_BEGIN:
            // Holds updateBegin until startCountDown is called.
            m_started = false;
            if (m_playerNameFrame) m_playerNameFrame->show();
            if (m_bossNameFrame) m_bossNameFrame->show();
            for (UIButton* b : {m_enterButton, m_returnButton})
                if (b) b->setVisible(true);
            break;
        case LEVEL_PLAY:
            if (!m_player->m_tutorialDone) ModuleUI::addModuleUI(new TutorialUI(this), true);
            break;
        case LEVEL_WIN:
            setDark(false);
            // The default reward for a win; createWinEndFrame replaces it on endless levels.
            m_expReward = 100;
            // When a talk opens, the win stops here and onTouchDown carries on with the mission
            // check and the end frame once the talk is over.
            if (checkTalk()) break;
            // A level restored after its end shows its frame again and reports nothing.
            if (!m_restored && checkMissionFinish()) break;
            showWinEndFrame();
            break;
        case LEVEL_LOSE:
            m_startPicture->setVisible(true);
            m_startPicture->setAlpha(1);
            setDark(false);
            _hideAllUI();
            // One frame per level: a second pass neither plays the sound again nor replaces the
            // frame.
            if (!m_endFrame) {
                playSound(105);
                m_endFrame = new EndFrame(m_restored, m_scene, m_ui, EndFrame::STORY_LOST, m_expReward, 0, m_foundNum,
                                          static_cast<int>(m_playTime), 0);
            }
            break;
        case LEVEL_PRE_LOSE:
            break;
    }
}

void SingleStoryPlayWorld::updateBegin(float dt) {
    // The base gets no time until the player has started, so its countdown stands still.
    if (m_started) World::updateBegin(dt);
}

void SingleStoryPlayWorld::updatePlay(float dt) {
    World::updatePlay(dt);
    // Attacks only while the level is still played (the clock may just have ended it).
    if (!hasAttacks() || m_mode != LEVEL_PLAY) return;
    m_skillTime += dt;
    // The cast is tried only once the wait is over. If it is refused, the timer is not reset, so
    // the next update tries again instead of waiting a whole interval.
    if (m_skillTime > m_nextSkillTime && castSkill(static_cast<DirtType>(lrand48() % 2))) {
        m_skillTime = 0;
        m_nextSkillTime = getNextSkillTime();
    }
}

void SingleStoryPlayWorld::updateWin(float dt) {
    // There is no frame yet while the talk or the mission panel is up.
    if (m_endFrame) m_endFrame->update(dt);
}

void SingleStoryPlayWorld::updateLose(float dt) {
    if (m_endFrame) m_endFrame->update(dt);
}

// ---- touches and the start

bool SingleStoryPlayWorld::onTouchDown(Vector2 const& point) {
    if (m_mode == LEVEL_WIN) {
        // A false answer from the talk means it has nothing further to show. Until then each tap
        // only advances it.
        if (m_talkFrame && !m_talkFrame->onTouchDown()) {
            deleteTalkFrame();
            // A restored level skips the mission check. When a mission was found, its panel comes
            // first and onEndMissionUI shows the frame later.
            if (m_restored || !checkMissionFinish()) showWinEndFrame();
        }
        // Taps after a win are used up here and do not reach the playfield.
        return true;
    }
    if (m_mode == LEVEL_BEGIN && !m_started) {
        // The tap that starts the countdown is consumed, so it cannot also hit a picture.
        startCountDown();
        return true;
    }
    return World::onTouchDown(point);
}

void SingleStoryPlayWorld::startCountDown() {
    m_started = true;
    for (UIButton* b : {m_enterButton, m_returnButton})
        if (b) b->setVisible(false);
}

void SingleStoryPlayWorld::onStartEnterBtnClick(IUIComponent const*) {
    // The same condition as for a tap on the field, so pressing the button after the start has no
    // effect.
    if (m_mode == LEVEL_BEGIN && !m_started) startCountDown();
}

void SingleStoryPlayWorld::onStartMenuBtnClick(IUIComponent const*) {
    // The record is saved before the state change is requested, and is saved even when there is no
    // state manager.
    m_player->save();
    playSound(0);
    if (StateManager* states = StateManager::getSingletonPtr()) states->newSetState(1, nullptr, false, true);
}

void SingleStoryPlayWorld::onRecordChange(int kind) {
    World::onRecordChange(kind);
    // Teardown clears the frame pointer before deleting the frame, so a broadcast sent by its
    // destructor ends here.
    if (!m_endFrame) return;
    switch (kind) {
        case RECORD_CHANGE_CHARACTER: m_endFrame->onFaceChange(); break;
        case RECORD_CHANGE_COIN: m_endFrame->onCoinChange(m_player->m_coin); break;
        case RECORD_CHANGE_RESTART: m_endFrame->onRestartNumChange(); break;
        default: break;
    }
}

// ---- the end of a level

bool SingleStoryPlayWorld::checkTalk() {
    // The talk is shown only when the configured value is exactly "1". A false result tells the
    // caller to go on with the win itself.
    if (AnalyticsKit::getConfigString("ShowStory") != "1") return false;
    LevelTalkInfoManager const* talks = LevelTalkInfoManager::getSingletonPtr();
    LevelTalkInfo const* talk = talks ? talks->getLevelTalkInfo(m_player->m_curWorld, m_player->m_curStage, false) : nullptr;
    if (!talk) return false;
    deleteTalkFrame();
    m_talkFrame = new TalkFrame(m_ui, talk);
    // A talk without a line is over before it starts.
    if (m_talkFrame->isOver()) {
        deleteTalkFrame();
        return false;
    }
    // The HUD is hidden only once the talk is known to have a line, so a false return leaves the
    // screen as it was.
    _hideAllUI();
    return true;
}

bool SingleStoryPlayWorld::checkMissionFinish() {
    bool found = false;
    // Type 1 levels take no part in the time and no-error missions, nor in the achievement.
    const bool treasure = m_levelType == 1;
    if (!treasure) found |= checkMission(MISSION_WIN_IN_TIME, static_cast<int>(m_playTime));
    if (m_wrongTaps == 0 && !treasure) {
        // The order of the checks is their priority: once one mission matches, the later guarded
        // ones are not tried. The achievement below does not depend on that.
        if (!found) found |= checkMission(MISSION_NO_ERROR, 0);
        if (GameRecord* record = GameRecord::getSingletonPtr()) record->unlockAchievement("1491");
    }
    if (m_levelType == 3) {
        if (!found) found |= checkMission(MISSION_ENDLESS, 0);
        if (!found) found |= checkMission(MISSION_ENDLESS_FINDS, m_foundNum);
    }
    if (!found) found |= checkMission(MISSION_COINS, m_coinsGot);
    if (!found) found |= checkMission(MISSION_BOXES, m_boxesOpened);
    if (m_levelType == 2) {
        if (!found) found |= checkMission(MISSION_ANY_BOSS, 0);
        // Checked even after an earlier match, so beating a given boss is not hidden by the
        // mission for any boss.
        found |= checkMission(MISSION_BOSS, m_player->getBossId());
    }
    // Registered only on a match. The caller must show the end frame itself when the result is
    // false, and must not when it is true.
    if (found) ModuleUI::setEndFunctor(&SingleStoryPlayWorld::onEndMissionUI, this);
    return found;
}

// Last link of the mission path, called when the mission panel ends.
void SingleStoryPlayWorld::onEndMissionUI(IUIComponent const*) { showWinEndFrame(); }

// Reached from setMode, from the tap that ends a talk and from the end of the mission panel.
void SingleStoryPlayWorld::showWinEndFrame() {
    _hideAllUI();
    m_startPicture->setVisible(true);
    m_startPicture->setAlpha(1);
    createWinEndFrame();
}

void SingleStoryPlayWorld::createWinEndFrame() {
    playSound(104);
    // Keeps the first frame if the win is shown again; the sound above has played by then.
    if (m_endFrame) return;
    int kind, score;
    if (m_levelType == 3) {
        score = m_foundNum;
        m_player->setEndlessMaxScore(score);
        // Ten experience per find plus ten, up to 100: 4 finds give 50, and 9 or more give 100.
        m_expReward = std::min((score + 1) * 10, 100);
        kind = EndFrame::ENDLESS;
    } else if (m_levelType == 1) {
        score = m_coinsGot;
        kind = EndFrame::TREASURE;
    } else {
        score = m_foundNum;
        kind = EndFrame::STORY_WON;
    }
    m_endFrame = new EndFrame(m_restored, m_scene, m_ui, kind, m_expReward, 0, score, static_cast<int>(m_playTime),
                              computeStarNum());
}

int SingleStoryPlayWorld::computeStarNum() const {
    // Also keeps the division below away from zero.
    if (m_foundNum <= 0) return 1;
    // Average seconds per find, plus 5 for each wrong tap. 20 finds in 240 seconds score 12 and
    // earn three stars; one wrong tap makes it 17 and two stars.
    const float x = static_cast<float>(m_wrongTaps * 5) + m_playTime / static_cast<float>(m_foundNum);
    if (x <= 15) return 3;
    if (x <= 30) return 2;
    return 1;
}

// ---- attacks

float SingleStoryPlayWorld::getNextSkillTime() const {
    if (m_levelType == 2) {
        const int world = m_player->m_curWorld;
        // Later worlds attack sooner, up to world 8. World 5 waits 15 to 35 seconds, world 8 and
        // beyond 12 to 32.
        const int c = world <= 8 ? world : 8;
        const float t = randomRangeFloat(0, 20) + 20 - static_cast<float>(c);
        return t > 10 ? t : 10;
    }
    if (m_levelType == 3) {
        // The wait shrinks by one second per minute played: 240 at the start, 230 after ten
        // minutes. The factor is applied after the lower limit of 20, so a factor below 1 can go
        // under it.
        const float m = 240 - m_playTime / 60;
        return (m > 20 ? m : 20) * m_player->m_bossSkillIntervalFactor;
    }
    return 20;
}

bool SingleStoryPlayWorld::castSkill(DirtType type) {
    // Only one such attack runs at a time: a taken first slot refuses the new one.
    if (BossSkillEffect::instance[0] || !m_attackerFace) return false;
    EffectManager* effects = EffectManager::getSingletonPtr();
    // Returns whether the manager accepted the effect, which updatePlay uses to decide on
    // resetting the timer. Without a manager no effect is created.
    return effects && effects->addEffect(new BossSkillEffect(m_attackerFace, this, type, 30, 0, true));
}

}  // namespace Zem
