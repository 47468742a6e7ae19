/*
 * Keeps the game running over one surface, an SDL window or an offscreen one. Window events pass
 * through SdlInput to EntrySink, which calls the native entries; the frame runner's requests come
 * back through DesktopFrameHost, which picks the surface and polls whoever may ask to stop. Two
 * loops drive this: one paces itself by the animation interval, the other takes commands and
 * handles window events in the after-frame hook. Both end with the pause entry unless the game is
 * paused already, and a host screen in front suppresses the focus-driven pause and resume.
 */
#include "hosts/desktop/DesktopLoop.h"

#include <SDL.h>

#include <memory>

#include "app/Entries.h"
#include "engine/Director.h"
#include "hosts/common/ControlLoop.h"

namespace ZemHost {

// The window is asked each time because it can be resized; the offscreen surface keeps its
// constructor size.
void DesktopFrameHost::surfaceSize(int& w, int& h) const {
    if (m_window) {
        m_window->drawableSize(w, h);
    } else {
        w = m_width;
        h = m_height;
    }
}

void DesktopFrameHost::setAnimationInterval(double seconds) {
    m_interval = seconds;
    if (m_window) m_window->setAnimationInterval(seconds);
}

void DesktopFrameHost::present() {
    if (m_window) m_window->present();
    else if (m_offscreen) m_offscreen->present();
}

// A new context holds none of the old GL objects, so nativeInit runs again with the size read
// after the rebuild. A failed rebuild returns before the game is told anything.
bool DesktopFrameHost::loseContext() {
    bool ok;
    if (m_window) {
        ok = m_window->recreateContext();
    } else {
        m_offscreen->destroyContext();
        ok = m_offscreen->create(m_width, m_height);
    }
    if (!ok) return false;
    int w, h;
    surfaceSize(w, h);
    nativeInit(w, h);
    return true;
}

bool DesktopFrameHost::screenshot(const std::string& path) {
    return m_window ? m_window->savePng(path) : m_offscreen->savePng(path);
}

void DesktopFrameHost::answerAlert(bool ok) {
    if (m_runtime) m_runtime->answerAlert(ok);
}

void DesktopFrameHost::afterFrame() {
    if (m_runtime) m_runtime->afterFrame();
    if (m_afterFrame) m_afterFrame();
}

void DesktopFrameHost::beforeFrame() {
    if (m_runtime) m_runtime->beforeFrame();
}

bool DesktopFrameHost::shouldStop() {
    return m_quit || (m_runtime && m_runtime->exitRequested()) || (m_desktop && m_desktop->exitRequested());
}

void EntrySink::touchBegin(int id, float x, float y) { nativeTouchesBegin(id, x, y); }
void EntrySink::touchMove(int id, float x, float y) { nativeTouchesMove(&id, &x, &y, 1); }
void EntrySink::touchEnd(int id, float x, float y) { nativeTouchesEnd(id, x, y); }
void EntrySink::backKey() { nativeKeyDown(4); }
// The screen window takes the focus from the game's: the screen keeps the game paused.
void EntrySink::pause() {
    if (!m_host.screenInFront()) nativeOnPause();
}
void EntrySink::resume() {
    if (!m_host.screenInFront()) nativeOnResume();
}

// Before the director exists a resize is dropped; the GL state is set after the frame size it
// follows.
void EntrySink::resized(int width, int height) {
    if (Zem::Director* director = Zem::Director::getSingletonPtr()) {
        director->setFrameSize(width, height);
        director->setDefaultGLState();
    }
}

static Zem::WindowGeometry geometryOf(const Zem::SdlWindow& window) {
    Zem::WindowGeometry g;
    window.windowSize(g.windowW, g.windowH);
    window.drawableSize(g.drawableW, g.drawableH);
    return g;
}

bool runDesktopWindow(Zem::SdlWindow& window, DesktopFrameHost& host, FrameRunner& runner,
                      Zem::DesktopHost& desktop, int frames, const std::string& lastShot, bool* lastShotTaken) {
    EntrySink sink(window, host);
    bool taken = false;
    runner.setStopShot(lastShot);
    Zem::SdlInput input(sink);
    bool ok = true;
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 next = SDL_GetPerformanceCounter();
    bool screenWasInFront = false;
    // Frames are counted by the runner, not here: a runner already at frame 10 with `frames` 12
    // draws two more.
    while (frames < 0 || runner.frame() < frames) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) input.handle(event, geometryOf(window));
        host.pumpScreens();
        if (screenWasInFront && !host.screenInFront()) {
            // The screen's window closed: the game's window is the player's again.
            input.focusReturned();
            SDL_RaiseWindow(window.window());
        }
        screenWasInFront = host.screenInFront();
        if (host.quitRequested()) break;
        // The null event leaves whatever arrives in SDL's queue for the poll above. Resetting
        // `next` keeps the paused time from counting as lateness. With a host screen in front the
        // loop goes on, so GTK is still pumped.
        if (input.paused() && !host.screenInFront()) {
            SDL_WaitEventTimeout(nullptr, 100);
            next = SDL_GetPerformanceCounter();
            continue;
        }
        bool last = frames >= 0 && runner.frame() + 1 == frames;
        // The step stands left of `&&` so that it runs even after an earlier failure.
        ok = runner.step(last ? lastShot : std::string()) && ok;
        if (last || runner.stopped()) taken = !lastShot.empty();
        desktop.afterFrame();
        if (host.shouldStop()) break;
        // Frames at the animation interval; a late frame is not made up for.
        next += static_cast<Uint64>(host.interval() * ticksPerSecond);
        // Compared before subtracting, as the unsigned difference would wrap. At 1,000,000 ticks
        // per second, 33,333 ticks ahead waits 33 ms.
        Uint64 now = SDL_GetPerformanceCounter();
        if (next > now)
            SDL_Delay(static_cast<Uint32>((next - now) * 1000.0 / ticksPerSecond));
        else
            next = now;
    }
    runner.setStopShot(std::string());
    if (lastShotTaken) *lastShotTaken = taken;
    if (!input.paused() && !runner.paused()) nativeOnPause();
    return ok;
}

void runDesktopControl(Zem::SdlWindow* window, DesktopFrameHost& host, FrameRunner& runner, Zem::DesktopHost& desktop) {
    std::unique_ptr<EntrySink> sink;
    std::unique_ptr<Zem::SdlInput> input;
    if (window) {
        sink = std::make_unique<EntrySink>(*window, host);
        input = std::make_unique<Zem::SdlInput>(*sink);
    }
    host.setAfterFrame([&]() {
        if (input) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) input->handle(event, geometryOf(*window));
        }
        desktop.afterFrame();
    });
    ControlLoop control(runner, host);
    control.runOnStandardStreams();
    // The hook holds references to this function's locals, so it must go before they do.
    host.setAfterFrame(nullptr);
    if (!runner.paused() && !(input && input->paused())) nativeOnPause();
}

}  // namespace ZemHost
