#pragma once
// The save scrambler: a random key byte, then one (value + key, count + key) pair per run
// of at most 200 equal bytes.
#include <cstddef>
#include <vector>

#include "net/Octets.h"

namespace Zem {

namespace ByteHelper {

const int MAX_RUN = 200;

// Calls fn(value, count) for each run of at most MAX_RUN equal bytes, in order: the one
// walk behind countRuns and confuseData.
template <typename Fn>
void forEachRun(const unsigned char* data, int len, Fn fn) {
    for (int i = 0; i < len;) {
        int n = 1;
        while (i + n < len && n < MAX_RUN && data[i + n] == data[i]) ++n;
        fn(data[i], n);
        i += n;
    }
}

// Number of runs `confuseData` writes for the input; its output is 1 + 2 x runs bytes.
int countRuns(const unsigned char* data, int len);
// Writes the scrambled form into `out` (sized 1 + 2 x countRuns) and its length to `outLen`.
void confuseData(const unsigned char* data, int len, unsigned char* out, int& outLen);
// countRuns, a buffer of that size and confuseData in one: the scrambled bytes.
std::vector<unsigned char> confuse(const unsigned char* data, int len);
// The inverse: the first byte is the key; each following pair adds (count - key) copies of
// (value - key); a count of 0 adds nothing and a trailing single byte is ignored. An empty
// input gives an empty result.
Octets restoreData(const unsigned char* data, size_t len);

}  // namespace ByteHelper

}  // namespace Zem
