// Native methods of org.tarvel.zem.ZemGameRenderer, the host's renderer view. All are
// static natives called on the host's render thread.
#include <jni.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Entries.h"
#include "backends/android/JniEnv.h"

namespace {

// The three parallel arrays of a multi-pointer event; the shortest one bounds the count.
struct Pointers {
    // Copies owned by this object, so no Java array stays pinned and nothing has to be released.
    // They last as long as the Pointers object does.
    std::vector<jint> ids;
    std::vector<jfloat> xs, ys;
    // Number of entries valid in all three vectors; it stays 0 when an array is missing.
    int count = 0;

    // A null array leaves the vectors empty, so the event goes on with a count of 0. Otherwise the
    // smallest length wins: ids of 3, xs of 2 and ys of 3 give n = 2, and the third id is ignored.
    // That bound keeps each region copy inside its array, where a longer one would raise a Java
    // exception.
    Pointers(JNIEnv* env, jintArray idArray, jfloatArray xArray, jfloatArray yArray) {
        if (!idArray || !xArray || !yArray) return;
        jsize n = env->GetArrayLength(idArray);
        n = std::min(n, env->GetArrayLength(xArray));
        n = std::min(n, env->GetArrayLength(yArray));
        ids.resize(static_cast<size_t>(n));
        xs.resize(static_cast<size_t>(n));
        ys.resize(static_cast<size_t>(n));
        // With n = 0 there is nothing to copy and data() may be null, so the JNI calls are
        // skipped.
        if (n > 0) {
            env->GetIntArrayRegion(idArray, 0, n, ids.data());
            env->GetFloatArrayRegion(xArray, 0, n, xs.data());
            env->GetFloatArrayRegion(yArray, 0, n, ys.data());
        }
        count = n;
    }
};

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_org_tarvel_zem_ZemGameRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    nativeInit(width, height);
}

JNIEXPORT void JNICALL Java_org_tarvel_zem_ZemGameRenderer_nativeRender(JNIEnv*, jclass) { nativeRender(); }

JNIEXPORT void JNICALL Java_org_tarvel_zem_ZemGameRenderer_nativeOnPause(JNIEnv*, jclass) { nativeOnPause(); }

JNIEXPORT void JNICALL Java_org_tarvel_zem_ZemGameRenderer_nativeOnResume(JNIEnv*, jclass) { nativeOnResume(); }

JNIEXPORT void JNICALL Java_org_tarvel_zem_ZemGameRenderer_nativeTouchesBegin(JNIEnv*, jclass, jint id, jfloat x,
                                                                             jfloat y) {
    nativeTouchesBegin(id, x, y);
}

JNIEXPORT void JNICALL Java_org_tarvel_zem_ZemGameRenderer_nativeTouchesEnd(JNIEnv*, jclass, jint id, jfloat x,
                                                                           jfloat y) {
    nativeTouchesEnd(id, x, y);
}

JNIEXPORT void JNICALL Java_org_tarvel_zem_ZemGameRenderer_nativeTouchesMove(JNIEnv* env, jclass, jintArray ids,
                                                                            jfloatArray xs, jfloatArray ys) {
    // p must outlive the call below, which receives bare pointers into its vectors. Entry i of
    // ids, xs and ys describes one pointer.
    Pointers p(env, ids, xs, ys);
    nativeTouchesMove(p.ids.data(), p.xs.data(), p.ys.data(), p.count);
}

JNIEXPORT void JNICALL Java_org_tarvel_zem_ZemGameRenderer_nativeTouchesCancel(JNIEnv* env, jclass, jintArray ids,
                                                                              jfloatArray xs, jfloatArray ys) {
    // Same copying and bounding as for a move; the pointers are valid until this function returns.
    Pointers p(env, ids, xs, ys);
    nativeTouchesCancel(p.ids.data(), p.xs.data(), p.ys.data(), p.count);
}

JNIEXPORT jboolean JNICALL Java_org_tarvel_zem_ZemGameRenderer_nativeKeyDown(JNIEnv*, jclass, jint keyCode) {
    // Maps the engine's answer onto the two values a Java boolean may hold.
    return nativeKeyDown(keyCode) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_org_tarvel_zem_ZemGameRenderer_nativeInsertText(JNIEnv* env, jclass, jstring text) {
    // Held in a local so that the pointer from c_str() stays valid during the call; it dangles
    // once this function returns.
    std::string s = Zem::Jni::readHostString(env, text);
    nativeInsertText(s.c_str());
}

JNIEXPORT void JNICALL Java_org_tarvel_zem_ZemGameRenderer_nativeDeleteBackward(JNIEnv*, jclass) {
    nativeDeleteBackward();
}

JNIEXPORT jstring JNICALL Java_org_tarvel_zem_ZemGameRenderer_nativeGetContentText(JNIEnv* env, jclass) {
    const char* text = nativeGetContentText();
    // A null text reaches the host as a Java null, distinct from an empty string.
    return text ? Zem::Jni::newHostString(env, text) : nullptr;
}

JNIEXPORT void JNICALL Java_org_tarvel_zem_ZemGameRenderer_swapBuffers(JNIEnv*, jclass) { swapBuffers(); }

}  // extern "C"
