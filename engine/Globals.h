#pragma once
// Screen globals and grid constants shared by the whole game.
#include "engine/Geometry.h"

namespace Zem {

// The design resolution (480 x 320, or 568 x 320 on a wide screen); y up.
extern Vector2 phoneSize;
// Size of the scrolling playfield and its camera anchor above the bottom of the screen.
extern Vector2 worldSize;
extern Vector2 worldPos;
// Texture cache budget in texels.
extern int CACHE_IMG_NUM;
// The fixed frame step: every rendered frame advances the game by exactly this.
extern float animationInterval;

constexpr int WORLD_CELL_SIZE = 20;
constexpr int MIN_CELL_SIZE = 2;
constexpr int MAX_CELL_SIZE = 6;
constexpr float PIC_CELL_SIZE_K = 1.6f;
constexpr int MAX_WORLD_IMAGE_SIZE = 5;

}  // namespace Zem
