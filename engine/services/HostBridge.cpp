/*
 * Carries calls to static methods of the host as tagged values. The hostCall helpers go through
 * call to the bridge the services currently hold, and those with a result check its tag before
 * reading it. HostRegistry answers such calls from handlers stored under class, method and
 * signature.
 */
#include "engine/services/HostBridge.h"

#include "engine/services/Services.h"

namespace Zem {

const char* const HOST_GAME_HELPER = "org/tarvel/spyglade/GameHelper";
const char* const HOST_GAME_LOGIC = "org/tarvel/spyglade/GameLogicJNI";
const char* const HOST_ANALYTIC_KIT = "org/tarvel/spyglade/AnalyticKit";
const char* const HOST_SNS_SERVICE = "org/tarvel/spyglade/SNSService";
const char* const HOST_NATIVE_INFO = "org/tarvel/spyglade/NativeInfo";
const char* const HOST_RENDERER = "org/tarvel/zem/ZemGameRenderer";
const char* const HOST_ACTIVITY = "org/tarvel/zem/ZemGameActivity";
const char* const HOST_BITMAP = "org/tarvel/zem/ZemBitmap";

// Each factory sets the tag and the one field that goes with it, so readers must check the tag
// before the field.
HostValue HostValue::ofBool(bool v) {
    HostValue h;
    h.type = Type::Bool;
    h.b = v;
    return h;
}
HostValue HostValue::ofInt(int v) {
    HostValue h;
    h.type = Type::Int;
    h.i = v;
    return h;
}
HostValue HostValue::ofFloat(float v) {
    HostValue h;
    h.type = Type::Float;
    h.f = v;
    return h;
}
HostValue HostValue::ofString(std::string v) {
    HostValue h;
    h.type = Type::String;
    h.s = std::move(v);
    return h;
}
HostValue HostValue::ofBytes(std::vector<unsigned char> v) {
    HostValue h;
    h.type = Type::Bytes;
    h.bytes = std::move(v);
    return h;
}
// Only the field named by the tag is compared, so leftovers in the others do not matter. Int 1 and
// Bool true differ, while two Void values are equal.
bool HostValue::operator==(const HostValue& o) const {
    if (type != o.type) return false;
    switch (type) {
        case Type::Void: return true;
        case Type::Bool: return b == o.b;
        case Type::Int: return i == o.i;
        case Type::Float: return f == o.f;
        case Type::String: return s == o.s;
        case Type::Bytes: return bytes == o.bytes;
    }
    return false;
}

IHostBridge* hostBridge() { return services().host; }

static bool call(const char* cls, const char* method, const char* sig, const HostArgs& args,
                 HostValue& out) {
    IHostBridge* bridge = hostBridge();
    // Having no bridge counts as a failed call, so the helpers with a result then return their
    // defaults.
    return bridge && bridge->callStatic(cls, method, sig, args, out);
}

void hostCallVoid(const char* cls, const char* method, const char* sig, const HostArgs& args) {
    HostValue out;
    call(cls, method, sig, args, out);
}

bool hostCallBool(const char* cls, const char* method, const char* sig, bool def, const HostArgs& args) {
    HostValue out;
    // A wrong result type also gives the default: an answer of Int 1 to a bool call with default
    // false yields false.
    if (!call(cls, method, sig, args, out) || out.type != HostValue::Type::Bool) return def;
    return out.b;
}

int hostCallInt(const char* cls, const char* method, const char* sig, int def, const HostArgs& args) {
    HostValue out;
    if (!call(cls, method, sig, args, out) || out.type != HostValue::Type::Int) return def;
    return out.i;
}

std::string hostCallString(const char* cls, const char* method, const char* sig, const std::string& def,
                           const HostArgs& args) {
    HostValue out;
    if (!call(cls, method, sig, args, out) || out.type != HostValue::Type::String) return def;
    return out.s;
}

void HostRegistry::add(const std::string& cls, const std::string& method, const std::string& sig,
                       Handler h) {
    // A second handler for the same three strings replaces the first.
    m_handlers[{cls, method, sig}] = std::move(h);
}

void HostRegistry::remove(const std::string& cls, const std::string& method, const std::string& sig) {
    m_handlers.erase({cls, method, sig});
}

bool HostRegistry::has(const std::string& cls, const std::string& method, const std::string& sig) const {
    return m_handlers.count({cls, method, sig}) != 0;
}

bool HostRegistry::callStatic(const char* cls, const char* method, const char* signature,
                              const HostArgs& args, HostValue& result) {
    // The signature is part of the key: a method registered under ()Z is not found by a call for
    // ()I, and result then stays untouched.
    auto it = m_handlers.find({cls, method, signature});
    if (it == m_handlers.end()) return false;
    result = it->second(args);
    return true;
}

}  // namespace Zem
