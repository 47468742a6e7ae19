// What a tap on each kind of picture hands out, once its effects have run.
#include "tests/game/world/WorldTestSupport.h"

using namespace Zem;

namespace {

class PicObjectTest : public ZemTest::WorldFixture {
protected:
    static void settle(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 30) EffectManager::getSingleton().update(1.0f / 30);
    }
};

TEST_F(PicObjectTest, SpecialsAndFindsHandOutTheirCredits) {
    struct Case {
        const char* what;
        int picture;  // catalogue index: 0 coin, 1 dirt, 2 bomb, 3 box, 4 hourglass, 5 an ordinary one
        bool dirtGivesTime, hourglassGivesCoin;
        float findCoinBonus, findTimeBonus;
        int coins;      // credited coins
        float seconds;  // clock change
        bool dirt;      // dirt lies on the screen afterwards
    } cases[] = {
        {"coin", 0, false, false, 1, 0, 4, 0, false},
        {"hourglass", 4, false, false, 1, 0, 0, 15, false},
        {"hourglass that gives coins", 4, false, true, 1, 0, 5, 15, false},
        {"dirt heap", 1, false, false, 1, 0, 0, 0, true},
        {"dirt heap of a character that turns dirt into time", 1, true, true, 1, 0, 5, 15, false},
        {"find with a coin bonus", 5, false, false, 1, 0, 1, 0, false},
        {"find with a time bonus", 5, false, false, 0, 2.5f, 0, 2.5f, false},
        {"find with a coin bonus below 1", 5, false, false, 0.5f, 0, 0, 0, false},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        catalogue({{2, "a", 64, 64, {"food"}, {}, 0}});
        PlayerRecord& p = record();
        p.m_dirtGivesTime = c.dirtGivesTime;
        p.m_hourglassGivesCoin = c.hourglassGivesCoin;
        p.m_findCoinBonus = c.findCoinBonus;
        p.m_findTimeBonus = c.findTimeBonus;
        World& w = makeWorld(0, 480, 240);
        w._createUIs();
        w.m_mode = LEVEL_PLAY;
        w.m_timeLeft = 50;
        w.setObjective(0, "food", 2);
        ASSERT_TRUE(w.tryPutBox(0, 2, 2, PicInfoManager::getSingleton().allPics[c.picture]));
        PicObject* o = w.m_cells[0];
        const int serial = o->m_serial;
        const int coins = p.m_coin;
        w.onTouchDown(o->getCenter());
        w.onTouchUp(o->getCenter(), false);
        EXPECT_TRUE(o->isLeaving());
        settle(2);
        // Taken out of the field (its box may hold a refill).
        for (PicObject* left : objects(w)) EXPECT_NE(left->m_serial, serial);
        EXPECT_EQ(p.m_coin - coins, c.coins);
        EXPECT_EQ(w.m_coinsGot, c.coins);
        EXPECT_NEAR(w.m_timeLeft, 50 + c.seconds, 0.01);
        EXPECT_EQ(!w.m_dirts.empty(), c.dirt);
        EXPECT_EQ(w.m_wrongTaps, 0);
        if (EffectManager* e = EffectManager::getSingletonPtr()) e->clearEffects();
        world.reset();
        PicInfoManager::destroy();
    }
}

}  // namespace
