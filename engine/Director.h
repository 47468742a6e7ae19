#pragma once
// The director and its GL view: the surface ("frame") size, the design size scaled
// uniformly and centred on it, the animation interval, pause and resume.
#include "engine/Singleton.h"

namespace Zem {

class Director : public Singleton<Director> {
public:
    bool hasGLView() const { return m_hasView; }
    void setFrameSize(int width, int height);
    // Creates the GL view for the design size and makes it the director's view.
    void createGLView(int designWidth, int designHeight);

    int frameWidth() const { return m_frameW; }
    int frameHeight() const { return m_frameH; }
    int designWidth() const { return m_designW; }
    int designHeight() const { return m_designH; }
    float scale() const { return m_scale; }
    int viewportX() const { return m_vpX; }
    int viewportY() const { return m_vpY; }
    int viewportWidth() const { return m_vpW; }
    int viewportHeight() const { return m_vpH; }

    // Surface pixels (origin top-left) to design units (origin top-left, not flipped).
    void convertToDesign(float x, float y, float& outX, float& outY) const;

    void setAnimationInterval(double seconds);
    double animationInterval() const { return m_interval; }
    void startAnimation() { m_running = true; }
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }
    bool isRunning() const { return m_running; }

    // The platform's default GL state: viewport, blending (premultiplied), no depth test.
    void setDefaultGLState();
    // Presents the frame now (the host's swap, or the current EGL surface's).
    static void present();

private:
    void updateViewport();

    bool m_hasView = false;
    int m_frameW = 0, m_frameH = 0;
    int m_designW = 0, m_designH = 0;
    float m_scale = 1.0f;
    int m_vpX = 0, m_vpY = 0, m_vpW = 0, m_vpH = 0;
    double m_interval = 1.0 / 60.0;
    bool m_running = false;
    bool m_paused = false;
};

}  // namespace Zem
