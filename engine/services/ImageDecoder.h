#pragma once
// Decoding of packaged pictures from memory. The backend provides it (services().images).
#include <cstddef>
#include <string>

namespace Zem {

enum class ImageFormat { Unknown, Png, Jpeg };

struct ImageDesc {
    int width = 0;
    int height = 0;
    int bytesPerPixel = 0;  // 4: RGBA premultiplied by alpha; 3: RGB
};

class IImageDecoder {
public:
    virtual ~IImageDecoder() = default;
    // Decodes `data` into `dest` (rows top first, tightly packed). Colour channels of images
    // with alpha come out as (c * (a + 1)) / 256. With ImageFormat::Unknown the decoder looks at
    // the data. Returns false, with `error` set, when the data cannot be decoded or the pixels
    // would not fit into `capacity` bytes; `desc` is then left zero.
    virtual bool decode(const unsigned char* data, std::size_t size, ImageFormat format, unsigned char* dest,
                        std::size_t capacity, ImageDesc& desc, std::string& error) = 0;
};

}  // namespace Zem
