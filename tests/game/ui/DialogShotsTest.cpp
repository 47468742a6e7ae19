// Every dialog and panel drawn with the real pack in the three languages at the phone and
// the wide size: each text must lie inside its board. The frames are written under the
// test temp folder ("shots/dialog_<name>_<language>_<width>.png") for a look.
#include <GLES/gl.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/Entries.h"
#include "engine/AudioEngine.h"
#include "engine/Globals.h"
#include "engine/services/Platform.h"
#include "engine/EntityInfo.h"
#include "engine/LocaleManager.h"
#include "engine/PackTextureInfoManager.h"
#include "engine/QuadRenderer.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/Texture.h"
#include "engine/ui/UIWindow.h"
#include "game/data/LevelTalkInfo.h"
#include "game/data/MissionManager.h"
#include "game/effects/EffectManager.h"
#include "game/player/GameRecord.h"
#include "game/ui/AlertUI.h"
#include "game/ui/EndFrame.h"
#include "game/ui/LoadingUI.h"
#include "game/ui/MessageUI.h"
#include "game/ui/MissionUI.h"
#include "game/ui/ObjectiveListUI.h"
#include "game/ui/UIPauseMenu.h"
#include "game/ui/UpdateUI.h"
#include "tests/support/TestSupport.h"

using namespace Zem;

namespace {

// Stands in for the receiver AlertUI needs for its two button callbacks; the action is empty, so a
// shot cannot set anything else off.
struct Owner {
    void action(IUIComponent const*) {}
};

// A drawn text and the board it must stay inside.
struct Placed {
    // The shown string itself. It names the text in a failure, and the end frame test uses it to
    // tell the labels apart.
    std::string what;
    // Where the text lies, as left, right, top, bottom with y growing upwards, so top is the
    // larger of the last two.
    Rectangle text;
};

// The parameter pair is (language, width): language 0 to 2 picks the strings and the file suffix,
// width picks the phone or the wide layout.
class DialogShotsTest : public ZemTest::ServicesFixture, public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        language = std::get<0>(GetParam());
        width = std::get<1>(GetParam());
        ASSERT_TRUE(gl.create(width, 320)) << gl.error();
        glViewport(0, 0, width, 320);
        // 480 counts as the phone size and 568 as wide. The host is told the same below, so the
        // game code and the test agree on the layout.
        const bool wide = width > 480;
        host.add(HOST_RENDERER, "getIsSupportNPOT", "()Z", [](const HostArgs&) { return HostValue::ofBool(true); });
        host.add(HOST_GAME_LOGIC, "isWideScreen", "()Z", [wide](const HostArgs&) { return HostValue::ofBool(wide); });
        system.setLanguage(language);
        // phoneSize is a global that outlives a test, so it is put back to the base size before
        // initConst. Later code reads it instead of assuming 480.
        phoneSize = Vector2(480, 320);
        initConst();
        std::filesystem::create_directories(getUserDocDirectory());
        LocaleManager::init();
        EffectManager::create();
        TextManager::create();
        AudioEngine::create();
        TextureManager::create();
        QuadRenderer::create()->restoreGLState();
        QuadRenderer::getSingleton().disableBlend();
        EntityInfoManager::create();
        CacheSystem::init(CACHE_IMG_NUM);
        PackTextureInfoManager::init();
        initData();
        MissionManager::init();
        GameRecord::create();
        PlayerRecord& r = GameRecord::getSingleton().m_playerRecord;
        r.m_language = language;
        // Fixed figures make the pictures comparable between runs and give the panels numbers of
        // several digits to fit in.
        r.m_isNew = 0;
        r.m_iconId = 3;
        r.m_level = 12;
        r.m_coin = 1234;
        // Language 0 loads no file and keeps the strings as written in the code; 1 loads the chs
        // table and 2 the cht one. This has to happen before any dialog is built, because the
        // tests fetch their strings while constructing it.
        if (language) LocaleManager::getSingleton().load(language == 1 ? "data/chs.locale" : "data/cht.locale");
        TipsManager::init();
        ModuleUI::createWindow(phoneSize);
        // The scene comes first because the window is built on its camera.
        scene = new SceneManager("MainScene", Vector2(0, 0), phoneSize, Vector2(0, 0));
        window = new UIWindow(&scene->getCamera());
        // A backdrop across the whole screen, placed at -50 so it stays behind the widgets. It is
        // no label or button, so texts() passes over it.
        window->addFrame("screen", "Background/main.png", RectTexCoordInfo::One, Rectangle(0, phoneSize.x, 320, 0), -50);
    }
    // Undoes SetUp from the top down: dialogs and effects first, then the window before the scene
    // whose camera it was given, then the managers in nearly the reverse order of their creation.
    // The GL context goes after all of them, so it is still there while they are destroyed.
    void TearDown() override {
        ModuleUI::resetForTests();
        EffectManager::getSingleton().clearEffects();
        delete window;
        delete scene;
        GameRecord::destroy();
        MissionManager::destroy();
        TipsManager::destroy();
        PackTextureInfoManager::destroy();
        CacheSystem::destroy();
        EntityInfoManager::destroy();
        QuadRenderer::destroy();
        TextureManager::destroy();
        AudioEngine::destroy();
        TextManager::destroy();
        EffectManager::destroy();
        LocaleManager::destroy();
        gl.destroyContext();
        ServicesFixture::TearDown();
    }
    // Steps the end frame if one is given, then the dialog that is up, then the effects. The
    // current dialog is looked up anew on each pass, since an update may put up another or take it
    // down.
    void frames(int n, EndFrame* frame = nullptr) {
        for (int i = 0; i < n; ++i) {
            if (frame) frame->update(animationInterval);
            if (ModuleUI::s_moduleUI) ModuleUI::s_moduleUI->update(animationInterval);
            EffectManager::getSingleton().update(animationInterval);
        }
    }
    void draw(std::string const& name) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // The order decides what covers what: scene, screen window, the scene's last layer, then
        // the shared dialog window if a dialog is up, and particles on top.
        scene->render();
        window->render();
        scene->renderLast();
        if (ModuleUI::s_moduleUI) ModuleUI::s_window->render();
        scene->renderParticleSystems();
        static const char* const kLanguages[] = {"en", "cn", "zhk"};
        // Language and width are part of the name, so the six parameter pairs do not overwrite one
        // another: "message" in language 0 at 480 gives dialog_message_en_480.png. Without
        // ZEM_TEST_TMP the frames go to /tmp.
        const std::string file = std::string(std::getenv("ZEM_TEST_TMP") ? std::getenv("ZEM_TEST_TMP") : "/tmp") +
                                 "/shots/dialog_" + name + "_" + kLanguages[language] + "_" + std::to_string(width) +
                                 ".png";
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        gl.savePng(file);
    }
    // Drawn rectangles of the visible texts of a window (labels and button captions).
    static std::vector<Placed> texts(UIWindow const& w, bool captions) {
        std::vector<Placed> out;
        for (IUIComponent* c : w.getSorted()) {
            // Hidden widgets, and those with an empty string or no text entry, are left out, as
            // they put nothing on the screen.
            if (!c->isVisible()) continue;
            if (auto* l = dynamic_cast<UILabel*>(c)) {
                TextInfo const* e = l->getTextEntry();
                if (!e || l->getText().empty()) continue;
                // The position is the lower left corner after alignment, and the size is added to
                // it. A text of 80 x 20 at (100, 50) gives left 100, right 180, top 70, bottom 50.
                const Vector2 p = l->getPosFromAlignType();
                out.push_back({l->getText(), Rectangle(p.x, p.x + e->size.x, p.y + e->size.y, p.y)});
            } else if (auto* b = dynamic_cast<UIButton*>(c); b && captions) {
                TextInfo const* e = b->getCaptionEntry();
                if (!e || b->getText().empty()) continue;
                // Measures the caption rather than the button, so a caption wider than its button
                // is recorded at its real width.
                const Vector2 p = b->getCaptionPosition();
                out.push_back({b->getText(), Rectangle(p.x, p.x + e->size.x, p.y + e->size.y, p.y)});
            }
        }
        return out;
    }
    static void expectInside(std::vector<Placed> const& placed, Rectangle const& board) {
        // An empty list would pass the loop below without checking anything, so finding no text
        // counts as a failure.
        ASSERT_FALSE(placed.empty());
        for (Placed const& t : placed) {
            // One unit of tolerance on each side: against a board starting at 30, a text starting
            // at 29.2 passes and one at 28.9 fails.
            const float slack = 1.0f;
            EXPECT_TRUE(t.text.left >= board.left - slack && t.text.right <= board.right + slack &&
                        t.text.bottom >= board.bottom - slack && t.text.top <= board.top + slack)
                << "\"" << t.what << "\" at " << t.text.left << ".." << t.text.right << " x " << t.text.bottom << ".."
                << t.text.top << " outside " << board.left << ".." << board.right << " x " << board.bottom << ".."
                << board.top;
        }
    }
    // Shows a dialog as the game does (sliding in), draws it and checks its texts.
    void shootDialog(std::string const& name, ModuleUI* dialog, UIFrame* board) {
        ModuleUI::addModuleUI(dialog, true);
        // Gives the slide time to end, and the next line confirms that it did. The board's
        // placement is read after this, so texts and board are compared in their resting places.
        frames(40);
        ASSERT_TRUE(dialog->isShown());
        draw(name);
        expectInside(texts(*ModuleUI::s_window, true), board->getPlacement());
        // The next dialog uses the same shared window, and texts() reads everything visible there,
        // so this one has to go first.
        dialog->hide(false);
    }

    int language = 0;
    int width = 480;
    Zem::HeadlessGL gl;
    // Made in SetUp and owned by the fixture, which deletes the window before the scene.
    SceneManager* scene = nullptr;
    UIWindow* window = nullptr;
};

TEST_P(DialogShotsTest, DialogsKeepTheirTextsOnTheirBoards) {
    Owner owner;
    MessageUI* message = new MessageUI(getLocaleString("A new world is unlocked! Whole new story and more fun challenges are here!"));
    shootDialog("message", message, message->getPanel());
    AlertUI* alert = new AlertUI(getLocaleString("It will end current VS Game! Are you sure?"), getLocaleString("OK"),
                                 getLocaleString("Cancel"), &Owner::action, &Owner::action, &owner);
    shootDialog("alert", alert, alert->getPanel());
    // Both missions are locals of the test and are handed over by address, so they outlive the
    // dialogs that show them.
    Mission offered(MISSION_BOXES, 4);
    offered.m_coin = 40, offered.m_exp = 60, offered.m_specialType = -1, offered.m_specialNum = 0;
    MissionUI* fresh = new MissionUI(&offered, true);
    shootDialog("mission_new", fresh, fresh->getPanel());
    Mission done(MISSION_THREE_STARS, 0);
    done.m_exp = 50, done.m_specialType = 2, done.m_specialNum = 1;
    MissionUI* finished = new MissionUI(&done, false);
    shootDialog("mission_finished", finished, finished->getPanel());
    // Must be set before the dialog is built, since UpdateUI takes its level from the record.
    PlayerRecord::getInstance()->m_level = 53;  // "Assistant Magician", the longest level name
    UpdateUI* update = new UpdateUI();
    shootDialog("levelup", update, update->getPanel());

    LoadingUI* loading = new LoadingUI();
    // Added without the slide, so its texts are measured right away with no frames run in between.
    ModuleUI::addModuleUI(loading, false);
    // Every tip of the language on the loading picture's tip plate (design units, measured on
    // the pack's pictures: 30-450 x 78-122 on phones, 35-533 on wide screens).
    const Rectangle plate = width > 480 ? Rectangle(35, 533, 122, 78) : Rectangle(30, 450, 122, 78);
    for (std::string const& tip : TipsManager::getSingleton().getTips()) {
        // Each tip replaces the one before in the same label, and texts() measures it afresh. The
        // picture saved after the loop therefore shows the last tip.
        loading->getTipLabel()->setText(tip);
        expectInside(texts(*ModuleUI::s_window, true), plate);
    }
    draw("loading");
    loading->hide(false);
}

TEST_P(DialogShotsTest, EndFramesKeepTheirTextsOnTheirPanels) {
    struct Case {
        const char* name;
        int kind;
        int stars;
    } cases[] = {{"end_won", EndFrame::STORY_WON, 3},
                 {"end_lost", EndFrame::STORY_LOST, 0},
                 {"end_endless", EndFrame::ENDLESS, 0},
                 {"end_treasure", EndFrame::TREASURE, 0}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // Not restored, with 80 experience, 30 coins and 27 found, so the panel has a reward to
        // count and figures to show.
        EndFrame* frame = new EndFrame(false, scene, window, c.kind, 80, 30, 27, 40, c.stars);
        // A won stage is ready once its first star exists and no count is running. The other kinds
        // get no star to wait for and leave through the inner test. There i > 60 matters because
        // isCounting() is also false before the count has begun. The limit of 400 ends the loop in
        // any case.
        for (int i = 0; i < 400 && (frame->isCounting() || frame->getStar(0) == nullptr); ++i) {
            frames(1, frame);
            if (c.kind != EndFrame::STORY_WON && frame->getLevelLabel()->isVisible() && !frame->isCounting() && i > 60)
                break;
        }
        frames(20, frame);
        ModuleUI::resetForTests();  // a level-up dialog is not what this shot is about
        // The reset drops the shared window too, and the following cases need one for their
        // dialogs.
        ModuleUI::createWindow(phoneSize);
        draw(c.name);
        // Captions are left out: this check is about the labels on the panel, not the buttons.
        std::vector<Placed> labels = texts(*window, false);
        const Rectangle panel = frame->getPanel()->getPlacement();
        expectInside(labels, panel);
        // Measured on the pack's panels: the cream sheet inside the frame (0.09-0.91 of the
        // lost panel's width, 0.088-0.912 of the won one's) and the dark band the yellow
        // level and coin labels stand on (0.1-0.9 wide; 0.12-0.22 down the lost panel,
        // 0.35-0.56 down the won one).
        const bool lost = c.kind == EndFrame::STORY_LOST;
        const float w = panel.right - panel.left, h = panel.top - panel.bottom;
        const float sheet = lost ? 0.09f : 0.088f;
        const float bandTop = lost ? 0.12f : 0.35f, bandBottom = lost ? 0.22f : 0.56f;
        // Heights are measured down from the top edge. For a lost panel 200 wide and 200 high with
        // its left at 100 and its top at 300, the band is 120 to 280 across and 276 down to 256.
        const Rectangle band(panel.left + 0.1f * w, panel.right - 0.1f * w, panel.top - bandTop * h,
                             panel.top - bandBottom * h);
        std::vector<Placed> onBand, onSheet;
        for (Placed const& t : labels) {
            // Labels are matched by their string, not by widget, so the coin and level texts must
            // differ from the other labels; a third match would break the count of two below.
            if (t.what == frame->getCoinLabel()->getText() || t.what == frame->getLevelLabel()->getText())
                onBand.push_back(t);
            if (t.what == frame->getTipLabel()->getText()) onSheet.push_back(t);
        }
        ASSERT_EQ(onBand.size(), 2u);
        expectInside(onBand, band);
        expectInside(onSheet, Rectangle(panel.left + sheet * w, panel.right - sheet * w, panel.top, panel.bottom));
        // Takes the frame down before the next case builds its own in the same window, or the old
        // labels would be measured again.
        delete frame;
    }
}

TEST_P(DialogShotsTest, PauseMenuKeepsItsTextsOnScreen) {
    // Two missions go in before the menu is built, so its list has the two lines checked at the
    // end.
    MissionManager::getSingleton().addMission(Mission(MISSION_NO_ERROR, 0));
    MissionManager::getSingleton().addMission(Mission(MISSION_BOXES, 3));
    UIPauseMenu menu(window, nullptr, nullptr, nullptr);
    menu.show();
    draw("pause");
    expectInside(texts(*window, true), Rectangle(0, phoneSize.x, 320, 0));
    // The mission lines stay right of the buttons.
    for (int i = 0; i < 2; ++i) {
        UILabel* line = menu.getMissionList()->getLabel(i);
        ASSERT_NE(line, nullptr);
        // Compares the left edge of the line with the right edge of the continue button; touching
        // is allowed.
        EXPECT_GE(line->getPosFromAlignType().x, menu.getContinueButton()->getPlacement().right);
    }
}

// Three languages by two widths run each test six times.
INSTANTIATE_TEST_SUITE_P(LanguagesAndSizes, DialogShotsTest,
                         ::testing::Combine(::testing::Values(0, 1, 2), ::testing::Values(480, 568)));

}  // namespace
