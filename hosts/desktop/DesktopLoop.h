#pragma once
// The desktop host's frame loop around the shared frame runner: the surface (window or
// offscreen), window events to the native entries, dialogs between frames, frame pacing.
#include <functional>
#include <string>

#include "backends/desktop/DesktopHost.h"
#include "backends/desktop/SdlInput.h"
#include "backends/desktop/SdlWindow.h"
#include "backends/headless/HeadlessGL.h"
#include "engine/services/Services.h"
#include "hosts/common/HostRuntime.h"
#include "hosts/common/InputScript.h"
#include "hosts/common/ScreenModel.h"
#include "hosts/desktop/GtkScreens.h"

namespace ZemHost {

// The GL view's host side and the frame runner's host, over a window or an offscreen surface.
class DesktopFrameHost : public Zem::IGLViewHost, public IFrameHost {
public:
    DesktopFrameHost(Zem::SdlWindow* window, Zem::HeadlessGL* offscreen, int width, int height)
        : m_window(window), m_offscreen(offscreen), m_width(width), m_height(height) {}
    void attach(HostRuntime* runtime, Zem::DesktopHost* desktop) {
        m_runtime = runtime;
        m_desktop = desktop;
    }
    // The host's own screens and, with a display, their GTK window (either may be null).
    void attachScreens(ScreenModel* screens, GtkScreens* view) {
        m_screens = screens;
        m_view = view;
    }
    // A host screen is in front: the game is paused by the screen, not by the window's focus.
    bool screenInFront() const { return m_screens && m_screens->inFront(); }
    // GTK's events and redraws, once per loop.
    void pumpScreens() {
        if (m_view) m_view->pump();
    }
    // The surface in pixels.
    void surfaceSize(int& w, int& h) const;
    void requestQuit() { m_quit = true; }
    bool quitRequested() const { return m_quit; }
    double interval() const { return m_interval; }

    void setAnimationInterval(double seconds) override;
    void present() override;
    bool loseContext() override;
    bool screenshot(const std::string& path) override;
    void answerAlert(bool ok) override;
    bool shouldStop() override;
    // The runtime's answers, then the hook (the control loop's window events and dialogs).
    void afterFrame() override;
    void setAfterFrame(std::function<void()> hook) { m_afterFrame = std::move(hook); }
    void beforeFrame() override;

private:
    Zem::SdlWindow* m_window;
    Zem::HeadlessGL* m_offscreen;
    int m_width, m_height;
    double m_interval = 1.0 / 30.0;
    bool m_quit = false;
    HostRuntime* m_runtime = nullptr;
    Zem::DesktopHost* m_desktop = nullptr;
    std::function<void()> m_afterFrame;
    ScreenModel* m_screens = nullptr;
    GtkScreens* m_view = nullptr;
};

// Window events to the native entries; a resize scales and centres the design area again.
class EntrySink : public Zem::IDesktopInputSink {
public:
    EntrySink(Zem::SdlWindow& window, DesktopFrameHost& host) : m_window(window), m_host(host) {}
    void touchBegin(int id, float x, float y) override;
    void touchMove(int id, float x, float y) override;
    void touchEnd(int id, float x, float y) override;
    void backKey() override;
    void pause() override;
    void resume() override;
    void quit() override { m_host.requestQuit(); }
    void toggleFullscreen() override { m_window.toggleFullscreen(); }
    void resized(int width, int height) override;

private:
    Zem::SdlWindow& m_window;
    DesktopFrameHost& m_host;
};

// The window's loop: events, a frame (with `lastShot` on frame `frames`), the dialogs asked
// for, then a wait for the next frame time; while paused nothing is drawn. Ends when the
// window closes, the game asks to exit or `frames` (unless negative) are drawn, and then runs
// the pause path (snapshot and save) unless the game is in the background already.
// `lastShot` is written from the frame `frames`, or from the frame after which the game asked
// to leave; `lastShotTaken` tells whether either was drawn (not when the window was closed
// first). False when a scripted action or the screenshot failed.
bool runDesktopWindow(Zem::SdlWindow& window, DesktopFrameHost& host, FrameRunner& runner,
                      Zem::DesktopHost& desktop, int frames, const std::string& lastShot,
                      bool* lastShotTaken = nullptr);

// The --control mode: commands from standard input (ControlLoop); after each frame the
// window's events reach the game as in runDesktopWindow and the dialogs asked for are shown.
// Ends with the pause path (snapshot and save) unless the game is in the background already.
void runDesktopControl(Zem::SdlWindow* window, DesktopFrameHost& host, FrameRunner& runner, Zem::DesktopHost& desktop);

}  // namespace ZemHost
