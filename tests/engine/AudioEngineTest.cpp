/*
 * Drives the AudioEngine singleton against a player that writes down what it is asked to do, and
 * compares that record with lists of operation strings. The fixture registers the player as the
 * audio service and builds an engine with two known sounds. A table of scenarios covers the
 * switches, stopping by id, unloading and pausing; further tests cover repeated loads of one id
 * and running with no player. Whole lists are compared, so order and extra operations count.
 */
#include "engine/AudioEngine.h"

#include <functional>

#include "backends/headless/RecordingAudioPlayer.h"
#include "tests/support/TestSupport.h"

namespace {

using Zem::AudioEngine;

class AudioEngineTest : public ZemTest::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // The player has to be registered before fresh(), whose two loads already reach it.
        Zem::services().audio = &player;
        fresh();
    }
    void TearDown() override {
        AudioEngine::destroy();
        ServicesFixture::TearDown();
    }
    // A new engine with ids 106 and 104 registered, and an empty operation record.
    void fresh() {
        AudioEngine::destroy();
        AudioEngine::create();
        audio().loadSound("a.wav", 106);
        audio().loadSound("b.wav", 104);
        // Replacing the player drops the preloads recorded by the two loads above and restarts its
        // stream numbers, which is why the scenarios' first play ends in -> 1. It is assigned in
        // place, so the pointer held by the services stays valid.
        player = Zem::RecordingAudioPlayer{};
    }
    static AudioEngine& audio() { return AudioEngine::getSingleton(); }
    std::string full(const std::string& p) { return files->fullPathFromRelativePath(p); }
    // Replaces {A}, {B} and {M} by the full paths of a.wav, b.wav and m.mp3.
    std::string expand(std::string op) {
        const std::pair<const char*, const char*> keys[] = {{"{A}", "a.wav"}, {"{B}", "b.wav"}, {"{M}", "m.mp3"}};
        for (auto [key, file] : keys) {
            // Replaces the first occurrence of a key, which is enough while an expected string
            // names one file; 3 is the length of a key such as {A}.
            auto pos = op.find(key);
            if (pos != std::string::npos) op.replace(pos, 3, full(file));
        }
        return op;
    }

    Zem::RecordingAudioPlayer player;
};

struct Scenario {
    const char* name;
    std::function<void(AudioEngine&)> run;
    std::vector<std::string> expectedOps;
    size_t playingAfter;
};

TEST_F(AudioEngineTest, SwitchesAndStreamBookkeeping) {
    // The number after -> is the stream given to that play. In the second row 106 gets streams 1
    // and 2 and 104 gets 3, so stopping 106 stops 1 and 2 and leaves one effect playing. In the
    // clearSounds row {B} is unloaded before {A} although {A} was loaded first: 104 sorts before
    // 106.
    const std::vector<Scenario> scenarios = {
        {"effects off: play records nothing, stop stops nothing",
         [](AudioEngine& a) { a.setSFXEnabled(false); a.playSound(106); a.stopSound(106); },
         {"stopAllEffects"}, 0},
        {"two plays of one id, one stop stops both",
         [](AudioEngine& a) { a.playSound(106, true); a.playSound(106, true); a.playSound(104); a.stopSound(106); },
         {"playEffect {A} loop=1 -> 1", "playEffect {A} loop=1 -> 2", "playEffect {B} loop=0 -> 3", "stopEffect 1",
          "stopEffect 2"},
         1},
        {"switching effects off stops looping effects and forgets them",
         [](AudioEngine& a) { a.playSound(106, true); a.setSFXEnabled(false); a.stopSound(106); },
         {"playEffect {A} loop=1 -> 1", "stopAllEffects"}, 0},
        {"music switched back on stays silent until the next playMusic",
         [](AudioEngine& a) { a.playMusic("m.mp3", true); a.setBGMEnabled(false); a.setBGMEnabled(true); },
         {"stopBackgroundMusic", "playBackgroundMusic {M} loop=1", "stopBackgroundMusic"}, 0},
        {"music off: playMusic only stops",
         [](AudioEngine& a) { a.setBGMEnabled(false); a.playMusic("m.mp3", true); },
         {"stopBackgroundMusic", "stopBackgroundMusic"}, 0},
        {"an id without a file plays nothing",
         [](AudioEngine& a) { a.playSound(999); a.stopSound(999); }, {}, 0},
        {"unload stops the id's streams and keeps its table entry",
         [](AudioEngine& a) { a.playSound(104); a.unLoadSound(104); },
         {"playEffect {B} loop=0 -> 1", "stopEffect 1", "unloadEffect {B}"}, 0},
        {"clearSounds stops all and unloads every file",
         [](AudioEngine& a) { a.playSound(104); a.clearSounds(); },
         {"playEffect {B} loop=0 -> 1", "stopAllEffects", "unloadEffect {B}", "unloadEffect {A}"}, 0},
        {"pause and resume reach music and effects",
         [](AudioEngine& a) { a.pauseAll(); a.resumeAll(); },
         {"pauseBackgroundMusic", "pauseAllEffects", "resumeBackgroundMusic", "resumeAllEffects"}, 0},
    };
    for (const auto& sc : scenarios) {
        SCOPED_TRACE(sc.name);
        fresh();
        sc.run(audio());
        std::vector<std::string> expected;
        for (const auto& op : sc.expectedOps) expected.push_back(expand(op));
        EXPECT_EQ(player.ops, expected);
        EXPECT_EQ(audio().playingEffects().size(), sc.playingAfter);
    }
    // unLoadSound keeps the table entry; clearSounds empties the table.
    fresh();
    audio().unLoadSound(104);
    EXPECT_EQ(audio().soundTable().count(104), 1u);
    audio().clearSounds();
    EXPECT_TRUE(audio().soundTable().empty());
}

TEST_F(AudioEngineTest, FirstPathOfAnIdStaysButEveryLoadPreloads) {
    audio().loadSound("first.wav", 7);
    audio().loadSound("second.wav", 7);
    EXPECT_EQ(audio().soundTable().at(7), full("first.wav"));
    EXPECT_EQ(player.count("preloadEffect " + full("second.wav")), 1);
    audio().playSound(7);
    // Preloading takes no stream number, so this first play is still 1.
    EXPECT_EQ(player.ops.back(), "playEffect " + full("first.wav") + " loop=0 -> 1");
}

TEST_F(AudioEngineTest, WorksWithoutAPlayer) {
    // The engine was created while the player was registered, so the empty record at the end also
    // shows that it looks the service up at call time.
    Zem::services().audio = nullptr;
    audio().playSound(106);
    audio().playMusic("m.mp3");
    audio().setSFXVolume(0.5f);
    EXPECT_TRUE(audio().playingEffects().empty());
    EXPECT_TRUE(player.ops.empty());
}

}  // namespace
