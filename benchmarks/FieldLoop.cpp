// FieldLoop: a field of N pictures from one sheet of the pack, laid edge to edge on a grid
// that fills the surface, each turned and mirrored, drawn frame after frame offscreen.
//
//   --mode project   the project's frame: a state of its own holding a scene of entities,
//                    run by nativeRender through the hosts' frame loop (FrameRunner, the
//                    offscreen present), drawn through the quad renderer
//   --mode bare      a bare GLES 1.1 loop drawing the same quads (same sizes, same sheet,
//                    one draw call per quad, the state set once), with the same present
//   --mode egl       an EGL context, one clear and a finish: the floor of a first frame
//   --mode menu      the game as a host starts it (a fresh player, seed 7): nativeInit and
//                    its first drawn frame, the start menu; then the process ends
//   --mode play      the game's play screen (--state 2:10, endless play, seed 7, a fresh
//                    player) through the hosts' frame loop, started as a player starts it (a
//                    tap on the pre-start screen, the tutorial paged through and closed), a
//                    picture found every 45 frames; the figures are of the frames after
//                    --warmup frames of play (--play-data 0: the story level instead)
//   --mode play-bare the same start, then one frame's quads are recorded (the quad renderer's
//                    record) and a bare loop draws them frame after frame, switching GL state
//                    only where the recorded state changes
//   --mode play-bare-all  as play-bare, with the frame's particle batches (the snow) drawn from
//                    the record too, each where it came in the frame
//
// Prints one line of figures: the time from main() to the end of the first frame, and the
// median wall and main-thread CPU time of the later frames (llvmpipe rasterises on threads
// of its own, so CPU time is the calling thread's only).
#include <GLES/gl.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Entries.h"
#include "backends/headless/HeadlessGL.h"
#include "engine/Director.h"
#include "engine/Entity.h"
#include "engine/EntityInfo.h"
#include "engine/PackTextureInfoManager.h"
#include "engine/QuadRenderer.h"
#include "engine/SceneManager.h"
#include "engine/Texture.h"
#include "engine/services/Services.h"
#include "game/states/DescribeWorld.h"
#include "game/states/State.h"
#include "game/states/StateManager.h"
#include "hosts/common/HostOptions.h"
#include "hosts/common/HostRuntime.h"
#include "hosts/common/InputScript.h"

using namespace Zem;

namespace {

using Clock = std::chrono::steady_clock;

double threadCpuMs() {
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

struct Options {
    std::string mode = "project";
    int pictures = 300;
    int frames = 300;
    int width = 480, height = 320;
    std::string assets = "assets";
    std::string sheet = "P2";
    std::string shot;
    int warmup = 150;
    int playData = 10;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--mode" && (v = next())) o.mode = v;
        else if (a == "--pictures" && (v = next())) o.pictures = std::atoi(v);
        else if (a == "--frames" && (v = next())) o.frames = std::atoi(v);
        else if (a == "--size" && (v = next())) {
            if (std::sscanf(v, "%dx%d", &o.width, &o.height) != 2) return false;
        } else if (a == "--assets" && (v = next())) o.assets = v;
        else if (a == "--sheet" && (v = next())) o.sheet = v;
        else if (a == "--shot" && (v = next())) o.shot = v;
        else if (a == "--warmup" && (v = next())) o.warmup = std::atoi(v);
        else if (a == "--play-data" && (v = next())) o.playData = std::atoi(v);
        else return false;
    }
    return o.pictures > 0 && o.frames > 0 && o.width > 0 && o.height > 0 &&
           (o.mode == "project" || o.mode == "bare" || o.mode == "egl" || o.mode == "menu" || o.mode == "play" ||
            o.mode == "play-bare" || o.mode == "play-bare-all");
}

// One picture of the field, as the quad renderer draws it.
struct Quad {
    RectTexCoordInfo tex;
    Vector2 pos, size;
    bool mirror;
    float rotation;
};

// The field: N pictures of the sheet, cycling through its rectangles, on a grid of square
// cells filling the surface; each a little smaller or larger than its cell, turned and
// mirrored at random (lrand48, seed 1).
std::vector<Quad> layField(EntityInfo const& sheet, int n, int width, int height) {
    std::vector<AnimationInfo const*> pictures;
    for (auto const& a : sheet.getAnimations())
        if (!a.second.frames.empty()) pictures.push_back(&a.second);
    std::vector<Quad> out;
    if (pictures.empty()) return out;
    int cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(double(n) * width / height))));
    int rows = (n + cols - 1) / cols;
    float cell = std::min(float(width) / cols, float(height) / rows);
    srand48(1);
    for (int i = 0; i < n; ++i) {
        Quad q;
        q.tex = pictures[i % pictures.size()]->frames[0];
        float side = cell * (0.9f + 0.2f * float(lrand48() % 101) / 100.0f);
        q.size = Vector2(side, side);
        q.pos = Vector2((i % cols) * cell + (cell - side) / 2, (i / cols) * cell + (cell - side) / 2);
        q.mirror = lrand48() % 2 == 1;
        q.rotation = float(lrand48() % 360);
        out.push_back(q);
    }
    return out;
}

// The project's side: a screen holding a scene of one entity per picture.
class FieldState : public IState {
public:
    FieldState(std::string sheet, std::vector<Quad> quads, Vector2 view)
        : m_sheet(std::move(sheet)), m_quads(std::move(quads)), m_view(view) {}
    ~FieldState() override { delete m_scene; }
    void onEnterState(void*) override {
        m_scene = new SceneManager("field", Vector2(0, 0), m_view, Vector2(0, 0));
        EntityInfo const* info = EntityInfoManager::getSingleton().getEntityInfo(m_sheet);
        std::vector<std::string> names;
        for (auto const& a : info->getAnimations())
            if (!a.second.frames.empty()) names.push_back(a.first);
        for (size_t i = 0; i < m_quads.size(); ++i) {
            Quad const& q = m_quads[i];
            Entity* e = m_scene->addEntity(Entity::genRandName(), m_sheet, q.pos, q.size, 0.0f);
            e->setImage(names[i % names.size()], 0);
            e->setMirror(q.mirror);
            e->setRotation(q.rotation);
        }
    }
    void onExitState() override {}
    void update(float dt) override { m_scene->update(dt); }
    void render() override { m_scene->render(); }
    void retainResource() override {}
    void releaseResource() override {}
    void onTouchDown(int, int) override {}
    void onTouchUp(int, int) override {}
    void onTouchMove(int, int) override {}
    void onKeyDown(unsigned char) override {}
    void onKeyUp(unsigned char) override {}

private:
    std::string m_sheet;
    std::vector<Quad> m_quads;
    Vector2 m_view;
    SceneManager* m_scene = nullptr;
};

class FieldFactory : public IStateFactory {
public:
    explicit FieldFactory(FieldState* state) : m_state(state) {}
    IState* createStateById(int id, void*) override { return id == 1 ? m_state : nullptr; }

private:
    FieldState* m_state;
};

// The offscreen surface as the GL view and the frame loop's host, as the C++ hosts have it.
class OffscreenHost : public IGLViewHost, public ZemHost::IFrameHost {
public:
    explicit OffscreenHost(HeadlessGL& gl) : m_gl(gl) {}
    void setAnimationInterval(double) override {}
    void present() override { m_gl.present(); }
    bool loseContext() override { return false; }
    bool screenshot(const std::string& path) override { return m_gl.savePng(path); }

private:
    HeadlessGL& m_gl;
};

// The same quads, the drawing state set once per frame, one draw call per quad.
void drawBare(std::vector<Quad> const& quads, unsigned tex, int width, int height) {
    static const GLfloat kQuad[8] = {1, 0, 0, 0, 1, 1, 0, 1};
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrthof(0, float(width), 0, float(height), -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_TEXTURE_2D);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, kQuad);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_DEPTH_TEST);
    glColor4f(1, 1, 1, 1);
    for (Quad const& q : quads) {
        glTexCoordPointer(2, GL_FLOAT, 0, &q.tex.tlU);
        glLoadIdentity();
        glTranslatef(q.pos.x + q.size.x * 0.5f, q.pos.y + q.size.y * 0.5f, 0);
        if (q.mirror) glScalef(-1, 1, 1);
        glRotatef(q.rotation + 180.0f, 0, 0, 1);
        glTranslatef(-q.size.x * 0.5f, -q.size.y * 0.5f, 0);
        glScalef(q.size.x, q.size.y, 1);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// The recorded quads of one play frame, each in its recorded state, and the recorded batches
// in their places among them; a state is set only when it differs from the draw before.
void drawRecorded(std::vector<QuadRecord> const& quads, std::vector<BatchRecord> const& batches) {
    static const GLfloat kQuad[8] = {1, 0, 0, 0, 1, 1, 0, 1};
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_TEXTURE_2D);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, kQuad);
    // What the context holds (nothing known at the start of the frame).
    bool known = false, blend = false, alphaTest = false, depthTest = false, colorKnown = false;
    int src = 0, dst = 0;
    unsigned texId = 0;
    float color[4] = {}, projection[16] = {};
    auto setState = [&](bool b, bool a, bool d, int s_, int d_, unsigned t, float const* proj) {
        auto cap = [&](GLenum c, bool want, bool& have) {
            if (known && want == have) return;
            want ? glEnable(c) : glDisable(c);
            have = want;
        };
        if (!known || !std::equal(proj, proj + 16, projection)) {
            glMatrixMode(GL_PROJECTION);
            glLoadMatrixf(proj);
            glMatrixMode(GL_MODELVIEW);
            std::copy(proj, proj + 16, projection);
        }
        cap(GL_BLEND, b, blend);
        cap(GL_ALPHA_TEST, a, alphaTest);
        cap(GL_DEPTH_TEST, d, depthTest);
        if (!known || s_ != src || d_ != dst) glBlendFunc(src = s_, dst = d_);
        if (!known || t != texId) glBindTexture(GL_TEXTURE_2D, texId = t);
        known = true;
    };
    auto drawBatch = [&](BatchRecord const& b) {
        setState(b.blend, b.alphaTest, b.depthTest, b.blendSrc, b.blendDst, b.texId, b.projection);
        glLoadMatrixf(b.modelview);
        unsigned char const* v = b.vertices.data();
        glEnableClientState(GL_COLOR_ARRAY);
        glVertexPointer(2, GL_FLOAT, b.stride, v + b.positionOffset);
        glColorPointer(4, GL_UNSIGNED_BYTE, b.stride, v + b.colorOffset);
        glTexCoordPointer(2, GL_FLOAT, b.stride, v + b.texCoordOffset);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indices.size()), GL_UNSIGNED_SHORT, b.indices.data());
        glDisableClientState(GL_COLOR_ARRAY);
        glVertexPointer(2, GL_FLOAT, 0, kQuad);
        colorKnown = false;
    };
    std::size_t nextBatch = 0;
    for (std::size_t i = 0; i < quads.size(); ++i) {
        for (; nextBatch < batches.size() && batches[nextBatch].afterQuads <= i; ++nextBatch) drawBatch(batches[nextBatch]);
        QuadRecord const& q = quads[i];
        setState(q.blend, q.alphaTest, q.depthTest, q.blendSrc, q.blendDst, q.texId, q.projection);
        if (!colorKnown || !std::equal(q.color, q.color + 4, color)) {
            glColor4f(q.color[0], q.color[1], q.color[2], q.color[3]);
            std::copy(q.color, q.color + 4, color);
            colorKnown = true;
        }
        glTexCoordPointer(2, GL_FLOAT, 0, &q.tex.tlU);
        glLoadIdentity();
        glTranslatef(q.pos.x + q.size.x * 0.5f, q.pos.y + q.size.y * 0.5f, q.depth);
        if (q.mirror) glScalef(-1, 1, 1);
        glRotatef(q.rotation + 180.0f, 0, 0, 1);
        glTranslatef(-q.size.x * 0.5f, -q.size.y * 0.5f, 0);
        glScalef(q.size.x, q.size.y, 1);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    for (; nextBatch < batches.size(); ++nextBatch) drawBatch(batches[nextBatch]);
}

// Plays the started screen by touches found through the world description, as the tests'
// driver does: a touch goes down before one frame and up before the next.
class Player {
public:
    using json = nlohmann::json;
    explicit Player(ZemHost::FrameRunner& runner) : m_runner(runner) {}

    // The pre-start screen, the count-down and, on first play, the tutorial.
    bool start() {
        tap(240 * scale(), 160 * scale());
        if (!until([](json const& d) { return d["world"].is_object() && d["world"]["mode"] == "play"; }, 300))
            return false;
        until([](json const& d) { return d["dialog"].is_null() || d["dialog"]["shown"] == true; }, 90);
        // Next on pages 1 to 4, then OK in its place.
        for (int i = 0; i < 8 && dialogButton("tutorial/"); ++i) {
            if (!dialogButton("UI/btn_OK.png") && !dialogButton("UI/button_end_continue.png")) break;
            tap(m_found["x"].get<float>(), m_found["y"].get<float>());
        }
        return until([](json const& d) { return d["dialog"].is_null(); }, 90);
    }
    // One frame; every 45th a right tap on a picture on screen (down now, up next frame).
    void frame(std::string const& shot = std::string()) {
        if (m_up) {
            nativeTouchesEnd(0, m_x, m_y);
            m_up = false;
        } else if (++m_frames % 45 == 0 && pickAnswer()) {
            nativeTouchesBegin(0, m_x, m_y);
            m_up = true;
        }
        m_runner.step(shot);
    }
    int objects() const {
        json const d = describeWorldJson();
        return d["world"].is_object() ? static_cast<int>(d["world"]["objects"].size()) : 0;
    }

private:
    static float scale() {
        Director const* d = Director::getSingletonPtr();
        return d && d->hasGLView() ? d->scale() : 1.0f;
    }
    void tap(float x, float y) {
        nativeTouchesBegin(0, x, y);
        m_runner.step();
        nativeTouchesEnd(0, x, y);
        m_runner.step();
    }
    bool until(bool (*done)(json const&), int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done(describeWorldJson())) return true;
            m_runner.step();
        }
        return done(describeWorldJson());
    }
    // The active dialog's visible widget whose picture holds `picture` (kept in m_found).
    bool dialogButton(const char* picture) {
        json const d = describeWorldJson();
        if (d["dialog"].is_null()) return false;
        for (json const& w : d["dialog"]["widgets"])
            if (w.contains("picture") && w["picture"].get<std::string>().find(picture) != std::string::npos) {
                m_found = w;
                return true;
            }
        return false;
    }
    // An unlocked ordinary picture on screen whose primary tag is an open objective's.
    bool pickAnswer() {
        json const d = describeWorldJson();
        if (!d["world"].is_object() || d["world"]["mode"] != "play" || !d["dialog"].is_null()) return false;
        for (json const& obj : d["world"]["objects"]) {
            if (!obj["onScreen"] || obj["locked"] || obj["type"] != "normal") continue;
            for (json const& o : d["world"]["objectives"])
                for (json const& t : obj["tags"])
                    if (t == o["tag"]) {
                        m_x = obj["x"].get<float>(), m_y = obj["y"].get<float>();
                        return true;
                    }
        }
        return false;
    }

    ZemHost::FrameRunner& m_runner;
    json m_found;
    int m_frames = 0;
    bool m_up = false;
    float m_x = 0, m_y = 0;
};

// The hosts' options for the game on a fresh data folder (a new player), seed 7.
ZemHost::HostOptions gameOptions(Options const& o, const char* folder) {
    ZemHost::HostOptions hostOptions;
    hostOptions.assets = o.assets;
    hostOptions.dataDir = (std::filesystem::temp_directory_path() / folder).string();
    std::error_code ec;
    std::filesystem::remove_all(hostOptions.dataDir, ec);
    hostOptions.width = o.width;
    hostOptions.height = o.height;
    hostOptions.seedSet = true;
    hostOptions.seed = 7;
    return hostOptions;
}

// From main() to the end of the first drawn start-menu frame.
int runMenu(Options const& o, HeadlessGL& gl, Clock::time_point start) {
    OffscreenHost host(gl);
    ZemHost::HostRuntime runtime(gameOptions(o, "zem-fieldloop-menu"), &host, nullptr);
    runtime.keepRunLog("fieldloop.log");
    std::string error;
    if (!runtime.install(error)) {
        std::fprintf(stderr, "FieldLoop: %s\n", error.c_str());
        return 1;
    }
    const double beforeInit = msSince(start);
    nativeInit(o.width, o.height);
    const double afterInit = msSince(start);
    ZemHost::FrameRunner runner(host);
    runner.step(o.shot);
    const double first = msSince(start);
    IState const* state = StateManager::getSingleton().currentState();
    const int id = state ? state->getStateId() : 0;
    std::printf("mode=menu state=%d context_ms=%.2f init_ms=%.2f frame_ms=%.2f first_ms=%.2f\n", id, beforeInit,
                afterInit - beforeInit, first - afterInit, first);
    return id == 1 ? 0 : 1;
}

int runPlay(Options const& o, HeadlessGL& gl) {
    OffscreenHost host(gl);
    ZemHost::HostOptions hostOptions = gameOptions(o, "zem-fieldloop-play");
    hostOptions.startState = 2;
    hostOptions.startData = o.playData;
    ZemHost::HostRuntime runtime(hostOptions, &host, nullptr);
    runtime.keepRunLog("fieldloop.log");
    std::string error;
    if (!runtime.install(error)) {
        std::fprintf(stderr, "FieldLoop: %s\n", error.c_str());
        return 1;
    }
    nativeInit(o.width, o.height);
    runtime.requestStartState();
    ZemHost::FrameRunner runner(host);
    Player player(runner);
    if (!player.start()) {
        std::fprintf(stderr, "FieldLoop: the level did not start\n");
        return 1;
    }
    for (int f = 0; f < o.warmup; ++f) player.frame();
    std::vector<QuadRecord> quads;
    std::vector<BatchRecord> batches;
    QuadRenderer::getSingleton().recordQuads(&quads);
    if (o.mode == "play-bare-all") QuadRenderer::getSingleton().recordBatches(&batches);
    player.frame();
    QuadRenderer::getSingleton().recordQuads(nullptr);
    QuadRenderer::getSingleton().recordBatches(nullptr);
    std::size_t batchVertices = 0;
    for (BatchRecord const& b : batches) batchVertices += b.vertices.size() / std::max(1, b.stride);

    std::vector<double> wall, cpu;
    for (int f = 0; f < o.frames; ++f) {
        Clock::time_point t = Clock::now();
        double c = threadCpuMs();
        const bool last = f + 1 == o.frames;
        if (o.mode == "play") {
            player.frame(last ? o.shot : std::string());
        } else {
            drawRecorded(quads, batches);
            if (last && !o.shot.empty()) gl.savePng(o.shot);
            host.present();
        }
        wall.push_back(msSince(t));
        cpu.push_back(threadCpuMs() - c);
    }
    std::printf("mode=%s quads=%zu batches=%zu batch_vertices=%zu objects=%d frames=%d wall_ms=%.4f cpu_ms=%.4f\n",
                o.mode.c_str(), quads.size(), batches.size(), batchVertices, player.objects(), o.frames, median(wall),
                median(cpu));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const Clock::time_point start = Clock::now();
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: FieldLoop [--mode project|bare|egl|menu|play|play-bare] [--pictures N] [--frames N] [--size WxH]\n"
                     "                 [--assets DIR] [--sheet NAME] [--shot FILE.png]\n");
        return 2;
    }
    HeadlessGL gl;
    if (!gl.create(o.width, o.height)) {
        std::fprintf(stderr, "FieldLoop: no GL context: %s\n", gl.error().c_str());
        return 1;
    }
    if (o.mode == "egl") {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        gl.present();
        std::printf("mode=egl first_ms=%.2f\n", msSince(start));
        return 0;
    }

    if (o.mode == "menu") return runMenu(o, gl, start);
    if (o.mode == "play" || o.mode == "play-bare" || o.mode == "play-bare-all") return runPlay(o, gl);

    OffscreenHost host(gl);
    ZemHost::HostOptions hostOptions;
    hostOptions.assets = o.assets;
    hostOptions.dataDir = (std::filesystem::temp_directory_path() / "zem-fieldloop").string();
    hostOptions.width = o.width;
    hostOptions.height = o.height;
    ZemHost::HostRuntime runtime(hostOptions, &host, nullptr);
    std::string error;
    if (!runtime.install(error)) {
        std::fprintf(stderr, "FieldLoop: %s\n", error.c_str());
        return 1;
    }
    // What start-up sets up for drawing: the GL view, the fixed state, textures, quads, the atlas.
    Director* director = Director::create();
    director->setFrameSize(o.width, o.height);
    director->createGLView(o.width, o.height);
    director->setDefaultGLState();
    glEnable(GL_TEXTURE_2D);
    glAlphaFunc(GL_GREATER, 0.3f);
    TextureManager::create();
    QuadRenderer::create();
    EntityInfoManager::create();
    CacheSystem::init(16777216);
    PackTextureInfoManager::init();
    EntityInfo const* sheet = EntityInfoManager::getSingleton().getEntityInfo(o.sheet);
    if (!sheet || sheet->getAnimations().empty()) {
        std::fprintf(stderr, "FieldLoop: no sheet '%s' in %s/image.xml\n", o.sheet.c_str(), o.assets.c_str());
        return 1;
    }
    std::vector<Quad> quads = layField(*sheet, o.pictures, o.width, o.height);

    std::vector<double> wall, cpu;
    double firstMs = 0;
    if (o.mode == "project") {
        StateManager::create(new FieldFactory(new FieldState(o.sheet, quads, Vector2(float(o.width), float(o.height)))));
        StateManager::getSingleton().newSetState(1, nullptr, false, true);
        ZemHost::FrameRunner runner(host);
        for (int f = 0; f < o.frames; ++f) {
            Clock::time_point t = Clock::now();
            double c = threadCpuMs();
            runner.step(f + 1 == o.frames ? o.shot : std::string());
            if (f == 0) firstMs = msSince(start);
            else wall.push_back(msSince(t)), cpu.push_back(threadCpuMs() - c);
        }
    } else {
        const std::string texture = sheet->getAnimations().begin()->second.texture;
        TextureManager::getSingleton().retainTex(texture);
        unsigned tex = TextureManager::getSingleton().getTextureId(texture);
        for (int f = 0; f < o.frames; ++f) {
            Clock::time_point t = Clock::now();
            double c = threadCpuMs();
            drawBare(quads, tex, o.width, o.height);
            if (f + 1 == o.frames && !o.shot.empty()) gl.savePng(o.shot);
            host.present();
            if (f == 0) firstMs = msSince(start);
            else wall.push_back(msSince(t)), cpu.push_back(threadCpuMs() - c);
        }
    }
    // Whatever the loop left queued is drawn before the figures are taken.
    Clock::time_point t = Clock::now();
    glFinish();
    std::printf("mode=%s pictures=%d frames=%d first_ms=%.2f wall_ms=%.4f cpu_ms=%.4f final_finish_ms=%.2f\n",
                o.mode.c_str(), o.pictures, o.frames, firstMs, median(wall), median(cpu), msSince(t));
    return 0;
}
