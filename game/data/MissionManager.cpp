/*
 * Chooses mission offers for the current stage, keeps the accepted ones in a map by type, pays
 * them out and stores them in the save. An offer from generateMission() is only a value; it counts
 * as held after addMission(). Later checkMission() reports a value, finishMission() pays and
 * removes the mission if the value meets it, and a dialog shows the result. The player record
 * receives the rewards and triggers the save, while the mission block written here holds types and
 * parameters but no rewards.
 */
#include "game/data/MissionManager.h"

#include <cstdlib>

#include "engine/LocaleManager.h"
#include "engine/services/Platform.h"
#include "game/data/LevelInfo.h"
#include "game/player/PlayerRecord.h"
#include "game/ui/MissionUI.h"
#include "net/OctetsStream.h"
#include "platform/AnalyticsKit.h"
#include "platform/SocialGameEngine.h"

namespace Zem {

namespace {
int draw(int n) { return static_cast<int>(lrand48() % n); }
}  // namespace

// The draw makes further offers rarer as missions pile up: with none held the answer is always
// yes, with one held yes in two of three cases, with two in one of three, and with three or more
// never.
bool MissionManager::shouldGenerateMission() const { return missionCount() < draw(3) + 1; }

Mission MissionManager::generateMission() const {
    const PlayerRecord* record = PlayerRecord::getInstance();
    if (!record) return Mission(MISSION_NONE);
    // Tested before the limit on held missions, so an unfinished tutorial is offered regardless of
    // how many are held; addMission() refuses it if it is there already.
    if (!record->m_tutorialDone) return Mission(MISSION_TUTORIAL, 0);
    if (!shouldGenerateMission()) return Mission(MISSION_NONE);
    const LevelInfoManager* levels = LevelInfoManager::getSingletonPtr();
    // A negative stage turns into a huge unsigned number, which getLevelType() answers with a
    // normal node.
    int levelType = levels ? levels->getLevelType(record->m_curWorld, static_cast<unsigned>(record->m_curStage)) : 0;
    switch (levelType) {
        case NODE_NORMAL: return generateNormalMission();
        case NODE_TREASURE: return generateTresureMission();
        case NODE_BOSS: return generateBossMission();
        default: return generateStoryMission(levelType);
    }
}

Mission MissionManager::generateNormalMission() const {
    // The wider choice opens with the fourth finished mission. Before that, and whenever the
    // switch picks nothing, the four basic goals below are used.
    if (m_finishedNum > 3) {
        // The numbers 0 to 10 are folded onto 0 to 9, so 0 comes up twice as often as each other
        // value. Only 1, 3, 4 and 5 can lead to a special mission.
        int k = draw(11) % 10;
        switch (k) {
            case 1: return Mission(MISSION_SHARE, 0);
            // Friends are chosen in 60 of 100 draws and online play in 40, each with a target of
            // one game.
            case 3: return Mission(draw(100) >= 60 ? MISSION_VS_ONLINE : MISSION_VS_FRIENDS, 1);
            case 4:
                if (draw(2) == 0) return Mission(MISSION_ENDLESS, 0);
                // The target lies between 10 and 20 finds.
                return Mission(MISSION_ENDLESS_FINDS, draw(11) + 10);
            case 5: {
                const PlayerRecord* record = PlayerRecord::getInstance();
                // The draw happens only when a skill can be upgraded. If this offer fails, a new
                // character gets a chance of 20 in 100 before the basic goals take over.
                if (record && record->canUpdateSkill() && draw(100) < 50) return Mission(MISSION_UPGRADE_SKILL, 0);
                if (draw(100) < 20) return Mission(MISSION_UNLOCK_CHARACTER, 0);
                break;
            }
            default: break;
        }
    }
    static const int types[4] = {MISSION_WIN_IN_TIME, MISSION_NO_ERROR, MISSION_THREE_STARS, MISSION_BOXES};
    int type = types[draw(4)];
    // The time limit is 30, 40, 50 or 60; the box goal in the next line asks for 2 to 5.
    if (type == MISSION_WIN_IN_TIME) return Mission(type, draw(4) * 10 + 30);
    if (type == MISSION_BOXES) return Mission(type, draw(4) + 2);
    return Mission(type, 0);
}

Mission MissionManager::generateTresureMission() const {
    // Half of the offers ask for 80 to 200 coins in steps of 10, the others for 3 to 6 boxes.
    if (draw(2) == 0) return Mission(MISSION_COINS, draw(13) * 10 + 80);
    return Mission(MISSION_BOXES, draw(4) + 3);
}

Mission MissionManager::generateBossMission() const {
    const PlayerRecord* record = PlayerRecord::getInstance();
    return Mission(MISSION_BOSS, record ? record->getBossId() : 0);
}

Mission MissionManager::generateStoryMission(int levelType) const {
    int param = 0;
    // A story node carries its mission type plus 1000, so 1014 means MISSION_BOSS, which needs a
    // boss id to compare with. A node of 1013 gives MISSION_ANY_BOSS with parameter 0.
    if (levelType == 1014) {
        const PlayerRecord* record = PlayerRecord::getInstance();
        param = record ? record->getBossId() : 0;
    }
    return Mission(levelType - 1000, param);
}

const Mission* MissionManager::getMissionByType(int type) const {
    auto it = m_missions.find(type);
    return it == m_missions.end() ? nullptr : &it->second;
}

bool MissionManager::addMission(const Mission& mission) {
    // Refusing a held type keeps its drawn rewards; otherwise repeated offers could replace them.
    if (mission.m_type == MISSION_NONE || m_missions.count(mission.m_type)) return false;
    m_missions.insert(std::make_pair(mission.m_type, mission));
    notifyAllUIPlayerRecordChange(RECORD_CHANGE_MISSION);
    if (PlayerRecord* record = PlayerRecord::getInstance()) record->save();
    return true;
}

Mission MissionManager::finishMission(int type, int value) {
    auto it = m_missions.find(type);
    if (it == m_missions.end() || !it->second.isFinish(value)) return Mission(MISSION_NONE);
    // Copied because the map entry is erased further down, while the rewards are still needed for
    // the return value.
    Mission done = it->second;
    PlayerRecord* record = PlayerRecord::getInstance();
    // Without a player record nothing is paid, but the mission still counts as finished and is
    // removed.
    if (record) {
        if (done.m_coin > 0) {
            record->m_coin = addCapped(record->m_coin, done.m_coin);
            notifyAllUIPlayerRecordChange(RECORD_CHANGE_COIN);
        }
        if (done.m_exp > 0) {
            record->addExp(done.m_exp);
            notifyAllUIPlayerRecordChange(RECORD_CHANGE_EXP);
        }
        // The upper bound keeps the type inside the five counters below, whose order must match
        // m_specialType.
        if (done.paysItem() && done.m_specialType <= 4) {
            int* counts[5] = {&record->m_eyeItemNum, &record->m_timeItemNum, &record->m_cleanItemNum,
                              &record->m_bombItemNum, &record->m_restartItemNum};
            *counts[done.m_specialType] = addCapped(*counts[done.m_specialType], done.m_specialNum);
            // Relies on the five item change codes being consecutive and in the same order as the
            // item types.
            notifyAllUIPlayerRecordChange(RECORD_CHANGE_EYE + done.m_specialType);
        }
    }
    ++m_finishedNum;
    std::string title = getLocaleString("High Score");
    char message[256];
    snprintf(message, sizeof message, getLocaleFormat("Mission Finished:%d").c_str(), m_finishedNum);
    if (SocialGameEngine* social = SocialGameEngine::getSingletonPtr())
        social->setHighScoreWithMessage(m_finishedNum, "384", title.c_str(), message);

    std::map<std::string, std::string> attributes;
    attributes["Type"] = createStringFromFormat("%d", done.m_type);
    // Reports the value that met the goal, not the parameter the mission was created with.
    attributes["Param"] = createStringFromFormat("%d", value);
    attributes["Exp"] = createStringFromFormat("%d", done.m_exp);
    attributes["Coin"] = createStringFromFormat("%d", done.m_coin);
    if (done.paysItem()) {
        attributes["SpecialType"] = createStringFromFormat("%d", done.m_specialType);
        attributes["SpecialNum"] = createStringFromFormat("%d", done.m_specialNum);
    }
    AnalyticsKit::logEventAttribs("Mission_finish", attributes);

    // Removed before the save: a save that still held the paid mission would bring it back,
    // to be paid again, after a restart.
    m_missions.erase(type);
    if (record) record->save();
    notifyAllUIPlayerRecordChange(RECORD_CHANGE_MISSION);
    return done;
}

bool MissionManager::checkMission(int type, int value) {
    // Payment, removal and saving are complete before the dialog is created, so the dialog only
    // presents the result.
    const Mission finished = finishMission(type, value);
    if (finished.m_type == MISSION_NONE) return false;
    ModuleUI::addModuleUI(new MissionUI(&finished, false), true);
    return true;
}

bool checkMission(int type, int value) {
    MissionManager* manager = MissionManager::getSingletonPtr();
    return manager && manager->checkMission(type, value);
}

std::vector<std::string> MissionManager::getMissionStrings() const {
    std::vector<std::string> out;
    for (const auto& kv : m_missions) out.push_back(kv.second.toString());
    return out;
}

std::string MissionManager::getAllMissionString() const {
    std::string out;
    int n = 1;
    for (const std::string& s : getMissionStrings()) out += createStringFromFormat("%d. %s\n", n++, s.c_str());
    return out;
}

void MissionManager::saveToOctStream(OctetsStream& os) const {
    os << static_cast<int32_t>(m_missions.size());
    // Rewards are left out, so applyBlock() draws new ones when the block is loaded.
    for (const auto& kv : m_missions) os << static_cast<int32_t>(kv.second.m_type) << static_cast<int32_t>(kv.second.m_param);
    os << static_cast<int32_t>(m_finishedNum);
}

void MissionManager::readBlock(const OctetsStream& os, SavedMissions& out) {
    int32_t count;
    os >> count;
    out.missions.clear();
    // A count of zero or below reads no entries, and the finished count is then expected directly
    // behind it.
    for (int32_t i = 0; i < count; ++i) {
        int32_t type, param;
        os >> type >> param;
        out.missions.push_back(SavedMissions::Entry{type, param});
    }
    int32_t finished;
    os >> finished;
    out.finished = finished;
}

void MissionManager::applyBlock(const SavedMissions& block) {
    // The test comes before the Mission is built, so a held type costs no random draws. Held
    // missions that the block lacks stay in the map.
    for (const SavedMissions::Entry& e : block.missions)
        if (!m_missions.count(e.type)) m_missions.insert(std::make_pair(e.type, Mission(e.type, e.param)));
    // The saved count replaces the current one; it is not added to it.
    m_finishedNum = block.finished;
}

void MissionManager::loadFromOctStream(const OctetsStream& os) {
    SavedMissions block;
    // The whole block is read first, so an exception from a block cut short leaves the held
    // missions unchanged.
    readBlock(os, block);
    applyBlock(block);
}

}  // namespace Zem
