#pragma once
// The entries the host application's own screens call (the new-player view, the store, the
// character and skill view, share results, texts and sounds), as plain C++ functions. The
// JNI exports (backends/android) and the C++ hosts' screens both call these, on the thread
// that runs the frames. One namespace per host class that declares the native methods.
//
// Every index, skill type and character id from the host is checked: one outside its
// catalogue gives "", false or 0, and a transaction answers TRANSACTION_WRONG_ITEM without
// changing anything.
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

namespace StartViewActivity {
// The new player's name and character: the character is chosen and unlocked, the first
// login counted, the record saved, the analytics event "NewPlayer" logged and the world
// selection opened. Only for a new record (no save read yet) and a character id 1-22; false,
// with nothing changed, otherwise.
bool nativeStartChoosePlayer(int characterId, const std::string& name);
// The character's description, then "\n(", its skill description and ")"; "" for an id
// missing from the character catalogue.
std::string getPlayerInfoById(int characterId);
}  // namespace StartViewActivity

}  // namespace Zem
