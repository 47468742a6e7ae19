/*
 * Turns the command line into a HostOptions, and supplies the default data folder and the help
 * text. Arguments are taken from left to right and each accepted value is stored at once, so a
 * failure leaves the earlier ones in the result and a repeated option keeps its last value.
 * Numbers pass through one strict range-checked parser. Whether options make sense together is
 * left to the caller.
 */
#include "hosts/common/HostOptions.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "hosts/common/MatchClient.h"

namespace ZemHost {

std::string HostOptions::dataDirectory() const { return dataDir.empty() ? defaultDataDir() : dataDir; }

std::string defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset; otherwise the folder would become "/spyglade" at the root
    // of the file system.
    if (xdg && *xdg) return std::string(xdg) + "/spyglade";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/spyglade";
    return "./spyglade-data";
}

// Accepts the text only if all of it is a decimal number within lo and hi, both included. "12x"
// fails because parsing stops at the x. On failure out keeps its old value.
static bool parseLong(const std::string& text, long lo, long hi, long& out) {
    // strtol would read an empty text as 0 with no error, and "--frames=" would pass as zero
    // frames.
    if (text.empty()) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so a stale value would
    // reject a good number.
    errno = 0;
    long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
    out = v;
    return true;
}

// For "640x480" the x is at index 3 and the parts are "640" and "480". "640x480x2" fails, since
// the second part is then "480x2", and "x480" fails on its empty first part. Both sides are
// checked before w or h is written.
static bool parseSize(const std::string& text, int& w, int& h) {
    size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    long a, b;
    if (!parseLong(text.substr(0, x), 1, 16384, a) || !parseLong(text.substr(x + 1), 1, 16384, b)) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

bool parseHostOptions(int argc, const char* const* argv, HostOptions& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        bool hasValue = false;
        size_t eq = arg.find('=');
        // The split is at the first '=', so "--name=a=b" gives the value "a=b". Short options are
        // not split, which makes "-h=1" an unknown option.
        if (arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasValue = true;
        }
        // Refuses "--wide=1" and even "--wide=", because hasValue records the sign itself and not
        // whether text follows it.
        auto flag = [&](bool& target) {
            if (hasValue) {
                error = arg + " takes no value";
                return false;
            }
            target = true;
            return true;
        };
        // Makes sure value is filled, from the text after '=' or from the next argument. Moving i
        // on keeps the loop from reading that argument as an option, so "--seed -5" works.
        auto need = [&]() {
            if (hasValue) return true;
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            value = argv[++i];
            return true;
        };

        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after --help, so a bad option later on the line is still reported as
            // an error.
            if (!flag(out.help)) return false;
        } else if (arg == "--wide") {
            if (!flag(out.wide)) return false;
        } else if (arg == "--offscreen") {
            if (!flag(out.offscreen)) return false;
        } else if (arg == "--verbose" || arg == "-v") {
            if (!flag(out.verbose)) return false;
        } else if (arg == "--control") {
            if (!flag(out.control)) return false;
        } else if (arg == "--frames") {
            long n;
            if (!need()) return false;
            // The upper bound makes the cast to int below lossless, and the lower bound keeps -1
            // free to mean that no count was given.
            if (!parseLong(value, 0, INT_MAX, n)) {
                error = "--frames needs a whole number >= 0, not '" + value + "'";
                return false;
            }
            out.frames = static_cast<int>(n);
        } else if (arg == "--seed") {
            if (!need()) return false;
            if (!parseLong(value, LONG_MIN, LONG_MAX, out.seed)) {
                error = "--seed needs a whole number, not '" + value + "'";
                return false;
            }
            // Each long is a valid seed, including 0, so a separate flag has to tell that one was
            // given.
            out.seedSet = true;
        } else if (arg == "--state") {
            if (!need()) return false;
            size_t colon = value.find(':');
            long id = 0, data = 0;
            // "2:10" gives id 2 and data 10, and "2" alone gives data 0 because substr with npos
            // takes the whole text. "2:" is refused for its empty second part. Ids start at 1,
            // since 0 means no start state.
            if (!parseLong(value.substr(0, colon), 1, INT_MAX, id) ||
                (colon != std::string::npos && !parseLong(value.substr(colon + 1), INT_MIN, INT_MAX, data))) {
                error = "--state needs ID or ID:DATA (whole numbers, ID >= 1), not '" + value + "'";
                return false;
            }
            out.startState = static_cast<int>(id);
            out.startData = static_cast<int>(data);
        } else if (arg == "--size") {
            if (!need()) return false;
            if (!parseSize(value, out.width, out.height)) {
                error = "--size needs WxH (1-16384 each), not '" + value + "'";
                return false;
            }
        } else if (arg == "--screenshot" || arg == "--input" || arg == "--assets" || arg == "--data-dir" ||
                   arg == "--name") {
            if (!need()) return false;
            // For the two folders an empty string already selects the default, so an empty value
            // would silently undo the option.
            if (value.empty()) {
                error = arg + " needs a non-empty value";
                return false;
            }
            // The last arm is a catch-all: an option added to the condition above needs its own
            // arm here, or its value lands in dataDir.
            std::string& target = arg == "--screenshot" ? out.screenshot
                                  : arg == "--input"    ? out.input
                                  : arg == "--assets"   ? out.assets
                                  : arg == "--name"     ? out.name
                                                        : out.dataDir;
            target = value;
        } else if (arg == "--match-server") {
            if (!need()) return false;
            // The address is parsed here just to report a bad URL early; the text is what is kept,
            // and the runtime parses it again. The parser fills in error itself.
            MatchServerAddress address;
            if (!parseMatchServerUrl(value, address, error)) return false;
            out.matchServer = value;
        } else {
            // Quotes argv[i] and not arg, so the message shows the argument as typed, with its '='
            // part.
            error = "unknown option '" + std::string(argv[i]) + "'";
            return false;
        }
    }
    return true;
}

std::string hostUsage(const char* program) {
    std::string p = program ? program : "zem";
    // This list is kept by hand next to the parser, so a new or changed option has to be entered
    // in both places.
    return "usage: " + p + " [options]\n"
           "  --frames N           render N frames, then exit\n"
           "  --screenshot FILE    write the last frame as a PNG\n"
           "  --input FILE         play a script of touches and keys by frame number\n"
           "  --size WxH           surface size in pixels (default 480x320, 568x320 with --wide)\n"
           "  --wide               report a wide screen (design size 568x320)\n"
           "  --assets DIR         content pack folder (default ./assets)\n"
           "  --data-dir DIR       writable folder for saves and host settings\n"
           "                       (default $XDG_DATA_HOME/spyglade or ~/.local/share/spyglade)\n"
           "  --seed N             fix the random seed so that a run replays exactly\n"
           "  --offscreen          render without a window\n"
           "  --verbose            log everything (debug lines and host calls)\n"
           "  --control            read commands from standard input, one a line, and answer each:\n"
           "                       step N, idle N, tap X Y, down ID X Y, move ID X Y, up ID X Y,\n"
           "                       key back, alert ok|cancel, dump (the screen and world as JSON),\n"
           "                       shot FILE, quit\n"
           "  --name NAME          the new player's name on the first-start screen (default Player)\n"
           "  --state ID[:DATA]    open that screen first instead of the start menu (2:0 a story\n"
           "                       level, 2:10 endless play)\n"
           "  --match-server URL   online versus through this match server: redis://HOST:PORT\n"
           "                       (default 127.0.0.1:6379) or unix:///PATH; the password comes from\n"
           "                       ZEM_MATCH_PASSWORD or the setting MatchServerPassword, the user\n"
           "                       from ZEM_MATCH_USER or MatchServerUser (default spyglade)\n"
           "  --help               this list\n";
}

}  // namespace ZemHost
