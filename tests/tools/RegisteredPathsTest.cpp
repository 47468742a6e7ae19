// Every picture and sound that the start-up tables register must be in the content pack.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <tinyxml2.h>

#include "app/Entries.h"
#include "backends/headless/RecordingAudioPlayer.h"
#include "engine/AudioEngine.h"
#include "engine/EntityInfo.h"
#include "engine/PackTextureInfoManager.h"
#include "tests/support/TestSupport.h"
#include "tests/tools/PackManifest.h"

using namespace Zem;

namespace {

class RegisteredPathsTest : public ZemTest::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        services().audio = &player;
        EntityInfoManager::create();
        AudioEngine::create();
    }
    void TearDown() override {
        PackTextureInfoManager::destroy();
        AudioEngine::destroy();
        EntityInfoManager::destroy();
        ServicesFixture::TearDown();
    }
    RecordingAudioPlayer player;
};

TEST_F(RegisteredPathsTest, EveryRegisteredPathIsInThePack) {
    PackTextureInfoManager::init();
    initData();

    std::set<std::string> paths;
    EntityInfoManager const& entities = EntityInfoManager::getSingleton();
    for (auto const& name : entities.getEntityNames())
        for (auto const& [anim, a] : entities.getEntityInfo(name)->getAnimations()) paths.insert(a.texture);
    const std::string root = ZemTest::assetsDir() + "/";
    for (auto const& [id, full] : AudioEngine::getSingleton().soundTable()) {
        ASSERT_EQ(full.compare(0, root.size(), root), 0) << full;
        paths.insert(full.substr(root.size()));
    }
    ASSERT_GT(paths.size(), 100u);
    // The touch marker the playfield creates by name comes from the atlas.
    EntityInfo const* marker = entities.getEntityInfo("FindEffect");
    ASSERT_NE(marker, nullptr);
    ASSERT_NE(marker->getAnimationInfo("Static"), nullptr);
    EXPECT_EQ(marker->getAnimationInfo("Static")->texture, "effect/find.png");

    std::vector<std::string> errors;
    auto manifest = ZemTest::parseManifest(ZemTest::readWholeFile(ZemTest::assetsDir() + "/manifest.txt"), errors);
    EXPECT_TRUE(errors.empty());
    std::set<std::string> pendingListed;
    for (auto const& e : manifest)
        if (e.pending) pendingListed.insert(e.path);

    std::string missing, pending;
    int pendingCount = 0;
    for (auto const& p : paths) {
        if (std::filesystem::is_regular_file(root + p)) continue;
        if (pendingListed.count(p)) {
            pending += "\n  " + p;
            ++pendingCount;
        } else {
            missing += "\n  " + p;
        }
    }
    // A file the manifest calls ready (or does not list) must be there.
    EXPECT_TRUE(missing.empty()) << "registered but not in the pack:" << missing;
    if (pendingCount) GTEST_SKIP() << pendingCount << " registered file(s) still pending in the pack:" << pending;
}

// A definition and animation the game creates or starts by name, and the frames it needs.
struct Need {
    std::string definition, animation;
    size_t frames;
};

const int kBackgrounds[] = {-1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

// Each need is registered with its frames, drawn from a picture that is in the pack.
void expectRegistered(std::vector<Need> const& needs) {
    EntityInfoManager const& entities = EntityInfoManager::getSingleton();
    const std::string root = ZemTest::assetsDir() + "/";
    for (auto const& n : needs) {
        EntityInfo const* e = entities.getEntityInfo(n.definition);
        AnimationInfo const* a = e ? e->getAnimationInfo(n.animation) : nullptr;
        if (!a) {
            ADD_FAILURE() << n.definition << " has no animation " << n.animation;
            continue;
        }
        EXPECT_GE(a->frames.size(), n.frames) << n.definition << " " << n.animation;
        EXPECT_TRUE(std::filesystem::is_regular_file(root + a->texture)) << n.definition << ": " << a->texture;
    }
}

// Every definition and animation that an effect creates or starts by name.
TEST_F(RegisteredPathsTest, EffectsFindTheirAnimations) {
    PackTextureInfoManager::init();
    initData();
    std::vector<Need> needs = {
        {"FindEffect", "Static", 1},     // tap ripple, hint marker
        {"UI/wrong.png", "Static", 1},   // cross on a wrong tap
        {"Coin", "Static", 1},           // coin flights
        {"Time", "Static", 1},           // time flights
        {"UI/objCard.png", "Static", 1}, // objective banner
        {"BombSmoke", "Static", 1},      // smoke puffs
        {"Star", "Static", 2},           // end-frame stars light frame 1
    };
    for (int b : kBackgrounds) needs.push_back({"Shit_Effect_" + std::to_string(b), "Static", 1});  // dirt splash
    for (int k : {1, 2, 4})
        for (const char* anim : {"shit", "bomb", "shitExplode", "bombExplode", "boxOpen"})
            needs.push_back({"P1_" + std::to_string(k), anim, 1});  // thrown dirt, taps on specials
    expectRegistered(needs);

    EntityInfoManager const& entities = EntityInfoManager::getSingleton();
    const std::string root = ZemTest::assetsDir() + "/";
    // Particle and badge pictures the effects name by path.
    for (const char* path : {"effect/stars.png", "UI/notify.png"})
        EXPECT_TRUE(std::filesystem::is_regular_file(root + path)) << path;
    // The special pictures' animations have frames of their picture's size, so a tapped
    // object keeps its shape when it starts one.
    for (int k : {1, 2, 4}) {
        EntityInfo const* e = entities.getEntityInfo("P1_" + std::to_string(k));
        ASSERT_NE(e, nullptr);
        for (auto [picture, anim] : {std::pair{"shit", "shitExplode"}, {"bomb", "bombExplode"}, {"box", "boxOpen"}}) {
            AnimationInfo const* p = e->getAnimationInfo(picture);
            AnimationInfo const* a = e->getAnimationInfo(anim);
            ASSERT_TRUE(p && a) << picture << " " << anim;
            ASSERT_GT(a->frames.size(), 1u) << anim;
            RectTexCoordInfo const& f = p->frames.front();
            for (RectTexCoordInfo const& g : a->frames) {
                EXPECT_NEAR(g.trU - g.tlU, f.trU - f.tlU, 1e-6) << anim;
                EXPECT_NEAR(g.blV - g.tlV, f.blV - f.tlV, 1e-6) << anim;
            }
        }
    }
}

// Every definition that the playfield and the screens create by name.
TEST_F(RegisteredPathsTest, ScreensFindTheirAnimations) {
    PackTextureInfoManager::init();
    initData();
    std::vector<Need> needs = {
        {"StartBoard", "Anim", 2},  // count-down sign, looping
        // start menu: the turning globe, the title per language, the hero and his shadow
        {"World", "Static", 1},
        {"StartTitleEN", "Anim", 2},
        {"StartTitleCN", "Anim", 2},
        {"StartShadow", "Static", 1},
        {"StartPlayer", "Walk", 4},
        {"StartPlayer", "Idle", 7},
        {"boss/0.png", "Static", 1},  // character 0, and ids above 22
        {"talk/0.png", "Static", 1},
        // versus menu: the pulsing emblem between the two players
        {"VSEffect", "Static", 2},
        {"VSEffect", "Anim", 2},
        {"VSPlayer1", "Static", 1},
        {"VSPlayer2", "Static", 1},
    };
    for (int i = 0; i <= 15; ++i) needs.push_back({"Frame", std::to_string(i), 1});  // top frames, warning
    for (int b : kBackgrounds) needs.push_back({"StageBoard" + std::to_string(b), "Static", 1});
    expectRegistered(needs);
}

// Every atlas set names a picture of the pack with the set's size, and its frames lie inside it.
TEST(PackAtlas, SetsMatchTheirPictures) {
    const std::string root = ZemTest::assetsDir() + "/";
    tinyxml2::XMLDocument doc;
    ASSERT_EQ(doc.LoadFile((root + "image.xml").c_str()), tinyxml2::XML_SUCCESS);
    int sets = 0;
    for (auto const* set = doc.RootElement()->FirstChildElement("Imageset"); set;
         set = set->NextSiblingElement("Imageset"), ++sets) {
        std::string name = set->Attribute("Name"), file = set->Attribute("Imagefile");
        int w = set->IntAttribute("Width"), h = set->IntAttribute("Height"), fw = 0, fh = 0;
        ASSERT_TRUE(ZemTest::pictureSize(root + file, fw, fh)) << name << ": " << file;
        EXPECT_EQ(fw, w) << name << ": " << file;
        EXPECT_EQ(fh, h) << name << ": " << file;
        for (auto const* image = set->FirstChildElement("Image"); image; image = image->NextSiblingElement("Image")) {
            int x = image->IntAttribute("XPos"), y = image->IntAttribute("YPos");
            int iw = image->IntAttribute("Width"), ih = image->IntAttribute("Height");
            int n = image->IntAttribute("AnimNum", 1);
            EXPECT_TRUE(x >= 0 && y >= 0 && iw > 0 && ih > 0 && x + n * iw <= w && y + ih <= h)
                << name << " " << image->Attribute("Name") << ": " << n << " x " << iw << "x" << ih << " at " << x
                << "," << y << " in " << w << "x" << h;
        }
    }
    EXPECT_GT(sets, 11);
}

}  // namespace
