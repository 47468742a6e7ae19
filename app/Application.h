#pragma once
// The application object: created by the first nativeInit and kept for the life of the
// process. It launches the game and reacts to background, foreground and the back key.
#include "engine/Singleton.h"

namespace Zem {

class Application : public Singleton<Application> {
public:
    // initConst, then the launch.
    void run();
    void applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    void onBackKeyDown();

private:
    bool m_launched = false;
};

}  // namespace Zem
