/*
 * Keeps the process-wide JNI state, which is the VM pointer, global references to host classes and
 * the pieces needed to build Java strings, and converts text in both directions. onLoad has to run
 * first: until it stores the VM, env returns null, and newHostString returns null until the String
 * constructor is cached. After that a thread obtains its JNIEnv from env and hands it to the
 * lookups and conversions. Those clear the exception of a failed Java step and report the failure
 * as a null or empty result.
 */
#include "backends/android/JniEnv.h"

#include <map>
#include <vector>

#include "engine/services/HostBridge.h"
#include "engine/services/Services.h"

namespace Zem {
namespace Jni {

namespace {

JavaVM* s_vm = nullptr;
// Held as a global reference because a local one would die when JNI_OnLoad returns; the method ID
// below stays valid only while its class is loaded.
jclass s_stringClass = nullptr;
jmethodID s_stringFromBytes = nullptr;
jstring s_utf8Name = nullptr;
std::map<std::string, jclass> s_classes;

// Detaches a thread that this library attached, when the thread ends.
struct AttachGuard {
    // Stays false on threads the VM already knew, such as Java threads calling native code, so
    // their exit does not detach them here.
    bool attached = false;
    ~AttachGuard() {
        if (attached && s_vm) s_vm->DetachCurrentThread();
    }
};
thread_local AttachGuard t_attach;

// Turns the local reference from FindClass into a global one that can be cached and used from
// other threads. A class that is not found gives null with the exception cleared.
jclass globalClass(JNIEnv* env, const char* path) {
    jclass local = env->FindClass(path);
    if (!local) {
        clearException(env, path);
        return nullptr;
    }
    jclass global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}

}  // namespace

JavaVM* vm() { return s_vm; }

JNIEnv* env() {
    if (!s_vm) return nullptr;
    void* e = nullptr;
    jint rc = s_vm->GetEnv(&e, JNI_VERSION_1_6);
    if (rc == JNI_OK) return static_cast<JNIEnv*>(e);
    // Any other code, such as an unsupported JNI version, cannot be cured by attaching.
    if (rc != JNI_EDETACHED) return nullptr;
    JNIEnv* attached = nullptr;
#ifdef __ANDROID__
    if (s_vm->AttachCurrentThread(&attached, nullptr) != JNI_OK) return nullptr;
#else
    if (s_vm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr) != JNI_OK) return nullptr;
#endif
    // Touching the thread_local here also constructs this thread's guard, whose destructor
    // detaches the thread when it ends.
    t_attach.attached = true;
    return attached;
}

bool clearException(JNIEnv* env, const char* what) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    platformLog(LogPriority::Debug, "jni", "java exception cleared (%s)", what ? what : "");
    return true;
}

jclass hostClass(JNIEnv* env, const char* path) {
    auto it = s_classes.find(path);
    if (it != s_classes.end()) return it->second;
    jclass cls = globalClass(env, path);
    // Failures are not cached, so a missing class is searched for again on the next call.
    if (cls) s_classes[path] = cls;
    return cls;
}

jstring newHostString(JNIEnv* env, const std::string& utf8) {
    if (!s_stringClass || !s_stringFromBytes || !s_utf8Name) return nullptr;
    jbyteArray bytes = env->NewByteArray(static_cast<jsize>(utf8.size()));
    if (!bytes) {
        clearException(env, "NewByteArray");
        return nullptr;
    }
    env->SetByteArrayRegion(bytes, 0, static_cast<jsize>(utf8.size()),
                            reinterpret_cast<const jbyte*>(utf8.data()));
    jobject s = env->NewObject(s_stringClass, s_stringFromBytes, bytes, s_utf8Name);
    env->DeleteLocalRef(bytes);
    if (clearException(env, "new String(byte[], utf-8)")) return nullptr;
    return static_cast<jstring>(s);
}

std::string readHostString(JNIEnv* env, jstring s) {
    if (!s) return std::string();
    const char* chars = env->GetStringUTFChars(s, nullptr);
    if (!chars) {
        clearException(env, "GetStringUTFChars");
        return std::string();
    }
    // GetStringUTFLength counts modified UTF-8 bytes, the same encoding as chars, so the length
    // matches the buffer.
    std::string out(chars, static_cast<size_t>(env->GetStringUTFLength(s)));
    env->ReleaseStringUTFChars(s, chars);
    return out;
}

namespace {

// Splits a code point into a lead byte and 6-bit continuation bytes. For example U+20AC takes the
// three-byte branch and gives E2 82 AC.
void appendUtf8(std::string& out, unsigned c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xc0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xe0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3f));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    }
}

}  // namespace

std::string readHostText(JNIEnv* env, jstring s) {
    if (!s) return std::string();
    const jsize n = env->GetStringLength(s);
    std::vector<jchar> units(static_cast<size_t>(n));
    if (n > 0) env->GetStringRegion(s, 0, n, units.data());
    if (clearException(env, "GetStringRegion")) return std::string();
    std::string out;
    for (size_t i = 0; i < units.size(); ++i) {
        unsigned c = units[i];
        const bool high = c >= 0xd800 && c < 0xdc00;
        if (high && i + 1 < units.size() && units[i + 1] >= 0xdc00 && units[i + 1] < 0xe000) {
            // Each half carries 10 bits. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600,
            // and ++i consumes the low half so that the loop does not read it again.
            c = 0x10000 + ((c - 0xd800) << 10) + (units[++i] - 0xdc00u);
        } else if (c >= 0xd800 && c < 0xe000) {
            c = 0xfffd;
        }
        appendUtf8(out, c);
    }
    return out;
}

void onLoad(JavaVM* vm, JNIEnv* env) {
    s_vm = vm;
    s_stringClass = globalClass(env, "java/lang/String");
    if (s_stringClass) {
        s_stringFromBytes = env->GetMethodID(s_stringClass, "<init>", "([BLjava/lang/String;)V");
        clearException(env, "String(byte[], String)");
        jstring name = env->NewStringUTF("utf-8");
        if (name) {
            s_utf8Name = static_cast<jstring>(env->NewGlobalRef(name));
            env->DeleteLocalRef(name);
        }
    }
    const char* const classes[] = {HOST_GAME_HELPER, HOST_GAME_LOGIC, HOST_ANALYTIC_KIT, HOST_SNS_SERVICE,
                                   HOST_NATIVE_INFO, HOST_RENDERER,   HOST_ACTIVITY,     HOST_BITMAP};
    for (const char* path : classes) {
        // Skips a path already in the map, which would otherwise gain a second global reference
        // and lose the first.
        if (s_classes.count(path)) continue;
        jclass cls = globalClass(env, path);
        if (cls) s_classes[path] = cls;
        else platformLog(LogPriority::Debug, "jni", "host class %s not found", path);
    }
}

}  // namespace Jni
}  // namespace Zem
