#pragma once
// A story conversation shown line by line at the bottom of the screen: a speech panel with
// the current line and the talking head of whoever speaks, heads alternating between the
// left and the right side. It lives in its owner's window; the owner feeds it touches and
// deletes it once a touch reports the end.
#include <string>
#include <vector>

namespace Zem {

struct LevelTalkInfo;
class UIFrame;
class UILabel;
class UIWindow;

class TalkFrame {
public:
    // Builds the panel, the label and one head per speaker, then shows line 0. A talk
    // without lines (or none at all) is over at once.
    TalkFrame(UIWindow* window, LevelTalkInfo const* talk);
    // Removes the panel, the label and every head from the window.
    ~TalkFrame();
    TalkFrame(TalkFrame const&) = delete;
    TalkFrame& operator=(TalkFrame const&) = delete;

    // Advances to the next line: false once the last line has been passed (the talk is
    // over; the last line stays on screen), else true with the new line shown.
    bool onTouchDown();
    // The panel, the label and the head of the current line (the last line once the talk
    // has run past its end).
    void show();
    void hide();

    // No line left to show: the owner goes on without waiting for a touch.
    bool isOver() const;

    unsigned getCurrent() const { return m_current; }
    UIFrame* getPanel() const { return m_panel; }
    UILabel* getLabel() const { return m_label; }
    std::vector<UIFrame*> const& getHeads() const { return m_heads; }
    // The head shown last, or null (a line whose speaker has no head shows none).
    UIFrame* getShownHead() const { return m_shownHead; }

    // The name of the text entry the label shows; one talk frame at a time.
    static const char* const TEXT_ENTRY;

private:
    void loadHeads();
    void genCurrent();
    // The head of a line, or null when its speaker number has none.
    UIFrame* headOf(unsigned line) const;
    unsigned lastLine() const;

    UIWindow* m_window;
    LevelTalkInfo const* m_talk;
    UIFrame* m_panel = nullptr;
    UILabel* m_label = nullptr;
    std::vector<UIFrame*> m_heads;
    unsigned m_current = 0;
    UIFrame* m_shownHead = nullptr;
};

// A talk line with every "%s" replaced by the name; other % sequences stay as written.
std::string substituteName(std::string const& line, std::string const& name);

}  // namespace Zem
