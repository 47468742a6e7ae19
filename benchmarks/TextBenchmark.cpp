// Changing a text: one TextManager::addTextInfo (Pango/Cairo rasterising, texture upload)
// and removeTextInfo per iteration, as a label whose text changes does; and drawing a window
// of 20 captioned buttons and 20 labels into a 480 x 320 offscreen surface.
#include <GLES/gl.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Entries.h"
#include "backends/common/DirectoryFileSystem.h"
#include "backends/common/ImageDecoders.h"
#include "backends/common/PangoTextRasterizer.h"
#include "backends/common/PngWriter.h"
#include "backends/headless/HeadlessGL.h"
#include "engine/QuadRenderer.h"
#include "engine/TextManager.h"
#include "engine/Texture.h"
#include "engine/services/HostBridge.h"
#include "engine/services/Services.h"
#include "engine/ui/UIWindow.h"

using namespace Zem;

namespace {

// Swallows messages, so that logging does not count towards the measured text work.
class QuietLog : public ILogSink {
public:
    void write(LogPriority, const char*, const char*) override {}
};

// Services, a GL context and the engine singletons for one benchmark run.
struct Engine {
    QuietLog log;
    HostRegistry host;
    // Declared before files, which is built from it: members are initialised in declaration order.
    std::string dir = (std::filesystem::temp_directory_path() / "zem-bench-text").string();
    DirectoryFileSystem files{dir, dir + "/data"};
    PangoTextRasterizer text{PangoTextRasterizer::defaultCustomFontFile(nullptr)};
    HeadlessGL gl;
    bool ok = false;

    // The registry is filled before the singletons are created. A failed context only leaves ok
    // false and the rest still runs, so the caller has to test ok before drawing.
    Engine() {
        std::filesystem::create_directories(dir);
        std::vector<unsigned char> rgba(16 * 16 * 4, 200);
        writePngRGBA(dir + "/button.png", 16, 16, rgba);
        Services& s = services();
        s = Services{};
        s.log = &log;
        s.host = &host;
        s.files = &files;
        s.images = defaultImageDecoder();
        s.text = &text;
        host.add(HOST_RENDERER, "getIsSupportNPOT", "()Z", [](const HostArgs&) { return HostValue::ofBool(true); });
        ok = gl.create(480, 320);
        initConst();
        TextureManager::create();
        QuadRenderer::create()->restoreGLState();
        TextManager::create();
    }
    // This body runs before the members are destroyed, so the singletons go while gl, text and
    // files still exist. The registry is then emptied because it points at those members.
    ~Engine() {
        TextManager::destroy();
        QuadRenderer::destroy();
        TextureManager::destroy();
        services() = Services{};
    }
};

void BM_ChangeText(benchmark::State& state, const char* text) {
    Engine e;
    if (!e.ok) {
        state.SkipWithError("no GL context");
        return;
    }
    TextManager& texts = TextManager::getSingleton();
    // The colour components are 200, 81 and 34 divided by 256.
    const TextInfo style(18, Vector2(240, 96), Color(0.78125f, 0.31640625f, 0.1328125f, 1), true, false);
    for (auto _ : state) {
        // Adding and removing under one name lets each iteration start without the text of the
        // previous one.
        texts.addTextInfo("label", text, style);
        texts.removeTextInfo("label");
    }
    // Waits, outside the timing, for GL work still queued before e is torn down.
    glFinish();
}
BENCHMARK_CAPTURE(BM_ChangeText, english_caption, "Time left: 01:27");
BENCHMARK_CAPTURE(BM_ChangeText, chinese_message,
                  "\xe6\x81\xad\xe5\x96\x9c\xe4\xbd\xa0\xe5\xae\x8c\xe6\x88\x90\xe4\xba\x86\xe6\x9c\xac\xe5\x85\xb3"
                  "\xef\xbc\x8c\xe8\x8e\xb7\xe5\xbe\x97\xe4\xba\x86\xe4\xb8\x89\xe9\xa2\x97\xe6\x98\x9f");

struct Owner {
    void onPress(IUIComponent const*) {}
};

void BM_WindowRender(benchmark::State& state) {
    Engine e;
    if (!e.ok) {
        state.SkipWithError("no GL context");
        return;
    }
    // Declared before window and so destroyed after it, because the buttons are given its address.
    Owner owner;
    UIWindow window(Vector2(480, 320));
    const TextInfo style(16, Vector2(128, 16), Color(), false, false);
    for (int i = 0; i < 20; ++i) {
        // Five columns 90 apart and four rows 75 apart. For i = 7, column 2 and row 1 give x 190
        // and y 85: the button spans 190 to 270 by 85 to 115, and its label lies below it at 120
        // to 145. Rectangle takes the larger y before the smaller.
        const float x = 10.0f + (i % 5) * 90.0f, y = 10.0f + (i / 5) * 75.0f;
        UIButton* b = window.addButton("b" + std::to_string(i), "button.png", RectTexCoordInfo::One,
                                       Rectangle(x, x + 80, y + 30, y), &Owner::onPress, &owner, 10);
        b->setText("Button " + std::to_string(i));
        window.addLabel("l" + std::to_string(i), "Label " + std::to_string(i), style,
                        Rectangle(x, x + 80, y + 60, y + 35), 11, UILabel::ALIGN_CENTER);
    }
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        window.render();
        // Without this wait an iteration could end with its drawing still pending, and the cost
        // would be missed or charged to a later one.
        glFinish();
    }
}
BENCHMARK(BM_WindowRender);

}  // namespace

BENCHMARK_MAIN();
