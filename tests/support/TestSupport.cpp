#include "tests/support/TestSupport.h"

#include <GLES/gl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "backends/common/ImageDecoders.h"

namespace ZemTest {

namespace {
// Every test process: two llvmpipe threads (ctest runs many processes at once), no real
// sound device, temporary files under the build tree. Values already set win.
struct TestEnvironment {
    TestEnvironment() {
        setenv("LP_NUM_THREADS", "2", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("ZEM_TEST_TMP", ZEM_TEST_TMP_DIR, 0);
    }
} s_testEnvironment;
}  // namespace

void CaptureLog::write(Zem::LogPriority priority, const char* tag, const char* text) {
    lines.push_back({priority, tag ? tag : "", text ? text : ""});
}

bool CaptureLog::contains(const std::string& text) const { return count(text) > 0; }

bool CaptureLog::contains(const std::string& tag, const std::string& text) const {
    for (const auto& l : lines)
        if (l.tag == tag && l.text == text) return true;
    return false;
}

int CaptureLog::count(const std::string& text) const {
    int n = 0;
    for (const auto& l : lines)
        if (l.text == text) ++n;
    return n;
}

bool RecordingHost::callStatic(const char* cls, const char* method, const char* signature,
                               const Zem::HostArgs& args, Zem::HostValue& result) {
    bool found = HostRegistry::callStatic(cls, method, signature, args, result);
    calls.push_back({cls, method, signature, args, found});
    return found;
}

int RecordingHost::count(const std::string& method) const {
    int n = 0;
    for (const auto& c : calls)
        if (c.method == method) ++n;
    return n;
}

const RecordingHost::Call* RecordingHost::last(const std::string& method) const {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
        if (it->method == method) return &*it;
    return nullptr;
}

TempDir::TempDir() {
    const char* base = std::getenv("ZEM_TEST_TMP");
    std::string root = base ? base : std::filesystem::temp_directory_path().string();
    std::filesystem::create_directories(root);
    std::string templ = root + "/zemtest-XXXXXX";
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    char* made = mkdtemp(buf.data());
    m_path = made ? made : root;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

std::string assetsDir() { return ZEM_ASSETS_DIR; }
std::string sourceDir() { return ZEM_SOURCE_DIR; }

std::string screenshotsDir() { return ZEM_SCREENSHOTS_DIR; }

void ServicesFixture::SetUp() {
    tmp = std::make_unique<TempDir>();
    files = std::make_unique<Zem::DirectoryFileSystem>(assetsDir(), tmp->path() + "/data");
    Zem::Services& s = Zem::services();
    s = Zem::Services{};
    s.log = &log;
    s.host = &host;
    s.files = files.get();
    s.system = &system;
    s.images = Zem::defaultImageDecoder();
    text = std::make_unique<Zem::PangoTextRasterizer>(Zem::PangoTextRasterizer::defaultCustomFontFile(files.get()));
    s.text = text.get();
    calendar.day = 165;
    calendar.date = Zem::CalendarDay{6, 15};
    s.clock = &calendar;
}

void ServicesFixture::useAssets(const std::string& dir) {
    files = std::make_unique<Zem::DirectoryFileSystem>(dir, tmp->path() + "/data");
    Zem::services().files = files.get();
}

void ServicesFixture::TearDown() { Zem::services() = Zem::Services{}; }

void GLFixture::SetUp() {
    ServicesFixture::SetUp();
    ASSERT_TRUE(gl.create(kWidth, kHeight)) << gl.error();
    glViewport(0, 0, kWidth, kHeight);
}

void GLFixture::TearDown() {
    gl.destroyContext();
    ServicesFixture::TearDown();
}

std::vector<unsigned char> GLFixture::pixel(int x, int y) const {
    unsigned char p[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, kHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return {p[0], p[1], p[2], p[3]};
}

std::string GLFixture::saveShot(const std::string& name) const {
    std::string dir = std::string(std::getenv("ZEM_TEST_TMP") ? std::getenv("ZEM_TEST_TMP") : "/tmp") + "/shots";
    std::filesystem::create_directories(dir);
    std::string path = dir + "/" + name + ".png";
    gl.savePng(path);
    return path;
}

void fixNextDraws(long first, long second) {
    // lrand48 returns bits 47..17 of X' = a X + c (mod 2^48). With c = 0 and odd states the
    // multiplier taking X1 to X2 is X2 / X1 (odd numbers are invertible mod 2^48), and the
    // state before X1 is X1 / a.
    const uint64_t mask = (uint64_t(1) << 48) - 1;
    auto inverse = [](uint64_t x) {  // of an odd x, mod 2^64 (Newton's iteration)
        uint64_t y = x;
        for (int i = 0; i < 6; ++i) y *= 2 - x * y;
        return y;
    };
    const uint64_t x1 = (uint64_t(first) << 17) | 1;
    const uint64_t x2 = (uint64_t(second) << 17) | 1;
    const uint64_t a = (x2 * inverse(x1)) & mask;
    const uint64_t x0 = (x1 * inverse(a)) & mask;
    unsigned short param[7] = {static_cast<unsigned short>(x0), static_cast<unsigned short>(x0 >> 16),
                               static_cast<unsigned short>(x0 >> 32), static_cast<unsigned short>(a),
                               static_cast<unsigned short>(a >> 16), static_cast<unsigned short>(a >> 32), 0};
    lcong48(param);
}

int pngColourCount(const std::string& pngBytes, int limit) {
    if (pngBytes.size() < 24) return 0;
    auto be32 = [&](size_t at) {
        const unsigned char* b = reinterpret_cast<const unsigned char*>(pngBytes.data()) + at;
        return size_t(b[0]) << 24 | size_t(b[1]) << 16 | size_t(b[2]) << 8 | b[3];
    };
    const size_t width = be32(16), height = be32(20);  // the IHDR chunk
    if (width == 0 || height == 0 || width > 8192 || height > 8192) return 0;
    std::vector<unsigned char> pixels(width * height * 4);
    Zem::ImageDesc desc;
    std::string error;
    if (!Zem::defaultImageDecoder()->decode(reinterpret_cast<const unsigned char*>(pngBytes.data()), pngBytes.size(),
                                            Zem::ImageFormat::Png, pixels.data(), pixels.size(), desc, error))
        return 0;
    std::set<uint32_t> colours;
    const size_t count = size_t(desc.width) * desc.height;
    for (size_t i = 0; i < count && int(colours.size()) < limit; ++i) {
        const unsigned char* p = &pixels[i * desc.bytesPerPixel];
        colours.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
    }
    return int(colours.size());
}

}  // namespace ZemTest

// fontconfig keeps its configuration and font patterns in process-wide caches that are
// unreachable by design at exit.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

// The leak check at exit walks each thread's dynamic TLS blocks as recorded by the
// __tls_get_addr interceptor; with glibc 2.36 those records go stale once the llvmpipe
// driver's libraries grow the TLS vector, and the check crashes ("Tracer caught signal 11")
// depending on the heap's layout. Without the interceptor the blocks are still found through
// glibc's own pointers to them.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
