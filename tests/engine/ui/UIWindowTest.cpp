/*
 * Drives a UIWindow the way a host would: widgets are added by name, touches go in through
 * onTouchDown and onTouchUp, and render draws into a GL framebuffer whose pixels are then read
 * back. The fixture holds one window and one Owner, whose counters show which button action ran
 * and how often. Text widgets register entries with the TextManager singleton, so many tests check
 * its entry count to learn whether a widget cleaned up after itself. Widget pointers belong to the
 * window and are valid until the widget is removed, its kind is cleared or the window goes.
 */
#include <GLES/gl.h>

#include <cmath>
#include <functional>
#include <memory>

#include "engine/Camera.h"
#include "engine/ui/UIWindow.h"
#include "tests/engine/TextTestSupport.h"

using namespace Zem;
using ZemTest::near;

namespace {

// The owner of button actions: counts calls and can run a hook inside the action.
struct Owner {
    int calls = 0;
    IUIComponent const* sender = nullptr;
    // Empty unless a test sets it; onPress checks first because calling an empty std::function
    // throws.
    std::function<void()> during;
    void onPress(IUIComponent const* s) {
        // Counted before the hook runs, so the count is right even when the hook deletes the
        // button or the window.
        ++calls;
        sender = s;
        if (during) during();
    }
    int otherCalls = 0;
    void onOther(IUIComponent const*) { ++otherCalls; }
};

// Takes the edges as left, bottom, right, top and reorders them for the Rectangle constructor,
// which wants left, right, top, bottom. With y pointing up, the first two numbers are the
// bottom-left corner.
Rectangle rect(float l, float b, float r, float t) { return Rectangle(l, r, t, b); }

class UIWindowTest : public ZemTest::TextGLFixture {
protected:
    void SetUp() override {
        TextGLFixture::SetUp();
        useBlocks();
        flat("red.png", 255, 0, 0);
        flat("green.png", 0, 255, 0);
        flat("blue.png", 0, 0, 255);
        // Built last, once the base fixture is up and the pictures that the widgets name have been
        // written.
        window = std::make_unique<UIWindow>(Vector2(kWidth, kHeight));
    }
    void TearDown() override {
        // Destroying the window removes text entries from TextManager, so it happens before the
        // base fixture is torn down. A test that has already reset the window leaves null here,
        // which reset accepts.
        window.reset();
        TextGLFixture::TearDown();
    }
    // Writes a 4 x 4 picture of a single colour, so a pixel read back tells which widget was drawn
    // there.
    void flat(const std::string& name, unsigned char r, unsigned char g, unsigned char b) {
        ZemTest::Picture pic(4, 4);
        pic.fill(r, g, b);
        ZemTest::writePng(asset(name), pic);
    }
    // Adds a button wired to Owner::onPress. The result is null when the name is already taken, as
    // addButton gives.
    UIButton* button(const std::string& name, Rectangle const& r, float depth = 10,
                     std::string const& picture = "blue.png") {
        return window->addButton(name, picture, RectTexCoordInfo::One, r, &Owner::onPress, &owner, depth);
    }

    Owner owner;
    std::unique_ptr<UIWindow> window;
};

// Button a covers 10 to 70 and b covers 40 to 100 on both axes, so (60, 60) lies in both and (90,
// 90) only in b. The first two cases swap the depths and still expect a, which shows that depth
// plays no part in picking the button.
TEST_F(UIWindowTest, TouchDownPressesTheFirstLiveButtonInNameOrder) {
    struct Case {
        const char* what;
        float depthA, depthB;
        bool visibleA, enabledA;
        Vector2 point;
        const char* pressed;  // null: none
    } cases[] = {
        {"overlap, a drawn below b", 1, 50, true, true, {60, 60}, "a"},
        {"overlap, a drawn above b", 50, 1, true, true, {60, 60}, "a"},
        {"a invisible", 1, 50, false, true, {60, 60}, "b"},
        {"a disabled", 1, 50, true, false, {60, 60}, "b"},
        {"only b there", 1, 50, true, true, {90, 90}, "b"},
        {"edges are inside", 1, 50, true, true, {10, 10}, "a"},
        {"far corner edge", 1, 50, true, true, {100, 100}, "b"},
        {"outside both", 1, 50, true, true, {101, 60}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case leaves its button pressed with no release. A touch that hits nothing
        // does not clear that, so the null expected by the last case depends on this call
        // forgetting the pressed button.
        window->clearAllButtons();
        // Added in reverse name order: the map order decides, not the order of addition.
        UIButton* b = button("b", rect(40, 40, 100, 100), c.depthB);
        UIButton* a = button("a", rect(10, 10, 70, 70), c.depthA);
        a->setVisible(c.visibleA);
        a->setEnabled(c.enabledA);
        EXPECT_EQ(window->onTouchDown(c.point.x, c.point.y), c.pressed != nullptr);
        if (c.pressed)
            ASSERT_EQ(window->getPressed(), window->getButton(c.pressed));
        else
            EXPECT_EQ(window->getPressed(), nullptr);
        (void)b;
    }
}

// The action belongs to the release, not to the touch down, and the release point is not tested
// against the button. The pressed look is a shift of the placement by (+2, -2), which the release
// has to undo exactly.
TEST_F(UIWindowTest, ReleaseAnywhereRunsTheActionOnceAndRestoresTheButton) {
    UIButton* b = button("ok", rect(100, 100, 160, 130));
    EXPECT_FALSE(window->onTouchUp(120, 110));  // nothing pressed
    EXPECT_EQ(owner.calls, 0);

    ASSERT_TRUE(window->onTouchDown(120, 110));
    EXPECT_EQ(b->getPlacement().left, 102);  // the pressed look
    EXPECT_EQ(b->getPlacement().bottom, 98);
    EXPECT_EQ(owner.calls, 0);
    EXPECT_TRUE(window->onTouchUp(320, 110));  // 200 units away
    EXPECT_EQ(owner.calls, 1);
    EXPECT_EQ(owner.sender, b);
    EXPECT_EQ(b->getPlacement().left, 100);
    EXPECT_EQ(b->getPlacement().bottom, 100);
    EXPECT_FALSE(window->onTouchUp(120, 110));  // released once only
    EXPECT_EQ(owner.calls, 1);
}

// The window remembers one pressed button, so the first release uses it up and the second finds
// none. In the second case a shift applied twice without being undone would leave a at (14, 6)
// instead of (10, 10).
TEST_F(UIWindowTest, ASecondTouchDownLeavesNoButtonShifted) {
    // Two fingers reach the window as two downs and two ups: only the last pressed button
    // fires, and every button ends where it was.
    struct Case {
        const char* what;
        Vector2 first, second;
        int calls;
    } cases[] = {
        {"down on a, down on b", {20, 20}, {120, 20}, 1},
        {"down on a twice", {20, 20}, {21, 21}, 1},
        {"down on a, down on nothing", {20, 20}, {300, 300}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        owner.calls = 0;
        window->clearAllButtons();
        UIButton* a = button("a", rect(10, 10, 50, 50));
        UIButton* b = button("b", rect(100, 10, 150, 50));
        window->onTouchDown(c.first.x, c.first.y);
        window->onTouchDown(c.second.x, c.second.y);
        // True in the third case as well: the second touch hit nothing, and a stayed pressed
        // through it.
        EXPECT_TRUE(window->onTouchUp(c.first.x, c.first.y));
        EXPECT_FALSE(window->onTouchUp(c.second.x, c.second.y));
        EXPECT_EQ(owner.calls, c.calls);
        EXPECT_EQ(a->getPlacement().position(), Vector2(10, 10));
        EXPECT_EQ(b->getPlacement().position(), Vector2(100, 10));
    }
}

TEST_F(UIWindowTest, WindowOffsetMovesTheTouchPoints) {
    button("ok", rect(100, 100, 160, 130));
    // The offset is added to the touch point before the hit test: 120 + 50 = 170 is past the right
    // edge at 160, while 60 + 50 = 110 is inside.
    window->setOffset(Vector2(50, 0));
    EXPECT_FALSE(window->onTouchDown(120, 110));  // 170 after the offset
    EXPECT_TRUE(window->onTouchDown(60, 110));
}

TEST_F(UIWindowTest, PressedIsForgottenBeforeTheActionRuns) {
    button("ok", rect(100, 100, 160, 130));
    // Starts as a non-null value that no button has, so a null afterwards proves that the hook ran
    // and saw null. It is only compared, never dereferenced.
    const UIButton* seen = reinterpret_cast<const UIButton*>(1);
    owner.during = [&] { seen = window->getPressed(); };
    window->onTouchDown(120, 110);
    window->onTouchUp(120, 110);
    EXPECT_EQ(seen, nullptr);
}

// The action runs inside onTouchUp, so once it returns onTouchUp may use neither the button nor,
// in the second half, the window itself. The return value has to be settled without them.
TEST_F(UIWindowTest, ActionMayDeleteItsButtonOrItsWindow) {
    button("ok", rect(100, 100, 160, 130))->setText("Bye");
    EXPECT_EQ(TextManager::getSingleton().textCount(), 1u);
    owner.during = [&] { window->removeButton("ok"); };
    window->onTouchDown(120, 110);
    EXPECT_TRUE(window->onTouchUp(120, 110));
    EXPECT_EQ(owner.calls, 1);
    EXPECT_EQ(window->getButton("ok"), nullptr);
    EXPECT_EQ(TextManager::getSingleton().textCount(), 0u);  // the caption went with it

    button("again", rect(100, 100, 160, 130));
    owner.during = [&] { window.reset(); };
    window->onTouchDown(120, 110);
    // The call needs the object's address from before the hook empties the unique_ptr. After
    // onTouchUp returns, raw points to a deleted window and must not be used.
    UIWindow* raw = window.get();
    EXPECT_TRUE(raw->onTouchUp(120, 110));
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(owner.calls, 2);
}

TEST_F(UIWindowTest, RemovingThePressedButtonClearsPressed) {
    button("ok", rect(100, 100, 160, 130));
    window->onTouchDown(120, 110);
    window->removeButton("ok");
    // If the pointer were kept, it would dangle and the next release would run the action of a
    // deleted button.
    EXPECT_EQ(window->getPressed(), nullptr);
    EXPECT_FALSE(window->onTouchUp(120, 110));
    EXPECT_EQ(owner.calls, 0);
}

TEST_F(UIWindowTest, TakenNamesGiveNullAndKeepTheFirstWidget) {
    UIButton* first = button("x", rect(0, 0, 50, 50));
    // Same rectangle but a different action, so the press below tells which button is live: the
    // first raises calls, this one would raise otherCalls.
    EXPECT_EQ(window->addButton("x", "red.png", RectTexCoordInfo::One, rect(0, 0, 50, 50), &Owner::onOther, &owner,
                                5),
              nullptr);
    EXPECT_EQ(window->getButton("x"), first);
    window->onTouchDown(10, 10);
    window->onTouchUp(10, 10);
    EXPECT_EQ(owner.calls, 1);
    EXPECT_EQ(owner.otherCalls, 0);

    UIFrame* frame = window->addFrame("x", "red.png", RectTexCoordInfo::One, rect(0, 0, 10, 10), 1);
    ASSERT_NE(frame, nullptr);  // the three kinds have their own names
    EXPECT_EQ(window->addFrame("x", "green.png", RectTexCoordInfo::One, rect(0, 0, 10, 10), 1), nullptr);
    EXPECT_EQ(window->getFrame("x"), frame);

    UILabel* label = window->addLabel("x", "one", TextInfo(18, Vector2(100, 20), Color(), false, false),
                                      rect(0, 0, 100, 20), 1, UILabel::ALIGN_BOTTOM_LEFT);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(window->addLabel("x", "two", TextInfo(18, Vector2(100, 20), Color(), false, false), rect(0, 0, 100, 20),
                               1, UILabel::ALIGN_BOTTOM_LEFT),
              nullptr);
    EXPECT_EQ(window->getLabel("x")->getText(), "one");
    // Only the label "one" has an entry, since the button has no caption and the refused label
    // must leave none behind.
    EXPECT_EQ(TextManager::getSingleton().textCount(), 1u);

    // customAddButton takes ownership even when it refuses the name, so custom is a dead pointer
    // after the next line.
    UIButton* custom = new UIButton("red.png", RectTexCoordInfo::One, rect(0, 0, 5, 5), &Owner::onOther, &owner, 1);
    EXPECT_EQ(window->customAddButton("x", custom), nullptr);  // deleted, not leaked (ASan)
    EXPECT_EQ(window->getButton("x"), first);
    // Both refused buttons named this picture too, so a count above 1 would mean that one of them
    // had kept its reference.
    EXPECT_EQ(TextureManager::getSingleton().getTextureInfo("red.png")->refCount, 1);  // the frame's
}

// The names are chosen so that sorting by name would give a different result: z0 would come before
// z3, yet z3 was added first and must be drawn first. getSorted lists the widgets from the lowest
// depth to the highest, which is the drawing order.
TEST_F(UIWindowTest, WidgetsDrawInDepthOrderEqualDepthsInAdditionOrder) {
    window->addFrame("z1", "red.png", RectTexCoordInfo::One, rect(10, 10, 60, 60), 30);
    window->addFrame("z2", "green.png", RectTexCoordInfo::One, rect(10, 10, 60, 60), 20);
    window->addFrame("z3", "blue.png", RectTexCoordInfo::One, rect(100, 10, 150, 60), 5);
    window->addFrame("z0", "red.png", RectTexCoordInfo::One, rect(100, 10, 150, 60), 5);  // same depth, later
    window->render();
    EXPECT_TRUE(near(at(30, 30), {255, 0, 0}));   // depth 30 over depth 20
    EXPECT_TRUE(near(at(120, 30), {255, 0, 0}));  // added last at equal depth
    std::vector<std::string> order;
    for (IUIComponent* w : window->getSorted()) order.push_back(w->getName());
    EXPECT_EQ(order, (std::vector<std::string>{"z3", "z0", "z2", "z1"}));

    window->getFrame("z1")->setVisible(false);
    // Without clearing, the colours of the earlier render would remain where a widget is no longer
    // drawn, and the checks below would read old pixels.
    clear(0, 0, 0);
    window->render();
    EXPECT_TRUE(near(at(30, 30), {0, 255, 0}));
    // z1 is still hidden, so with z2 gone nothing is left to draw at (30, 30).
    window->removeFrame("z2");
    clear(0, 0, 0);
    window->render();
    EXPECT_TRUE(near(at(30, 30), {0, 0, 0}));
}

TEST_F(UIWindowTest, CaptionIsCentredInTheButton) {
    // Fixes the drawn size of this text at 30 x 20. The button is 70 x 34, so the caption starts
    // at 100 + (70 - 30) / 2 = 120 and 200 + (34 - 20) / 2 = 207.
    blocks.sizes["OK"] = {30, 20};
    UIButton* ok = button("ok", rect(100, 200, 170, 234));
    ok->setText("OK");
    ASSERT_NE(ok->getCaptionEntry(), nullptr);
    EXPECT_EQ(ok->getCaptionPosition(), Vector2(120, 207));
    // A red caption on the blue button.
    TextInfo red(24, Vector2(128, 32), Color(1, 0, 0, 1), false, false);
    ok->setStyleTextInfo(red);
    window->render();
    // The caption fills pixels 120 to 149 across and 207 to 226 up. Two opposite corners are
    // probed from inside, then one pixel beyond each of the four sides, where the button's blue
    // must show.
    EXPECT_TRUE(near(at(120, 207), {255, 0, 0}));
    EXPECT_TRUE(near(at(149, 226), {255, 0, 0}));
    EXPECT_TRUE(near(at(119, 215), {0, 0, 255}));
    EXPECT_TRUE(near(at(150, 215), {0, 0, 255}));
    EXPECT_TRUE(near(at(135, 206), {0, 0, 255}));
    EXPECT_TRUE(near(at(135, 227), {0, 0, 255}));
    EXPECT_TRUE(near(at(99, 215), {0, 0, 0}));
    // The caption offset and the pressed look move it.
    ok->setTextOffset(Vector2(10, -5));
    // The offset is added to the centred position: (120 + 10, 207 - 5).
    EXPECT_EQ(ok->getCaptionPosition(), Vector2(130, 202));
    window->onTouchDown(105, 205);
    // The pressed shift of (+2, -2) comes on top of the offset, so the caption moves together with
    // its button.
    EXPECT_EQ(ok->getCaptionPosition(), Vector2(132, 200));
}

// A button owns the entry that setText makes and only borrows one given by setTextInfo. Its own
// entry is replaced or removed along with the caption; a borrowed one outlives the button.
TEST_F(UIWindowTest, CaptionEntriesFollowTheCaption) {
    UIButton* ok = button("ok", rect(100, 200, 170, 234));
    TextManager& texts = TextManager::getSingleton();
    ok->setText("OK");
    const std::string name = ok->getCaptionEntryName();
    ok->setText("OK");
    EXPECT_EQ(texts.textCount(), 1u);
    // Setting the same text again keeps the entry and its name, whereas a different text gets a
    // new entry under a new name and the old one is removed.
    EXPECT_EQ(ok->getCaptionEntryName(), name);
    ok->setText("Cancel");
    EXPECT_EQ(texts.textCount(), 1u);
    EXPECT_EQ(texts.getTextInfo(name), nullptr);
    EXPECT_EQ(ok->getCaptionEntry()->text, "Cancel");
    ok->setText("");
    EXPECT_EQ(texts.textCount(), 0u);
    EXPECT_EQ(ok->getCaptionEntry(), nullptr);

    // An entry shown from elsewhere stays with its owner.
    texts.addTextInfo("shared", "Shared", TextInfo(18, Vector2(100, 20), Color(), false, false));
    ok->setTextInfo("shared");
    EXPECT_EQ(ok->getCaptionEntry(), texts.getTextInfo("shared"));
    window->removeButton("ok");
    EXPECT_NE(texts.getTextInfo("shared"), nullptr);

    // Removed by its owner while a button shows it: the button draws without a caption.
    UIButton* other = button("other", rect(100, 200, 170, 234));
    other->setTextInfo("shared");
    texts.removeTextInfo("shared");
    // The removal went through the manager and named no button, yet the button must report null
    // rather than a pointer to the removed entry.
    EXPECT_EQ(other->getCaptionEntry(), nullptr);
    window->render();
    EXPECT_TRUE(near(at(135, 215), {0, 0, 255}));
}

TEST_F(UIWindowTest, LabelAlignmentsPlaceTheText) {
    // With a 40 x 20 text in a 100 x 50 label the spare room is 60 x 30: centring uses half of it,
    // (30, 15), and top-right all of it, (60, 30).
    blocks.sizes["label"] = {40, 20};
    struct Case {
        UILabel::AlignType align;
        Vector2 at;
    } cases[] = {{UILabel::ALIGN_BOTTOM_LEFT, {0, 0}}, {UILabel::ALIGN_CENTER, {30, 15}},
                 {UILabel::ALIGN_TOP_RIGHT, {60, 30}}};
    const TextInfo white(18, Vector2(100, 50), Color(1, 1, 1, 1), false, false);
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.align));
        // Frees the name "l" for the next case; otherwise addLabel would return null. It also
        // drops the old label's entry, which is why just one is left after the loop.
        window->clearAllLabels();
        clear(0, 0, 0);
        UILabel* label = window->addLabel("l", "label", white, rect(0, 0, 100, 50), 1, c.align);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getPosFromAlignType(), c.at);
        window->render();
        // inkBox gives left, bottom, right and top with the last pixel included, so a 40 x 20 text
        // ends 39 and 19 beyond its start.
        EXPECT_EQ(inkBox(), (std::vector<int>{int(c.at.x), int(c.at.y), int(c.at.x) + 39, int(c.at.y) + 19}));
    }
    EXPECT_EQ(TextManager::getSingleton().textCount(), 1u);
}

// Unlike a button's caption, a label's text changes inside the same entry, so the name taken at
// the start is valid for every later setText.
TEST_F(UIWindowTest, LabelTextKeepsItsEntryName) {
    TextManager& texts = TextManager::getSingleton();
    UILabel* label = window->addLabel("l", "one", TextInfo(18, Vector2(100, 20), Color(), false, false),
                                      rect(0, 0, 100, 20), 1, UILabel::ALIGN_BOTTOM_LEFT);
    const std::string name = label->getTextEntryName();
    EXPECT_EQ(texts.getTextInfo(name)->text, "one");
    label->setText("two");
    EXPECT_EQ(texts.getTextInfo(name)->text, "two");
    EXPECT_EQ(label->getTextEntry(), texts.getTextInfo(name));
    // An empty text removes the entry, but the label remembers the name, and setText("three")
    // below registers it again under that name.
    label->setText("");
    EXPECT_EQ(texts.getTextInfo(name), nullptr);
    EXPECT_EQ(label->getTextEntry(), nullptr);
    window->render();  // nothing to draw, nothing dangling
    label->setText("three");
    EXPECT_EQ(texts.getTextInfo(name)->text, "three");

    // A label on an entry registered elsewhere removes it with itself.
    texts.addTextInfo("given", "Given", TextInfo(18, Vector2(100, 20), Color(), false, false));
    // This overload takes the name of a registered entry instead of a text, and the label then
    // treats the entry as its own.
    ASSERT_NE(window->addLabel("g", "given", rect(0, 0, 100, 20), 1, UILabel::ALIGN_CENTER), nullptr);
    EXPECT_EQ(window->getLabel("g")->getTextEntry(), texts.getTextInfo("given"));
    window->removeLabel("g");
    EXPECT_EQ(texts.getTextInfo("given"), nullptr);

    // Switching to an entry registered elsewhere drops the label's own entry.
    UILabel* own = window->addLabel("o", "Own", TextInfo(18, Vector2(100, 20), Color(), false, false),
                                    rect(0, 0, 100, 20), 1, UILabel::ALIGN_BOTTOM_LEFT);
    const std::string ownName = own->getTextEntryName();
    texts.addTextInfo("other", "Other", TextInfo(18, Vector2(100, 20), Color(), false, false));
    // Dropping the old entry before comparing the names would delete the very entry the label is
    // asked to show.
    own->setTextInfo(ownName);  // the same entry again: kept
    EXPECT_NE(texts.getTextInfo(ownName), nullptr);
    own->setTextInfo("other");
    EXPECT_EQ(texts.getTextInfo(ownName), nullptr);
    EXPECT_EQ(own->getTextEntry(), texts.getTextInfo("other"));
    own->setTextInfo("");  // an entry shown from elsewhere is not the label's to drop here
    EXPECT_NE(texts.getTextInfo("other"), nullptr);
    EXPECT_EQ(own->getTextEntry(), nullptr);
    // After setTextInfo("") the label no longer refers to this entry, so the test removes it by
    // hand to keep the final count at zero.
    texts.removeTextInfo("other");
    window->removeLabel("o");

    // Removed elsewhere while a label shows it: nothing drawn, nothing dangling.
    texts.addTextInfo("gone", "Gone", TextInfo(18, Vector2(100, 20), Color(1, 1, 1, 1), false, false));
    window->addLabel("h", "gone", rect(200, 200, 300, 220), 1, UILabel::ALIGN_CENTER);
    texts.removeTextInfo("gone");
    EXPECT_EQ(window->getLabel("h")->getTextEntry(), nullptr);
    clear(0, 0, 0);
    window->render();
    EXPECT_EQ(inkBox()[1], 0);  // only the label "l" at the bottom-left
    // Label "h" lies between 200 and 220 in height, so ink that ends below 200 shows that it drew
    // nothing.
    EXPECT_LT(inkBox()[3], 200);
    window.reset();
    EXPECT_EQ(texts.textCount(), 0u);
}

TEST_F(UIWindowTest, WidgetsStayOnScreenWhileTheSceneCameraMoves) {
    Camera camera(Vector2(0, 0), Vector2(kWidth, kHeight), Vector2(0, 0));
    // Keeps a pointer to the camera, so it is declared after it and therefore destroyed first.
    UIWindow onScene(&camera);
    onScene.addFrame("f", "green.png", RectTexCoordInfo::One, rect(20, 20, 60, 60), 1);
    unsigned red = TextureManager::getSingleton().getTextureId("red.png");
    // No widget here uses red.png, so the test retains the texture itself before asking for the id
    // that the scene quad draws with.
    TextureManager::getSingleton().retainTex("red.png");
    red = TextureManager::getSingleton().getTextureId("red.png");
    auto frame = [&] {
        clear(0, 0, 0);
        // Set in every frame, before the quad, so that the quad is drawn from the camera's current
        // position.
        camera.setCameraSceneMatrix();  // a scene quad at scene (200, 20)
        QuadRenderer::getSingleton().renderQuad(red, RectTexCoordInfo::One, Vector2(200, 20), Vector2(40, 40), 0,
                                                false, 0);
        onScene.render();
    };
    frame();
    EXPECT_TRUE(near(at(40, 40), {0, 255, 0}));
    EXPECT_TRUE(near(at(220, 40), {255, 0, 0}));
    // The quad spans 200 to 240 in the scene, so a camera moved by 100 shows it at 100 to 140: the
    // probe at 120 turns red and the one at 220 falls on empty background.
    camera.setPosition(Vector2(100, 0));
    frame();
    EXPECT_TRUE(near(at(40, 40), {0, 255, 0}));   // the widget stays
    EXPECT_TRUE(near(at(120, 40), {255, 0, 0}));  // the scene moved
    EXPECT_TRUE(near(at(220, 40), {0, 0, 0}));
}

// The value cuts both the width and the right-hand texture coordinates, so the picture is
// uncovered from the left rather than squeezed.
TEST_F(UIWindowTest, ProgressBarShowsTheLeftPartOfItsPicture) {
    ZemTest::Picture pic(4, 1);
    pic.set(0, 0, 255, 0, 0), pic.set(1, 0, 255, 0, 0), pic.set(2, 0, 0, 0, 255), pic.set(3, 0, 0, 0, 255);
    ZemTest::writePng(asset("bar.png"), pic);
    ZemTest::Picture base(4, 4);  // a transparent base: the bar shows through
    ZemTest::writePng(asset("base.png"), base);
    UIProgressBar bar(Vector2(100, 100), Vector2(200, 20), window.get(), "base.png", "bar.png", 10);
    ASSERT_NE(bar.getBase(), nullptr);
    ASSERT_NE(bar.getBar(), nullptr);
    // The base gets one more than the given depth, so it is drawn over the bar.
    EXPECT_EQ(bar.getBase()->getDepth(), 11);
    EXPECT_EQ(bar.getBar()->getDepth(), 10);
    bar.setCurValue(0.5f);
    EXPECT_EQ(bar.getBar()->getPlacement().width(), 100);
    EXPECT_EQ(bar.getBar()->getPlacement().height(), 20);
    window->render();
    EXPECT_TRUE(near(at(110, 110), {255, 0, 0}, 20));
    // Half of 200 is 100, so the bar covers 100 to 200. Were the whole picture squeezed into that
    // width, 170 would lie in its blue half.
    EXPECT_TRUE(near(at(170, 110), {255, 0, 0}, 20));  // only the red half of the picture
    EXPECT_TRUE(near(at(205, 110), {0, 0, 0}, 20));
    bar.hide();
    clear(0, 0, 0);
    window->render();
    EXPECT_TRUE(near(at(110, 110), {0, 0, 0}));

    // Values outside 0..1 (progress of a damaged record) keep the bar within its base.
    const struct {
        // NaN needs a case of its own because every ordered comparison with it is false, so a
        // clamp made of plain comparisons can let it through.
        float v, width, u;
    } limits[] = {{1.5f, 200, 1}, {-0.25f, 0, 0}, {std::nanf(""), 0, 0}};
    for (const auto& c : limits) {
        SCOPED_TRACE(c.v);
        bar.setCurValue(c.v);
        EXPECT_EQ(bar.getBar()->getPlacement().width(), c.width);
        EXPECT_EQ(bar.getBar()->getTexCoords().trU, c.u);
        EXPECT_EQ(bar.getBar()->getTexCoords().brU, c.u);
    }
}

// The start rectangle is 40 x 20. Centring on (0, 0) puts half of each size on either side, and a
// width of 30 with the 8 x 4 picture gives a height of 30 * 4 / 8 = 15, so the top is 20 + 15 =
// 35.
TEST_F(UIWindowTest, PlacementOperations) {
    ZemTest::Picture wide(8, 4);
    ZemTest::writePng(asset("wide.png"), wide);
    struct Case {
        const char* what;
        std::function<void(UIFrame&)> op;
        Rectangle want;  // from (10, 20)-(50, 40)
    } cases[] = {
        {"position keeps the size", [](UIFrame& f) { f.setPosition(Vector2(100, 200)); }, rect(100, 200, 140, 220)},
        {"size keeps the bottom-left", [](UIFrame& f) { f.setSize(Vector2(5, 6)); }, rect(10, 20, 15, 26)},
        {"centre keeps the size", [](UIFrame& f) { f.setCenter(Vector2(0, 0)); }, rect(-20, -10, 20, 10)},
        {"move", [](UIFrame& f) { f.move(Vector2(-10, 5)); }, rect(0, 25, 40, 45)},
        {"width with the picture's proportions", [](UIFrame& f) { f.setSizeByWidth(30); }, rect(10, 20, 40, 35)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new frame for each case, outside any window, so no operation starts from the result of
        // the one before.
        UIFrame frame("wide.png", RectTexCoordInfo::One, rect(10, 20, 50, 40), 1);
        c.op(frame);
        const Rectangle& r = frame.getPlacement();
        EXPECT_EQ((std::vector<float>{r.left, r.bottom, r.right, r.top}),
                  (std::vector<float>{c.want.left, c.want.bottom, c.want.right, c.want.top}));
    }
    // Buttons and labels share the helpers; one check each that they are wired.
    UIButton* b = button("b", rect(10, 20, 50, 40));
    b->setCenter(Vector2(100, 100));
    // The 40 x 20 button centred on (100, 100) spans 80 to 120 across and 90 to 110 up.
    EXPECT_EQ(b->getPlacement().left, 80);
    EXPECT_EQ(b->getPlacement().top, 110);
    UILabel* l = window->addLabel("l", "x", TextInfo(18, Vector2(100, 20), Color(), false, false),
                                  rect(10, 20, 50, 40), 1, UILabel::ALIGN_BOTTOM_LEFT);
    l->move(Vector2(1, 2));
    EXPECT_EQ(l->getPosFromAlignType(), Vector2(11, 22));
}

// The names come from a counter, so the numbers hold only if nothing has drawn a name earlier in
// the same count.
TEST_F(UIWindowTest, GeneratedWidgetNamesCountFromOne) {
    EXPECT_STREQ(IUIComponent::genRandName(), "_autoGenUI_1");
    EXPECT_STREQ(IUIComponent::genRandName(), "_autoGenUI_2");
}

}  // namespace
