#pragma once
// The save scrambler: a random key byte, then one (value + key, count + key) pair per run
// of at most 200 equal bytes.
#include <cstddef>

#include "net/Octets.h"

namespace Zem {

namespace ByteHelper {

const int MAX_RUN = 200;

// Number of runs `confuseData` writes for the input; its output is 1 + 2 x runs bytes.
int countRuns(const unsigned char* data, int len);
// Writes the scrambled form into `out` (sized 1 + 2 x countRuns) and its length to `outLen`.
void confuseData(const unsigned char* data, int len, unsigned char* out, int& outLen);
// The inverse: the first byte is the key; each following pair adds (count - key) copies of
// (value - key); a count of 0 adds nothing and a trailing single byte is ignored. An empty
// input gives an empty result.
Octets restoreData(const unsigned char* data, size_t len);

}  // namespace ByteHelper

}  // namespace Zem
