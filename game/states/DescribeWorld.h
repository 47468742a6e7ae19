#pragma once
// A read-only description of what is on screen, for scripts and tests: the state id, the
// visible widgets of the current screen's window and, when a playfield lives, the world
// (phase, clock, stage, camera, open objectives, every picture object). Positions are
// surface pixels, origin top-left, as the hosts' input scripts use. Describing draws no
// random number and changes nothing.
//
// Top-level keys: "state", "surface", "window", "world" (null without a playfield), then
// the parts registered with addDescriptionPart under their own keys.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Geometry.h"

namespace Zem {

class Camera;
class IUIComponent;
class UIWindow;
class World;

nlohmann::json describeWorldJson();
// The description as one line of JSON.
std::string describeWorld();

// Adds (or replaces) a top-level part; `part` returns its value (null when it has nothing).
// A part may not take one of the fixed keys.
void addDescriptionPart(std::string const& key, std::function<nlohmann::json()> part);
void removeDescriptionPart(std::string const& key);

// Design units (origin bottom-left) to surface pixels (origin top-left).
Vector2 designToSurface(Vector2 const& p);
// One widget: "name", "kind" (button, label, frame), "caption" (the text shown; "" when none),
// "picture" (buttons and frames), "x", "y" (centre), "w", "h"; through the window's camera
// when it is turned, scaled or offset.
nlohmann::json describeWidget(IUIComponent const& widget, Vector2 const& windowOffset,
                              Camera const* camera = nullptr);
// The visible widgets of a window in drawing order.
nlohmann::json describeWindow(UIWindow const& window);
// A playfield as the "world" key shows it, its objects where its camera draws them.
nlohmann::json describeWorldOf(World const& world);
// The player record as a player sees it across screens (the start-up registers it under
// "player"): "name", "character", "level", "exp", "coins", "world", "stage", the item counts
// "items" (eye, time, clean, bomb, restart), "endlessBest", "tutorialDone"; null without one.
nlohmann::json describePlayer();

}  // namespace Zem
