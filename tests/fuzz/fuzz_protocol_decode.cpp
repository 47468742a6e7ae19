// Protocol::decode over arbitrary bytes with a registry of messages of every field kind:
// a decode either throws Protocol::Exception or yields a message whose encoding decodes to
// a message with the same encoding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "net/OctetsStream.h"
#include "net/Protocol.h"

using namespace Zem;

namespace {

class Ints : public Protocol {
public:
    explicit Ints(bool reg) : Protocol(100, reg) {}
    void process(int) override {}
    Protocol* clone() const override { return new Ints(false); }
    OctetsStream& marshal(OctetsStream& os) const override { return os << a << b << c; }
    const OctetsStream& unmarshal(const OctetsStream& os) override { return os >> a >> b >> c; }
    int32_t a = 0;
    int16_t b = 0;
    uint8_t c = 0;
};

class Texts : public Protocol {
public:
    explicit Texts(bool reg) : Protocol(99, reg) {}
    void process(int) override {}
    Protocol* clone() const override { return new Texts(false); }
    OctetsStream& marshal(OctetsStream& os) const override {
        os << name << int32_t(list.size());
        for (int32_t v : list) os << v;
        return os;
    }
    const OctetsStream& unmarshal(const OctetsStream& os) override {
        int32_t n;
        os >> name >> n;
        list.clear();
        for (int32_t i = 0; i < n; ++i) {
            int32_t v;
            os >> v;
            list.push_back(v);
        }
        return os;
    }
    std::string name;
    std::vector<int32_t> list;
};

class Empty : public Protocol {
public:
    explicit Empty(bool reg) : Protocol(98, reg) {}
    void process(int) override {}
    Protocol* clone() const override { return new Empty(false); }
    OctetsStream& marshal(OctetsStream& os) const override { return os; }
    const OctetsStream& unmarshal(const OctetsStream& os) override { return os; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Prototypes for the registry, which owns them and deletes them when the process ends.
    static const bool registered = (new Ints(true), new Texts(true), new Empty(true), true);
    (void)registered;
    OctetsStream in(data, size);
    std::unique_ptr<Protocol> message;
    try {
        message.reset(Protocol::decode(in));
    } catch (const Protocol::Exception&) {
        return 0;
    }
    if (!message) abort();
    OctetsStream out;
    message->encode(out);
    std::unique_ptr<Protocol> again(Protocol::decode(out));  // must not throw
    if (!out.atEnd() || again->type != message->type) abort();
    OctetsStream out2;
    again->encode(out2);
    if (out2.data() != out.data()) abort();
    return 0;
}
