// Native methods of org.tarvel.zem.ZemGameActivity: the answers of the custom alert box
// shown by showCustomMessageBox.
#include <jni.h>

#include "app/Entries.h"

extern "C" {

JNIEXPORT void JNICALL Java_org_tarvel_zem_ZemGameActivity_nativeOnCustomDialogBtnOK(JNIEnv*, jclass) {
    nativeOnCustomDialogBtnOK();
}

JNIEXPORT void JNICALL Java_org_tarvel_zem_ZemGameActivity_nativeOnCustomDialogBtnCancel(JNIEnv*, jclass) {
    nativeOnCustomDialogBtnCancel();
}

}  // extern "C"
