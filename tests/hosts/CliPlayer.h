#pragma once
// One zem-cli process in --control mode, spoken to through pipes and driven as the in-process
// driver drives the game: frames, touches and the description become commands. Several may
// play at once. Its standard error goes to a log file; it is ended (or killed) and reaped when
// the object goes, and killed by the kernel should the test process die first.
#include <sys/types.h>

#include <string>
#include <vector>

#include "tests/support/PlayDriver.h"

namespace ZemTest {

class CliPlayer : public PlayDriver {
public:
    // `args` after the program name; `env` extra "NAME=value" entries.
    CliPlayer(std::string const& program, std::vector<std::string> const& args,
              std::vector<std::string> const& env, std::string const& logFile);
    ~CliPlayer() override;
    CliPlayer(CliPlayer const&) = delete;
    CliPlayer& operator=(CliPlayer const&) = delete;

    bool alive() const { return m_pid > 0 && m_to >= 0 && m_from >= 0; }
    // The answer line; "" (and the process taken for gone) when none comes within 60 s.
    std::string command(std::string const& line) const;
    void frames(int n) override;
    // The description after the last frame; null when the process does not answer.
    json describe() const override;
    // Down, a frame, up, a frame.
    void tap(float x, float y) override;
    // Down, the moves, up, without frames between (the field follows each move), then a frame.
    void drag(float x0, float y0, float x1, float y1, int steps) override;
    // SIGKILL, as a crash or a pulled cable would end it, and reaped.
    void kill();
    // Sends "quit" and waits for the program to end: its exit status (a sanitizer's report
    // makes it non-zero), -1 when it had to be killed or was gone already.
    int quit();
    std::string const& logFile() const { return m_log; }

private:
    void closePipes() const;

    pid_t m_pid = -1;
    mutable int m_to = -1, m_from = -1;
    mutable std::string m_buffer;
    std::string m_log;
};

}  // namespace ZemTest
