#pragma once
// A reference-counted byte block with copy on write. The block is a header of three
// 32-bit words (capacity, length, reference count) followed by the bytes; an Octets holds
// a pointer to the first byte, the header lies directly before it.
#include <cstddef>
#include <cstdint>

namespace Zem {

class Octets {
public:
    struct Rep {
        uint32_t cap;
        uint32_t len;
        int32_t ref;

        unsigned char* data() { return reinterpret_cast<unsigned char*>(this + 1); }
        static Rep* fromData(unsigned char* p) { return reinterpret_cast<Rep*>(p) - 1; }
        static Rep* allocate(uint32_t cap);
        void addRef() { ++ref; }
        void release();
        // A data pointer to a block of at least `n` bytes the caller may write: grows by
        // doubling, writes in place when unshared, otherwise copies (copy on write).
        unsigned char* reserve(uint32_t n);
        // A new block of the same capacity and length, count 1, the bytes copied.
        unsigned char* clone();

        static Rep s_null;  // the shared empty block, never freed
    };

    Octets();
    Octets(const void* data, size_t size);
    Octets(const Octets& o);
    Octets& operator=(const Octets& o);
    ~Octets();

    size_t size() const { return rep()->len; }
    size_t capacity() const { return rep()->cap; }
    bool empty() const { return size() == 0; }
    const unsigned char* begin() const { return m_base; }
    const unsigned char* end() const { return m_base + size(); }
    int refCount() const { return rep()->ref; }
    // Whether both share one block.
    bool sharesWith(const Octets& o) const { return m_base == o.m_base; }

    // Makes the block private and at least `n` bytes large; returns the writable bytes.
    unsigned char* reserve(size_t n);
    Octets& append(const void* data, size_t size);
    Octets& resize(size_t n);  // new bytes are zero
    Octets& clear();
    void swap(Octets& o);

    bool operator==(const Octets& o) const;
    bool operator!=(const Octets& o) const { return !(*this == o); }

private:
    Rep* rep() const { return Rep::fromData(m_base); }
    unsigned char* m_base;
};

}  // namespace Zem
