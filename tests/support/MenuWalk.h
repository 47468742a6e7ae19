#pragma once
// The way a player walks the menus, on a driver of the game in this process or in a host
// driven from outside: widgets found by their name, caption or picture in the description
// of the screen or of the active dialog, and taps on them.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/PlayDriver.h"

namespace ZemTest {

class MenuWalk {
public:
    using json = nlohmann::json;

    explicit MenuWalk(PlayDriver& driver) : m_driver(driver) {}

    // The visible widget of the screen's window (part "window") or of the active dialog
    // ("dialog") with that value under `key` ("name", "caption", "picture"); null when none.
    static json find(json const& d, std::string const& key, std::string const& value, char const* part = "window");
    // The card of the world selection for that world, or null.
    static json card(json const& d, int world);

    // Taps the widget; false (with a test failure) when it is not shown.
    bool tap(std::string const& key, std::string const& value, char const* part = "window");
    // Frames until the screen is the one asked for.
    bool reach(int state, int limit = 120);
    // Frames until a dialog with a button of that caption is in place, then taps the button.
    bool answer(std::string const& caption, int limit = 90);
    // Frames until no dialog is up.
    bool dialogsClosed(int limit = 60);

    // From the start menu of a new player to the first level in play: the first start (the
    // host's screen answered by `firstStart`) and its welcome, world 1's card, the walk on its
    // map with the talk and the mission offered, the level's pre-start screen and count-down,
    // the tutorial closed and its finished mission answered. False at the first step that
    // failed.
    bool toTheFirstLevel(std::function<void()> const& firstStart);
    // After a level's end: the dialogs of the end answered with OK, the end frame up and its
    // count over.
    bool toTheEndFrame();
    // From the start menu of a new player: the first start (the host's screen answered by
    // `firstStart`), world 1, its map with the talk and the mission offered, the first level
    // with its tutorial played to a win, the next stage's map, back to the start menu (the
    // world selection's swipe hint on the way), the record continued into the second stage,
    // left with Save & Quit, and
    // settings: the language round from English to Simplified and Traditional Chinese and
    // back, sound off and on, music off. Ends on the start menu; false at the first step that
    // failed (the failures are the test's).
    bool walkFromAFreshStart(std::function<void()> const& firstStart);

private:
    PlayDriver& m_driver;
};

}  // namespace ZemTest
