#pragma once
// The burst of stars of the dialog effects: 100 particles of "effect/stars.png" living
// 1 s (+-0.5) under gravity (0, -10), fixed to the screen, normally blended.
#include "engine/Geometry.h"

namespace Zem {

class SceneManager;

// Adds the burst at `centre` to the scene; nothing without a scene.
void addStarBurst(SceneManager* scene, Vector2 const& centre);

}  // namespace Zem
