// The play screen as a player sees it, in the three languages at the phone and the wide
// size: the pre-start screen, the count-down, a tutorial page, the field with a ripple, the
// end frame won and lost, and (in the two Chinese languages, the only ones with story talks)
// the talk after a won boss level; the versus menu; and an online match (a peer's bomb, the lost
// result frame). Every frame must be drawn and every visible widget must
// lie inside the surface. The pictures go to the build folder's "screenshots"
// (<screen>_<scene>_<language>_<width>.png); docs/screens holds a copy.
#include <GLES/gl.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "app/Entries.h"
#include "app/MatchEntries.h"
#include "app/Seed.h"
#include "engine/services/HostBridge.h"
#include "game/player/PlayerRecord.h"
#include "game/states/DescribeWorld.h"
#include "engine/Globals.h"
#include "engine/LocaleManager.h"
#include "engine/TextManager.h"
#include "engine/ui/UIFrame.h"
#include "engine/ui/UIWindow.h"
#include "game/states/StateBasicUI.h"
#include "game/states/StateManager.h"
#include "game/ui/ModuleUI.h"
#include "game/world/World.h"
#include "tests/support/HudBoards.h"
#include "tests/support/PlayDriver.h"
#include "tests/support/TestSupport.h"

using namespace Zem;
using json = nlohmann::json;
using ZemTest::PlayDriver;

namespace {

const char* const kLanguages[] = {"en", "cn", "zhk"};

class PlayShotsTest : public ZemTest::ServicesFixture, public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        language = std::get<0>(GetParam());
        width = std::get<1>(GetParam());
        ASSERT_TRUE(gl.create(width, 320)) << gl.error();
        glViewport(0, 0, width, 320);
        const bool wide = width > 480;
        host.add(HOST_RENDERER, "getIsSupportNPOT", "()Z", [](const HostArgs&) { return HostValue::ofBool(true); });
        host.add(HOST_GAME_LOGIC, "isWideScreen", "()Z", [wide](const HostArgs&) { return HostValue::ofBool(wide); });
        host.add(HOST_ANALYTIC_KIT, "getConfigString", "(Ljava/lang/String;)Ljava/lang/String;",
                 [](const HostArgs& a) { return HostValue::ofString(a[0].s == "ShowStory" ? "1" : ""); });
        system.setLanguage(language);
        setStartupSeed(5);
        nativeInit(width, 320);
    }
    void TearDown() override {
        clearStartupSeed();
        gl.destroyContext();
        ServicesFixture::TearDown();
    }
    PlayerRecord& record() { return *PlayerRecord::getInstance(); }

    // Writes the frame, checks it is drawn and that no visible widget leaves the surface.
    void shot(std::string const& scene, std::string const& screen = "play") {
        SCOPED_TRACE(scene);
        const std::string dir = ZemTest::screenshotsDir();
        std::filesystem::create_directories(dir);
        const std::string name = screen + "_" + scene + "_" + kLanguages[language] + "_" + std::to_string(width) + ".png";
        ASSERT_TRUE(gl.savePng(dir + "/" + name));
        std::vector<unsigned char> px(size_t(width) * 320 * 4);
        glReadPixels(0, 0, width, 320, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        size_t lit = 0;
        for (size_t i = 0; i < px.size(); i += 4) lit += (px[i] | px[i + 1] | px[i + 2]) > 24;
        EXPECT_GT(double(lit) / (px.size() / 4), 0.6);
        // Every text drawn (labels and captions of the screen's window and of the dialog)
        // lies on the screen (a text's bitmap may pass its ink by 2 units: the skill counts
        // stand at the bottom edge).
        auto const* current = dynamic_cast<StateBasicUI const*>(StateManager::getSingleton().currentState());
        ASSERT_NE(current, nullptr);
        std::vector<UIWindow const*> windows = {current->getUIWindow()};
        if (ModuleUI::s_moduleUI) windows.push_back(ModuleUI::s_window);
        for (UIWindow const* w : windows)
            for (Placed const& t : texts(*w))
                EXPECT_TRUE(t.box.left >= -2 && t.box.right <= phoneSize.x + 2 && t.box.bottom >= -2 &&
                            t.box.top <= phoneSize.y + 2)
                    << "\"" << t.what << "\" at " << t.box.left << ".." << t.box.right << " x " << t.box.bottom << ".."
                    << t.box.top;
        // The HUD's texts on their boards.
        if (World::s_curWorld)
            for (std::string const& off : ZemTest::hudTextsOffTheirBoards(*World::s_curWorld)) ADD_FAILURE() << off;
    }
    struct Placed {
        std::string what;
        Rectangle box;
    };
    // Drawn rectangles of the visible texts of a window (design units).
    static std::vector<Placed> texts(UIWindow const& w) {
        std::vector<Placed> out;
        for (IUIComponent* c : w.getSorted()) {
            if (!c->isVisible()) continue;
            TextInfo const* e = nullptr;
            Vector2 p;
            std::string what;
            if (auto* l = dynamic_cast<UILabel*>(c)) {
                e = l->getTextEntry(), p = l->getPosFromAlignType(), what = e ? e->text : "";
            } else if (auto* b = dynamic_cast<UIButton*>(c)) {
                e = b->getCaptionEntry(), p = b->getCaptionPosition(), what = b->getText();
            }
            if (!e || e->text.empty()) continue;
            p = p - w.getOffset();
            out.push_back({what, Rectangle(p.x, p.x + e->size.x, p.y + e->size.y, p.y)});
        }
        return out;
    }
    void play(int stage) {
        record().m_curWorld = 1;
        record().m_curStage = stage;
        StateManager::getSingleton().newSetState(2, stateDataFromInt(0), false, true);
        driver.frames(1);
    }
    void win() {
        driver.playToTheEnd(60);
        ASSERT_EQ(driver.describe()["world"]["mode"], "win");
    }

    int language = 0, width = 480;
    Zem::HeadlessGL gl;
    PlayDriver driver;
};

TEST_P(PlayShotsTest, ThePlayScreenFromItsStartToItsEnds) {
    // A first level: the pre-start screen, the count-down, the tutorial.
    play(1);
    shot("prestart");
    const json start = driver.describe();
    json const* enter = PlayDriver::widget(start, "EnterBtn");
    ASSERT_NE(enter, nullptr);
    driver.tapAt(*enter);
    driver.frames(70);
    shot("countdown");
    ASSERT_TRUE(driver.until([](json const& j) { return j["world"]["mode"] == "play"; }, 120));
    driver.settleDialog();
    shot("tutorial");
    ASSERT_TRUE(driver.closeTutorial());

    // The field dragged and let go: the ripple runs from the finger.
    driver.drag(420, 160, 300, 160, 6);
    driver.frames(3);
    shot("ripple");
    win();
    ASSERT_TRUE(driver.until([](json const& d) { return PlayDriver::widget(d, "_ContinueBtn") != nullptr; }, 120));
    driver.frames(240);
    shot("won");

    // The next stage lost by waiting.
    play(2);
    ASSERT_TRUE(driver.startLevel());
    ASSERT_TRUE(driver.idleUntil([](json const& j) { return j["world"]["mode"] == "lose"; }, 30 * 140));
    ASSERT_TRUE(driver.until([](json const& d) { return PlayDriver::widget(d, "_ContinueBtn") != nullptr; }, 120));
    driver.frames(120);
    shot("lost");

    // The boss level: the boss beside the player on the pre-start screen, and its talk after
    // the win (story talks exist in the Chinese languages only).
    play(6);
    shot("boss");
    ASSERT_TRUE(driver.startLevel());
    if (language == 0) return;
    win();
    driver.frames(2);
    shot("talk");
}

TEST_P(PlayShotsTest, TheVersusMenu) {
    // Both versus modes offered, neither tried yet: both carry their badge.
    host.add(HOST_GAME_LOGIC, "isQQ", "()Z", [](const HostArgs&) { return HostValue::ofBool(true); });
    StateManager::getSingleton().newSetState(9, nullptr, false, true);
    driver.frames(30);
    shot("menu", "vs");
    // The emblem stands in the middle, over the backdrop: gold on its burst.
    const int cx = width / 2, cy = 320 - 210;
    std::vector<unsigned char> px(4);
    glReadPixels(cx, 320 - 1 - cy, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    EXPECT_GT(px[0] + px[1], 2 * px[2] + 60) << int(px[0]) << " " << int(px[1]) << " " << int(px[2]);
}

TEST_P(PlayShotsTest, TheOnlineMatch) {
    // A host with a match server: the versus menu's online button, a match formed, a peer
    // announcing itself and throwing a bomb (its talking head, the bomb, the blast, the dirt),
    // then finishing first: the result frame lost, every text on the panel's light inside.
    host.add(HOST_GAME_LOGIC, "enableOnlineVS", "()Z", [](const HostArgs&) { return HostValue::ofBool(true); });
    record().m_name = "Ann";
    StateManager::getSingleton().newSetState(9, nullptr, false, true);
    driver.frames(2);
    const json menu = driver.describe();
    json const* online = PlayDriver::widget(menu, "OnlineVSBtn");
    ASSERT_NE(online, nullptr);
    driver.tapAt(*online);
    nativeOnStartMatch();
    ASSERT_TRUE(driver.until([](json const& d) { return !d["world"].is_null() && d["world"]["mode"] == "play"; }, 300));
    auto receive = [](std::vector<unsigned char> const& bytes) {
        nativeReceiveData(bytes.data(), long(bytes.size()), long(bytes.size()), 1);
    };
    receive({0x63, 0x00, 0x03, 0x00, 0x00, 0x00, 'B', 'o', 'b', 0x09, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00});
    receive({0x64, 0x00, 0x08, 0x00, 0x00, 0x00});
    receive({0x66, 0x00, 0x01, 0x1e, 0x00});
    driver.frames(20);
    shot("attack", "online");  // the attacker's talking head
    EXPECT_EQ(driver.describe()["online"]["attackedBy"], json::array({1}));
    driver.frames(20);
    shot("bomb", "online");  // the bomb falling
    driver.frames(40);
    shot("blast", "online");
    ASSERT_TRUE(driver.until([](json const& d) { return d["world"]["dirts"].get<int>() > 0; }, 240));
    driver.frames(60);
    shot("play", "online");  // the dirt on the field
    receive({0x65, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00});
    ASSERT_TRUE(driver.until([](json const& d) { return !d["online"]["result"].is_null(); }, 60));
    driver.frames(30);
    shot("lost", "online");
    // The frame's texts stay on its light inside (the wooden edge is 24 units wide).
    auto const* state = dynamic_cast<StateBasicUI const*>(StateManager::getSingleton().currentState());
    ASSERT_NE(state, nullptr);
    UIFrame const* panel = state->getUIWindow()->getFrame("_EndFrame");
    ASSERT_NE(panel, nullptr);
    Rectangle const& box = panel->getPlacement();
    const Vector2 o = state->getUIWindow()->getOffset();
    const Rectangle inside(box.left - o.x + 24, box.right - o.x - 24, box.top - o.y - 24, box.bottom - o.y + 24);
    int onPanel = 0;
    for (Placed const& t : texts(*state->getUIWindow())) {
        const float x = (t.box.left + t.box.right) / 2, y = (t.box.bottom + t.box.top) / 2;
        if (x < inside.left - 24 || x > inside.right + 24) continue;
        ++onPanel;
        EXPECT_TRUE(t.box.left >= inside.left && t.box.right <= inside.right && t.box.bottom >= inside.bottom &&
                    t.box.top <= inside.top)
            << "\"" << t.what << "\" at " << t.box.left << ".." << t.box.right << " x " << t.box.bottom << ".."
            << t.box.top << " y " << y << " on a panel inside " << inside.left << ".." << inside.right;
    }
    EXPECT_GE(onPanel, 6);  // the result, two names, two results, the rematch caption
    const json result = driver.describe()["online"]["result"];
    const json rows = {{{"id", 1}, {"result", getLocaleString("Win")}}, {{"id", 0}, {"result", getLocaleString("Lose")}}};
    EXPECT_EQ(result["rows"], rows);
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndSizes, PlayShotsTest,
                         ::testing::Combine(::testing::Values(0, 1, 2), ::testing::Values(480, 568)),
                         [](::testing::TestParamInfo<std::tuple<int, int>> const& info) {
                             return std::string(kLanguages[std::get<0>(info.param)]) + "_" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
