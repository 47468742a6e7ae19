// Every talk of the pack, in each language, laid out by the talk frame with the real text
// rasteriser: each line keeps inside the speech panel's dashed inner border.
#include <vector>

#include "engine/Globals.h"
#include "engine/TextManager.h"
#include "engine/ui/UIWindow.h"
#include "game/data/LevelTalkInfo.h"
#include "game/ui/TalkFrame.h"
#include "tests/game/states/MenuTestSupport.h"

using namespace Zem;

namespace {

class TalkLayoutTest : public ZemTest::MenuFixture, public ::testing::WithParamInterface<int> {};

// The dashed border of "UI/talk_frame.png": 4% of the panel's width in from each side, 13%
// of its height down from the top and 15% up from the bottom.
Rectangle innerBorder(Rectangle const& panel) {
    const float w = panel.width(), h = panel.height();
    return Rectangle(panel.left + 0.04f * w, panel.right - 0.04f * w, panel.top - 0.13f * h, panel.bottom + 0.15f * h);
}

TEST_P(TalkLayoutTest, EveryLineKeepsInsideThePanelsBorder) {
    startSized(GetParam(), 480, 3);
    // The talks of the player's language.
    record().m_language = GetParam();
    LevelTalkInfoManager& talks = LevelTalkInfoManager::getSingleton();
    talks.load();
    std::vector<LevelTalkInfo const*> all;
    for (auto const& entry : talks.getStoryTalks()) all.push_back(&entry.second);
    for (auto const& entry : talks.getMissionTalks())
        for (LevelTalkInfo const& t : entry.second) all.push_back(&t);
    // Story talks exist in the two Chinese languages only.
    ASSERT_GT(all.size(), GetParam() == 0 ? 15u : 60u);
    UIWindow window(phoneSize);
    int lines = 0;
    for (LevelTalkInfo const* t : all) {
        TalkFrame frame(&window, t);
        do {
            ++lines;
            UILabel const* label = frame.getLabel();
            TextInfo const* e = label->getTextEntry();
            ASSERT_NE(e, nullptr);
            const Vector2 at = label->getPosFromAlignType();
            const Rectangle inner = innerBorder(frame.getPanel()->getPlacement());
            const std::string what = "\"" + e->text + "\" " + std::to_string(e->size.x) + "x" + std::to_string(e->size.y);
            EXPECT_GE(at.x, inner.left + 2) << what;
            EXPECT_LE(at.x + e->size.x, inner.right - 2) << what;
            EXPECT_GE(at.y, inner.bottom) << what;
            EXPECT_LE(at.y + e->size.y, inner.top) << what;
        } while (frame.onTouchDown());
    }
    EXPECT_GT(lines, int(all.size()));
}

INSTANTIATE_TEST_SUITE_P(Languages, TalkLayoutTest, ::testing::Values(0, 1, 2));

}  // namespace
