/*
 * Turns text lines into calls on the game's entry points, the frame runner and the frame host, and
 * writes back one answer for each command. run() filters the lines, execute() dispatches on the
 * first word, and commands that draw frames go through stepFrames(). The answers travel over a
 * private duplicate of standard output, which has to be set aside before the game prints there.
 * m_finished ends the loop, set by quit or once the runner has stopped.
 */
#include "hosts/common/ControlLoop.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <streambuf>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "app/Entries.h"
#include "engine/Globals.h"
#include "game/states/DescribeWorld.h"
#include "game/states/StateManager.h"
#include "hosts/common/ScreenModel.h"

namespace ZemHost {

namespace {

// An output stream buffer writing straight to a file descriptor.
class FdBuf : public std::streambuf {
public:
    // No put area is set, so characters go straight to overflow() or xsputn() and nothing waits in
    // memory. The descriptor is borrowed and stays open after the buffer is gone.
    explicit FdBuf(int fd) : m_fd(fd) {}

protected:
    int_type overflow(int_type c) override {
        // An eof argument carries no character to write, and success must be reported as something
        // other than eof.
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        char ch = traits_type::to_char_type(c);
        return writeAll(&ch, 1) ? c : traits_type::eof();
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override { return writeAll(s, n) ? n : 0; }

private:
    // write() may take fewer bytes than offered: if 6 of 10 are accepted, s moves on by 6 and the
    // loop tries the other 4. An interrupted call is repeated; another error ends the attempt.
    bool writeAll(const char* s, std::streamsize n) {
        while (n > 0) {
            ssize_t w = ::write(m_fd, s, static_cast<size_t>(n));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) return false;
            s += w;
            n -= w;
        }
        return true;
    }
    int m_fd;
};

}  // namespace

namespace {
// Kept for the whole process, because the redirection it goes with is process-wide too. -1 means
// nothing is reserved.
int s_answerFd = -1;
}

void ControlLoop::reserveStandardOutput() {
    // A second pass would duplicate the already redirected descriptor, and the answers would end
    // up on standard error.
    if (s_answerFd >= 0) return;
    // Text still held by stdio belongs to the old target, so it has to leave before the descriptor
    // is switched.
    std::fflush(stdout);
    s_answerFd = ::dup(STDOUT_FILENO);
    if (s_answerFd >= 0) ::dup2(STDERR_FILENO, STDOUT_FILENO);
}

void ControlLoop::runOnStandardStreams() {
    reserveStandardOutput();
    if (s_answerFd < 0) {
        run(std::cin, std::cout);
        return;
    }
    FdBuf buf(s_answerFd);
    std::ostream out(&buf);
    run(std::cin, out);
}

std::string ControlLoop::ok() const { return "ok frame=" + std::to_string(m_runner.frame()); }

// A failed step does not end the loop; the remaining frames still run and the last failure becomes
// the answer. A stop request does end it early, and the answer then carries the frame reached.
std::string ControlLoop::stepFrames(int n) {
    std::string failed;
    for (int i = 0; i < n; ++i) {
        if (!m_runner.step()) failed = m_runner.lastError();
        if (m_runner.stopped()) {
            m_finished = true;
            break;
        }
    }
    if (!failed.empty()) return "error " + failed;
    return ok();
}

std::string ControlLoop::execute(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    // There is no quoting: a file name with a space arrives as two words and fails the argument
    // count of shot.
    for (std::string s; in >> s;) w.push_back(s);
    if (w.empty()) return "error empty command";
    const std::string& cmd = w[0];

    if (cmd == "step") {
        int n;
        if (w.size() != 2 || !parseScriptInt(w[1], n) || n < 1) return "error step expects a frame count of 1 or more";
        return stepFrames(n);
    }
    if (cmd == "idle") {
        int n;
        if (w.size() != 2 || !parseScriptInt(w[1], n) || n < 1) return "error idle expects a step count of 1 or more";
        // A long wait at a fraction of the cost: n - 1 game steps at the fixed step without
        // drawing (nor the host's per-frame work), then one frame.
        for (int i = 1; i < n; ++i)
            if (Zem::StateManager* states = Zem::StateManager::getSingletonPtr()) states->update(Zem::animationInterval);
        // For "idle 100" the loop above makes 99 updates and this makes one runner step; "idle 1"
        // skips the loop and equals "step 1".
        return stepFrames(1);
    }
    if (cmd == "tap") {
        float x, y;
        if (w.size() != 3 || !parseScriptFloat(w[1], x) || !parseScriptFloat(w[2], y)) return "error tap expects <x> <y>";
        nativeTouchesBegin(0, x, y);
        std::string answer = stepFrames(1);
        // The release is sent even when the frame failed, so pointer 0 is not left down for the
        // next command.
        nativeTouchesEnd(0, x, y);
        return answer;
    }
    // These deliver the touch event without drawing a frame; time moves on with the next step,
    // idle or tap.
    if (cmd == "down" || cmd == "move" || cmd == "up") {
        int id;
        float x, y;
        if (w.size() != 4 || !parseScriptInt(w[1], id) || !parseScriptFloat(w[2], x) || !parseScriptFloat(w[3], y))
            return "error " + cmd + " expects <id> <x> <y>";
        if (cmd == "down")
            nativeTouchesBegin(id, x, y);
        else if (cmd == "up")
            nativeTouchesEnd(id, x, y);
        else
            nativeTouchesMove(&id, &x, &y, 1);
        return ok();
    }
    if (cmd == "key") {
        int code;
        if (w.size() != 2) return "error key expects a key code or 'back'";
        if (w[1] == "back")
            code = 4;
        else if (!parseScriptInt(w[1], code))
            return "error bad key code '" + w[1] + "'";
        nativeKeyDown(code);
        return ok();
    }
    if (cmd == "alert") {
        if (w.size() != 2 || (w[1] != "ok" && w[1] != "cancel")) return "error alert expects 'ok' or 'cancel'";
        m_host.answerAlert(w[1] == "ok");
        return ok();
    }
    if (cmd == "dump") {
        if (w.size() != 1) return "error dump takes no arguments";
        return Zem::describeWorld();
    }
    if (cmd == "shot") {
        if (w.size() != 2) return "error shot expects one file name (no spaces)";
        // The frame presented last, drawn again: a presented back buffer is undefined.
        nativeRedraw();
        if (!m_host.screenshot(w[1])) return "error cannot write '" + w[1] + "'";
        return ok();
    }
    if (cmd == "screen") {
        ScreenModel* screens = m_runner.screens();
        if (!screens) return "error no host screens in this run";
        std::string why;
        // A bare "screen" skips the command and just describes the current state.
        if (w.size() > 1 && !screens->command(std::vector<std::string>(w.begin() + 1, w.end()), why))
            return "error screen " + w[1] + ": " + why;
        return "ok " + screens->describe();
    }
    if (cmd == "quit") {
        if (w.size() != 1) return "error quit takes no arguments";
        m_finished = true;
        return "ok bye";
    }
    return "error unknown command '" + cmd + "'";
}

void ControlLoop::run(std::istream& in, std::ostream& out) {
    std::string line;
    // The flag is tested before reading, so after quit no further line is waited for or consumed.
    while (!m_finished && std::getline(in, line)) {
        // Without this, an empty line with a CRLF ending would count as a command and be answered
        // with an error.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        // endl flushes, which matters for the std::cout fallback: a sender waiting for its answer
        // would otherwise hang.
        out << execute(line) << std::endl;
    }
}

}  // namespace ZemHost
