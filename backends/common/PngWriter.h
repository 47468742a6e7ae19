#pragma once
#include <string>
#include <vector>

namespace Zem {

// Writes straight (not premultiplied) or premultiplied RGBA rows, top row first, as a PNG.
bool writePngRGBA(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba);

}  // namespace Zem
