// The play screen's heads-up display with the pack, in the three languages at the phone and
// the wide size, for a story level, endless play and the online field: with the longest
// objective names of the language and a large coin count, no element of the HUD covers
// another and none leaves the screen. The frames are written under the test temp folder
// ("shots/hud_<level>_<language>_<width>.png") for a look.
#include <GLES/gl.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Entries.h"
#include "app/Seed.h"
#include "engine/Entity.h"
#include "engine/LocaleManager.h"
#include "engine/services/HostBridge.h"
#include "engine/services/Platform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/data/PicInfo.h"
#include "game/player/PlayerRecord.h"
#include "game/states/StateManager.h"
#include "game/world/MultiPlayWorld.h"
#include "game/world/UISkillButton.h"
#include "game/world/World.h"
#include "tests/support/HudBoards.h"
#include "tests/support/PlayDriver.h"
#include "tests/support/TestSupport.h"

using namespace Zem;

namespace {

// One HUD element: the rectangles it is drawn in (a board with its text is one element);
// its texts must stay on the screen (the first objective board reaches past the left edge).
struct Element {
    std::string what;
    std::vector<Rectangle> parts;
    std::vector<bool> isText;
    Element(std::string w, std::vector<Rectangle> shapes = {})
        : what(std::move(w)), parts(std::move(shapes)), isText(parts.size(), false) {}
};

Rectangle entityRect(Entity const* e) {
    const Vector2 p = e->getPosition(), s = e->getSize();
    return Rectangle(p.x, p.x + s.x, p.y + s.y, p.y);
}

// The rectangle of the label's rasterised text, where it is drawn.
bool textRect(UILabel const* l, Rectangle& out) {
    TextInfo const* e = l ? l->getTextEntry() : nullptr;
    if (!e || !l->isVisible() || l->getText().empty()) return false;
    const Vector2 p = l->getPosFromAlignType();
    out = Rectangle(p.x, p.x + e->size.x, p.y + e->size.y, p.y);
    return true;
}

bool overlap(Rectangle const& a, Rectangle const& b) {
    const float slack = 0.5f;
    return a.left < b.right - slack && b.left < a.right - slack && a.bottom < b.top - slack &&
           b.bottom < a.top - slack;
}

std::string show(Rectangle const& r) {
    return createStringFromFormat("%.1f..%.1f x %.1f..%.1f", r.left, r.right, r.bottom, r.top);
}

class PlayHudLayoutTest : public ZemTest::ServicesFixture,
                          public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        language = std::get<0>(GetParam());
        width = std::get<1>(GetParam());
        ASSERT_TRUE(gl.create(width, 320)) << gl.error();
        const bool wide = width > 480;
        host.add(HOST_RENDERER, "getIsSupportNPOT", "()Z", [](const HostArgs&) { return HostValue::ofBool(true); });
        host.add(HOST_GAME_LOGIC, "isWideScreen", "()Z", [wide](const HostArgs&) { return HostValue::ofBool(wide); });
        system.setLanguage(language);
        setStartupSeed(5);
        nativeInit(width, 320);
    }
    void TearDown() override {
        clearStartupSeed();
        gl.destroyContext();
        ServicesFixture::TearDown();
    }

    // Opens the play screen with the data word, starts the level as a player does (the story
    // world's pre-start screen, its tutorial) and waits out the count-down.
    World* play(int data) {
        StateManager::getSingleton().newSetState(2, stateDataFromInt(data), false, true);
        driver.frames(1);
        if (ZemTest::PlayDriver::widget(driver.describe(), "EnterBtn")) EXPECT_TRUE(driver.startLevel());
        EXPECT_TRUE(driver.until([](nlohmann::json const& j) { return j["world"]["mode"] == "play"; }, 4 * 30 + 20));
        driver.closeTutorial();
        return World::s_curWorld;
    }

    // The three tags whose names are the widest in the player's language.
    static std::vector<std::string> widestTags(World const& w) {
        std::vector<std::pair<std::string, std::string>> named;
        for (auto const& kv : PicInfoManager::getSingleton().tagLocales)
            if (World::isValidObj(kv.first)) named.emplace_back(w.objectiveName(kv.first, 3), kv.first);
        std::stable_sort(named.begin(), named.end(),
                         [](auto const& a, auto const& b) { return a.first.size() > b.first.size(); });
        std::vector<std::string> out;
        for (size_t i = 0; i < named.size() && out.size() < 3; ++i) out.push_back(named[i].second);
        return out;
    }

    static void addText(Element& e, UILabel const* l) {
        Rectangle r;
        if (!textRect(l, r)) return;
        e.parts.push_back(r);
        e.isText.push_back(true);
    }
    static void addButton(std::vector<Element>& out, std::string const& what, UISkillButton const* b) {
        if (!b || !b->isVisible()) return;
        Element e(what, {b->getPlacement()});
        addText(e, b->getCountLabel());
        out.push_back(e);
    }

    static std::vector<Element> hud(World const& w) {
        std::vector<Element> out;
        for (int i = 0; i < World::OBJECTIVE_SLOTS; ++i) {
            Element board(createStringFromFormat("objective board %d", i), {entityRect(w.m_blocks[i])});
            addText(board, w.m_objCountLabels[i]);
            out.push_back(board);
            Element name(createStringFromFormat("objective name %d", i));
            addText(name, w.m_objNameLabels[i]);
            if (!name.parts.empty()) out.push_back(name);
        }
        Element stage("stage", w.m_stageBoard->isVisible() ? std::vector<Rectangle>{entityRect(w.m_stageBoard)}
                                                           : std::vector<Rectangle>{});
        addText(stage, w.m_stageLabel);
        out.push_back(stage);
        out.push_back(Element("coin icon", {entityRect(w.m_coinIcon)}));
        out.push_back(Element("time icon", {entityRect(w.m_timeIcon)}));
        Element coins("coin label"), clock("clock label");
        addText(coins, w.m_coinLabel);
        addText(clock, w.m_timeLabel);
        out.push_back(coins);
        out.push_back(clock);
        const char* skills[] = {"eye button", "time button", "clean button"};
        for (int i = 0; i < 3; ++i) addButton(out, skills[i], w.m_skillButtons[i]);
        if (auto const* online = dynamic_cast<MultiPlayWorld const*>(&w)) addButton(out, "throw button", online->throwButton());
        out.push_back(Element("pause button", {w.m_pauseButton->getPlacement()}));
        return out;
    }

    void expectApart(World const& w) {
        const std::vector<Element> elements = hud(w);
        const float W = w.m_screenWidth, H = w.m_screenHeight;
        for (size_t i = 0; i < elements.size(); ++i) {
            Element const& a = elements[i];
            EXPECT_FALSE(a.parts.empty()) << a.what << " is not shown";
            for (size_t k = 0; k < a.parts.size(); ++k) {
                Rectangle const& r = a.parts[k];
                if (a.isText[k])
                    EXPECT_TRUE(r.left >= -0.5f && r.right <= W + 0.5f && r.bottom >= -4 && r.top <= H + 4)
                        << a.what << " at " << show(r) << " leaves the screen";
                for (size_t j = i + 1; j < elements.size(); ++j)
                    for (Rectangle const& s : elements[j].parts)
                        EXPECT_FALSE(overlap(r, s)) << a.what << " at " << show(r) << " covers " << elements[j].what
                                                    << " at " << show(s);
            }
        }
    }

    void draw(std::string const& name) {
        driver.frames(1);
        static const char* const kLanguages[] = {"en", "cn", "zhk"};
        const std::string file = std::string(std::getenv("ZEM_TEST_TMP") ? std::getenv("ZEM_TEST_TMP") : "/tmp") +
                                 "/shots/hud_" + name + "_" + kLanguages[language] + "_" + std::to_string(width) +
                                 ".png";
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        gl.savePng(file);
    }

    int language = 0;
    int width = 480;
    Zem::HeadlessGL gl;
    ZemTest::PlayDriver driver;
};

TEST_P(PlayHudLayoutTest, NothingCoversAnythingElse) {
    struct Case {
        const char* name;
        int data;
    } cases[] = {{"story", 0}, {"endless", 10}, {"online", 9999}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        World* w = play(c.data);
        ASSERT_NE(w, nullptr);
        std::vector<std::string> tags = widestTags(*w);
        ASSERT_EQ(tags.size(), 3u);
        for (int i = 0; i < 3; ++i) w->setObjective(i, tags[i], 3);
        w->_checkObjectiveBoardStates();
        // A rich player far into endless play, with a clock of minutes.
        w->m_player->m_coin = 999999;
        w->m_player->m_endlessMaxScore = 1234;
        w->m_foundNum = 987;
        notifyAllUIPlayerRecordChange(RECORD_CHANGE_COIN);
        w->_changeStage(w->m_stage, w->m_maxStage);
        w->_changeTime(599);
        draw(c.name);
        expectApart(*w);
        for (std::string const& off : ZemTest::hudTextsOffTheirBoards(*w)) ADD_FAILURE() << off;
    }
}

TEST_P(PlayHudLayoutTest, LongNamesKeepToOneLineInEverySlot) {
    // Each slot, the last one (up to the stage board) too, keeps a long name on one line, and
    // a name of middle length at a readable size.
    World* w = play(0);
    ASSERT_NE(w, nullptr);
    struct Case {
        const char* singular;
        float smallest;  // the least font size the name may take
    } const cases[] = {{"pair of sunglasses", 10}, {"bowling ball", 13}};
    for (Case const& c : cases) {
        std::string tag;
        for (auto const& kv : PicInfoManager::getSingleton().tagLocales)
            if (kv.second.singularName == c.singular && World::isValidObj(kv.first)) tag = kv.first;
        ASSERT_FALSE(tag.empty()) << c.singular;
        for (int slot = 0; slot < World::OBJECTIVE_SLOTS; ++slot) {
            w->setObjective(slot, tag, 1);
            UILabel const* label = w->m_objNameLabels[slot];
            TextInfo const* e = label->getTextEntry();
            ASSERT_NE(e, nullptr);
            const float size = e->fontSize + float(TextInfo::dSize);
            const std::string what = createStringFromFormat("\"%s\" in slot %d at %.0f points, %.1f x %.1f", e->text.c_str(),
                                                            slot, size, e->size.x, e->size.y);
            EXPECT_LE(e->size.y, 1.5f * size + 2) << what << " takes two lines";
            EXPECT_LE(e->size.x, label->getPlacement().width() + 1) << what;
            EXPECT_GE(size, c.smallest) << what;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndSizes, PlayHudLayoutTest,
                         ::testing::Combine(::testing::Values(0, 1, 2), ::testing::Values(480, 568)));

}  // namespace
