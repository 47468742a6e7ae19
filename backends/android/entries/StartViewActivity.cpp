// Native methods of org.tarvel.spyglade.StartViewActivity, the host's new-player view.
#include <jni.h>

#include "backends/android/JniEnv.h"
#include "platform/entries/HostEntries.h"

using namespace Zem;

extern "C" {

// Exported under the JNI name built from the host's package, class and method, so renaming either
// side breaks the link. The string converted from name is a temporary that lasts until the call
// returns.
JNIEXPORT void JNICALL Java_org_tarvel_spyglade_StartViewActivity_nativeStartChoosePlayer(JNIEnv* env, jclass,
                                                                                        jint characterId,
                                                                                        jstring name) {
    StartViewActivity::nativeStartChoosePlayer(characterId, Jni::readHostText(env, name));
}

// Builds a new Java string for the host, which receives it as a local reference.
JNIEXPORT jstring JNICALL Java_org_tarvel_spyglade_StartViewActivity_getPlayerInfoById(JNIEnv* env, jclass,
                                                                                     jint characterId) {
    return Jni::newHostString(env, StartViewActivity::getPlayerInfoById(characterId));
}

}  // extern "C"
