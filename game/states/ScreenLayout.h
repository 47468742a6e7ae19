#pragma once
// What the menu screens share: the background registered for the device's shape, the
// offset that centres the 480-wide layout on a wide screen, and the description of a
// scene entity for scripts and tests.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Geometry.h"

namespace Zem {

class Entity;
class SceneManager;

// A tablet-shaped picture on the screen: whole on tablets; on phones cropped to the wide
// or the narrow phone shape.
void addBackGroundInfoCommon(std::string const& name, std::string const& picture);

// (-44, 0) on a wide screen, else (0, 0): the menus' scene position and window offset.
Vector2 wideLayoutOffset();
// 22 on a wide screen, else 0: added to the x of the menus' widgets.
float wideLayoutShift();

// An entity of a scene in surface pixels: "x", "y" (centre), "w", "h".
nlohmann::json describeEntity(SceneManager const& scene, Entity const& entity);
// A scene point of the screen point (design units, origin bottom-left).
Vector2 screenToScene(SceneManager const& scene, Vector2 const& screen);

}  // namespace Zem
