// The menus offscreen (480 x 320, surfaceless EGL on llvmpipe), through the hosts' frame loop
// with its present (which finishes the frame):
//   BM_ColdStart       a fresh process each iteration: nativeInit to the end of the first drawn
//                      start-menu frame (the iteration time), then the first change to the
//                      world selection and on to the level map (counters, in ms), each the
//                      frame that carries out the change and draws the new screen
//   BM_ScreenChange/*  the same changes again in one process, their pictures already loaded
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Entries.h"
#include "backends/headless/HeadlessGL.h"
#include "engine/services/Services.h"
#include "game/states/State.h"
#include "game/states/StateManager.h"
#include "game/ui/ModuleUI.h"
#include "hosts/common/HostOptions.h"
#include "hosts/common/HostRuntime.h"
#include "hosts/common/InputScript.h"
#include "platform/entries/HostEntries.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

class OffscreenHost : public Zem::IGLViewHost, public ZemHost::IFrameHost {
public:
    explicit OffscreenHost(Zem::HeadlessGL& gl) : m_gl(gl) {}
    void setAnimationInterval(double) override {}
    void present() override { m_gl.present(); }
    bool loseContext() override { return false; }
    bool screenshot(const std::string& path) override { return m_gl.savePng(path); }

private:
    Zem::HeadlessGL& m_gl;
};

// The game as a host runs it, on a fresh data folder, the start menu not yet built.
struct Game {
    Zem::HeadlessGL gl;
    OffscreenHost host{gl};
    ZemHost::HostOptions options;
    std::unique_ptr<ZemHost::HostRuntime> runtime;
    std::unique_ptr<ZemHost::FrameRunner> runner;

    bool create(std::string const& folder) {
        if (!gl.create(480, 320)) return false;
        options.assets = ZEM_ASSETS_DIR;
        options.dataDir = (std::filesystem::temp_directory_path() / folder).string();
        std::error_code ec;
        std::filesystem::remove_all(options.dataDir, ec);
        options.seedSet = true;
        options.seed = 7;
        runtime = std::make_unique<ZemHost::HostRuntime>(options, &host, nullptr);
        runtime->keepRunLog("menubenchmark.log");
        std::string error;
        if (!runtime->install(error)) return false;
        runner = std::make_unique<ZemHost::FrameRunner>(host);
        return true;
    }
    // Asks for a screen and times the frame that carries the change out and draws it.
    double change(int id, int data) {
        Zem::StateManager::getSingleton().newSetState(id, data ? Zem::stateDataFromInt(data) : nullptr, false, true);
        const Clock::time_point t = Clock::now();
        runner->step();
        return msSince(t);
    }
    // A named player (the first-start screen's answer) without the welcome dialog in the way.
    void becomePlayer() {
        Zem::StartViewActivity::nativeStartChoosePlayer(1, "Bench");
        runner->step();
        Zem::ModuleUI::hideLoading(false);
        while (Zem::ModuleUI::s_moduleUI) Zem::ModuleUI::s_moduleUI->hide(false);
    }
};

struct ColdFigures {
    double init = -1, firstFrame = -1, toWorlds = -1, toMap = -1;
};

ColdFigures coldRun() {
    ColdFigures f;
    Game game;
    if (!game.create("zem-menubench-cold")) return f;
    const Clock::time_point t = Clock::now();
    nativeInit(480, 320);
    f.init = msSince(t);
    game.runner->step();
    f.firstFrame = msSince(t);
    // The first-start screen answered: the world selection opens in the next frame.
    Zem::StartViewActivity::nativeStartChoosePlayer(1, "Bench");
    const Clock::time_point w = Clock::now();
    game.runner->step();
    f.toWorlds = msSince(w);
    while (Zem::ModuleUI::s_moduleUI) Zem::ModuleUI::s_moduleUI->hide(false);
    f.toMap = game.change(4, 1);
    return f;
}

void BM_ColdStart(benchmark::State& state) {
    double init = 0, worlds = 0, map = 0;
    for (auto _ : state) {
        int fds[2];
        if (pipe(fds) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            const ColdFigures f = coldRun();
            ssize_t written = write(fds[1], &f, sizeof f);
            _exit(written == ssize_t(sizeof f) ? 0 : 1);
        }
        close(fds[1]);
        ColdFigures f;
        const bool read_ = read(fds[0], &f, sizeof f) == ssize_t(sizeof f);
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!read_ || f.firstFrame < 0 || f.toMap < 0) {
            state.SkipWithError("the game did not start");
            return;
        }
        state.SetIterationTime(f.firstFrame / 1e3);
        init += f.init;
        worlds += f.toWorlds;
        map += f.toMap;
    }
    state.counters["native_init_ms"] = benchmark::Counter(init / double(state.iterations()));
    state.counters["first_to_worlds_ms"] = benchmark::Counter(worlds / double(state.iterations()));
    state.counters["first_to_map_ms"] = benchmark::Counter(map / double(state.iterations()));
}
BENCHMARK(BM_ColdStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

Game* warmGame() {
    static Game* s_game = [] {
        Game* g = new Game;
        if (!g->create("zem-menubench-warm")) return static_cast<Game*>(nullptr);
        nativeInit(480, 320);
        g->runner->step();
        g->becomePlayer();
        // Every screen once, so that its pictures are in the cache.
        g->change(1, 0);
        g->change(3, 10);
        while (Zem::ModuleUI::s_moduleUI) Zem::ModuleUI::s_moduleUI->hide(false);
        g->change(4, 1);
        g->change(1, 0);
        return g;
    }();
    return s_game;
}

// The start menu to the world selection, or the world selection to world 1's map; the way
// back between iterations is not timed.
void BM_ScreenChange(benchmark::State& state) {
    Game* game = warmGame();
    if (!game) {
        state.SkipWithError("the game did not start");
        return;
    }
    const bool toMap = state.range(0) == 4;
    for (auto _ : state) {
        game->change(toMap ? 3 : 1, toMap ? 10 : 0);
        state.SetIterationTime(game->change(toMap ? 4 : 3, toMap ? 1 : 10) / 1e3);
    }
}
BENCHMARK(BM_ScreenChange)->ArgName("to")->Arg(3)->Arg(4)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
