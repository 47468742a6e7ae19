#pragma once
// The entries the host application's own screens call (the new-player view, the store, the
// character and skill view, share results, texts and sounds), as plain C++ functions. The
// JNI exports (backends/android) and the C++ hosts' screens both call these, on the thread
// that runs the frames. One namespace per host class that declares the native methods.
//
// Every index, skill type and character id from the host is checked: one outside its
// catalogue gives "", false or 0, and a transaction answers TRANSACTION_WRONG_ITEM without
// changing anything. Whatever a transaction grants is saved and announced at once.
#include <string>

namespace Zem {

// The answers of the coin transactions of the host's store and character screens.
enum TransactionResult {
    TRANSACTION_DONE = 0,
    TRANSACTION_NO_COINS = 1,
    TRANSACTION_ALREADY = 2,  // already done, or at the maximum
    TRANSACTION_WRONG_ITEM = 3,
};

// The character ids a player can choose or buy.
const int FIRST_PLAYABLE_CHARACTER = 1;
const int LAST_PLAYABLE_CHARACTER = 22;

// Coins the share-app task pays, once.
const int SHARE_APP_REWARD = 50;
// The host setting that remembers the share-app reward was paid.
extern const char* const SHARE_APP_PAID_KEY;

// Pauses the live playfield for the host's pause entry; nothing on the menus.
void pauseGame();

namespace StartViewActivity {
// The new player's name and character: the character is chosen and unlocked, the first
// login counted, the record saved, the analytics event "NewPlayer" logged and the world
// selection opened. Once for a new record (no save read yet), with a character id 1-22;
// false, with nothing changed, otherwise.
bool nativeStartChoosePlayer(int characterId, const std::string& name);
// The character's description, then "\n(", its skill description and ")"; "" for an id
// missing from the character catalogue.
std::string getPlayerInfoById(int characterId);
}  // namespace StartViewActivity

namespace GameHelper {
// The translation of an English text, the text itself when the table has none.
std::string getLocaleString(const std::string& key);
// "localeRes/<language folder>/<file>" for the player's language.
std::string getLocaleResPath(const std::string& file);
void playSoundEffectId(int soundId);
}  // namespace GameHelper

namespace NativeInfo {
// The record (no side effects).
std::string getName();
std::string getLevel();  // the title of the player's level
int getLevelNum();
int getExp();
int getCoin();
int getIconId();
int getLanguage();
int getEyeItem();
int getTimeItem();
int getCleanItem();
int getBombItem();
int getRestartItem();
int getEndlessNum();
int getUnlockSize();
int getUnlockId(int i);  // 0 outside the list
bool isNew();            // false without a record
std::string getMissions();

// Skills by type (0-11).
std::string getSkillName(int type);
int getSkillLevel(int type);
// The next upgrade's cost written "%d", "^_^" at the maximum.
std::string getSkillCostCoin(int type);
// The description of the level the next upgrade reaches; at the maximum the translation of
// "Skill reaches max level".
std::string getSkillDescription(int type);
std::string getPlayerDescription(int characterId);
std::string getSkillDescriptionByPlayer(int characterId);

// Store entries by their index in the store list.
std::string getItemFileName(int i);
std::string getItemBgFileName(int i);
std::string getItemAlreadyDoneFileName(int i);
bool getItemIsAlreadyDone(int i);
std::string getItemCoinString(int i);
std::string getItemNumString(int i);  // "X<count>" for the five items, else ""
std::string getItemOperString(int i);
std::string getSkillDescriptionByItem(int i);
std::string getItemDescription(int i);
bool isItemNeedCoin(int i);
bool isItemUnlockPlayer(int i);
// Chooses the character of a character entry when it is unlocked (saved, announced).
// Answers 0 in every case.
int getMyIconIdByItemIndex(int i);

// Coins from the host: adds n > 0 (held within the int range), saves and announces;
// answers the new balance (0 without a record). Amounts at or below 0 change nothing.
int getMyID(int n);
// Sets the balance, held at 0 or more; saves and announces.
void setMyID(int value);
// A friend's help through the chat-app share: kind 0 coins, 1-4 eye, time, clean, bomb
// items, 5 reborns for the next games; saved, announced and told in a message. Other kinds
// and n <= 0 do nothing.
void getWX(int kind, int n);
// Progress towards the mission of `kind`; the reward text of a mission it completes, else "".
std::string isMissionFinish(int kind);

void setLevelNum(int level);
void setExp(int exp);
// A fresh record (saved) without the level snapshots.
void reset();
void pauseGame();
}  // namespace NativeInfo

namespace GameLogicJNI {
// Buys a consumable item (types 0-4) with coins: 0, 1, or 3 for any other entry.
int obic(int i);
// Unlocks the character of a character entry with coins: 0, 1, 2 (already unlocked), 3.
int oupc(int i);
// Raises a skill one level with coins: 0, 1, 2 (at the maximum), 3 (no such skill).
int osubc(int type);
// Chooses an unlocked character: 1 changed, 0 unchanged or refused.
int ofcbc(int characterId);
}  // namespace GameLogicJNI

namespace SNSService {
// The share-app task's coins the first time the host reports it done (while it is
// needed); 0 otherwise.
int onShareAppOK();
// Tells the live end-of-level frame that its score was shared.
void onShareScoreOK();
}  // namespace SNSService

}  // namespace Zem
