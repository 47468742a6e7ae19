/*
 * Supplies the game's service objects on a Java VM and installs them when the library is loaded.
 * JNI_OnLoad first caches the VM and classes, then installJniServices stores pointers to
 * function-local statics in the shared Services record. The message box and frame interval travel
 * through the host bridge by way of hostCallVoid, while the locale is read with direct JNI calls
 * and presenting goes straight to EGL. Off Android, files come from folders chosen by system
 * properties, with environment-based defaults.
 */
#include "backends/android/JniServices.h"

#include <EGL/egl.h>

#include <cstdlib>
#include <memory>

#include "backends/android/JniEnv.h"
#include "backends/android/JniHostBridge.h"
#include "backends/android/JniLog.h"
#include "engine/services/HostBridge.h"
#include "engine/services/HostTextRasterizer.h"
#ifdef __ANDROID__
#include "backends/android/AndroidAssets.h"
#else
#include "backends/common/DirectoryFileSystem.h"
#include "backends/common/ImageDecoders.h"
#endif

namespace Zem {

int languageOfLocale(const std::string& locale) {
    // The third character must be a separator or absent, so "zho" is not taken for Chinese. An
    // empty name fails the prefix test and gives 0.
    if (locale.compare(0, 2, "zh") != 0 || (locale.size() > 2 && locale[2] != '_' && locale[2] != '-')) return 0;
    // Looks for these tags anywhere in the name: "zh_TW" gives 2, and "zh_CN" matches none and
    // gives 1.
    for (const char* t : {"TW", "HK", "MO", "Hant"})
        if (locale.find(t) != std::string::npos) return 2;
    return 1;
}

// Asks Java for Locale.getDefault().toString() and maps the text. If a step fails the name stays
// empty, which languageOfLocale turns into 0.
int JniSystem::currentLanguage() {
    JNIEnv* env = Jni::env();
    if (!env || env->PushLocalFrame(4) != 0) return 0;
    std::string name;
    jclass locale = env->FindClass("java/util/Locale");
    if (locale) {
        jmethodID getDefault = env->GetStaticMethodID(locale, "getDefault", "()Ljava/util/Locale;");
        jmethodID toString = env->GetMethodID(locale, "toString", "()Ljava/lang/String;");
        jobject current = getDefault ? env->CallStaticObjectMethod(locale, getDefault) : nullptr;
        if (current && toString && !env->ExceptionCheck()) {
            jobject text = env->CallObjectMethod(current, toString);
            if (!env->ExceptionCheck()) name = Jni::readHostString(env, static_cast<jstring>(text));
        }
    }
    Jni::clearException(env, "Locale.getDefault");
    env->PopLocalFrame(nullptr);
    return languageOfLocale(name);
}

void JniSystem::showMessageBox(const char* title, const char* message) {
    // Null pointers become empty strings, since a std::string cannot be built from null.
    hostCallVoid(HOST_ACTIVITY, "showMessageBox", "(Ljava/lang/String;Ljava/lang/String;)V",
                 {HostValue::ofString(title ? title : ""), HostValue::ofString(message ? message : "")});
}

void JniGLView::setAnimationInterval(double seconds) {
    // The seconds are narrowed to float for HostValue; the "D" in the signature makes the bridge
    // widen them to a Java double again.
    hostCallVoid(HOST_RENDERER, "setAnimationInterval", "(D)V", {HostValue::ofFloat(static_cast<float>(seconds))});
}

void JniGLView::present() {
    // EGL's current display and surface belong to the calling thread, so this swaps only on a
    // thread where a surface is current; elsewhere it does nothing.
    EGLDisplay display = eglGetCurrentDisplay();
    EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display != EGL_NO_DISPLAY && surface != EGL_NO_SURFACE) eglSwapBuffers(display, surface);
}

#ifndef __ANDROID__
// An unset property comes back as a null reference, which readHostString turns into "", so unset
// and empty look alike to the caller.
static std::string systemProperty(JNIEnv* env, const char* key) {
    std::string value;
    if (env->PushLocalFrame(4) != 0) return value;
    jclass system = env->FindClass("java/lang/System");
    jmethodID get = system ? env->GetStaticMethodID(system, "getProperty", "(Ljava/lang/String;)Ljava/lang/String;")
                           : nullptr;
    jstring k = env->NewStringUTF(key);
    if (get && k) {
        jobject v = env->CallStaticObjectMethod(system, get, k);
        if (!env->ExceptionCheck()) value = Jni::readHostString(env, static_cast<jstring>(v));
    }
    Jni::clearException(env, "System.getProperty");
    env->PopLocalFrame(nullptr);
    return value;
}

static std::string defaultDataDir() {
    // A variable that is set but empty counts as unset. With only HOME=/home/u the result is
    // /home/u/.local/share/spyglade.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/spyglade";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/spyglade";
    return "spyglade-data";
}
#endif

void installJniServices(JNIEnv* env) {
    // Static storage keeps these objects alive after the function returns, as Services holds plain
    // pointers to them.
    static JniLogSink log;
    static JniHostBridge bridge;
    static JniSystem system;
    static JniGLView view;
    static HostTextRasterizer text;  // the host's bitmap class draws texts
    Services& s = services();
    s.log = &log;
    s.host = &bridge;
    s.system = &system;
    s.view = &view;
    s.text = &text;
#ifdef __ANDROID__
    (void)env;
    s.files = &androidAssets();  // filled in by ZemGameActivity.nativeSetAssetManager
#else
    std::string assets = systemProperty(env, "zem.assets");
    std::string data = systemProperty(env, "zem.data");
    static std::unique_ptr<DirectoryFileSystem> files;
    // A second install would replace the previous object, so s.files is set again right after.
    files = std::make_unique<DirectoryFileSystem>(assets.empty() ? "assets" : assets,
                                                  data.empty() ? defaultDataDir() : data);
    s.files = files.get();
    s.images = defaultImageDecoder();
#endif
    // Not here yet: image decoding on a device, and an audio player (a JVM off Android
    // plays no sound).
}

}  // namespace Zem

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    void* e = nullptr;
    // Returning JNI_ERR makes the VM reject the library, so System.loadLibrary fails in Java.
    if (vm->GetEnv(&e, JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    JNIEnv* env = static_cast<JNIEnv*>(e);
    // Goes before the services, so the VM, String constructor and host classes are ready when the
    // bridge is published.
    Zem::Jni::onLoad(vm, env);
    Zem::installJniServices(env);
    return JNI_VERSION_1_6;
}
