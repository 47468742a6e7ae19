#include "net/Protocol.h"

#include <memory>

namespace Zem {

Protocol::ProtocolMap Protocol::s_protocolMap;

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
