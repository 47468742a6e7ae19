// Native methods of org.tarvel.spyglade.SNSService: the results of the host's share flow.
#include <jni.h>

#include "backends/android/JniEnv.h"
#include "platform/entries/HostEntries.h"

using namespace Zem;

extern "C" {

JNIEXPORT jint JNICALL Java_org_tarvel_spyglade_SNSService_onShareAppOK(JNIEnv*, jclass) {
    return SNSService::onShareAppOK();
}

JNIEXPORT void JNICALL Java_org_tarvel_spyglade_SNSService_onShareScoreOK(JNIEnv*, jclass) {
    SNSService::onShareScoreOK();
}

}  // extern "C"
