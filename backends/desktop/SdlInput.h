#pragma once
// SDL events to the library's host events: the mouse is pointer 0, each finger on a touch
// screen takes the lowest free pointer id 1-4; Escape, Backspace and the AC back key are the
// back key (4); focus loss and minimising pause, getting both back resumes; closing quits.
// Positions are passed on in drawable pixels from the top-left, as a host surface reports them.
#include <SDL_events.h>

#include <cstdint>
#include <map>

namespace Zem {

class IDesktopInputSink {
public:
    virtual ~IDesktopInputSink() = default;
    virtual void touchBegin(int id, float x, float y) = 0;
    virtual void touchMove(int id, float x, float y) = 0;
    virtual void touchEnd(int id, float x, float y) = 0;
    virtual void backKey() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void quit() = 0;
    virtual void toggleFullscreen() = 0;
    // The drawable changed size (pixels).
    virtual void resized(int width, int height) = 0;
};

// The window's size in window units (mouse coordinates) and in pixels.
struct WindowGeometry {
    int windowW = 0, windowH = 0;
    int drawableW = 0, drawableH = 0;
};

class SdlInput {
public:
    static constexpr int kMouseId = 0;
    static constexpr int kMaxPointers = 5;

    explicit SdlInput(IDesktopInputSink& sink) : m_sink(sink) {}
    void handle(const SDL_Event& event, const WindowGeometry& geometry);
    bool paused() const { return m_paused; }
    // The player is back at the game's window after a window of the host's own took the focus
    // (the host resumed the game itself): focused again, without a second resume.
    void focusReturned() {
        m_focused = true;
        m_paused = m_minimized;
    }

private:
    void windowEvent(const SDL_WindowEvent& e, const WindowGeometry& g);
    void updatePause();
    int fingerSlot(int64_t finger, bool allocate);
    void touch(void (IDesktopInputSink::*entry)(int, float, float), int id, float x, float y);

    IDesktopInputSink& m_sink;
    bool m_mouseDown = false;
    float m_last[kMaxPointers][2] = {};
    std::map<int64_t, int> m_fingers;  // SDL finger id -> pointer id
    bool m_focused = true;
    bool m_minimized = false;
    bool m_paused = false;
};

}  // namespace Zem
