// Native method of org.tarvel.zem.ZemBitmap through which the host answers a text request:
//   public static native void nativeInitTextBitmap(int width, int height, byte[] rgba,
//                                                  int textWidth, int textHeight);
// The host calls it from inside its createTextBitmapAddColor(String text, String font,
// int size, int red, int green, int blue, int alignment, int boxWidth, int boxHeight,
// int flag), on the same thread, before that method returns: `rgba` holds width x height
// pixels, four bytes each (red, green, blue, alpha, colour premultiplied by alpha), top row
// first; textWidth and textHeight are the text's own size in the same pixels. A host that
// cannot draw the text does not call it.
#include <jni.h>

#include "app/Entries.h"
#include "engine/services/HostTextRasterizer.h"

extern "C" JNIEXPORT void JNICALL Java_org_tarvel_zem_ZemBitmap_nativeInitTextBitmap(JNIEnv* env, jclass,
                                                                                     jint width, jint height,
                                                                                     jbyteArray rgba,
                                                                                     jint textWidth,
                                                                                     jint textHeight) {
    if (!rgba) return;
    const jsize length = env->GetArrayLength(rgba);
    jbyte* bytes = env->GetByteArrayElements(rgba, nullptr);
    if (!bytes) return;  // out of memory: an exception is pending for the host
    nativeInitTextBitmap(width, height, reinterpret_cast<const unsigned char*>(bytes), static_cast<size_t>(length),
                         textWidth, textHeight);
    env->ReleaseByteArrayElements(rgba, bytes, JNI_ABORT);
}
