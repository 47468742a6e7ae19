// The level snapshot reader over arbitrary file bytes, checked against a story level of
// world 1, stage 3 on a 24 x 12 grid with 600 pictures: reading never crashes, and a snapshot
// it takes writes back a payload that reads to the same payload again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "game/world/WorldSnapshot.h"

using namespace Zem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SnapshotContext ctx;
    ctx.level.levelType = 0;
    ctx.level.world = 1;
    ctx.level.stage = 3;
    ctx.level.cols = 24;
    ctx.level.rows = 12;
    ctx.level.catalogueSize = 600;
    ctx.cellSize = 20;
    ctx.validTag = [](std::string const& tag) { return !tag.empty(); };
    Snapshot s;
    std::string why;
    if (!decodeSnapshotFile(data, size, ctx, s, why)) return 0;

    Octets first = encodeSnapshotPayload(s);
    Snapshot again;
    if (!decodeSnapshotPayload(first.begin(), first.size(), ctx, again, why)) abort();
    if (encodeSnapshotPayload(again) != first) abort();
    return 0;
}
