/*
 * Runs the dirt effects of a level against a real world, scene and effect manager, advancing time
 * one fixed step per update. A click effect locks its object, plays the animation and at its end
 * removes the object and hands over to a splash, smoke, coins or time; thrown dirt falls first and
 * then does the same with a splash or smoke. The world's dirt list and heap count follow these
 * effects from construction to their end, so most checks compare them before and after. Finished
 * effects are deleted by the manager, which is why names, serials and positions are copied
 * beforehand and looked up later.
 */
#include "game/effects/DirtEffects.h"

#include <cmath>
#include <cstdio>
#include <set>

#include "game/effects/ObjectEffects.h"
#include "tests/game/effects/WorldEffectTestSupport.h"

using namespace Zem;
using ZemTest::kStep;
using ZemTest::near;

namespace {

class DirtEffectsTest : public ZemTest::WorldEffectsFixture {
protected:
    void SetUp() override {
        WorldEffectsFixture::SetUp();
        // With both factors at 1, durations are the plain ones; tests that need scaling set their
        // own value.
        record().m_dirtTimeFactor = 1;
        record().m_dirtCharFactor = 1;
    }
    // The name the next text style will take.
    static std::string nextTextName() {
        // Asking for a name uses one up, so the next style gets the number after it. Call this
        // right before the code under test, since any text made in between would take the name.
        int n = 0;
        std::sscanf(generateTextName(), "text_%d", &n);
        return createStringFromFormat("text_%d", n + 1);
    }
    // Frames until the effect of that name is gone.
    int runUntilGone(std::string const& name, int limit = 2000) {
        // The effect is looked up by name because its pointer dangles once the manager has deleted
        // it. A result equal to the limit means that it never ended.
        int n = 0;
        while (effects().hasEffect(name) && n < limit) update(), ++n;
        return n;
    }
};

// A tapped heap grows while its half-second burst plays, then leaves a 30 s splash whose
// alpha is 0.75 at 15 s; both count as dirt while they live.
TEST_F(DirtEffectsTest, HeapBurstsIntoASplashThatFadesOverThirtySeconds) {
    World& w = playWorld(0);
    PicObject* heap = place(w, PIC_OBJ_SHIT, 0);
    ASSERT_NE(heap, nullptr);
    // The heap is gone by the end of the burst, so its serial is what tells whether the world
    // still holds it.
    const int serial = heap->m_serial;
    Entity* image = heap->m_entity;
    const float w0 = image->getSize().x;
    const Vector2 c0 = centreOf(*image);
    auto* click = new ShitClickEffect(heap);
    EXPECT_TRUE(w._isObjLocked(heap));
    EXPECT_TRUE(isDirt(w, click));
    EXPECT_NEAR(image->getState().frameInterval, 0.1f, 1e-6);
    std::string name = add(click)->getName();
    update();
    // The width grows by 200 a second, about 6.7 per step, and the height takes the same value
    // while the centre stays put.
    EXPECT_NEAR(image->getSize().x, w0 + 200 * kStep, 1e-3);
    EXPECT_EQ(image->getSize().y, image->getSize().x);
    EXPECT_NEAR(centreOf(*image).x, c0.x, 1e-3);
    // The update made above counts as the first frame of the burst.
    int frames = 1 + runUntilGone(name);
    EXPECT_NEAR(frames, 15, 1);  // five frames at 0.1 s
    EXPECT_FALSE(hasSerial(w, serial));
    ASSERT_EQ(w.m_dirts.size(), 1u);
    auto* splash = dynamic_cast<ShitEffect*>(w.m_dirts[0]);
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(w.m_dirtHeaps, 1);
    // Centred within 10 of the heap's centre, 280 to 300 square, turned, at depth 2.
    Entity* e = splash->getHeap();
    EXPECT_EQ(e->getDefinition(), EntityInfoManager::getSingleton().getEntityInfo("Shit_Effect_1"));
    EXPECT_LE(std::fabs(splash->getCentre().x - c0.x), 10.0f);
    EXPECT_LE(std::fabs(splash->getCentre().y - c0.y), 10.0f);
    EXPECT_GE(e->getSize().x, 280.0f);
    EXPECT_LT(e->getSize().x, 300.0f);
    EXPECT_EQ(e->getSize().y, e->getSize().x);
    EXPECT_EQ(e->getDepth(), 2.0f);
    EXPECT_FALSE(e->isScreenFixed());

    std::string splashName = splash->getName(), heapName = e->getName();
    for (int i = 0; i < 450; ++i) update();
    EXPECT_NEAR(e->getAlpha(), 0.75f, 2e-3);
    int rest = runUntilGone(splashName);
    // 30 s at 30 steps a second make 900 updates; one step of slack covers the rounding of the
    // summed time.
    EXPECT_NEAR(450 + rest, 900, 1);
    EXPECT_EQ(w.m_dirtHeaps, 0);
    EXPECT_TRUE(w.m_dirts.empty());
    EXPECT_EQ(scene->getEntity(heapName), nullptr);
}

// The splash is drawn in field coordinates at its place, at its alpha.
TEST_F(DirtEffectsTest, SplashDrawsAtItsPlaceInTheField) {
    World& w = playWorld(0);
    // The interface is hidden so that the sampled pixels show nothing but the splash or the
    // cleared background.
    w._hideAllUI();
    // A shifted camera makes field and screen coordinates differ, so a splash drawn without the
    // camera offset would miss the sampled points.
    scene->getCamera().setPosition(Vector2(100, 0));
    auto* splash = new ShitEffect(&w, Vector2(300, 150), 2.0f);
    add(splash);
    Vector2 c = splash->getCentre() - scene->getCamera().getOrigin();  // on the screen
    for (int i = 0; i < 30; ++i) update();  // half time: alpha 0.75
    clear();
    scene->render();
    // A full red of 255 at alpha 0.75 over black gives 191.
    EXPECT_TRUE(near(at(int(c.x), int(c.y)), {191, 0, 0}, 4));
    // The square is at least 280 wide, so a circle of radius 140 about its centre is covered at
    // any angle; this point lies 130 out and the next about 131.5.
    EXPECT_TRUE(near(at(int(c.x) + 130, int(c.y)), {191, 0, 0}, 4));  // inside at any turn
    EXPECT_TRUE(near(at(int(c.x) - 130, int(c.y) + 20), {191, 0, 0}, 4));
    // The half diagonal of a square just under 300 wide is about 212, so 225 is beyond its corners
    // however it is turned.
    EXPECT_TRUE(near(at(int(c.x) + 225, int(c.y)), {0, 0, 0}, 4));  // outside at any turn
    EXPECT_TRUE(near(at(int(c.x) - 225, int(c.y)), {0, 0, 0}, 4));
}

TEST_F(DirtEffectsTest, BombFizzesThenSmokesOrWinsATreasureLevel) {
    for (int levelType : {0, 1}) {
        SCOPED_TRACE(levelType);
        World& w = playWorld(levelType);
        PicObject* bomb = place(w, PIC_OBJ_BOMB, 0);
        ASSERT_NE(bomb, nullptr);
        const int serial = bomb->m_serial;
        const Vector2 c = bomb->getCenter();
        // Reading the sounds also empties the record, so the next call reports just what came
        // after this point.
        sounds();
        auto* click = new BombClickEffect(bomb);
        EXPECT_EQ(sounds(), (std::vector<int>{110}));
        // In a treasure level a bomb is not dirt: its end wins the level and leaves no smoke.
        EXPECT_EQ(isDirt(w, click), levelType == 0);
        std::string name = add(click)->getName();
        int frames = runUntilGone(name);
        // A frame of 0.25 s is 7.5 steps, and a frame can change only on a whole step, so each one
        // takes 8.
        EXPECT_EQ(frames, 40);  // five frames of 8 steps (0.25 s)
        EXPECT_FALSE(hasSerial(w, serial));
        if (levelType == 0) {
            EXPECT_EQ(sounds(), (std::vector<int>{-110, 111}));
            ASSERT_EQ(w.m_dirts.size(), 1u);
            auto* smoke = dynamic_cast<ExplodeSmokeEffect*>(w.m_dirts[0]);
            ASSERT_NE(smoke, nullptr);
            EXPECT_FLOAT_EQ(smoke->getSpeed(), 320.0f / 30.0f);  // 30 s of smoke
            ASSERT_EQ(smoke->getPuffs().size(), 6u);
            EXPECT_NEAR(centreOf(*smoke->getPuffs()[0].entity).x, c.x, 1e-3);
            EXPECT_EQ(w.m_mode, LEVEL_PLAY);
        } else {
            EXPECT_EQ(sounds(), (std::vector<int>{-110, 111}));
            EXPECT_TRUE(w.m_dirts.empty());
            EXPECT_EQ(w.m_mode, LEVEL_WIN);
            EXPECT_EQ(effects().size(), 0u);
        }
        // Smoke from this pass must be gone before the next world is set up.
        effects().clearEffects();
    }
}

// An animation that cannot play (not in the definition, or without frames) counts as
// finished at once: the heap still splashes, the bomb smokes, the box opens.
TEST_F(DirtEffectsTest, ClickEffectsWhoseAnimationCannotPlayEndAtOnce) {
    for (int frames : {-1, 0}) {
        SCOPED_TRACE(frames);
        explosions(frames, frames, frames);
        World& w = playWorld(0);
        // No coins can come out of the box, which leaves a splash, smoke or time.
        record().m_boxCoinChance = 0;
        struct Kind {
            PicObjType type;
            int cell;
        };
        for (Kind k : {Kind{PIC_OBJ_SHIT, 0}, Kind{PIC_OBJ_BOMB, 4}, Kind{PIC_OBJ_BOX, 8}}) {
            SCOPED_TRACE(k.type);
            PicObject* obj = place(w, k.type, k.cell);
            ASSERT_NE(obj, nullptr);
            const int serial = obj->m_serial;
            // The three classes are unrelated pointer types to the conditional operator, so each
            // branch is cast to the common base.
            IEffect* e = k.type == PIC_OBJ_SHIT   ? static_cast<IEffect*>(new ShitClickEffect(obj))
                         : k.type == PIC_OBJ_BOMB ? static_cast<IEffect*>(new BombClickEffect(obj))
                                                  : static_cast<IEffect*>(new BoxClickEffect(obj));
            // Heap and bomb clicks are listed as dirt from their construction, so the effect
            // itself is taken off the count. For the bomb the list holds the earlier splash and
            // the click, 2 - 1 = 1, and after the update the splash and the smoke, 2 = 1 + 1.
            const std::size_t dirtsBefore = w.m_dirts.size() - (isDirt(w, e) ? 1 : 0);
            std::string name = add(e)->getName();
            update();
            EXPECT_FALSE(effects().hasEffect(name));
            EXPECT_FALSE(hasSerial(w, serial));
            // The heap leaves its splash, the bomb its smoke (the box's content varies).
            if (k.type != PIC_OBJ_BOX) {
                EXPECT_EQ(w.m_dirts.size(), dirtsBefore + 1);
            }
        }
        effects().clearEffects();
        EXPECT_TRUE(w.m_dirts.empty());
        EXPECT_EQ(w.m_dirtHeaps, 0);
    }
}

// The clean skill removes every dirt effect through the effect manager: each runs its own
// end (a bursting heap still takes its object out), and nothing is left behind.
TEST_F(DirtEffectsTest, CleaningRemovesEveryDirtEffectWithItsEnd) {
    World& w = playWorld(0);
    PicObject* heap = place(w, PIC_OBJ_SHIT, 0);
    PicObject* bomb = place(w, PIC_OBJ_BOMB, 4);
    ASSERT_TRUE(heap && bomb);
    const int heapSerial = heap->m_serial, bombSerial = bomb->m_serial;
    add(new ShitClickEffect(heap));
    add(new BombClickEffect(bomb));
    auto* splash = new ShitEffect(&w, Vector2(300, 100), 30);
    std::string splashEntity = splash->getHeap()->getName();
    add(splash);
    auto* smoke = new ExplodeSmokeEffect(Vector2(200, 100), &w, 30, 6);
    // The puff's name is copied now because the smoke and its puffs are deleted by the cleaning.
    std::string puff = smoke->getPuffs()[3].name;
    add(smoke);
    update();
    // Both bursts, the splash and the smoke are listed, but only the splash counts as a heap.
    ASSERT_EQ(w.m_dirts.size(), 4u);
    EXPECT_EQ(w.m_dirtHeaps, 1);
    w.clearDirts();
    EXPECT_TRUE(w.m_dirts.empty());
    EXPECT_EQ(w.m_dirtHeaps, 0);
    // The ends of the two bursts take their objects out, yet no new splash or smoke survives the
    // cleaning.
    EXPECT_EQ(effects().size(), 0u);
    EXPECT_FALSE(hasSerial(w, heapSerial));
    EXPECT_FALSE(hasSerial(w, bombSerial));
    EXPECT_EQ(scene->getEntity(splashEntity), nullptr);
    EXPECT_EQ(scene->getEntity(puff), nullptr);
}

// A dirt skill factor of 0 (skill level 10) gives splashes and smoke of no duration: they
// end at the first update instead of dividing by it.
TEST_F(DirtEffectsTest, DirtOfNoDurationEndsAtTheFirstUpdate) {
    World& w = playWorld(0);
    for (float d : {0.0f, -1.0f}) {
        SCOPED_TRACE(d);
        std::string splash = add(new ShitEffect(&w, Vector2(100, 100), d))->getName();
        auto* smoke = new ExplodeSmokeEffect(Vector2(100, 100), &w, d, 6);
        // Speed is normally 320 divided by the duration; without a positive duration it stays 0.
        EXPECT_EQ(smoke->getSpeed(), 0.0f);
        std::string smokeName = add(smoke)->getName();
        update();
        EXPECT_FALSE(effects().hasEffect(splash));
        EXPECT_FALSE(effects().hasEffect(smokeName));
        EXPECT_TRUE(w.m_dirts.empty());
        EXPECT_EQ(w.m_dirtHeaps, 0);
    }
}

TEST_F(DirtEffectsTest, SmokePuffsSpreadGrowToTheCapAndFadeLaterPuffsLast) {
    World& w = playWorld(0);
    const Vector2 point(240, 160);
    sounds();
    auto* smoke = new ExplodeSmokeEffect(point, &w, 2.0f, 6);
    EXPECT_EQ(sounds(), (std::vector<int>{111}));
    EXPECT_TRUE(isDirt(w, smoke));
    const float v = 320.0f / 2.0f;
    // This refers into the smoke effect and is valid only until that effect ends.
    auto const& puffs = smoke->getPuffs();
    ASSERT_EQ(puffs.size(), 6u);
    for (std::size_t i = 0; i < puffs.size(); ++i) {
        SCOPED_TRACE(i);
        ExplodeSmokeEffect::Puff const& p = puffs[i];
        EXPECT_EQ(p.entity->getDefinition(), EntityInfoManager::getSingleton().getEntityInfo("BombSmoke"));
        EXPECT_EQ(p.entity->getDepth(), 3.0f);
        EXPECT_NEAR(centreOf(*p.entity).x, point.x, 1e-3);
        EXPECT_NEAR(centreOf(*p.entity).y, point.y, 1e-3);
        float size = p.entity->getSize().x;
        EXPECT_GE(size, 3.2f);
        EXPECT_LT(size, 4.8f);
        // Growth v (1 + 0.1 u) 2.8 with the u of the size (1 + 0.5 u) 3.2.
        float u = (size / 3.2f - 1) / 0.5f;
        EXPECT_NEAR(p.growth, v * (1 + 0.1f * u) * 2.8f, 1e-2);
        EXPECT_TRUE(p.spin == 80.0f || p.spin == -80.0f);
        // The first puff stays in the middle while the others fly out around it.
        if (i == 0) {
            EXPECT_EQ(p.velocity, Vector2(0, 0));
            continue;
        }
        float speed = std::sqrt(p.velocity.x * p.velocity.x + p.velocity.y * p.velocity.y);
        EXPECT_NEAR(speed, v * (1 + 0.1f * u), 1e-2);
        float deg = std::atan2(p.velocity.y, p.velocity.x) * 180.0f / 3.1415926f;
        // Puff i heads for 60 x i degrees, give or take 60. Adding 540 keeps the argument of fmod
        // positive, and taking 180 off afterwards centres the result on 0. Puff 5 at -50 degrees
        // gives -50 - 300 + 540 = 190, less 180 is 10: it is 10 degrees off its direction of 300.
        float off = std::fmod(deg - 60.0f * i + 540.0f, 360.0f) - 180.0f;  // -180 ... 180
        EXPECT_GE(off, -60.0f - 1e-3);
        EXPECT_LT(off, 60.0f + 1e-3);
    }
    std::string name = add(smoke)->getName();
    std::vector<float> size0;
    // An update moves the puffs by the time passed before it, so frame 31 of 60 works with a
    // progress of 30 / 60 = 0.5.
    for (int frame = 1; frame <= 31; ++frame) {
        std::vector<float> before;
        std::vector<Vector2> centres;
        for (auto const& p : puffs) before.push_back(p.entity->getSize().x), centres.push_back(centreOf(*p.entity));
        update();
        // Frame 22 works with 21 / 60 = 0.35, already past the third where the first puff stops
        // growing.
        if (frame >= 22) size0.push_back(puffs[0].entity->getSize().x);
        if (frame == 31) {
            // Moved with b = 0.5: progress 0.5, 0.25, 0.0625, 0.0039, ...
            float b = 0.5f;
            // Each puff uses the square of the previous one's progress, so later puffs lag behind,
            // yet all reach 1 together when the time is up.
            for (std::size_t i = 0; i < puffs.size(); ++i, b *= b) {
                SCOPED_TRACE(i);
                EXPECT_NEAR(puffs[i].entity->getAlpha(), 1 - b * b * b * b, 1e-4);
                // Motion and growth slow down by the square of 1 - 3b and stop at b = 1/3. At 0.5
                // the first puff has stopped; the second, at 0.25, still moves at 0.25 x 0.25 =
                // 0.0625 of its speed. Without the test for k > 0, squaring would set stopped
                // puffs moving again.
                float k = 1 - 3 * b;
                float c = k > 0 ? k * k : 0;
                EXPECT_NEAR(puffs[i].entity->getSize().x, std::min(256.0f, before[i] + c * puffs[i].growth * kStep),
                            1e-2);
                Vector2 moved = centreOf(*puffs[i].entity) - centres[i];
                EXPECT_NEAR(moved.x, puffs[i].velocity.x * c * kStep, 1e-3);
                EXPECT_NEAR(moved.y, puffs[i].velocity.y * c * kStep, 1e-3);
            }
        }
    }
    // The first puff stopped growing once a third of the time had passed and never moves.
    for (float s : size0) EXPECT_EQ(s, size0[0]);
    EXPECT_NEAR(centreOf(*puffs[0].entity).x, point.x, 1e-3);
    EXPECT_NEAR(centreOf(*puffs[0].entity).y, point.y, 1e-3);
    // Names are copied out before the run to the end, which destroys the puffs.
    std::vector<std::string> puffNames;
    for (auto const& p : puffs) puffNames.push_back(p.name);
    int rest = runUntilGone(name);
    EXPECT_NEAR(31 + rest, 60, 1);
    EXPECT_TRUE(w.m_dirts.empty());
    for (auto const& n : puffNames) EXPECT_EQ(scene->getEntity(n), nullptr);
}

TEST_F(DirtEffectsTest, PuffSizesStopAt256) {
    World& w = playWorld(0);
    auto* smoke = new ExplodeSmokeEffect(Vector2(240, 160), &w, 0.5f, 6);
    add(smoke);
    float largest = 0;
    // The smoke lasts 15 updates; stopping after 14 keeps it alive while its puffs are read.
    // Growth is at least 640 x 2.8 = 1792 a second, enough to reach the cap in that time.
    for (int frame = 0; frame < 14; ++frame) {
        update();
        for (auto const& p : smoke->getPuffs()) {
            ASSERT_LE(p.entity->getSize().x, 256.0f);
            largest = std::max(largest, p.entity->getSize().x);
        }
    }
    EXPECT_EQ(largest, 256.0f);
}

// The draws of a box: one uniform against the coin chance, then one for the other kinds
// (never time in a treasure level).
TEST_F(DirtEffectsTest, BoxOddsWithFixedRandomNumbers) {
    World& normal = playWorld(0);
    // The two draws are taken here in the order in which the box makes them, so the expected kind
    // can be worked out from the same seed.
    srand48(11);
    const float u0 = static_cast<float>(lrand48() / 2147483648.0);
    const long r1 = lrand48();
    struct Case {
        const char* what;
        int levelType;
        float chance;
        int kind;
    } cases[] = {{"chance above the draw", 0, u0 + 1e-4f, 0},
                 {"chance below the draw", 0, u0 - 1e-4f, 1 + int(r1 % 3)},
                 {"treasure, below", 1, u0 - 1e-4f, 1 + int(r1 % 2)}};
    for (Case c : cases) {
        SCOPED_TRACE(c.what);
        normal.m_levelType = c.levelType;
        record().m_boxCoinChance = c.chance;
        // Each case starts from the same seed, so its first draw is u0 again and a chance 0.0001
        // above or below it decides between coins and the rest.
        srand48(11);
        EXPECT_EQ(BoxClickEffect::drawItemType(&normal), c.kind);
    }
    struct Spread {
        const char* what;
        int levelType;
        float chance;
        std::set<int> kinds;
    } spreads[] = {{"always coins", 0, 1, {0}}, {"normal level", 0, 0, {1, 2, 3}}, {"treasure level", 1, 0, {1, 2}}};
    for (Spread const& s : spreads) {
        SCOPED_TRACE(s.what);
        normal.m_levelType = s.levelType;
        record().m_boxCoinChance = s.chance;
        std::set<int> seen;
        for (int i = 0; i < 300; ++i) seen.insert(BoxClickEffect::drawItemType(&normal));
        EXPECT_EQ(seen, s.kinds);
    }
}

// What an opened box hands out, at the box's centre; the box's own click sound is the
// object's, so the effect plays none when it starts.
TEST_F(DirtEffectsTest, BoxHandsOutItsContentWhenOpen) {
    // The fraction is dropped: 3.7 is shown and paid out as 3.
    record().m_coinObjValue = 3.7f;
    record().m_dirtCharFactor = 0.5f;
    record().m_boxCoinChance = 0.3f;
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kind);
        World& w = playWorld(0);
        long seed = 1;
        // Seeds are tried until one draws the wanted kind, so each content is tested without
        // forcing it from outside.
        for (;; ++seed) {
            srand48(seed);
            if (BoxClickEffect::drawItemType(&w) == kind) break;
        }
        PicObject* box = place(w, PIC_OBJ_BOX, 0);
        ASSERT_NE(box, nullptr);
        const int serial = box->m_serial;
        const int coins = w.m_coinsGot;
        const float time = w.m_timeLeft;
        sounds();
        // The expected name is fetched after the world and the box are set up, so that the amount
        // is the next text made.
        const std::string amountText = nextTextName();
        // The seed is set again right before the constructor, because that is where the kind is
        // drawn and any earlier draw would change it.
        srand48(seed);
        auto* open = new BoxClickEffect(box);
        EXPECT_EQ(open->getKind(), kind);
        EXPECT_TRUE(sounds().empty());
        EXPECT_FALSE(isDirt(w, open));
        EXPECT_TRUE(w._isObjLocked(box));
        std::string name = add(open)->getName();
        EXPECT_EQ(runUntilGone(name), 32);  // four frames of 8 steps (0.25 s)
        EXPECT_FALSE(hasSerial(w, serial));
        // Coins and time show their amount where the box was.
        TextInfo const* amount = TextManager::getSingleton().getTextInfo(amountText);
        const char* shown = kind == 0 ? "+3 coins!" : kind == 3 ? "+15s!" : nullptr;
        if (shown) {
            ASSERT_NE(amount, nullptr);
            EXPECT_EQ(amount->text, shown);
        } else {
            EXPECT_EQ(amount, nullptr);
        }
        std::vector<int> heard = sounds();
        switch (kind) {
            case 0:
            case 3:
                EXPECT_EQ(heard, (std::vector<int>{107}));
                EXPECT_TRUE(w.m_dirts.empty());
                // The amount is credited only when its flight ends, so 4 s are run before the
                // totals are read. The time must then be exactly 15 more, so these updates do not
                // run the level clock down.
                for (int i = 0; i < 120; ++i) update();  // the flight arrives
                EXPECT_EQ(w.m_coinsGot, coins + (kind == 0 ? 3 : 0));
                EXPECT_FLOAT_EQ(w.m_timeLeft, time + (kind == 3 ? 15.0f : 0.0f));
                break;
            case 1: {
                EXPECT_EQ(heard, (std::vector<int>{108}));
                ASSERT_EQ(w.m_dirts.size(), 1u);
                EXPECT_EQ(w.m_dirtHeaps, 1);
                std::string splash = w.m_dirts[0]->getName();
                EXPECT_NEAR(runUntilGone(splash), 450, 1);  // 30 x 0.5 s
                break;
            }
            case 2:
                EXPECT_EQ(heard, (std::vector<int>{111}));
                ASSERT_EQ(w.m_dirts.size(), 1u);
                EXPECT_NE(dynamic_cast<ExplodeSmokeEffect*>(w.m_dirts[0]), nullptr);
                break;
        }
        effects().clearEffects();
    }
}

TEST_F(DirtEffectsTest, ThrownDirtFallsShrinkingAndBurstsWhereItLands) {
    struct Case {
        DirtType type;
        int bg;
        float height;
    } cases[] = {{DIRT_BOMB, 1, 170}, {DIRT_SHIT, 2, 128}};
    for (Case c : cases) {
        SCOPED_TRACE(c.type);
        World& w = playWorld(0, 960, 240);
        w.m_bgIndex = c.bg;
        // Halving this factor shortens the splash but not the smoke, which shows that each kind of
        // dirt has its own factor.
        record().m_dirtCharFactor = 0.5f;
        scene->getCamera().setPosition(Vector2(300, 0));
        auto* thrown = new ThrowDirtEffect(c.type, &w, 10.0f);
        Entity* e = thrown->getFalling();
        std::string entityName = e->getName();
        EXPECT_EQ(e->getDefinition(),
                  EntityInfoManager::getSingleton().getEntityInfo(createStringFromFormat("P1_%d", c.bg == 2 ? 2 : 1)));
        EXPECT_TRUE(e->isScreenFixed());
        EXPECT_FLOAT_EQ(e->getDepth(), 1.9f);
        EXPECT_EQ(e->getSize(), Vector2(128, c.height));
        EXPECT_EQ(centreOf(*e), Vector2(240, 320));
        EXPECT_TRUE(e->isStill());
        std::string name = add(thrown)->getName();
        // The picture falls from 320 to 160 in a third of a second, 16 per step, so it is still in
        // the air after nine.
        for (int i = 0; i < 9; ++i) update();
        EXPECT_EQ(thrown->getPhase(), 0);
        update();
        // A third of a second: at the middle, half as wide.
        EXPECT_NEAR(centreOf(*e).y, 160, 0.01);
        EXPECT_NEAR(e->getSize().x, 64, 0.01);
        // The picture keeps its proportions as it shrinks: at a width of 64 a height of 170 has
        // become 85.
        EXPECT_NEAR(e->getSize().y, 64 * c.height / 128, 0.01);
        // The summed steps can fall just short of a third of a second, in which case the landing
        // comes one update later.
        if (thrown->getPhase() == 0) update();
        EXPECT_EQ(thrown->getPhase(), 1);
        EXPECT_FALSE(e->isStill());
        // The falling picture is fixed to the screen, but splash and smoke live in the field, so
        // the camera origin is added. This has to be read before the effect ends and its picture
        // is deleted.
        const Vector2 landing = centreOf(*e) + scene->getCamera().getOrigin();
        EXPECT_TRUE(w.m_dirts.empty());  // not dirt while it falls
        runUntilGone(name);
        EXPECT_EQ(scene->getEntity(entityName), nullptr);
        ASSERT_EQ(w.m_dirts.size(), 1u);
        if (c.type == DIRT_BOMB) {
            auto* smoke = dynamic_cast<ExplodeSmokeEffect*>(w.m_dirts[0]);
            ASSERT_NE(smoke, nullptr);
            EXPECT_FLOAT_EQ(smoke->getSpeed(), 320.0f / 10.0f);  // strength 10 x factor 1
            EXPECT_NEAR(centreOf(*smoke->getPuffs()[0].entity).x, landing.x, 1e-3);
        } else {
            auto* splash = dynamic_cast<ShitEffect*>(w.m_dirts[0]);
            ASSERT_NE(splash, nullptr);
            EXPECT_LE(std::fabs(splash->getCentre().x - landing.x), 10.0f);
            EXPECT_NEAR(runUntilGone(splash->getName()), 150, 1);  // 10 x 0.5 s
        }
        effects().clearEffects();
    }
}

}  // namespace
