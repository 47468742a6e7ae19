// Reader and checks of the pack's file manifest (assets/manifest.txt).
#pragma once

#include <string>
#include <vector>

namespace ZemTest {

struct ManifestEntry {
    std::string path;
    std::string producer;
    bool pending = false;
    int width = 0;   // 0 when the entry is not a picture
    int height = 0;
    int frames = 0;  // 0 when the entry is not a picture
    std::string use;
};

// Parses the manifest text; malformed lines are reported in `errors` ("line N: ...").
std::vector<ManifestEntry> parseManifest(const std::string& text, std::vector<std::string>& errors);

// Pixel size of a PNG or JPEG file from its header; false when it is neither or unreadable.
bool pictureSize(const std::string& file, int& width, int& height);

// What is wrong with a sound or font file's header ("" when nothing is, or when the file is
// of another kind): a WAV must be 16-bit PCM with samples, an MP3 must start with a layer
// III frame (after an optional ID3 tag), a TTF must be a TrueType or OpenType font.
std::string soundOrFontProblem(const std::string& file);

// Problems of one present entry under `root`: missing or empty file, a picture whose size
// differs from the listed one, a strip whose width does not divide into its frames, a sound
// or font file whose header is wrong.
std::vector<std::string> checkEntry(const std::string& root, const ManifestEntry& e);

// Resource path literals ("UI/go.png", "boss/%d.png") in the .cpp and .h files under the
// given folders of `root`, as "file:line: literal".
struct PathLiteral {
    std::string where;
    std::string literal;
};
std::vector<PathLiteral> scanPathLiterals(const std::string& root, const std::vector<std::string>& folders);

// True when a literal names a listed file: exactly, through a "%d"/"%s" pattern, or as a
// locale file ("msgFrame.png" listed as "localeRes/<lang>/msgFrame.png").
bool literalListed(const std::string& literal, const std::vector<ManifestEntry>& entries);

std::string readWholeFile(const std::string& path);

}  // namespace ZemTest
