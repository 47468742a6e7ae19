// World: phases, the count-down, the clock, credits, the low-time warning, the HUD, music,
// weather, analytics of the result, pause and the end of a world.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "engine/Globals.h"
#include "engine/services/Platform.h"
#include "engine/services/Services.h"
#include "platform/HostPlatform.h"
#include "engine/AudioEngine.h"
#include "engine/Entity.h"
#include "engine/LocaleManager.h"
#include "engine/ParticleSystem.h"
#include "engine/SceneManager.h"
#include "engine/ui/UIWindow.h"
#include "game/data/LevelInfo.h"
#include "game/data/MissionManager.h"
#include "game/data/PicInfo.h"
#include "game/effects/EffectManager.h"
#include "game/effects/FeedbackEffects.h"
#include "game/effects/ShowObjectiveEffect.h"
#include "game/player/GameRecord.h"
#include "game/player/PlayerRecord.h"
#include "game/world/PicObject.h"
#include "game/world/UISkillButton.h"
#include "game/world/World.h"
#include "game/ui/FastStoreUI.h"
#include "game/ui/TextFit.h"
#include "game/ui/ObjectiveListUI.h"
#include "game/ui/UIPauseMenu.h"
#include "platform/AnalyticsKit.h"
#include "platform/HostScreens.h"

namespace Zem {

// ---- free helpers

std::string _getTimeStr(int s) {
    // The remainder of a negative time is negative too and is held at zero: 75 gives "01:15" and
    // -1 gives "00:00".
    const int rest = s % 60;
    return createStringFromFormat("%02d:%02d", s / 60, rest < 0 ? 0 : rest);
}

std::string _getLastTimeStr(int s) {
    // Only the seconds within the minute are shown, which is enough because _changeTime uses this
    // form at 6 seconds or less. A value of 5 gives "05X2".
    const int rest = s % 60;
    return createStringFromFormat("%02dX2", rest < 0 ? 0 : rest);
}

std::string getTimeString(float t) {
    if (t <= 0) return createStringFromFormat(getLocaleString("%ds").c_str(), static_cast<int>(t));
    if (t < 4) t += 0.5f;
    // A fraction of a tenth or less is dropped: 5.05 takes the whole-second form with 5, while 5.3
    // keeps its decimal.
    if (t - std::floor(t) > 0.1f) return createStringFromFormat(getLocaleString("+%.1fs!").c_str(), t);
    return createStringFromFormat(getLocaleString("+%ds!").c_str(), static_cast<int>(t));
}

// Maps a background index to a frame number without overlap: 0 gives 15 and 11 gives 4, then 12
// gives 2 and 13 gives 1. The 3 skipped between them belongs to index -1.
int getTopFrameId(int i) {
    if (i > 11) return 14 - i;
    if (i == -1) return 3;
    return 15 - i;
}

namespace {

// LEVEL_PRE_LOSE is not an end: setMode must still let it pass on to LEVEL_LOSE.
bool isEndMode(LevelMode m) { return m == LEVEL_WIN || m == LEVEL_LOSE; }

}  // namespace

void World::_notifyCurrentWorld(int kind) {
    // The pointer may be null between worlds; the destructor clears it when it still points at the
    // dying world.
    if (s_curWorld) s_curWorld->onRecordChange(kind);
}

// ---- dispatch and phases

void World::update(float dt) {
    // A paused world stands still here, since pauseGame clears m_active, unless m_alwaysUpdate
    // keeps it running.
    if (!m_active && !m_alwaysUpdate) return;
    switch (m_mode) {
        case LEVEL_BEGIN: updateBegin(dt); break;
        case LEVEL_PLAY: updatePlay(dt); break;
        case LEVEL_WIN: updateWin(dt); break;
        case LEVEL_PRE_LOSE: updatePreLose(dt); break;
        case LEVEL_LOSE: updateLose(dt); break;
    }
}

void World::setMode(LevelMode mode) {
    // While the destructor runs, effects and objects being removed may still call back, and they
    // must not start a new phase.
    if (m_tearingDown) return;
    // An ended level stays ended: a second win, loss or last chance is ignored.
    if (isEndMode(m_mode) && (isEndMode(mode) || mode == LEVEL_PRE_LOSE)) return;
    _removeHint();
    // updateBegin and updatePreLose both measure from zero, so the time is reset with every
    // accepted change of mode.
    m_modeTime = 0;
    m_mode = mode;
    setDark(false);
    m_startBoard->setVisible(false);
    m_titleLabel->setVisible(false);
    switch (mode) {
        case LEVEL_BEGIN: {
            m_countStep = 0;
            m_startPicture->setVisible(true);
            m_startBoard->setVisible(true);
            m_titleLabel->setVisible(true);
            int k;
            if (m_levelType == 1) {
                // Zero objectives makes getRandomObjective show its coins and bombs banner.
                k = 0;
            } else if (m_levelType == 5 || m_maxStage > 6) {
                k = 3;
            } else {
                // Short levels open with fewer objectives. An m_maxStage of 3 gives m = 1 and one
                // objective, 5 gives m = 2 and one or two, and 6 gives m = 3 and one to three.
                const int m = m_maxStage <= 3 ? 1 : m_maxStage / 2;
                k = 1 + static_cast<int>(lrand48() % m);
            }
            getRandomObjective(true, k);
            // Must follow getRandomObjective, which makes the labels of the new objectives
            // visible; they stay hidden until the count-down is over.
            _hideAllUI();
            if (!m_countEntity) {
                const Vector2 size(35, 35);
                m_countEntity = m_scene->addEntity("Count", "Counter",
                                                   Vector2(m_screenWidth / 2, 50) - size * 0.5f, size, 5);
                m_countEntity->setRotation(randomRangeFloat(-30, 30));
                // Picture 2 comes first, and updateBegin then steps down to 1 and 0.
                m_countEntity->setImage("Static", 2);
                m_countEntity->setVisible(false);
            }
            playSound(100);
            break;
        }
        case LEVEL_PLAY:
            _showAllUI();
            // The weather is added on entering play. continueGame shows the HUD directly and does
            // not come through here, so a pause does not add a second particle system.
            _setFullScreenEffect();
            break;
        case LEVEL_WIN:
        case LEVEL_LOSE:
            // A level restored after its end grants and reports nothing again.
            if (!m_restored) {
                // logResult reads m_mode to tell a win from a loss, so it relies on the new mode
                // having been stored above.
                logResult();
                // The run is over: a snapshot of it left behind would resume and pay it again.
                if (const char* file = snapshotFileName(m_levelType)) deleteUserDocFile(file);
            }
            clearDirts();
            // Also when the last find ended it with the warning on.
            _setBlink(false);
            if (AudioEngine* audio = AudioEngine::getSingletonPtr()) audio->stopAllMusic();
            break;
        case LEVEL_PRE_LOSE: {
            _removeHint();
            PicObject* obj = _getRightPicObject();
            if (!obj) {
                platformPrint("Pre Lose did not find obj\n");
                // With nothing left to point at there is no last chance to show. The nested call
                // passes the end check because the current mode is LEVEL_PRE_LOSE.
                setMode(LEVEL_LOSE);
                break;
            }
            // Puts the picture in the middle of the screen as far as the clamp allows: a centre at
            // x = 500 on a screen 480 wide asks for camera x = 260.
            m_scene->getCamera().setPosition(Vector2(clampCameraX(obj->getCenter().x - m_screenWidth / 2), 0));
            _setHint(obj);
            break;
        }
    }
}

// Runs three steps of 1.5 each, one for every count-down picture, and then enters play. Each step
// grows and fades its picture; the last one also fades out the start picture.
void World::updateBegin(float dt) {
    if (m_countEntity) m_countEntity->setVisible(true);
    m_modeTime += dt;
    const float t = m_modeTime;
    const Vector2 centre(m_screenWidth / 2, 50);
    if (m_countEntity && m_countStep >= 0) {
        // The side grows from 35 at t = 0 to 87.5 at t = 1.5, and the position is recomputed with
        // it so that the picture grows around its centre.
        const float s = (0.5f + t / 2) * 70;
        m_countEntity->setSize(Vector2(s, s));
        m_countEntity->setPosition(centre - Vector2(s, s) * 0.5f);
        // The fourth power gives a quick fade at both ends and a long solid middle: alpha is 0 at
        // t = 0, 1 at t = 0.75 and 0 again at t = 1.5.
        m_countEntity->setAlpha(1 - std::pow(2 * t / 1.5f - 1, 4.0f));
    }
    // Stays nearly solid for most of the step and then drops: at t = 0.75 alpha is still about
    // 0.94.
    if (m_countStep == 2) m_startPicture->setAlpha(1 - std::pow(t / 1.5f, 4.0f));
    if (t <= 1.5f) return;
    m_modeTime = 0;
    ++m_countStep;
    if (m_countEntity) m_countEntity->setVisible(true);
    if (m_countStep < 3) {
        if (m_countEntity) {
            m_countEntity->setRotation(randomRangeFloat(-30, 30));
            // Size, place and alpha go back to their starting values with the picture change, so
            // the next one does not appear for a frame at the full size of the last.
            m_countEntity->setAlpha(0);
            m_countEntity->setSize(Vector2(35, 35));
            m_countEntity->setPosition(centre - Vector2(35, 35) * 0.5f);
            m_countEntity->setImage("Static", static_cast<unsigned>(2 - m_countStep));
        }
        // Music starts with the second picture, not at the beginning of play.
        if (m_countStep == 1) playBGM();
        playSound(100);
        return;
    }
    if (m_countEntity) m_scene->removeEntity(m_countEntity->getName());
    m_countEntity = nullptr;
    // The first banner has held through the count-down: it drops out now.
    if (m_showObjEffect) m_showObjEffect->m_leaving = true;
    // The effect manager still runs the leaving banner. Dropping the pointer makes the next
    // objective open a new banner instead of joining a chain that is on its way out.
    m_showObjEffect = nullptr;
    m_startPicture->setVisible(false);
    // Restored because the pause menu was given this same picture and would otherwise get it fully
    // transparent.
    m_startPicture->setAlpha(1);
    playSound(100);
    setMode(LEVEL_PLAY);
}

void World::updatePlay(float dt) {
    if (m_clockHeld) return;
    float step = dt;
    // The factor changes the clock and, through step, also the blinking, the shakes and the skill
    // cool-downs below.
    if (m_timeLeft < 6) step *= m_player->m_lowTimeFlowFactor;
    // The clock runs at half the rate of step: a step of 0.5 takes 0.25 off m_timeLeft and adds
    // the same to m_playTime.
    m_timeLeft -= step / 2;
    m_playTime += step / 2;
    const int whole = static_cast<int>(m_timeLeft);
    // The label is rebuilt only when the whole number changes, not on each frame.
    if (whole != m_shownSeconds) _changeTime(whole);
    if (m_timeLeft < 0) {
        // For these types running out of time is the normal end and counts as a win.
        if (m_levelType == 3 || m_levelType == 1) {
            win();
        } else {
            onFail();
            fail();
        }
        // The mode has changed by now, so the warning and the cool-downs below must not run for
        // this frame.
        return;
    }
    // Called on each frame below ten; _setBlink ignores a request for the state it is already in,
    // so the sound starts once.
    if (m_timeLeft < 10) _setBlink(true);
    _updateBlink(step);
    updateShakes(step);
    for (UISkillButton* b : m_skillButtons)
        if (b) b->updateCoolDown(step);
}

void World::updatePreLose(float dt) {
    m_modeTime += dt;
    if (m_modeTime > 5) setMode(LEVEL_LOSE);
}

void World::win() {
    // The guard keeps a second call from reaching the achievement below; setMode alone would
    // ignore the repeat but still return here.
    if (isEndMode(m_mode)) return;
    _setBlink(false);
    setMode(LEVEL_WIN);
    if (m_levelType != 3 && !m_restored)
        if (GameRecord* record = GameRecord::getSingletonPtr()) record->unlockAchievement("1485");
}

void World::fail() {
    if (isEndMode(m_mode)) return;
    _setBlink(false);
    // These types go through the phase that points out a missed picture, and the others lose
    // directly.
    const bool lastChance = m_levelType == 0 || m_levelType == 2 || m_levelType == 3;
    setMode(lastChance ? LEVEL_PRE_LOSE : LEVEL_LOSE);
}

// ---- credits

void World::_pulseIcon(const char* name, Entity* icon, float amplitude, float duration) {
    EffectManager* effects = EffectManager::getSingletonPtr();
    if (!effects || !icon || !m_active || m_mode != LEVEL_PLAY) return;
    // The world index makes the effect's name its own for each world, and a pulse already running
    // under that name is not doubled by quick credits.
    const std::string effect = createStringFromFormat("%s%d", name, m_worldIndex);
    if (!effects->hasEffect(effect)) effects->addEffect(new EatTimeCoinEffect(effect, icon, amplitude, duration));
}

void World::addTime(float x) {
    if (m_tearingDown) return;
    m_timeLeft += x;
    // Only this type has a ceiling: credit beyond m_endlessTimeCap is lost.
    if (m_levelType == 3 && m_timeLeft > m_player->m_endlessTimeCap) m_timeLeft = m_player->m_endlessTimeCap;
    // A time of exactly 10 matches neither branch and leaves the warning as it is.
    if (m_timeLeft > 10)
        _setBlink(false);
    else if (m_timeLeft < 10)
        _setBlink(true);
    // Also stores the shown second, so updatePlay does not write the same value again on the next
    // frame.
    _changeTime(static_cast<int>(m_timeLeft));
    _pulseIcon("TimeBoardEffect", m_timeIcon, x >= 0 ? 0.2f : -0.2f, 1);
}

void World::addCoin(int n) {
    if (m_tearingDown) return;
    // Two totals grow together: m_coinsGot belongs to this run and is what logResult reports,
    // while m_coin is the player's purse.
    m_coinsGot = addCapped(m_coinsGot, n);
    m_player->m_coin = addCapped(m_player->m_coin, n);
    // Comes after the purse has changed, because the coin label is filled from m_player->m_coin.
    notifyAllUIPlayerRecordChange(RECORD_CHANGE_COIN);
    // Larger credits pulse more strongly but for a shorter time. One coin gives 0.2 for 0.95; ten
    // coins reach both limits, 0.5 for 0.5.
    _pulseIcon("CoinBoardEffect", m_coinIcon, std::min((n / 3 + 1) * 0.2f, 0.5f), std::max(1 - n / 20.0f, 0.5f));
}

void World::_showAmount(std::string const& text, Vector2 const& point, float dy, Color const& colour) {
    EffectManager* effects = EffectManager::getSingletonPtr();
    if (!effects) return;
    // The text moves 40 toward the middle from either side of x = 400, which keeps it from running
    // off the edge.
    const Vector2 at(point.x > 400 ? point.x - 40 : point.x + 40, point.y + dy);
    effects->addEffect(new TextEffect(text, at, 4, m_scene, 24, randomRangeFloat(-15, 15), colour));
}

void World::createAddCoinText(int n, Vector2 const& point) {
    if (n == 0) return;
    const std::string text = n > 1 ? createStringFromFormat(getLocaleString("+%d coins!").c_str(), n)
                                   : getLocaleString("+1 coin!");
    _showAmount(text, point, -24, Color(0.984f, 0.684f, 0.090f));
}

void World::createAddTimeText(float t, Vector2 const& point) {
    // Amounts closer to zero than a tenth would read as nothing, so they get no text.
    if (t > -0.1f && t < 0.1f) return;
    const bool gain = t > 0;
    _showAmount(getTimeString(t), point, gain ? 24.0f : 0.0f,
                gain ? Color(42 / 256.0f, 92 / 256.0f, 170 / 256.0f) : Color(237 / 256.0f, 25 / 256.0f, 65 / 256.0f));
}

// ---- labels and the warning

void World::_changeTime(int s) {
    // Stored before the label test, since updatePlay compares against it whether or not there is a
    // label.
    m_shownSeconds = s;
    if (!m_timeLabel) return;
    const bool fast = s <= 6 && m_player->m_lowTimeFlowFactor > 1.001f;
    // Red begins at 9, the first whole second shown once the time is below ten, where the warning
    // starts too.
    const Color colour = s > 9 ? Color(0, 0, 1) : Color(1, 0, 0);
    if (!(m_timeLabel->getStyleTextInfo().color == colour))
        m_timeLabel->setStyleTextInfo(TextInfo(16, Vector2(64, 16), colour, false, false));
    m_timeLabel->setText(fast ? _getLastTimeStr(s) : _getTimeStr(s));
}

void World::_changeStage(int stage, int maxStage) {
    if (!m_stageLabel) return;
    if (m_levelType == 3) {
        // The larger of the two is shown, so the maximum rises with the count as soon as the run
        // beats the stored score.
        const int best = std::max(m_foundNum, m_player->m_endlessMaxScore);
        setTextOnOneLine(m_stageLabel,
                         createStringFromFormat(getLocaleString("%d/MAX:%d").c_str(), m_foundNum, best), 16, 8);
    } else {
        setTextOnOneLine(m_stageLabel, createStringFromFormat("%d-%d", stage, maxStage), 16, 8);
    }
}

void World::_changeCoin() {
    if (m_coinLabel) setTextOnOneLine(m_coinLabel, createStringFromFormat("%d", m_player->m_coin), 16, 8);
}

void World::_setBlink(bool on) {
    // Only a level being played starts the warning: a late time credit must not start it
    // over the end. It stops in any phase.
    if (on == m_blinking || (on && m_mode != LEVEL_PLAY)) return;
    m_blinking = on;
    if (on) {
        playSound(106, true);
        return;
    }
    // Blinking may stop while the other frame is showing, so both strips are put back to the
    // world's own frame.
    const std::string own = createStringFromFormat("%d", getTopFrameId(m_bgIndex));
    for (Entity* e : m_blinkEntities)
        if (e) e->setImage(own, 0);
    m_blinkPhase = true;
    if (AudioEngine* audio = AudioEngine::getSingletonPtr()) audio->stopSound(106);
}

void World::_updateBlink(float dt) {
    if (!m_blinking) return;
    m_blinkTime -= dt;
    if (m_blinkTime > 0) return;
    // Alternates between the world's own frame and the frame of background 0, changing every 0.3
    // of the time passed in.
    const int id = m_blinkPhase ? getTopFrameId(m_bgIndex) : getTopFrameId(0);
    const std::string frame = createStringFromFormat("%d", id);
    for (Entity* e : m_blinkEntities)
        if (e) e->setImage(frame, 0);
    m_blinkPhase = !m_blinkPhase;
    m_blinkTime = 0.3f;
}

// ---- music, weather, analytics, missions

void World::playBGM() {
    AudioEngine* audio = AudioEngine::getSingletonPtr();
    if (!audio) return;
    std::string track;
    if (m_levelType == 1) {
        track = "sound/bgm/theme_coin.mp3";
    } else if (m_levelType == 2) {
        track = "sound/bgm/theme_boss.mp3";
    } else if (m_bgIndex == 8) {
        const long r = lrand48();
        // Past stage 4, values 60 to 99 of 100 choose one of the five general themes, so this
        // background keeps its own track in about three cases out of five.
        if (m_player->m_curStage > 4 && r % 100 > 59)
            track = createStringFromFormat("sound/bgm/theme%d.mp3", static_cast<int>(1 + lrand48() % 5));
        else
            track = "sound/bgm/christmas.mp3";
    } else {
        track = createStringFromFormat("sound/bgm/theme%d.mp3", static_cast<int>(1 + lrand48() % 5));
    }
    audio->playMusic(track, true);
}

void World::_setFullScreenEffect() {
    // This type plays without weather, whatever the background's data says.
    if (m_levelType == 6) return;
    LevelInfoManager* levels = LevelInfoManager::getSingletonPtr();
    const LevelInfo* info = levels ? levels->getLevelInfo(m_bgIndex) : nullptr;
    if (!info) return;
    ParticleSystem* ps = nullptr;
    if (info->m_weather == WEATHER_SNOW) {
        auto* snow = new ParticleSnow(m_scene, ParticleSystem::genRandName(), Vector2(m_screenWidth / 2, m_screenHeight));
        // The settings are applied only after the particles have been set up successfully.
        if (snow->initWithTotalParticles(200)) {
            snow->setPosVar(Vector2(phoneSize.x / 2, 0));
            snow->setLife(30);
            snow->setLifeVar(1);
            snow->setGravity(Vector2(0, -5));
            snow->setSpeed(13);
            snow->setSpeedVar(3);
            Color start(0.9f, 0.9f, 0.9f, 1);
            snow->setStartColor(start);
            snow->setStartColorVar(Color(0, 0, 0.1f, 0));
            // 200 particles living about 30 each make roughly 6.7 new ones per unit of time, which
            // replaces them as fast as they die and keeps the snowfall even.
            snow->setEmissionRate(snow->getTotalParticles() / snow->getLife());
        }
        ps = snow;
    } else if (info->m_weather == WEATHER_RAIN) {
        auto* rain = new ParticleRain(m_scene, ParticleSystem::genRandName(), Vector2(m_screenWidth / 2, m_screenHeight));
        if (rain->initWithTotalParticles(1000)) rain->setLife(4);
        ps = rain;
    }
    // A background with neither snow nor rain ends here.
    if (!ps) return;
    ps->setTexture("effect/snow.png");
    ps->setScreenFixed(true);
    m_scene->addParticleSystem(ps);
}

void World::logResult() {
    const char* event = nullptr;
    switch (m_levelType) {
        // Types 0 and 2 report a win and a loss as different events. Types 1, 3 and 5 send the
        // same event either way, and other types send nothing.
        case 0:
        case 2: event = m_mode == LEVEL_WIN ? "win_story" : "fail_story"; break;
        case 1: event = "story_coin_level"; break;
        case 3: event = "play_endless"; break;
        case 5: event = "play_vs"; break;
        default: return;
    }
    // LevelId packs world and stage into one number: world 3, stage 12 becomes 312, which stays
    // unambiguous while stages are below 100.
    AnalyticsKit::logEventAttribs(event, {
        {"LevelId", createStringFromFormat("%d", m_player->m_curWorld * 100 + m_player->m_curStage)},
        {"PlayerLevel", createStringFromFormat("%d", m_player->m_level)},
        {"PlayerCoin", createStringFromFormat("%d", m_player->m_coin)},
        {"GetCoin", createStringFromFormat("%d", m_coinsGot)},
    });
}

bool World::checkMission(int kind, int value) {
    MissionManager* missions = MissionManager::getSingletonPtr();
    return missions && missions->checkMission(kind, value);
}

// ---- record changes, pause

void World::onRecordChange(int kind) {
    PlayerRecord* p = m_player;
    switch (kind) {
        case RECORD_CHANGE_COIN:
            _changeCoin();
            if (m_pauseMenu) m_pauseMenu->getFastStore()->updateCoin();
            break;
        case RECORD_CHANGE_EYE:
        case RECORD_CHANGE_TIME:
        case RECORD_CHANGE_CLEAN: {
            // Relies on the eye, time and clean kinds being consecutive and in the same order as
            // the skill buttons made in _createUIs; a new kind placed between them would shift the
            // index.
            const int i = kind - RECORD_CHANGE_EYE;
            const int count = i == 0 ? p->m_eyeItemNum : i == 1 ? p->m_timeItemNum : p->m_cleanItemNum;
            if (m_skillButtons[i] && m_skillButtons[i]->getCount() != count) m_skillButtons[i]->setCount(count);
            if (m_pauseMenu) m_pauseMenu->getFastStore()->updateItemNum(i);
            break;
        }
        case RECORD_CHANGE_BOMB:
            if (m_pauseMenu) m_pauseMenu->getFastStore()->updateItemNum(3);
            break;
        case RECORD_CHANGE_RESTART:
            // The store numbers its items on from the three skills: 3 for the bomb and 4 for the
            // restart.
            if (m_pauseMenu) m_pauseMenu->getFastStore()->updateItemNum(4);
            [[fallthrough]];
        case RECORD_CHANGE_MISSION:
            if (m_pauseMenu) m_pauseMenu->getMissionList()->updateMission();
            break;
        default: break;
    }
}

// The banner call stands before the mode test, so it happens in any phase, while the pause itself
// applies only to play.
void World::pauseGame() {
    // The channel's own pause banner, on the build that has one.
    if (is91Market()) show91Pause();
    if (m_mode != LEVEL_PLAY) return;
    m_active = false;
    _hideAllUI();
    if (m_pauseMenu) m_pauseMenu->show();
    // The warning sound would otherwise go on through the pause, as a standing world no longer
    // reaches the code that stops it.
    _setBlink(false);
}

void World::continueGame() {
    m_active = true;
    if (m_mode == LEVEL_PLAY) {
        _showAllUI();
        // pauseGame switched the warning off, so it is started again here if time is still short.
        if (m_timeLeft < 10) _setBlink(true);
    }
    if (m_pauseMenu) m_pauseMenu->hide();
}

void World::onPauseBtnClick(IUIComponent const*) {
    playSound(0);
    pauseGame();
}

// ---- the HUD

void World::_createUIs() {
    const float W = m_screenWidth, H = m_screenHeight;
    const int wi = m_worldIndex;
    // The world index is part of each name, so labels and buttons of two worlds can be told apart
    // in the same UI.
    auto name = [wi](const char* base) { return createStringFromFormat("%s%d", base, wi); };
    const Color white(1, 1, 1, 1);
    const Color ink(0.1f, 0.2f, 0.4f, 1);
    const float topY = m_smallScreen ? 305.0f : 340.0f;
    const float step = (isWideScreen() && m_levelType != 6) ? 150.0f : 130.0f;
    // The stage board and the pause button top right, coins and the clock at the right end of
    // the bottom bar, beside the skills.
    const Vector2 boardSize(60, 28);
    // The stage board stands 2 units left of the pause button, which leaves the last name
    // as much of the bar as it can have.
    const Vector2 boardCentre(W - 40 - boardSize.x / 2, H - 17);
    for (int i = 0; i < OBJECTIVE_SLOTS; ++i) {
        m_objectives[i] = Objective();
        const float cx = 20 + i * step;
        // A name runs from its count board up to the next board (the last one up to the stage
        // board), 2 units clear of each.
        const float nameLeft = cx + 24.8f;
        const float next = i + 1 < OBJECTIVE_SLOTS ? cx + step - 22.8f : boardCentre.x - boardSize.x / 2;
        // With a step of 130, slot 0 has its name at 44.8 and the next board at 127.2, which
        // leaves 80.4. With a step of 150 the gap would be 100.4, and the limit of 100 applies.
        const float room = std::min(100.0f, next - 2 - nameLeft);
        m_objNameLabels[i] = m_ui->addLabel(createStringFromFormat("ObjName%d_%d", wi, i), "",
                                            TextInfo(22, Vector2(room, 30), ink, false, false),
                                            Rectangle(nameLeft, nameLeft + room, topY + 15, topY - 15), 6,
                                            UILabel::ALIGN_BOTTOM_LEFT);
        m_objNameLabels[i]->setVisible(false);
        m_objCountLabels[i] = m_ui->addLabel(createStringFromFormat("ObjCount%d_%d", wi, i), "",
                                             TextInfo(18, Vector2(45.6f, 30), ink, false, false),
                                             Rectangle(cx - 22.8f, cx + 22.8f, topY + 15, topY - 15), 6,
                                             UILabel::ALIGN_CENTER);
        m_objCountLabels[i]->setVisible(false);
    }

    m_stageBoard = m_scene->addEntity(Entity::genRandName(), createStringFromFormat("StageBoard%d", m_bgIndex),
                                      boardCentre - boardSize * 0.5f, boardSize, 5);
    m_stageBoard->setScreenFixed(true);
    m_stageLabel = m_ui->addLabel(name("StageLabel"), "", TextInfo(16, boardSize, white, false, false),
                                  Rectangle(boardCentre.x - 30, boardCentre.x + 30, boardCentre.y + 14,
                                            boardCentre.y - 14),
                                  6, UILabel::ALIGN_CENTER);
    // Has to come after the label is created, because without one it returns and the board would
    // stay blank.
    _changeStage(m_stage, m_maxStage);

    const float e = m_smallScreen ? 0.0f : 2.0f;
    const float barY = e + 22;
    const Vector2 icon(24, 24);
    // From the right edge: the clock, the hourglass, the coins, the coin (the flights land on
    // the icons); a wide screen keeps the bar's left part for the online bomb button.
    m_coinIcon = m_scene->addEntity(Entity::genRandName(), "Coin", Vector2(W - 135, barY) - icon * 0.5f, icon, 6);
    m_coinIcon->setScreenFixed(true);
    m_timeIcon = m_scene->addEntity(Entity::genRandName(), "Time", Vector2(W - 60, barY) - icon * 0.5f, icon, 6);
    m_timeIcon->setScreenFixed(true);
    m_coinLabel = m_ui->addLabel(name("CoinLabel"), "", TextInfo(16, Vector2(47, 16), ink, false, false),
                                 Rectangle(W - 121, W - 74, barY + 8, barY - 8), 6, UILabel::ALIGN_BOTTOM_LEFT);
    _changeCoin();
    m_timeLabel = m_ui->addLabel(name("TimeLabel"), "", TextInfo(16, Vector2(64, 16), Color(0, 0, 1), false, false),
                                 Rectangle(W - 46, W + 18, barY + 8, barY - 8), 6, UILabel::ALIGN_BOTTOM_LEFT);
    _changeTime(static_cast<int>(m_timeLeft));

    const std::string frame = createStringFromFormat("%d", getTopFrameId(m_bgIndex));
    for (int i = 0; i < 2; ++i) {
        Entity* f = m_scene->addEntity(Entity::genRandName(), "Frame", Vector2(0, i == 0 ? H - 55 : 0),
                                       Vector2(W, 55), -10);
        f->setScreenFixed(true);
        f->setImage(frame, 0);
        if (i == 1) {
            f->setMirror(true);
            f->setRotation(180);
        }
        // Kept so that _updateBlink can swap the picture of both strips together.
        m_blinkEntities[i] = f;
    }

    const float b = m_levelType == 6 ? 80.0f : (isWideScreen() ? 100.0f : 80.0f);
    const float coolDown = m_player->m_itemCoolDownFactor * 30;
    // The order of the rows fixes the index of each skill button, and onRecordChange finds the
    // buttons by that index.
    struct Row {
        const char* name;
        const char* picture;
        int count;
        void (World::*click)(IUIComponent const*);
    } const rows[3] = {
        {"EyeBtn", "item/eye.png", m_player->m_eyeItemNum, &World::onEyeSkillBtnClick},
        {"TimeBtn", "item/time.png", m_player->m_timeItemNum, &World::onAddTimeSkillBtnClick},
        {"CleanBtn", "item/brush.png", m_player->m_cleanItemNum, &World::onClearDirtSkillBtnClick},
    };
    for (int i = 0; i < 3; ++i) {
        // Each button is 59.4 wide and starts b after the one before: with b = 80 the second runs
        // from 90 to 149.4.
        const Rectangle box(i * b + 10, i * b + 69.4f, e + 40.5f, e);
        auto* button = new UISkillButton(m_ui, coolDown, rows[i].count, rows[i].picture, RectTexCoordInfo::One, box,
                                         rows[i].click, this, 10);
        button->setFailFunctor(&World::onFailSkillBtnClick, this);
        m_skillButtons[i] = static_cast<UISkillButton*>(m_ui->customAddButton(name(rows[i].name), button));
    }
    m_pauseButton = m_ui->addButton(name("PauseBtn"), "UI/pauseBtn.png", RectTexCoordInfo::One,
                                    Rectangle(W - 38, W - 4, H - 2, H - 36), &World::onPauseBtnClick, this, 10);
    // Built last because it is handed the pause button, which must exist by then.
    m_pauseMenu = new UIPauseMenu(m_ui, this, m_startPicture, m_pauseButton);
    m_hudShown = true;
}

void World::_destroyUIs() {
    // The menu goes first, while the pause button and the start picture it was given still exist.
    delete m_pauseMenu;
    m_pauseMenu = nullptr;
    for (int i = 0; i < OBJECTIVE_SLOTS; ++i) {
        if (m_objNameLabels[i]) m_ui->removeLabel(m_objNameLabels[i]->getName());
        if (m_objCountLabels[i]) m_ui->removeLabel(m_objCountLabels[i]->getName());
        m_objNameLabels[i] = m_objCountLabels[i] = nullptr;
    }
    for (UILabel** l : {&m_timeLabel, &m_stageLabel, &m_coinLabel}) {
        if (*l) m_ui->removeLabel((*l)->getName());
        *l = nullptr;
    }
    // Taken by reference so that the array entry itself becomes null; the other methods test these
    // pointers before use.
    for (UISkillButton*& b : m_skillButtons) {
        if (b) m_ui->removeButton(b->getName());
        b = nullptr;
    }
    if (m_pauseButton) m_ui->removeButton(m_pauseButton->getName());
    m_pauseButton = nullptr;
    for (Entity** e : {&m_coinIcon, &m_timeIcon, &m_stageBoard, &m_blinkEntities[0], &m_blinkEntities[1]}) {
        if (*e) m_scene->removeEntity((*e)->getName());
        *e = nullptr;
    }
}

void World::_hideAllUI() {
    // Besides hiding what is visible now, the flag keeps _checkObjectiveBoardStates from showing
    // the objective labels again.
    m_hudShown = false;
    for (int i = 0; i < OBJECTIVE_SLOTS; ++i) {
        if (m_objNameLabels[i]) m_objNameLabels[i]->setVisible(false);
        if (m_objCountLabels[i]) m_objCountLabels[i]->setVisible(false);
        if (m_blocks[i]) m_blocks[i]->setVisible(false);
    }
    for (UILabel* l : {m_stageLabel, m_coinLabel, m_timeLabel})
        if (l) l->setVisible(false);
    for (Entity* e : {m_coinIcon, m_timeIcon, m_stageBoard})
        if (e) e->setVisible(false);
    for (UISkillButton* b : m_skillButtons)
        if (b) b->setVisible(false);
    if (m_pauseButton) m_pauseButton->setVisible(false);
}

void World::_showAllUI() {
    // Must be set before _checkObjectiveBoardStates at the end, which reads it to decide on the
    // objective labels.
    m_hudShown = true;
    for (Entity* e : m_blocks)
        if (e) e->setVisible(true);
    for (UILabel* l : {m_stageLabel, m_coinLabel, m_timeLabel})
        if (l) l->setVisible(true);
    for (Entity* e : {m_coinIcon, m_timeIcon})
        if (e) e->setVisible(true);
    // Type 3 shows its stage label without the board behind it.
    if (m_stageBoard) m_stageBoard->setVisible(m_levelType != 3);
    for (UISkillButton* b : m_skillButtons)
        if (b) b->setVisible(true);
    if (m_pauseButton) m_pauseButton->setVisible(true);
    _checkObjectiveBoardStates();
}

// ---- the end of a world

World::~World() {
    // Set before anything is taken down: from here on setMode, addTime and addCoin return at once,
    // so callbacks cannot change the phase or pay out.
    m_tearingDown = true;
    if (AudioEngine* audio = AudioEngine::getSingletonPtr()) {
        audio->stopSound(106);
        audio->stopAllMusic();
    }
    clearDirts();
    _removeHint();
    // A banner chain still running goes without its bonus: outside play it grants nothing
    // and deletes the banners queued behind it.
    if (m_showObjEffect) {
        EffectManager* effects = EffectManager::getSingletonPtr();
        const LevelMode mode = m_mode;
        // Assigned directly, because setMode refuses to act during teardown. The old mode is put
        // back once the banner is gone.
        m_mode = LEVEL_LOSE;
        if (effects) effects->removeEffect(m_showObjEffect->getName());
        m_mode = mode;
        m_showObjEffect = nullptr;
    }
    _clearObjs();
    // Runs before the start picture is removed below, since the pause menu was given that picture.
    _destroyUIs();
    _destroySounds();
    for (Entity** e : {&m_startPicture, &m_gameBg, &m_startBoard, &m_countEntity, &m_blocks[0], &m_blocks[1],
                       &m_blocks[2]}) {
        if (*e) m_scene->removeEntity((*e)->getName());
        *e = nullptr;
    }
    if (m_titleLabel) m_ui->removeLabel(m_titleLabel->getName());
    if (m_darkFrame) m_ui->removeFrame(m_darkFrame->getName());
    // Another world may have registered itself already, and its pointer must be left alone.
    if (s_curWorld == this) s_curWorld = nullptr;
}

}  // namespace Zem
