/*
 * Feeds hand-made SDL events to the input translator and compares the calls it makes on its sink.
 * No window or SDL initialisation is involved: the geometry is passed along with each event, and
 * the sink turns each call into a short string, so one list comparison checks kind, pointer id,
 * position and order together. The translator keeps state between events, such as held pointers
 * and the pause reasons, so every case starts from a new Fixture.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "backends/desktop/SdlInput.h"

namespace {

using Zem::SdlInput;
using Zem::WindowGeometry;

class RecordingSink : public Zem::IDesktopInputSink {
public:
    std::vector<std::string> events;
    void touchBegin(int id, float x, float y) override { add("begin", id, x, y); }
    void touchMove(int id, float x, float y) override { add("move", id, x, y); }
    void touchEnd(int id, float x, float y) override { add("end", id, x, y); }
    void backKey() override { events.push_back("back"); }
    void pause() override { events.push_back("pause"); }
    void resume() override { events.push_back("resume"); }
    void quit() override { events.push_back("quit"); }
    void toggleFullscreen() override { events.push_back("fullscreen"); }
    void resized(int w, int h) override { events.push_back("resized " + std::to_string(w) + "x" + std::to_string(h)); }

private:
    // Coordinates are cut to whole pixels, which keeps the expected strings free of float
    // formatting.
    void add(const char* what, int id, float x, float y) {
        events.push_back(std::string(what) + " " + std::to_string(id) + " " + std::to_string(int(x)) + " " +
                         std::to_string(int(y)));
    }
};

// A 480x320 window whose drawable has twice the pixels (a high-density screen).
const WindowGeometry kGeometry{480, 320, 960, 640};

// The event starts zeroed, so fields not set here are 0. A which of 0 stands for an ordinary
// mouse, while SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse, which
// reports window coordinates.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A non-zero repeat marks a key event produced by holding the key down.
SDL_Event key(SDL_Keycode sym, Uint16 mod = 0, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// sink is declared before input because members are built in that order and input is constructed
// from it. feed() returns everything recorded since the Fixture was made, not just the calls from
// its own events.
struct Fixture {
    RecordingSink sink;
    SdlInput input{sink};
    std::vector<std::string> feed(const std::vector<SDL_Event>& events) {
        for (const SDL_Event& e : events) input.handle(e, kGeometry);
        return sink.events;
    }
};

TEST(SdlInputTest, MouseIsPointerZeroInDrawablePixels) {
    Fixture f;
    auto events = f.feed({mouseMotion(5, 5), mouseButton(SDL_MOUSEBUTTONDOWN, 50, 20), mouseMotion(60, 30),
                          mouseButton(SDL_MOUSEBUTTONUP, 70, 40), mouseMotion(80, 50)});
    // Window coordinates are doubled to drawable pixels: 50, 20 becomes 100, 40. The motions
    // before the press and after the release leave no trace, since a move is only reported while
    // the button is held.
    EXPECT_EQ(events, (std::vector<std::string>{"begin 0 100 40", "move 0 120 60", "end 0 140 80"}));
}

TEST(SdlInputTest, OtherButtonsAndTouchSynthesisedMouseEventsAreIgnored) {
    Fixture f;
    // SDL can send a mouse event alongside each touch. Passing those on would report the same
    // touch twice, once as a finger and once as pointer 0.
    auto events = f.feed({mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT),
                          mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                          mouseMotion(20, 20, SDL_TOUCH_MOUSEID),
                          mouseButton(SDL_MOUSEBUTTONUP, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)});
    EXPECT_TRUE(events.empty());
}

TEST(SdlInputTest, FingersTakeTheLowestFreePointerIdAndExtraFingersAreDropped) {
    Fixture f;
    // Pointer 0 is kept for the mouse, which leaves ids 1 to 4 for fingers. Lifting finger 100
    // frees id 1, and finger 300 takes it although 2 is still in use. Finger 600 finds no free id,
    // so its move and its release are dropped along with its press.
    auto events = f.feed({
        finger(SDL_FINGERDOWN, 100, 0.5f, 0.5f),   // id 1
        finger(SDL_FINGERDOWN, 200, 0.25f, 0.5f),  // id 2
        finger(SDL_FINGERMOTION, 100, 0.5f, 0.25f),
        finger(SDL_FINGERUP, 100, 0.5f, 0.25f),
        finger(SDL_FINGERDOWN, 300, 0.1f, 0.1f),   // id 1 again
        finger(SDL_FINGERDOWN, 400, 0.0f, 0.0f),   // id 3
        finger(SDL_FINGERDOWN, 500, 0.0f, 0.0f),   // id 4
        finger(SDL_FINGERDOWN, 600, 1.0f, 1.0f),   // no slot left
        finger(SDL_FINGERMOTION, 600, 1.0f, 1.0f),
        finger(SDL_FINGERUP, 600, 1.0f, 1.0f),
        finger(SDL_FINGERUP, 999, 1.0f, 1.0f),     // never seen
    });
    // Fractions are multiplied by the drawable size: 0.25, 0.5 gives 0.25 * 960 = 240 and 0.5 *
    // 640 = 320.
    EXPECT_EQ(events, (std::vector<std::string>{"begin 1 480 320", "begin 2 240 320", "move 1 480 160",
                                                "end 1 480 160", "begin 1 96 64", "begin 3 0 0", "begin 4 0 0"}));
}

TEST(SdlInputTest, KeysMapToBackAndFullscreen) {
    // An empty expected list means that the key must not reach the sink. Return counts only
    // together with Alt.
    struct Case {
        SDL_Event event;
        std::vector<std::string> expected;
    } cases[] = {
        {key(SDLK_ESCAPE), {"back"}},
        {key(SDLK_BACKSPACE), {"back"}},
        {key(SDLK_AC_BACK), {"back"}},
        {key(SDLK_ESCAPE, 0, 1), {}},  // auto-repeat is not a second press
        {key(SDLK_F11), {"fullscreen"}},
        {key(SDLK_RETURN, KMOD_LALT), {"fullscreen"}},
        {key(SDLK_RETURN), {}},
        {key(SDLK_a), {}},
    };
    for (const Case& c : cases) {
        // A new Fixture per case, because feed() would otherwise also return the calls of earlier
        // keys.
        Fixture f;
        EXPECT_EQ(f.feed({c.event}), c.expected) << "key " << c.event.key.keysym.sym;
    }
}

TEST(SdlInputTest, FocusAndMinimisePauseOnceAndResumeWhenBothAreBack) {
    Fixture f;
    // Focus and minimising are tracked as two separate reasons to pause. Losing focus pauses;
    // minimising adds nothing; restoring is not enough while focus is missing; gaining focus then
    // resumes. In the second half the window is minimised with focus, so it pauses, and only the
    // restore resumes it, not the repeated focus event.
    auto events = f.feed({window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_MINIMIZED),
                          window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_FOCUS_GAINED),
                          window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_FOCUS_GAINED),
                          window(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_EQ(events, (std::vector<std::string>{"pause", "resume", "pause", "resume"}));
    EXPECT_FALSE(f.input.paused());
}

TEST(SdlInputTest, PausingEndsHeldPointersWhereTheyWereLast) {
    Fixture f;
    // The mouse and one finger are both held when focus goes. Their real releases arrive during
    // the pause and must not produce a second end.
    auto events = f.feed({mouseButton(SDL_MOUSEBUTTONDOWN, 50, 20), mouseMotion(60, 30),
                          finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), window(SDL_WINDOWEVENT_FOCUS_LOST),
                          mouseButton(SDL_MOUSEBUTTONUP, 70, 40), finger(SDL_FINGERUP, 7, 0.5f, 0.5f),
                          window(SDL_WINDOWEVENT_FOCUS_GAINED), mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1)});
    // Both ends come before the pause, so no touch is left hanging while paused. The mouse ends at
    // its last reported position, 120, 60, and not at the later release point, 140, 80. After the
    // resume a new press starts normally at 2, 2.
    EXPECT_EQ(events, (std::vector<std::string>{"begin 0 100 40", "move 0 120 60", "begin 1 480 320",
                                                "end 0 120 60", "end 1 480 320", "pause", "resume",
                                                "begin 0 2 2"}));
}

TEST(SdlInputTest, CloseQuitsAndResizeReportsTheDrawable) {
    Fixture f;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // The size event carries no dimensions of its own here, so 960x640 can only come from the
    // geometry passed with it. The window's close event and SDL_QUIT are each passed on, so a sink
    // has to cope with being told to quit twice.
    auto events = f.feed({window(SDL_WINDOWEVENT_SIZE_CHANGED), window(SDL_WINDOWEVENT_CLOSE), quit});
    EXPECT_EQ(events, (std::vector<std::string>{"resized 960x640", "quit", "quit"}));
}

}  // namespace
