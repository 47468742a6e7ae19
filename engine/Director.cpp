/*
 * The design area is fitted into the surface at one uniform scale and centred, and the resulting
 * viewport serves both drawing and the conversion of surface points. A change of either size
 * recomputes it once the view exists. Presenting goes through the view host if there is one,
 * otherwise through EGL.
 */
#include "engine/QuadRenderer.h"
#include "engine/Director.h"

#include <EGL/egl.h>
#include <GLES/gl.h>

#include <algorithm>

#include "engine/services/Services.h"

namespace Zem {

void Director::setFrameSize(int width, int height) {
    m_frameW = width;
    m_frameH = height;
    if (m_hasView) updateViewport();
}

// The frame size should be set first: a zero frame gives scale 0, and convertToDesign divides by
// the scale.
void Director::createGLView(int designWidth, int designHeight) {
    m_designW = designWidth;
    m_designH = designHeight;
    m_hasView = true;
    updateViewport();
}

void Director::updateViewport() {
    if (m_designW <= 0 || m_designH <= 0) return;
    // The smaller ratio makes both sides fit. A 1920x1080 frame with a 480x320 design gives min(4,
    // 3.375) = 3.375, a 1620x1080 viewport and vpX = 150.
    m_scale = std::min(static_cast<float>(m_frameW) / m_designW, static_cast<float>(m_frameH) / m_designH);
    m_vpW = static_cast<int>(m_designW * m_scale);
    m_vpH = static_cast<int>(m_designH * m_scale);
    m_vpX = static_cast<int>((m_frameW - m_vpW) * 0.5f);
    m_vpY = static_cast<int>((m_frameH - m_vpH) * 0.5f);
}

// Points in the side bands fall outside the design range, below 0 or beyond its size; they are not
// clamped.
void Director::convertToDesign(float x, float y, float& outX, float& outY) const {
    outX = (x - m_vpX) / m_scale;
    outY = (y - m_vpY) / m_scale;
}

void Director::setAnimationInterval(double seconds) {
    m_interval = seconds;
    if (IGLViewHost* view = services().view) view->setAnimationInterval(seconds);
}

void Director::setDefaultGLState() {
    // GL's viewport origin is bottom-left; the bands are symmetric, so vpY serves both ways.
    glViewport(m_vpX, m_frameH - m_vpY - m_vpH, m_vpW, m_vpH);
    setGLEnabled(GL_DEPTH_TEST, false);
    setGLEnabled(GL_BLEND, true);
    setGLBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glEnable(GL_TEXTURE_2D);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void Director::present() {
    if (IGLViewHost* view = services().view) {
        view->present();
        // The host has done the swap, so the EGL path must not swap again.
        return;
    }
    EGLDisplay display = eglGetCurrentDisplay();
    EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display != EGL_NO_DISPLAY && surface != EGL_NO_SURFACE) eglSwapBuffers(display, surface);
}

}  // namespace Zem
