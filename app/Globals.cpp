#include "app/Globals.h"

#include "app/Entries.h"
#include "app/Platform.h"
#include "engine/TextManager.h"

namespace Zem {

Vector2 phoneSize(480.0f, 320.0f);
Vector2 worldSize(3360.0f, 240.0f);
Vector2 worldPos(0.0f, 40.0f);
int CACHE_IMG_NUM = 8388608;
float animationInterval = 1.0f / 30.0f;

}  // namespace Zem

// Idempotent: called by nativeInit, the application object and initGame.
void initConst() {
    using namespace Zem;
    CACHE_IMG_NUM = 16777216;
    if (isWideScreen()) phoneSize = Vector2(568.0f, 320.0f);
    TextInfo::defaultFontName = "custom";
    TextInfo::dSize = 1;
}
