// Placement of a full playfield: the pack's picture catalogue, a story world of 168 or 210
// x 12 cells (3360 or 4200 x 240 units), randomPlaceAll per iteration: the three passes over
// the grid, every picture drawn, turned and created as a scene entity (no GL context: the
// entities hold no texture). Counters: objects placed per field.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Entries.h"
#include "engine/AudioEngine.h"
#include "engine/EntityInfo.h"
#include "engine/Globals.h"
#include "engine/LocaleManager.h"
#include "engine/PackTextureInfoManager.h"
#include "engine/SceneManager.h"
#include "engine/TextManager.h"
#include "engine/ui/UIWindow.h"
#include "game/data/MissionManager.h"
#include "game/data/PicInfo.h"
#include "game/effects/EffectManager.h"
#include "game/player/GameRecord.h"
#include "game/world/World.h"
#include "hosts/common/HostRuntime.h"

using namespace Zem;

namespace {

// The pack's catalogue and a fresh record, once for the process.
void loadPack() {
    static std::unique_ptr<ZemHost::HostRuntime> runtime;
    if (runtime) return;
    ZemHost::HostOptions options;
    options.assets = ZEM_ASSETS_DIR;
    options.dataDir = (std::filesystem::temp_directory_path() / "zem-world-bench").string();
    std::filesystem::remove_all(options.dataDir);
    runtime = std::make_unique<ZemHost::HostRuntime>(options, nullptr, nullptr);
    std::string error;
    if (!runtime->install(error)) std::fprintf(stderr, "WorldBenchmark: %s\n", error.c_str());
    LocaleManager::init();
    EffectManager::create();
    TextManager::create();
    AudioEngine::create();
    EntityInfoManager::create();
    PackTextureInfoManager::init();
    initData();
    MissionManager::init();
    GameRecord::create();
    PicInfoManager::init();
    srand48(1);
}

void BM_PlaceField(benchmark::State& state) {
    loadPack();
    const float width = static_cast<float>(state.range(0)) * WORLD_CELL_SIZE;
    SceneManager scene("MainScene", Vector2(0, 0), phoneSize, worldPos);
    UIWindow window(&scene.getCamera());
    World world(&scene, &window, width, 240, WORLD_CELL_SIZE, 0.2f, 0, 1);
    size_t objects = 0;
    for (auto _ : state) {
        world.randomPlaceAll();
        objects = world.m_objs.size();
    }
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["cells"] = static_cast<double>(world.m_cols * world.m_rows);
}
BENCHMARK(BM_PlaceField)->Arg(168)->Arg(210)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
