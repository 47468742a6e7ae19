// A play scene of 300 rotated, mirrored entities from one atlas texture, drawn into a
// 480 x 320 offscreen surface: the time of SceneManager::update plus render per frame.
#include <GLES/gl.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "backends/common/DirectoryFileSystem.h"
#include "backends/common/ImageDecoders.h"
#include "backends/common/PngWriter.h"
#include "backends/headless/HeadlessGL.h"
#include "engine/Entity.h"
#include "engine/EntityInfo.h"
#include "engine/QuadRenderer.h"
#include "engine/SceneManager.h"
#include "engine/Texture.h"
#include "engine/services/HostBridge.h"
#include "engine/services/Services.h"

using namespace Zem;

namespace {

// Discards messages, so that log output adds no time to the frames.
class QuietLog : public ILogSink {
public:
    void write(LogPriority, const char*, const char*) override {}
};

void BM_SceneUpdateRender(benchmark::State& state) {
    const int kEntities = static_cast<int>(state.range(0));
    std::string dir = (std::filesystem::temp_directory_path() / "zem-bench-scene").string();
    std::filesystem::create_directories(dir);

    // A 256 x 256 atlas of 8 x 8 cells, each of its own colour, with transparent corners.
    std::vector<unsigned char> rgba(256 * 256 * 4);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            unsigned char* p = &rgba[(y * 256 + x) * 4];
            // Cells are 32 pixels square, with a transparent 4 x 4 block in each corner. Pixel
            // (34, 1) has cx 2 and cy 1, so its alpha is 0; its colour is 34, 1, 35.
            int cx = x % 32, cy = y % 32;
            bool corner = (cx < 4 || cx > 27) && (cy < 4 || cy > 27);
            p[0] = static_cast<unsigned char>(x);
            p[1] = static_cast<unsigned char>(y);
            p[2] = static_cast<unsigned char>(x ^ y);
            p[3] = corner ? 0 : 255;
        }
    // files is rooted at dir, so the animations below can name this picture simply as atlas.png.
    writePngRGBA(dir + "/atlas.png", 256, 256, rgba);

    QuietLog log;
    DirectoryFileSystem files(dir, dir);
    HostRegistry host;
    host.add(HOST_RENDERER, "getIsSupportNPOT", "()Z", [](const HostArgs&) { return HostValue::ofBool(true); });
    Services& s = services();
    s.log = &log;
    s.files = &files;
    s.images = defaultImageDecoder();
    s.host = &host;

    HeadlessGL gl;
    if (!gl.create(480, 320)) {
        state.SkipWithError(("no GL context: " + gl.error()).c_str());
        return;
    }
    glViewport(0, 0, 480, 320);
    glEnable(GL_TEXTURE_2D);
    glAlphaFunc(GL_GREATER, 0.3f);
    // The managers are created after the context and destroyed before it, in reverse order.
    TextureManager::create();
    QuadRenderer::create();
    EntityInfoManager::create();

    // One definition, 8 animations (atlas rows) of 8 frames each.
    EntityInfo info;
    for (int row = 0; row < 8; ++row) {
        AnimationInfo anim;
        anim.texture = "atlas.png";
        for (int i = 0; i < 8; ++i) {
            // Texture coordinates run from 0 to 1 over the atlas. Row 2, frame 3 gives l 0.375, r
            // 0.5, t 0.25 and b 0.375; the corners are passed as top left, top right, bottom left,
            // bottom right.
            float l = i / 8.0f, r = (i + 1) / 8.0f, t = row / 8.0f, b = (row + 1) / 8.0f;
            anim.frames.emplace_back(l, t, r, t, l, b, r, b);
        }
        info.addAnimationInfo("row" + std::to_string(row), anim);
    }
    EntityInfoManager::getSingleton().addEntityInfo("atlas", info);

    // The fixed seed makes the lrand48 sequence repeat, so that runs can be compared.
    srand48(1);
    auto* scene = new SceneManager("bench", Vector2(0, 0), Vector2(480, 320), Vector2(0, 40));
    for (int i = 0; i < kEntities; ++i) {
        // Positions span 0 to 459 by 0 to 259, and sizes 16 to 39.
        Vector2 pos(static_cast<float>(lrand48() % 460), static_cast<float>(lrand48() % 260));
        float size = 16.0f + static_cast<float>(lrand48() % 24);
        Entity* e = scene->addEntity(Entity::genRandName(), "atlas", pos, Vector2(size, size),
                                     static_cast<float>(lrand48() % 10));
        // The name has to match one given to addAnimationInfo above. 300 entities over 8 rows put
        // 38 in each of rows 0 to 3 and 37 in each of rows 4 to 7.
        e->startAnimation("row" + std::to_string(i % 8), -1);
        e->setRotation(static_cast<float>(lrand48() % 360));
        e->setMirror(true);
    }

    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // The step is constant, about 1/30, however long the frame really took, so timing noise
        // does not change what is simulated.
        scene->update(0.033333335f);
        scene->render();
        glFinish();  // the frame's drawing is done before the next one starts
    }
    state.counters["entities"] = kEntities;

    // The scene goes first, while the managers its entities were set up with still exist.
    delete scene;
    EntityInfoManager::destroy();
    QuadRenderer::destroy();
    TextureManager::destroy();
    gl.destroyContext();
    // log, files and host are locals; resetting the registry drops the pointers to them before
    // they go out of scope.
    s = Services();
    std::filesystem::remove_all(dir);
}

BENCHMARK(BM_SceneUpdateRender)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
