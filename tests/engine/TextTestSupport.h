#pragma once
// The engine GL fixture with the text registry running, and a rasteriser that answers with
// solid blocks of a chosen size so that positions can be checked to the pixel.
#include <map>
#include <string>
#include <vector>

#include "app/Entries.h"
#include "engine/TextManager.h"
#include "engine/services/TextRasterizer.h"
#include "tests/engine/EngineTestSupport.h"

namespace ZemTest {

// Every text becomes an opaque block in the requested colour: sizes[text] pixels, else
// 10 pixels a byte by 20. Records the arguments of the last call.
class BlockRasterizer : public Zem::ITextRasterizer {
public:
    struct Args {
        std::string text, font;
        int size = 0, red = 0, green = 0, blue = 0, alignment = 0, boxWidth = 0, boxHeight = 0, flag = 0;
    };
    bool createTextBitmapAddColor(const std::string& text, const std::string& font, int size, int red, int green,
                                  int blue, int alignment, int boxWidth, int boxHeight, int flag,
                                  Zem::TextBitmap& out) override {
        last = {text, font, size, red, green, blue, alignment, boxWidth, boxHeight, flag};
        ++calls;
        out = Zem::TextBitmap{};
        if (text.empty()) return false;
        auto it = sizes.find(text);
        out.width = it != sizes.end() ? it->second.first : 10 * int(text.size());
        out.height = it != sizes.end() ? it->second.second : 20;
        out.textWidth = out.width;
        out.textHeight = out.height;
        out.rgba.resize(size_t(out.width) * out.height * 4);
        for (size_t i = 0; i < out.rgba.size(); i += 4) {
            out.rgba[i] = (unsigned char)red;
            out.rgba[i + 1] = (unsigned char)green;
            out.rgba[i + 2] = (unsigned char)blue;
            out.rgba[i + 3] = 255;
        }
        return true;
    }
    std::map<std::string, std::pair<int, int>> sizes;
    Args last;
    int calls = 0;
};

class TextGLFixture : public EngineGLFixture {
protected:
    void SetUp() override {
        EngineGLFixture::SetUp();
        initConst();  // default font "custom", one size unit less
        Zem::TextManager::create();
    }
    void TearDown() override {
        Zem::TextManager::destroy();
        EngineGLFixture::TearDown();
    }
    void useBlocks() { Zem::services().text = &blocks; }
    // Design-unit box [x0, x1) x [y0, y1) (y up) holds ink; at(x, y) reads the pixel.
    bool isInk(int x, int y, int threshold = 40) const {
        auto p = at(x, y);
        return p[0] + p[1] + p[2] > threshold;
    }
    // The bounding box of ink on the surface, in design units: left, bottom, right, top
    // (inclusive); all -1 when there is none.
    std::vector<int> inkBox() const {
        std::vector<unsigned char> px = gl.readPixels();
        int l = kWidth, b = kHeight, r = -1, t = -1;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const unsigned char* p = &px[(size_t(kHeight - 1 - y) * kWidth + x) * 4];
                if (p[0] + p[1] + p[2] <= 40) continue;
                l = std::min(l, x), r = std::max(r, x), b = std::min(b, y), t = std::max(t, y);
            }
        if (r < 0) return {-1, -1, -1, -1};
        return {l, b, r, t};
    }

    BlockRasterizer blocks;
};

}  // namespace ZemTest
