/*
 * Keeps the contents of the store, player and new-player screens and turns choices and script
 * commands into calls to the game. Handlers registered with the host only note which screen the
 * game asks for; openRequested() opens it later. Opening the first screen pauses the game, and
 * close() resumes it. Store and player actions check that their screen is open, call the game and
 * go through report() to rebuild(), which reads the game's values again and notifies the listener.
 */
#include "hosts/common/ScreenModel.h"

#include "app/Entries.h"
#include "engine/services/HostBridge.h"
#include "engine/services/Platform.h"
#include "engine/services/Services.h"
#include "hosts/common/InputScript.h"
#include "platform/HostScreens.h"
#include "platform/entries/HostEntries.h"

namespace ZemHost {

namespace {

using namespace Zem;

const char* const TAG = "screens";
// The twelve skills; the store's characters are ids 1-22 in order.
const int SKILLS = 12;

// The English text is the lookup key, so editing a literal passed here also changes which
// translation is asked for.
std::string tr(const char* english) { return GameHelper::getLocaleString(english); }

// The translation of a format of "%d" conversions filled with `values`, or the English
// format when the translation takes other conversions.
std::string numbers(const char* format, std::vector<int> values) {
    std::string f = tr(format);
    size_t count = 0;
    for (size_t i = f.find('%'); i != std::string::npos; i = f.find('%', i + 2)) {
        // Any conversion but "%d", "%%" included, lifts count above the number of values, and
        // later steps only add to it. "%s/%d" with two values ends at 5, so the English format is
        // used.
        if (f.compare(i, 2, "%d") != 0) count = values.size() + 1;
        ++count;
    }
    if (count != values.size()) f = format;
    std::string out;
    size_t next = 0;
    // The values are put in by hand, so a translation is not used as a printf format. "%d/MAX:%d"
    // with 3 and 6 gives "3/MAX:6"; the extra ++i skips the 'd'.
    for (size_t i = 0; i < f.size(); ++i) {
        if (f.compare(i, 2, "%d") == 0 && next < values.size()) {
            out += std::to_string(values[next++]);
            ++i;
        } else {
            out += f[i];
        }
    }
    return out;
}

// These words appear in the log, in describe() and in command errors. command() compares "open"
// arguments with its own literals, so a renamed screen must change there too.
const char* screenName(Screen s) {
    switch (s) {
        case Screen::NewPlayer: return "new";
        case Screen::Store: return "store";
        case Screen::Player: return "player";
        case Screen::None: break;
    }
    return "none";
}

}  // namespace

// The handlers capture this, so the model must outlive their use by the registry. With firstView
// false, startFirstView gets no handler here.
void ScreenModel::registerHandlers(HostRegistry& r, bool firstView) {
    // Builds a handler that stores the screen and its first argument, or 0 without one. There is a
    // single slot, so a later request replaces one not yet opened.
    auto request = [this](Screen s) {
        return [this, s](const HostArgs& a) {
            m_requested = s;
            m_requestedArg = a.empty() ? 0 : a[0].i;
            return HostValue();
        };
    };
    if (firstView) r.add(HOST_GAME_LOGIC, "startFirstView", "()V", request(Screen::NewPlayer));
    r.add(HOST_GAME_LOGIC, "startStoreView", "(I)V", request(Screen::Store));
    r.add(HOST_GAME_LOGIC, "startStoreViewWithItemId", "(I)V", request(Screen::Store));
    r.add(HOST_GAME_LOGIC, "startPlayerView", "(I)V", request(Screen::Player));
    r.add(HOST_GAME_LOGIC, "onRecordChange", "(I)V", [this](const HostArgs&) {
        // The game's records feed the lists and texts, so an open screen is read again at once; a
        // closed one is read when it opens.
        if (inFront()) rebuild();
        return HostValue();
    });
}

bool ScreenModel::openRequested() {
    if (m_requested == Screen::None) return false;
    Screen s = m_requested;
    // Cleared before opening, so that a request arriving while the screen opens is kept for the
    // next call.
    m_requested = Screen::None;
    bringInFront(s, m_requestedArg);
    return true;
}

void ScreenModel::openFromHost(Screen screen, int arg) {
    switch (screen) {
        case Screen::NewPlayer: m_requested = Screen::NewPlayer; break;
        // The store and player screens go through the game, whose request comes back through the
        // registered handlers; openRequested() below then opens what they noted.
        case Screen::Store: presentStoreUI(arg, nullptr); break;
        case Screen::Player: presentPlayerEditUI(arg); break;
        case Screen::None: return;
    }
    openRequested();
}

void ScreenModel::bringInFront(Screen screen, int arg) {
    // A screen over the game is the game's background, as on a phone.
    if (!inFront()) nativeOnPause();
    // Set before rebuild(), which picks the title by the screen. Going from one screen straight to
    // another skips the pause above, so one close() still matches it.
    m_screen = screen;
    m_page = arg;
    m_texts.message.clear();
    platformLog(LogPriority::Info, TAG, "%s opens (%d)", screenName(screen), arg);
    rebuild();
}

void ScreenModel::close() {
    // Without an open screen there was no pause to undo, so the game is not resumed.
    if (!inFront()) return;
    platformLog(LogPriority::Info, TAG, "%s closes", screenName(m_screen));
    m_screen = Screen::None;
    m_store.clear();
    m_characters.clear();
    m_skills.clear();
    nativeOnResume();
    changed();
}

// Reads everything afresh instead of patching entries, since one purchase can change coins,
// prices, unlocks and levels together. The listener is called last, when all lists and texts are
// complete.
void ScreenModel::rebuild() {
    m_coins = NativeInfo::getCoin();
    m_store.clear();
    // The store list ends where an entry has no picture.
    for (int i = 0; !NativeInfo::getItemFileName(i).empty(); ++i) {
        StoreEntry e;
        e.index = i;
        e.picture = NativeInfo::getItemFileName(i);
        e.board = NativeInfo::getItemBgFileName(i);
        e.donePicture = NativeInfo::getItemAlreadyDoneFileName(i);
        e.done = NativeInfo::getItemIsAlreadyDone(i);
        e.title = NativeInfo::getSkillDescriptionByItem(i);
        e.subtitle = NativeInfo::getItemDescription(i);
        e.price = NativeInfo::getItemCoinString(i);
        e.count = NativeInfo::getItemNumString(i);
        e.action = NativeInfo::getItemOperString(i);
        e.coins = NativeInfo::isItemNeedCoin(i);
        e.character = NativeInfo::isItemUnlockPlayer(i);
        m_store.push_back(e);
    }
    // Store entries that unlock a character, in list order. The first belongs to
    // FIRST_PLAYABLE_CHARACTER, the second to the next id and so on, so their order in the store
    // matters.
    std::vector<int> characterEntries;
    for (const StoreEntry& e : m_store)
        if (e.character) characterEntries.push_back(e.index);

    std::vector<int> unlocked;
    for (int i = 0; i < NativeInfo::getUnlockSize(); ++i) unlocked.push_back(NativeInfo::getUnlockId(i));
    m_characters.clear();
    for (int id = FIRST_PLAYABLE_CHARACTER; id <= LAST_PLAYABLE_CHARACTER; ++id) {
        CharacterEntry c;
        c.id = id;
        c.portrait = createStringFromFormat("boss/%d.png", id);
        c.info = StartViewActivity::getPlayerInfoById(id);
        for (int u : unlocked) c.unlocked = c.unlocked || u == id;
        c.current = NativeInfo::getIconId() == id;
        size_t k = static_cast<size_t>(id - FIRST_PLAYABLE_CHARACTER);
        // A character beyond the last such entry gets no store index or price here.
        if (k < characterEntries.size()) {
            c.storeIndex = characterEntries[k];
            c.price = NativeInfo::getItemCoinString(c.storeIndex);
        }
        m_characters.push_back(c);
    }
    m_skills.clear();
    for (int type = 0; type < SKILLS; ++type) {
        SkillEntry s;
        s.type = type;
        s.name = NativeInfo::getSkillName(type);
        // The 6 is only the maximum shown: level 3 reads "3/MAX:6".
        s.level = numbers("%d/MAX:%d", {NativeInfo::getSkillLevel(type), 6});
        s.description = NativeInfo::getSkillDescription(type);
        s.cost = NativeInfo::getSkillCostCoin(type);
        // A maxed skill is recognised by this cost text, not by comparing its level, so the two
        // strings must stay identical.
        s.atMax = s.cost == "^_^";
        m_skills.push_back(s);
    }

    // t.message is left alone here, so the text that report() sets survives the rebuild.
    ScreenTexts& t = m_texts;
    t.title = tr(m_screen == Screen::Store ? "Store" : m_screen == Screen::Player ? "Skill Room" : "New Story");
    t.coins = tr("Coins") + ": " + std::to_string(m_coins);
    t.close = tr("Continue");
    t.name = tr("Name");
    t.start = tr("OK");
    t.charactersTab = tr("Characters");
    t.skillsTab = tr("Skill Room");
    t.playerLine = NativeInfo::getName() + "  " + NativeInfo::getLevel() + "  " +
                   numbers("Player Level:%d", {NativeInfo::getLevelNum()});
    t.itemsLine = tr("Smart Eye") + " X" + std::to_string(NativeInfo::getEyeItem()) + "  " + tr("Reverse Clock") +
                  " X" + std::to_string(NativeInfo::getTimeItem()) + "  " + tr("Super Broom") + " X" +
                  std::to_string(NativeInfo::getCleanItem()) + "  " + tr("Super Bomb") + " X" +
                  std::to_string(NativeInfo::getBombItem()) + "  " + tr("Reborn") + " X" +
                  std::to_string(NativeInfo::getRestartItem());
    t.choose = tr("Confirm");
    t.inUse = tr("In use");
    t.unlock = tr("Unlock");
    t.upgrade = tr("Skill Update");
    changed();
}

void ScreenModel::changed() {
    if (m_listener) m_listener();
}

// Called after each store or player action. A null atMaximum marks a plain choice, whose result is
// not read as a transaction code; otherwise it is the text shown for TRANSACTION_ALREADY. The
// message is set before rebuild(), because that notifies the listener.
void ScreenModel::report(const char* what, int arg, int result, const char* atMaximum) {
    // A choice answers 1 for a change: only the coin transactions refuse.
    const bool transaction = atMaximum != nullptr;
    if (transaction && result == TRANSACTION_NO_COINS) {
        m_texts.message = tr("No Enough Coin");
    } else if (transaction && result == TRANSACTION_ALREADY) {
        m_texts.message = tr(atMaximum);
    } else {
        m_texts.message.clear();
    }
    // Saved because rebuild() overwrites m_coins and the log line shows both amounts.
    const int before = m_coins;
    rebuild();
    platformLog(LogPriority::Info, TAG, "%s %d: %d (coins %d -> %d)", what, arg, result, before, m_coins);
}

// Returns -1 without calling the game when the store is not open; command() treats a negative
// result as failure.
int ScreenModel::buy(int storeIndex) {
    if (m_screen != Screen::Store) return -1;
    // Entries that unlock a character go through a different game call from the other items.
    const bool character = NativeInfo::isItemUnlockPlayer(storeIndex);
    int result = character ? GameLogicJNI::oupc(storeIndex) : GameLogicJNI::obic(storeIndex);
    report("buy", storeIndex, result, "Already unlocked");
    return result;
}

int ScreenModel::chooseCharacter(int id) {
    if (m_screen != Screen::Player) return -1;
    int result = GameLogicJNI::ofcbc(id);
    report("choose", id, result, nullptr);
    return result;
}

int ScreenModel::unlockCharacter(int id) {
    if (m_screen != Screen::Player) return -1;
    // The game unlocks by store entry, so the id is looked up in the list from the last rebuild().
    // An unknown id or one without an entry gives TRANSACTION_WRONG_ITEM, and the game is not
    // called.
    int index = -1;
    for (const CharacterEntry& c : m_characters)
        if (c.id == id) index = c.storeIndex;
    int result = index >= 0 ? GameLogicJNI::oupc(index) : TRANSACTION_WRONG_ITEM;
    report("unlock", id, result, "Already unlocked");
    return result;
}

int ScreenModel::upgradeSkill(int type) {
    if (m_screen != Screen::Player) return -1;
    int result = GameLogicJNI::osubc(type);
    report("upgrade", type, result, "Skill reaches max level");
    return result;
}

// An empty name is refused before the game is asked. A refusal by the game leaves the screen open
// for another try; success closes it and so resumes the game.
bool ScreenModel::startNewPlayer(const std::string& name, int id) {
    if (m_screen != Screen::NewPlayer || name.empty()) return false;
    if (!StartViewActivity::nativeStartChoosePlayer(id, name)) {
        platformLog(LogPriority::Info, TAG, "new player %d refused", id);
        return false;
    }
    platformLog(LogPriority::Info, TAG, "new player \"%s\" with character %d", name.c_str(), id);
    close();
    return true;
}

bool ScreenModel::command(const std::vector<std::string>& w, std::string& error) {
    // The error quotes the word before the missing number, so i must be at least 1.
    auto number = [&](size_t i, int& out) {
        if (i < w.size() && parseScriptInt(w[i], out)) return true;
        error = "expects a number after '" + w[i - 1] + "'";
        return false;
    };
    auto need = [&](Screen s) {
        if (m_screen == s) return true;
        error = std::string("the ") + screenName(s) + " screen is not open";
        return false;
    };
    int n = 0;
    if (w.empty()) {
        error = "expects a screen command";
        return false;
    }
    const std::string& c = w[0];
    if (c == "open" && w.size() >= 2 && w.size() <= 3) {
        Screen s = w[1] == "new" ? Screen::NewPlayer : w[1] == "store" || w[1] == "store-item" ? Screen::Store
                 : w[1] == "player" ? Screen::Player : Screen::None;
        if (s == Screen::None) {
            error = "unknown screen '" + w[1] + "' (new, store, store-item, player)";
            return false;
        }
        // The argument is optional for the plain screens, and n stays 0 without it; store-item
        // insists on it below.
        if (w.size() == 3 && !number(2, n)) return false;
        if (w[1] == "store-item") {
            if (w.size() != 3) {
                error = "store-item expects an entry index";
                return false;
            }
            presentStoreUIByItemId(n);
            openRequested();
        } else {
            openFromHost(s, n);
        }
        return true;
    }
    if (c == "close" && w.size() == 1) {
        if (!inFront()) {
            error = "no screen is open";
            return false;
        }
        close();
        return true;
    }
    if (c == "new" && w.size() >= 3) {
        if (!need(Screen::NewPlayer) || !number(1, n)) return false;
        // The remaining words are joined with single spaces: "new 3 Red Fox" asks for character 3
        // with the name "Red Fox".
        std::string name = w[2];
        for (size_t i = 3; i < w.size(); ++i) name += " " + w[i];
        if (!startNewPlayer(name, n)) {
            error = "the new player was refused";
            return false;
        }
        return true;
    }
    // The order matters: the screen is checked first, then the number, and the game is called only
    // when both pass.
    if (c == "store" && w.size() == 3 && w[1] == "buy") return need(Screen::Store) && number(2, n) && buy(n) >= 0;
    if (c == "player" && w.size() == 3 && (w[1] == "choose" || w[1] == "unlock")) {
        if (!need(Screen::Player) || !number(2, n)) return false;
        return (w[1] == "choose" ? chooseCharacter(n) : unlockCharacter(n)) >= 0;
    }
    if (c == "shot" && w.size() == 2) {
        // Without a shooter set, the command fails with an error instead of calling an empty
        // function.
        if (!m_shooter) {
            error = "no window shows the screens in this run";
            return false;
        }
        if (!m_shooter(w[1])) {
            error = "cannot write '" + w[1] + "'";
            return false;
        }
        return true;
    }
    if (c == "skill" && w.size() == 3 && w[1] == "upgrade") return need(Screen::Player) && number(2, n) && upgradeSkill(n) >= 0;
    error = "unknown screen command '" + c + "' (open, close, new, store buy, player choose, player unlock, skill upgrade, shot)";
    return false;
}

// One line of state, such as "screen store page 0 coins 120", with the message added when there is
// one; with no screen open it is just "screen none".
std::string ScreenModel::describe() const {
    std::string s = std::string("screen ") + screenName(m_screen);
    if (!inFront()) return s;
    s += " page " + std::to_string(m_page) + " coins " + std::to_string(m_coins);
    if (!m_texts.message.empty()) s += " message \"" + m_texts.message + "\"";
    return s;
}

}  // namespace ZemHost
