/*
 * Checks pulse effects that scale a button, a scene entity or a notification badge up and down
 * about a fixed centre until they are removed. The fixture supplies the effect manager, a scene
 * for entities and a window for buttons and frames; a test creates its target there, hands the
 * effect to the manager and steps it thirty times a second. The scale is worked out from outside,
 * as current size over starting size, so it shows what a player would see.
 */
#include "game/effects/PulseEffects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/Entity.h"
#include "engine/SceneManager.h"
#include "engine/ui/UIWindow.h"
#include "game/effects/EffectManager.h"

using namespace Zem;

namespace {

const float kStep = 1.0f / 30.0f;

// Receiver for the button's press callback, which has to be given although nothing here presses
// the button.
struct Owner {
    void onPress(IUIComponent const*) {}
};

class PulseEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        EffectManager::create();
        scene = std::make_unique<SceneManager>("pulse", Vector2(0, 0), Vector2(480, 320), Vector2(0, 0));
        window = std::make_unique<UIWindow>(Vector2(480, 320));
    }
    void TearDown() override {
        // The manager goes first, so it can no longer update an effect whose button or entity went
        // with the window or scene.
        EffectManager::destroy();
        window.reset();
        scene.reset();
    }
    // The name is fixed, so a test that wants a second button removes "b" first. The rectangle
    // gives both x edges, then both y edges: (150, 250, 120, 80) is 100 x 40 about (200, 100).
    UIButton* button(Rectangle const& r, float depth) {
        return window->addButton("b", "UI/button.png", RectTexCoordInfo::One, r, &Owner::onPress, &owner, depth);
    }
    Owner owner;
    std::unique_ptr<SceneManager> scene;
    std::unique_ptr<UIWindow> window;
};

// Hides whether a button or an entity is pulsing, so one loop can measure both.
struct Target {
    std::function<Vector2()> size, centre;
};

// Both size pulses over ten seconds: the scale starts at 1 growing, turns at each bound
// after overshooting it by at most one step, and the centre never moves.
TEST_F(PulseEffectsTest, SizePulsesSwingBetweenTheirBoundsAboutTheCentre) {
    struct Case {
        char const* what;
        float low, high, speed;
    };
    for (Case c : {Case{"button", 0.9f, 1.1f, 0.3f}, Case{"entity", 0.95f, 1.05f, 0.5f}}) {
        SCOPED_TRACE(c.what);
        // Both targets get this size and centre; the entity is placed by its corner, and (150, 80)
        // plus half of 100 x 40 gives (200, 100).
        Vector2 size0(100, 40), centre0(200, 100);
        Target t;
        IEffect* effect;
        if (std::string(c.what) == "button") {
            UIButton* b = button(Rectangle(150, 250, 120, 80), 0);
            effect = new BtnSizeEffect(b, c.low, c.high, c.speed);
            t = {[b] { return b->getPlacement().size(); }, [b] { return b->getPlacement().center(); }};
        } else {
            Entity* e = scene->addEntity("e", "none", Vector2(150, 80), size0, 1);
            effect = new EntitySizeEffect(e, c.low, c.high, c.speed);
            t = {[e] { return e->getSize(); }, [e] { return centreOf(*e); }};
        }
        std::string name = effect->getName();
        ASSERT_TRUE(EffectManager::getSingleton().addEffect(effect));

        // Both extremes start outside the range of the pulse, so the first frame replaces them.
        float lo = 10, hi = 0, first = 0;
        int turns = 0;
        float prev = 1;
        bool rising = true;
        for (int frame = 0; frame < 300; ++frame) {
            EffectManager::getSingleton().update(kStep);
            float s = t.size().x / size0.x;
            ASSERT_NEAR(t.size().y / size0.y, s, 1e-5);
            ASSERT_NEAR(t.centre().x, centre0.x, 1e-3);
            ASSERT_NEAR(t.centre().y, centre0.y, 1e-3);
            if (frame == 0) first = s;
            // A turn is a change of direction between frames. As `rising` starts true, a pulse
            // that began by shrinking would be counted at once.
            if ((s > prev) != rising) ++turns, rising = s > prev;
            prev = s;
            lo = std::min(lo, s), hi = std::max(hi, s);
        }
        // For the button 0.3 / 30 is 0.01, so its peak must lie between 1.1 and 1.11.
        float step = c.speed * kStep;
        EXPECT_NEAR(first, 1 + step, 1e-5);
        // Each bound is reached (to float round-off) and overshot by at most one step.
        EXPECT_GE(hi, c.high - 1e-4f);
        EXPECT_LE(hi, c.high + step + 1e-4f);
        EXPECT_LE(lo, c.low + 1e-4f);
        EXPECT_GE(lo, c.low - step - 1e-4f);
        EXPECT_GE(turns, 4);

        // Removed, the target keeps its last size.
        Vector2 last = t.size();
        EffectManager::getSingleton().removeEffect(name);
        EXPECT_EQ(t.size(), last);
        // One of these two names does not exist in any given round; the other is freed for the
        // next.
        window->removeButton("b");
        scene->removeEntity("e");
    }
}

TEST_F(PulseEffectsTest, NotificationBadgeBesideTheButtonPulsesAndGoesWithTheEffect) {
    UIButton* b = button(Rectangle(100, 180, 240, 200), 5);  // 80 x 40
    struct Case {
        char const* what;
        bool custom;
        Vector2 centre;
        char const* picture;
    };
    // A custom offset runs from the button's lower left corner to the badge's centre: (100, 200) +
    // (70, 35) = (170, 235). The default lands at (16, 32) from that corner, near the upper left.
    for (Case c : {Case{"default badge", false, Vector2(116, 232), "UI/notify.png"},
                   Case{"own picture and offset", true, Vector2(170, 235), "UI/new.png"}}) {
        SCOPED_TRACE(c.what);
        auto* effect = c.custom ? new BtnNotificationEffect(window.get(), b, Vector2(20, 10), "UI/new.png",
                                                            Vector2(70, 35))
                                : new BtnNotificationEffect(window.get(), b, Vector2(20, 10));
        UIFrame* f = effect->getFrame();
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->getName().rfind("_autoGenUI_", 0), 0u);
        // Kept because the frame is destroyed together with the effect, and the window is asked
        // for it by name afterwards.
        std::string frameName = f->getName();
        EXPECT_EQ(window->getFrame(frameName), f);
        EXPECT_EQ(f->getTextureName(), c.picture);
        EXPECT_EQ(f->getDepth(), 6.0f);
        EXPECT_EQ(f->getPlacement().size(), Vector2(20, 10));
        EXPECT_EQ(f->getPlacement().center(), c.centre);

        std::string name = effect->getName();
        EffectManager::getSingleton().addEffect(effect);
        float hi = 0, lo = 10;
        for (int frame = 0; frame < 120; ++frame) {
            EffectManager::getSingleton().update(kStep);
            float s = f->getPlacement().width() / 20;
            hi = std::max(hi, s), lo = std::min(lo, s);
            ASSERT_NEAR(f->getPlacement().height() / 10, s, 1e-5);
            ASSERT_NEAR(f->getPlacement().center().x, c.centre.x, 1e-3);
            ASSERT_NEAR(f->getPlacement().center().y, c.centre.y, 1e-3);
        }
        // Allowing an overshoot of one kStep fits a speed of 1 a second, a thirtieth a frame.
        EXPECT_GE(hi, 1.1f - 1e-4f);
        EXPECT_LE(hi, 1.1f + kStep + 1e-4f);
        EXPECT_LE(lo, 0.9f + 1e-4f);
        EXPECT_GE(lo, 0.9f - kStep - 1e-4f);
        EXPECT_TRUE(EffectManager::getSingleton().hasEffect(name));
        EffectManager::getSingleton().removeEffect(name);
        EXPECT_EQ(window->getFrame(frameName), nullptr);
    }
}

}  // namespace
