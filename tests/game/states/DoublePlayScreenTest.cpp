// The shared-device screen end to end with the pack, from the versus menu: two players race
// on the split screen, each with a pointer of their own, finding their targets through the
// world description, up to the result frames, a rematch from them, a throw across the middle,
// and out by the pause menu, after which the next match starts afresh.
#include <GLES/gl.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/Entries.h"
#include "app/Seed.h"
#include "engine/TextManager.h"
#include "engine/services/HostBridge.h"
#include "engine/ui/UILabel.h"
#include "game/states/DescribeWorld.h"
#include "game/states/StateManager.h"
#include "game/ui/PlayerNameFrame.h"
#include "game/world/DoublePlayWorld.h"
#include "tests/game/states/MenuTestSupport.h"
#include "tests/support/PlayDriver.h"

using namespace Zem;
using json = nlohmann::json;
using ZemTest::PlayDriver;

namespace {

class DoublePlayScreenTest : public ZemTest::MenuFixture {
protected:
    // A returning player opens the local game from the versus menu.
    void openFromTheMenu() {
        tapWidget("caption", "VS Game");
        ASSERT_TRUE(reach(9));
        driver.frames(2);
        tapWidget("name", "LocalVSBtn");
        ASSERT_TRUE(reach(8));
    }

    static json const& half(json const& d, int h) { return d["doublePlay"]["halves"][h]; }
    // A half's world as the play screen's "world" key, for the driver's object filters.
    static json asScreen(json const& d, int h) { return {{"world", half(d, h)["world"]}}; }
    static std::string mode(json const& d, int h) { return half(d, h)["world"]["mode"]; }
    static json const* widgetWith(json const& d, int h, std::string const& key, std::string const& value) {
        for (json const& w : half(d, h)["window"])
            if (w.value(key, "") == value) return &w;
        return nullptr;
    }
    bool bothPlaying(int limit) {
        return driver.until([](json const& j) { return mode(j, 0) == "play" && mode(j, 1) == "play"; }, limit);
    }
    // Down and up with one pointer, or with both at once (each on its own half).
    void press(int pointer, json const& at) {
        nativeTouchesBegin(pointer, at["x"].get<float>(), at["y"].get<float>());
        driver.frames(1);
        nativeTouchesEnd(pointer, at["x"].get<float>(), at["y"].get<float>());
        driver.frames(1);
    }
    void pressBoth(json const& a, json const& b) {
        nativeTouchesBegin(0, a["x"].get<float>(), a["y"].get<float>());
        nativeTouchesBegin(1, b["x"].get<float>(), b["y"].get<float>());
        driver.frames(1);
        nativeTouchesEnd(1, b["x"].get<float>(), b["y"].get<float>());
        nativeTouchesEnd(0, a["x"].get<float>(), a["y"].get<float>());
        driver.frames(1);
    }
    // A half's own x (along its field) of a surface point: half 0 runs down the screen,
    // half 1 up it, at 1.5 units a pixel on this 480 x 320 surface.
    static float localX(int h, float py) { return h == 0 ? py * 1.5f : (kHeight - py) * 1.5f; }
    static float surfaceY(int h, float lx) { return h == 0 ? lx / 1.5f : kHeight - lx / 1.5f; }
    // Drags half h with its player's pointer towards the nearest wanted picture out of view
    // (or across the field when every wanted picture is in view but covered by another).
    void scrollTowardsAnswer(json const& d, int h) {
        json screen = asScreen(d, h);
        bool found = false;
        float best = 0;
        for (auto const& obj : screen["world"]["objects"]) {
            if (obj["locked"] || obj["type"] != "normal" || obj["onScreen"]) continue;
            bool wanted = false;
            for (auto const& o : screen["world"]["objectives"])
                for (auto const& t : obj["tags"]) wanted = wanted || t == o["tag"];
            const float dx = localX(h, obj["y"].get<float>()) - 240;
            if (wanted && (!found || std::fabs(dx) < std::fabs(best))) best = dx, found = true;
        }
        if (!found) best = screen["world"]["camera"]["x"].get<float>() < 720 ? 380.0f : -380.0f;
        // Longer than a tap, at most most of the view.
        const float step = std::copysign(std::max(120.0f, std::min(380.0f, std::fabs(best))), best);
        const float x = h == 0 ? 100.0f : 380.0f;  // the middle of the half's field across
        const float from = 240 + step / 2, to = 240 - step / 2;
        nativeTouchesBegin(h, x, surfaceY(h, from));
        for (int i = 1; i <= 8; ++i) {
            int id = h;
            float px = x, py = surfaceY(h, from + (to - from) * i / 8);
            nativeTouchesMove(&id, &px, &py, 1);
            driver.frames(1);
        }
        nativeTouchesEnd(h, x, surfaceY(h, to));
        driver.frames(30);  // the view settles
    }
    // Waits until picture `id` has left half h's field (its find has faded out).
    void untilGone(int h, int id) {
        driver.until(
            [h, id](json const& j) {
                for (auto const& o : half(j, h)["world"]["objects"])
                    if (o["id"] == id) return false;
                return true;
            },
            90);
    }
    // A point of `target` that lies in no other picture of the half (pictures are turned and
    // their corners reach over their neighbours; a touch takes the first picture under it):
    // inside the target's inner circle and outside every other picture's outer circle.
    static json clearPoint(json const& d, int h, json const& target) {
        const float cx = target["x"], cy = target["y"];
        const float inner = std::min(target["w"].get<float>(), target["h"].get<float>()) / 2;
        for (float f : {0.0f, 0.45f, 0.8f})
            for (int k = 0; k < (f == 0 ? 1 : 8); ++k) {
                const float a = k * 3.14159265f / 4;
                const float x = cx + std::cos(a) * f * inner, y = cy + std::sin(a) * f * inner;
                bool clear = true;
                for (auto const& o : half(d, h)["world"]["objects"]) {
                    if (o["id"] == target["id"]) continue;
                    const float dx = o["x"].get<float>() - x, dy = o["y"].get<float>() - y;
                    const float outer = std::hypot(o["w"].get<float>(), o["h"].get<float>()) / 2;
                    clear = clear && std::hypot(dx, dy) > outer + 1;
                }
                if (clear) return {{"x", x}, {"y", y}, {"id", target["id"]}};
            }
        return nullptr;
    }
    // The wanted pictures of half h that can be touched without touching another.
    static std::vector<json> targets(json const& d, int h) {
        std::vector<json> out;
        for (json const& t : PlayDriver::answering(asScreen(d, h))) {
            json p = clearPoint(d, h, t);
            if (!p.is_null()) out.push_back(p);
        }
        return out;
    }
    int found(int h) { return half(driver.describe(), h)["world"]["found"]; }
    // Share of the surface's pixels in the column range [x0, x1) that are not black.
    double litShare(int x0, int x1) const {
        std::vector<unsigned char> px(size_t(kWidth) * kHeight * 4);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        size_t lit = 0, all = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = x0; x < x1; ++x, ++all) {
                const unsigned char* p = &px[(size_t(y) * kWidth + x) * 4];
                lit += (p[0] | p[1] | p[2]) != 0;
            }
        return double(lit) / double(all);
    }

};

TEST_F(DoublePlayScreenTest, AMatchIsRacedByTwoPointersToTheResultFramesAndARematch) {
    startAsPlayer();
    openFromTheMenu();
    json d = driver.describe();
    ASSERT_EQ(d["state"], 8);
    ASSERT_FALSE(d["doublePlay"].is_null());
    EXPECT_TRUE(d["doublePlay"]["multiTouch"]);
    // The names over the count-down and the objectives' names keep to one line of their
    // labels with the pack's font (wrapped, they ran over the boards beside them).
    auto oneLine = [](UILabel const* l) {
        TextInfo const* e = l ? l->getTextEntry() : nullptr;
        return e && !e->text.empty() && e->size.y <= 1.5f * e->fontSize + 1;
    };
    for (int h = 0; h < 2; ++h) {
        DoublePlayWorld const& w = *DoublePlayWorld::s_world[h];
        EXPECT_TRUE(oneLine(w.ownNameFrame()->getNameLabel())) << h;
        EXPECT_TRUE(oneLine(w.rivalNameFrame()->getNameLabel())) << h;
        for (int i = 0; i < World::OBJECTIVE_SLOTS; ++i) {
            EXPECT_TRUE(oneLine(w.m_objNameLabels[i])) << h << " " << i;
            if (i + 1 < World::OBJECTIVE_SLOTS) {
                EXPECT_LE(w.m_objNameLabels[i]->getPlacement().right, w.m_objCountLabels[i + 1]->getPlacement().left);
            }
        }
    }
    ASSERT_TRUE(bothPlaying(6 * 30));
    d = driver.describe();
    const json players = d["doublePlay"]["match"]["players"];
    EXPECT_NE(players[0]["icon"], players[1]["icon"]);
    EXPECT_EQ(half(d, 0)["world"]["levelType"], 6);
    // Both halves are drawn.
    EXPECT_GT(litShare(0, 240), 0.8);
    EXPECT_GT(litShare(240, 480), 0.8);
    // Each half's clock, on its own side of the screen.
    json const* clock0 = widgetWith(d, 0, "name", "TimeLabel0");
    json const* clock1 = widgetWith(d, 1, "name", "TimeLabel1");
    ASSERT_NE(clock0, nullptr);
    ASSERT_NE(clock1, nullptr);
    EXPECT_LT((*clock0)["x"].get<float>(), 240);
    EXPECT_GT((*clock1)["x"].get<float>(), 240);

    // Player 0 finds everything; player 1 finds a few, now and then at the same moment.
    int round = 0, together = 0;
    for (; round < 80 && mode(d, 0) == "play"; ++round) {
        auto mine = targets(d, 0);
        auto theirs = targets(d, 1);
        const bool rivalTaps = found(1) < 3 && round % 3 == 1 && !theirs.empty();
        if (mine.empty()) {
            scrollTowardsAnswer(d, 0);
        } else if (rivalTaps) {
            pressBoth(mine[0], theirs[0]);
            ++together;
            untilGone(0, mine[0]["id"]);
        } else {
            press(0, mine[0]);
            untilGone(0, mine[0]["id"]);
        }
        if (found(1) < 3 && theirs.empty() && round % 3 == 1) scrollTowardsAnswer(driver.describe(), 1);
        d = driver.describe();
    }
    ASSERT_EQ(mode(d, 0), "win") << round;
    EXPECT_EQ(mode(d, 1), "lose");
    EXPECT_GE(together, 1);
    EXPECT_EQ(half(d, 0)["world"]["found"], 9);
    EXPECT_EQ(half(d, 0)["world"]["wrongTaps"], 0);
    EXPECT_GE(half(d, 1)["world"]["found"], 1);
    EXPECT_EQ(d["doublePlay"]["match"]["players"][0]["score"], 1);
    EXPECT_EQ(d["doublePlay"]["match"]["players"][1]["score"], 0);
    EXPECT_NE(widgetWith(d, 0, "picture", "localeRes/en/VSOneWin.png"), nullptr);
    EXPECT_NE(widgetWith(d, 1, "picture", "localeRes/en/VSOneLose.png"), nullptr);
    json const* rematch = widgetWith(d, 1, "caption", "Rematch");
    ASSERT_NE(rematch, nullptr);
    ASSERT_NE(widgetWith(d, 0, "caption", "Quit Game"), nullptr);
    // The right half's frame faces its player: its rematch button lies on the right side.
    EXPECT_GT((*rematch)["x"].get<float>(), 240);
    driver.frames(10);
    saveShot("double-play-result");

    // Player 1 asks for a rematch: the same players, the score kept.
    press(1, *rematch);
    driver.frames(1);
    d = driver.describe();
    EXPECT_EQ(d["state"], 8);
    EXPECT_EQ(mode(d, 0), "begin");
    EXPECT_EQ(d["doublePlay"]["match"]["players"][0]["icon"], players[0]["icon"]);
    EXPECT_EQ(d["doublePlay"]["match"]["players"][1]["icon"], players[1]["icon"]);
    EXPECT_EQ(d["doublePlay"]["match"]["players"][0]["score"], 1);
    EXPECT_FALSE(d["doublePlay"]["match"]["leave"]);
    ASSERT_TRUE(bothPlaying(6 * 30));

    // Player 1 throws at player 0: the head comes into the left half and dirt lands there.
    d = driver.describe();
    json const* thrower = widgetWith(d, 1, "name", "VSThrowBtn");
    ASSERT_NE(thrower, nullptr);
    const int bombs = d["doublePlay"]["match"]["players"][1]["items"]["bomb"];
    ASSERT_GT(bombs, 0);
    press(1, *thrower);
    d = driver.describe();
    EXPECT_TRUE(half(d, 0)["attacked"]);
    EXPECT_FALSE(half(d, 1)["attacked"]);
    EXPECT_EQ(d["doublePlay"]["match"]["players"][1]["items"]["bomb"], bombs - 1);
    EXPECT_TRUE(driver.until([](json const& j) { return half(j, 0)["world"]["dirts"] > 0; }, 20 * 30));
    d = driver.describe();
    EXPECT_EQ(half(d, 1)["world"]["dirts"], 0);
    EXPECT_EQ(describeWorld(), describeWorld());

    // Player 0 leaves by the pause menu: the start menu, and the next match starts afresh.
    json const* pause = widgetWith(d, 0, "name", "PauseBtn0");
    ASSERT_NE(pause, nullptr);
    press(0, *pause);
    d = driver.describe();
    json const* quit = widgetWith(d, 0, "caption", "Quit VS");
    ASSERT_NE(quit, nullptr);
    press(0, *quit);
    ASSERT_TRUE(reach(1));
    EXPECT_FALSE(record().m_isNew);
    const int eyes = record().m_eyeItemNum;
    driver.frames(2);
    openFromTheMenu();
    d = driver.describe();
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(d["doublePlay"]["match"]["players"][p]["score"], 0) << p;
        EXPECT_EQ(d["doublePlay"]["match"]["players"][p]["items"]["eye"], eyes / 2) << p;
    }
}

}  // namespace
