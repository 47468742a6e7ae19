#pragma once
// Calls from the library into the host application: static methods looked up by class
// path, method name and JNI signature on every call. A lookup that fails yields the
// caller's default. Two bridges exist: the JNI one (backends/android) and the in-process
// `HostRegistry`, in which a C++ host or a test registers handlers under the same keys.
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace Zem {

// Host classes of the application (their package is fixed by the host).
extern const char* const HOST_GAME_HELPER;   // "org/tarvel/spyglade/GameHelper"
extern const char* const HOST_GAME_LOGIC;    // "org/tarvel/spyglade/GameLogicJNI"
extern const char* const HOST_ANALYTIC_KIT;  // "org/tarvel/spyglade/AnalyticKit"
extern const char* const HOST_SNS_SERVICE;   // "org/tarvel/spyglade/SNSService"
extern const char* const HOST_NATIVE_INFO;   // "org/tarvel/spyglade/NativeInfo"
// Engine-side host classes; their package fixes the exported entry names.
extern const char* const HOST_RENDERER;      // "org/tarvel/zem/ZemGameRenderer"
extern const char* const HOST_ACTIVITY;      // "org/tarvel/zem/ZemGameActivity"
extern const char* const HOST_BITMAP;        // "org/tarvel/zem/ZemBitmap"

// A value crossing to or from the host. The JNI signature decides how it is passed.
struct HostValue {
    enum class Type { Void, Bool, Int, Float, String, Bytes };
    Type type = Type::Void;
    bool b = false;
    int i = 0;
    float f = 0.0f;
    std::string s;                     // UTF-8
    std::vector<unsigned char> bytes;  // Java byte[]

    HostValue() = default;
    static HostValue ofBool(bool v);
    static HostValue ofInt(int v);
    static HostValue ofFloat(float v);
    static HostValue ofString(std::string v);
    static HostValue ofBytes(std::vector<unsigned char> v);
    bool operator==(const HostValue& o) const;
};
using HostArgs = std::vector<HostValue>;

class IHostBridge {
public:
    virtual ~IHostBridge() = default;
    // Calls the static method. Returns false when the class or the method cannot be found
    // or the call failed; `result` is then left untouched.
    virtual bool callStatic(const char* cls, const char* method, const char* signature,
                            const HostArgs& args, HostValue& result) = 0;
};

// The bridge in use (services().host); null means no host: every call yields its default.
IHostBridge* hostBridge();

// Typed calls with the caller's default for a failed lookup.
void hostCallVoid(const char* cls, const char* method, const char* sig, const HostArgs& args = {});
bool hostCallBool(const char* cls, const char* method, const char* sig, bool def,
                  const HostArgs& args = {});
int hostCallInt(const char* cls, const char* method, const char* sig, int def,
                const HostArgs& args = {});
std::string hostCallString(const char* cls, const char* method, const char* sig,
                           const std::string& def, const HostArgs& args = {});

// In-process host: handlers registered by (class, method, signature).
class HostRegistry : public IHostBridge {
public:
    using Handler = std::function<HostValue(const HostArgs&)>;
    void add(const std::string& cls, const std::string& method, const std::string& sig, Handler h);
    void remove(const std::string& cls, const std::string& method, const std::string& sig);
    bool has(const std::string& cls, const std::string& method, const std::string& sig) const;
    bool callStatic(const char* cls, const char* method, const char* signature, const HostArgs& args,
                    HostValue& result) override;

private:
    std::map<std::tuple<std::string, std::string, std::string>, Handler> m_handlers;
};

}  // namespace Zem
