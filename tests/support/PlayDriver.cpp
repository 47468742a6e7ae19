/*
 * Drives the game from a test by calling its native touch and render entries and reading back a
 * JSON description of the screen. The helpers share one cycle: describe, pick a target from that
 * snapshot, tap or drag, let frames run, describe again. A snapshot does not follow the game, so a
 * step that depends on the game's reaction needs a new one. playToTheEnd falls back on
 * scrollToAnswer when nothing on screen answers an objective.
 */
#include "tests/support/PlayDriver.h"

#include <algorithm>
#include <cmath>

#include "app/Entries.h"
#include "engine/Globals.h"
#include "game/states/DescribeWorld.h"
#include "game/states/StateManager.h"

namespace ZemTest {

void PlayDriver::frames(int n) {
    for (int i = 0; i < n; ++i) nativeRender();
}

void PlayDriver::idle(int n) {
    for (int i = 0; i < n; ++i)
        if (Zem::StateManager* states = Zem::StateManager::getSingletonPtr()) states->update(Zem::animationInterval);
}

// A round is 29 undrawn steps and one drawn frame, and `done` is asked only between rounds, so a
// state that comes and goes within 30 steps can be missed. The check after the loop covers the
// last round.
bool PlayDriver::idleUntil(std::function<bool(json const&)> const& done, int limit) {
    for (int i = 0; i <= limit; i += 30) {
        if (done(describe())) return true;
        idle(29);
        frames(1);
    }
    return done(describe());
}

// A limit of 2 means check, frame, check, frame, check: the result of the last frame is still
// looked at.
bool PlayDriver::until(std::function<bool(json const&)> const& done, int limit) {
    for (int i = 0; i <= limit; ++i) {
        if (done(describe())) return true;
        if (i < limit) frames(1);
    }
    return false;
}

PlayDriver::json PlayDriver::describe() const { return Zem::describeWorldJson(); }

void PlayDriver::tap(float x, float y) {
    nativeTouchesBegin(0, x, y);
    frames(1);
    nativeTouchesEnd(0, x, y);
    frames(1);
}

// The moves divide the path evenly and the last one lands on the end point: 0 to 80 in 8 steps
// gives 10, 20 and so on up to 80. The release therefore adds no jump.
void PlayDriver::drag(float x0, float y0, float x1, float y1, int steps) {
    nativeTouchesBegin(0, x0, y0);
    for (int i = 1; i <= steps; ++i) {
        int id = 0;
        float x = x0 + (x1 - x0) * i / steps, y = y0 + (y1 - y0) * i / steps;
        nativeTouchesMove(&id, &x, &y, 1);
        frames(1);
    }
    nativeTouchesEnd(0, x1, y1);
    frames(1);
}

PlayDriver::json PlayDriver::playToTheEnd(int taps) {
    json d = describe();
    for (int n = 0; n < taps && !d["world"].is_null() && d["world"]["mode"] == "play"; ++n) {
        // A picture far along a wide field takes more than one round of drags.
        for (int round = 0; round < 3 && answering(d).empty(); ++round) d = scrollToAnswer(d);
        std::vector<json> right = answering(d);
        if (right.empty()) break;
        tapAt(right[0]);
        // The fade takes the find out after a second; then the stage may advance.
        frames(32);
        d = describe();
    }
    return d;
}

PlayDriver::json PlayDriver::scrollToAnswer(json d) {
    // Dirt on the screen makes each drag stiffer: a player drags more often.
    for (int tries = 0; tries < 40 && answering(d).empty() && !d["world"].is_null(); ++tries) {
        // The nearest answering object, wherever it lies.
        float best = 0;
        bool found = false;
        const float middle = d["surface"]["width"].get<float>() / 2;
        for (auto const& obj : d["world"]["objects"]) {
            if (obj["locked"] || obj["type"] != "normal") continue;
            bool wanted = false;
            for (auto const& o : d["world"]["objectives"])
                for (auto const& t : obj["tags"]) wanted = wanted || t == o["tag"];
            const float dx = obj["x"].get<float>() - middle;
            if (wanted && (!found || std::abs(dx) < std::abs(best))) best = dx, found = true;
        }
        if (!found) break;
        // The drag is centred on the screen and capped at 80% of half its width. With a width of
        // 480, an object at x = 700 is 460 off the middle, so the step is 192 and the finger goes
        // left from 336 to 144; the next try measures again from a new description.
        const float step = std::max(-middle * 0.8f, std::min(middle * 0.8f, best));
        drag(middle + step / 2, 160, middle - step / 2, 160, 8);
        idle(29);  // the view settles
        frames(1);
        d = describe();
    }
    return d;
}

// The pointer leads into `d`, so it is valid only while that snapshot lives and is not reassigned;
// callers keep the description in a local.
PlayDriver::json const* PlayDriver::widget(json const& d, std::string const& name) {
    for (json const& w : d["window"])
        if (w["name"] == name) return &w;
    return nullptr;
}

PlayDriver::json const* PlayDriver::dialogWidget(json const& d, std::string const& picture) {
    if (!d.contains("dialog") || d["dialog"].is_null()) return nullptr;
    for (json const& w : d["dialog"]["widgets"])
        if (w.contains("picture") && w["picture"].get<std::string>().find(picture) != std::string::npos) return &w;
    return nullptr;
}

PlayDriver::json PlayDriver::settleDialog() {
    until([](json const& j) { return j["dialog"].is_null() || j["dialog"]["shown"] == true; }, 90);
    return describe();
}

bool PlayDriver::startLevel() {
    json d = describe();
    if (json const* enter = widget(d, "EnterBtn")) tapAt(*enter);
    return until([](json const& j) { return !j["world"].is_null() && j["world"]["mode"] == "play"; }, 6 * 30);
}

bool PlayDriver::closeTutorial() {
    json d = settleDialog();
    if (!dialogWidget(d, "tutorial/")) return false;
    // At most 8 page turns, so a dialog that never offers OK cannot hold the test here. A dialog
    // with neither button ends the paging too.
    for (int page = 0; page < 8 && !dialogWidget(d, "UI/btn_OK.png"); ++page) {
        json const* next = dialogWidget(d, "UI/button_end_continue.png");
        if (!next) break;
        tapAt(*next);
        d = describe();
    }
    if (json const* ok = dialogWidget(d, "UI/btn_OK.png")) tapAt(*ok);
    // The slide out, and any dialog queued behind it (the finished tutorial mission).
    return until([](json const& j) { return j["dialog"].is_null(); }, 60);
}

namespace {

// Primary tags only, or secondary ones too (a tap counts either; a hint only primary ones).
bool answers(PlayDriver::json const& d, PlayDriver::json const& obj, bool secondary) {
    for (auto const& o : d["world"]["objectives"]) {
        for (auto const& t : obj["tags"])
            if (t == o["tag"]) return true;
        if (secondary)
            for (auto const& t : obj["secondaryTags"])
                if (t == o["tag"]) return true;
    }
    return false;
}

// With `wanted` false the secondary tags are looked at too. An object that matches an objective
// only by a secondary tag is thus in neither list: it fails the primary match of `answering`, and
// its secondary match keeps it out of `answeringNothing`.
std::vector<PlayDriver::json> pick(PlayDriver::json const& d, bool wanted) {
    std::vector<PlayDriver::json> out;
    if (d["world"].is_null()) return out;
    for (auto const& obj : d["world"]["objects"])
        if (obj["onScreen"] && !obj["locked"] && obj["type"] == "normal" && answers(d, obj, !wanted) == wanted)
            out.push_back(obj);
    return out;
}

}  // namespace

std::vector<PlayDriver::json> PlayDriver::answering(json const& d) { return pick(d, true); }
std::vector<PlayDriver::json> PlayDriver::answeringNothing(json const& d) { return pick(d, false); }

}  // namespace ZemTest
