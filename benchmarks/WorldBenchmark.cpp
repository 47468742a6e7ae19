// Placement of a full playfield: the pack's picture catalogue, a story world of 168 or 210
// x 12 cells (3360 or 4200 x 240 units), randomPlaceAll per iteration: the three passes over
// the grid, every picture drawn, turned and created as a scene entity (no GL context: the
// entities hold no texture). Counters: objects placed per field. BM_PlacePictures: the same
// on a field grown to hold about 100, 300 or 1000 pictures.
#include <benchmark/benchmark.h>

#include <algorithm>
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
    // Kept to the end of the process and never destroyed: its destructor would run after the
    // description's registry (created later) is gone.
    static ZemHost::HostRuntime* runtime = nullptr;
    if (runtime) return;
    ZemHost::HostOptions options;
    options.assets = ZEM_ASSETS_DIR;
    options.dataDir = (std::filesystem::temp_directory_path() / "zem-world-bench").string();
    std::filesystem::remove_all(options.dataDir);
    runtime = new ZemHost::HostRuntime(options, nullptr, nullptr);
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

// Columns of a 12-row field on which randomPlaceAll places about `pictures` pictures: grown
// from a first guess by the ratio asked / placed (outside the timing; placement draws lrand48).
int columnsFor(int pictures) {
    int columns = pictures;
    for (int round = 0; round < 4; ++round) {
        SceneManager scene("MainScene", Vector2(0, 0), phoneSize, worldPos);
        UIWindow window(&scene.getCamera());
        World world(&scene, &window, static_cast<float>(columns) * WORLD_CELL_SIZE, 240, WORLD_CELL_SIZE, 0.2f, 0, 1);
        world.randomPlaceAll();
        const size_t placed = world.m_objs.size();
        if (placed == 0) break;
        columns = std::max(1, static_cast<int>(static_cast<double>(columns) * pictures / static_cast<double>(placed)));
    }
    return columns;
}

// A full field of about 100, 300 or 1000 pictures (the field grown to hold them); objects is
// the mean placed per iteration.
void BM_PlacePictures(benchmark::State& state) {
    loadPack();
    const int columns = columnsFor(static_cast<int>(state.range(0)));
    SceneManager scene("MainScene", Vector2(0, 0), phoneSize, worldPos);
    UIWindow window(&scene.getCamera());
    World world(&scene, &window, static_cast<float>(columns) * WORLD_CELL_SIZE, 240, WORLD_CELL_SIZE, 0.2f, 0, 1);
    double objects = 0;
    for (auto _ : state) {
        world.randomPlaceAll();
        objects += static_cast<double>(world.m_objs.size());
    }
    state.counters["objects"] = benchmark::Counter(objects, benchmark::Counter::kAvgIterations);
    state.counters["columns"] = columns;
}
BENCHMARK(BM_PlacePictures)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
