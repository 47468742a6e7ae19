/*
 * Turns numbers and strings into bytes at the end of the buffer, and reads them back from a
 * separate position. The pushes all end in pushBytes; the fixed-size pops call need first, so a
 * failed read throws before the position moves.
 */
#include "net/OctetsStream.h"

#include <cstring>

#include "net/Protocol.h"

namespace Zem {

OctetsStream& OctetsStream::push8(uint8_t v) { return pushBytes(&v, 1); }

OctetsStream& OctetsStream::push16(uint16_t v) {
    unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    return pushBytes(b, 2);
}

OctetsStream& OctetsStream::push32(uint32_t v) {
    // 0x01020304 is stored as 04 03 02 01, whatever the byte order of the machine.
    unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                          static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    return pushBytes(b, 4);
}

OctetsStream& OctetsStream::pushString(const std::string& s) {
    push32(static_cast<uint32_t>(s.size()));
    return pushBytes(s.data(), s.size());
}

OctetsStream& OctetsStream::pushBytes(const void* data, size_t size) {
    m_data.append(data, size);
    return *this;
}

OctetsStream& OctetsStream::operator<<(float v) {
    // Copies the bit pattern instead of converting the value: 1.0f travels as 0x3F800000, bytes 00
    // 00 80 3F.
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    return push32(bits);
}

void OctetsStream::need(size_t n) const {
    if (m_data.size() < static_cast<size_t>(m_pos) + n) throw Protocol::Exception();
}

uint8_t OctetsStream::pop8() const {
    need(1);
    return m_data.begin()[m_pos++];
}

uint16_t OctetsStream::pop16() const {
    need(2);
    const unsigned char* p = m_data.begin() + m_pos;
    m_pos += 2;
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t OctetsStream::pop32() const {
    need(4);
    const unsigned char* p = m_data.begin() + m_pos;
    m_pos += 4;
    // Each byte is widened to unsigned first; as a plain int, a top byte of 0x80 or more would be
    // shifted into the sign bit.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

std::string OctetsStream::popString() const {
    int start = m_pos;
    uint32_t len = pop32();
    // The length comes from the data, so it is compared with what is left before a string of that
    // size is built.
    if (remaining() < len) {
        // pop32 has already moved past the length; going back makes the failed read leave no
        // trace.
        m_pos = start;
        throw Protocol::Exception();
    }
    std::string s(reinterpret_cast<const char*>(m_data.begin()) + m_pos, len);
    m_pos += static_cast<int>(len);
    return s;
}

const OctetsStream& OctetsStream::operator>>(float& v) const {
    uint32_t bits = pop32();
    std::memcpy(&v, &bits, 4);
    return *this;
}

}  // namespace Zem
