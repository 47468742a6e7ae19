/*
 * Drives the SDL_mixer player through effects and music and checks its state queries, its handling
 * of missing files and its fallback when no audio device opens. The driver comes from an
 * environment variable that SDL reads when audio is opened, so each test settles it before
 * constructing a player. Log lines are counted, not just searched for, to catch repeated messages.
 */
#include "backends/common/SdlMixerAudioPlayer.h"

#include <SDL.h>

#include <cstdlib>

#include "tests/support/TestSupport.h"

namespace {

// The real mixer on SDL's dummy driver: real decoding and mixing, no sound card needed.
class SdlMixerAudioPlayerTest : public ZemTest::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    static std::string fixture(const char* name) { return ZemTest::sourceDir() + "/tests/fixtures/audio/" + name; }
    // Counts the lines tagged audio that contain the given part, so a test can demand exactly one.
    int audioLines(const std::string& part) const {
        int n = 0;
        for (const auto& l : log.lines)
            if (l.tag == "audio" && l.text.find(part) != std::string::npos) ++n;
        return n;
    }
};

TEST_F(SdlMixerAudioPlayerTest, PlaysStopsPausesAndResumesWavAndMp3) {
    Zem::SdlMixerAudioPlayer p;
    ASSERT_TRUE(p.isOpen());
    EXPECT_EQ(p.driver(), "dummy");

    p.preloadEffect(fixture("tone.wav"));
    EXPECT_EQ(p.loadedEffects(), 1);
    unsigned int looping = p.playEffect(fixture("tone.wav"), true);
    unsigned int once = p.playEffect(fixture("tone.wav"), false);
    // Zero is the id for an effect that did not start, so real ids must differ from it.
    ASSERT_NE(looping, 0u);
    ASSERT_NE(once, 0u);
    EXPECT_NE(looping, once);
    EXPECT_TRUE(p.isEffectPlaying(looping));

    p.pauseAllEffects();
    // A paused effect counts as not playing, although it can still be resumed under the same id.
    EXPECT_FALSE(p.isEffectPlaying(looping));
    p.resumeAllEffects();
    EXPECT_TRUE(p.isEffectPlaying(looping));

    p.stopEffect(looping);
    EXPECT_FALSE(p.isEffectPlaying(looping));
    // The 0.3 s effect ends by itself; the mixer runs in real time on the dummy driver.
    for (int i = 0; i < 150 && p.isEffectPlaying(once); ++i) SDL_Delay(20);
    // The wait above ends after at most 150 * 20 ms = 3 s, ten times the effect's length, so an
    // effect that never finishes fails here instead of hanging the run.
    EXPECT_FALSE(p.isEffectPlaying(once));

    p.playBackgroundMusic(fixture("loop.mp3"), true);
    EXPECT_TRUE(p.isMusicPlaying());
    p.pauseBackgroundMusic();
    EXPECT_TRUE(p.isMusicPaused());
    p.resumeBackgroundMusic();
    EXPECT_TRUE(p.isMusicPlaying());
    p.setBackgroundMusicVolume(0.6f);
    p.stopBackgroundMusic();
    EXPECT_FALSE(p.isMusicPlaying());

    p.unloadEffect(fixture("tone.wav"));
    EXPECT_EQ(p.loadedEffects(), 0);
}

TEST_F(SdlMixerAudioPlayerTest, MissingFilesPlayNothingAndSaySo) {
    Zem::SdlMixerAudioPlayer p;
    ASSERT_TRUE(p.isOpen());
    EXPECT_EQ(p.playEffect(fixture("absent.wav"), false), 0u);
    p.playBackgroundMusic(fixture("absent.mp3"), true);
    EXPECT_FALSE(p.isMusicPlaying());
    EXPECT_EQ(audioLines("cannot load " + fixture("absent.wav")), 1);
    EXPECT_EQ(audioLines("cannot load music " + fixture("absent.mp3")), 1);
}

TEST_F(SdlMixerAudioPlayerTest, FallsBackToTheSilentDriverOnce) {
    // A driver that cannot open stands in for a machine without a sound card.
    setenv("SDL_AUDIODRIVER", "nosuchdriver", 1);
    // Built after the variable is changed, because the fixture had already set it to the dummy
    // driver.
    Zem::SdlMixerAudioPlayer p;
    ASSERT_TRUE(p.isOpen());
    EXPECT_TRUE(p.isSilent());
    EXPECT_EQ(p.driver(), "dummy");
    EXPECT_EQ(audioLines("using the silent driver"), 1);
    // Effects still get a usable id in silent mode, so callers need no special case.
    EXPECT_NE(p.playEffect(fixture("tone.wav"), false), 0u);
}

}  // namespace
