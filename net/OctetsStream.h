/*
 * Gives encoders and decoders one stream type, with operators that map each C++ type onto a push
 * or pop of fixed width. Writes go to the end of the buffer and leave the read position alone, so
 * a stream can be filled and then read from the start. No type marks are stored: the reader must
 * pop the same types in the same order as they were pushed.
 */
#pragma once
// Typed values appended to an Octets and read back from a read position: integers least
// significant byte first, a string as a 32-bit length and its bytes. A read that would pass
// the end throws Protocol::Exception and leaves the position after the last complete read.
#include <cstdint>
#include <string>

#include "net/Octets.h"

namespace Zem {

class OctetsStream {
public:
    OctetsStream() = default;
    // Shares the block of `data` without copying; the first push makes a private copy, so the
    // source stays unchanged.
    explicit OctetsStream(const Octets& data) : m_data(data) {}
    OctetsStream(const void* data, size_t size) : m_data(data, size) {}

    const Octets& data() const { return m_data; }
    // Whoever shortens the bytes through this reference must keep the read position within them,
    // since remaining() subtracts unsigned values.
    Octets& data() { return m_data; }
    size_t size() const { return m_data.size(); }
    int position() const { return m_pos; }
    size_t remaining() const { return m_data.size() - static_cast<size_t>(m_pos); }
    bool atEnd() const { return remaining() == 0; }
    void rewind() const { m_pos = 0; }

    OctetsStream& push8(uint8_t v);
    OctetsStream& push16(uint16_t v);
    OctetsStream& push32(uint32_t v);
    OctetsStream& pushString(const std::string& s);
    OctetsStream& pushBytes(const void* data, size_t size);

    uint8_t pop8() const;
    uint16_t pop16() const;
    uint32_t pop32() const;
    std::string popString() const;

    OctetsStream& operator<<(bool v) { return push8(v ? 1 : 0); }
    // Signed values travel as their two's complement bits: -2 as int16_t becomes 0xFFFE, bytes FE
    // FF, and the cast in operator>> restores it.
    OctetsStream& operator<<(int8_t v) { return push8(static_cast<uint8_t>(v)); }
    OctetsStream& operator<<(uint8_t v) { return push8(v); }
    OctetsStream& operator<<(int16_t v) { return push16(static_cast<uint16_t>(v)); }
    OctetsStream& operator<<(uint16_t v) { return push16(v); }
    OctetsStream& operator<<(int32_t v) { return push32(static_cast<uint32_t>(v)); }
    OctetsStream& operator<<(uint32_t v) { return push32(v); }
    OctetsStream& operator<<(float v);
    // Needs a real std::string: a bare literal would pick the bool overload and store one byte.
    OctetsStream& operator<<(const std::string& s) { return pushString(s); }

    // Accepts any non-zero byte as true, though operator<< writes just 0 or 1.
    const OctetsStream& operator>>(bool& v) const { v = pop8() != 0; return *this; }
    const OctetsStream& operator>>(int8_t& v) const { v = static_cast<int8_t>(pop8()); return *this; }
    const OctetsStream& operator>>(uint8_t& v) const { v = pop8(); return *this; }
    const OctetsStream& operator>>(int16_t& v) const { v = static_cast<int16_t>(pop16()); return *this; }
    const OctetsStream& operator>>(uint16_t& v) const { v = pop16(); return *this; }
    const OctetsStream& operator>>(int32_t& v) const { v = static_cast<int32_t>(pop32()); return *this; }
    const OctetsStream& operator>>(uint32_t& v) const { v = pop32(); return *this; }
    const OctetsStream& operator>>(float& v) const;
    const OctetsStream& operator>>(std::string& s) const { s = popString(); return *this; }

private:
    void need(size_t n) const;
    Octets m_data;
    // Mutable so that a const stream can be read; the pops advance the position but leave the
    // bytes alone.
    mutable int m_pos = 0;
};

}  // namespace Zem
