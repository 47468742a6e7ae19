/*
 * Runs a program as a child process and drives it with text lines: a command goes to its standard
 * input and one answer line comes back from its standard output. Taps, drags, frame steps and
 * dumps all pass through command, which blocks until the answer is there. A failed write, a closed
 * output or a timeout closes both pipes and yields an empty answer. The child is reaped by quit or
 * kill, and the destructor calls quit.
 */
#include "tests/hosts/CliPlayer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace ZemTest {

CliPlayer::CliPlayer(std::string const& program, std::vector<std::string> const& args,
                     std::vector<std::string> const& env, std::string const& logFile)
    : m_log(logFile) {
    int in[2], out[2];
    if (pipe(in) != 0) return;
    if (pipe(out) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return;
    }
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    m_pid = fork();
    if (m_pid == 0) {
        // Linux kills the child when the parent dies, so a crashed test leaves no player running.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(in[0], 0);
        dup2(out[1], 1);
        const int err = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (err >= 0) dup2(err, 2);
        // If the child kept its own copy of in[1], it would never see the end of its input. The
        // test spares descriptors 0 to 2 and a failed open.
        for (int fd : {in[0], in[1], out[0], out[1], err})
            if (fd > 2) ::close(fd);
        // putenv keeps the pointer, not a copy; the strings live until execv replaces the process.
        for (std::string const& e : env) putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> list;
        for (std::string& a : argv) list.push_back(a.data());
        list.push_back(nullptr);
        execv(program.c_str(), list.data());
        // Reached only if execv failed; _exit skips the exit handlers inherited from the parent.
        _exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    m_to = in[1];
    m_from = out[0];
    if (m_pid < 0) closePipes();
}

CliPlayer::~CliPlayer() { quit(); }

int CliPlayer::quit() {
    if (alive()) command("quit");
    closePipes();
    if (m_pid <= 0) return -1;
    // A program that does not end on its own within a few seconds is killed.
    int status = 0;
    pid_t done = 0;
    // Polls up to 1000 times, 10 ms apart, about 10 s; done stays 0 while the child runs.
    for (int i = 0; i < 1000 && (done = waitpid(m_pid, &status, WNOHANG)) == 0; ++i) usleep(10000);
    if (done == 0) {
        ::kill(m_pid, SIGKILL);
        waitpid(m_pid, &status, 0);
    }
    m_pid = -1;
    return done == 0 || !WIFEXITED(status) ? -1 : WEXITSTATUS(status);
}

void CliPlayer::closePipes() const {
    if (m_to >= 0) ::close(m_to);
    if (m_from >= 0) ::close(m_from);
    // The -1 keeps a second call from closing a descriptor number that has since been reused.
    m_to = m_from = -1;
}

void CliPlayer::kill() {
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGKILL);
    int status = 0;
    waitpid(m_pid, &status, 0);
    m_pid = -1;
    closePipes();
}

std::string CliPlayer::command(std::string const& line) const {
    if (!alive()) return "";
    const std::string out = line + "\n";
    // A pipe may take only part of the line, so the rest is sent in further rounds.
    for (size_t done = 0; done < out.size();) {
        const ssize_t w = ::write(m_to, out.data() + done, out.size() - done);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            closePipes();
            return "";
        }
        done += static_cast<size_t>(w);
    }
    // One limit for the whole answer, not for each read.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        const size_t end = m_buffer.find('\n');
        if (end != std::string::npos) {
            std::string answer = m_buffer.substr(0, end);
            // Bytes after the newline stay for the next command: "ok\nab" returns "ok" and keeps
            // "ab".
            m_buffer.erase(0, end + 1);
            return answer;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{m_from, POLLIN, 0};
        const int ready = left.count() > 0 ? poll(&p, 1, static_cast<int>(left.count())) : 0;
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) {
            // A late answer would be taken for that of the next command, so the connection ends
            // here.
            closePipes();
            return "";
        }
        char buf[65536];
        const ssize_t r = ::read(m_from, buf, sizeof buf);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) {
            closePipes();
            return "";
        }
        m_buffer.append(buf, static_cast<size_t>(r));
    }
}

void CliPlayer::frames(int n) {
    if (n > 0) command("step " + std::to_string(n));
}

CliPlayer::json CliPlayer::describe() const {
    const std::string line = command("dump");
    // Malformed text gives a discarded value instead of an exception.
    return line.empty() ? json() : json::parse(line, nullptr, false);
}

namespace {
// Cuts towards zero: 12.9 is sent as 12.
std::string num(float v) { return std::to_string(static_cast<int>(v)); }
}  // namespace

void CliPlayer::tap(float x, float y) {
    command("tap " + num(x) + " " + num(y));
    frames(1);
}

void CliPlayer::drag(float x0, float y0, float x1, float y1, int steps) {
    command("down 0 " + num(x0) + " " + num(y0));
    // From 0 to 100 in 4 steps the moves go to 25, 50, 75 and 100; no frame runs until the
    // release.
    for (int i = 1; i <= steps; ++i)
        command("move 0 " + num(x0 + (x1 - x0) * i / steps) + " " + num(y0 + (y1 - y0) * i / steps));
    command("up 0 " + num(x1) + " " + num(y1));
    frames(1);
}

}  // namespace ZemTest
