// The text face "custom" must hold every character of the pack's texts: it is a subset,
// and a text changed after the subset was built would lose its new characters silently.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "PackManifest.h"
#include "tests/support/TestSupport.h"

using namespace ZemTest;
namespace fs = std::filesystem;

namespace {

// Big-endian read of n bytes (at most 4 fit the result). Bytes past the end count as 0, so a cut
// file gives zeros instead of a read out of bounds.
uint32_t be(const std::string& d, size_t i, int n) {
    uint32_t v = 0;
    for (int k = 0; k < n; ++k) v = v << 8 | (i + k < d.size() ? static_cast<unsigned char>(d[i + k]) : 0u);
    return v;
}

// Code points mapped by the font's Unicode cmap (format 4 or 12); empty when there is none.
std::set<uint32_t> mappedCodePoints(const std::string& font) {
    std::set<uint32_t> out;
    size_t cmap = 0;
    for (uint32_t t = 0, n = be(font, 4, 2); t < n; ++t)
        if (font.compare(12 + 16 * t, 4, "cmap") == 0) cmap = be(font, 12 + 16 * t + 8, 4);
    if (cmap == 0) return out;
    size_t best = 0;
    uint32_t bestFormat = 0;
    for (uint32_t s = 0, n = be(font, cmap + 2, 2); s < n; ++s) {
        size_t rec = cmap + 4 + 8 * s;
        uint32_t platform = be(font, rec, 2), encoding = be(font, rec + 2, 2);
        size_t sub = cmap + be(font, rec + 4, 4);
        uint32_t format = be(font, sub, 2);
        bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
        // Format 12 wins wherever it stands in the list, since format 4 cannot hold code points
        // above U+FFFF, such as most emoji.
        if (unicode && (format == 12 || (format == 4 && bestFormat != 12))) best = sub, bestFormat = format;
    }
    if (bestFormat == 12) {
        // Each 12-byte group gives a first and a last code point, both included. The caps on
        // groups and code points keep a damaged count or range from running on for billions of
        // rounds.
        for (uint32_t g = 0, n = be(font, best + 12, 4); g < n && g < 100000; ++g) {
            size_t grp = best + 16 + 12 * g;
            for (uint32_t c = be(font, grp, 4), last = be(font, grp + 4, 4); c <= last && c < 0x110000; ++c)
                out.insert(c);
        }
    } else if (bestFormat == 4) {
        uint32_t segs = be(font, best + 6, 2) / 2;
        // Four parallel arrays of 2-byte entries, with 2 bytes of padding after the first. For 3
        // segments they start at 14, 22, 28 and 34 from the subtable.
        size_t ends = best + 14, starts = ends + 2 * segs + 2, deltas = starts + 2 * segs, offsets = deltas + 2 * segs;
        for (uint32_t s = 0; s < segs; ++s) {
            uint32_t start = be(font, starts + 2 * s, 2), end = be(font, ends + 2 * s, 2);
            uint32_t delta = be(font, deltas + 2 * s, 2), ro = be(font, offsets + 2 * s, 2);
            for (uint32_t c = start; c <= end && c != 0xFFFF; ++c) {
                // With no range offset the glyph is the code point plus delta modulo 65536: 0x41 +
                // 0xFFC2 gives 3. Otherwise the offset counts in bytes from its own entry in the
                // offsets array.
                uint32_t glyph = ro == 0 ? (c + delta) & 0xFFFF
                                         : be(font, offsets + 2 * s + ro + 2 * (c - start), 2);
                // Glyph 0 means the character is missing, so delta must not be added to it, or a
                // gap would pass as mapped.
                if (ro != 0 && glyph != 0) glyph = (glyph + delta) & 0xFFFF;
                if (glyph != 0) out.insert(c);
            }
        }
    }
    return out;
}

// Code points of a UTF-8 text (a malformed byte is skipped).
std::set<uint32_t> codePoints(const std::string& s) {
    std::set<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        // Skipping just one byte lets decoding pick up again at the next one; the length test
        // keeps the loop below inside the string.
        if (n == 0 || i + n > s.size()) { ++i; continue; }
        // The mask keeps the payload bits of the lead byte. E4 B8 AD has n = 3 and mask 0x0F, so c
        // goes from 4 to 0x138 to 0x4E2D.
        uint32_t c = n == 1 ? b : b & (0x7F >> n);
        for (int k = 1; k < n; ++k) c = c << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.insert(c);
        i += n;
    }
    return out;
}

// False both for an entry still pending and for a path the manifest does not list, so either one
// skips the font test; parse errors are not looked at here.
bool fontReady(const std::string& path) {
    std::vector<std::string> errors;
    for (const auto& e : parseManifest(readWholeFile(assetsDir() + "/manifest.txt"), errors))
        if (e.path == path) return !e.pending;
    return false;
}

}  // namespace

TEST(PackFont, HoldsEveryCharacterOfThePackTexts) {
    if (!fontReady("fonts/custom.ttf")) GTEST_SKIP() << "fonts/custom.ttf is not delivered yet";
    auto mapped = mappedCodePoints(readWholeFile(assetsDir() + "/fonts/custom.ttf"));
    // Checked first, so that an unreadable cmap fails once here rather than listing every
    // character as missing.
    ASSERT_TRUE(mapped.count('A') && mapped.count('z') && mapped.count(' ')) << "no usable Unicode cmap";
    // The subset holds the texts' characters, not the whole face.
    EXPECT_FALSE(mapped.count(0x9F98)) << "U+9F98 is in no text, so a subset should not hold it";

    std::vector<std::string> missing;
    size_t files = 0;
    for (auto it = fs::recursive_directory_iterator(assetsDir()); it != fs::recursive_directory_iterator(); ++it) {
        auto ext = it->path().extension().string();
        if (!it->is_regular_file() || (ext != ".txt" && ext != ".locale" && ext != ".xml")) continue;
        ++files;
        std::string absent;
        for (uint32_t c : codePoints(readWholeFile(it->path().string())))
            if (c >= 0x20 && c != 0x7F && c != 0xFEFF && !mapped.count(c)) {
                char buf[16];
                std::snprintf(buf, sizeof buf, " U+%04X", c);
                absent += buf;
            }
        if (!absent.empty()) missing.push_back(fs::relative(it->path(), assetsDir()).string() + ":" + absent);
    }
    // A walk that matched no file would find nothing missing, so at least one must have been read
    // for the result to mean anything.
    EXPECT_GT(files, 0u);
    std::string list;
    for (const auto& m : missing) list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << "characters missing from fonts/custom.ttf (rebuild the 95-font step):" << list;
}

TEST(PackFont, Utf8Decoding) {
    EXPECT_EQ(codePoints("aé中😀"), (std::set<uint32_t>{'a', 0xE9, 0x4E2D, 0x1F600}));
    // 0xFF starts no sequence, and 0xE4 asks for three bytes where two are left; 0xB8 alone is a
    // continuation byte, so all three are dropped one by one.
    EXPECT_EQ(codePoints(std::string("a\xff\xe4\xb8")), (std::set<uint32_t>{'a'}));  // stray and cut bytes
}
