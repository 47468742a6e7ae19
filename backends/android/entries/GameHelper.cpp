// Native methods of org.tarvel.spyglade.GameHelper: texts and sounds for the host's screens.
#include <jni.h>

#include "backends/android/JniEnv.h"
#include "platform/entries/HostEntries.h"

using namespace Zem;

extern "C" {

// A null key reaches the lookup as "", because readHostText maps null to an empty string. The Java
// caller receives null if the result string cannot be built.
JNIEXPORT jstring JNICALL Java_org_tarvel_spyglade_GameHelper_getLocaleString(JNIEnv* env, jclass, jstring key) {
    return Jni::newHostString(env, GameHelper::getLocaleString(Jni::readHostText(env, key)));
}

JNIEXPORT jstring JNICALL Java_org_tarvel_spyglade_GameHelper_getLocaleResPath(JNIEnv* env, jclass, jstring file) {
    return Jni::newHostString(env, GameHelper::getLocaleResPath(Jni::readHostText(env, file)));
}

// The id is passed on as it came, with no range check at this level.
JNIEXPORT void JNICALL Java_org_tarvel_spyglade_GameHelper_playSoundEffectId(JNIEnv*, jclass, jint soundId) {
    GameHelper::playSoundEffectId(soundId);
}

}  // extern "C"
