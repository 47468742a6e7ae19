#pragma once
// Plays the started game as a person would: frames at the fixed step, touches in surface
// pixels (origin top-left, as the hosts' scripts use), and the read-only description of
// what is on screen to find the targets. The game runs in this process; a subclass may
// drive another one (the frames, the description and the touches are virtual).
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ZemTest {

class PlayDriver {
public:
    using json = nlohmann::json;

    virtual ~PlayDriver() = default;

    // Draws n frames (each advances the game by the fixed step).
    virtual void frames(int n);
    // n game steps without drawing (a long wait: the same fixed steps as frames, the same
    // game, a fraction of the time).
    void idle(int n);
    // Steps until `done` holds, drawing only every 30th, at most `limit`; whether it came true.
    bool idleUntil(std::function<bool(json const&)> const& done, int limit);
    // Frames until `done` holds for the description, at most `limit`; whether it came true.
    bool until(std::function<bool(json const&)> const& done, int limit);
    virtual json describe() const;

    // Down with pointer 0, a frame, up at the same point, a frame.
    virtual void tap(float x, float y);
    void tapAt(json const& thing) { tap(thing["x"].get<float>(), thing["y"].get<float>()); }
    // Down, `steps` moves (one frame each) to the end point, up, a frame.
    virtual void drag(float x0, float y0, float x1, float y1, int steps);

    // Plays the level in play to its end by tapping, stage after stage, a picture that
    // answers an objective (scrolling to one when none is on screen), at most `taps` times;
    // the description then.
    json playToTheEnd(int taps);

    // Drags the field until an object answering an objective is on screen (at most a few
    // drags); the description after it.
    json scrollToAnswer(json d);

    // The visible widget of the screen's window of that name, or null.
    static json const* widget(json const& d, std::string const& name);
    // The visible widget of the active dialog showing that picture (a substring of its
    // picture path), or null.
    static json const* dialogWidget(json const& d, std::string const& picture);

    // Frames until the active dialog (if any) is in place; the description then.
    json settleDialog();
    // On the pre-start screen: taps the Enter button; then waits out the count-down.
    // Whether the level is being played.
    bool startLevel();
    // The tutorial, when it is up: pages through it with the next button and closes it
    // with OK. Whether it was up.
    bool closeTutorial();
    // The world's ordinary objects on screen and not locked that carry an open objective's
    // tag as a primary tag, and those that carry none of them at all.
    static std::vector<json> answering(json const& d);
    static std::vector<json> answeringNothing(json const& d);
};

}  // namespace ZemTest
