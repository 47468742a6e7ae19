// zem-desktop: the game in a desktop window (SDL2, OpenGL ES 1.1), or offscreen with
// --offscreen (EGL on Mesa, no display). Same options as zem-cli; the window is resizable,
// F11 or Alt+Enter toggles fullscreen, Escape and Backspace are the back key, losing focus
// or minimising pauses, closing the window saves (the pause path) and exits.
// Exit status: 0 success, 1 a run-time failure (no window or GL, a scripted action, a
// screenshot), 2 bad command line.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "app/Entries.h"
#include "backends/common/SdlMixerAudioPlayer.h"
#include "backends/desktop/DesktopHost.h"
#include "backends/desktop/SdlDialogs.h"
#include "backends/desktop/SdlInput.h"
#include "backends/desktop/SdlWindow.h"
#include "backends/headless/HeadlessGL.h"
#include "engine/services/Services.h"
#include "hosts/common/ControlLoop.h"
#include "hosts/common/HostOptions.h"
#include "hosts/common/HostRuntime.h"
#include "hosts/common/InputScript.h"
#include "hosts/desktop/DesktopLoop.h"
#include "hosts/desktop/GtkScreens.h"

namespace {
const char* const kProgram = "zem-desktop";
const int kDefaultOffscreenFrames = 60;
// The whole log of the last run, in the data directory.
const char* const kRunLog = "last-run.log";
}  // namespace

int main(int argc, char** argv) {
    ZemHost::HostOptions options;
    std::string error;
    if (!ZemHost::parseHostOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "%s: %s\n%s", kProgram, error.c_str(), ZemHost::hostUsage(kProgram).c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(ZemHost::hostUsage(kProgram).c_str(), stdout);
        std::fputs("zem-desktop opens a resizable window of 960x640 (1136x640 with --wide) unless --size\n"
                   "says otherwise, and runs until the window is closed or --frames are drawn. F11 or\n"
                   "Alt+Enter: fullscreen. Escape or Backspace: the back key. With --offscreen it renders\n"
                   "without a display, 60 frames unless --frames or the --input script says otherwise.\n"
                   "With --input the game's dialogs are answered by the script instead of message boxes.\n"
                   "The terminal shows warnings and errors, everything with --verbose; the whole log of\n"
                   "the last run is kept in last-run.log in the data directory.\n",
                   stdout);
        return 0;
    }
    if (options.width == 0) {
        options.width = options.wide ? 1136 : 960;
        options.height = 640;
    }
    if (options.frames == 0 && !options.screenshot.empty()) {
        std::fprintf(stderr, "%s: --screenshot needs at least one frame\n", kProgram);
        return 2;
    }
    std::vector<ZemHost::InputEvent> events;
    if (!options.input.empty() && !ZemHost::loadInputScript(options.input, events, error)) {
        std::fprintf(stderr, "%s: %s\n", kProgram, error.c_str());
        return 2;
    }

    std::unique_ptr<Zem::SdlWindow> window;
    std::unique_ptr<Zem::HeadlessGL> offscreen;
    if (options.offscreen) {
        offscreen = std::make_unique<Zem::HeadlessGL>();
        if (!offscreen->create(options.width, options.height)) {
            std::fprintf(stderr, "%s: no offscreen GL context: %s\n", kProgram, offscreen->error().c_str());
            return 1;
        }
    } else {
        window = std::make_unique<Zem::SdlWindow>();
        if (!window->create("Spyglade", options.width, options.height)) {
            std::fprintf(stderr, "%s: %s\n%s: without a display use --offscreen, or run it under xvfb-run\n",
                         kProgram, window->error().c_str(), kProgram);
            return 1;
        }
    }
    ZemHost::DesktopFrameHost host(window.get(), offscreen.get(), options.width, options.height);

    ZemHost::HostRuntime runtime(options, &host, nullptr);
    runtime.keepRunLog(kRunLog);
    if (!runtime.install(error)) {
        std::fprintf(stderr, "%s: %s\n", kProgram, error.c_str());
        return 1;
    }
    // Opened once the run log is in place, so what the sound device says is kept in it.
    Zem::SdlMixerAudioPlayer audio;
    Zem::services().audio = &audio;
    // Message boxes only for a player at the window; a script answers them otherwise.
    const bool interactive = window && options.input.empty();
    Zem::SdlDialogs dialogs(window ? window->window() : nullptr);
    Zem::DesktopHost desktop(options.dataDirectory(), options.verbose, interactive ? &dialogs : nullptr);
    desktop.registerHandlers(runtime.registry());
    Zem::services().system = &desktop;
    host.attach(&runtime, &desktop);
    // The host's own screens: a GTK window beside the game's where there is a display, the
    // script's screen commands in every run.
    ZemHost::ScreenModel screens;
    screens.registerHandlers(runtime.registry(), interactive);
    ZemHost::GtkScreens view(options.assetsDir());
    if (window) view.attach(screens);
    host.attachScreens(&screens, window ? &view : nullptr);

    int width, height;
    host.surfaceSize(width, height);
    if (options.control) ZemHost::ControlLoop::reserveStandardOutput();
    nativeInit(width, height);
    runtime.requestStartState();

    ZemHost::FrameRunner runner(host, events);
    runner.attachScreens(&screens);
    if (options.control) {
        ZemHost::runDesktopControl(window.get(), host, runner, desktop);
        std::fprintf(stderr, "%s: %d frames at %dx%d%s\n", kProgram, runner.frame(), width, height,
                     window ? "" : " offscreen");
        return 0;
    }
    bool ok;
    bool shotTaken = true;
    if (window) {
        ok = ZemHost::runDesktopWindow(*window, host, runner, desktop, options.frames, options.screenshot,
                                       &shotTaken);
        if (ok && !shotTaken && !options.screenshot.empty())
            std::fprintf(stderr, "%s: the window was closed before the last frame: no %s written\n", kProgram,
                         options.screenshot.c_str());
    } else {
        int frames = options.frames >= 0 ? options.frames
                                         : std::max(kDefaultOffscreenFrames, runner.lastScriptedFrame());
        ok = runner.run(frames, options.screenshot);
        // The end of the run is the end of the program: the pause path saves, as closing does.
        if (!runner.paused()) nativeOnPause();
    }
    if (!ok) std::fprintf(stderr, "%s: %s\n", kProgram, runner.lastError().c_str());
    const bool shotWritten = ok && shotTaken && !options.screenshot.empty();
    std::printf("%s: %d frames at %dx%d%s%s%s\n", kProgram, runner.frame(), width, height,
                window ? "" : " offscreen", shotWritten ? ", last frame in " : "",
                shotWritten ? options.screenshot.c_str() : "");
    return ok ? 0 : 1;
}

// fontconfig keeps its configuration and font patterns in process-wide caches that are
// unreachable by design at exit (a sanitizer build would report them as leaks).
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
// The leak check's walk of dynamic TLS crashes with glibc 2.36 once llvmpipe's libraries grow
// the TLS vector (tests/support/TestSupport.cpp tells more).
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
