/*
 * Drives the game's menus by touch, from a new player's start menu through a won level to the
 * settings screen. Each step reads the driver's JSON description of the screen, looks up a widget
 * or card in it, taps that, then waits for the expected screen number or dialog. The helpers
 * report failures without aborting the test and return false, and the longer walks stop at the
 * first false because later taps depend on the screen before them.
 */
#include "tests/support/MenuWalk.h"

#include <gtest/gtest.h>

namespace ZemTest {

// Returns the first widget whose `key` equals `value`, or JSON null. Dialog widgets sit one level
// deeper than those of other parts; with no dialog open, `d[part]` is no array and the search ends
// in null.
MenuWalk::json MenuWalk::find(json const& d, std::string const& key, std::string const& value, char const* part) {
    json const& widgets = std::string(part) == "dialog" && d["dialog"].is_object() ? d["dialog"]["widgets"] : d[part];
    if (widgets.is_array())
        for (json const& w : widgets)
            if (w[key] == value) return w;
    return nullptr;
}

// Gives null when the world selection isn't showing or has no card with that index.
MenuWalk::json MenuWalk::card(json const& d, int world) {
    if (d["worldSelect"].is_object())
        for (json const& c : d["worldSelect"]["cards"])
            if (c["index"] == world) return c;
    return nullptr;
}

// Describes the screen afresh on each call, so the tap uses the widget's current place and not one
// from before a transition.
bool MenuWalk::tap(std::string const& key, std::string const& value, char const* part) {
    const json d = m_driver.describe();
    const json w = find(d, key, value, part);
    EXPECT_FALSE(w.is_null()) << part << " has no " << key << " " << value << ": " << d.dump().substr(0, 800);
    if (w.is_null()) return false;
    m_driver.tapAt(w);
    return true;
}

bool MenuWalk::reach(int state, int limit) {
    const bool reached = m_driver.until([state](json const& d) { return d["state"] == state; }, limit);
    EXPECT_TRUE(reached) << "screen " << state << " not reached: " << m_driver.describe().dump().substr(0, 800);
    return reached;
}

// Waits for the dialog to be marked shown as well as for its button, since the button can be
// listed earlier. The lookup comes first: "shown" is read only once a dialog is known to exist.
bool MenuWalk::answer(std::string const& caption, int limit) {
    const bool ready = m_driver.until(
        [&](json const& d) { return !find(d, "caption", caption, "dialog").is_null() && d["dialog"]["shown"]; }, limit);
    EXPECT_TRUE(ready) << "no dialog button " << caption << ": " << m_driver.describe().dump().substr(0, 800);
    return ready && tap("caption", caption, "dialog");
}

bool MenuWalk::dialogsClosed(int limit) {
    const bool closed = m_driver.until([](json const& d) { return d["dialog"].is_null(); }, limit);
    EXPECT_TRUE(closed) << m_driver.describe()["dialog"].dump().substr(0, 800);
    return closed;
}

// Needs the start menu, screen 1, with a fresh player. On success the first level is running with
// its tutorial and mission dialog closed.
bool MenuWalk::toTheFirstLevel(std::function<void()> const& firstStart) {
    PlayDriver& g = m_driver;
    json d = g.describe();
    EXPECT_EQ(d["state"], 1);
    EXPECT_TRUE(find(d, "name", "PlayerEditBtn").is_null()) << "a new player has no character button";

    // Story: the host's first-start screen names the player; the world selection welcomes him.
    if (!tap("caption", "Story Game")) return false;
    // Runs between the tap and the wait for screen 3, so the callback has to complete the naming
    // that leads there.
    firstStart();
    if (!reach(3) || !answer("OK") || !dialogsClosed()) return false;

    // World 1: the walk to stage 1, the talk line by line, the mission offered.
    g.tapAt(card(g.describe(), 1));
    if (!reach(4, 3)) return false;
    if (!g.until([](json const& d) { return d["levelMap"]["talking"] == true; }, 30 * 20)) {
        ADD_FAILURE() << "no talk after the walk";
        return false;
    }
    EXPECT_FALSE(find(g.describe(), "caption", " New around here? Let me show you how finding things works.").is_null());
    const bool offered = g.until(
        [&](json const& d) {
            // The mission dialog is looked for before tapping, so no further talk tap is sent once
            // it is up. The predicate itself advances the talk, one tap per check.
            if (!find(d, "caption", "OK", "dialog").is_null()) return true;
            if (d["levelMap"]["talking"]) g.tap(240, 160);
            return false;
        },
        30 * 3);
    EXPECT_TRUE(offered) << "no mission after the talk";
    if (!offered || !answer("OK") || !reach(2)) return false;

    // The first level: its pre-start screen, the count-down and the tutorial, whose close
    // finishes the tutorial mission; then played to a win.
    EXPECT_TRUE(g.startLevel());
    g.closeTutorial();
    return answer("OK") && dialogsClosed();
}

bool MenuWalk::toTheEndFrame() {
    PlayDriver& g = m_driver;
    const bool frame = g.until(
        [&](json const& d) {
            // An open dialog holds the wait even if the continue button is already listed. OK is
            // tapped only once the dialog is shown; further dialogs are handled on later checks.
            if (d["dialog"].is_object()) {
                json ok = find(d, "caption", "OK", "dialog");
                if (d["dialog"]["shown"] && !ok.is_null()) g.tapAt(ok);
                return false;
            }
            return !find(d, "name", "_ContinueBtn").is_null();
        },
        30 * 20);
    EXPECT_TRUE(frame) << "no end frame";
    if (!frame) return false;
    // Lets 120 frames pass before the caller taps the continue button.
    g.frames(30 * 4);
    return true;
}

// The screen numbers run 1, 3, 4, 2 to the first level, then 4, 3, 1 after the win, 3, 2, 1 for
// the continued record, and 7, 1 for the settings. Each leg starts where the last one ended, so
// the order can't be changed freely.
bool MenuWalk::walkFromAFreshStart(std::function<void()> const& firstStart) {
    PlayDriver& g = m_driver;
    if (!toTheFirstLevel(firstStart)) return false;
    json d = g.playToTheEnd(60);
    EXPECT_EQ(d["world"]["mode"], "win") << "found " << d["world"]["found"] << " wrong " << d["world"]["wrongTaps"]
                                         << " stage " << d["world"]["stage"] << " of " << d["world"]["maxStage"]
                                         << " camera " << d["world"]["camera"] << " objectives "
                                         << d["world"]["objectives"] << " dialog " << d["dialog"];
    // The expectation above only records a failure, so the walk has to be stopped here.
    if (d["world"]["mode"] != "win") return false;
    // The end frame counts up; every dialog of the win answered, its continue button leads
    // to the next stage's map.
    if (!toTheEndFrame()) return false;
    if (!tap("name", "_ContinueBtn") || !reach(4, 30 * 4)) return false;
    EXPECT_EQ(g.describe()["levelMap"]["stage"], 2);

    // Back to the start menu, now with the character button; the world selection shows its
    // swipe hint on this second visit, once.
    if (!tap("name", "ReturnBtn") || !reach(3)) return false;
    const bool hint = g.until(
        [](json const& d) {
            return !find(d, "caption", "Try to swipe left, You can play Endless Mode & more special levels", "dialog")
                        .is_null();
        },
        40);
    EXPECT_TRUE(hint) << "no swipe hint";
    // The hint is closed before the tap on the return button of the screen under it.
    if (!answer("OK") || !dialogsClosed()) return false;
    if (!tap("name", "returnBtn") || !reach(1)) return false;
    g.frames(1);
    EXPECT_FALSE(find(g.describe(), "name", "PlayerEditBtn").is_null());

    // The record goes on: world 1 at stage 2, continued, then left with Save & Quit.
    if (!tap("caption", "Story Game") || !reach(3)) return false;
    g.frames(30);
    d = g.describe();
    EXPECT_EQ(find(d, "name", "SmallLevelLabel")["caption"], "Current Level:2");
    g.tapAt(card(d, 1));
    if (!answer("Load & Continue") || !reach(2)) return false;
    EXPECT_TRUE(g.startLevel());
    if (!tap("name", "PauseBtn0") || !tap("caption", "Save & Quit") || !reach(1)) return false;
    g.frames(1);

    // Settings: the language round, sound off and on, music off.
    if (!tap("caption", "Setting") || !reach(7)) return false;
    g.frames(1);
    // Each caption is the one the previous tap should have produced: "Language" becomes "语言", then
    // "語言", and the third tap brings back "Language", which is checked after the loop.
    for (const char* label : {"Language", "语言", "語言"}) {
        if (!tap("caption", label)) return false;
        g.frames(1);
    }
    d = g.describe();
    EXPECT_FALSE(find(d, "caption", "Language").is_null());
    // A button's picture shows its state, so the second tap must look for the off picture. Sound
    // is tapped twice and ends on; music is tapped once and stays off.
    if (!tap("picture", "UI/button_sound.png") || !tap("picture", "UI/button_sound_off.png") ||
        !tap("picture", "UI/button_music.png"))
        return false;
    d = g.describe();
    EXPECT_FALSE(find(d, "picture", "UI/button_sound.png").is_null());
    EXPECT_FALSE(find(d, "picture", "UI/button_music_off.png").is_null());
    return tap("picture", "UI/button_end_menu.png") && reach(1);
}

}  // namespace ZemTest
