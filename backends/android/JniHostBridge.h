#pragma once
// Host calls through JNI: static methods of the host classes, looked up by name and
// signature on every call, arguments passed as the signature says.
#include "engine/services/HostBridge.h"

namespace Zem {

class JniHostBridge : public IHostBridge {
public:
    // A missing class or method, an argument list that does not fit the signature, or an
    // exception thrown by the host: false, with no exception left pending. Every local
    // reference made for the call is released before returning.
    bool callStatic(const char* cls, const char* method, const char* signature, const HostArgs& args,
                    HostValue& result) override;
};

// The parameter and return kinds of a JNI method signature, as far as host calls use them:
// primitives, java.lang.String ('T') and byte[] ('['). Anything else makes `ok` false.
struct JniSignature {
    bool ok = false;
    std::string params;  // one of Z B C S I J F D T [ per parameter
    char ret = 'V';      // one of V Z B C S I J F D T [
};
JniSignature parseJniSignature(const char* signature);

}  // namespace Zem
