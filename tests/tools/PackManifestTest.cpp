// The pack's manifest against the pack and against the source tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "PackManifest.h"
#include "tests/support/TestSupport.h"

using namespace ZemTest;

namespace {

// Malformed lines fail the running test without stopping it, and the entries that did parse are
// still returned. A manifest that cannot be read gives no entries and no errors.
std::vector<ManifestEntry> loadPackManifest() {
    std::vector<std::string> errors;
    auto entries = parseManifest(readWholeFile(assetsDir() + "/manifest.txt"), errors);
    for (const auto& e : errors) ADD_FAILURE() << "manifest.txt " << e;
    return entries;
}

// Each line starts with its own line break, so the result can follow a message directly and is
// empty for an empty list.
std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += "\n  " + l;
    return s;
}

// The temporary stream is closed at the end of the statement, so the bytes are on disk before a
// check reads them. Folders are not created here.
void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A PNG header of the given size (enough for the size reader) and a minimal baseline JPEG
// start (SOI, an APP0 segment, SOF0).
std::string pngHeader(int w, int h) {
    // The length 16 is spelled out because the literal contains zero bytes. It covers the
    // signature, the chunk length 13 and the chunk type, so the size starts at byte 16, where
    // pictureSize reads it.
    std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (int v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xFF);
    // These five bytes complete the 13 of the chunk: 4 + 4 + 5. No checksum follows, as
    // pictureSize reads nothing beyond the height.
    return s + std::string("\x08\x06\0\0\0", 5);
}
std::string jpegHeader(int w, int h) {
    // Two bytes of SOI, two of APP0 marker and a 16-byte segment make 20, so the reader has to
    // skip a segment to find SOF0 at 20.
    std::string s("\xFF\xD8\xFF\xE0\x00\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 20);
    s += std::string("\xFF\xC0\x00\x11\x08", 5);
    // JPEG stores the height before the width, the reverse of PNG. Two bytes each limit the sizes
    // to 65535.
    s += static_cast<char>(h >> 8); s += static_cast<char>(h & 0xFF);
    s += static_cast<char>(w >> 8); s += static_cast<char>(w & 0xFF);
    return s + std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
}

}  // namespace

TEST(PackManifest, ParsesFieldsAndRejectsMalformedLines) {
    std::vector<std::string> errors;
    auto entries = parseManifest(
        "# comment\n"
        "UI/star.png\tart\tready\t120x60\t2\tend-frame star\n"
        "image.xml\tpics\tpending\t-\t-\tatlas\n"
        "UI/a.png\tart\tready\t12x4\n"
        "UI/b.png\tart\tmaybe\t12x4\t1\tx\n"
        "UI/c.png\tart\tready\t-\t2\tx\n"
        "../x.png\tart\tready\t1x1\t1\tx\n",
        errors);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].path, "UI/star.png");
    EXPECT_EQ(entries[0].width, 120);
    EXPECT_EQ(entries[0].height, 60);
    EXPECT_EQ(entries[0].frames, 2);
    EXPECT_FALSE(entries[0].pending);
    EXPECT_TRUE(entries[1].pending);
    EXPECT_EQ(entries[1].width, 0);
    ASSERT_EQ(errors.size(), 4u);
    // Searching backwards from position 0 only tests the start of the text. The number is 4
    // because the comment line counts too.
    EXPECT_EQ(errors[0].rfind("line 4:", 0), 0u) << errors[0];
}

TEST(PackManifest, EntryCheckFindsMissingWrongSizeAndUnevenStrips) {
    TempDir dir;
    writeFile(dir.file("strip.png"), pngHeader(420, 140));
    writeFile(dir.file("photo.jpg"), jpegHeader(960, 640));
    writeFile(dir.file("empty.wav"), "");
    writeFile(dir.file("text.png"), "not a picture");
    // Entries are filled by position, so the order of the fields in ManifestEntry matters to these
    // rows and to those of the tests below.
    struct Case {
        ManifestEntry entry;
        // An exact count, so that one fault is not reported twice. The strip listed as 400 wide
        // gives only the size problem, because the frame check divides the real width 420; with 8
        // frames the remainder is 4 and only that check fails.
        size_t problems;
    } cases[] = {
        {{"strip.png", "art", false, 420, 140, 3, ""}, 0},
        {{"strip.png", "art", false, 420, 140, 8, ""}, 1},   // 420 is not 8 frames wide
        {{"strip.png", "art", false, 400, 140, 1, ""}, 1},   // listed size differs
        {{"photo.jpg", "art", false, 960, 640, 1, ""}, 0},
        {{"photo.jpg", "art", false, 1024, 768, 1, ""}, 1},
        {{"absent.mp3", "art", false, 0, 0, 0, ""}, 1},
        {{"empty.wav", "art", false, 0, 0, 0, ""}, 1},
        {{"text.png", "art", false, 16, 16, 1, ""}, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkEntry(dir.path(), c.entry).size(), c.problems)
            << c.entry.path << " " << c.entry.width << "x" << c.entry.height << "/" << c.entry.frames
            << joined(checkEntry(dir.path(), c.entry));
}

// A RIFF WAVE file with the given format fields and `samples` bytes of sound data.
std::string wavFile(unsigned format, unsigned channels, unsigned bits, size_t samples, bool truncate = false) {
    // Writes the lowest n bytes of v, lowest first, the order in which le32 reads them.
    auto le = [](unsigned v, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
        return s;
    };
    // The fields add up to the 16 bytes announced for the chunk. For mono 16-bit sound the byte
    // rate is 22050 * 1 * 16 / 8 = 44100 and the block size is 2.
    std::string fmt = le(format, 2) + le(channels, 2) + le(22050, 4) + le(22050 * channels * bits / 8, 4) +
                      le(channels * bits / 8, 2) + le(bits, 2);
    // The data length always announces the full count, even when only half is written. With 400
    // bytes announced and 200 present, the chunk at 36 would end at 444 in a file of 244.
    std::string body = "WAVE" + std::string("fmt ") + le(16, 4) + fmt + "data" + le(static_cast<unsigned>(samples), 4) +
                       std::string(truncate ? samples / 2 : samples, '\x01');
    return "RIFF" + le(static_cast<unsigned>(body.size()), 4) + body;
}

TEST(PackManifest, SoundAndFontHeadersAreChecked) {
    TempDir dir;
    // 0xFB passes the layer test because 0xFB & 0x06 is 0x02, while the 0xFD of the layer2 row
    // gives 0x04. The 5 in the upper half of 0x50 is an accepted bit-rate index.
    const std::string mp3Frame("\xFF\xFB\x50\xC4", 4);  // MPEG-1 layer III, 64 kbit/s, 44.1 kHz
    struct Case {
        const char* name;
        std::string bytes;
        bool ok;
    } cases[] = {
        {"good.wav", wavFile(1, 1, 16, 400), true},
        {"stereo.wav", wavFile(1, 2, 16, 400), true},
        {"float.wav", wavFile(3, 1, 32, 400), false},
        {"eight.wav", wavFile(1, 1, 8, 400), false},
        {"silent.wav", wavFile(1, 1, 16, 0), false},
        {"cut.wav", wavFile(1, 1, 16, 400, true), false},      // data chunk longer than the file
        {"fake.wav", "RIFF\x04\0\0\0AVI LIST", false},
        {"plain.mp3", mp3Frame + std::string(200, '\0'), true},
        {"tagged.mp3", std::string("ID3\x04\0\0\0\0\0\x05", 10) + "12345" + mp3Frame + std::string(100, '\0'), true},
        {"tag-only.mp3", std::string("ID3\x04\0\0\0\0\0\x05", 10) + "12345" + std::string(100, '\0'), false},
        {"layer2.mp3", std::string("\xFF\xFD\x50\xC4", 4) + std::string(100, '\0'), false},
        {"wave.mp3", wavFile(1, 1, 16, 400), false},
        {"open.ttf", std::string("OTTO\0\x0c\0\x80\0\x03\0\x20", 12), true},
        {"true.ttf", std::string("\0\x01\0\0\0\x0c\0\x80\0\x03\0\x20", 12), true},
        {"text.ttf", "just some text, no font", false},
    };
    for (const auto& c : cases) {
        writeFile(dir.file(c.name), c.bytes);
        // Width 0 sends the file to soundOrFontProblem, where the ending of the name picks the
        // rules. That is why a valid WAV named wave.mp3 must be refused.
        auto problems = checkEntry(dir.path(), {c.name, "sounds", false, 0, 0, 0, ""});
        EXPECT_EQ(problems.empty(), c.ok) << c.name << joined(problems);
    }
}

TEST(PackManifest, LiteralMatchingCoversPatternsAndLocaleFiles) {
    // Only the paths matter to literalListed; the sizes are filler. The path block-1 needs the
    // optional minus sign of "%d", and iPad is what "%s" has to match.
    std::vector<ManifestEntry> listed = {
        {"boss/12.png", "art", false, 1, 1, 1, ""},
        {"level/game/block-1.png", "art", false, 1, 1, 1, ""},
        {"level/map/3_iPad_alpha.jpg", "art", false, 1, 1, 1, ""},
        {"localeRes/cn/msgFrame.png", "art", false, 1, 1, 1, ""},
        {"localeRes/en/tutorial/2.png", "art", false, 1, 1, 1, ""},
        {"sound/bgm/start.mp3", "art", false, 0, 0, 0, ""},
    };
    struct Case {
        const char* literal;
        bool listed;
    } cases[] = {
        {"boss/%d.png", true},           {"level/game/block%d.png", true},
        {"level/map/%d_%s_alpha.jpg", true}, {"msgFrame.png", true},
        {"tutorial/%d.png", true},       {"sound/bgm/start.mp3", true},
        {"talk/%d.png", false},          {"boss/12.jpg", false},
        {"sound/bgm/start.wav", false},  {"Frame.png", false},
        {"ss/12.png", false},
    };
    for (const auto& c : cases) EXPECT_EQ(literalListed(c.literal, listed), c.listed) << c.literal;
}

TEST(PackManifest, SourceScanFindsPathLiterals) {
    TempDir dir;
    // Both folders must exist before writeFile can put files into them. No "net" folder is made,
    // so the scan below also covers skipping an absent one.
    std::filesystem::create_directories(dir.file("game/ui"));
    std::filesystem::create_directories(dir.file("docs"));
    writeFile(dir.file("game/ui/Panel.cpp"),
              "auto a = \"UI/go.png\"; auto b = createStringFromFormat(\"boss/%d.png\", i);\n"
              "log(\"read failed: %s\", \"data/ios/info.txt\"); auto ext = \".png\";\n");
    // The scan reads plain text, so a path inside a comment counts as well.
    writeFile(dir.file("game/ui/Panel.h"), "// comment \"UI/ready.png\"\n");
    writeFile(dir.file("docs/Note.cpp"), "\"UI/elsewhere.png\"\n");
    auto found = scanPathLiterals(dir.path(), {"game", "net"});
    // A set makes the comparison independent of order and repeats. "UI/elsewhere.png" must not
    // appear in it, since docs is not among the scanned folders.
    std::set<std::string> literals;
    for (const auto& f : found) literals.insert(f.literal);
    EXPECT_EQ(literals, (std::set<std::string>{"UI/go.png", "boss/%d.png", "data/ios/info.txt", "UI/ready.png"}));
    ASSERT_FALSE(found.empty());
    // Panel.cpp sorts before Panel.h, so its first line gives the first result.
    EXPECT_EQ(found[0].where, "game/ui/Panel.cpp:1");
}

// Every entry whose producer has delivered must be in the pack, with its listed size.
TEST(PackManifest, ReadyEntriesArePresent) {
    auto entries = loadPackManifest();
    // Without this, an unreadable manifest would leave nothing to check and the test would pass.
    ASSERT_FALSE(entries.empty()) << "no manifest.txt in " << assetsDir();
    std::set<std::string> seen;
    std::vector<std::string> problems;
    for (const auto& e : entries) {
        // Done before pending entries are skipped, so a path listed once as ready and once as
        // pending is reported too.
        if (!seen.insert(e.path).second) problems.push_back(e.path + ": listed twice");
        if (e.pending) continue;
        auto p = checkEntry(assetsDir(), e);
        problems.insert(problems.end(), p.begin(), p.end());
    }
    EXPECT_TRUE(problems.empty()) << problems.size() << " problem(s):" << joined(problems);
}

// Entries of producers that have not delivered yet: listed by name, never passed silently.
// Those already present are checked like the ready ones.
TEST(PackManifest, PendingEntries) {
    auto entries = loadPackManifest();
    std::vector<std::string> missing, problems;
    for (const auto& e : entries) {
        if (!e.pending) continue;
        auto p = checkEntry(assetsDir(), e);
        // Only a lone "missing" result counts as not delivered. A pending file that is present but
        // empty or of the wrong size goes to the problems.
        if (p.size() == 1 && p[0] == e.path + ": missing") missing.push_back(e.producer + ": " + e.path);
        else problems.insert(problems.end(), p.begin(), p.end());
    }
    EXPECT_TRUE(problems.empty()) << joined(problems);
    // GTEST_SKIP leaves the test at once, so it comes after the check of the problems; a failure
    // recorded there still makes the test fail.
    if (!missing.empty()) GTEST_SKIP() << missing.size() << " pending file(s) not delivered yet:" << joined(missing);
}

// Every resource path the code names must be a listed file.
TEST(PackManifest, SourcePathsAreListed) {
    auto entries = loadPackManifest();
    std::vector<std::string> unlisted;
    // A pattern such as "boss/%d.png" passes as soon as one listed file fits it; it does not show
    // that every number the code may insert is listed.
    for (const auto& lit : scanPathLiterals(sourceDir(), {"app", "engine", "game", "net", "platform"}))
        if (!literalListed(lit.literal, entries)) unlisted.push_back(lit.where + ": \"" + lit.literal + "\"");
    EXPECT_TRUE(unlisted.empty()) << "resource paths missing from assets/manifest.txt:" << joined(unlisted);
}
