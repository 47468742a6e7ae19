#include "net/ByteHelper.h"

#include <cstdlib>
#include <vector>

namespace Zem {
namespace ByteHelper {

int countRuns(const unsigned char* data, int len) {
    int runs = 0;
    for (int i = 0; i < len;) {
        int n = 1;
        while (i + n < len && n < MAX_RUN && data[i + n] == data[i]) ++n;
        i += n;
        ++runs;
    }
    return runs;
}

void confuseData(const unsigned char* data, int len, unsigned char* out, int& outLen) {
    const unsigned char key = static_cast<unsigned char>(lrand48() & 0xff);
    int o = 0;
    out[o++] = key;
    for (int i = 0; i < len;) {
        int n = 1;
        while (i + n < len && n < MAX_RUN && data[i + n] == data[i]) ++n;
        out[o++] = static_cast<unsigned char>(data[i] + key);
        out[o++] = static_cast<unsigned char>(n + key);
        i += n;
    }
    outLen = o;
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
