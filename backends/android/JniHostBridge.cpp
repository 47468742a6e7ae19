/*
 * Carries out a static Java call described by class, method and signature strings. callStatic
 * parses the signature into one kind letter per parameter, converts each HostValue to the jvalue
 * member that letter selects, invokes the CallStatic function for the return kind and converts the
 * answer back. The parsed signature drives both directions, so supporting a new type means
 * changing parseType, toJValue and the return switch together. Local references are confined to a
 * frame that is popped after the result has been copied into C++ storage.
 */
#include "backends/android/JniHostBridge.h"

#include <cstring>
#include <vector>

#include "backends/android/JniEnv.h"
#include "engine/services/Services.h"

namespace Zem {

namespace {

// One type at `p`; advances `p`. 0 for a type host calls do not use.
char parseType(const char*& p) {
    // On failure p stays where it was and 0 comes back, which parseJniSignature treats as a bad
    // signature.
    switch (*p) {
        case 'Z': case 'B': case 'C': case 'S': case 'I': case 'J': case 'F': case 'D': case 'V':
            return *p++;
        case 'L': {
            static const char kString[] = "Ljava/lang/String;";
            // The length without the terminating zero is compared, so text may follow the class
            // name, as it does inside a parameter list.
            if (std::strncmp(p, kString, sizeof kString - 1) != 0) return 0;
            p += sizeof kString - 1;
            return 'T';
        }
        case '[':
            // Reading p[1] stays within the string, since p[0] is not its terminator. Arrays other
            // than byte[] are refused.
            if (p[1] != 'B') return 0;
            p += 2;
            return '[';
        default:
            return 0;
    }
}

// Fills `out` for parameter kind `kind` from `v`; false when the value does not fit.
bool toJValue(JNIEnv* env, char kind, const HostValue& v, jvalue& out) {
    using T = HostValue::Type;
    // jvalue is a union, so the member written has to be the one the signature names; the VM reads
    // the argument by that type without checking it.
    switch (kind) {
        case 'Z':
            if (v.type == T::Bool) out.z = v.b ? JNI_TRUE : JNI_FALSE;
            else if (v.type == T::Int) out.z = v.i ? JNI_TRUE : JNI_FALSE;
            else return false;
            return true;
        case 'B': case 'C': case 'S': case 'I': case 'J': {
            // Integers and booleans share this path and are then cast to the parameter's width:
            // 200 passed for a byte parameter arrives as -56.
            long long n;
            if (v.type == T::Int) n = v.i;
            else if (v.type == T::Bool) n = v.b ? 1 : 0;
            else return false;
            if (kind == 'B') out.b = static_cast<jbyte>(n);
            else if (kind == 'C') out.c = static_cast<jchar>(n);
            else if (kind == 'S') out.s = static_cast<jshort>(n);
            else if (kind == 'I') out.i = static_cast<jint>(n);
            else out.j = static_cast<jlong>(n);
            return true;
        }
        case 'F': case 'D': {
            double d;
            // An integer is accepted for a floating parameter, but a float is never accepted for
            // an integer one.
            if (v.type == T::Float) d = v.f;
            else if (v.type == T::Int) d = v.i;
            else return false;
            if (kind == 'F') out.f = static_cast<jfloat>(d);
            else out.d = d;
            return true;
        }
        case 'T':
            if (v.type != T::String) return false;
            out.l = Jni::newHostString(env, v.s);
            return out.l != nullptr;
        case '[': {
            if (v.type != T::Bytes) return false;
            jbyteArray a = env->NewByteArray(static_cast<jsize>(v.bytes.size()));
            // The exception from a failed allocation is still pending here; callStatic clears it
            // when it sees false.
            if (!a) return false;
            env->SetByteArrayRegion(a, 0, static_cast<jsize>(v.bytes.size()),
                                    reinterpret_cast<const jbyte*>(v.bytes.data()));
            out.l = a;
            return true;
        }
        default:
            return false;
    }
}

// Copies the Java array into C++ memory, so the value outlives the local frame. A null array and
// an empty one both give empty bytes.
HostValue fromByteArray(JNIEnv* env, jbyteArray a) {
    std::vector<unsigned char> bytes;
    if (a) {
        bytes.resize(static_cast<size_t>(env->GetArrayLength(a)));
        if (!bytes.empty())
            env->GetByteArrayRegion(a, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<jbyte*>(bytes.data()));
    }
    return HostValue::ofBytes(std::move(bytes));
}

}  // namespace

// Produces one letter per parameter: "(ILjava/lang/String;[B)V" gives params "IT[" and ret 'V'.
// Each early return leaves ok false, though params may already be partly filled.
JniSignature parseJniSignature(const char* signature) {
    JniSignature sig;
    const char* p = signature;
    if (!p || *p++ != '(') return sig;
    while (*p && *p != ')') {
        char k = parseType(p);
        // Void is valid as a return type but not as a parameter.
        if (!k || k == 'V') return sig;
        sig.params.push_back(k);
    }
    // Also catches a string that ended before the closing parenthesis, because the loop stops at
    // its terminator too.
    if (*p++ != ')') return sig;
    char r = parseType(p);
    // Characters left after the return type make the whole signature invalid.
    if (!r || *p) return sig;
    sig.ret = r;
    sig.ok = true;
    return sig;
}

bool JniHostBridge::callStatic(const char* cls, const char* method, const char* signature,
                               const HostArgs& args, HostValue& result) {
    JNIEnv* env = Jni::env();
    if (!env || !cls || !method || !signature) return false;
    JniSignature sig = parseJniSignature(signature);
    // The counts must match before the loop below, which indexes sig.params and args together.
    if (!sig.ok || sig.params.size() != args.size()) {
        platformLog(LogPriority::Error, "jni", "host call %s.%s%s: %zu arguments do not fit", cls, method,
                    signature, args.size());
        return false;
    }
    jclass clazz = Jni::hostClass(env, cls);
    if (!clazz) return false;

    // Every local reference of this call (strings, arrays, the result) lives in this frame.
    if (env->PushLocalFrame(static_cast<jint>(args.size()) + 4) != 0) {
        Jni::clearException(env, "PushLocalFrame");
        return false;
    }
    bool ok = false;
    jmethodID mid = env->GetStaticMethodID(clazz, method, signature);
    if (!mid) {
        // A failed lookup leaves a NoSuchMethodError pending, which has to go before further JNI
        // calls.
        Jni::clearException(env, method);
    } else {
        std::vector<jvalue> jargs(args.size());
        bool argsOk = true;
        for (size_t i = 0; i < args.size() && argsOk; ++i) {
            argsOk = toJValue(env, sig.params[i], args[i], jargs[i]);
            if (!argsOk) {
                // Cleared before logging and before the frame is popped; a plain type mismatch has
                // no exception, and then this does nothing.
                Jni::clearException(env, "argument");
                platformLog(LogPriority::Error, "jni", "host call %s.%s%s: argument %zu does not fit", cls,
                            method, signature, i);
            }
        }
        if (argsOk) {
            const jvalue* a = jargs.empty() ? nullptr : jargs.data();
            HostValue r;
            switch (sig.ret) {
                case 'V': env->CallStaticVoidMethodA(clazz, mid, a); break;
                case 'Z': r = HostValue::ofBool(env->CallStaticBooleanMethodA(clazz, mid, a) != JNI_FALSE); break;
                case 'B': r = HostValue::ofInt(env->CallStaticByteMethodA(clazz, mid, a)); break;
                case 'C': r = HostValue::ofInt(env->CallStaticCharMethodA(clazz, mid, a)); break;
                case 'S': r = HostValue::ofInt(env->CallStaticShortMethodA(clazz, mid, a)); break;
                case 'I': r = HostValue::ofInt(env->CallStaticIntMethodA(clazz, mid, a)); break;
                case 'J': r = HostValue::ofInt(static_cast<int>(env->CallStaticLongMethodA(clazz, mid, a))); break;
                case 'F': r = HostValue::ofFloat(env->CallStaticFloatMethodA(clazz, mid, a)); break;
                case 'D': r = HostValue::ofFloat(static_cast<float>(env->CallStaticDoubleMethodA(clazz, mid, a))); break;
                case 'T': {
                    jobject s = env->CallStaticObjectMethodA(clazz, mid, a);
                    // A pending exception rules out most JNI calls, so the string is read only
                    // after a clean return. The exception itself is cleared after the switch.
                    if (!env->ExceptionCheck()) r = HostValue::ofString(Jni::readHostString(env, static_cast<jstring>(s)));
                    break;
                }
                case '[': {
                    jobject b = env->CallStaticObjectMethodA(clazz, mid, a);
                    if (!env->ExceptionCheck()) r = fromByteArray(env, static_cast<jbyteArray>(b));
                    break;
                }
            }
            if (!Jni::clearException(env, method)) {
                // Assigned only on success, so a failed call leaves the caller's result untouched.
                result = std::move(r);
                ok = true;
            } else {
                platformLog(LogPriority::Warn, "jni", "host method %s.%s threw", cls, method);
            }
        }
    }
    // Frees the argument and result references together. The class reference is global and
    // survives.
    env->PopLocalFrame(nullptr);
    return ok;
}

}  // namespace Zem
