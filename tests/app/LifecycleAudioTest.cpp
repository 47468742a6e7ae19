/*
 * Drives the pause and resume entries and counts the calls that reach a recording audio player
 * behind the audio engine. The player is installed before the engine is created. Sound is resumed
 * here once the director has a GL view, and not without one.
 */
#include "app/Application.h"
#include "app/Entries.h"
#include "backends/headless/RecordingAudioPlayer.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "tests/support/TestSupport.h"

namespace {

class LifecycleAudioTest : public ZemTest::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        Zem::services().audio = &player;
        Zem::AudioEngine::create();
        Zem::Application::create();
    }
    void TearDown() override {
        Zem::Application::destroy();
        // SetUp makes no director itself; the first test does. Destroying it here keeps its view
        // from carrying over into the test that needs none.
        Zem::Director::destroy();
        Zem::AudioEngine::destroy();
        ServicesFixture::TearDown();
    }
    Zem::RecordingAudioPlayer player;
};

TEST_F(LifecycleAudioTest, PauseAndResumePauseAndResumeMusicAndEffects) {
    Zem::Director::create()->createGLView(480, 320);
    Zem::AudioEngine::getSingleton().setSFXEnabled(false);  // switches are not the pause path
    nativeOnPause();
    EXPECT_EQ(player.count("pauseBackgroundMusic"), 1);
    EXPECT_EQ(player.count("pauseAllEffects"), 1);
    nativeOnResume();
    EXPECT_EQ(player.count("resumeBackgroundMusic"), 1);
    EXPECT_EQ(player.count("resumeAllEffects"), 1);
    // Effects were switched off above and must stay off, even though resumeAllEffects was still
    // sent.
    EXPECT_FALSE(Zem::AudioEngine::getSingleton().isSFXEnabled());
    EXPECT_TRUE(Zem::AudioEngine::getSingleton().isBGMEnabled());
}

TEST_F(LifecycleAudioTest, ResumeBeforeTheLibraryHasAViewResumesNothing) {
    nativeOnResume();
    EXPECT_EQ(player.count("resume"), 0);
}

}  // namespace
