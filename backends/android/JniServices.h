#pragma once
// The services the JNI library gives the game: its log, the host bridge, files, device facts
// and the GL view's side of the host. Installed by JNI_OnLoad.
#include <jni.h>

#include <string>

#include "engine/services/Services.h"

namespace Zem {

// Device facts from the VM: the default locale, and the engine activity's message box.
class JniSystem : public ISystem {
public:
    // 0 English, 1 simplified Chinese (zh, zh_CN, zh_SG, zh_Hans), 2 traditional (zh_TW, zh_HK, zh_MO, zh_Hant).
    int currentLanguage() override;
    // ZemGameActivity.showMessageBox(String title, String message).
    void showMessageBox(const char* title, const char* message) override;
};
// The language number of a Java locale name such as "zh_TW" or "en_US".
int languageOfLocale(const std::string& locale);

// The renderer view's side of the director: the frame pace goes to
// ZemGameRenderer.setAnimationInterval(double); presenting swaps the current EGL surface.
class JniGLView : public IGLViewHost {
public:
    void setAnimationInterval(double seconds) override;
    void present() override;
};

// Where packaged resources and the writable directory are. Off Android they are folders
// named by the system properties "zem.assets" and "zem.data" (defaults "assets" and the
// user's data folder, $XDG_DATA_HOME/spyglade or ~/.local/share/spyglade).
void installJniServices(JNIEnv* env);

}  // namespace Zem
