/*
 * Start values of the mutable globals; the frame step is 1/30 second.
 */
#include "engine/Globals.h"

namespace Zem {

Vector2 phoneSize(480.0f, 320.0f);
Vector2 worldSize(3360.0f, 240.0f);
Vector2 worldPos(0.0f, 40.0f);
int CACHE_IMG_NUM = 8388608;
float animationInterval = 1.0f / 30.0f;

}  // namespace Zem
