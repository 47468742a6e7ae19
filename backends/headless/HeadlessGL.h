#pragma once
// An offscreen OpenGL ES 1.1 context on Mesa's surfaceless EGL platform, with a pbuffer
// surface of the requested size. No display server is needed.
#include <string>
#include <vector>

namespace Zem {

class HeadlessGL {
public:
    HeadlessGL() = default;
    ~HeadlessGL();
    HeadlessGL(const HeadlessGL&) = delete;
    HeadlessGL& operator=(const HeadlessGL&) = delete;

    // Creates the display (once), a context and a surface, and makes them current.
    bool create(int width, int height);
    // Destroys the context and surface (the display stays), as when a host loses its context.
    void destroyContext();
    bool isCurrent() const { return m_context != nullptr; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    const std::string& error() const { return m_error; }

    // The frame as RGBA, top row first.
    std::vector<unsigned char> readPixels() const;
    bool savePng(const std::string& path) const;
    // Ends a frame: waits until it is drawn. A pbuffer swap does not wait for the rasteriser,
    // so a loop of swaps queues frames (and their memory) without bound.
    void present();

private:
    void* m_display = nullptr;
    void* m_config = nullptr;
    void* m_context = nullptr;
    void* m_surface = nullptr;
    int m_width = 0, m_height = 0;
    std::string m_error;
};

}  // namespace Zem
