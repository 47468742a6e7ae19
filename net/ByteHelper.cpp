/*
 * Run-length codes a byte block and shifts it by a random key byte, then undoes both; counting and
 * writing share one run walk, so the buffer confuse sizes is exactly what confuseData fills.
 */
#include "net/ByteHelper.h"

#include <cstdlib>

namespace Zem {
namespace ByteHelper {

int countRuns(const unsigned char* data, int len) {
    int runs = 0;
    forEachRun(data, len, [&](unsigned char, int) { ++runs; });
    return runs;
}

void confuseData(const unsigned char* data, int len, unsigned char* out, int& outLen) {
    // The key is drawn anew for each call, so equal inputs can scramble to different bytes.
    const unsigned char key = static_cast<unsigned char>(lrand48() & 0xff);
    int o = 0;
    out[o++] = key;
    forEachRun(data, len, [&](unsigned char value, int count) {
        // Sums wrap modulo 256: with key 250, a run of 200 sevens is stored as 1 and 194, and
        // restoreData subtracts 250 to get 7 and 200 back.
        out[o++] = static_cast<unsigned char>(value + key);
        out[o++] = static_cast<unsigned char>(count + key);
    });
    outLen = o;
}

std::vector<unsigned char> confuse(const unsigned char* data, int len) {
    std::vector<unsigned char> out(1 + 2 * static_cast<size_t>(countRuns(data, len)));
    int outLen = 0;
    confuseData(data, len, out.data(), outLen);
    out.resize(static_cast<size_t>(outLen));
    return out;
}

Octets restoreData(const unsigned char* data, size_t len) {
    if (len == 0) return Octets();
    const unsigned char key = data[0];
    std::vector<unsigned char> out;
    for (size_t i = 1; i + 1 < len; i += 2) {
        unsigned char value = static_cast<unsigned char>(data[i] - key);
        unsigned char count = static_cast<unsigned char>(data[i + 1] - key);
        out.insert(out.end(), count, value);
    }
    return out.empty() ? Octets() : Octets(out.data(), out.size());
}

}  // namespace ByteHelper
}  // namespace Zem
