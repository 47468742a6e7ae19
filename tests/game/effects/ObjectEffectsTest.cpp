/*
 * Steps fade, wrong-click and coin or hourglass flight effects on a small playfield and checks the
 * sizes, locks, counters and objects they leave behind. Tests build a world and construct an
 * effect on it, which already sets up what the effect shows; unless only that is of interest,
 * add() then hands the effect to the manager and updates run it until it ends. An update may
 * delete the effect or its object, so tests keep names and serial numbers to ask about them
 * afterwards.
 */
#include "game/effects/ObjectEffects.h"

#include <cmath>

#include "tests/game/effects/WorldEffectTestSupport.h"

using namespace Zem;
using ZemTest::kStep;

namespace {

class ObjectEffectsTest : public ZemTest::WorldEffectsFixture {
protected:
    // Entities of a definition added to the scene since `before` was taken.
    std::size_t newEntities(std::map<std::string, Entity*> const& before, char const* definition) const {
        EntityInfo const* want = EntityInfoManager::getSingleton().getEntityInfo(definition);
        std::size_t n = 0;
        // A name missing from `before` marks an entity as new. The definition is compared by
        // pointer, and the 15 x 15 size is part of the match, so a flight entity of another size
        // makes the callers' counts fail.
        for (auto const& e : scene->getEntities())
            if (!before.count(e.first) && e.second->getDefinition() == want && e.second->getSize() == Vector2(15, 15))
                ++n;
        return n;
    }
};

TEST_F(ObjectEffectsTest, FadeSpinsShrinksToAThirdAndRemovesTheObject) {
    World& w = playWorld(0);
    PicObject* obj = place(w, PIC_OBJ_NORMAL, 0);
    ASSERT_NE(obj, nullptr);
    Entity* image = obj->m_entity;
    // Known starting values make the results exact: after 29 of 30 steps the picture is 21.33 x
    // 16, turned by 261 degrees, and still centred on (100, 50).
    setSizeCentred(*image, Vector2(60, 45), Vector2(100, 50));
    image->setRotation(0);
    std::string name = add(new FadeObjEffect(obj, 1.0f))->getName();
    EXPECT_TRUE(w._isObjLocked(obj));

    for (int i = 0; i < 29; ++i) update();
    // 29 of 30 steps: 40 x 30 taken off over 1.5 durations, 270 degrees a second.
    EXPECT_NEAR(image->getSize().x, 60 - 40 * 29 / 30.0f, 1e-3);
    EXPECT_NEAR(image->getSize().y, 45 - 30 * 29 / 30.0f, 1e-3);
    EXPECT_NEAR(image->getRotation(), 270 * 29 / 30.0f, 1e-2);
    EXPECT_NEAR(image->getAlpha(), 1 / 30.0f, 1e-4);
    EXPECT_NEAR(centreOf(*image).x, 100, 1e-3);
    EXPECT_NEAR(centreOf(*image).y, 50, 1e-3);
    // Read while the object is alive; once the fade has ended, obj may point to freed memory.
    const int serial = obj->m_serial;
    EXPECT_TRUE(hasSerial(w, serial));
    // The 30th step should end the fade, but thirty float steps of a thirtieth can add up to just
    // under 1, so one more is allowed.
    update(), update();
    EXPECT_FALSE(effects().hasEffect(name));
    EXPECT_FALSE(hasSerial(w, serial));
}

TEST_F(ObjectEffectsTest, FadeOfNoDurationRemovesTheObjectAtTheFirstUpdate) {
    World& w = playWorld(0);
    for (auto [duration, cell] : {std::pair{0.0f, 0}, {-1.0f, 4}}) {
        SCOPED_TRACE(duration);
        PicObject* obj = place(w, PIC_OBJ_NORMAL, cell);
        ASSERT_NE(obj, nullptr);
        const int serial = obj->m_serial;
        add(new FadeObjEffect(obj, duration));
        update();
        EXPECT_FALSE(hasSerial(w, serial));
        EXPECT_EQ(effects().size(), 0u);
    }
}

TEST_F(ObjectEffectsTest, WrongCrossHoldsTheObjectForItsDuration) {
    World& w = playWorld(0);
    PicObject* obj = place(w, PIC_OBJ_NORMAL, 4);
    auto* wrong = new WrongClickEffect(obj, 0.5f);
    // The cross exists from construction. Its name is copied because the entity is gone by the
    // time the scene is asked for it again.
    Entity* cross = wrong->getCross();
    std::string crossName = cross->getName();
    EXPECT_EQ(crossName.rfind("effect_", 0), 0u);
    EXPECT_EQ(cross->getDefinition(), EntityInfoManager::getSingleton().getEntityInfo("UI/wrong.png"));
    EXPECT_EQ(cross->getSize(), Vector2(48, 48));
    EXPECT_EQ(cross->getDepth(), 10.0f);
    EXPECT_NEAR(centreOf(*cross).x, obj->getCenter().x, 1e-3);
    EXPECT_NEAR(centreOf(*cross).y, obj->getCenter().y, 1e-3);
    EXPECT_GE(cross->getRotation(), -30.0f);
    EXPECT_LT(cross->getRotation(), 30.0f);
    add(wrong);
    EXPECT_TRUE(w._isObjLocked(obj));
    for (int i = 0; i < 14; ++i) update();
    EXPECT_TRUE(w._isObjLocked(obj));
    // Half a second is 15 steps: the lock holds after 14, and the 16th absorbs float round-off.
    // Unlike a fade, this effect leaves the object in the world, so obj stays usable below.
    update(), update();
    EXPECT_FALSE(w._isObjLocked(obj));
    EXPECT_EQ(scene->getEntity(crossName), nullptr);
    EXPECT_TRUE(hasSerial(w, obj->m_serial));
}

TEST_F(ObjectEffectsTest, FlightsCarryUpToSixEntities) {
    World& w = playWorld(0);
    // The hourglass rows fit one per whole ten seconds, with at least 1 and at most 6: 15 gives 1
    // and 5 still gives 1. Coins fly one for one with the fraction dropped, so 6.9 gives 6 and 0.5
    // gives none.
    struct Case {
        float amount;
        bool coins;
        std::size_t flying;
    } cases[] = {{15, false, 1}, {60, false, 6}, {100, false, 6}, {5, false, 1}, {4, true, 4},
                 {6.9f, true, 6}, {7, true, 6}, {0.5f, true, 0}, {-3, true, 0}};
    for (Case c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << (c.coins ? " coins" : " s"));
        // `auto` makes a copy here, so entities added later do not slip into the snapshot.
        auto before = scene->getEntities();
        auto* fly = new CoinTimeFlyEffect(&w, Vector2(200, 100), c.amount, c.coins);
        EXPECT_EQ(fly->flying(), c.flying);
        EXPECT_EQ(newEntities(before, c.coins ? "Coin" : "Time"), c.flying);
        // This effect was never handed to the manager, so the test still owns it.
        delete fly;
    }
}

// Coins and seconds are credited only when the last entity has reached its counter, which
// follows the camera.
TEST_F(ObjectEffectsTest, FlightCreditsTheAmountWhenTheLastArrives) {
    World& w = playWorld(0);
    scene->getCamera().setPosition(Vector2(120, 0));
    for (bool coins : {true, false}) {
        SCOPED_TRACE(coins ? "coins" : "time");
        const int coinsBefore = w.m_coinsGot;
        const float timeBefore = w.m_timeLeft;
        auto* fly = new CoinTimeFlyEffect(&w, Vector2(200, 200), coins ? 4.0f : 30.0f, coins);
        std::string name = add(fly)->getName();
        // Taken before the first update, because the loop below runs until the effect is gone and
        // `fly` with it.
        std::size_t start = fly->flying();
        int frames = 0;
        // The cap turns a flight that never lands into a failure instead of a hang.
        while (effects().hasEffect(name) && frames < 300) {
            EXPECT_EQ(w.m_coinsGot, coinsBefore);
            EXPECT_EQ(w.m_timeLeft, timeBefore);
            update(), ++frames;
        }
        EXPECT_EQ(start, coins ? 4u : 3u);
        // 340 (coins) or 400 (time) units to the counter at 300 a second.
        EXPECT_NEAR(frames, coins ? 34 : 39, 3);
        EXPECT_EQ(w.m_coinsGot, coinsBefore + (coins ? 4 : 0));
        EXPECT_FLOAT_EQ(w.m_timeLeft, timeBefore + (coins ? 0.0f : 30.0f));
    }
}

// An entity that starts on its target has arrived, even in a frame of no time (the step
// towards it would divide by its distance of 0).
TEST_F(ObjectEffectsTest, FlightOfNoDistanceHasArrived) {
    World& w = playWorld(0);
    const float timeBefore = w.m_timeLeft;
    auto before = scene->getEntities();
    auto* fly = new CoinTimeFlyEffect(&w, Vector2(400, -10), 15.0f, false);
    ASSERT_EQ(fly->flying(), 1u);
    ASSERT_EQ(newEntities(before, "Time"), 1u);
    Entity* e = nullptr;
    for (auto const& kv : scene->getEntities())
        if (!before.count(kv.first)) e = kv.second;
    // Its target is the camera plus (x + r, -10): x the world's hourglass on the bar, r its
    // distance from the start point.
    float r = centreOf(*e).x - 400;
    setCentre(*e, scene->getCamera().getPosition() + Vector2(centreOf(*w.m_timeIcon).x + r, -10));
    std::string name = add(fly)->getName();
    effects().update(0.0f);
    EXPECT_FALSE(effects().hasEffect(name));
    EXPECT_FLOAT_EQ(w.m_timeLeft, timeBefore + 15);
}

// On a wide screen the HUD's counters sit further right: coins and hourglasses land on them.
TEST_F(ObjectEffectsTest, FlightsLandOnTheCountersOfAWideScreen) {
    host.add(HOST_GAME_LOGIC, "isWideScreen", "()Z", [](const HostArgs&) { return HostValue::ofBool(true); });
    // playWorld() would force the width back to 480, so the world is built by hand, after the host
    // has been told to report a wide screen.
    World& w = makeWorld(0, 960, 240);
    w._createUIs();
    w.m_mode = LEVEL_PLAY;
    ASSERT_EQ(w.m_screenWidth, 568);
    for (bool coins : {true, false}) {
        SCOPED_TRACE(coins ? "coins" : "time");
        auto before = scene->getEntities();
        auto* fly = new CoinTimeFlyEffect(&w, Vector2(400, -10), coins ? 1.0f : 15.0f, coins);
        ASSERT_EQ(fly->flying(), 1u);
        Entity* e = nullptr;
        for (auto const& kv : scene->getEntities())
            if (!before.count(kv.first)) e = kv.second;
        ASSERT_NE(e, nullptr);
        const float r = centreOf(*e).x - 400;
        Entity const* counter = coins ? w.m_coinIcon : w.m_timeIcon;
        setCentre(*e, scene->getCamera().getPosition() + Vector2(centreOf(*counter).x + r, -10));
        std::string name = add(fly)->getName();
        // No time passes, so the flight can end here only if its entity already sits on the
        // target; a counter expected at another x would leave the effect running.
        effects().update(0.0f);
        EXPECT_FALSE(effects().hasEffect(name)) << "not over the counter at x " << centreOf(*counter).x;
    }
}

TEST_F(ObjectEffectsTest, NoCoinsToFlyEndsAtOnceAndCreditsNothing) {
    World& w = playWorld(0);
    // All three amounts come to no coins: 0.5 loses its fraction and -3 is below zero. Both the
    // world's count and the record's purse must stay as they were.
    for (float amount : {0.0f, 0.5f, -3.0f}) {
        SCOPED_TRACE(amount);
        const int before = w.m_coinsGot;
        const int purse = record().m_coin;
        std::string name = add(new CoinTimeFlyEffect(&w, Vector2(10, 10), amount, true))->getName();
        update();
        EXPECT_FALSE(effects().hasEffect(name));
        EXPECT_EQ(w.m_coinsGot, before);
        EXPECT_EQ(record().m_coin, purse);
    }
}

}  // namespace
