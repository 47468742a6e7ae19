/*
 * Keeps byte blocks that several Octets can share until one of them writes. Writers go through
 * reserve, which hands back a private block that is large enough, and set the length afterwards.
 * Empty objects share one static block, which is counted like the others but not freed. The counts
 * are plain integers, so objects sharing a block belong on one thread.
 */
#include "net/Octets.h"

#include <cstring>
#include <new>
#include <stdexcept>

namespace Zem {

// The empty block is followed by no bytes; nothing reads past its header.
alignas(Octets::Rep) Octets::Rep Octets::Rep::s_null = {0, 0, 1};

Octets::Rep* Octets::Rep::allocate(uint32_t cap) {
    void* mem = ::operator new(sizeof(Rep) + cap);
    Rep* r = static_cast<Rep*>(mem);
    r->cap = cap;
    r->len = 0;
    r->ref = 1;
    return r;
}

void Octets::Rep::release() {
    if (ref-- == 1 && this != &s_null) ::operator delete(this);
}

// May free or leave this block, so the caller must keep the returned pointer and drop the old one.
// Capacity doubles from at least 1: asking an empty block for 5 bytes gives 1, 2, 4, 8.
unsigned char* Octets::Rep::reserve(uint32_t n) {
    // 64 bits wide, so doubling past the 32-bit range reaches the check below instead of wrapping
    // to 0 and looping forever.
    uint64_t c = cap ? cap : 1;
    while (c < n) c *= 2;
    if (c > 0xffffffffu) throw std::length_error("Octets too large");
    if (c > cap) {
        Rep* r = allocate(static_cast<uint32_t>(c));
        r->len = len;
        if (len) std::memcpy(r->data(), data(), len);
        release();
        return r->data();
    }
    if (ref <= 1) return data();
    --ref;
    return clone();
}

unsigned char* Octets::Rep::clone() {
    Rep* r = allocate(cap);
    r->len = len;
    if (len) std::memcpy(r->data(), data(), len);
    return r->data();
}

Octets::Octets() : m_base(Rep::s_null.data()) { Rep::s_null.addRef(); }

Octets::Octets(const void* data, size_t size) : Octets() { append(data, size); }

Octets::Octets(const Octets& o) : m_base(o.m_base) { rep()->addRef(); }

Octets& Octets::operator=(const Octets& o) {
    // Equal pointers mean the same block, self-assignment included, so the counts already fit.
    if (m_base != o.m_base) {
        o.rep()->addRef();
        rep()->release();
        m_base = o.m_base;
    }
    return *this;
}

Octets::~Octets() { rep()->release(); }

unsigned char* Octets::reserve(size_t n) {
    if (n > 0xffffffffu) throw std::length_error("Octets too large");
    m_base = rep()->reserve(static_cast<uint32_t>(n));
    return m_base;
}

Octets& Octets::append(const void* data, size_t size) {
    if (size == 0) return *this;
    size_t len = this->size();
    unsigned char* p = reserve(len + size);
    std::memcpy(p + len, data, size);
    // rep() is looked up again because reserve may have moved m_base to another block.
    rep()->len = static_cast<uint32_t>(len + size);
    return *this;
}

// Shrinking keeps the capacity, yet still goes through reserve so that other owners of the block
// keep their length.
Octets& Octets::resize(size_t n) {
    size_t len = size();
    if (n == len) return *this;
    unsigned char* p = reserve(n);
    if (n > len) std::memset(p + len, 0, n - len);
    rep()->len = static_cast<uint32_t>(n);
    return *this;
}

Octets& Octets::clear() {
    if (empty()) return *this;
    // A shared block is left to its other owners; a private one keeps its capacity for reuse.
    if (refCount() > 1) {
        *this = Octets();
    } else {
        rep()->len = 0;
    }
    return *this;
}

void Octets::swap(Octets& o) { std::swap(m_base, o.m_base); }

bool Octets::operator==(const Octets& o) const {
    return size() == o.size() && (size() == 0 || std::memcmp(m_base, o.m_base, size()) == 0);
}

}  // namespace Zem
