// Native methods of org.tarvel.zem.ZemBitmap: the report of a padded texture the host made
// in createNPOTBitmapImage, and the bitmap of a text the host drew in createTextBitmapAddColor.
#include <jni.h>

#include <vector>

#include "app/Entries.h"
#include "platform/HostTextRasterizer.h"

extern "C" {

JNIEXPORT void JNICALL Java_org_tarvel_zem_ZemBitmap_nativeGenerateTexture(JNIEnv*, jclass, jint texWidth,
                                                                          jint texHeight, jint width, jint height,
                                                                          jint texId) {
    nativeGenerateTexture(texWidth, texHeight, width, height, texId);
}

// rgba: premultiplied RGBA bytes, top row first.
JNIEXPORT void JNICALL Java_org_tarvel_zem_ZemBitmap_nativeInitTextBitmap(JNIEnv* env, jclass, jint width,
                                                                         jint height, jbyteArray rgba,
                                                                         jint textWidth, jint textHeight) {
    std::vector<unsigned char> bytes;
    if (rgba) {
        bytes.resize(static_cast<size_t>(env->GetArrayLength(rgba)));
        if (!bytes.empty())
            env->GetByteArrayRegion(rgba, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<jbyte*>(bytes.data()));
    }
    nativeInitTextBitmap(width, height, bytes.empty() ? nullptr : bytes.data(), bytes.size(), textWidth, textHeight);
}

}  // extern "C"
