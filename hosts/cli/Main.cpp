// zem-cli: runs the game library offscreen (EGL surfaceless GLES 1.1, silent audio) for a
// number of frames, optionally playing an input script and writing the last frame as a PNG.
// Exit status: 0 success, 1 a run-time failure (GL, a scripted action, a screenshot),
// 2 bad command line.
#include <algorithm>
#include <cstdio>
#include <string>

#include "app/Entries.h"
#include "backends/headless/HeadlessGL.h"
#include "backends/headless/RecordingAudioPlayer.h"
#include "engine/services/Services.h"
#include "hosts/common/ControlLoop.h"
#include "hosts/common/HostOptions.h"
#include "hosts/common/HostRuntime.h"
#include "hosts/common/InputScript.h"
#include "hosts/common/ScreenModel.h"

namespace {

const int kDefaultFrames = 60;

// The offscreen surface as the GL view and the frame loop's host.
class OffscreenHost : public Zem::IGLViewHost, public ZemHost::IFrameHost {
public:
    OffscreenHost(Zem::HeadlessGL& gl, int width, int height) : m_gl(gl), m_width(width), m_height(height) {}
    void setRuntime(ZemHost::HostRuntime* runtime) { m_runtime = runtime; }

    void setAnimationInterval(double seconds) override { m_interval = seconds; }
    void present() override { m_gl.present(); }
    bool loseContext() override {
        m_gl.destroyContext();
        if (!m_gl.create(m_width, m_height)) return false;
        nativeInit(m_width, m_height);
        return true;
    }
    bool screenshot(const std::string& path) override { return m_gl.savePng(path); }
    void answerAlert(bool ok) override {
        if (m_runtime) m_runtime->answerAlert(ok);
    }
    bool shouldStop() override { return m_runtime && m_runtime->exitRequested(); }
    void afterFrame() override {
        if (m_runtime) m_runtime->afterFrame();
    }
    void beforeFrame() override {
        if (m_runtime) m_runtime->beforeFrame();
    }

private:
    Zem::HeadlessGL& m_gl;
    int m_width, m_height;
    double m_interval = 0;
    ZemHost::HostRuntime* m_runtime = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    ZemHost::HostOptions options;
    std::string error;
    if (!ZemHost::parseHostOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "zem-cli: %s\n%s", error.c_str(), ZemHost::hostUsage("zem-cli").c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(ZemHost::hostUsage("zem-cli").c_str(), stdout);
        std::fputs("zem-cli always renders offscreen. Without --frames it draws 60 frames, or up to the\n"
                   "last frame of the --input script when that is later. The run ends early when the\n"
                   "game asks the host to exit (the back key's exit alert). With --control it draws\n"
                   "only the frames the commands ask for; --frames and --screenshot do not apply.\n",
                   stdout);
        return 0;
    }

    if (options.frames == 0 && !options.screenshot.empty()) {
        std::fprintf(stderr, "zem-cli: --screenshot needs at least one frame\n");
        return 2;
    }
    std::vector<ZemHost::InputEvent> events;
    if (!options.input.empty() && !ZemHost::loadInputScript(options.input, events, error)) {
        std::fprintf(stderr, "zem-cli: %s\n", error.c_str());
        return 2;
    }

    const int width = options.surfaceWidth(), height = options.surfaceHeight();
    Zem::HeadlessGL gl;
    if (!gl.create(width, height)) {
        std::fprintf(stderr, "zem-cli: no offscreen GL context: %s\n", gl.error().c_str());
        return 1;
    }
    OffscreenHost host(gl, width, height);
    Zem::RecordingAudioPlayer audio;
    audio.logOps = options.verbose;
    ZemHost::HostRuntime runtime(options, &host, &audio);
    if (!runtime.install(error)) {
        std::fprintf(stderr, "zem-cli: %s\n", error.c_str());
        return 1;
    }
    host.setRuntime(&runtime);
    // The host's own screens, driven by the script's screen commands.
    ZemHost::ScreenModel screens;
    screens.registerHandlers(runtime.registry(), false);

    if (options.control) ZemHost::ControlLoop::reserveStandardOutput();
    nativeInit(width, height);
    runtime.requestStartState();
    ZemHost::FrameRunner runner(host, events);
    runner.attachScreens(&screens);
    if (options.control) {
        ZemHost::ControlLoop control(runner, host);
        control.runOnStandardStreams();
        std::fprintf(stderr, "zem-cli: %d frames at %dx%d\n", runner.frame(), width, height);
        return 0;
    }
    int frames = options.frames >= 0 ? options.frames : std::max(kDefaultFrames, runner.lastScriptedFrame());
    bool ok = runner.run(frames, options.screenshot);
    if (!ok) std::fprintf(stderr, "zem-cli: %s\n", runner.lastError().c_str());
    std::printf("zem-cli: %d frames at %dx%d%s%s\n", runner.frame(), width, height,
                options.screenshot.empty() || !ok ? "" : ", last frame in ",
                options.screenshot.empty() || !ok ? "" : options.screenshot.c_str());
    return ok ? 0 : 1;
}

// fontconfig keeps its configuration and font patterns in process-wide caches that are
// unreachable by design at exit (a sanitizer build would report them as leaks).
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
// The leak check's walk of dynamic TLS crashes with glibc 2.36 once llvmpipe's libraries grow
// the TLS vector (tests/support/TestSupport.cpp tells more).
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
