/*
 * Answers the host screens' questions from the player record and the game's catalogues, and
 * carries out their purchases and choices on that same record. Read entries look up a catalogue
 * item or the record and fall back to an empty value when there is none. Transactions first check
 * the entry, then whether the player already has it or can pay, and only then change the record,
 * save it and notify the UI. The record is shared by all of them without a lock, so the calls must
 * not overlap.
 */
#include "platform/entries/HostEntries.h"

#include <algorithm>
#include <map>

#include "engine/AudioEngine.h"
#include "engine/LocaleManager.h"
#include "engine/services/Platform.h"
#include "game/data/CharacterInfo.h"
#include "game/data/MissionManager.h"
#include "game/data/SkillInfo.h"
#include "game/data/StoreItemInfo.h"
#include "game/player/PlayerRecord.h"
#include "game/states/State.h"
#include "game/states/StateManager.h"
#include "game/ui/EndFrame.h"
#include "game/ui/ModuleUI.h"
#include "game/world/World.h"
#include "platform/AnalyticsKit.h"
#include "platform/HostPlatform.h"
#include "platform/SocialGameEngine.h"

namespace Zem {

// The flag is stored through saveConfigInt and not as a field of the record, so
// NativeInfo::reset() does not itself clear it and a fresh record does not by that step earn the
// reward again.
const char* const SHARE_APP_PAID_KEY = "ShareAppRewardPaid";

namespace {

// Sounds of the host's screens.
const unsigned SOUND_CLICK = 0;
const unsigned SOUND_REFUSED = 1;
const unsigned SOUND_BOUGHT = 200;
const unsigned SOUND_MAX_LEVEL = 300;

PlayerRecord* record() { return PlayerRecord::getInstance(); }

void play(unsigned id) {
    // Without an audio engine the sound is skipped, and the transaction that asked for it still
    // completes.
    if (AudioEngine* audio = AudioEngine::getSingletonPtr()) audio->playSound(id);
}

bool isPlayableCharacter(int id) { return id >= FIRST_PLAYABLE_CHARACTER && id <= LAST_PLAYABLE_CHARACTER; }

// The pointer leads into the vector itself, so it holds only until the store list is rebuilt; use
// it within one call and don't keep it. The test for negatives comes before the cast, where -1
// would turn into a huge index.
const StoreItemInfo* storeItem(int i) {
    const std::vector<StoreItemInfo>& items = StoreItemInfo::s_itemInfoArray;
    return i >= 0 && i < static_cast<int>(items.size()) ? &items[static_cast<size_t>(i)] : nullptr;
}

const SkillInfo* skill(int type) {
    const SkillInfoManager* skills = SkillInfoManager::getSingletonPtr();
    return skills ? skills->getSkillInfo(type) : nullptr;
}

// A saved level below 0 (a damaged save) counts as 0.
int skillLevel(const PlayerRecord& r, int type) { return std::max(0, r.getSkillLevel(type)); }

// The count of a consumable item type (0 eye ... 4 restart).
int* itemCount(PlayerRecord& r, int type) {
    // The order is that of the consumable store types, which index this table directly. The event
    // names in obic and its RECORD_CHANGE_EYE + type sum rely on the same order, so a new type has
    // to be added in all three places.
    int* counts[5] = {&r.m_eyeItemNum, &r.m_timeItemNum, &r.m_cleanItemNum, &r.m_bombItemNum, &r.m_restartItemNum};
    return type >= 0 && type < 5 ? counts[type] : nullptr;
}

// The member pointer picks which text to copy, so the title and subtitle entries share one index
// check.
std::string itemText(int i, std::string StoreItemInfo::*field) {
    const StoreItemInfo* item = storeItem(i);
    return item ? item->*field : std::string();
}

// Runs read on the character only when the id is in the catalogue, so the lambdas passed in can
// use their argument without a check of their own.
template <typename Read>
std::string characterText(int id, Read read) {
    const CharacterInfo* c = CharacterInfo::find(id);
    return c ? read(*c) : std::string();
}

// Shared by the integer getters: the member pointer names the field, and a missing record reads as
// 0.
int recordInt(int PlayerRecord::*field) {
    const PlayerRecord* r = record();
    return r ? r->*field : 0;
}

}  // namespace

void pauseGame() {
    // Only a playfield pauses; the menus have nothing to pause.
    if (World* world = World::s_curWorld) world->pauseGame();
}

// ---- StartViewActivity

namespace StartViewActivity {

// A record that is new but already chosen is refused as well, so a second tap on the host's start
// button cannot unlock another character or open the world selection again. All the checks stand
// before the first write, which is why a refusal leaves the record as it was.
bool nativeStartChoosePlayer(int characterId, const std::string& name) {
    PlayerRecord* r = record();
    if (!r || !r->m_isNew || r->m_newPlayerChosen || !isPlayableCharacter(characterId)) {
        logString(createStringFromFormat("new player refused (character %d)", characterId).c_str());
        return false;
    }
    r->m_newPlayerChosen = true;
    r->m_name = name;
    r->setIconId(characterId);
    if (!r->isPlayerUnlock(characterId)) r->addUnlockPlayer(characterId);
    r->checkLogin(true);
    r->save();
    ModuleUI::showLoading();
    AnalyticsKit::logEvent("NewPlayer");
    // The world selection, story mode (data 10).
    if (StateManager* states = StateManager::getSingletonPtr()) states->newSetState(3, stateDataFromInt(10), false, false);
    return true;
}

std::string getPlayerInfoById(int characterId) {
    return characterText(characterId, [](const CharacterInfo& c) {
        return c.m_description + "\n(" + c.m_skillDescription + ")";
    });
}

}  // namespace StartViewActivity

// ---- GameHelper

namespace GameHelper {

// The Zem:: prefix is required: the bare name would find this function first and call itself
// without end.
std::string getLocaleString(const std::string& key) { return Zem::getLocaleString(key); }

std::string getLocaleResPath(const std::string& file) {
    const PlayerRecord* r = record();
    // Language 0 stands in when there is no record yet.
    return Zem::getLocaleResPath(r ? r->m_language : 0, file.c_str());
}

void playSoundEffectId(int soundId) {
    // Negative ids are dropped before the cast, where -1 would become the largest unsigned id.
    if (soundId >= 0) play(static_cast<unsigned>(soundId));
}

}  // namespace GameHelper

// ---- NativeInfo

namespace NativeInfo {

std::string getName() {
    const PlayerRecord* r = record();
    return r ? r->m_name : std::string();
}

std::string getLevel() {
    const PlayerRecord* r = record();
    return r ? r->getLevelString() : std::string();
}

int getLevelNum() { return recordInt(&PlayerRecord::m_level); }
int getExp() { return recordInt(&PlayerRecord::m_exp); }
int getCoin() { return recordInt(&PlayerRecord::m_coin); }
int getIconId() { return recordInt(&PlayerRecord::m_iconId); }
int getLanguage() { return recordInt(&PlayerRecord::m_language); }
int getEyeItem() { return recordInt(&PlayerRecord::m_eyeItemNum); }
int getTimeItem() { return recordInt(&PlayerRecord::m_timeItemNum); }
int getCleanItem() { return recordInt(&PlayerRecord::m_cleanItemNum); }
int getBombItem() { return recordInt(&PlayerRecord::m_bombItemNum); }
int getRestartItem() { return recordInt(&PlayerRecord::m_restartItemNum); }
int getEndlessNum() { return recordInt(&PlayerRecord::m_endlessMaxScore); }

int getUnlockSize() {
    const PlayerRecord* r = record();
    return r ? static_cast<int>(r->m_unlockedPlayers.size()) : 0;
}

int getUnlockId(int i) {
    const PlayerRecord* r = record();
    if (!r || i < 0 || i >= static_cast<int>(r->m_unlockedPlayers.size())) return 0;
    return r->m_unlockedPlayers[static_cast<size_t>(i)];
}

bool isNew() {
    const PlayerRecord* r = record();
    return r && r->m_isNew;
}

std::string getMissions() {
    const MissionManager* missions = MissionManager::getSingletonPtr();
    return missions ? missions->getAllMissionString() : std::string();
}

std::string getSkillName(int type) {
    const SkillInfo* s = skill(type);
    return s ? s->m_name : std::string();
}

int getSkillLevel(int type) {
    const PlayerRecord* r = record();
    return r && skill(type) ? r->getSkillLevel(type) : 0;
}

// Takes the level and the cost the same way osubc does, so the price shown is the price charged.
// At level 3 it shows getSkillUpgradeCost(type, 3), the cost of going from 3 to 4.
std::string getSkillCostCoin(int type) {
    const SkillInfo* s = skill(type);
    const PlayerRecord* r = record();
    if (!s || !r) return std::string();
    int level = skillLevel(*r, type);
    if (level >= s->m_maxLevel) return "^_^";
    return createStringFromFormat("%d", PlayerRecord::getSkillUpgradeCost(type, level));
}

// At level 2 the text is that of level 3. The maximum is tested first, so level + 1 cannot pass
// m_maxLevel.
std::string getSkillDescription(int type) {
    const SkillInfo* s = skill(type);
    const PlayerRecord* r = record();
    if (!s || !r) return std::string();
    int level = skillLevel(*r, type);
    if (level >= s->m_maxLevel) return Zem::getLocaleString("Skill reaches max level");
    return s->getDescription(level + 1);
}

std::string getPlayerDescription(int characterId) {
    return characterText(characterId, [](const CharacterInfo& c) { return c.m_description; });
}

std::string getSkillDescriptionByPlayer(int characterId) {
    return characterText(characterId, [](const CharacterInfo& c) { return c.m_skillDescription; });
}

std::string getItemFileName(int i) {
    const StoreItemInfo* item = storeItem(i);
    return item ? item->getImagePath() : std::string();
}

std::string getItemBgFileName(int i) {
    logString(createStringFromFormat("getBgFileName:%d", i).c_str());
    const StoreItemInfo* item = storeItem(i);
    if (!item) return std::string();
    return item->m_type == STORE_CHARACTER ? "store/player_borad.png" : "store/board.png";
}

std::string getItemAlreadyDoneFileName(int i) {
    const StoreItemInfo* item = storeItem(i);
    return item ? item->getAlreadyDoneImagePath() : std::string();
}

// An entry without an "already done" picture counts as not done, whatever its type. For a
// character entry m_count holds the character's id, not an amount; the task entries ask the host
// afresh.
bool getItemIsAlreadyDone(int i) {
    const StoreItemInfo* item = storeItem(i);
    if (!item || item->getAlreadyDoneImagePath().empty()) return false;
    switch (item->m_type) {
        case STORE_CHARACTER: {
            const PlayerRecord* r = record();
            return r && r->isPlayerUnlock(item->m_count);
        }
        case STORE_TASK_RATE: return !needRate();
        case STORE_TASK_FOLLOW: return !needFollow();
        case STORE_TASK_TRAILER: return !needWatchVideo();
        case STORE_TASK_SHARE: return !needShareApp();
        default: return false;
    }
}

std::string getItemCoinString(int i) {
    const StoreItemInfo* item = storeItem(i);
    return item ? item->getCoinString() : std::string();
}

std::string getItemNumString(int i) {
    const StoreItemInfo* item = storeItem(i);
    return item && item->isConsumable() ? createStringFromFormat("X%d", item->m_count) : std::string();
}

std::string getItemOperString(int i) {
    const StoreItemInfo* item = storeItem(i);
    return item ? item->getOperString() : std::string();
}

std::string getSkillDescriptionByItem(int i) { return itemText(i, &StoreItemInfo::m_title); }
std::string getItemDescription(int i) { return itemText(i, &StoreItemInfo::m_subTitle); }

// Compares the type's number, so the answer depends on the order of the store types: renumbering
// them moves entries across the limit of 6.
bool isItemNeedCoin(int i) {
    const StoreItemInfo* item = storeItem(i);
    return item && item->m_type < 6;
}

bool isItemUnlockPlayer(int i) {
    const StoreItemInfo* item = storeItem(i);
    return item && item->m_type == STORE_CHARACTER;
}

// Reads like a getter but writes the record: an unlocked character becomes the current one, the UI
// is told and the record is saved. A locked character or an entry of another type changes nothing.
int getMyIconIdByItemIndex(int i) {
    const StoreItemInfo* item = storeItem(i);
    PlayerRecord* r = record();
    if (!item || !r || item->m_type != STORE_CHARACTER || !r->isPlayerUnlock(item->m_count)) return 0;
    r->setIconId(item->m_count);
    notifyAllUIPlayerRecordChange(RECORD_CHANGE_CHARACTER);
    r->save();
    return 0;
}

// With n at or below 0 this is a plain read of the balance. With 100 coins and n = 50 the record
// is saved with 150, the UI is told and 150 is returned; addCapped keeps a huge n from overflowing
// the sum.
int getMyID(int n) {
    PlayerRecord* r = record();
    if (!r) return 0;
    if (n <= 0) return r->m_coin;
    r->m_coin = addCapped(r->m_coin, n);
    r->save();
    logString("test Coin1");
    notifyAllUIPlayerRecordChange(RECORD_CHANGE_COIN);
    logString("test Coin2");
    return r->m_coin;
}

void setMyID(int value) {
    PlayerRecord* r = record();
    if (!r) return;
    r->m_coin = std::max(0, value);
    r->save();
    notifyAllUIPlayerRecordChange(RECORD_CHANGE_COIN);
}

// The names, counters and change codes are three tables indexed by kind and have to grow together
// with the kind > 5 test. Kind 5 raises m_rebornNum, whereas a restart item bought through obic
// raises m_restartItemNum.
void getWX(int kind, int n) {
    static const char* const rewardNames[6] = {"金币", "火眼金睛道具", "时间机器道具", "强力扫把", "超级炸弹", "复活药水"};
    PlayerRecord* r = record();
    if (!r || kind < 0 || kind > 5 || n <= 0) return;
    int* counts[6] = {&r->m_coin, &r->m_eyeItemNum, &r->m_timeItemNum, &r->m_cleanItemNum, &r->m_bombItemNum,
                      &r->m_rebornNum};
    static const int changes[6] = {RECORD_CHANGE_COIN, RECORD_CHANGE_EYE,  RECORD_CHANGE_TIME,
                                   RECORD_CHANGE_CLEAN, RECORD_CHANGE_BOMB, RECORD_CHANGE_RESTART};
    *counts[kind] = addCapped(*counts[kind], n);
    notifyAllUIPlayerRecordChange(changes[kind]);
    r->save();
    showSimpleAlertView(createStringFromFormat("恭喜你，有朋友相助，帮助你获得%d个%s奖励！赶快谢谢他吧！", n,
                                               rewardNames[kind])
                            .c_str());
}

// More than a question: finishMission() is called on the live mission manager, so each call can
// move a mission on. A result of type MISSION_NONE means that no mission was completed.
std::string isMissionFinish(int kind) {
    MissionManager* missions = MissionManager::getSingletonPtr();
    if (!missions) return std::string();
    Mission done = missions->finishMission(kind, 0);
    return done.m_type != MISSION_NONE ? done.getRewardString() : std::string();
}

void setLevelNum(int level) {
    if (PlayerRecord* r = record()) r->setCurLevel(level);
}

// Changes the value in memory only: it is neither saved nor announced here, and reaches the save
// file with a later save().
void setExp(int exp) {
    if (PlayerRecord* r = record()) r->m_exp = exp;
}

void reset() {
    PlayerRecord* r = record();
    if (!r) return;
    r->init();
    r->save();
    // A snapshot would bring back a level of the old record.
    deleteUserDocFile("curlv");
    deleteUserDocFile("edlv");
}

void pauseGame() {
    logString("======pause Game========");
    // The Zem:: prefix picks the outer function; without it this one would call itself.
    Zem::pauseGame();
}

}  // namespace NativeInfo

// ---- GameLogicJNI

namespace GameLogicJNI {

// Buys in a fixed order: check the type, check the coins, raise the item count, take the price,
// save. A refusal returns before the first change, so no coins are lost on one.
int obic(int i) {
    static const char* const events[5] = {"Buy_item_eye", "Buy_item_time", "Buy_item_clean", "Buy_item_bomb",
                                          "Buy_item_restart"};
    const StoreItemInfo* item = storeItem(i);
    PlayerRecord* r = record();
    // Characters are unlocked through oupc; the free-coin tasks are the host's.
    if (!item || !r || !item->isConsumable()) return TRANSACTION_WRONG_ITEM;
    // A price equal to the balance is accepted: with 100 coins an item at 100 is bought and leaves
    // 0.
    if (item->m_price > r->m_coin) {
        play(SOUND_REFUSED);
        return TRANSACTION_NO_COINS;
    }
    AnalyticsKit::logEventAndLabel(events[item->m_type], "store", item->m_count);
    // itemCount() answers null outside types 0-4 and the result is used without a test, so the
    // isConsumable() check above must not let other types through.
    int* count = itemCount(*r, item->m_type);
    *count = addCapped(*count, item->m_count);
    // Adding the type works only while the change codes for the items follow RECORD_CHANGE_EYE in
    // the order of the item types.
    notifyAllUIPlayerRecordChange(RECORD_CHANGE_EYE + item->m_type);
    // The coins go down after the item notice, so a listener on that notice still reads the old
    // balance; the coin notice below is sent once the new one is saved.
    r->m_coin -= item->m_price;
    r->save();
    play(SOUND_BOUGHT);
    notifyAllUIPlayerRecordChange(RECORD_CHANGE_COIN);
    return TRANSACTION_DONE;
}

int oupc(int i) {
    const StoreItemInfo* item = storeItem(i);
    PlayerRecord* r = record();
    if (!item || !r || item->m_type != STORE_CHARACTER) return TRANSACTION_WRONG_ITEM;
    const int id = item->m_count;
    // Ownership is tested before the coins, so a player who owns the character but has no coins
    // gets TRANSACTION_ALREADY and not TRANSACTION_NO_COINS.
    if (r->isPlayerUnlock(id)) {
        play(SOUND_REFUSED);
        return TRANSACTION_ALREADY;
    }
    if (r->m_coin < item->m_price) {
        play(SOUND_REFUSED);
        return TRANSACTION_NO_COINS;
    }
    // Both the unlock and the payment are in the record before the two notices go out, so a
    // listener sees the finished purchase.
    r->addUnlockPlayer(id);
    r->m_coin -= item->m_price;
    notifyAllUIPlayerRecordChange(RECORD_CHANGE_COIN);
    notifyAllUIPlayerRecordChange(RECORD_CHANGE_UNLOCK);
    r->save();
    AnalyticsKit::logEventAndLabel("unlock_player", createStringFromFormat("%d", id).c_str(), 1);
    return TRANSACTION_DONE;
}

int osubc(int type) {
    const SkillInfo* s = skill(type);
    PlayerRecord* r = record();
    if (!s || !r) return TRANSACTION_WRONG_ITEM;
    // Read before the upgrade and kept const, because the cost, the maximum test and the analytics
    // entry all refer to the level the player is leaving.
    const int level = skillLevel(*r, type);
    if (level >= s->m_maxLevel) {
        play(SOUND_MAX_LEVEL);
        return TRANSACTION_ALREADY;
    }
    const int cost = PlayerRecord::getSkillUpgradeCost(type, level);
    if (r->m_coin < cost) {
        play(SOUND_REFUSED);
        return TRANSACTION_NO_COINS;
    }
    logString("Update Success 1");
    play(SOUND_BOUGHT);
    r->m_coin -= cost;
    // The upgrade paid for is from the level counted, so a damaged negative level starts at 0.
    for (PlayerSkillInfo& held : r->m_skills)
        if (held.type == type && held.level < 0) held.level = 0;
    r->skillLevelUp(type);
    r->save();
    logString("Update Success 2");
    notifyAllUIPlayerRecordChange(RECORD_CHANGE_COIN);
    logString("Update Success 3");
    std::map<std::string, std::string> attributes;
    attributes["skillId"] = createStringFromFormat("%d", type);
    // Logs the level before the upgrade: going from 2 to 3 reports "2", next to the cost of that
    // step.
    attributes["level"] = createStringFromFormat("%d", level);
    attributes["coin"] = createStringFromFormat("%d", cost);
    AnalyticsKit::logEventAttribs("update_skill", attributes);
    return TRANSACTION_DONE;
}

// The click sounds even when the choice is refused. Choosing the current character again returns 0
// without a save or a notice.
int ofcbc(int characterId) {
    play(SOUND_CLICK);
    PlayerRecord* r = record();
    if (!r || characterId == r->m_iconId || !r->isPlayerUnlock(characterId)) return 0;
    r->setIconId(characterId);
    notifyAllUIPlayerRecordChange(RECORD_CHANGE_CHARACTER);
    r->save();
    return 1;
}

}  // namespace GameLogicJNI

// ---- SNSService

namespace SNSService {

int onShareAppOK() {
    PlayerRecord* r = record();
    if (!r || !needShareApp() || getConfigInt(SHARE_APP_PAID_KEY) != 0) return 0;
    // The flag is stored before the coins are added, so a stop between the two steps cannot lead
    // to the reward being paid twice.
    saveConfigInt(SHARE_APP_PAID_KEY, 1);
    r->m_coin = addCapped(r->m_coin, SHARE_APP_REWARD);
    r->save();
    notifyAllUIPlayerRecordChange(RECORD_CHANGE_COIN);
    return SHARE_APP_REWARD;
}

void onShareScoreOK() {
    // Without a live end frame the report is dropped; no record is kept of it here.
    if (EndFrame* frame = EndFrame::s_instance) frame->shareScoreOK();
}

}  // namespace SNSService

}  // namespace Zem
