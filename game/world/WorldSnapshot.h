#pragma once
// The snapshot of a single-player level ("curlv", or "edlv" for endless play): every
// picture with its place, size, turn and mirror, the clock, the stages, the counters, the
// objectives and the phase, in the scrambled envelope of the save file. After the last
// field a trailer names the level, the grid and the catalogue the snapshot belongs to, and
// keeps the objectives finished since the last refill; a file without it (an older one) is
// read as before.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "net/Octets.h"

namespace Zem {

struct SnapshotObject {
    int cell = 0, boxW = 0, boxH = 0;
    float centerX = 0, centerY = 0, width = 0, height = 0, rotation = 0;
    bool mirror = false;
    int picIndex = 0;
    bool operator==(SnapshotObject const& o) const;
};

struct SnapshotObjective {
    std::string tag;
    int count = -1;
};

// What names the level a snapshot belongs to.
struct SnapshotTrailer {
    int levelType = 0, world = 0, stage = 0, cols = 0, rows = 0, catalogueSize = 0;
    int finishedObjectives = 0;
};

struct Snapshot {
    std::vector<SnapshotObject> objects;
    float timeLeft = 0;
    int stage = 0, maxStage = 0, coinsGot = 0, foundNum = 0;
    float playTime = 0;
    int wrongTaps = 0;
    SnapshotObjective objectives[3];
    int mode = 0;
    bool hasTrailer = false;
    SnapshotTrailer trailer;
};

// What a snapshot is checked against before it is applied.
struct SnapshotContext {
    SnapshotTrailer level;  // the level being started (finishedObjectives unused)
    float cellSize = 20;
    // Whether an open objective may name the tag.
    std::function<bool(std::string const&)> validTag;
};

// The bytes of a trailer: a mark, then its seven fields.
constexpr std::size_t SNAPSHOT_TRAILER_SIZE = 4 + 7 * 4;
constexpr std::size_t SNAPSHOT_OBJECT_SIZE = 37;

Octets encodeSnapshotPayload(Snapshot const& s);
// The payload in the envelope (one random key byte).
std::vector<unsigned char> encodeSnapshotFile(Snapshot const& s);
// Parses a payload completely, then checks it against the context (the grid, the
// catalogue, the level, every count, index, float and phase). False with the reason; `out`
// is only meaningful on success.
bool decodeSnapshotPayload(const unsigned char* data, std::size_t size, SnapshotContext const& ctx, Snapshot& out,
                           std::string& why);
// The same over the file's bytes (the envelope undone first).
bool decodeSnapshotFile(const unsigned char* data, std::size_t size, SnapshotContext const& ctx, Snapshot& out,
                        std::string& why);

}  // namespace Zem
