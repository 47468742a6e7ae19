/*
 * Translates SDL events into calls on the input sink. handle sends presses, moves and releases
 * through touch, which also stores each pointer's last position, and passes window events to
 * windowEvent. Focus and minimise changes only set flags there; updatePause combines them and
 * calls the sink when the result changes. On a pause it uses the stored positions to end pointers
 * still held, so that the sink sees a release for each of them.
 */
#include "backends/desktop/SdlInput.h"

#include <SDL_keyboard.h>
#include <SDL_touch.h>

namespace Zem {

namespace {

// Mouse positions come in window units, which differ from pixels on a high-density display: with a
// window 800 wide and a drawable 1600 wide, x 100 becomes 200. A zero window size leaves the value
// as it is.
float scaleX(float x, const WindowGeometry& g) {
    return g.windowW > 0 ? x * static_cast<float>(g.drawableW) / static_cast<float>(g.windowW) : x;
}
float scaleY(float y, const WindowGeometry& g) {
    return g.windowH > 0 ? y * static_cast<float>(g.drawableH) / static_cast<float>(g.windowH) : y;
}

}  // namespace

void SdlInput::touch(void (IDesktopInputSink::*entry)(int, float, float), int id, float x, float y) {
    m_last[id][0] = x;
    m_last[id][1] = y;
    (m_sink.*entry)(id, x, y);
}

// Takes the lowest free id: if fingers hold 1 and 2 and the first lifts, the next finger gets 1.
// Only a finger going down allocates; moves and releases of an unknown finger get -1.
int SdlInput::fingerSlot(int64_t finger, bool allocate) {
    auto it = m_fingers.find(finger);
    if (it != m_fingers.end()) return it->second;
    if (!allocate) return -1;
    for (int id = 1; id < kMaxPointers; ++id) {
        bool used = false;
        for (const auto& f : m_fingers) used = used || f.second == id;
        if (!used) {
            m_fingers[finger] = id;
            return id;
        }
    }
    return -1;  // more fingers than pointer slots: the extra ones are not delivered
}

void SdlInput::handle(const SDL_Event& event, const WindowGeometry& g) {
    switch (event.type) {
        case SDL_QUIT:
            m_sink.quit();
            break;
        case SDL_WINDOWEVENT:
            windowEvent(event.window, g);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report touches as mouse events under this id. They are skipped because
            // the finger events already deliver them.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || m_mouseDown) break;
            m_mouseDown = true;
            touch(&IDesktopInputSink::touchBegin, kMouseId, scaleX(event.button.x, g), scaleY(event.button.y, g));
            break;
        case SDL_MOUSEMOTION:
            // Motion counts only while the left button is held, so the sink gets no move without a
            // begin.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !m_mouseDown) break;
            touch(&IDesktopInputSink::touchMove, kMouseId, scaleX(event.motion.x, g), scaleY(event.motion.y, g));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !m_mouseDown) break;
            m_mouseDown = false;
            touch(&IDesktopInputSink::touchEnd, kMouseId, scaleX(event.button.x, g), scaleY(event.button.y, g));
            break;
        case SDL_FINGERDOWN: {
            int id = fingerSlot(event.tfinger.fingerId, true);
            // Finger positions are fractions of the window, so they are multiplied by the drawable
            // size directly: 0.5 of 1600 is 800.
            if (id >= 0) touch(&IDesktopInputSink::touchBegin, id, event.tfinger.x * g.drawableW, event.tfinger.y * g.drawableH);
            break;
        }
        case SDL_FINGERMOTION: {
            int id = fingerSlot(event.tfinger.fingerId, false);
            if (id >= 0) touch(&IDesktopInputSink::touchMove, id, event.tfinger.x * g.drawableW, event.tfinger.y * g.drawableH);
            break;
        }
        case SDL_FINGERUP: {
            int id = fingerSlot(event.tfinger.fingerId, false);
            // Reached by fingers that never got a slot and by those a pause has already ended.
            if (id < 0) break;
            m_fingers.erase(event.tfinger.fingerId);
            touch(&IDesktopInputSink::touchEnd, id, event.tfinger.x * g.drawableW, event.tfinger.y * g.drawableH);
            break;
        }
        case SDL_KEYDOWN: {
            // Holding a key down acts once, not at the repeat rate.
            if (event.key.repeat) break;
            SDL_Keycode key = event.key.keysym.sym;
            if (key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK) {
                m_sink.backKey();
            } else if (key == SDLK_F11 || (key == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT))) {
                m_sink.toggleFullscreen();
            }
            break;
        }
        default:
            break;
    }
}

void SdlInput::windowEvent(const SDL_WindowEvent& e, const WindowGeometry& g) {
    switch (e.event) {
        case SDL_WINDOWEVENT_CLOSE:
            m_sink.quit();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Passes on the drawable size in pixels, not the window size carried by the event.
            m_sink.resized(g.drawableW, g.drawableH);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            m_focused = false;
            updatePause();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            m_focused = true;
            updatePause();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            m_minimized = true;
            updatePause();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            m_minimized = false;
            updatePause();
            break;
        default:
            break;
    }
}

void SdlInput::updatePause() {
    // Either cause is enough to pause, and both must be gone to resume. Minimising may bring a
    // focus loss as well, but the comparison below lets only the first one through.
    bool shouldPause = !m_focused || m_minimized;
    if (shouldPause == m_paused) return;
    m_paused = shouldPause;
    if (m_paused) {
        // A button or finger held when the window goes away sends no release here: end it
        // where it was last, so its pointer slot is free when the player comes back.
        if (m_mouseDown) m_sink.touchEnd(kMouseId, m_last[kMouseId][0], m_last[kMouseId][1]);
        for (const auto& f : m_fingers) m_sink.touchEnd(f.second, m_last[f.second][0], m_last[f.second][1]);
        m_mouseDown = false;
        // With the held state cleared, a release that arrives after all is ignored instead of
        // ending the pointer twice.
        m_fingers.clear();
        m_sink.pause();
    } else {
        m_sink.resume();
    }
}

}  // namespace Zem
