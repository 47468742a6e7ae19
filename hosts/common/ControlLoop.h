#pragma once
// The --control mode of the hosts: commands from a stream, one a line, each answered with
// one line. Positions are surface pixels, origin top-left, as in the input script.
//
//   step N             advance N frames (N >= 1)           -> "ok frame=F"
//   tap X Y            down with pointer 0, one frame, up  -> "ok frame=F"
//   down ID X Y | move ID X Y | up ID X Y                  -> "ok frame=F"
//   key back | key CODE                                    -> "ok frame=F"
//   alert ok | alert cancel  answers the host's alert box    -> "ok frame=F"
//   dump               the screen and world description    -> one line of JSON
//   shot FILE          the current frame as a PNG          -> "ok frame=F"
//   screen [COMMAND]   the host's own screens: a screen command of the input script
//                      (open store, store buy 2, ...), then -> "ok screen NAME page P coins C ..."
//   quit               ends the loop                       -> "ok bye"
//
// A command that cannot be carried out answers "error <reason>" and changes nothing.
// Frames are stepped by the host's frame runner, so scripted --input events still fire.
#include <functional>
#include <iosfwd>
#include <string>

#include "hosts/common/InputScript.h"

namespace ZemHost {

class ControlLoop {
public:
    ControlLoop(FrameRunner& runner, IFrameHost& host) : m_runner(runner), m_host(host) {}

    // Reads commands until "quit", the end of the stream, or the host asking to stop.
    void run(std::istream& in, std::ostream& out);
    // Keeps standard output for the answers: from now on whatever else the process writes
    // there (the game's printf lines) goes to standard error. Call it before the game starts.
    static void reserveStandardOutput();
    // run() on standard input, answering on the reserved standard output.
    void runOnStandardStreams();
    // One command; the answer without its newline.
    std::string execute(const std::string& line);
    bool finished() const { return m_finished; }

private:
    std::string stepFrames(int n);
    std::string ok() const;

    FrameRunner& m_runner;
    IFrameHost& m_host;
    bool m_finished = false;
};

}  // namespace ZemHost
