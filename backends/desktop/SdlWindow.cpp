#include "backends/desktop/SdlWindow.h"

#include <GLES/gl.h>
#include <SDL.h>

#include <cstring>

#include "backends/common/PngWriter.h"

namespace Zem {

SdlWindow::~SdlWindow() {
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    // The video subsystem stays up until the process ends: shutting it down unloads the GL
    // and X libraries SDL loaded, and with them what Mesa still holds, for nothing.
}

bool SdlWindow::create(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        m_error = std::string("no video: ") + SDL_GetError();
        return false;
    }
    // Without a display SDL falls back to drivers that show nothing; a window nobody can see
    // is only what was asked for when SDL_VIDEODRIVER names one of them.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (!asked || !*asked) && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        m_error = std::string("no display (SDL found only its '") + driver + "' video driver)";
        return false;
    }
    platformLog(LogPriority::Info, "host", "window %dx%d on SDL's %s video driver", width, height,
                driver ? driver : "?");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
    // Loaded once and kept, like the subsystem: destroying the last window would unload it.
    static bool glLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)glLoaded;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window) {
        m_error = std::string("no window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return createContext();
}

bool SdlWindow::createContext() {
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        m_error = std::string("no OpenGL ES 1.1 context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(m_window, m_context);
    // The host paces frames itself at the animation interval.
    SDL_GL_SetSwapInterval(0);
    return true;
}

bool SdlWindow::recreateContext() {
    if (!m_window) return false;
    if (m_context) {
        SDL_GL_MakeCurrent(m_window, nullptr);
        SDL_GL_DeleteContext(m_context);
        m_context = nullptr;
    }
    return createContext();
}

void SdlWindow::windowSize(int& width, int& height) const {
    width = height = 0;
    if (m_window) SDL_GetWindowSize(m_window, &width, &height);
}

void SdlWindow::drawableSize(int& width, int& height) const {
    width = height = 0;
    if (m_window) SDL_GL_GetDrawableSize(m_window, &width, &height);
}

bool SdlWindow::isFullscreen() const {
    return m_window && (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::toggleFullscreen() {
    if (m_window) SDL_SetWindowFullscreen(m_window, isFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

std::vector<unsigned char> SdlWindow::readPixels(int& width, int& height) const {
    drawableSize(width, height);
    std::vector<unsigned char> bottomUp(static_cast<size_t>(width) * height * 4);
    if (!m_context || bottomUp.empty()) return bottomUp;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<unsigned char> topDown(bottomUp.size());
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) std::memcpy(&topDown[y * row], &bottomUp[(height - 1 - y) * row], row);
    return topDown;
}

bool SdlWindow::savePng(const std::string& path) const {
    int width, height;
    std::vector<unsigned char> rgba = readPixels(width, height);
    return !rgba.empty() && writePngRGBA(path, width, height, rgba);
}

void SdlWindow::present() {
    if (m_window && m_context) SDL_GL_SwapWindow(m_window);
}

}  // namespace Zem
