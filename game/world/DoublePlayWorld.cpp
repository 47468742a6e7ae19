/*
 * Runs one half of the shared-device game on top of World and links it to the other half through
 * m_rival and the s_world table. The item handlers spend through _takeItem(), which draws on both
 * the match stock and the owner's record, and then announce the change so that counts can be
 * redrawn. When a half ends, onSucess() or onFail() settles the score and ends the other one, and
 * setMode() builds this half's result frame. m_rival may be null, so it is checked before use.
 */
#include "game/world/DoublePlayWorld.h"

#include "engine/AudioEngine.h"
#include "engine/Entity.h"
#include "engine/SceneManager.h"
#include "engine/ui/UIWindow.h"
#include "game/data/MissionManager.h"
#include "game/effects/BossSkillEffect.h"
#include "game/effects/EffectManager.h"
#include "game/player/PlayerRecord.h"
#include "game/ui/FastStoreUI.h"
#include "game/ui/ObjectiveListUI.h"
#include "game/ui/PlayerNameFrame.h"
#include "game/ui/UIPauseMenu.h"
#include "game/ui/VSOneDeviceEndFrame.h"
#include "game/world/DoublePlayInfo.h"
#include "game/world/PicObject.h"
#include "game/world/UISkillButton.h"
#include "platform/AnalyticsKit.h"

namespace Zem {

DoublePlayWorld* DoublePlayWorld::s_world[2] = {nullptr, nullptr};

namespace {

bool isEnd(LevelMode m) { return m == LEVEL_WIN || m == LEVEL_LOSE; }

const Color kWhite(1, 1, 1, 1);

}  // namespace

DoublePlayWorld::DoublePlayWorld(SceneManager* scene, UIWindow* ui, float worldWidth, float worldHeight,
                                 float cellSize, float unused, int levelType, int bgIndex, int playerIndex,
                                 DoublePlayInfo* matchInfo)
    : World(scene, ui, worldWidth, worldHeight, cellSize, unused, levelType, bgIndex),
      m_matchInfo(matchInfo ? matchInfo : DoublePlayInfo::getInstance()),
      m_playerIndex(playerIndex == 1 ? 1 : 0) {
    m_alwaysUpdate = true;
    m_timeLeft = 180;
    s_world[m_playerIndex] = this;
    // Both halves install the same static function, so the order in which they are built does not
    // matter: it calls whichever halves s_world holds at that moment.
    recordChangeListener = &DoublePlayWorld::_notifyBothHalves;

    // Turns 0 into 1 and 1 into 0.
    const int rival = (m_playerIndex + 1) % 2;
    m_ownNameFrame = new PlayerNameFrame(m_ui, m_matchInfo->m_iconIds[m_playerIndex],
                                         m_matchInfo->m_names[m_playerIndex], Vector2(42, 240), kWhite);
    m_rivalNameFrame =
        new PlayerNameFrame(m_ui, m_matchInfo->m_iconIds[rival], m_matchInfo->m_names[rival], Vector2(438, 240), kWhite);
    // The name frames wait hidden until setMode() shows them for LEVEL_BEGIN.
    m_ownNameFrame->hide();
    m_rivalNameFrame->hide();

    m_rivalFace = m_scene->addEntity(Entity::genRandName(), PlayerRecord::getTalkFileName(m_matchInfo->m_iconIds[rival]),
                                     Vector2(0, 0), Vector2(64, 64), 5);
    // The face stays hidden until an attack uses it. Without a face, beThrowDirtsByPlayer() does
    // nothing.
    if (m_rivalFace) {
        m_rivalFace->setSizeByWidth(80);
        m_rivalFace->setMirror(true);
        m_rivalFace->setVisible(false);
    }
}

DoublePlayWorld::~DoublePlayWorld() {
    delete m_ownNameFrame;
    delete m_rivalNameFrame;
    m_ownNameFrame = m_rivalNameFrame = nullptr;
    // The head's attack goes before the head.
    if (BossSkillEffect* attack = BossSkillEffect::instance[m_playerIndex])
        if (EffectManager* effects = EffectManager::getSingletonPtr()) effects->removeEffect(attack->getName());
    if (m_rivalFace) m_scene->removeEntity(m_rivalFace->getName());
    m_rivalFace = nullptr;
    delete m_vsEndFrame;
    m_vsEndFrame = nullptr;
    // Cuts the link from the other side too, since the other half's throw and outcome handlers
    // would otherwise call into a destroyed world.
    if (m_rival && m_rival->m_rival == this) m_rival->m_rival = nullptr;
    // Cleared only while the slot still holds this world, so a newer one for the same player stays
    // registered.
    if (s_world[m_playerIndex] == this) s_world[m_playerIndex] = nullptr;
    // A virtual call made in a destructor runs this class's version, so the throw button is
    // removed along with the base widgets.
    _destroyUIs();
}

void DoublePlayWorld::_notifyBothHalves(int kind) {
    for (DoublePlayWorld* w : s_world)
        if (w) w->onRecordChange(kind);
}

// ---- the widgets

void DoublePlayWorld::_createUIs() {
    // The base goes first, because the code below replaces its pause menu and redirects its skill
    // buttons.
    World::_createUIs();
    // The quick store of the pause menu buys into this player's stock.
    delete m_pauseMenu;
    m_pauseMenu = new UIPauseMenu(m_ui, this, m_startPicture, m_pauseButton, m_playerIndex);
    if (FastStoreUI* store = m_pauseMenu->getFastStore()) {
        store->setPlayerStock(m_matchInfo);
        // Redraws the counts now that the store has this player's stock to read from.
        for (int k = 0; k < FastStoreUI::kItems; ++k) store->updateItemNum(k);
    }

    const float e = m_smallScreen ? 0.0f : 2.0f;
    auto* button = new UISkillButton(m_ui, m_player->m_itemCoolDownFactor * 20, 0, "item/throw.png",
                                     RectTexCoordInfo::One, Rectangle(250, 309.4f, e + 40.5f, e),
                                     &DoublePlayWorld::onThrowDirtBtnClick, this, 10);
    m_throwButton = static_cast<UISkillButton*>(m_ui->customAddButton("VSThrowBtn", button));

    void (DoublePlayWorld::*const clicks[3])(IUIComponent const*) = {
        &DoublePlayWorld::onEyeSkillBtnClick, &DoublePlayWorld::onAddTimeSkillBtnClick,
        &DoublePlayWorld::onClearDirtSkillBtnClick};
    for (int k = 0; k < 4; ++k) {
        UISkillButton* b = _itemButton(k);
        if (!b) continue;
        // The throw button, kind 3, got its click handler when it was constructed. The other three
        // are redirected to this class so that they spend from the match stock.
        if (k < 3) b->setFunctor(clicks[k], this);
        b->setFailFunctor(&DoublePlayWorld::onFailSkillBtnClick, this);
        b->setCount(m_matchInfo->stock(k, m_playerIndex));
    }
}

void DoublePlayWorld::_destroyUIs() {
    World::_destroyUIs();
    if (m_throwButton) m_ui->removeButton(m_throwButton->getName());
    // Set to null so that a second call, such as the one in the destructor, does not touch a
    // removed button.
    m_throwButton = nullptr;
}

void DoublePlayWorld::_hideAllUI() {
    World::_hideAllUI();
    if (m_throwButton) m_throwButton->setVisible(false);
}

void DoublePlayWorld::_showAllUI() {
    World::_showAllUI();
    if (m_throwButton) m_throwButton->setVisible(true);
}

UISkillButton* DoublePlayWorld::_itemButton(int kind) const {
    if (kind == 3) return m_throwButton;
    return kind >= 0 && kind < 3 ? m_skillButtons[kind] : nullptr;
}

void DoublePlayWorld::_showStock(int kind) {
    UISkillButton* b = _itemButton(kind);
    const int count = m_matchInfo->stock(kind, m_playerIndex);
    if (b && b->getCount() != count) b->setCount(count);
}

// ---- items

bool DoublePlayWorld::_takeItem(int kind) {
    int& stock = m_matchInfo->stock(kind, m_playerIndex);
    // The count is lowered first and repaired on failure: 0 becomes -1, is put back to 0 and the
    // use is refused. A count of 1 becomes 0 and the use goes on to the record.
    if (--stock < 0) {
        stock = 0;
        _showStock(kind);
        return false;
    }
    // Relies on the eye, time, clean and bomb change kinds being consecutive in that order. On
    // success the button is not redrawn here; the handlers call _showStock() themselves.
    if (!m_player->useItem(RECORD_CHANGE_EYE + kind)) {
        // The owner has none left although the stock showed one.
        stock = 0;
        _showStock(kind);
        return false;
    }
    return true;
}

void DoublePlayWorld::onEyeSkillBtnClick(IUIComponent const*) {
    // The old hint goes first, even if no item can be taken afterwards.
    _removeHint();
    if (!_takeItem(DoublePlayInfo::EYE)) return;
    playSound(150);
    AnalyticsKit::logEventAndLabel("use_item_eye", "DoublePlay", 1);
    _showStock(DoublePlayInfo::EYE);
    notifyAllUIPlayerRecordChange(RECORD_CHANGE_EYE);
    PicObject* obj = _getRightPicObject();
    if (!obj) return;
    // Half a screen left of the object's centre puts the object in the middle: for a centre at 700
    // and a width of 480 the camera is asked for 460, before clamping.
    m_scene->getCamera().setPosition(Vector2(clampCameraX(obj->getCenter().x - m_screenWidth / 2), 0));
    _setHint(obj);
}

void DoublePlayWorld::onAddTimeSkillBtnClick(IUIComponent const*) {
    if (!_takeItem(DoublePlayInfo::TIME)) return;
    playSound(151);
    AnalyticsKit::logEventAndLabel("use_item_time", "DoublePlay", 1);
    notifyAllUIPlayerRecordChange(RECORD_CHANGE_TIME);
    // The fraction is cut once, so the time added and the number shown in the burst agree: a bonus
    // of 10.5 adds and shows 10.
    const int t = static_cast<int>(m_player->m_timeItemBonus);
    addTime(static_cast<float>(t));
    _showStock(DoublePlayInfo::TIME);
    _showBonusBurst(t);
}

void DoublePlayWorld::onClearDirtSkillBtnClick(IUIComponent const*) {
    // Tested before _takeItem(), so a tap with nothing to clear costs no item.
    if (m_dirts.empty()) {
        playSound(1);
        return;
    }
    if (!_takeItem(DoublePlayInfo::CLEAN)) return;
    playSound(152);
    AnalyticsKit::logEventAndLabel("use_item_clean", "DoublePlay", 1);
    notifyAllUIPlayerRecordChange(RECORD_CHANGE_CLEAN);
    clearDirts();
    _showStock(DoublePlayInfo::CLEAN);
}

void DoublePlayWorld::onThrowDirtBtnClick(IUIComponent const*) {
    if (!_takeItem(DoublePlayInfo::BOMB)) return;
    playSound(153);
    AnalyticsKit::logEventAndLabel("use_item_bomb", "DoublePlay", 1);
    notifyAllUIPlayerRecordChange(RECORD_CHANGE_BOMB);
    _showStock(DoublePlayInfo::BOMB);
    const DirtType type = lrand48() % 2 ? DIRT_BOMB : DIRT_SHIT;
    if (m_rival) m_rival->beThrowDirtsByPlayer(type, 30);
    // Counts the item used, even if the other half ignores the throw because an attack is already
    // running there. checkMissionFinish() needs at least one.
    ++m_bombsUsed;
}

void DoublePlayWorld::onFailSkillBtnClick(IUIComponent const*) { pauseGame(); }

void DoublePlayWorld::beThrowDirtsByPlayer(DirtType type, float strength) {
    // One attack per half at a time, because each attack on this half uses the same m_rivalFace.
    if (BossSkillEffect::instance[m_playerIndex] || !m_rivalFace) return;
    if (EffectManager* effects = EffectManager::getSingletonPtr())
        effects->addEffect(new BossSkillEffect(m_rivalFace, this, type, strength, m_playerIndex, true));
}

// ---- record changes and the frame

void DoublePlayWorld::onRecordChange(int kind) {
    switch (kind) {
        case RECORD_CHANGE_EYE:
        case RECORD_CHANGE_TIME:
        case RECORD_CHANGE_CLEAN:
        case RECORD_CHANGE_BOMB: {
            // Reverses the sum in _takeItem(), giving 0 to 3. These kinds do not go on to
            // World::onRecordChange(), as the buttons here show the player's stock and not the
            // owner's total.
            const int k = kind - RECORD_CHANGE_EYE;
            _showStock(k);
            if (m_pauseMenu) m_pauseMenu->getFastStore()->updateItemNum(k);
            break;
        }
        default: World::onRecordChange(kind); break;
    }
}

void DoublePlayWorld::updatePlay(float dt) {
    World::updatePlay(dt);
    // The mode is read after the base step, which may have ended the game in this frame.
    if (m_mode != LEVEL_PLAY || m_clockHeld || !m_throwButton) return;
    // In the last six seconds the cool-down follows the same altered time flow: with a factor of
    // 0.5, a frame of 0.02 s counts as 0.01 s.
    m_throwButton->updateCoolDown(m_timeLeft < 6 ? dt * m_player->m_lowTimeFlowFactor : dt);
}

// ---- the outcome

void DoublePlayWorld::_refreshScoreStrip() {
    if (UIWideScreenVSInfo::s_instance) UIWideScreenVSInfo::s_instance->update();
}

void DoublePlayWorld::onSucess() {
    AnalyticsKit::logEvent("Play_Double_Play");
    // The point is added before the other half is ended, because a result frame copies the scores
    // into its labels while it is built.
    ++m_matchInfo->m_scores[m_playerIndex];
    if (m_rival) m_rival->fail();
    _refreshScoreStrip();
}

void DoublePlayWorld::onFail() {
    if (m_rival) {
        // With 40 seconds left on its clock the other half gets the point and wins. With one
        // second or less it fails too, and neither score changes.
        if (m_rival->m_timeLeft > 1) {
            ++m_matchInfo->m_scores[m_rival->m_playerIndex];
            m_rival->win();
        } else {
            m_rival->fail();
        }
    }
    _refreshScoreStrip();
}

void DoublePlayWorld::setMode(LevelMode mode) {
    // An ended game stays ended.
    if (isEnd(m_mode) && (isEnd(mode) || mode == LEVEL_PRE_LOSE)) return;
    if (AudioEngine* audio = AudioEngine::getSingletonPtr()) audio->stopSound(106);
    // Each accepted mode change hides the names, and only LEVEL_BEGIN brings them back.
    if (m_ownNameFrame) m_ownNameFrame->hide();
    if (m_rivalNameFrame) m_rivalNameFrame->hide();
    World::setMode(mode);
    if (mode == LEVEL_BEGIN) {
        if (m_ownNameFrame) m_ownNameFrame->show();
        if (m_rivalNameFrame) m_rivalNameFrame->show();
        return;
    }
    if (!isEnd(mode)) return;
    if (m_pauseMenu) m_pauseMenu->hide();
    setDark(true);
    // The frame is built once per world, and the sound is tied to it so that it plays once too.
    if (!m_vsEndFrame) {
        playSound(405);
        m_vsEndFrame = new VSOneDeviceEndFrame(m_scene, m_ui, m_smallScreen, m_playerIndex, m_matchInfo,
                                               mode == LEVEL_WIN);
    }
    checkMissionFinish();
}

bool DoublePlayWorld::checkMissionFinish() {
    // A true result here ends the check, so mission 8 is not tried in the same call.
    if (Zem::checkMission(4, 0)) return true;
    return m_bombsUsed > 0 && Zem::checkMission(8, 0);
}

}  // namespace Zem
