// The story talk frame: heads by speaker and side, the line shown and advanced by touches,
// the name put into a line, and talks whose lines or speakers do not fit.
#include <memory>
#include <string>

#include "engine/ui/UIWindow.h"
#include "game/data/LevelTalkInfo.h"
#include "game/ui/TalkFrame.h"
#include "tests/game/ui/DialogTestSupport.h"

using namespace Zem;

namespace {

class TalkFrameTest : public ZemTest::DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        picture("UI/talk_frame.png", 0, 0, 200, 255, 54, 15);
        // Talking heads 8 wide and 12 high: resized to width 80, they are 120 high.
        for (int id : {0, 3, 7, 9}) picture("talk/" + std::to_string(id) + ".png", 200, 0, 0, 255, 8, 12);
        window = std::make_unique<UIWindow>(phoneSize);
        record().m_name = "Robin";
        record().m_iconId = 3;
    }
    void TearDown() override {
        window.reset();
        DialogFixture::TearDown();
    }
    static LevelTalkInfo talk(std::vector<std::string> speakers, std::vector<std::pair<int, std::string>> lines) {
        LevelTalkInfo t;
        t.speakers = std::move(speakers);
        for (auto& l : lines) t.lines.push_back(TalkInfo{l.first, l.second});
        return t;
    }
    std::string shown() const {
        TextInfo const* e = TextManager::getSingleton().getTextInfo(TalkFrame::TEXT_ENTRY);
        return e ? e->text : std::string("<none>");
    }
    std::unique_ptr<UIWindow> window;
};

TEST_F(TalkFrameTest, HeadsAlternateSidesAndAreSizedByWidth) {
    struct Case {
        bool wide;
        float width, base;
    } const cases[] = {{false, 480, 80}, {true, 568, 100}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.wide ? "wide" : "narrow");
        phoneSize = Vector2(c.width, 320);
        host.add(HOST_GAME_LOGIC, "isWideScreen", "()Z", [&](const HostArgs&) { return HostValue::ofBool(c.wide); });
        const LevelTalkInfo t = talk({"player", "7", "9"}, {{1, " hi"}, {2, " yo"}});
        TalkFrame frame(window.get(), &t);
        ASSERT_EQ(frame.getHeads().size(), 3u);
        const float xs[3] = {c.base, c.width - c.base, c.base};
        const char* pictures[3] = {"talk/3.png", "talk/7.png", "talk/9.png"};
        for (int i = 0; i < 3; ++i) {
            UIFrame const* head = frame.getHeads()[i];
            EXPECT_EQ(head->getTextureName(), pictures[i]);
            // Left and bottom edges kept; width 80, the picture's proportions.
            EXPECT_FLOAT_EQ(head->getPlacement().left, xs[i] - 32);
            EXPECT_FLOAT_EQ(head->getPlacement().bottom, 8);
            EXPECT_FLOAT_EQ(head->getPlacement().width(), 80);
            EXPECT_FLOAT_EQ(head->getPlacement().height(), 120);
            EXPECT_EQ(head->isMirror(), i % 2 == 0);  // left-side heads face right
        }
        // Only the first speaker's head is up.
        EXPECT_TRUE(frame.getHeads()[0]->isVisible());
        EXPECT_FALSE(frame.getHeads()[1]->isVisible());
        EXPECT_FALSE(frame.getHeads()[2]->isVisible());
        EXPECT_TRUE(ZemTest::closeTo(frame.getPanel()->getPlacement().center(), Vector2(c.width / 2 + 30, 50)));
    }
}

TEST_F(TalkFrameTest, TouchesAdvanceLinesAndThePanelLeansAwayFromTheSpeaker) {
    const LevelTalkInfo t = talk({"player", "boss"}, {{1, " one"}, {1, " two"}, {2, " three"}});
    TalkFrame frame(window.get(), &t);
    UIFrame* left = frame.getHeads()[0];
    UIFrame* right = frame.getHeads()[1];
    struct Step {
        const char* text;
        UIFrame* head;
        float centreX;
    } const steps[] = {{" one", left, 270}, {" two", left, 270}, {" three", right, 210}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        if (i > 0) {
            EXPECT_TRUE(frame.onTouchDown());
        }
        EXPECT_EQ(shown(), steps[i].text);
        EXPECT_EQ(frame.getShownHead(), steps[i].head);
        EXPECT_TRUE(steps[i].head->isVisible());
        EXPECT_FALSE((steps[i].head == left ? right : left)->isVisible());
        EXPECT_TRUE(ZemTest::closeTo(frame.getPanel()->getPlacement().center(), Vector2(steps[i].centreX, 50)));
        EXPECT_TRUE(ZemTest::closeTo(frame.getLabel()->getPlacement().center(), Vector2(steps[i].centreX, 50)));
    }
    // Past the last line: over, and the last line stays; show() keeps its head.
    EXPECT_FALSE(frame.onTouchDown());
    EXPECT_EQ(shown(), " three");
    frame.hide();
    EXPECT_FALSE(right->isVisible());
    frame.show();
    EXPECT_TRUE(right->isVisible());
    EXPECT_TRUE(frame.getPanel()->isVisible());
    EXPECT_EQ(frame.getCurrent(), 2u);
    EXPECT_FALSE(frame.onTouchDown());
}

TEST_F(TalkFrameTest, ThePlayersNameReplacesPercentSAndNothingElseIsFormatted) {
    struct Case {
        const char* line;
        const char* want;
    } const cases[] = {
        {" Hello %s!", " Hello Robin!"},
        {" %s and %s", " Robin and Robin"},  // a second %s read a missing argument
        {" 100% sure, %d %x", " 100% sure, %d %x"},
        {" %s: %d%%", " Robin: %d%%"},
        {" plain", " plain"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.line);
        const LevelTalkInfo t = talk({"player"}, {{1, c.line}});
        TalkFrame frame(window.get(), &t);
        EXPECT_EQ(shown(), c.want);
    }
    EXPECT_EQ(substituteName("%s%s", "%s"), "%s%s");
}

TEST_F(TalkFrameTest, TalksThatDoNotFitShowNothingOrNoHead) {
    // No lines: over at once, nothing on screen.
    const LevelTalkInfo empty = talk({"player"}, {});
    {
        TalkFrame frame(window.get(), &empty);
        EXPECT_TRUE(frame.isOver());
        EXPECT_FALSE(frame.onTouchDown());
        EXPECT_FALSE(frame.getPanel()->isVisible());
        EXPECT_FALSE(frame.getHeads()[0]->isVisible());
        frame.show();  // nothing to clamp to
    }
    // No talk at all.
    {
        TalkFrame frame(window.get(), nullptr);
        EXPECT_TRUE(log.contains("Empty LevelTalkInfo"));
        EXPECT_TRUE(frame.isOver());
        EXPECT_FALSE(frame.onTouchDown());
    }
    // Speaker numbers outside the list: the line without a head, the last head put away.
    const LevelTalkInfo bad = talk({"player", "7"}, {{2, " ok"}, {3, " three?"}, {0, " zero?"}, {1, " back"}});
    TalkFrame frame(window.get(), &bad);
    EXPECT_TRUE(frame.getHeads()[1]->isVisible());
    EXPECT_TRUE(frame.onTouchDown());
    EXPECT_EQ(shown(), " three?");
    EXPECT_EQ(frame.getShownHead(), nullptr);
    EXPECT_FALSE(frame.getHeads()[1]->isVisible());
    EXPECT_TRUE(frame.onTouchDown());
    EXPECT_EQ(shown(), " zero?");
    EXPECT_TRUE(frame.onTouchDown());
    EXPECT_TRUE(frame.getHeads()[0]->isVisible());
}

TEST_F(TalkFrameTest, TheLineIsDrawnInGreenOnThePanelAndEverythingGoesWithTheFrame) {
    blocks.sizes[" line"] = {40, 10};
    const LevelTalkInfo t = talk({"player", "7"}, {{2, " line"}});
    const std::size_t widgets = window->getSorted().size();
    {
        TalkFrame frame(window.get(), &t);
        clear(0, 0, 0);
        window->render();
        // Speaker 2 leans left: the text block centred at (210, 50), the panel around it.
        EXPECT_TRUE(ZemTest::near(at(210, 50), {0, 255, 0}));
        EXPECT_TRUE(ZemTest::near(at(210, 80), {0, 0, 200}));
        EXPECT_TRUE(ZemTest::near(at(60, 50), {0, 0, 0}));  // left of the panel (75 ... 345)
        // The right head, its picture 80 wide from x 368.
        EXPECT_TRUE(ZemTest::near(at(400, 100), {200, 0, 0}));
    }
    EXPECT_EQ(window->getSorted().size(), widgets);
    EXPECT_EQ(TextManager::getSingleton().getTextInfo(TalkFrame::TEXT_ENTRY), nullptr);
}

}  // namespace
