/*
 * Turns a text script into frame-stamped input events and plays them back through a host's frame
 * loop. The parser splits each line into words, checks them and yields events sorted by frame; the
 * runner keeps a cursor into that sorted list and, one step at a time, hands the events of the
 * current frame to the native entries, the host or the host's screens. Parsing stops at the first
 * bad line, whereas a failed action during playback is only recorded and the run goes on. Pausing
 * is state shared between event delivery and stepping: it stops drawing but not frame counting.
 */
#include "hosts/common/InputScript.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/Entries.h"
#include "game/states/DescribeWorld.h"
#include "hosts/common/ScreenModel.h"

namespace ZemHost {

// strtol reports overflow only through errno, so errno is cleared first. The empty check is needed
// because "" leaves `end` on the terminator and would pass as 0, and the INT range check matters
// where long is wider than int. `out` is untouched on failure.
bool parseScriptInt(const std::string& s, int& out) {
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end || errno || v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

// strtof accepts "nan" and "inf" without setting errno, hence the separate finite check.
bool parseScriptFloat(const std::string& s, float& out) {
    char* end = nullptr;
    errno = 0;
    float v = std::strtof(s.c_str(), &end);
    if (s.empty() || *end || errno || !std::isfinite(v)) return false;
    out = v;
    return true;
}

namespace {

// Reads id x y triples from words[first..].
bool readPointers(const std::vector<std::string>& w, size_t first, bool many, InputEvent& e, std::string& why) {
    // Callers have already checked that the line has at least two words, so with `first` = 2 this
    // unsigned subtraction cannot wrap.
    size_t n = w.size() - first;
    if (n == 0 || n % 3 != 0 || (!many && n != 3)) {
        why = many ? "expects one or more <id> <x> <y> triples" : "expects <id> <x> <y>";
        return false;
    }
    for (size_t i = first; i < w.size(); i += 3) {
        int id;
        float x, y;
        if (!parseScriptInt(w[i], id) || !parseScriptFloat(w[i + 1], x) || !parseScriptFloat(w[i + 2], y)) {
            why = "bad pointer '" + w[i] + " " + w[i + 1] + " " + w[i + 2] + "'";
            return false;
        }
        // The three arrays stay parallel: index k in each describes the same pointer, as the
        // native touch calls expect.
        e.ids.push_back(id);
        e.xs.push_back(x);
        e.ys.push_back(y);
    }
    return true;
}

}  // namespace

bool parseInputScript(const std::string& text, std::vector<InputEvent>& out, std::string& error) {
    // Events collect in a local list, so `out` keeps its old content when a line fails.
    std::vector<InputEvent> events;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // The cut happens before splitting, so a '#' inside a word, such as a file name, also
        // starts a comment.
        size_t hash = raw.find('#');
        if (hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        std::vector<std::string> w;
        // Splitting on whitespace also drops the '\r' of CRLF line ends, which survive because the
        // script file is read in binary mode.
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;

        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNo) + ": " + why;
            return false;
        };
        InputEvent e;
        e.line = lineNo;
        if (!parseScriptInt(w[0], e.frame) || e.frame < 1) return fail("the frame number must be 1 or more, not '" + w[0] + "'");
        if (w.size() < 2) return fail("missing command after the frame number");
        const std::string& cmd = w[1];
        std::string why;
        // Yields true, or the false of fail() with `error` already set, so a caller can just
        // return false.
        auto noArgs = [&]() { return w.size() == 2 || fail("'" + cmd + "' takes no arguments"); };

        if (cmd == "down" || cmd == "up") {
            e.kind = cmd == "down" ? InputEvent::Kind::Down : InputEvent::Kind::Up;
            if (!readPointers(w, 2, false, e, why)) return fail(cmd + " " + why);
        } else if (cmd == "move" || cmd == "cancel") {
            e.kind = cmd == "move" ? InputEvent::Kind::Move : InputEvent::Kind::Cancel;
            if (!readPointers(w, 2, true, e, why)) return fail(cmd + " " + why);
        } else if (cmd == "tap") {
            float x, y;
            if (w.size() != 4 || !parseScriptFloat(w[2], x) || !parseScriptFloat(w[3], y)) return fail("tap expects <x> <y>");
            // Its release falls on the next frame, which must exist.
            if (e.frame == INT_MAX) return fail("tap needs a frame below " + std::to_string(INT_MAX));
            e.kind = InputEvent::Kind::Down;
            e.ids = {0};
            e.xs = {x};
            e.ys = {y};
            // The press is stored as a copy, then the same event is turned into the release and
            // pushed by the common code below: "5 tap 10 20" gives Down at frame 5 and Up at frame
            // 6.
            events.push_back(e);
            e.kind = InputEvent::Kind::Up;
            ++e.frame;
        } else if (cmd == "key") {
            if (w.size() != 3) return fail("key expects a key code or 'back'");
            e.kind = InputEvent::Kind::Key;
            if (w[2] == "back") {
                e.key = 4;
            } else if (!parseScriptInt(w[2], e.key)) {
                return fail("bad key code '" + w[2] + "'");
            }
        } else if (cmd == "pause") {
            if (!noArgs()) return false;
            e.kind = InputEvent::Kind::Pause;
        } else if (cmd == "resume") {
            if (!noArgs()) return false;
            e.kind = InputEvent::Kind::Resume;
        } else if (cmd == "lost-context") {
            if (!noArgs()) return false;
            e.kind = InputEvent::Kind::LostContext;
        } else if (cmd == "alert") {
            if (w.size() != 3 || (w[2] != "ok" && w[2] != "cancel")) return fail("alert expects 'ok' or 'cancel'");
            e.kind = w[2] == "ok" ? InputEvent::Kind::AlertOk : InputEvent::Kind::AlertCancel;
        } else if (cmd == "screen") {
            if (w.size() < 3) return fail("screen expects a command");
            e.kind = InputEvent::Kind::Screen;
            e.words.assign(w.begin() + 2, w.end());
        } else if (cmd == "shot" || cmd == "dump") {
            if (w.size() != 3) return fail(cmd + " expects one file name (no spaces)");
            e.kind = cmd == "shot" ? InputEvent::Kind::Shot : InputEvent::Kind::Dump;
            e.path = w[2];
        } else {
            return fail("unknown command '" + cmd + "'");
        }
        events.push_back(e);
    }
    // Lines may be out of frame order, and a tap's release may belong after later lines. The sort
    // must be stable to keep file order within a frame: for "5 tap 1 1" followed by "6 key back",
    // the release still precedes the key.
    std::stable_sort(events.begin(), events.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
    out = std::move(events);
    return true;
}

bool writeDescription(const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << Zem::describeWorld() << "\n";
    // Closing flushes the buffer, so a late write error shows in the stream state tested next; a
    // failed open shows there too.
    out.close();
    return static_cast<bool>(out);
}

bool loadInputScript(const std::string& path, std::vector<InputEvent>& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read '" + path + "'";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!parseInputScript(text.str(), out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

FrameRunner::FrameRunner(IFrameHost& host, std::vector<InputEvent> events)
    : m_host(host), m_events(std::move(events)) {
    // step() walks the events with a single forward cursor, so a list that did not come from the
    // parser must be sorted too. Frames must be 1 or more: an event below the first frame would
    // never match and would hold back all those after it.
    std::stable_sort(m_events.begin(), m_events.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
}

int FrameRunner::lastScriptedFrame() const { return m_events.empty() ? 0 : m_events.back().frame; }

// Down and Up read element 0 and a screen command reads its first word, so those lists must not be
// empty; the parser ensures this. A later failure overwrites the message of an earlier one.
bool FrameRunner::deliver(const InputEvent& e) {
    using K = InputEvent::Kind;
    int n = static_cast<int>(e.ids.size());
    switch (e.kind) {
        case K::Down: nativeTouchesBegin(e.ids[0], e.xs[0], e.ys[0]); break;
        case K::Up: nativeTouchesEnd(e.ids[0], e.xs[0], e.ys[0]); break;
        case K::Move: nativeTouchesMove(e.ids.data(), e.xs.data(), e.ys.data(), n); break;
        case K::Cancel: nativeTouchesCancel(e.ids.data(), e.xs.data(), e.ys.data(), n); break;
        case K::Key: nativeKeyDown(e.key); break;
        case K::Pause:
            // step() tests this flag after delivering the frame's events, so a pause at frame N
            // already suppresses the drawing of frame N, and a resume at N lets N be drawn.
            m_paused = true;
            nativeOnPause();
            break;
        case K::Resume:
            m_paused = false;
            nativeOnResume();
            break;
        case K::LostContext:
            if (!m_host.loseContext()) {
                m_error = "line " + std::to_string(e.line) + ": the GL context could not be created again";
                return false;
            }
            break;
        case K::AlertOk: m_host.answerAlert(true); break;
        case K::AlertCancel: m_host.answerAlert(false); break;
        case K::Screen: {
            // This text is reported when no screens are attached, since command() is then not
            // called.
            std::string why = "no host screens in this run";
            if (!m_screens || !m_screens->command(e.words, why)) {
                m_error = "line " + std::to_string(e.line) + ": screen " + e.words[0] + ": " + why;
                return false;
            }
            break;
        }
        case K::Shot:
        case K::Dump:
            if (!(e.kind == K::Shot ? m_host.screenshot(e.path) : writeDescription(e.path))) {
                m_error = "line " + std::to_string(e.line) + ": cannot write '" + e.path + "'";
                return false;
            }
            break;
    }
    return true;
}

bool FrameRunner::step(const std::string& screenshotPath) {
    ++m_frame;
    m_host.beforeFrame();
    bool ok = true;
    // Two passes cover the same range: input before drawing, then shots and dumps after it. The
    // cursor moves on only after both, and deliver() stands before `&& ok` so that one failure
    // does not skip the remaining events.
    size_t i = m_next;
    for (; i < m_events.size() && m_events[i].frame == m_frame; ++i)
        if (!afterDraw(m_events[i].kind)) ok = deliver(m_events[i]) && ok;
    if (!m_paused && !(m_screens && m_screens->inFront())) nativeRender();
    for (size_t j = m_next; j < i; ++j)
        if (afterDraw(m_events[j].kind)) ok = deliver(m_events[j]) && ok;
    m_next = i;
    // The shot is read before the swap: a double-buffered surface's back buffer is undefined after it.
    m_stopped = m_host.shouldStop();
    // An explicit path wins; the stop shot is used only if the host has just asked to stop. Both
    // are taken even when the frame drew nothing because of a pause.
    std::string shot = !screenshotPath.empty() ? screenshotPath : m_stopped ? m_stopShot : std::string();
    if (!shot.empty() && !m_host.screenshot(shot)) {
        m_error = "cannot write '" + shot + "'";
        ok = false;
    }
    m_host.present();
    m_host.afterFrame();
    // Comes after afterFrame(), so a screen opened here holds back drawing from the next frame on.
    if (m_screens) m_screens->openRequested();
    return ok;
}

bool FrameRunner::run(int frames, const std::string& lastShot) {
    bool ok = true;
    // The last frame is not known in advance if the host stops early, so the path is kept for
    // step() as well. With run(3, "a.png") from frame 0, frame 3 gets the path directly, but a
    // stop at frame 2 writes it from there. If `frames` are already stepped, nothing is drawn or
    // written.
    m_stopShot = lastShot;
    m_stopped = false;
    while (m_frame < frames && !m_stopped) ok = step(m_frame + 1 == frames ? lastShot : std::string()) && ok;
    // Also clears a path given earlier through setStopShot().
    m_stopShot.clear();
    return ok;
}

void IFrameHost::answerAlert(bool ok) {
    if (ok)
        nativeOnCustomDialogBtnOK();
    else
        nativeOnCustomDialogBtnCancel();
}

}  // namespace ZemHost
