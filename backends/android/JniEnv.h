#pragma once
// The Java VM the library was loaded into, the host classes resolved at load time, and the
// string conversions between the library (UTF-8) and the host.
#include <jni.h>

#include <string>

namespace Zem {
namespace Jni {

// The VM cached by JNI_OnLoad; null before the library is loaded by a VM.
JavaVM* vm();
// The calling thread's environment. A thread the VM does not know is attached (and
// detached again when it ends). Null without a VM.
JNIEnv* env();

// The host class for a path such as "org/tarvel/spyglade/GameHelper", as a global
// reference. Classes are resolved once in JNI_OnLoad (a natively attached thread cannot
// see the application's classes); a path not resolved then is looked up again on the
// calling thread. Null when the class does not exist (no exception is left pending).
jclass hostClass(JNIEnv* env, const char* path);

// A string for the host: new String(bytes, "utf-8"), so that any UTF-8 text arrives intact.
// Returns a local reference (null on failure, with the exception cleared).
jstring newHostString(JNIEnv* env, const std::string& utf8);
// A string from the host, read as modified UTF-8. A null reference gives "".
std::string readHostString(JNIEnv* env, jstring s);
// A string from the host as standard UTF-8, for text a player typed or the library shows
// again: a character outside the basic plane becomes one 4-byte sequence (modified UTF-8
// writes each half of its surrogate pair as 3 bytes, which no UTF-8 reader takes back), an
// unpaired surrogate U+FFFD. A null reference gives "".
std::string readHostText(JNIEnv* env, jstring s);

// Clears a pending exception; true when there was one. `what` names the failed step in
// the debug log.
bool clearException(JNIEnv* env, const char* what);

// Called from JNI_OnLoad: caches the VM, java/lang/String and the host classes.
void onLoad(JavaVM* vm, JNIEnv* env);

}  // namespace Jni
}  // namespace Zem
