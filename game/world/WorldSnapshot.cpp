/*
 * Turns a Snapshot into the bytes of a save file and back, checking everything on the way in.
 * Encoding writes the objects, the progress counters, three objective slots, the mode and an
 * optional trailer, then passes the payload through ByteHelper. Decoding undoes that step and
 * reads the fields in the same order, so a change to the layout must be made in both the encoder
 * and parse. A SnapshotContext supplies the grid, cell size, catalogue size and tag test that the
 * values are held against. A refused file yields false and a reason, and the caller's Snapshot
 * stays untouched.
 */
#include "game/world/WorldSnapshot.h"

#include <cmath>
#include <cstdint>

#include "net/ByteHelper.h"
#include "net/OctetsStream.h"
#include "net/Protocol.h"

namespace Zem {

namespace {

const int32_t kTrailerMark = 0x52545653;  // "SVTR" read little-endian
// Larger magnitudes cannot be clock values, and the clock's whole seconds must fit an int.
const float kMaxSeconds = 1.0e6f;
// Upper limit for stage numbers and objective counts; the coin, find and wrong tap counters are
// only checked for being non-negative.
const int kMaxCount = 65535;
const std::size_t kMaxTag = 256;

bool finite(float v) { return std::isfinite(v); }

}  // namespace

// Floats are compared exactly, so a record holding a NaN is unequal even to itself.
bool SnapshotObject::operator==(SnapshotObject const& o) const {
    return cell == o.cell && boxW == o.boxW && boxH == o.boxH && centerX == o.centerX && centerY == o.centerY &&
           width == o.width && height == o.height && rotation == o.rotation && mirror == o.mirror &&
           picIndex == o.picIndex;
}

Octets encodeSnapshotPayload(Snapshot const& s) {
    OctetsStream os;
    os << static_cast<int32_t>(s.objects.size());
    for (SnapshotObject const& o : s.objects) {
        os << static_cast<int32_t>(o.cell) << static_cast<int32_t>(o.boxW) << static_cast<int32_t>(o.boxH);
        os << o.centerX << o.centerY << o.width << o.height << o.rotation;
        os << static_cast<uint8_t>(o.mirror ? 1 : 0) << static_cast<int32_t>(o.picIndex);
    }
    os << s.timeLeft << static_cast<int32_t>(s.stage) << static_cast<int32_t>(s.maxStage)
       << static_cast<int32_t>(s.coinsGot) << static_cast<int32_t>(s.foundNum) << s.playTime
       << static_cast<int32_t>(s.wrongTaps);
    // The slot count is written out so that parse can refuse a file with a different number before
    // reading any slot.
    os << static_cast<int32_t>(3);
    for (SnapshotObjective const& o : s.objectives) os << o.tag << static_cast<int32_t>(o.count);
    os << static_cast<int32_t>(s.mode);
    if (s.hasTrailer) {
        SnapshotTrailer const& t = s.trailer;
        os << kTrailerMark << static_cast<int32_t>(t.levelType) << static_cast<int32_t>(t.world)
           << static_cast<int32_t>(t.stage) << static_cast<int32_t>(t.cols) << static_cast<int32_t>(t.rows)
           << static_cast<int32_t>(t.catalogueSize) << static_cast<int32_t>(t.finishedObjectives);
    }
    return os.data();
}

std::vector<unsigned char> encodeSnapshotFile(Snapshot const& s) {
    Octets payload = encodeSnapshotPayload(s);
    return ByteHelper::confuse(payload.begin(), static_cast<int>(payload.size()));
}

namespace {

// Reads and checks; throws Protocol::Exception when the data ends early.
bool parse(OctetsStream const& os, SnapshotContext const& ctx, Snapshot& s, std::string& why) {
    const int cols = ctx.level.cols, rows = ctx.level.rows;
    const long cells = static_cast<long>(cols) * rows;
    auto fail = [&](std::string const& reason) {
        why = reason;
        return false;
    };
    int32_t n;
    os >> n;
    // Checked before the resize, so a damaged count cannot cause a huge allocation. Boxes may not
    // overlap and cover at least one cell, so an 8 by 5 grid holds at most 40 objects; the bytes
    // left must also suffice for that many.
    if (n < 0 || n > cells || static_cast<std::size_t>(n) * SNAPSHOT_OBJECT_SIZE > os.remaining())
        return fail("object count " + std::to_string(n));
    // One flag per grid cell, set as boxes are read, to find overlaps.
    std::vector<bool> taken(static_cast<std::size_t>(cells), false);
    const float fieldW = cols * ctx.cellSize, fieldH = rows * ctx.cellSize;
    s.objects.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        SnapshotObject& o = s.objects[static_cast<std::size_t>(i)];
        int32_t cell, w, h, index;
        uint8_t mirror;
        os >> cell >> w >> h >> o.centerX >> o.centerY >> o.width >> o.height >> o.rotation >> mirror >> index;
        const std::string at = "object " + std::to_string(i) + ": ";
        if (cell < 0 || cell >= cells || w < 1 || h < 1 || w > cols || h > rows) return fail(at + "box outside the grid");
        // Cells are numbered row by row: with 8 columns, cell 19 is column 3, row 2. A box 6 wide
        // there would end at 9 and is refused, though 6 alone fits the grid.
        const int col = cell % cols, row = cell / cols;
        if (col + w > cols || row + h > rows) return fail(at + "box outside the grid");
        for (int r = row; r < row + h; ++r)
            for (int c = col; c < col + w; ++c) {
                if (taken[static_cast<std::size_t>(r * cols + c)]) return fail(at + "box over another one");
                taken[static_cast<std::size_t>(r * cols + c)] = true;
            }
        // Must come before the range tests below: comparisons with NaN are false, so a NaN would
        // pass them all.
        if (!finite(o.centerX) || !finite(o.centerY) || !finite(o.width) || !finite(o.height) || !finite(o.rotation))
            return fail(at + "not a number");
        // With a cell size of 50, a 2 by 1 box is 100 by 50. Its image may then be up to 200 in
        // either direction, and its centre may lie up to 100 beyond the left and right edges and
        // 50 beyond the top and bottom.
        const float boxW = w * ctx.cellSize, boxH = h * ctx.cellSize;
        // The image is drawn about its box (up to 1.1 times it under a finger, shaken a little).
        if (o.width <= 0 || o.height <= 0 || o.width > 2 * std::max(boxW, boxH) || o.height > 2 * std::max(boxW, boxH))
            return fail(at + "size");
        if (o.centerX < -boxW || o.centerX > fieldW + boxW || o.centerY < -boxH || o.centerY > fieldH + boxH)
            return fail(at + "centre outside the field");
        if (std::fabs(o.rotation) > 3600) return fail(at + "rotation");
        if (mirror > 1) return fail(at + "mirror flag");
        // Keeps the index inside the catalogue of the running game, including for files without a
        // trailer, where the catalogue size is not compared.
        if (index < 0 || index >= ctx.level.catalogueSize) return fail(at + "picture index " + std::to_string(index));
        o.cell = cell;
        o.boxW = w;
        o.boxH = h;
        o.mirror = mirror == 1;
        o.picIndex = index;
    }
    int32_t stage, maxStage, coins, found, wrong, slots, mode;
    os >> s.timeLeft >> stage >> maxStage >> coins >> found >> s.playTime >> wrong >> slots;
    // The clock may be negative within the limit, whereas the time played may not and is allowed
    // ten times the range.
    if (!finite(s.timeLeft) || std::fabs(s.timeLeft) > kMaxSeconds) return fail("clock");
    if (!finite(s.playTime) || s.playTime < 0 || s.playTime > kMaxSeconds * 10) return fail("time played");
    if (stage < 0 || stage > kMaxCount || maxStage < 1 || maxStage > kMaxCount) return fail("stages");
    if (coins < 0 || found < 0 || wrong < 0) return fail("counters");
    if (slots != 3) return fail("objective slots " + std::to_string(slots));
    s.stage = stage;
    s.maxStage = maxStage;
    s.coinsGot = coins;
    s.foundNum = found;
    s.wrongTaps = wrong;
    for (SnapshotObjective& o : s.objectives) {
        int32_t count;
        os >> o.tag >> count;
        if (o.tag.size() > kMaxTag) return fail("objective tag");
        if (count > kMaxCount) return fail("objective count");
        // Only an open objective needs a known tag; a closed slot normally has an empty one. If
        // the context has no tag test, any open objective is refused.
        if (count > 0 && !(ctx.validTag && ctx.validTag(o.tag))) return fail("objective tag '" + o.tag + "'");
        // Zero and negative counts all become -1, so a closed slot has one form after loading.
        o.count = count > 0 ? count : -1;
    }
    os >> mode;
    if (mode < 1 || mode > 4) return fail("phase " + std::to_string(mode));
    s.mode = mode;

    s.hasTrailer = false;
    // A payload may end right after the mode. It is accepted without a trailer, and the level and
    // grid comparisons below are then skipped.
    if (os.atEnd()) return true;
    // The rest must be exactly one trailer, so stray or missing bytes are refused before any of it
    // is read.
    if (os.remaining() != SNAPSHOT_TRAILER_SIZE) return fail("bytes after the last field");
    int32_t mark;
    SnapshotTrailer& t = s.trailer;
    int32_t v[7];
    os >> mark;
    for (int32_t& x : v) os >> x;
    if (mark != kTrailerMark) return fail("trailer mark");
    // The seven values follow the order in which encodeSnapshotPayload writes them after the mark.
    t = SnapshotTrailer{v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
    SnapshotTrailer const& l = ctx.level;
    if (t.levelType != l.levelType || t.world != l.world || t.stage != l.stage)
        return fail("made for another level");
    if (t.cols != l.cols || t.rows != l.rows || t.catalogueSize != l.catalogueSize)
        return fail("made for another grid or catalogue");
    // This count is progress, so it is checked against the three slots and not against the running
    // level.
    if (t.finishedObjectives < 0 || t.finishedObjectives > 3) return fail("finished objectives");
    s.hasTrailer = true;
    return true;
}

}  // namespace

bool decodeSnapshotPayload(const unsigned char* data, std::size_t size, SnapshotContext const& ctx, Snapshot& out,
                           std::string& why) {
    OctetsStream os(data, size);
    // Parsing works on a local that is moved to out only on success. Running out of data arrives
    // as an exception and becomes an ordinary refusal here, so callers see only false and a
    // reason.
    Snapshot s;
    try {
        if (!parse(os, ctx, s, why)) return false;
    } catch (Protocol::Exception const&) {
        why = "cut short";
        return false;
    }
    out = std::move(s);
    return true;
}

bool decodeSnapshotFile(const unsigned char* data, std::size_t size, SnapshotContext const& ctx, Snapshot& out,
                        std::string& why) {
    Octets payload = ByteHelper::restoreData(data, size);
    // Nothing left after restoring is reported as its own reason instead of being parsed and
    // called cut short.
    if (payload.empty()) {
        why = "empty";
        return false;
    }
    return decodeSnapshotPayload(payload.begin(), payload.size(), ctx, out, why);
}

}  // namespace Zem
