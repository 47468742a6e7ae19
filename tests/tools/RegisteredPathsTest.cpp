// Every picture and sound that the start-up tables register must be in the content pack.
#include <filesystem>
#include <set>
#include <string>

#include "app/Entries.h"
#include "backends/headless/RecordingAudioPlayer.h"
#include "engine/AudioEngine.h"
#include "engine/EntityInfo.h"
#include "engine/PackTextureInfoManager.h"
#include "tests/support/TestSupport.h"
#include "tests/tools/PackManifest.h"
#include <vector>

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

}  // namespace
