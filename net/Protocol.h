#pragma once
// Base of every versus message: a 16-bit type id, four virtual operations and a registry
// of one prototype per type from which received messages are cloned.
#include <cstdint>
#include <map>

#include "net/OctetsStream.h"

namespace Zem {

class Protocol {
public:
    // Thrown by every read that would pass the end of the data, and by decoding a type id
    // that has no prototype.
    struct Exception {};

    typedef std::map<uint16_t, Protocol*> ProtocolMap;
    // Type id -> prototype. The registry owns the prototypes it holds.
    static ProtocolMap s_protocolMap;

    // `registerPrototype` inserts this object under `type`; an id already present keeps its
    // first prototype (the caller then still owns this one).
    Protocol(int type, bool registerPrototype);
    virtual ~Protocol();

    // Applies a received message on behalf of the sending player.
    virtual void process(int playerId) = 0;
    virtual Protocol* clone() const = 0;
    virtual OctetsStream& marshal(OctetsStream& os) const = 0;
    virtual const OctetsStream& unmarshal(const OctetsStream& os) = 0;

    // A new message of a registered type with default fields; null when none is registered.
    static Protocol* create(int type);
    // Appends the type id (16 bits) and the fields.
    OctetsStream& encode(OctetsStream& os) const;
    // Reads a type id and the fields of that message. The caller owns the result.
    static Protocol* decode(const OctetsStream& os);

    uint16_t type;
};

}  // namespace Zem
