// Reading packaged resources through getFileData, and writing a screenshot as a PNG.
//
// BM_GetFileData/<file>: one getFileData (read into a fresh buffer with a terminating zero)
// and its delete[], from the repository's pack. BM_WriteScreenshot/<width>: one writePngRGBA
// of a frame of that width (640 rows at 960, 320 at 480) cut from a decoded pack sheet.
// BM_DecodePicture/<file>: one decode of a pack picture into a 16 MiB block (premultiplied
// alpha for PNG), as textures are made.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "backends/common/DirectoryFileSystem.h"
#include "backends/common/ImageDecoders.h"
#include "backends/common/PngWriter.h"
#include "engine/services/ImageDecoder.h"
#include "engine/services/Platform.h"
#include "engine/services/Services.h"

using namespace Zem;

namespace {

#ifndef ZEM_ASSETS_DIR
#define ZEM_ASSETS_DIR "assets"
#endif

std::string tempDir() { return (std::filesystem::temp_directory_path() / "zem-bench-file").string(); }

// getFileData takes no file system argument, so the pack is reached through services().files, set
// before the loop and cleared after it. size lives outside the loop because the lines below use
// what the last read stored.
void BM_GetFileData(benchmark::State& state, const char* file) {
    DirectoryFileSystem files(ZEM_ASSETS_DIR, tempDir());
    services().files = &files;
    unsigned long size = 0;
    for (auto _ : state) {
        unsigned char* data = getFileData(file, "rb", &size);
        benchmark::DoNotOptimize(data);
        delete[] data;
    }
    // size starts at 0, so a read that stores no length ends up here; an empty resource would be
    // reported the same way.
    if (size == 0) state.SkipWithError("no such resource in the pack");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(size));
    // files is a local of this function, and the global pointer would dangle once it returns.
    services().files = nullptr;
}

BENCHMARK_CAPTURE(BM_GetFileData, sheet_png, "tex/1_1.png")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GetFileData, catalogue_txt, "data/ios/info.txt")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GetFileData, atlas_xml, "image.xml")->Unit(benchmark::kMicrosecond);

void BM_DecodePicture(benchmark::State& state, const char* file) {
    DirectoryFileSystem files(ZEM_ASSETS_DIR, tempDir());
    std::vector<unsigned char> data;
    // 16u << 20 is 16,777,216 bytes, enough for 2048 x 2048 pixels of four bytes. Allocating it
    // here, like reading the file once below, keeps that cost out of the timing.
    std::vector<unsigned char> pixels(16u << 20);
    if (!files.readResource(file, data)) {
        state.SkipWithError("no such resource in the pack");
        return;
    }
    // The name alone picks the format: start/globe.png is decoded as PNG, and a name without .png,
    // such as Background/start_ipad.jpg, as JPEG.
    const ImageFormat format = std::string(file).find(".png") != std::string::npos ? ImageFormat::Png : ImageFormat::Jpeg;
    ImageDesc desc;
    for (auto _ : state) {
        std::string error;
        if (!defaultImageDecoder()->decode(data.data(), data.size(), format, pixels.data(), pixels.size(), desc, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        benchmark::DoNotOptimize(pixels.data());
    }
    state.counters["pixels"] = double(desc.width) * desc.height;
}
BENCHMARK_CAPTURE(BM_DecodePicture, globe_png, "start/globe.png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodePicture, start_jpg, "Background/start_ipad.jpg")->Unit(benchmark::kMillisecond);

void BM_WriteScreenshot(benchmark::State& state) {
    // Multiplying first matters in integer arithmetic: 480 * 2 / 3 is 320, while 2 / 3 alone would
    // be 0.
    const int width = int(state.range(0)), height = width * 2 / 3;
    DirectoryFileSystem files(ZEM_ASSETS_DIR, tempDir());
    std::vector<unsigned char> sheet;
    std::vector<unsigned char> pixels(1024 * 1024 * 4);
    ImageDesc desc;
    std::string error;
    // The order matters: desc describes the sheet only after a successful decode, and the size
    // checks then keep the row copy below inside the picture.
    if (!files.readResource("tex/1_1.png", sheet) ||
        !defaultImageDecoder()->decode(sheet.data(), sheet.size(), ImageFormat::Png, pixels.data(), pixels.size(),
                                       desc, error) ||
        desc.bytesPerPixel != 4 || desc.width < width || desc.height < height) {
        state.SkipWithError("cannot decode the pack sheet");
        return;
    }
    std::vector<unsigned char> frame(size_t(width) * height * 4);
    // Sheet and frame have different row lengths, so rows are copied one at a time. With a sheet
    // 1024 pixels wide and width 960, row 1 is bytes 4096 to 7935 of pixels and goes to byte 3840
    // of frame.
    for (int y = 0; y < height; ++y)
        std::copy(&pixels[size_t(y) * desc.width * 4], &pixels[(size_t(y) * desc.width + width) * 4],
                  &frame[size_t(y) * width * 4]);
    const std::string path = tempDir() + "/shot.png";
    for (auto _ : state) writePngRGBA(path, width, height, frame);
    // The iterations overwrite one file with the same frame, so its final size stands for them
    // all; it has to be read before the folder is removed.
    state.counters["bytes"] = double(std::filesystem::file_size(path));
    std::filesystem::remove_all(tempDir());
}

BENCHMARK(BM_WriteScreenshot)->Arg(480)->Arg(960)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
