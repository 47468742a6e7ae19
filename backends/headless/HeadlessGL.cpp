/*
 * Draws OpenGL ES 1.1 into an offscreen pbuffer and hands the result back as pixels or a PNG. The
 * display and config are set up by the first successful create() and reused by later calls, while
 * the context and surface are replaced on each call. A non-null m_context marks a usable target:
 * readPixels(), present() and destroyContext() test it before touching GL or EGL. Read a frame
 * after drawing it, from the thread that holds the context.
 */
#include "backends/headless/HeadlessGL.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES/gl.h>

#include <cstring>

#include "backends/common/PngWriter.h"

namespace Zem {

HeadlessGL::~HeadlessGL() {
    // The display is left initialised: eglTerminate leaks inside Mesa and the process ends soon.
    destroyContext();
}

static EGLDisplay openSurfacelessDisplay() {
    // An extension entry point has to be looked up at run time. If it is absent or yields no
    // display, the default display is tried instead.
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    EGLDisplay display = EGL_NO_DISPLAY;
    if (getPlatformDisplay) display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    return display;
}

bool HeadlessGL::create(int width, int height) {
    // The old context goes first, so a repeated call, for example with a new size, does not leak
    // it.
    destroyContext();
    m_width = width;
    m_height = height;
    if (!m_display) {
        EGLDisplay display = openSurfacelessDisplay();
        EGLint major = 0, minor = 0;
        if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
            m_error = "no EGL display (surfaceless platform)";
            return false;
        }
        eglBindAPI(EGL_OPENGL_ES_API);
        const EGLint attribs[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES_BIT,
                                  EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                                  EGL_DEPTH_SIZE, 16, EGL_STENCIL_SIZE, 8, EGL_NONE};
        EGLConfig configs[64];
        EGLint count = 0;
        eglChooseConfig(display, attribs, configs, 64, &count);
        // The list starts with 10/10/10/2 configs: take exactly 8/8/8/8.
        for (EGLint i = 0; i < count && !m_config; ++i) {
            EGLint r, g, b, a;
            eglGetConfigAttrib(display, configs[i], EGL_RED_SIZE, &r);
            eglGetConfigAttrib(display, configs[i], EGL_GREEN_SIZE, &g);
            eglGetConfigAttrib(display, configs[i], EGL_BLUE_SIZE, &b);
            eglGetConfigAttrib(display, configs[i], EGL_ALPHA_SIZE, &a);
            if (r == 8 && g == 8 && b == 8 && a == 8) m_config = configs[i];
        }
        if (!m_config) {
            m_error = "no RGBA8888 EGL config";
            return false;
        }
        // Stored only once a config is found, so a non-null m_display implies a valid m_config,
        // and a failed setup is tried again by the next create().
        m_display = display;
    }
    const EGLint ctxAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 1, EGL_NONE};
    EGLContext ctx = eglCreateContext(m_display, m_config, EGL_NO_CONTEXT, ctxAttribs);
    if (ctx == EGL_NO_CONTEXT) {
        m_error = "eglCreateContext failed";
        return false;
    }
    const EGLint pbAttribs[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(m_display, m_config, pbAttribs);
    if (surface == EGL_NO_SURFACE) {
        eglDestroyContext(m_display, ctx);
        m_error = "eglCreatePbufferSurface failed";
        return false;
    }
    if (!eglMakeCurrent(m_display, surface, surface, ctx)) {
        eglDestroySurface(m_display, surface);
        eglDestroyContext(m_display, ctx);
        m_error = "eglMakeCurrent failed";
        return false;
    }
    // The members are set only after every step has succeeded. Each failure above frees what this
    // call made, so m_context stays null and isCurrent() reports false.
    m_context = ctx;
    m_surface = surface;
    return true;
}

void HeadlessGL::destroyContext() {
    if (!m_display || !m_context) return;
    // Unbind first: EGL defers the destruction of a context or surface while it is still current.
    eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroySurface(m_display, m_surface);
    eglDestroyContext(m_display, m_context);
    m_context = nullptr;
    m_surface = nullptr;
}

std::vector<unsigned char> HeadlessGL::readPixels() const {
    std::vector<unsigned char> bottomUp(static_cast<size_t>(m_width) * m_height * 4);
    // Without a context the caller still gets a full-size buffer, all zero bytes.
    if (!m_context) return bottomUp;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<unsigned char> topDown(bottomUp.size());
    const size_t row = static_cast<size_t>(m_width) * 4;
    // GL returns the bottom row first, so the rows are swapped end for end: with a height of 320,
    // output row 0 comes from row 319.
    for (int y = 0; y < m_height; ++y)
        std::memcpy(&topDown[y * row], &bottomUp[(m_height - 1 - y) * row], row);
    return topDown;
}

bool HeadlessGL::savePng(const std::string& path) const {
    return writePngRGBA(path, m_width, m_height, readPixels());
}

void HeadlessGL::present() {
    if (m_context) glFinish();
}

}  // namespace Zem
