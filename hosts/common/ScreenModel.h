#pragma once
// The host's own screens, below any toolkit: the new-player view, the store and the
// character and skill view. They read the record and the store list and make their coin
// transactions only through the library's entries for the host's screens, as the phone's
// screens do. The desktop draws them with GTK; scripted and offscreen runs drive the same
// model with `screen ...` commands.
//
// The game opens a screen through the host methods startFirstView, startStoreView,
// startStoreViewWithItemId and startPlayerView; the screen comes in front after the frame
// that asked, and the game is paused (the host's pause entry, as when a phone's activity
// covers the game) until the screen is closed.
#include <functional>
#include <string>
#include <vector>

namespace Zem {
class HostRegistry;
}

namespace ZemHost {

enum class Screen { None, NewPlayer, Store, Player };

// The two pages of the character and skill view (startPlayerView's argument).
enum PlayerPage { PAGE_CHARACTERS = 0, PAGE_SKILLS = 1 };

struct StoreEntry {
    int index = 0;
    std::string picture, board, donePicture;  // pack paths; donePicture "" when none
    bool done = false;
    std::string title, subtitle, price, count, action;
    bool coins = false;      // bought with coins (Buy or Unlock)
    bool character = false;  // unlocks a character
};

struct CharacterEntry {
    int id = 0;
    std::string portrait;  // pack path
    std::string info;      // description, then the skill's in parentheses
    bool unlocked = false;
    bool current = false;
    int storeIndex = -1;   // its store entry, -1 when the list has none
    std::string price;
};

struct SkillEntry {
    int type = 0;
    std::string name, level, description, cost;
    bool atMax = false;
};

// What the open screen shows, in the player's language.
struct ScreenTexts {
    std::string title, coins, close, message;
    // New-player view.
    std::string name, start;
    // Player view.
    std::string charactersTab, skillsTab, playerLine, itemsLine, choose, inUse, unlock, upgrade;
};

class ScreenModel {
public:
    // Answers the host methods that open screens and follows the record's changes. Without
    // `firstView` the game's own first-start request is left to the host runtime (which answers
    // it with --name where no player sits at a window); the host can open the view itself.
    void registerHandlers(Zem::HostRegistry& registry, bool firstView);

    // Called after each frame: brings the screen the game asked for in front (pausing the
    // game). True when a screen came in front.
    bool openRequested();
    // Opens a screen as the game's own buttons would (the game's present... call, which
    // rebuilds the store list for the store), then brings it in front; the new-player view
    // the host opens itself.
    void openFromHost(Screen screen, int arg);
    // The screen's Continue button: the screen goes, the game resumes.
    void close();

    Screen current() const { return m_screen; }
    bool inFront() const { return m_screen != Screen::None; }
    int page() const { return m_page; }  // the store's tab or item, the player view's page

    const std::vector<StoreEntry>& store() const { return m_store; }
    const std::vector<CharacterEntry>& characters() const { return m_characters; }
    const std::vector<SkillEntry>& skills() const { return m_skills; }
    const ScreenTexts& texts() const { return m_texts; }
    int coins() const { return m_coins; }

    // The buttons. Each answers the transaction's result (0 done, 1 not enough coins,
    // 2 already done or at the maximum, 3 not that kind of entry), shows a refusal in
    // texts().message and refreshes the screen; -1 when the button is not on the open screen.
    int buy(int storeIndex);
    int chooseCharacter(int id);
    int unlockCharacter(int id);
    int upgradeSkill(int type);
    // The new-player view's Start: the name and character go to the game and the view
    // closes. False (the view stays) for an empty name or a refused choice.
    bool startNewPlayer(const std::string& name, int id);

    // A scripted command (the words after "screen"). False with a reason in `error`.
    bool command(const std::vector<std::string>& words, std::string& error);
    // One line naming the open screen and what it shows, for the log and the --control dump.
    std::string describe() const;

    // Called whenever the screen opens, changes or closes (the toolkit's view redraws).
    void setListener(std::function<void()> listener) { m_listener = std::move(listener); }
    // Writes a picture of the open screen's window ("screen shot FILE.png"); none without a window.
    void setShooter(std::function<bool(const std::string&)> shooter) { m_shooter = std::move(shooter); }

private:
    void bringInFront(Screen screen, int arg);
    void rebuild();
    void changed();
    // Logs a button's result and shows its refusal; `atMaximum` names the "already" refusal of
    // a coin transaction (null for a choice, which answers 1 for a change).
    void report(const char* what, int arg, int result, const char* atMaximum);

    Screen m_screen = Screen::None;
    int m_page = 0;
    Screen m_requested = Screen::None;
    int m_requestedArg = 0;
    std::vector<StoreEntry> m_store;
    std::vector<CharacterEntry> m_characters;
    std::vector<SkillEntry> m_skills;
    ScreenTexts m_texts;
    int m_coins = 0;
    std::function<void()> m_listener;
    std::function<bool(const std::string&)> m_shooter;
};

}  // namespace ZemHost
