/*
 * Runs the touch ripple, the shake, the fading text and the icon pulse frame by frame against a
 * real scene and checks their sizes, positions, timing and clean-up. Each effect is built on the
 * scene, handed to the effect manager and advanced by the fixture's update, which steps the scene
 * first and the effects second by a thirtieth of a second. When an effect ends or is removed, what
 * it put in the scene goes with it, so names are copied beforehand and pointers to its nodes are
 * not used afterwards. Expected values follow from the number of updates times the step.
 */
#include "game/effects/FeedbackEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/Entity.h"
#include "engine/Text.h"
#include "engine/TextManager.h"
#include "game/effects/EffectHelpers.h"
#include "tests/game/effects/EffectTestSupport.h"

using namespace Zem;
using ZemTest::kStep;
using ZemTest::near;

namespace {

class FeedbackEffectsTest : public ZemTest::EffectsFixture {
protected:
    // The base must run first, because it creates the entity definitions that these two pictures
    // are added to. The ripple marker draws with the red one; the blue one serves as target and
    // icon.
    void SetUp() override {
        EffectsFixture::SetUp();
        flat("FindEffect", 255, 0, 0);
        flat("thing", 0, 0, 255);
    }
};

// Two rings: to 64 at 64 a second (30 frames), then from 1 to 44.8 at 44.8 a second (30
// frames), always centred on the touched point; sound 120 at the start.
TEST_F(FeedbackEffectsTest, TouchRippleRunsTwoRingsAndEnds) {
    Vector2 point(100, 80);
    auto* touch = new TouchEffect(point, scene.get());
    EXPECT_EQ(touch->getName(), "TouchEffect");
    // The sound starts in the constructor, before the manager has seen the effect.
    EXPECT_EQ(sounds(), (std::vector<int>{120}));
    Entity* marker = touch->getMarker();
    std::string markerName = marker->getName();
    EXPECT_EQ(marker->getSize(), Vector2(1, 1));
    EXPECT_EQ(marker->getDepth(), 0.9f);
    ASSERT_TRUE(effects().addEffect(touch));

    std::vector<float> widths;
    for (int frame = 1; effects().hasEffect("TouchEffect") && frame <= 100; ++frame) {
        update();
        // The marker leaves the scene together with the effect, so it must not be read after the
        // last update.
        if (!effects().hasEffect("TouchEffect")) break;
        widths.push_back(marker->getSize().x);
        ASSERT_EQ(marker->getSize().y, marker->getSize().x);
        ASSERT_NEAR(centreOf(*marker).x, point.x, 1e-3);
        ASSERT_NEAR(centreOf(*marker).y, point.y, 1e-3);
    }
    ASSERT_EQ(widths.size(), 59u);  // ended by the 60th update
    // One step adds 64 / 30, about 2.13, giving 3.13.
    EXPECT_NEAR(widths[0], 1 + 64 * kStep, 1e-4);
    // 29 steps give about 62.9; a 30th would give 65, past 64, so that update starts the second
    // ring instead.
    EXPECT_NEAR(widths[28], 1 + 29 * 64 * kStep, 1e-3);  // the first ring's largest
    EXPECT_LE(widths[28], 64.0f);
    EXPECT_EQ(widths[29], 1.0f);  // the 30th update starts the second ring
    EXPECT_NEAR(widths[30], 1 + 44.8f * kStep, 1e-4);
    EXPECT_LE(*std::max_element(widths.begin() + 30, widths.end()), 44.8f);
    // 29 steps of about 1.49 from 1 give 44.3; the next would pass 44.8, which ends the effect.
    EXPECT_GT(widths[58], 43.0f);
    EXPECT_EQ(scene->getEntity(markerName), nullptr);
}

TEST_F(FeedbackEffectsTest, SecondTouchRippleIsRefusedWhileTheFirstRuns) {
    auto* first = new TouchEffect(Vector2(100, 80), scene.get());
    ASSERT_TRUE(effects().addEffect(first));
    for (int i = 0; i < 10; ++i) update();
    // A local object, since a refused effect stays with the caller.
    TouchEffect second(Vector2(300, 200), scene.get());
    EXPECT_FALSE(effects().addEffect(&second));
    update();
    // 10 updates before the refusal and 1 after make 11 steps, about 24.5: the first ripple was
    // neither restarted nor held up.
    EXPECT_NEAR(first->getMarker()->getSize().x, 1 + 11 * 64 * kStep, 1e-3);
}

// The ripple draws the marker picture centred on the touched point at its current size.
TEST_F(FeedbackEffectsTest, TouchRippleDrawsWhereTheFingerWas) {
    effects().addEffect(new TouchEffect(Vector2(100, 80), scene.get()));
    for (int i = 0; i < 15; ++i) update();  // 33 wide
    clear(0, 0, 0);
    scene->render();
    // Half of 33 is 16.5, so points 14 away from the centre are covered and the points 20 away
    // below are not.
    for (auto [x, y] : {std::pair{114, 80}, {86, 80}, {100, 94}, {100, 66}, {100, 80}})
        EXPECT_TRUE(near(at(x, y), {255, 0, 0})) << x << "," << y;
    for (auto [x, y] : {std::pair{120, 80}, {80, 80}, {100, 100}, {100, 60}})
        EXPECT_TRUE(near(at(x, y), {0, 0, 0})) << x << "," << y;
    for (int i = 0; i < 16; ++i) update();  // second ring, about 2.5 wide
    // Without clearing, red left by the wide first ring would still cover the point 4 pixels off
    // the centre.
    clear(0, 0, 0);
    scene->render();
    EXPECT_TRUE(near(at(100, 80), {255, 0, 0}));
    EXPECT_TRUE(near(at(104, 80), {0, 0, 0}));
}

TEST_F(FeedbackEffectsTest, ShakeSwingsAboutTheStartRotationAndRingsUnderTheTarget) {
    Entity* target = scene->addEntity("t", "thing", Vector2(200, 100), Vector2(40, 20), 5);
    target->setRotation(10);
    auto* shake = new ShakeEffect(target, scene.get());
    Entity* marker = shake->getMarker();
    std::string markerName = marker->getName();
    // 0.1 less than the target's depth of 5, which puts the ring beneath it.
    EXPECT_FLOAT_EQ(marker->getDepth(), 4.9f);
    // The target's corner plus half its size: 200 + 20 and 100 + 10.
    EXPECT_EQ(centreOf(*marker), Vector2(220, 110));
    std::string name = shake->getName();
    effects().addEffect(shake);

    float lo = 0, hi = 0, ringMax = 0;
    int ringRestarts = 0;
    float prevRing = 1;
    for (int frame = 0; frame < 200; ++frame) {
        update();
        // The swing is measured from the start rotation of 10, not from zero.
        float d = target->getRotation() - 10;
        lo = std::min(lo, d), hi = std::max(hi, d);
        float ring = marker->getSize().x;
        ringMax = std::max(ringMax, ring);
        // The ring only grows between restarts, so a drop in width marks one.
        if (ring < prevRing) ++ringRestarts;
        prevRing = ring;
        ASSERT_NEAR(centreOf(*marker).x, 220, 1e-3);
        ASSERT_NEAR(centreOf(*marker).y, 110, 1e-3);
    }
    // 3 degrees a frame, turning once past 30 either way (30 itself is reached to round-off).
    EXPECT_GE(hi, 30 - 1e-3);
    EXPECT_LE(hi, 33 + 1e-3);
    EXPECT_LE(lo, -30 + 1e-3);
    EXPECT_GE(lo, -33 - 1e-3);
    // The ring grows by 0.8 x 40 a second and restarts at 1 past 40: every 37 or 38 frames.
    EXPECT_LE(ringMax, 40.0f);
    // 36 steps of 32 / 30 from 1 reach 39.4, and a 37th would pass 40.
    EXPECT_GT(ringMax, 38.9f);
    // With 37 frames to a ring the restarts fall at 37, 74, 111, 148 and 185; a sixth would come
    // after frame 200.
    EXPECT_EQ(ringRestarts, 5);
    EXPECT_TRUE(effects().hasEffect(name));

    effects().removeEffect(name);
    // Compared exactly: removal puts back the start rotation itself, whatever point the swing had
    // reached.
    EXPECT_EQ(target->getRotation(), 10.0f);
    EXPECT_EQ(scene->getEntity(markerName), nullptr);
}

TEST_F(FeedbackEffectsTest, TextFadesAsOneMinusTheFourthPowerAndLeavesNothing) {
    Color gold(0.98828125f, 0.72265625f, 0.19921875f, 1);
    auto* text = new TextEffect("+5s!", Vector2(200, 150), 1.0f, scene.get(), 32, 12.0f, gold);
    // Copied because the name is still looked up after the effect has been deleted.
    std::string textName = text->getTextName();
    EXPECT_EQ(textName.rfind("text_", 0), 0u);
    TextInfo const* style = TextManager::getSingleton().getTextInfo(textName);
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->text, "+5s!");
    EXPECT_EQ(style->color, gold);
    EXPECT_EQ(style->box, Vector2(128, 32));
    EXPECT_FALSE(style->centred);
    EXPECT_EQ(blocks.last.size, 31);  // the font size less the default size unit
    INodeRenderable* node = scene->getTextNode(textName);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getSize(), Vector2(40, 20));
    // Half of the 40x20 node is taken off the point: 200 - 20 and 150 - 10.
    EXPECT_EQ(node->getPosition(), Vector2(180, 140));  // centred on the point
    EXPECT_EQ(node->getDepth(), 2.5f);
    EXPECT_EQ(node->getRotation(), 12.0f);
    effects().addEffect(text);

    for (int i = 0; i < 15; ++i) update();
    // 15 of 30 frames give b = 0.5, and 0.5 to the fourth power is 0.0625, so the text is still
    // almost opaque at half time.
    EXPECT_NEAR(node->getAlpha(), 1 - 0.0625f, 1e-3);  // b = 0.5
    for (int i = 0; i < 14; ++i) update();
    // After 29 updates, about 0.97 s, the text must still be there.
    EXPECT_TRUE(scene->getTextNode(textName));
    // Thirty steps add up to 1 s only to round-off, so the 31st update makes the end certain.
    update(), update();
    EXPECT_EQ(scene->getTextNode(textName), nullptr);
    EXPECT_EQ(TextManager::getSingleton().getTextInfo(textName), nullptr);
}

// A duration at or below 0 ends at the first update instead of dividing by it.
TEST_F(FeedbackEffectsTest, NonPositiveDurationsEndAtTheFirstUpdate) {
    for (float duration : {0.0f, -2.0f}) {
        SCOPED_TRACE(duration);
        auto* text = new TextEffect("x", Vector2(50, 50), duration, scene.get(), 20, 0, Color());
        std::string textName = text->getTextName(), name = text->getName();
        effects().addEffect(text);
        Entity* icon = scene->addEntity("icon", "thing", Vector2(10, 10), Vector2(30, 30), 1);
        effects().addEffect(new EatTimeCoinEffect("TimeIconEffect", icon, 0.2f, duration));
        update();
        EXPECT_FALSE(effects().hasEffect(name));
        EXPECT_FALSE(effects().hasEffect("TimeIconEffect"));
        EXPECT_EQ(scene->getTextNode(textName), nullptr);
        // The icon belongs to the scene and outlives the effect, which has to leave its size and
        // place as they were.
        EXPECT_EQ(icon->getSize(), Vector2(30, 30));
        EXPECT_EQ(icon->getPosition(), Vector2(10, 10));
        // Frees the name for the next duration in the loop.
        scene->removeEntity("icon");
    }
}

TEST_F(FeedbackEffectsTest, HudPulseReachesItsPeakAtHalfTimeAndComesBack) {
    // A negative amplitude shrinks the icon, to 0.8 of its size at the peak instead of 1.2.
    for (float amplitude : {0.2f, -0.2f}) {
        SCOPED_TRACE(amplitude);
        Entity* icon = scene->addEntity("icon", "thing", Vector2(380, 290), Vector2(40, 20), 1);
        ASSERT_TRUE(effects().addEffect(new EatTimeCoinEffect("CoinIconEffect", icon, amplitude, 1.0f)));
        float peak = 1;
        // Stops one update short of the full second, so the effect is still registered after the
        // loop.
        for (int i = 0; i < 29; ++i) {
            update();
            float f = icon->getSize().x / 40;
            ASSERT_NEAR(icon->getSize().y / 20, f, 1e-4);
            // Scaling keeps the centre, 380 + 20 and 290 + 10, so the corner has to move as the
            // size changes.
            ASSERT_NEAR(centreOf(*icon).x, 400, 1e-3);
            ASSERT_NEAR(centreOf(*icon).y, 300, 1e-3);
            if (i == 14) {
                EXPECT_NEAR(f, 1 + amplitude, 1e-3);  // 0.5 s
            }
            if (i == 26) {
                // The way back is linear: 0.1 s of the 0.5 s half is left, so a fifth of the
                // amplitude remains, 1.04 or 0.96.
                EXPECT_NEAR(f, 1 + 0.2f * amplitude, 1e-3);  // 0.9 s: on its way back
            }
            // The extreme lies above 1 for a positive amplitude and below it for a negative one.
            peak = amplitude > 0 ? std::max(peak, f) : std::min(peak, f);
        }
        EXPECT_NEAR(peak, 1 + amplitude, 1e-3);
        EXPECT_TRUE(effects().hasEffect("CoinIconEffect"));
        // Two updates, because round-off decides whether the 30th already counts as a full second.
        update(), update();
        EXPECT_FALSE(effects().hasEffect("CoinIconEffect"));
        // Exact values, so the end restores the stored size and position rather than the last
        // scaled ones.
        EXPECT_EQ(icon->getSize(), Vector2(40, 20));
        EXPECT_EQ(icon->getPosition(), Vector2(380, 290));
        scene->removeEntity("icon");
    }
}

}  // namespace
