#pragma once
// Scripted input for a host run: touches, keys, pause and resume, a lost GL context,
// alert answers and screenshots, each at a frame number. One event per line:
//
//   <frame> down <id> <x> <y>            touch begin (pointer id, surface pixels from the top-left)
//   <frame> up <id> <x> <y>              touch end
//   <frame> move <id> <x> <y> [...]      touch moves: one or more id x y triples
//   <frame> cancel <id> <x> <y> [...]    touch cancel
//   <frame> tap <x> <y>                  down with id 0, and up at the same point one frame later
//   <frame> key <code>|back              key down (back is key 4)
//   <frame> pause | resume               the host goes to the background / comes back
//   <frame> lost-context                 the GL context is destroyed and created again, then nativeInit
//   <frame> alert ok|cancel              answers the custom alert box
//   <frame> shot <FILE.png>              screenshot after that frame is drawn
//   <frame> dump <FILE.json>             the screen and world description (describeWorld) after
//                                        that frame, as one line of JSON
//   <frame> screen <command...>          the host's own screens (ScreenModel::command):
//                                        open new|store [TAB]|store-item ITEM|player [PAGE],
//                                        new ID NAME..., store buy INDEX, player choose ID,
//                                        player unlock ID, skill upgrade TYPE, close, shot FILE.png
//
// Frames count from 1. Events of frame N are delivered just before frame N is drawn (a shot
// or a dump just after), in file order. '#' starts a comment; blank lines are ignored.
#include <string>
#include <vector>

namespace ZemHost {

class ScreenModel;

struct InputEvent {
    enum class Kind { Down, Up, Move, Cancel, Key, Pause, Resume, LostContext, AlertOk, AlertCancel, Shot, Dump, Screen };
    int frame = 0;
    Kind kind = Kind::Down;
    std::vector<int> ids;
    std::vector<float> xs, ys;
    int key = 0;
    std::string path;
    std::vector<std::string> words;  // a screen command
    int line = 0;
};

// Writes the screen and world description, one line of JSON, to a file; false when it
// cannot be written.
bool writeDescription(const std::string& path);
// A whole decimal int (no sign of trouble: out of range, trailing text or empty is false).
bool parseScriptInt(const std::string& s, int& out);
// A finite number; false for anything else.
bool parseScriptFloat(const std::string& s, float& out);

// Parses a whole script. On failure returns false with "line N: reason" in `error`.
bool parseInputScript(const std::string& text, std::vector<InputEvent>& out, std::string& error);
bool loadInputScript(const std::string& path, std::vector<InputEvent>& out, std::string& error);

// What a host does for the events that are not native entries.
class IFrameHost {
public:
    virtual ~IFrameHost() = default;
    // Shows the drawn frame (a buffer swap).
    virtual void present() = 0;
    // Destroys the GL context and creates it again, then calls nativeInit with the surface
    // size (the re-creation path). False when the new context cannot be made.
    virtual bool loseContext() = 0;
    // Writes the current frame (drawn, not yet presented) as a PNG.
    virtual bool screenshot(const std::string& path) = 0;
    // Answers the custom alert box (the default calls the native entry directly).
    virtual void answerAlert(bool ok);
    // Called first in every frame, before its scripted events (the match client's news).
    virtual void beforeFrame() {}
    // Polled after each frame is drawn: true ends run() early (window closed, the game asked
    // to exit), and that frame counts as the last.
    virtual bool shouldStop() { return false; }
    // After each frame is presented (the host answers the screens the game asked for).
    virtual void afterFrame() {}
};

// The host's frame loop. Each frame: the host's beforeFrame, the scripted events of that frame
// in file order, nativeRender (which advances the game by the fixed step of 1/30 s), the
// frame's screenshots, present, then the host's afterFrame (the host screen the game asked for
// comes in front). While paused (a scripted pause until its resume, or a host screen in front)
// a frame draws nothing, as a backgrounded host renders nothing, but it still counts.
class FrameRunner {
public:
    FrameRunner(IFrameHost& host, std::vector<InputEvent> events = {});
    // The host's own screens, for the script's screen commands (none: such a line fails).
    void attachScreens(ScreenModel* screens) { m_screens = screens; }
    ScreenModel* screens() const { return m_screens; }
    // One frame, with a screenshot of it when `screenshotPath` is set. False when a scripted
    // action or the screenshot failed (the run goes on; see lastError()).
    bool step(const std::string& screenshotPath = std::string());
    // Frames up to `frames` in total (counting those already stepped), stopping early when
    // the host asks to; `lastShot`, when set, is written from the last frame drawn.
    // False when a scripted action or the last screenshot failed.
    bool run(int frames, const std::string& lastShot = std::string());
    // Frames stepped so far.
    int frame() const { return m_frame; }
    // For a host that steps frames itself: the shot written from the frame after which the
    // host asks to stop (as run() writes its `lastShot`).
    void setStopShot(const std::string& path) { m_stopShot = path; }
    // The last frame stepped ended with the host asking to stop.
    bool stopped() const { return m_stopped; }
    bool paused() const { return m_paused; }
    // The last frame any event needs (0 without events).
    int lastScriptedFrame() const;
    const std::string& lastError() const { return m_error; }

private:
    bool deliver(const InputEvent& e);
    static bool afterDraw(InputEvent::Kind k) { return k == InputEvent::Kind::Shot || k == InputEvent::Kind::Dump; }

    IFrameHost& m_host;
    ScreenModel* m_screens = nullptr;
    std::vector<InputEvent> m_events;
    size_t m_next = 0;
    int m_frame = 0;
    bool m_paused = false;
    bool m_stopped = false;
    std::string m_stopShot;
    std::string m_error;
};

}  // namespace ZemHost
