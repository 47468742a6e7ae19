#include "platform/entries/HostEntries.h"

#include "engine/services/Platform.h"
#include "game/data/CharacterInfo.h"
#include "game/player/PlayerRecord.h"
#include "game/states/State.h"
#include "game/states/StateManager.h"
#include "platform/AnalyticsKit.h"

namespace Zem {

namespace {

bool isPlayableCharacter(int id) { return id >= FIRST_PLAYABLE_CHARACTER && id <= LAST_PLAYABLE_CHARACTER; }

}  // namespace

namespace StartViewActivity {

bool nativeStartChoosePlayer(int characterId, const std::string& name) {
    PlayerRecord* r = PlayerRecord::getInstance();
    if (!r || !r->m_isNew || !isPlayableCharacter(characterId)) {
        logString(createStringFromFormat("new player refused (character %d)", characterId).c_str());
        return false;
    }
    r->m_name = name;
    r->setIconId(characterId);
    if (!r->isPlayerUnlock(characterId)) r->addUnlockPlayer(characterId);
    r->checkLogin(true);
    r->save();
    AnalyticsKit::logEvent("NewPlayer");
    // The world selection, story mode (data 10).
    if (StateManager* states = StateManager::getSingletonPtr()) states->newSetState(3, stateDataFromInt(10), false, false);
    return true;
}

std::string getPlayerInfoById(int characterId) {
    const CharacterInfo* c = CharacterInfo::find(characterId);
    if (!c) return std::string();
    return c->m_description + "\n(" + c->m_skillDescription + ")";
}

}  // namespace StartViewActivity

}  // namespace Zem
