// Phases, the clock and the outcome; the skills and their buttons.
#include <cmath>

#include "backends/headless/RecordingAudioPlayer.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/UILabel.h"
#include "game/data/LevelInfo.h"
#include "game/effects/DirtEffects.h"
#include "game/effects/ShowObjectiveEffect.h"
#include "game/ui/UIPauseMenu.h"
#include "game/world/UISkillButton.h"
#include "tests/game/world/WorldTestSupport.h"

using namespace Zem;

namespace {

// One update at thirty a second. The level clock takes only half of it, 1/60 s per update, so 60
// updates use up one second of level time. The count-down, the effects and the skills' cool-down
// take the full step. The frame counts expected below rest on this difference.
const float kStep = 1.0f / 30;

// Drives a world by hand through fixed updates and reads the result from its fields, from the
// recorded audio calls and from the host's call log. playing() builds a level and skips the
// count-down, framesIn() measures how long a phase lasts, and press() works a skill button as a
// finger would. No test goes back to an earlier world once it has made another.
class WorldPhasesTest : public ZemTest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The recorder takes the audio service's place, so each sound started leaves a line of
        // text in player.ops that the tests can search.
        services().audio = &player;
        AudioEngine& audio = AudioEngine::getSingleton();
        // The id is built into the file name, which is how plays() finds a sound again in the
        // recorded text. An id that a test asks about has to be in this list.
        for (unsigned id : {0u, 1u, 100u, 101u, 102u, 106u, 150u, 151u, 152u})
            audio.loadSound(createStringFromFormat("s%u.wav", id), id);
    }
    // A level in play with its HUD, on a field of 2 x 2 pictures of ten sets.
    World& playing(int type, float width = 960) {
        tenSets();
        World& w = makeWorld(type, width, 240);
        // This leaves the world in LEVEL_BEGIN with the count-down still to run; the setMode below
        // jumps straight to play, so frame counts start at the first moment of play.
        w.initWithNoSave();
        w.setMode(LEVEL_PLAY);
        return w;
    }
    // Updates until the phase leaves `mode`; the number of updates.
    static int framesIn(World& w, LevelMode mode, int limit = 100000) {
        // The update that changes the phase is counted too. The limit ends the loop when the phase
        // never changes, so a broken transition shows up as a wrong count instead of a hang; the
        // longest run expected here is 10801 updates.
        int n = 0;
        while (w.m_mode == mode && n < limit) {
            w.update(kStep);
            ++n;
        }
        return n;
    }
    // Tells whether the low-time warning is sounding now, whereas plays() counts starts over the
    // whole record.
    static bool playing106() { return AudioEngine::getSingleton().playingEffects().count(106) > 0; }
    // Times the effect sound was started.
    int plays(unsigned id) const {
        const std::string file = createStringFromFormat("/s%u.wav ", id);
        int n = 0;
        // rfind with position 0 tests that the line starts with "playEffect ", so loads and music
        // lines are not counted. Each match adds one, and a sound started twice counts twice.
        for (std::string const& op : player.ops) n += op.rfind("playEffect ", 0) == 0 && op.find(file) != std::string::npos;
        return n;
    }
    RecordingAudioPlayer player;
    void press(UISkillButton* b) {
        // Down and up fall on the same point, the middle of the button, which makes it a click.
        Vector2 c = b->getPlacement().center();
        b->onTouchDown(c.x, c.y);
        b->onTouchUp(c.x, c.y);
    }
};

// Each count is the level time times 60, plus the one update that takes the clock below zero: 15 s
// gives 901 and 180 s gives 10801. In the slowed row 54 s take 3240 updates and the last 6 s take
// 720 instead of 360, which makes 3961.
TEST_F(WorldPhasesTest, ClockRunsAtHalfTheStepAndEndsByLevelType) {
    struct Case {
        const char* what;
        int type;
        float lowTimeFactor;
        int frames;
        LevelMode end;
    } cases[] = {
        {"story: 60 s in 3600 updates, then the last chance", 0, 1, 3601, LEVEL_PRE_LOSE},
        {"slowed under 6 s at half speed", 0, 0.5f, 3961, LEVEL_PRE_LOSE},
        {"endless: the clock's end wins", 3, 1, 3601, LEVEL_WIN},
        {"treasure: 15 s, then won", 1, 1, 901, LEVEL_WIN},
        {"versus on one device: 180 s, then lost", 6, 1, 10801, LEVEL_LOSE},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the world is made, and in every round, so that no row inherits the factor of
        // the one before.
        record().m_lowTimeFlowFactor = c.lowTimeFactor;
        World& w = playing(c.type);
        const int frames = framesIn(w, LEVEL_PLAY);
        EXPECT_NEAR(frames, c.frames, 2);
        EXPECT_EQ(w.m_mode, c.end);
        EXPECT_LT(w.m_timeLeft, 0);
        // m_playTime follows the level clock and not the number of updates: the slowed row also
        // ends near 60, though it takes 360 updates more.
        EXPECT_NEAR(w.m_playTime, c.type == 1 ? 15 : c.type == 6 ? 180 : 60, 0.1);
    }
}

TEST_F(WorldPhasesTest, CountDownTakesFourAndAHalfSecondsThenPlayBegins) {
    tenSets();
    World& w = makeWorld(0);
    w.initWithNoSave();
    EXPECT_EQ(w.m_mode, LEVEL_BEGIN);
    EXPECT_TRUE(w.m_startPicture->isVisible());
    EXPECT_FALSE(w.m_timeLabel->isVisible());
    // Paused during the count-down: the HUD is not touched and the world stays active.
    w.pauseGame();
    EXPECT_TRUE(w.m_active);
    // The first objective banner holds through the count-down and drops out when play begins.
    ShowObjectiveEffect* banner = w.m_showObjEffect;
    // The effect is kept in a local pointer because the world sets its own m_showObjEffect to null
    // when play begins, and the test still has to see that the banner is leaving.
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(EffectManager::getSingleton().hasEffect(banner->getName()));
    EXPECT_FALSE(banner->m_leaving);
    const int frames = framesIn(w, LEVEL_BEGIN);
    // 4.5 s at the full step are 135 updates, plus the one that starts play. At the clock's half
    // step it would take twice as many.
    EXPECT_NEAR(frames, 136, 2);
    EXPECT_EQ(w.m_mode, LEVEL_PLAY);
    EXPECT_TRUE(banner->m_leaving);
    EXPECT_EQ(w.m_showObjEffect, nullptr);
    EXPECT_FALSE(w.m_startPicture->isVisible());
    EXPECT_TRUE(w.m_timeLabel->isVisible());
    EXPECT_EQ(w.m_scene->getEntity("Count"), nullptr);
    EXPECT_EQ(plays(100), 4);
}

TEST_F(WorldPhasesTest, TimeTexts) {
    struct Case {
        float t;
        const char* text;
    } amounts[] = {{2.3f, "+2.8s!"}, {5, "+5s!"}, {-7, "-7s"}, {0, "0s"}, {0.5f, "+1s!"}, {15, "+15s!"}, {3.7f, "+4.2s!"}, {3.55f, "+4s!"}};
    // Whole amounts are shown as they are, and a fraction is expected with half a second added and
    // cut to tenths: 2.3 gives 2.8, and 3.55 gives 4.05, shown as 4. Only gains carry the
    // exclamation mark.
    for (auto const& c : amounts) EXPECT_EQ(getTimeString(c.t), c.text) << c.t;
    struct Clock {
        int s;
        const char* text;
    } clocks[] = {{73, "01:13"}, {0, "00:00"}, {59, "00:59"}, {600, "10:00"}, {-5, "00:00"}};
    // Minutes and seconds are padded to two digits, so 73 is 1 x 60 + 13. A negative time is held
    // at zero, which matters because the clock ends a level slightly below it.
    for (auto const& c : clocks) EXPECT_EQ(_getTimeStr(c.s), c.text) << c.s;
    EXPECT_EQ(_getLastTimeStr(5), "05X2");

    // An amount under a tenth of a second shows nothing; coins of 0 likewise.
    World& w = playing(0);
    EffectManager& effects = EffectManager::getSingleton();
    const size_t before = effects.size();
    w.createAddTimeText(0.05f, Vector2(100, 100));
    w.createAddCoinText(0, Vector2(100, 100));
    EXPECT_EQ(effects.size(), before);
    w.createAddTimeText(2.3f, Vector2(100, 100));
    EXPECT_EQ(effects.size(), before + 1);
}

TEST_F(WorldPhasesTest, ClockTurnsRedAtNineAndWarnsBelowTen) {
    World& w = playing(0);
    // The label cuts the fraction off and does not round: after one update 10.58 still reads
    // 00:10, and anything just under 10 reads 00:09.
    w.m_timeLeft = 10.6f;
    w.update(kStep);
    EXPECT_EQ(w.m_timeLabel->getText(), "00:10");
    EXPECT_EQ(w.m_timeLabel->getStyleTextInfo().color, Color(0, 0, 1));
    EXPECT_FALSE(w.m_blinking);
    // Below ten seconds the clock shows 9, in red, and the warning starts.
    while (w.m_timeLeft >= 10) w.update(kStep);
    EXPECT_TRUE(w.m_blinking);
    EXPECT_TRUE(playing106());
    EXPECT_EQ(w.m_timeLabel->getText(), "00:09");
    EXPECT_EQ(w.m_timeLabel->getStyleTextInfo().color, Color(1, 0, 0));
    // Exactly 10 leaves the warning; above 10 stops it.
    w.m_timeLeft = 0;
    w.addTime(10);
    EXPECT_TRUE(w.m_blinking);
    w.addTime(0.5f);
    EXPECT_FALSE(w.m_blinking);
    EXPECT_FALSE(playing106());
}

TEST_F(WorldPhasesTest, EndlessTimeNeverPassesTheCap) {
    record().m_endlessTimeCap = 100;
    World& w = playing(3);
    // A level of this type starts with 60 s, so the sum would be 560; it is held at the record's
    // cap.
    w.addTime(500);
    EXPECT_FLOAT_EQ(w.m_timeLeft, 100);
}

// The first outcome stands, and each level reports to the host once. A treasure level is won at
// once, while a lost story level passes through LEVEL_PRE_LOSE first. From LEVEL_LOSE neither a
// late win nor a step back to the last chance is accepted.
TEST_F(WorldPhasesTest, OutcomeIsDecidedOnce) {
    World& w = playing(1);
    w.win();
    w.win();  // a second bomb
    w.fail();
    EXPECT_EQ(w.m_mode, LEVEL_WIN);
    EXPECT_EQ(host.count("logParam"), 1);
    EXPECT_EQ(host.last("logParam")->args[0].s, "story_coin_level");

    World& s = playing(0);
    s.fail();
    EXPECT_EQ(s.m_mode, LEVEL_PRE_LOSE);
    s.setMode(LEVEL_LOSE);
    s.win();  // the last fade after the loss
    s.setMode(LEVEL_PRE_LOSE);
    EXPECT_EQ(s.m_mode, LEVEL_LOSE);
    // One report from the treasure level and one from this loss: the refused calls after it add
    // none.
    EXPECT_EQ(host.count("logParam"), 2);
    EXPECT_EQ(host.last("logParam")->args[0].s, "fail_story");
}

TEST_F(WorldPhasesTest, NoWarningStartsAfterTheEnd) {
    World& w = playing(0);
    w.m_timeLeft = 30;
    w.win();
    // A time flight lands after the end and takes the clock below ten.
    w.addTime(-25);
    EXPECT_FALSE(w.m_blinking);
    EXPECT_FALSE(playing106());
}

TEST_F(WorldPhasesTest, TheWarningEndsWithTheLevel) {
    struct Case {
        const char* what;
        bool won;
    } cases[] = {{"the last objective found under ten seconds", true}, {"the level lost", false}};
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        World& w = playing(0);
        w.m_timeLeft = 5;
        w.update(kStep);
        ASSERT_TRUE(playing106());
        if (c.won) {
            // The last find's fade ends with every stage done.
            w.m_stage = w.m_maxStage - 1;
            w.m_finishedObjectives = 1;
            // Taking out an object is what the end of a fade does. With a finished objective
            // waiting, it completes the last stage and so wins the level; which object goes makes
            // no difference here.
            w.removeObj(*w.m_objs.begin());
        } else {
            w.setMode(LEVEL_LOSE);
        }
        EXPECT_EQ(w.m_mode, c.won ? LEVEL_WIN : LEVEL_LOSE);
        EXPECT_FALSE(w.m_blinking);
        EXPECT_FALSE(playing106());
    }
}

TEST_F(WorldPhasesTest, PauseHidesTheHudAndStopsTheWarning) {
    World& w = playing(0);
    w.m_timeLeft = 5;
    w.update(kStep);
    EXPECT_TRUE(w.m_blinking);
    w.onPauseBtnClick(nullptr);
    EXPECT_FALSE(w.m_active);
    EXPECT_FALSE(w.m_timeLabel->isVisible());
    EXPECT_FALSE(w.m_blinking);
    const float t = w.m_timeLeft;
    w.update(kStep);
    // Only the active flag holds the clock back: the phase is still LEVEL_PLAY.
    EXPECT_FLOAT_EQ(w.m_timeLeft, t);  // the clock stands while paused
    w.continueGame();
    EXPECT_TRUE(w.m_active);
    EXPECT_TRUE(w.m_timeLabel->isVisible());
    // The clock still stands below ten, so going on has to start the warning again.
    EXPECT_TRUE(w.m_blinking);
}

TEST_F(WorldPhasesTest, PauseShowsTheChannelsPauseBannerOnItsBuild) {
    for (bool market91 : {false, true}) {
        SCOPED_TRACE(market91);
        host.add(HOST_GAME_LOGIC, "is91Market", "()Z",
                 [market91](const HostArgs&) { return HostValue::ofBool(market91); });
        World& w = playing(0);
        const int before = host.count("show91Pause");
        w.onPauseBtnClick(nullptr);
        // The host's calls add up over both rounds, so only the difference made by this click is
        // compared.
        EXPECT_EQ(host.count("show91Pause") - before, market91 ? 1 : 0);
        EXPECT_FALSE(w.m_active);
    }
}

TEST_F(WorldPhasesTest, MusicByLevelTypeAndWeatherByWorld) {
    LevelInfoManager::init();  // the pack's levels: world 1 snows, world 2 rains
    struct Case {
        const char* what;
        int type, bg;
        // A null weather leaves the emitters unchecked for that row, while an empty one demands
        // that none was added. The story row gives only the beginning of the path, so any track
        // starting that way passes.
        const char* track;  // the start of the track's path
        const char* weather;  // the emitter's class, "" for none
    } cases[] = {
        {"treasure", 1, 1, "sound/bgm/theme_coin.mp3", "snow"},
        {"boss", 2, 2, "sound/bgm/theme_boss.mp3", "rain"},
        {"story", 0, 3, "sound/bgm/theme", ""},
        {"world 8 before stage 5", 0, 8, "sound/bgm/christmas.mp3", nullptr},
    };
    record().m_curStage = 1;
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        tenSets();
        World& w = makeWorld(c.type, 480, 240, c.bg);
        w.initWithNoSave();
        // Counted before play begins, because the weather emitter is added by the change of phase.
        const size_t before = w.m_scene->getParticleSystems().size();
        w.setMode(LEVEL_PLAY);
        // Drops what the set-up and the phase change recorded, so that the last line belongs to
        // playBGM().
        player.ops.clear();
        w.playBGM();
        ASSERT_FALSE(player.ops.empty());
        EXPECT_NE(player.ops.back().find(std::string("playBackgroundMusic ")), std::string::npos);
        EXPECT_NE(player.ops.back().find(c.track), std::string::npos) << player.ops.back();
        EXPECT_NE(player.ops.back().find("loop=1"), std::string::npos);
        if (!c.weather) continue;
        const size_t added = w.m_scene->getParticleSystems().size() - before;
        EXPECT_EQ(added, std::string(c.weather).empty() ? 0u : 1u);
        const std::string kind = c.weather;
        for (auto const& ps : w.m_scene->getParticleSystems()) {
            EXPECT_TRUE(ps.second->isScreenFixed());
            const bool snow = dynamic_cast<ParticleSnow*>(ps.second) != nullptr;
            const bool rain = dynamic_cast<ParticleRain*>(ps.second) != nullptr;
            EXPECT_EQ(snow, kind == "snow");
            EXPECT_EQ(rain, kind == "rain");
        }
        // Each round builds its own catalogue through tenSets(), so this one is cleared away
        // first.
        PicInfoManager::destroy();
    }
    LevelInfoManager::destroy();
}

// ---- skills

TEST_F(WorldPhasesTest, SkillCoolsDownByTheFactorAndSlowerUnderSixSeconds) {
    struct Case {
        float factor;
        float clock;
        float lowTime;
        int frames;
    } cases[] = {{0.6f, 60, 1, 540}, {0.6f, 5, 0.5f, 1080}, {1, 60, 1, 900}};
    for (auto const& c : cases) {
        SCOPED_TRACE(c.frames);
        record().m_itemCoolDownFactor = c.factor;
        record().m_lowTimeFlowFactor = c.lowTime;
        record().m_timeItemNum = 3;
        World& w = playing(0);
        w.m_timeLeft = c.clock;
        UISkillButton* time = w.m_skillButtons[1];
        EXPECT_FLOAT_EQ(time->getTotalCoolDown(), 30 * c.factor);
        press(time);
        EXPECT_EQ(record().m_timeItemNum, 2);
        EXPECT_TRUE(time->getShade()->isVisible());
        // With the bonus left in, a clock of 5 would stand at 35 and the slowed case would never
        // be reached.
        w.m_timeLeft = c.clock;  // the +30 s of the item taken back
        int frames = 0;
        while (time->getRemaining() >= 0 && frames < 5000) {
            w.update(kStep);
            // The clock is held at 5 because 1080 updates at the slowed rate use 9 s: it would run
            // out and end the play before the button is ready.
            if (c.clock < 6) w.m_timeLeft = c.clock;
            ++frames;
        }
        EXPECT_NEAR(frames, c.frames, 2);
        EXPECT_FALSE(time->getShade()->isVisible());
    }
}

TEST_F(WorldPhasesTest, PressingACoolingButtonOnlyClicks) {
    record().m_eyeItemNum = 3;
    World& w = playing(0);
    UISkillButton* eye = w.m_skillButtons[0];
    press(eye);
    EXPECT_EQ(record().m_eyeItemNum, 2);
    EXPECT_EQ(plays(150), 1);
    press(eye);
    EXPECT_EQ(record().m_eyeItemNum, 2);
    // Sound 150 goes with using the item and sound 1 with a plain click, so the second press adds
    // only the click and takes no item.
    EXPECT_EQ(plays(150), 1);
    EXPECT_EQ(plays(1), 1);
}

TEST_F(WorldPhasesTest, NoItemLeftOpensThePauseMenuExceptInATreasureLevel) {
    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        record().m_cleanItemNum = 0;
        World& w = playing(type);
        ASSERT_NE(w.m_pauseMenu, nullptr);
        press(w.m_skillButtons[2]);
        // The menu comes up together with the pause: in a treasure level neither happens and play
        // goes on.
        EXPECT_EQ(w.m_pauseMenu->isShown(), type == 0);
        EXPECT_EQ(w.m_active, type != 0);
    }
}

// The camera centres the hinted picture and is then held inside the field. The view is 480 wide:
// 500 - 240 gives 260, 100 - 240 is held at 0, and 900 - 240 is held at 960 - 480 = 480.
TEST_F(WorldPhasesTest, EyeMovesTheCameraToTheHintWithinTheField) {
    struct Case {
        float centre;
        float camera;
    } cases[] = {{100, 0}, {900, 480}, {500, 260}};
    catalogue({{2, "a", 64, 64, {"food"}, {}, 0}, {3, "b", 64, 64, {"car"}, {}, 0}});
    for (auto const& c : cases) {
        SCOPED_TRACE(c.centre);
        record().m_eyeItemNum = 1;
        World& w = makeWorld(0, 960, 240);
        w._createUIs();
        w.m_mode = LEVEL_PLAY;
        // Cells are 20 wide and the box covers two of them, so the column starts one cell left of
        // the centre: 500 gives column 24, which spans 480 to 520.
        const int col = static_cast<int>(c.centre / 20) - 1;
        // Index 5 has to be the picture tagged "food", or the eye would find nothing to point at.
        ASSERT_TRUE(w.tryPutBox(col, 2, 2, PicInfoManager::getSingleton().allPics[5]));
        w.setObjective(0, "food", 1);
        // The picture's centre, drawn a little off its box, set exactly.
        PicObject* o = *w.m_objs.begin();
        o->m_entity->setPosition(Vector2(c.centre, 20) - o->m_entity->getSize() * 0.5f);
        // A start that equals none of the expected positions, so that a camera left where it was
        // fails every row.
        w.m_scene->getCamera().setPosition(Vector2(200, 0));
        w.onEyeSkillBtnClick(nullptr);
        EXPECT_FLOAT_EQ(w.m_scene->getCamera().getPosition().x, c.camera);
        EXPECT_FALSE(w.m_hintEffect.empty());
        EXPECT_TRUE(EffectManager::getSingleton().hasEffect(w.m_hintEffect));
        // The next touch takes the hint away.
        w.onTouchDown(Vector2(5, 5));
        EXPECT_TRUE(w.m_hintEffect.empty());
    }
}

// What a boss or an opponent throws falls onto the field and stays as dirt.
TEST_F(WorldPhasesTest, ThrownDirtLandsAsASplashOrSmoke) {
    record().m_dirtTimeFactor = 1;
    record().m_dirtCharFactor = 0.5f;
    tenSets();
    for (DirtType type : {DIRT_SHIT, DIRT_BOMB}) {
        SCOPED_TRACE(type);
        World& w = makeWorld(0, 960, 240);
        w.initWithNoSave();
        w.setMode(LEVEL_PLAY);
        EffectManager& effects = EffectManager::getSingleton();
        const size_t before = effects.size();
        w.beThrownDirts(type, 20);
        EXPECT_EQ(effects.size(), before + 1);
        // While it falls the throw is only an effect; it joins m_dirts when it lands.
        EXPECT_TRUE(w.m_dirts.empty());
        // It passes the middle of the 320 high screen after 11 steps at 480 a second and
        // bursts on the next (this catalogue has no burst animation).
        int falling = 0;
        while (w.m_dirts.empty() && falling < 60) effects.update(kStep), ++falling;
        EXPECT_EQ(falling, 12);
        ASSERT_EQ(w.m_dirts.size(), 1u);
        if (type == DIRT_SHIT) {
            EXPECT_NE(dynamic_cast<ShitEffect*>(w.m_dirts[0]), nullptr);
            EXPECT_EQ(w.m_dirtHeaps, 1);
        } else {
            EXPECT_NE(dynamic_cast<ExplodeSmokeEffect*>(w.m_dirts[0]), nullptr);
        }
        // 20 s of smoke, 10 s of dirt (the character's factor).
        const std::string dirt = w.m_dirts[0]->getName();
        int frames = 0;
        while (effects.hasEffect(dirt) && frames < 1000) effects.update(kStep), ++frames;
        // The character's factor shortens the splash to 300 updates, but the smoke keeps its full
        // 600.
        EXPECT_NEAR(frames, type == DIRT_SHIT ? 300 : 600, 2);
        // Nothing of this round may remain, as the next one counts the effects anew.
        effects.clearEffects();
    }
}

TEST_F(WorldPhasesTest, BrushOnACleanScreenConsumesNothingAndTreasureLevelsRefuseSkills) {
    record().m_cleanItemNum = 2;
    record().m_timeItemNum = 2;
    World& w = playing(0);
    w.onClearDirtSkillBtnClick(nullptr);
    // The item is taken only when there is dirt to remove; otherwise a message is shown and the
    // stock stays at 2.
    EXPECT_EQ(record().m_cleanItemNum, 2);
    EXPECT_TRUE(log.contains("MessageBox", ": Too clean to use this skill"));
    // The time item adds its bonus and shows it.
    const float t = w.m_timeLeft;
    w.onAddTimeSkillBtnClick(nullptr);
    EXPECT_FLOAT_EQ(w.m_timeLeft, t + 30);
    EXPECT_EQ(record().m_timeItemNum, 1);

    World& treasure = playing(1);
    treasure.onAddTimeSkillBtnClick(nullptr);
    treasure.onEyeSkillBtnClick(nullptr);
    // The number is still what the story level left: the refusal comes before the item is spent.
    EXPECT_EQ(record().m_timeItemNum, 1);
    EXPECT_EQ(log.count(": Can't use this skill in Treasue Level"), 2);
}

}  // namespace
