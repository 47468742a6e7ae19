#include "game/effects/ShowObjectiveEffect.h"

#include <algorithm>

#include "engine/ParticleSystem.h"
#include "engine/Text.h"
#include "engine/TextManager.h"
#include "tests/game/effects/WorldEffectTestSupport.h"

using namespace Zem;
using ZemTest::kStep;

namespace {

class ShowObjectiveEffectTest : public ZemTest::WorldEffectsFixture {
protected:
    void SetUp() override {
        WorldEffectsFixture::SetUp();
        record().m_firstObjTimeBonus = 8;
        record().m_nextObjTimeBonus = 5;
    }
    // The head of a chain as the world starts it.
    ShowObjectiveEffect* head(World& w, std::string const& text, float displayTime, bool first) {
        auto* banner = new ShowObjectiveEffect(&w, text, displayTime, first);
        w.m_showObjEffect = banner;
        add(banner);
        return banner;
    }
    // Texts registered with this text, the banners' and the floating bonus texts'.
    int textsShowing(std::string const& text) const {
        int n = 0;
        for (auto const& kv : scene->getTexts())
            if (auto* t = dynamic_cast<Text const*>(kv.second))
                if (t->getTextInfo() && t->getTextInfo()->text == text) ++n;
        return n;
    }
};

TEST_F(ShowObjectiveEffectTest, CardZoomsInWithADecayingBounceAndShowsItsTextAtTheFirstPeak) {
    World& w = playWorld(0);
    w.m_worldIndex = 3;
    ShowObjectiveEffect* banner = head(w, "Find 2 apples", 3.0f, false);
    EXPECT_EQ(banner->getCard(), nullptr);  // nothing shown before the first update
    EXPECT_TRUE(sounds().empty());
    update();
    Entity* card = banner->getCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(sounds(), (std::vector<int>{103}));
    EXPECT_EQ(card->getDefinition(), EntityInfoManager::getSingleton().getEntityInfo("UI/objCard.png"));
    EXPECT_TRUE(card->isScreenFixed());
    EXPECT_EQ(card->getDepth(), 3.0f);
    TextInfo const* style = TextManager::getSingleton().getTextInfo("Objective3");
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->text, "Find 2 apples");
    EXPECT_EQ(style->box, Vector2(256, 64));
    EXPECT_TRUE(style->centred);
    EXPECT_EQ(style->color, Color(0, 0.8f, 0.2f, 1));
    INodeRenderable* text = scene->getTextNode(banner->getTextNodeName());
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isScreenFixed());
    EXPECT_FLOAT_EQ(text->getDepth(), 3.1f);

    // 0.95 a second from 0.05: above 0.65 at the 19th update, held there and the text shown.
    float peak = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        if (frame > 1) update();
        float s = banner->getScale();
        ASSERT_NEAR(card->getSize().x, 390 * s, 1e-3);
        ASSERT_NEAR(card->getSize().y, 305 * s, 1e-3);
        ASSERT_NEAR(centreOf(*card).x, 240, 1e-3);
        ASSERT_NEAR(centreOf(*card).y, 160, 1e-3);
        if (frame == 18) {
            EXPECT_FALSE(text->isVisible());
        }
        if (frame == 19) {
            EXPECT_FLOAT_EQ(s, 0.65f);
            EXPECT_TRUE(text->isVisible());
        }
        peak = std::max(peak, s);
    }
    EXPECT_FLOAT_EQ(peak, 0.65f);
    EXPECT_NEAR(centreOf(*text).x, 240, 1e-3);
    EXPECT_NEAR(centreOf(*text).y, 160, 1e-3);

    // Still in place after 2.9 s; the bounce has died down near 0.6 and stays.
    for (int frame = 61; frame <= 87; ++frame) update();
    float settled = banner->getScale();
    EXPECT_NEAR(settled, 0.6f, 0.01f + 0.95f * kStep);  // within the last amplitude and a step
    update();
    EXPECT_EQ(banner->getScale(), settled);
    EXPECT_NEAR(centreOf(*card).y, 160, 1e-3);
}

// The first banner holds until the world lets it go; a later one leaves after its 3
// seconds. Both then drop out at 300 a second and, in play, grant their time bonus.
TEST_F(ShowObjectiveEffectTest, BannersLeaveAndGrantTheirBonus) {
    struct Case {
        const char* what;
        float displayTime;
        bool first;
        float bonus;
    } cases[] = {{"first, held", -1, true, 8}, {"later, 3 s", 3, false, 5}};
    for (Case c : cases) {
        SCOPED_TRACE(c.what);
        World& w = playWorld(0);
        ShowObjectiveEffect* banner = head(w, "Find a car", c.displayTime, c.first);
        std::string name = banner->getName();
        int frames = 0;
        while (!banner->m_leaving && frames < 600) update(), ++frames;
        if (c.first) {
            EXPECT_EQ(frames, 600);
            banner->m_leaving = true;
        } else {
            EXPECT_NEAR(frames, 90, 1);
        }
        std::string cardName = banner->getCard()->getName();
        std::string textName = banner->getTextNodeName();
        const float before = w.m_timeLeft;
        const std::size_t particles = scene->getParticleSystems().size();
        int drop = 0;
        while (effects().hasEffect(name) && drop < 100) {
            EXPECT_EQ(w.m_timeLeft, before);
            update(), ++drop;
        }
        EXPECT_NEAR(drop, 16, 1);  // from 160 to 0
        EXPECT_EQ(scene->getEntity(cardName), nullptr);
        EXPECT_EQ(scene->getTextNode(textName), nullptr);
        EXPECT_EQ(TextManager::getSingleton().getTextInfo("Objective0"), nullptr);
        EXPECT_EQ(w.m_showObjEffect, nullptr);
        EXPECT_FLOAT_EQ(w.m_timeLeft, before + c.bonus);
        // "+8s!" or "+5s!" floats over the field, over a burst of stars.
        EXPECT_EQ(textsShowing(c.first ? "+8s!" : "+5s!"), 1);
        ASSERT_EQ(scene->getParticleSystems().size(), particles + 1);
        effects().clearEffects();
    }
}

TEST_F(ShowObjectiveEffectTest, ChainStartsEachBannerWhenTheOneBeforeEnds) {
    World& w = playWorld(0);
    ShowObjectiveEffect* a = head(w, "a", 0.1f, false);
    auto* b = new ShowObjectiveEffect(&w, "b", 0.1f, false);
    auto* c = new ShowObjectiveEffect(&w, "c", 0.1f, false);
    a->append(b);
    a->append(c);
    EXPECT_EQ(a->m_next, b);
    EXPECT_EQ(b->m_next, c);
    const float before = w.m_timeLeft;
    std::vector<std::string> heads;
    for (int frame = 0; frame < 200 && w.m_showObjEffect; ++frame) {
        std::string text = w.m_showObjEffect->getText();
        if (heads.empty() || heads.back() != text) heads.push_back(text);
        EXPECT_TRUE(effects().hasEffect(w.m_showObjEffect->getName()));
        // The banner, its bonus texts, and the time icon's pulse of each bonus.
        EXPECT_EQ(effects().size(), 1u + static_cast<std::size_t>(textsShowing("+5s!")) +
                                        (effects().hasEffect("TimeBoardEffect0") ? 1u : 0u));
        update();
    }
    EXPECT_EQ(heads, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(w.m_showObjEffect, nullptr);
    EXPECT_FLOAT_EQ(w.m_timeLeft, before + 15);
}

// Outside play the banner grants nothing and the rest of the chain goes with it; in a
// treasure level the text is yellow and no bonus is granted.
TEST_F(ShowObjectiveEffectTest, NoBonusOutOfPlayOrInATreasureLevel) {
    struct Case {
        const char* what;
        int levelType;
        LevelMode mode;
        Color colour;
    } cases[] = {{"lost", 0, LEVEL_LOSE, Color(0, 0.8f, 0.2f, 1)},
                 {"won", 0, LEVEL_WIN, Color(0, 0.8f, 0.2f, 1)},
                 {"treasure", 1, LEVEL_PLAY, Color(0.99609375f, 0.8984375f, 0, 1)}};
    for (Case c : cases) {
        SCOPED_TRACE(c.what);
        World& w = playWorld(c.levelType);
        ShowObjectiveEffect* a = head(w, "GET Coins,NOT Bombs!", 0.1f, true);
        a->append(new ShowObjectiveEffect(&w, "queued", 3, false));
        a->append(new ShowObjectiveEffect(&w, "queued too", 3, false));
        update();
        EXPECT_EQ(TextManager::getSingleton().getTextInfo("Objective0")->color, c.colour);
        w.m_mode = c.mode;
        const float before = w.m_timeLeft;
        const std::size_t particles = scene->getParticleSystems().size();
        for (int frame = 0; frame < 40; ++frame) update();
        EXPECT_EQ(w.m_timeLeft, before);
        EXPECT_EQ(scene->getParticleSystems().size(), particles);
        if (c.levelType == 1) {
            // In play the next banner still starts.
            ASSERT_NE(w.m_showObjEffect, nullptr);
            EXPECT_EQ(w.m_showObjEffect->getText(), "queued");
        } else {
            EXPECT_EQ(w.m_showObjEffect, nullptr);
            EXPECT_EQ(effects().size(), 0u);
        }
        effects().clearEffects();
    }
}

TEST_F(ShowObjectiveEffectTest, NoBonusTextForABonusOfZero) {
    World& w = playWorld(0);
    record().m_nextObjTimeBonus = 0;
    const float before = w.m_timeLeft;
    std::string name = head(w, "x", 0.1f, false)->getName();
    for (int frame = 0; frame < 40; ++frame) update();
    EXPECT_FALSE(effects().hasEffect(name));
    EXPECT_EQ(effects().size(), 0u);
    EXPECT_EQ(w.m_timeLeft, before);
}

}  // namespace
