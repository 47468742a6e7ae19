#pragma once
#include "engine/services/ImageDecoder.h"

namespace Zem {

// PNG through libpng and JPEG through libjpeg(-turbo). Errors of either library are caught
// (longjmp back into the decoder) and reported as a failed decode.
class LibImageDecoder : public IImageDecoder {
public:
    bool decode(const unsigned char* data, std::size_t size, ImageFormat format, unsigned char* dest,
                std::size_t capacity, ImageDesc& desc, std::string& error) override;
};

// The process-wide instance the backends install as services().images.
IImageDecoder* defaultImageDecoder();

}  // namespace Zem
