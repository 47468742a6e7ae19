#pragma once
// The desktop window: an SDL2 window with an OpenGL ES 1.1 context (EGL under X11 or Xvfb),
// resizable, with a fullscreen toggle. It is the GL view's host side: presenting swaps the
// window's buffers.
#include <string>
#include <vector>

#include "engine/services/Services.h"

struct SDL_Window;

namespace Zem {

class SdlWindow : public IGLViewHost {
public:
    SdlWindow() = default;
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Opens the window (width x height in window units) and makes its context current.
    bool create(const std::string& title, int width, int height);
    // Destroys the GL context and makes a new one for the same window, as when a host loses
    // its context. The library's GL objects are gone afterwards.
    bool recreateContext();
    const std::string& error() const { return m_error; }

    SDL_Window* window() const { return m_window; }
    // The size in window units and in pixels (they differ on high-density screens).
    void windowSize(int& width, int& height) const;
    void drawableSize(int& width, int& height) const;
    void toggleFullscreen();
    bool isFullscreen() const;

    // The frame drawn so far (before present), RGBA top row first, and as a PNG.
    std::vector<unsigned char> readPixels(int& width, int& height) const;
    bool savePng(const std::string& path) const;

    void setAnimationInterval(double seconds) override { m_interval = seconds; }
    double animationInterval() const { return m_interval; }
    void present() override;

private:
    bool createContext();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    double m_interval = 1.0 / 30.0;
    std::string m_error;
};

}  // namespace Zem
