// World: the hint, the three skills and the dirt covering the screen.
#include <algorithm>

#include "engine/services/Platform.h"
#include "engine/LocaleManager.h"
#include "engine/SceneManager.h"
#include "engine/Globals.h"
#include "engine/ParticleSystem.h"
#include "game/effects/DirtEffects.h"
#include "game/effects/EffectManager.h"
#include "game/effects/FeedbackEffects.h"
#include "game/player/PlayerRecord.h"
#include "game/world/PicObject.h"
#include "game/world/World.h"
#include "platform/AnalyticsKit.h"

namespace Zem {

namespace {

// An empty name means no effect is recorded, and a missing manager means there is nothing to
// remove from, so callers need not check either.
void removeEffectNamed(std::string const& name) {
    if (name.empty()) return;
    if (EffectManager* effects = EffectManager::getSingletonPtr()) effects->removeEffect(name);
}

}  // namespace

// ---- the hint

void World::_setHint(PicObject* obj) {
    // At most one hint runs at a time: the old shake ends before the new one is recorded,
    // otherwise its name would be overwritten and _removeHint could no longer reach it.
    _removeHint();
    EffectManager* effects = EffectManager::getSingletonPtr();
    if (!effects) return;
    auto* shake = new ShakeEffect(obj->m_entity, m_scene);
    // The hint is remembered by effect name and object serial rather than by pointer, so no
    // pointer is kept that could outlive the effect or the object.
    m_hintEffect = shake->getName();
    m_hintTarget = obj->m_serial;
    effects->addEffect(shake);
}

void World::_removeHint() {
    // The name is copied and both fields are reset before the effect is removed, so code running
    // during the removal already sees no current hint. Calling this without a hint does nothing.
    const std::string name = m_hintEffect;
    m_hintEffect.clear();
    m_hintTarget = -1;
    removeEffectNamed(name);
}

// ---- skills

bool World::_refuseSkillInTreasure() {
    if (m_levelType != 1) return false;
    playSound(1);
    showSimpleAlertView(getLocaleString("Can't use this skill in Treasue Level").c_str());
    return true;
}

void World::onEyeSkillBtnClick(IUIComponent const*) {
    if (_refuseSkillInTreasure()) return;
    _removeHint();
    if (!m_player->useItem(RECORD_CHANGE_EYE)) return;
    playSound(150);
    AnalyticsKit::logEventAndLabel("use_item_eye", m_levelType == 5 ? "VS" : "Story", 1);
    notifyAllUIPlayerRecordChange(RECORD_CHANGE_EYE);
    PicObject* obj = _getRightPicObject();
    if (!obj) return;
    // Puts the object in the middle of the screen where the clamp allows: a centre at x 1000 on a
    // screen 960 wide asks for camera x 520.
    m_scene->getCamera().setPosition(Vector2(clampCameraX(obj->getCenter().x - m_screenWidth / 2), 0));
    _setHint(obj);
}

void World::onAddTimeSkillBtnClick(IUIComponent const*) {
    if (_refuseSkillInTreasure()) return;
    if (!m_player->useItem(RECORD_CHANGE_TIME)) return;
    playSound(151);
    AnalyticsKit::logEventAndLabel("use_item_time", m_levelType == 5 ? "VS" : "Story", 1);
    notifyAllUIPlayerRecordChange(RECORD_CHANGE_TIME);
    // The bonus is cut to whole seconds once and used for both the clock and the text, so the two
    // agree: 7.9 adds 7 and shows 7.
    const int t = static_cast<int>(m_player->m_timeItemBonus);
    addTime(static_cast<float>(t));
    _showBonusBurst(t);
}

void World::_showBonusBurst(int seconds) {
    EffectManager* effects = EffectManager::getSingletonPtr();
    if (!effects) return;
    Camera const& camera = m_scene->getCamera();
    // The text is placed in scene coordinates, so the camera offset is added: camera x 300 and a
    // screen 960 wide give 780. The stars below are fixed to the screen and use plain screen
    // coordinates instead.
    const Vector2 at(camera.getPosition().x + m_screenWidth / 2, m_screenHeight / 2 - camera.getAnchor().y);
    effects->addEffect(new TextEffect(createStringFromFormat(getLocaleString("+%ds!").c_str(), seconds), at, 4,
                                      m_scene, 32, randomRangeFloat(-15, 15),
                                      Color(0.98828125f, 0.72265625f, 0.19921875f, 1)));
    auto* stars = new ParticleExplosion(m_scene, ParticleSystem::genRandName(), Vector2(m_screenWidth / 2, 200));
    if (stars->initWithTotalParticles(700)) {
        stars->setTexture("effect/stars.png");
        stars->setIsBlendAdditive(true);
        stars->setStartColor(Color(0.5f, 0.5f, 0.5f, 1));
        stars->setStartColorVar(Color(0.5f, 0.5f, 0.5f, 1));
        stars->setEndColor(Color(0.1f, 0.1f, 0.1f, 0.2f));
        stars->setEndColorVar(Color(0.1f, 0.1f, 0.1f, 0.2f));
    }
    stars->setScreenFixed(true);
    m_scene->addParticleSystem(stars);
}

void World::onClearDirtSkillBtnClick(IUIComponent const*) {
    if (_refuseSkillInTreasure()) return;
    // With no dirt the press is refused before an item is spent. Level type 6 skips this test, so
    // there the item can be used with an empty m_dirts.
    if (m_dirts.empty() && m_levelType != 6) {
        playSound(1);
        showSimpleAlertView(getLocaleString("Too clean to use this skill").c_str());
        return;
    }
    if (!m_player->useItem(RECORD_CHANGE_CLEAN)) return;
    playSound(152);
    AnalyticsKit::logEventAndLabel("use_item_clean", m_levelType == 5 ? "VS" : "Story", 1);
    notifyAllUIPlayerRecordChange(RECORD_CHANGE_CLEAN);
    clearDirts();
}

void World::onFailSkillBtnClick(IUIComponent const*) {
    // Level type 1 ignores the button silently; elsewhere it only pauses the game.
    if (m_levelType == 1) return;
    pauseGame();
}

// ---- dirt

void World::_addDirt(IEffect* dirt) {
    // Adding the same dirt twice keeps one entry, so m_dirts holds each pointer once.
    if (std::find(m_dirts.begin(), m_dirts.end(), dirt) == m_dirts.end()) m_dirts.push_back(dirt);
}

// Harmless for a dirt that is not in the list, such as one removed after clearDirts has emptied
// it.
void World::_endDirt(IEffect* dirt) { m_dirts.erase(std::remove(m_dirts.begin(), m_dirts.end(), dirt), m_dirts.end()); }

void World::clearDirts() {
    // By name: each destructor takes itself out of the set.
    std::vector<std::string> names;
    // Names are gathered first because removing an effect changes m_dirts, which would invalidate
    // a loop running over it.
    for (IEffect* dirt : m_dirts) names.push_back(dirt->getName());
    for (std::string const& name : names) removeEffectNamed(name);
    m_dirts.clear();
}

void World::beThrownDirts(DirtType type, int strength) {
    // Without an effect manager nothing is thrown.
    if (EffectManager* effects = EffectManager::getSingletonPtr())
        effects->addEffect(new ThrowDirtEffect(type, this, static_cast<float>(strength)));
}

}  // namespace Zem
