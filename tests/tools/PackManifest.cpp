/*
 * Parses a tab-separated list of the pack's files, compares listed files with those on disk, and
 * collects quoted resource paths from source code so they can be looked up in the list. Text goes
 * through parseManifest into entries; checkEntry takes one entry and hands pictures to pictureSize
 * and everything else to soundOrFontProblem. On the source side, scanPathLiterals yields literals
 * and literalListed matches them against the entries by way of patternOf. Findings come back as
 * text for the caller to report, and the functions share no mutable state.
 */
#include "PackManifest.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace ZemTest {

// A file that cannot be opened gives the same empty string as an empty file, so a caller that must
// tell them apart looks at the path first, as checkEntry does.
std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Empty fields are kept, so n tabs give n + 1 fields; the field count in parseManifest depends on
// that.
static std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t tab = line.find('\t', start);
        out.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return out;
        start = tab + 1;
    }
}

std::vector<ManifestEntry> parseManifest(const std::string& text, std::vector<std::string>& errors) {
    std::vector<ManifestEntry> out;
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        // Counted before comments and blank lines are skipped, so the reported number is the
        // line's place in the text.
        ++n;
        if (line.empty() || line[0] == '#') continue;
        auto f = splitTabs(line);
        auto bad = [&](const std::string& why) { errors.push_back("line " + std::to_string(n) + ": " + why); };
        if (f.size() != 6) { bad("expected 6 fields, got " + std::to_string(f.size())); continue; }
        ManifestEntry e;
        e.path = f[0];
        e.producer = f[1];
        if (f[2] != "ready" && f[2] != "pending") { bad("state is neither ready nor pending"); continue; }
        e.pending = f[2] == "pending";
        if (f[3] != "-" && std::sscanf(f[3].c_str(), "%dx%d", &e.width, &e.height) != 2) { bad("bad size"); continue; }
        if (f[4] != "-") e.frames = std::atoi(f[4].c_str());
        // Size and frames must be given together or both be "-". Since atoi gives 0 for text that
        // is no number, "12x4" with frames "two" is refused here too.
        if ((e.width > 0) != (e.frames > 0)) { bad("a picture needs both a size and frames"); continue; }
        e.use = f[5];
        // The path is later appended to a root folder, so it must be relative and must not climb
        // out. The test is for the substring, so "a..b.png" is refused as well.
        if (e.path.empty() || e.path[0] == '/' || e.path.find("..") != std::string::npos) { bad("bad path"); continue; }
        out.push_back(e);
    }
    return out;
}

bool pictureSize(const std::string& file, int& width, int& height) {
    std::string d = readWholeFile(file);
    // The cast to unsigned char keeps bytes above 0x7F from turning negative. There is no bounds
    // check, so the length has to be tested before each use.
    auto u = [&](size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(d[i])); };
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of "IHDR", 4 of
    // width and 4 of height, the numbers being big-endian.
    if (d.size() >= 24 && d.compare(0, 8, "\x89PNG\r\n\x1a\n", 8) == 0 && d.compare(12, 4, "IHDR") == 0) {
        width = static_cast<int>(u(16) << 24 | u(17) << 16 | u(18) << 8 | u(19));
        height = static_cast<int>(u(20) << 24 | u(21) << 16 | u(22) << 8 | u(23));
        return true;
    }
    if (d.size() < 4 || u(0) != 0xFF || u(1) != 0xD8) return false;
    size_t i = 2;
    // The furthest byte read in a pass is i + 8, the low byte of the width.
    while (i + 9 < d.size()) {
        if (u(i) != 0xFF) return false;
        unsigned marker = u(i + 1);
        // A marker may be preceded by extra 0xFF fill bytes; step over one at a time.
        if (marker == 0xFF) { ++i; continue; }
        unsigned len = u(i + 2) << 8 | u(i + 3);
        // C0 to CF are frame headers, which hold the size, except C4, C8 and CC, which have other
        // uses.
        bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof) {
            height = static_cast<int>(u(i + 5) << 8 | u(i + 6));
            width = static_cast<int>(u(i + 7) << 8 | u(i + 8));
            return true;
        }
        // The length counts its own two bytes but not the marker. An APP0 segment at 2 with length
        // 16 leads to 2 + 2 + 16 = 20.
        i += 2 + len;
    }
    return false;
}

std::string soundOrFontProblem(const std::string& file) {
    auto ends = [&](const char* ext) {
        size_t n = std::char_traits<char>::length(ext);
        return file.size() >= n && file.compare(file.size() - n, n, ext) == 0;
    };
    std::string d = readWholeFile(file);
    // Reads past the end give 0, so short files fail the comparisons below without separate length
    // checks.
    auto u = [&](size_t i) { return i < d.size() ? static_cast<unsigned>(static_cast<unsigned char>(d[i])) : 0u; };
    auto le32 = [&](size_t i) { return u(i) | u(i + 1) << 8 | u(i + 2) << 16 | u(i + 3) << 24; };
    if (ends(".wav")) {
        if (d.size() < 12 || d.compare(0, 4, "RIFF") != 0 || d.compare(8, 4, "WAVE") != 0) return "not a RIFF WAVE file";
        bool pcm16 = false;
        // Chunks start after the 12-byte RIFF header, each with a 4-byte id and a 4-byte length.
        // The walk ends at the first problem or at the data chunk.
        for (size_t i = 12; i + 8 <= d.size();) {
            std::string id = d.substr(i, 4);
            size_t len = le32(i + 4);
            if (i + 8 + len > d.size()) return "chunk \"" + id + "\" runs past the end of the file";
            if (id == "fmt ") {
                unsigned format = u(i + 8) | u(i + 9) << 8, channels = u(i + 10) | u(i + 11) << 8;
                // The bit depth sits 14 bytes into the chunk body, which itself starts at i + 8.
                unsigned bits = u(i + 22) | u(i + 23) << 8;
                pcm16 = format == 1 && (channels == 1 || channels == 2) && bits == 16;
                if (!pcm16) return "not 16-bit PCM with one or two channels";
            } else if (id == "data") {
                if (!pcm16) return "data before a 16-bit PCM format chunk";
                return len > 0 ? "" : "no samples";
            }
            // Chunks are padded to an even length: one of 5 bytes takes 8 + 5 + 1 = 14.
            i += 8 + len + (len & 1);
        }
        return "no data chunk";
    }
    if (ends(".mp3")) {
        size_t i = 0;
        // The tag size holds 7 bits per byte and leaves out the 10-byte tag header, so size bytes
        // 0, 0, 0, 5 put the first frame at 15.
        if (d.compare(0, 3, "ID3") == 0 && d.size() > 10)
            i = 10 + ((u(6) & 0x7F) << 21 | (u(7) & 0x7F) << 14 | (u(8) & 0x7F) << 7 | (u(9) & 0x7F));
        // An MPEG audio frame header: 11 sync bits, layer III, a valid bit-rate and sample rate.
        bool frame = u(i) == 0xFF && (u(i + 1) & 0xE0) == 0xE0 && (u(i + 1) & 0x06) == 0x02 &&
                     (u(i + 2) >> 4) != 0 && (u(i + 2) >> 4) != 15 && ((u(i + 2) >> 2) & 3) != 3;
        return frame ? "" : "does not start with an MPEG layer III frame";
    }
    if (ends(".ttf")) {
        // The explicit length 4 is needed because the signature contains zero bytes, where a plain
        // C string would end.
        bool sfnt = d.size() >= 12 && (d.compare(0, 4, std::string("\0\x01\0\0", 4)) == 0 || d.compare(0, 4, "OTTO") == 0);
        return sfnt ? "" : "not a TrueType or OpenType font";
    }
    return "";
}

std::vector<std::string> checkEntry(const std::string& root, const ManifestEntry& e) {
    std::vector<std::string> problems;
    std::string file = root + "/" + e.path;
    std::error_code ec;
    // PendingEntries compares against this exact text to recognise an undelivered file; change
    // both together.
    if (!fs::is_regular_file(file, ec)) return {e.path + ": missing"};
    if (fs::file_size(file, ec) == 0) return {e.path + ": empty"};
    if (e.width == 0) {
        std::string why = soundOrFontProblem(file);
        if (!why.empty()) problems.push_back(e.path + ": " + why);
        return problems;
    }
    int w = 0, h = 0;
    if (!pictureSize(file, w, h)) return {e.path + ": not a PNG or JPEG picture"};
    if (w != e.width || h != e.height)
        problems.push_back(e.path + ": is " + std::to_string(w) + "x" + std::to_string(h) + ", listed as " +
                           std::to_string(e.width) + "x" + std::to_string(e.height));
    // Testing frames first keeps the remainder from dividing by zero. The width is the file's own,
    // not the listed one.
    if (e.frames < 1 || w % e.frames != 0)
        problems.push_back(e.path + ": width " + std::to_string(w) + " does not divide into " +
                           std::to_string(e.frames) + " frames");
    return problems;
}

std::vector<PathLiteral> scanPathLiterals(const std::string& root, const std::vector<std::string>& folders) {
    // The "re" delimiter is needed because the pattern itself contains a parenthesis followed by a
    // quote. Spaces are not allowed and a name must precede the dot, so "read failed: %s" and
    // ".png" do not match.
    static const std::regex literal(R"re("([A-Za-z0-9_%][A-Za-z0-9_%./-]*\.(png|jpg|jpeg|wav|mp3|ogg|txt|xml|locale|ttf))")re",
                                    std::regex::icase);
    std::vector<PathLiteral> out;
    for (const auto& folder : folders) {
        std::error_code ec;
        fs::path base = fs::path(root) / folder;
        if (!fs::is_directory(base, ec)) continue;
        std::vector<fs::path> files;
        for (auto it = fs::recursive_directory_iterator(base, ec); it != fs::recursive_directory_iterator(); ++it) {
            auto ext = it->path().extension().string();
            if (it->is_regular_file() && (ext == ".cpp" || ext == ".h" || ext == ".hpp" || ext == ".cc"))
                files.push_back(it->path());
        }
        // Directory iteration has no fixed order; sorting makes the result repeatable within each
        // folder.
        std::sort(files.begin(), files.end());
        for (const auto& f : files) {
            std::istringstream in(readWholeFile(f.string()));
            std::string line;
            int n = 0;
            while (std::getline(in, line)) {
                ++n;
                for (std::sregex_iterator m(line.begin(), line.end(), literal), end; m != end; ++m)
                    out.push_back({fs::relative(f, root).string() + ":" + std::to_string(n), (*m)[1].str()});
            }
        }
    }
    return out;
}

// "%d", "%02d", "%i", "%u" match a (possibly negative) number, "%s" any text without a slash.
static std::regex patternOf(const std::string& literal) {
    std::string re;
    for (size_t i = 0; i < literal.size(); ++i) {
        char c = literal[i];
        // Width digits and a minus sign are skipped, so "boss/%02d.png" becomes
        // boss/-?[0-9]+\.png. A percent sign before anything else stays an ordinary character.
        if (c == '%' && i + 1 < literal.size()) {
            size_t j = i + 1;
            while (j < literal.size() && (std::isdigit(static_cast<unsigned char>(literal[j])) || literal[j] == '-')) ++j;
            if (j < literal.size() && (literal[j] == 'd' || literal[j] == 'i' || literal[j] == 'u')) {
                re += "-?[0-9]+";
                i = j;
                continue;
            }
            if (j < literal.size() && literal[j] == 's') {
                re += "[^/]+";
                i = j;
                continue;
            }
        }
        // Punctuation is escaped so that a dot matches only a dot. Letters and digits must not be,
        // since a backslash gives them a special meaning.
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '/') re += c;
        else { re += '\\'; re += c; }
    }
    return std::regex(re);
}

bool literalListed(const std::string& literal, const std::vector<ManifestEntry>& entries) {
    // regex_match needs the whole path to fit, so "ss/12.png" does not match "boss/12.png".
    std::regex exact = patternOf(literal);
    for (const auto& e : entries) {
        if (std::regex_match(e.path, exact)) return true;
        static const std::string prefix = "localeRes/";
        if (e.path.compare(0, prefix.size(), prefix) == 0) {
            // Skips the language folder: in "localeRes/cn/msgFrame.png" the slash is at 12, which
            // leaves "msgFrame.png" to compare.
            size_t slash = e.path.find('/', prefix.size());
            if (slash != std::string::npos && std::regex_match(e.path.substr(slash + 1), exact)) return true;
        }
    }
    return false;
}

}  // namespace ZemTest
