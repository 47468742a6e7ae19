// Arbitrary bytes through the PNG and JPEG decoders: a failed decode, never a crash, and a
// success always within the destination block.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "backends/common/ImageDecoders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<unsigned char> block(1 << 20);
    Zem::LibImageDecoder decoder;
    for (Zem::ImageFormat format : {Zem::ImageFormat::Png, Zem::ImageFormat::Jpeg, Zem::ImageFormat::Unknown}) {
        Zem::ImageDesc desc;
        std::string error;
        if (decoder.decode(data, size, format, block.data(), block.size(), desc, error)) {
            size_t bytes = static_cast<size_t>(desc.width) * desc.height * desc.bytesPerPixel;
            if (desc.width <= 0 || desc.height <= 0 || bytes > block.size()) std::abort();
        } else if (desc.width != 0 || error.empty()) {
            std::abort();
        }
    }
    return 0;
}
