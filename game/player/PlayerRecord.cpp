/*
 * Keeps one player's progress and turns it into the numbers the game plays with. Construction sets
 * defaults, loads over them and then derives the bonus fields in a fixed order: base values, one
 * formula per owned skill, then the chosen character's adjustment. Those derived fields can be
 * rebuilt from m_skills and m_iconId whenever either changes. Methods that raise counters, levels
 * or worlds also report achievements and high scores, and some of them test the count before it is
 * raised, so reporting and adding cannot be swapped. Some methods save at once; others leave that
 * to their caller.
 */
#include "game/player/PlayerRecord.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstdio>
#include <map>

#include "engine/AudioEngine.h"
#include "engine/LocaleManager.h"
#include "engine/services/Platform.h"
#include "engine/services/Services.h"
#include "game/data/CharacterInfo.h"
#include "game/data/LevelInfo.h"
#include "game/data/MissionManager.h"
#include "game/data/SkillInfo.h"
#include "game/player/GameRecord.h"
#include "game/states/StateStartMenuNew.h"
#include "platform/AnalyticsKit.h"
#include "platform/HostMethods.h"
#include "platform/HostPlatform.h"
#include "platform/SocialGameEngine.h"
#include "platform/Tunables.h"

namespace Zem {

namespace {

const char* const HIGH_SCORE_BOARD = "385";

void postHighScore(int score, const char* message) {
    std::string title = getLocaleString("High Score");
    std::string format = getLocaleFormat(message);
    char text[256];
    snprintf(text, sizeof text, format.c_str(), score);
    if (SocialGameEngine* social = SocialGameEngine::getSingletonPtr())
        social->setHighScoreWithMessage(score, HIGH_SCORE_BOARD, title.c_str(), text);
}

// Goes through GameRecord, which also logs the unlock; without one the platform is called
// directly.
void unlock(const char* id) {
    if (GameRecord* g = GameRecord::getSingletonPtr()) {
        g->unlockAchievement(id);
    } else {
        if (SocialGameEngine* social = SocialGameEngine::getSingletonPtr()) social->unlockAchievement(id, true);
    }
}

// The achievement of a use or share counter at its 1st, 10th, 100th and 1000th step.
void reportMilestone(int previousCount, const char* const ids[4]) {
    // These are counts before the step: a previous count of 9 means this is the 10th. Callers
    // therefore report first and add afterwards, and a null id skips its milestone.
    static const int steps[4] = {0, 9, 99, 999};
    for (int i = 0; i < 4; ++i)
        if (previousCount == steps[i] && ids[i]) unlock(ids[i]);
}

}  // namespace

// The delegated constructor has already run init(), so a field that load() leaves alone keeps its
// default. The attributes are derived again because loading can change the skills and the
// character.
PlayerRecord::PlayerRecord() : PlayerRecord(NoLoad()) {
    load();
    genSecondAttributes();
}

PlayerRecord::PlayerRecord(NoLoad) {
    init();
    genSecondAttributes();
}

// The record lives inside GameRecord, so the pointer is valid only as long as that object and must
// not be deleted.
PlayerRecord* PlayerRecord::getInstance() {
    GameRecord* g = GameRecord::getSingletonPtr();
    return g ? &g->m_playerRecord : nullptr;
}

bool PlayerRecord::isAvalible() { return GameRecord::getSingletonPtr() != nullptr; }

void PlayerRecord::init() {
    m_name = "Nameless";
    m_iconId = 2;
    m_level = 1;
    m_exp = 0;
    m_coin = 0;
    m_curWorld = 1;
    m_curStage = 1;
    // World n is kept at index n - 1; a new player has world 1 alone, at progress 1.
    m_worldProgress.assign(1, 1);
    m_isNew = 1;
    m_newPlayerChosen = false;
    m_tutorialDone = 0;
    m_eyeItemNum = 5;
    m_timeItemNum = 5;
    m_cleanItemNum = 5;
    m_bombItemNum = 5;
    m_restartItemNum = 3;
    m_vsWinNum = 0;
    m_bombUseNum = 0;
    m_eyeUseNum = 0;
    m_timeUseNum = 0;
    m_cleanUseNum = 0;
    m_shareNum = 0;
    m_endlessMaxScore = 0;
    m_language = getCurrentLanguage();
    m_deviceId = Zem::getDeviceId();
    resetValue();
}

// Adds in 64 bits and clamps, so INT_MAX plus 1 stays INT_MAX instead of wrapping to a negative
// count.
int addCapped(int value, int add) {
    long long sum = static_cast<long long>(value) + add;
    return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

// Experience and level.

// A level read from a damaged save can be huge: the product is capped, so it never overflows.
int PlayerRecord::getNeedExp(int level) {
    // In double: level x 200 x (level / 10 + 1) exceeds even 64 bits for the largest levels.
    double need = static_cast<double>(level) * 200.0 * static_cast<double>(level / 10 + 1);
    // Level 9 needs 9 x 200 x 1 = 1800 and level 10 needs 10 x 200 x 2 = 4000, since level / 10 is
    // an integer division. The range is checked before the cast because converting a double that
    // does not fit in an int is undefined.
    if (need > INT_MAX) return INT_MAX;
    if (need < INT_MIN) return INT_MIN;
    return static_cast<int>(need);
}

// Returns a fraction, not a percentage: 300 experience at level 3, which needs 600, gives 0.5.
float PlayerRecord::getLevelExpPercentage() const {
    int need = getNeedExp(m_level);
    return need > 0 ? static_cast<float>(m_exp) / static_cast<float>(need) : 0.0f;
}

// One call can gain several levels. From level 1 with no experience, adding 700 pays 200 for level
// 2 and 400 for level 3, leaves 100 and returns 2. The need > 0 test stops the loop for a level of
// zero or less, where subtracting the need would not bring the experience down.
int PlayerRecord::addExp(int exp) {
    m_exp = addCapped(m_exp, exp);
    int need = getNeedExp(m_level);
    int gained = 0;
    while (need > 0 && m_exp >= need && m_level < INT_MAX) {
        setCurLevel(m_level + 1);
        m_exp -= need;
        need = getNeedExp(m_level);
        ++gained;
    }
    return gained;
}

void PlayerRecord::setCurLevel(int level) {
    m_level = level;
    postHighScore(level, "Player Level:%d");
    // An exact test is enough for addExp, which passes every level on the way up.
    if (level == 2) unlock("1514");
}

std::string PlayerRecord::getLevelString(int level) {
    static const char* const prefixes[5] = {"Tiny ", "Junior ", "Assistant ", "Senior ", "Super "};
    static const char* const titles[15] = {"Soldier", "Crasher", "Scrapper", "Lazy",  "Buggy",
                                           "Hunter",  "Warrior", "Hero",     "Master", "Savior",
                                           "Magician", "Prince", "King",     "Emperor", "God"};
    // Levels are clamped to 1..75, five prefixes for each of the fifteen titles. Level 7 gives i =
    // 6, prefix 1 and title 1: "Junior " and "Crasher".
    int i = std::max(std::min(level, 75), 1) - 1;
    return getLocaleString(prefixes[i % 5]) + getLocaleString(titles[i / 5]);
}

std::string PlayerRecord::getStageNameString() const {
    std::string name = getLocaleString(getWorldName(m_curWorld));
    char text[1024];
    if (m_language == 0) {
        snprintf(text, sizeof text, "the level %d of '%s'", m_curStage, name.c_str());
        return text;
    }
    // The translation takes the world first. A format that is not of that shape (no
    // translation loaded, or a damaged one) would read the arguments as the wrong types:
    // the English order is used for it.
    std::string format = getLocaleString("the level %d of '%s'");
    // Accepts a format only if %s comes before %d with no other % between or after them. The
    // untranslated text itself has %d first, so it takes the English branch.
    size_t s = format.find("%s"), d = format.find("%d");
    if (s != std::string::npos && d != std::string::npos && s < d &&
        format.find('%', d + 2) == std::string::npos && format.find('%', s + 2) == d) {
        snprintf(text, sizeof text, format.c_str(), name.c_str(), m_curStage);
    } else {
        snprintf(text, sizeof text, "the level %d of '%s'", m_curStage, name.c_str());
    }
    return text;
}

// Items.

bool PlayerRecord::useItem(int kind) {
    static const char* const eyeIds[4] = {"1492", "1493", "1494", "1495"};
    static const char* const timeIds[4] = {"1496", "1497", "1498", "1499"};
    static const char* const cleanIds[4] = {"1500", "1501", "1502", "1503"};
    // Kind 6 has no achievements of its own; the null ids let it share the code below.
    static const char* const noIds[4] = {nullptr, nullptr, nullptr, nullptr};
    int* count = nullptr;
    int* uses = nullptr;
    const char* const* ids = noIds;
    switch (kind) {
        case 3: count = &m_eyeItemNum; uses = &m_eyeUseNum; ids = eyeIds; break;
        case 4: count = &m_timeItemNum; uses = &m_timeUseNum; ids = timeIds; break;
        case 5: count = &m_cleanItemNum; uses = &m_cleanUseNum; ids = cleanIds; break;
        case 6: count = &m_bombItemNum; uses = &m_bombUseNum; break;
        // An unknown kind leaves count null, so nothing is used and the result is false.
        default: break;
    }
    bool used = false;
    if (count && *count > 0) {
        --*count;
        // Reported with the old use count, as reportMilestone expects.
        reportMilestone(*uses, ids);
        *uses = addCapped(*uses, 1);
        used = true;
    }
    // Saves even when there was no item to use.
    save();
    return used;
}

// Skills.

int PlayerRecord::getSkillLevel(int type) const {
    // The first entry of a type wins; 0 means the skill is not owned.
    for (const PlayerSkillInfo& s : m_skills)
        if (s.type == type) return s.level;
    return 0;
}

int PlayerRecord::getSkillUpgradeCost(int type, int level) {
    const SkillInfoManager* skills = SkillInfoManager::getSingletonPtr();
    const SkillInfo* info = skills ? skills->getSkillInfo(type) : nullptr;
    // Zero stands for "no upgrade to buy", either because the skill is unknown or because it is at
    // its highest level, and not for a free one.
    if (!info || level >= info->m_maxLevel) return 0;
    return info->m_baseCost * SkillInfo::getCostFactor(level);
}

bool PlayerRecord::canUpdateSkill() const {
    if (m_isNew) return false;
    const SkillInfoManager* skills = SkillInfoManager::getSingletonPtr();
    for (int type = 0; type < SKILL_TYPE_COUNT; ++type) {
        const SkillInfo* info = skills ? skills->getSkillInfo(type) : nullptr;
        if (!info) {
            logString(createStringFromFormat("skill %d missing from the skill catalogue", type).c_str());
            continue;
        }
        int level = getSkillLevel(type);
        // Needed before the price test, as the cost of a finished skill is 0 and any balance of
        // zero or more would seem to afford it.
        if (level >= info->m_maxLevel) continue;
        if (getSkillUpgradeCost(type, level) <= m_coin) return true;
    }
    return false;
}

void PlayerRecord::skillLevelUp(int type) {
    for (PlayerSkillInfo& s : m_skills) {
        if (s.type != type) continue;
        ++s.level;
        genSecondAttribute(type, s.level);
        const SkillInfoManager* skills = SkillInfoManager::getSingletonPtr();
        const SkillInfo* info = skills ? skills->getSkillInfo(type) : nullptr;
        int maxLevel = info ? info->m_maxLevel : SKILL_MAX_LEVEL;
        // Types 0 to 10 map to ids 1516 to 1526, so type 4 unlocks 1520. The equality makes it
        // fire on the step that reaches the highest level.
        if (s.level == maxLevel && type >= 0 && type <= 10)
            unlock(createStringFromFormat("%d", 1516 + type).c_str());
        return;
    }
    // A skill not owned yet starts at level 1, and each such first purchase reports 1515.
    m_skills.push_back(PlayerSkillInfo{type, 1});
    genSecondAttribute(type, 1);
    unlock("1515");
}

void PlayerRecord::clearNoNeedSkill() {
    // Merges duplicate entries, keeping the highest level of each type. Entries (2, 1), (0, 3),
    // (2, 4) become (0, 3), (2, 4), since the map also sorts them by type.
    std::map<int, int> best;
    for (const PlayerSkillInfo& s : m_skills) {
        auto it = best.find(s.type);
        if (it == best.end()) {
            best[s.type] = s.level;
        } else if (s.level > it->second) {
            it->second = s.level;
        }
    }
    m_skills.clear();
    for (const auto& kv : best) m_skills.push_back(PlayerSkillInfo{kv.first, kv.second});
}

// Character and derived attributes.

void PlayerRecord::setIconId(int id) {
    m_iconId = id;
    // Everything is rebuilt from the base values, because the character's factors multiply and
    // would otherwise pile up on those of the previous one.
    genSecondAttributes();
}

// Base values before any skill or character counts. Skills the player lacks leave their field as
// set here, so a new derived field needs its base value in this method too.
void PlayerRecord::resetValue() {
    m_firstObjTimeBonus = 0;
    m_nextObjTimeBonus = 5;
    m_findTimeBonus = 0;
    m_wrongTapPenalty = 7;
    m_dirtTimeFactor = 1;
    m_itemCoolDownFactor = 1;
    m_dirtAttackFactor = 1;
    m_findCoinBonus = 1;
    m_boxCoinChance = 0.2f;
    m_coinObjValue = 4;
    m_starCoinBonus = 5;
    m_endlessTimeCap = 100;
    m_rebornTime = 10;
    m_rebornNum = 1;
    m_hourglassTimeBonus = 15;
    m_dirtCharFactor = 1;
    m_treasureStartTime = 15;
    m_startTime = 60;
    m_timeItemBonus = 30;
    m_dirtGivesCoin = false;
    m_dirtGivesTime = false;
    m_richMissions = false;
    m_bossSkillIntervalFactor = 1;
    m_lowTimeFlowFactor = 1;
    m_hourglassGivesCoin = false;
    m_missionCoinBonus = false;
}

// Each formula assigns from the level instead of adding to the field, so running it twice for one
// level gives the same result. At level 3, type 1 gives 2 x 3 + 5 = 11 and type 5 gives 0.7. An
// unknown type changes nothing.
void PlayerRecord::genSecondAttribute(int type, int level) {
    const float L = static_cast<float>(level);
    switch (type) {
        case 0: m_firstObjTimeBonus = 8 * L; break;
        case 1: m_nextObjTimeBonus = 2 * L + 5; break;
        case 2: m_findTimeBonus = 0.5f * L; break;
        case 3: m_wrongTapPenalty = 7 - L; break;
        case 4: m_dirtTimeFactor = 1 - 0.1f * L; break;
        case 5: m_itemCoolDownFactor = 1 - 0.1f * L; break;
        case 6: m_dirtAttackFactor = 1 + 0.1f * L; break;
        case 7: m_findCoinBonus = L + 1; break;
        case 8: m_boxCoinChance = 0.05f * L + 0.2f; break;
        case 9: m_coinObjValue = L + 4; break;
        case 10: m_starCoinBonus = 2 * L + 5; break;
        case 11: m_endlessTimeCap = 20 * L + 100; break;
        default: break;
    }
}

// The order matters: skills overwrite the base values, and the character then scales or adds to
// the outcome. Skill 5 at level 3 gives 0.7, which character 7 turns into 0.42; with the last two
// steps swapped the character's part would be lost.
void PlayerRecord::genSecondAttributes() {
    resetValue();
    for (const PlayerSkillInfo& s : m_skills) genSecondAttribute(s.type, s.level);
    genSecondAttributeByIcon();
}

// Characters without a case, such as the default 2, leave the skill values as they are.
void PlayerRecord::genSecondAttributeByIcon() {
    switch (m_iconId) {
        case 1: m_dirtTimeFactor *= 0.7f; break;
        case 3: m_hourglassTimeBonus *= 1.2f; break;
        case 4: m_dirtCharFactor = 0.5f; break;
        case 5: m_treasureStartTime *= 1.5f; break;
        case 6: m_coinObjValue += 2; break;
        case 7: m_itemCoolDownFactor *= 0.6f; break;
        case 8: m_dirtAttackFactor *= 1.5f; break;
        case 9: m_startTime += 10; break;
        case 10: m_timeItemBonus *= 1.3f; break;
        case 11: m_findTimeBonus += 1; m_findCoinBonus += 1; break;
        case 12: m_dirtGivesCoin = true; break;
        case 13: m_richMissions = true; break;
        case 14: m_endlessTimeCap += 100; break;
        case 15: m_bossSkillIntervalFactor = 2.0f; break;
        case 16: m_lowTimeFlowFactor = 0.5f; break;
        case 17: m_hourglassGivesCoin = true; break;
        case 18: m_dirtGivesTime = true; break;
        case 19: m_findTimeBonus += 1.5f; break;
        case 20: m_wrongTapPenalty *= 0.8f; break;
        case 21: m_missionCoinBonus = true; break;
        case 22: m_itemCoolDownFactor *= 0.4f; break;
        default: break;
    }
}

bool PlayerRecord::isPlayerUnlock(int id) const {
    return std::find(m_unlockedPlayers.begin(), m_unlockedPlayers.end(), id) != m_unlockedPlayers.end();
}

void PlayerRecord::addUnlockPlayer(int id) { m_unlockedPlayers.push_back(id); }

// Worlds.

int PlayerRecord::finishLevel(int world) {
    // The result combines two facts: 2 if a further world was opened, 1 if this world's progress
    // went up, 3 for both and 0 for neither.
    if (world < 0) return 0;
    AnalyticsKit::logEventAndLabel("Pass_big_level", createStringFromFormat("Level_%d", world).c_str(), 1);
    bool unlocked = false;
    // Only the newest unlocked world opens another, so replaying an older one just raises its
    // progress. Worlds above 13 open nothing here.
    if (world == getUnlockLevelNum() && world <= 13) {
        m_worldProgress.push_back(1);
        unlocked = true;
    }
    bool counted = false;
    int index = world - 1;
    // Progress stops at 99, and a world that is not unlocked has no entry to raise.
    if (index >= 0 && index < getUnlockLevelNum() && m_worldProgress[index] < 99) {
        ++m_worldProgress[index];
        counted = true;
    }
    static const char* const ids[4] = {"1487", "1488", "1489", "1490"};
    if (world >= 1 && world <= 4) unlock(ids[world - 1]);
    if (unlocked) return counted ? 3 : 2;
    return counted ? 1 : 0;
}

// Opens a further world when the last one has already been passed but nothing follows it: progress
// (3, 2) becomes (3, 2, 1), while (3, 1) stays.
void PlayerRecord::checkNewLevel() {
    if (!m_worldProgress.empty() && m_worldProgress.size() < 99 && m_worldProgress.back() >= 2)
        m_worldProgress.push_back(1);
}

// Login streak.

int getCurrentDay() { return clockService().dayOfYear(); }

// m_loginInfo holds the day of the last login and the length of the streak. With day 100 and
// streak 3 saved, day 101 returns 4, day 100 again returns -1 and keeps the streak, and day 103
// returns 0 and restarts it at 1. The very first call returns 0 or 1, depending on firstLogin.
int PlayerRecord::checkLogin(bool firstLogin) {
    int today = getCurrentDay();
    if (m_loginInfo.size() < 2) {
        m_loginInfo.assign({today, firstLogin ? 0 : 1});
        save();
        return m_loginInfo[1];
    }
    // Taken in 64 bits: the saved day of a damaged save can be anything.
    const long long last = m_loginInfo[0];
    // The old day has to be read before this line replaces it; every path below saves the new one.
    m_loginInfo[0] = today;
    if (today - last > 1) {
        m_loginInfo[1] = 1;
        save();
        return 0;
    }
    if (today != last + 1) {
        save();
        return -1;
    }
    m_loginInfo[1] = addCapped(m_loginInfo[1], 1);
    save();
    return m_loginInfo[1];
}

// Counters with reports.

void PlayerRecord::setEndlessMaxScore(int score) {
    // An equal score is not a new record, so it is neither posted nor saved.
    if (score <= m_endlessMaxScore) return;
    m_endlessMaxScore = score;
    postHighScore(score, "Endless Record:%d");
    save();
}

// Unlike setEndlessMaxScore this does not save, and neither does onShareScore; the new count stays
// in memory until something calls save().
void PlayerRecord::winVS() {
    m_vsWinNum = addCapped(m_vsWinNum, 1);
    postHighScore(m_vsWinNum, "VS Win Count:%d");
}

void PlayerRecord::onShareScore() {
    static const char* const ids[4] = {"1508", "1509", "1510", "1511"};
    reportMilestone(m_shareNum, ids);
    m_shareNum = addCapped(m_shareNum, 1);
}

std::string PlayerRecord::getIconFileName(int id) {
    // Pictures are numbered up to 22; a higher id falls back to picture 0.
    return createStringFromFormat("boss/%d.png", id > 22 ? 0 : id);
}

std::string PlayerRecord::getTalkFileName(int id) {
    return createStringFromFormat("talk/%d.png", id > 22 ? 0 : id);
}

int PlayerRecord::getBossId() const {
    const LevelInfoManager* levels = LevelInfoManager::getSingletonPtr();
    const LevelInfo* info = levels ? levels->getLevelInfo(m_curWorld) : nullptr;
    if (!info) {
        logString(createStringFromFormat("world %d missing from the level catalogue", m_curWorld).c_str());
        // A world without level data yields boss 0, which getBossName passes to the character
        // lookup like any other id.
        return 0;
    }
    return info->m_bossId;
}

std::string PlayerRecord::getBossName() const {
    const CharacterInfo* character = CharacterInfo::find(getBossId());
    return character ? character->m_name : std::string();
}

std::string PlayerRecord::getLocaleResPathFile(const char* file) const { return getLocaleResPath(m_language, file); }

// Ads pacing.

bool PlayerRecord::shouldShowAds() const {
    if (!HostApi::isSPAds()) return true;
    if (HostApi::is91Market() && !HostApi::isTemp91()) return false;
    // SPAdsLevel is compared with the player's level under method 1 and with the number of
    // unlocked worlds under method 2; other methods set no threshold.
    switch (SPAdsMethod) {
        case 1: return m_level >= SPAdsLevel;
        case 2: return getUnlockLevelNum() >= SPAdsLevel;
        default: return true;
    }
}

void PlayerRecord::showFullScreenAds() const {
    if (!shouldShowAds()) return;
    SocialGameEngine* social = SocialGameEngine::getSingletonPtr();
    // The method is picked only when there is an engine to show the ad, so calls stopped earlier
    // do not advance the rotation.
    if (social && social->showFullScreenAds(getFullAdsMethod()))
        AnalyticsKit::logEventAndLabel("FullScreenAdsShow", "Total", 1);
}

void PlayerRecord::showVTimeAds() const {
    if (m_language != 1 && m_language != 2) return;
    SocialGameEngine* social = SocialGameEngine::getSingletonPtr();
    if (social && social->showVTimeAds()) AnalyticsKit::logEventAndLabel("VTimeAdsShow", "Total", 1);
}

int getFullAdsMethod() {
    // Shared by all calls in the process and raised before use, so the sequence runs 1, 2, 0, 1
    // and so on.
    static int s_rotation = 0;
    std::string method = AnalyticsKit::getConfigString("FullAdsMethod");
    // An empty setting means method 1. Text that is not a number reads as 0 and ends in the
    // default branch.
    switch (method.empty() ? 1 : std::atoi(method.c_str())) {
        case 1:
            s_rotation = (s_rotation + 1) % 3;
            return s_rotation;
        case 2: {
            std::string percent = AnalyticsKit::getConfigString("FullAdsPercent");
            int limit = percent.empty() ? 50 : std::atoi(percent.c_str());
            // The draw is 0 to 99, so a limit of 50 returns 0 for half the draws and 2 for the
            // rest; a limit of 0 gives 2 each time and 100 gives 0 each time.
            return static_cast<int>(lrand48() % 100) < limit ? 0 : 2;
        }
        case 4: return 1;
        case 5: return 2;
        default: return 0;
    }
}

// Audio switches: 1 under a key means that channel is off.

void PlayerRecord::loadAudioConfig() {
    bool music = getConfigInt("Config_String_BGM_Enable") == 0;
    bool effects = getConfigInt("Config_String_SFX_Enable") == 0;
    if (AudioEngine* audio = AudioEngine::getSingletonPtr()) {
        audio->setBGMEnabled(music);
        audio->setSFXEnabled(effects);
    }
}

void PlayerRecord::saveAudioConfig() {
    AudioEngine* audio = AudioEngine::getSingletonPtr();
    // Without an audio engine both keys are written as 0, which loadAudioConfig reads as switched
    // on.
    saveConfigInt("Config_String_BGM_Enable", audio && !audio->isBGMEnabled() ? 1 : 0);
    saveConfigInt("Config_String_SFX_Enable", audio && !audio->isSFXEnabled() ? 1 : 0);
}

// Record change broadcast.

void (*recordChangeListener)(int kind) = nullptr;

void notifyAllUIPlayerRecordChange(int kind) {
    HostApi::onRecordChange(kind);
    if (StateStartMenuNew::instance) StateStartMenuNew::instance->refreshPlayer();
    // A single optional slot, called last, after the host and the start menu have been told.
    if (recordChangeListener) recordChangeListener(kind);
}

}  // namespace Zem
