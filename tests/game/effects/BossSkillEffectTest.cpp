#include "game/effects/BossSkillEffect.h"

#include <algorithm>

#include "tests/game/effects/WorldEffectTestSupport.h"

using namespace Zem;
using ZemTest::kStep;

namespace {

class BossSkillEffectTest : public ZemTest::WorldEffectsFixture {
protected:
    Entity* face(std::string const& name) {
        Entity* e = scene->addEntity(name, "Coin", Vector2(0, 0), Vector2(80, 60), 5);
        e->setVisible(false);
        return e;
    }
};

// Two attackers at the same moment stack their faces at 30 and 110; each slides in, swings
// six times in the band 30 +- 3 (the upper one glides down to it first), throws, slides out.
TEST_F(BossSkillEffectTest, FacesStackSwingInTheBandAndLeave) {
    World& w = playWorld(5);
    Entity* fa = face("faceA");
    Entity* fb = face("faceB");
    sounds();
    auto* a = new BossSkillEffect(fa, &w, DIRT_SHIT, 10.7f, 0, true);
    auto* b = new BossSkillEffect(fb, &w, DIRT_BOMB, 3, 1, false);
    EXPECT_EQ(sounds(), (std::vector<int>{153, 153}));
    EXPECT_EQ(BossSkillEffect::s_posId, 2);
    EXPECT_EQ(BossSkillEffect::instance[0], a);
    EXPECT_EQ(BossSkillEffect::instance[1], b);
    EXPECT_EQ(fa->getPosition(), Vector2(480, 30));
    EXPECT_EQ(fb->getPosition(), Vector2(480, 110));
    EXPECT_TRUE(fa->isVisible() && fb->isVisible());
    EXPECT_TRUE(fa->isScreenFixed() && fb->isScreenFixed());
    std::string nameA = add(a)->getName(), nameB = add(b)->getName();

    // In until the face is wholly on the screen: 80 at 200 a second.
    int frames = 0;
    while (a->getStage() == 1 && frames < 100) update(), ++frames;
    EXPECT_EQ(frames, 13);
    EXPECT_NEAR(fa->getPosition().x, 480 - 200 * 13 * kStep, 1e-3);

    const float step = 50 * kStep;
    float loA = 1e9f, hiA = -1e9f;
    float bAtSixth = 0;
    int swingsB = b->getSwings();
    // The lower face ends long before the upper one has glided down (a is deleted then).
    while (b->getStage() <= 2 && frames < 1000) {
        update(), ++frames;
        if (effects().hasEffect(nameA) && a->getStage() == 2)
            loA = std::min(loA, fa->getPosition().y), hiA = std::max(hiA, fa->getPosition().y);
        if (b->getSwings() != swingsB) {
            swingsB = b->getSwings();
            if (swingsB == 6) bAtSixth = fb->getPosition().y;
        }
    }
    EXPECT_GE(loA, 27 - step - 1e-3);
    EXPECT_LE(hiA, 33 + step + 1e-3);
    EXPECT_LT(loA, 27.0f);
    EXPECT_GT(hiA, 33.0f);
    ASSERT_TRUE(effects().hasEffect(nameB));
    EXPECT_EQ(b->getStage(), 3);
    EXPECT_GE(bAtSixth, 27 - step - 1e-3);
    EXPECT_LE(bAtSixth, 33 + step + 1e-3);
    // The upper face glided 80 down at the swing speed first.
    EXPECT_GT(frames, 13 + 80 / step);

    while ((effects().hasEffect(nameA) || effects().hasEffect(nameB)) && frames < 2000) update(), ++frames;
    EXPECT_FALSE(effects().hasEffect(nameA));
    EXPECT_FALSE(effects().hasEffect(nameB));
    EXPECT_EQ(BossSkillEffect::s_posId, 0);
    EXPECT_EQ(BossSkillEffect::instance[0], nullptr);
    EXPECT_EQ(BossSkillEffect::instance[1], nullptr);
    // Kept faces are hidden for the next attack; the others leave the scene.
    ASSERT_EQ(scene->getEntity("faceA"), fa);
    EXPECT_FALSE(fa->isVisible());
    EXPECT_EQ(scene->getEntity("faceB"), nullptr);
}

// The slot is taken for the face's whole life: a world refuses a new attack meanwhile.
TEST_F(BossSkillEffectTest, SlotIsTakenWhileTheFaceIsOnScreen) {
    World& w = playWorld(2);
    std::string name = add(new BossSkillEffect(face("boss"), &w, DIRT_SHIT, 5, 0, true))->getName();
    int frames = 0;
    while (effects().hasEffect(name) && frames < 2000) {
        ASSERT_NE(BossSkillEffect::instance[0], nullptr);
        EXPECT_EQ(BossSkillEffect::instance[1], nullptr);
        update(), ++frames;
    }
    EXPECT_EQ(BossSkillEffect::instance[0], nullptr);
    // In 0.4 s, six swings of about 6 units at 50 a second, out in 0.4 s.
    EXPECT_NEAR(frames, 13 + 6 * 6 / (50 * kStep) + 13, 6);
}

}  // namespace
