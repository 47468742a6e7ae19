// The effect manager's frame walk: N size pulses on scene entities updated once per
// iteration (name-ordered map walk, each update resumed from its key), and a frame of
// effects that end and are replaced (one deleted and one added per iteration).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Entity.h"
#include "engine/SceneManager.h"
#include "game/effects/EffectManager.h"
#include "game/effects/PulseEffects.h"

using namespace Zem;

namespace {

// Ends after one update.
class OneFrame : public IEffect {
public:
    OneFrame() : IEffect(generateEffectName()) {}
    bool update(float) override { return false; }
};

void BM_EffectWalk(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    EffectManager::create();
    SceneManager scene("bench", Vector2(0, 0), Vector2(480, 320), Vector2(0, 0));
    for (int i = 0; i < n; ++i) {
        Entity* e = scene.addEntity(Entity::genRandName(), "none", Vector2(i % 400, 100), Vector2(20, 20), 1);
        EffectManager::getSingleton().addEffect(new EntitySizeEffect(e, 0.95f, 1.05f, 0.5f));
    }
    for (auto _ : state) EffectManager::getSingleton().update(1.0f / 30.0f);
    state.SetItemsProcessed(state.iterations() * n);
    EffectManager::destroy();
}
BENCHMARK(BM_EffectWalk)->Arg(16)->Arg(128)->Arg(1024);

void BM_EffectEndAndReplace(benchmark::State& state) {
    EffectManager::create();
    for (auto _ : state) {
        EffectManager::getSingleton().addEffect(new OneFrame);
        EffectManager::getSingleton().update(1.0f / 30.0f);
    }
    EffectManager::destroy();
}
BENCHMARK(BM_EffectEndAndReplace);

}  // namespace

BENCHMARK_MAIN();
