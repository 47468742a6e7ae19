// Native methods of org.tarvel.spyglade.NativeInfo for the host's match transport: a match
// was formed, a message arrived from a peer, a peer left. No C++ exception may leave them (the
// JVM would end the process), and the byte array is read within its own length whatever
// count the host passes.
#include <jni.h>

#include <algorithm>
#include <exception>
#include <vector>

#include "app/MatchEntries.h"
#include "engine/services/Services.h"

namespace {

template <typename F>
void guarded(const char* entry, F f) {
    try {
        f();
    } catch (const std::exception& e) {
        Zem::platformLog(Zem::LogPriority::Error, "main", "%s: %s", entry, e.what());
    } catch (...) {
        Zem::platformLog(Zem::LogPriority::Error, "main", "%s: unexpected exception", entry);
    }
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_org_tarvel_spyglade_NativeInfo_onStartMatch(JNIEnv*, jclass) {
    guarded("onStartMatch", [] { nativeOnStartMatch(); });
}

JNIEXPORT void JNICALL Java_org_tarvel_spyglade_NativeInfo_receiveData(JNIEnv* env, jclass, jbyteArray data,
                                                                       jint length, jint sender) {
    if (!data || length <= 0) return;
    const jsize size = std::min<jsize>(env->GetArrayLength(data), length);
    if (size <= 0) return;
    std::vector<unsigned char> bytes(static_cast<size_t>(size));
    env->GetByteArrayRegion(data, 0, size, reinterpret_cast<jbyte*>(bytes.data()));
    guarded("receiveData", [&] { nativeReceiveData(bytes.data(), size, length, sender); });
}

JNIEXPORT void JNICALL Java_org_tarvel_spyglade_NativeInfo_onPlayerDisconnect(JNIEnv*, jclass, jint player) {
    guarded("onPlayerDisconnect", [player] { nativeOnPlayerDisconnect(player); });
}

}  // extern "C"
