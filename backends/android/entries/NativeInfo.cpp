// Native methods of org.tarvel.spyglade.NativeInfo: the record and store queries of the host's
// screens, the coins it grants and its maintenance calls (the match transport's two entries
// are with the match kit).
#include <jni.h>

#include "backends/android/JniEnv.h"
#include "platform/entries/HostEntries.h"

using namespace Zem;

extern "C" {

// The VM finds this function by its exported name, built from package, class and method, so
// renaming either side alone ends in an UnsatisfiedLinkError. The returned string is a local
// reference that the VM releases after handing it to Java, so nothing is freed here. It is null
// when newHostString fails.
JNIEXPORT jstring JNICALL Java_org_tarvel_spyglade_NativeInfo_getName(JNIEnv* env, jclass) {
    return Jni::newHostString(env, NativeInfo::getName());
}

JNIEXPORT jstring JNICALL Java_org_tarvel_spyglade_NativeInfo_getLevel(JNIEnv* env, jclass) {
    return Jni::newHostString(env, NativeInfo::getLevel());
}

JNIEXPORT jstring JNICALL Java_org_tarvel_spyglade_NativeInfo_getMissions(JNIEnv* env, jclass) {
    return Jni::newHostString(env, NativeInfo::getMissions());
}

// Plain numbers need no JNIEnv, which is why that parameter is unnamed here and in the other
// integer getters.
JNIEXPORT jint JNICALL Java_org_tarvel_spyglade_NativeInfo_getLevelNum(JNIEnv*, jclass) {
    return NativeInfo::getLevelNum();
}

JNIEXPORT jint JNICALL Java_org_tarvel_spyglade_NativeInfo_getExp(JNIEnv*, jclass) {
    return NativeInfo::getExp();
}

JNIEXPORT jint JNICALL Java_org_tarvel_spyglade_NativeInfo_getCoin(JNIEnv*, jclass) {
    return NativeInfo::getCoin();
}

JNIEXPORT jint JNICALL Java_org_tarvel_spyglade_NativeInfo_getIconId(JNIEnv*, jclass) {
    return NativeInfo::getIconId();
}

JNIEXPORT jint JNICALL Java_org_tarvel_spyglade_NativeInfo_getLanguage(JNIEnv*, jclass) {
    return NativeInfo::getLanguage();
}

JNIEXPORT jint JNICALL Java_org_tarvel_spyglade_NativeInfo_getEyeItem(JNIEnv*, jclass) {
    return NativeInfo::getEyeItem();
}

JNIEXPORT jint JNICALL Java_org_tarvel_spyglade_NativeInfo_getTimeItem(JNIEnv*, jclass) {
    return NativeInfo::getTimeItem();
}

JNIEXPORT jint JNICALL Java_org_tarvel_spyglade_NativeInfo_getCleanItem(JNIEnv*, jclass) {
    return NativeInfo::getCleanItem();
}

JNIEXPORT jint JNICALL Java_org_tarvel_spyglade_NativeInfo_getBombItem(JNIEnv*, jclass) {
    return NativeInfo::getBombItem();
}

JNIEXPORT jint JNICALL Java_org_tarvel_spyglade_NativeInfo_getRestartItem(JNIEnv*, jclass) {
    return NativeInfo::getRestartItem();
}

JNIEXPORT jint JNICALL Java_org_tarvel_spyglade_NativeInfo_getEndlessNum(JNIEnv*, jclass) {
    return NativeInfo::getEndlessNum();
}

JNIEXPORT jint JNICALL Java_org_tarvel_spyglade_NativeInfo_getUnlockSize(JNIEnv*, jclass) {
    return NativeInfo::getUnlockSize();
}

// The index goes through unchecked, so the range that getUnlockSize suggests is not enforced at
// this level.
JNIEXPORT jint JNICALL Java_org_tarvel_spyglade_NativeInfo_getUnlockId(JNIEnv*, jclass, jint i) {
    return NativeInfo::getUnlockId(i);
}

// jboolean is an 8-bit integer, so the C++ bool is mapped explicitly to JNI_TRUE or JNI_FALSE, as
// in the item queries further down.
JNIEXPORT jboolean JNICALL Java_org_tarvel_spyglade_NativeInfo_isNew(JNIEnv*, jclass) {
    return NativeInfo::isNew() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jstring JNICALL Java_org_tarvel_spyglade_NativeInfo_getSkillName(JNIEnv* env, jclass, jint type) {
    return Jni::newHostString(env, NativeInfo::getSkillName(type));
}

// The cost travels as text, so the Java declaration must return String, unlike getSkillLevel,
// which returns int.
JNIEXPORT jstring JNICALL Java_org_tarvel_spyglade_NativeInfo_getSkillCostCoin(JNIEnv* env, jclass, jint type) {
    return Jni::newHostString(env, NativeInfo::getSkillCostCoin(type));
}

JNIEXPORT jstring JNICALL Java_org_tarvel_spyglade_NativeInfo_getSkillDescription(JNIEnv* env, jclass, jint type) {
    return Jni::newHostString(env, NativeInfo::getSkillDescription(type));
}

JNIEXPORT jint JNICALL Java_org_tarvel_spyglade_NativeInfo_getSkillLevel(JNIEnv*, jclass, jint type) {
    return NativeInfo::getSkillLevel(type);
}

// Takes a character id, whereas getSkillDescription takes a skill type. Both are plain ints in
// Java, so the compiler cannot catch a mix-up.
JNIEXPORT jstring JNICALL Java_org_tarvel_spyglade_NativeInfo_getPlayerDescription(JNIEnv* env, jclass, jint characterId) {
    return Jni::newHostString(env, NativeInfo::getPlayerDescription(characterId));
}

JNIEXPORT jstring JNICALL Java_org_tarvel_spyglade_NativeInfo_getSkillDescriptionByPlayer(JNIEnv* env, jclass, jint characterId) {
    return Jni::newHostString(env, NativeInfo::getSkillDescriptionByPlayer(characterId));
}

// This and the item queries after it take an item index and forward it unchanged.
JNIEXPORT jstring JNICALL Java_org_tarvel_spyglade_NativeInfo_getItemFileName(JNIEnv* env, jclass, jint i) {
    return Jni::newHostString(env, NativeInfo::getItemFileName(i));
}

JNIEXPORT jstring JNICALL Java_org_tarvel_spyglade_NativeInfo_getItemBgFileName(JNIEnv* env, jclass, jint i) {
    return Jni::newHostString(env, NativeInfo::getItemBgFileName(i));
}

JNIEXPORT jstring JNICALL Java_org_tarvel_spyglade_NativeInfo_getItemAlreadyDoneFileName(JNIEnv* env, jclass, jint i) {
    return Jni::newHostString(env, NativeInfo::getItemAlreadyDoneFileName(i));
}

// Returned as a string, so the host gets display text rather than a number to calculate with.
JNIEXPORT jstring JNICALL Java_org_tarvel_spyglade_NativeInfo_getItemCoinString(JNIEnv* env, jclass, jint i) {
    return Jni::newHostString(env, NativeInfo::getItemCoinString(i));
}

JNIEXPORT jstring JNICALL Java_org_tarvel_spyglade_NativeInfo_getItemNumString(JNIEnv* env, jclass, jint i) {
    return Jni::newHostString(env, NativeInfo::getItemNumString(i));
}

JNIEXPORT jstring JNICALL Java_org_tarvel_spyglade_NativeInfo_getItemOperString(JNIEnv* env, jclass, jint i) {
    return Jni::newHostString(env, NativeInfo::getItemOperString(i));
}

// Reaches a skill description from an item index; getSkillDescription and
// getSkillDescriptionByPlayer start from a skill type and a character id.
JNIEXPORT jstring JNICALL Java_org_tarvel_spyglade_NativeInfo_getSkillDescriptionByItem(JNIEnv* env, jclass, jint i) {
    return Jni::newHostString(env, NativeInfo::getSkillDescriptionByItem(i));
}

JNIEXPORT jstring JNICALL Java_org_tarvel_spyglade_NativeInfo_getItemDescription(JNIEnv* env, jclass, jint i) {
    return Jni::newHostString(env, NativeInfo::getItemDescription(i));
}

JNIEXPORT jboolean JNICALL Java_org_tarvel_spyglade_NativeInfo_getItemIsAlreadyDone(JNIEnv*, jclass, jint i) {
    return NativeInfo::getItemIsAlreadyDone(i) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_org_tarvel_spyglade_NativeInfo_isItemNeedCoin(JNIEnv*, jclass, jint i) {
    return NativeInfo::isItemNeedCoin(i) ? JNI_TRUE : JNI_FALSE;
}

// The same int as in the other item queries, answered as a Java boolean.
JNIEXPORT jboolean JNICALL Java_org_tarvel_spyglade_NativeInfo_isItemUnlockPlayer(JNIEnv*, jclass, jint i) {
    return NativeInfo::isItemUnlockPlayer(i) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jint JNICALL Java_org_tarvel_spyglade_NativeInfo_getMyIconIdByItemIndex(JNIEnv*, jclass, jint i) {
    return NativeInfo::getMyIconIdByItemIndex(i);
}

// Reading takes an argument n but setMyID below takes just the value, so the two are not a
// symmetrical getter and setter.
JNIEXPORT jint JNICALL Java_org_tarvel_spyglade_NativeInfo_getMyID(JNIEnv*, jclass, jint n) {
    return NativeInfo::getMyID(n);
}

JNIEXPORT void JNICALL Java_org_tarvel_spyglade_NativeInfo_setMyID(JNIEnv*, jclass, jint value) {
    NativeInfo::setMyID(value);
}

// Returns nothing despite its name, so the host cannot read a result from this call.
JNIEXPORT void JNICALL Java_org_tarvel_spyglade_NativeInfo_getWX(JNIEnv*, jclass, jint kind, jint n) {
    NativeInfo::getWX(kind, n);
}

// Returns text although the name reads like a yes-or-no question, so the Java side must declare
// String. A boolean declaration would still link, because the exported name does not encode the
// return type, and the reference would be misread.
JNIEXPORT jstring JNICALL Java_org_tarvel_spyglade_NativeInfo_isMissionFinish(JNIEnv* env, jclass, jint kind) {
    return Jni::newHostString(env, NativeInfo::isMissionFinish(kind));
}

// Like the other void entries here, it gives the host no sign of whether the value was accepted.
JNIEXPORT void JNICALL Java_org_tarvel_spyglade_NativeInfo_setLevelNum(JNIEnv*, jclass, jint level) {
    NativeInfo::setLevelNum(level);
}

JNIEXPORT void JNICALL Java_org_tarvel_spyglade_NativeInfo_setExp(JNIEnv*, jclass, jint exp) {
    NativeInfo::setExp(exp);
}

JNIEXPORT void JNICALL Java_org_tarvel_spyglade_NativeInfo_reset(JNIEnv*, jclass) {
    NativeInfo::reset();
}

// Runs on whichever Java thread makes the call; this layer does not move the work to another
// thread.
JNIEXPORT void JNICALL Java_org_tarvel_spyglade_NativeInfo_pauseGame(JNIEnv*, jclass) {
    NativeInfo::pauseGame();
}

}  // extern "C"
