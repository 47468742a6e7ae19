#include "app/Root.h"

#include <cstdlib>
#include <ctime>

#include "app/Seed.h"
#include "engine/AudioEngine.h"
#include "engine/BackGround.h"
#include "engine/EntityInfo.h"
#include "engine/LocaleManager.h"
#include "engine/QuadRenderer.h"
#include "engine/TextManager.h"
#include "engine/Texture.h"
#include "game/effects/EffectManager.h"

namespace Zem {

Root::Root() {
    // Engine services, in this order: locale table, effect manager, text manager, audio
    // engine, texture manager, quad renderer, entity definitions, background definitions.
    LocaleManager::init();
    EffectManager::create();
    TextManager::create();
    AudioEngine::create();
    TextureManager::create();
    QuadRenderer::create();
    EntityInfoManager::create();
    BackGroundInfoManager::create();

    srand48(startupSeed());
}

}  // namespace Zem
