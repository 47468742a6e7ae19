// Native methods of org.tarvel.zem.ZemBitmap: the report of a padded texture the host made
// in createNPOTBitmapImage (the text answer is in ZemBitmapText.cpp).
#include <jni.h>

#include "app/Entries.h"

extern "C" {

JNIEXPORT void JNICALL Java_org_tarvel_zem_ZemBitmap_nativeGenerateTexture(JNIEnv*, jclass, jint texWidth,
                                                                          jint texHeight, jint width, jint height,
                                                                          jint texId) {
    nativeGenerateTexture(texWidth, texHeight, width, height, texId);
}

}  // extern "C"
