// Native methods of org.tarvel.spyglade.GameLogicJNI: the coin transactions of the host's store
// and character screens.
#include <jni.h>

#include "backends/android/JniEnv.h"
#include "platform/entries/HostEntries.h"

using namespace Zem;

extern "C" {

JNIEXPORT jint JNICALL Java_org_tarvel_spyglade_GameLogicJNI_obic(JNIEnv*, jclass, jint i) {
    return GameLogicJNI::obic(i);
}

JNIEXPORT jint JNICALL Java_org_tarvel_spyglade_GameLogicJNI_oupc(JNIEnv*, jclass, jint i) {
    return GameLogicJNI::oupc(i);
}

JNIEXPORT jint JNICALL Java_org_tarvel_spyglade_GameLogicJNI_osubc(JNIEnv*, jclass, jint type) {
    return GameLogicJNI::osubc(type);
}

JNIEXPORT jint JNICALL Java_org_tarvel_spyglade_GameLogicJNI_ofcbc(JNIEnv*, jclass, jint characterId) {
    return GameLogicJNI::ofcbc(characterId);
}

}  // extern "C"
