#pragma once
// Command-line options shared by the hosts (the command-line host and the desktop host).
#include <string>

namespace ZemHost {

struct HostOptions {
    int frames = -1;          // --frames N; -1: the host's own default
    std::string screenshot;   // --screenshot FILE.png: the last frame
    std::string input;        // --input FILE: the input script
    int width = 0;            // --size WxH; 0 x 0: the design size (480x320, 568x320 with --wide)
    int height = 0;
    bool wide = false;        // --wide: the host reports a wide screen
    std::string assets;       // --assets DIR; empty: "assets" in the current directory
    std::string dataDir;      // --data-dir DIR; empty: defaultDataDir()
    bool seedSet = false;     // --seed N
    long seed = 0;
    bool offscreen = false;   // --offscreen
    bool verbose = false;     // --verbose
    bool control = false;     // --control: commands from standard input, one answer line each
    std::string name = "Player";  // --name NAME: the new player's answer on the first-start screen
    int startState = 0;       // --state ID[:DATA]: the screen to open instead of the start menu
    int startData = 0;
    std::string matchServer;  // --match-server redis://HOST:PORT | unix:///PATH; empty: no online play
    bool help = false;        // --help

    int surfaceWidth() const { return width > 0 ? width : (wide ? 568 : 480); }
    int surfaceHeight() const { return height > 0 ? height : 320; }
    std::string assetsDir() const { return assets.empty() ? std::string("assets") : assets; }
    std::string dataDirectory() const;
};

// Parses argv[1..]. Options take their value as the next argument or after '='
// (--frames=10). On failure returns false with a one-line reason in `error`.
bool parseHostOptions(int argc, const char* const* argv, HostOptions& out, std::string& error);

// "${XDG_DATA_HOME:-$HOME/.local/share}/spyglade", or "./spyglade-data" without a home.
std::string defaultDataDir();

// The option list for --help.
std::string hostUsage(const char* program);

}  // namespace ZemHost
