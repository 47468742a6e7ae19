#include "net/Protocol.h"

#include <memory>

namespace Zem {

Protocol::ProtocolMap Protocol::s_protocolMap;

namespace {
// The registry owns its prototypes: they go with it when the process ends (made after the
// map, so ended before it).
struct PrototypeOwner {
    ~PrototypeOwner() {
        for (auto& kv : Protocol::s_protocolMap) delete kv.second;
        Protocol::s_protocolMap.clear();
    }
} s_prototypeOwner;
}  // namespace

Protocol::Protocol(int t, bool registerPrototype) : type(static_cast<uint16_t>(t)) {
    if (registerPrototype) s_protocolMap.insert(std::make_pair(type, this));
}

Protocol::~Protocol() = default;

Protocol* Protocol::create(int t) {
    auto it = s_protocolMap.find(static_cast<uint16_t>(t));
    return it == s_protocolMap.end() ? nullptr : it->second->clone();
}

OctetsStream& Protocol::encode(OctetsStream& os) const {
    os.push16(type);
    return marshal(os);
}

Protocol* Protocol::decode(const OctetsStream& os) {
    uint16_t t = os.pop16();
    std::unique_ptr<Protocol> p(create(t));
    if (!p) throw Exception();
    p->unmarshal(os);
    return p.release();
}

}  // namespace Zem
