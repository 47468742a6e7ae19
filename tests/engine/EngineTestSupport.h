#pragma once
// Helpers for the engine tests: small pictures written as PNG or JPEG into a temporary
// assets folder, and a GL fixture with the engine's drawing services running.
#include <GLES/gl.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include "backends/common/PngWriter.h"
#include "engine/QuadRenderer.h"
#include "engine/Texture.h"
#include "engine/services/HostBridge.h"
#include "tests/support/TestSupport.h"

namespace ZemTest {

// Straight (not premultiplied) RGBA pixels, top row first.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    Picture(int w, int h) : width(w), height(h), rgba(size_t(w) * h * 4, 0) {}
    void set(int x, int y, unsigned char r, unsigned char g, unsigned char b, unsigned char a = 255) {
        unsigned char* p = &rgba[(size_t(y) * width + x) * 4];
        p[0] = r, p[1] = g, p[2] = b, p[3] = a;
    }
    void fill(unsigned char r, unsigned char g, unsigned char b, unsigned char a = 255) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) set(x, y, r, g, b, a);
    }
};

inline void writeFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

inline std::vector<unsigned char> readFile(const std::string& path) {
    std::vector<unsigned char> out;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return out;
    unsigned char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    std::fclose(f);
    return out;
}

inline void writePng(const std::string& path, const Picture& pic) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(Zem::writePngRGBA(path, pic.width, pic.height, pic.rgba)) << path;
}

// Baseline RGB JPEG of the picture's colour channels.
inline std::vector<unsigned char> encodeJpeg(const Picture& pic, int quality = 95) {
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* mem = nullptr;
    unsigned long memSize = 0;
    jpeg_mem_dest(&c, &mem, &memSize);
    c.image_width = pic.width;
    c.image_height = pic.height;
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, quality, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<unsigned char> row(size_t(pic.width) * 3);
    while (c.next_scanline < c.image_height) {
        for (int x = 0; x < pic.width; ++x)
            for (int k = 0; k < 3; ++k) row[x * 3 + k] = pic.rgba[(size_t(c.next_scanline) * pic.width + x) * 4 + k];
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    std::vector<unsigned char> out(mem, mem + memSize);
    jpeg_destroy_compress(&c);
    std::free(mem);
    return out;
}

// The GL fixture with a temporary assets folder, the NPOT path of the host on (unless
// hostSupportsNPOT is cleared), the texture
// manager and the quad renderer created, and a screen-sized projection loaded.
class EngineGLFixture : public GLFixture {
protected:
    void SetUp() override {
        GLFixture::SetUp();
        assets = std::make_unique<TempDir>();
        useAssets(assets->path());
        if (hostSupportsNPOT)
            host.add(Zem::HOST_RENDERER, "getIsSupportNPOT", "()Z",
                     [](const Zem::HostArgs&) { return Zem::HostValue::ofBool(true); });
        Zem::TextureManager::create();
        Zem::QuadRenderer::create()->restoreGLState();
        Zem::QuadRenderer::getSingleton().disableBlend();  // the default drawing state
        screenProjection();
        clear(0, 0, 0);
    }
    void TearDown() override {
        Zem::CacheSystem::destroy();
        Zem::TextureManager::destroy();
        Zem::QuadRenderer::destroy();
        GLFixture::TearDown();
    }
    void screenProjection() {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrthof(0, kWidth, 0, kHeight, -100, 100);
        glMatrixMode(GL_MODELVIEW);
    }
    void clear(float r, float g, float b, float a = 1.0f) {
        glClearColor(r, g, b, a);
        glClearDepthf(1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    std::string asset(const std::string& name) const { return assets->file(name); }
    // Pixel of the surface at design point (x, y), y up.
    std::vector<unsigned char> at(int x, int y) const { return pixel(x, kHeight - 1 - y); }

    std::unique_ptr<TempDir> assets;
    // Whether the host's renderer answers getIsSupportNPOT with true (set before SetUp: the
    // platform asks once per process).
    bool hostSupportsNPOT = true;
};

// Colour comparison with a small tolerance for filtering and blending round-off.
inline ::testing::AssertionResult near(const std::vector<unsigned char>& got, std::vector<int> want, int tol = 3) {
    for (size_t i = 0; i < want.size(); ++i)
        if (std::abs(int(got[i]) - want[i]) > tol) {
            std::string g, w;
            for (size_t k = 0; k < want.size(); ++k) g += std::to_string(got[k]) + " ", w += std::to_string(want[k]) + " ";
            return ::testing::AssertionFailure() << "got " << g << "want " << w;
        }
    return ::testing::AssertionSuccess();
}

}  // namespace ZemTest
