// The sound manager: effect ids and files, theme loading and switching with
// the soundtrack's fade, notes, mute, and the requests it ignores.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SoundDesignObject.h"
#include "SoundManagerQuibbo.h"
#include "kit/Kit.h"
#include "platform/Texture.h"

namespace {

using Call = kit::RecordingSound::Call;

// The last file registered under an id.
std::string registeredPath(const kit::RecordingSound& sound, const std::string& id) {
    // The newest registration is last. An id that was never registered gives an empty path, so the
    // caller's comparison fails instead of reading from an empty list.
    const auto regs = sound.callsOf("register", id);
    return regs.empty() ? std::string() : regs.back().path;
}

// A running app with a sound manager that has started its first theme.
struct SoundFixture : ::testing::Test {
    // Declared before the manager and so destroyed after it: the manager never outlives the app it
    // plays through.
    kit::TestApp t;
    std::shared_ptr<SoundManagerQuibbo> sound;
    void SetUp() override {
        t.start();
        // The constructor already registers the nine effects, so a test that counts registrations
        // has to clear the log first.
        sound = std::make_shared<SoundManagerQuibbo>("");
    }
    void startTheme(const std::string& theme) {
        sound->initSoundDesign(theme);
        // Only the log of calls is dropped, so counts start at zero for the test itself.
        // Registered sounds and their volumes remain.
        t.sound.clear();
    }
};

// The harshest sound service for a double switch: fades run side by side
// (a new one replaces nothing) and outlive an unregistered id, so the
// completions of both fades arrive.
struct OverlappingFades : kit::RecordingSound {
    struct Pending { double left; std::function<void()> done; };
    std::vector<Pending> pending;
    // The base class is not called, so the fade is recorded here by hand and the volume does not
    // move. Each fade gets its own entry, and none is cancelled by a later one.
    void fade(const std::string& id, double target, double seconds, std::function<void()> onDone) override {
        Call c;
        c.op = "fade";
        c.id = id;
        c.value = target;
        c.seconds = seconds;
        calls.push_back(c);
        pending.push_back({seconds, std::move(onDone)});
    }
    void update(double seconds) override {
        RecordingSound::update(seconds);
        // Completions are collected first and run after the loop, because one of them may start
        // another fade. That would append to the pending list while it is being walked.
        std::vector<std::function<void()>> due;
        for (auto& p : pending) {
            p.left -= seconds;
            // Many small steps taken off a duration may not end at exactly zero, hence the small
            // slack. The exchange empties the entry, so a completion runs once even though the
            // entry stays in the list.
            if (p.left <= 1e-9 && p.done) due.push_back(std::exchange(p.done, nullptr));
        }
        for (auto& fn : due) fn();
    }
};

}  // namespace

TEST(SoundDesign, EffectAndThemeFiles) {
    kit::TestApp t;
    auto sound = std::make_shared<SoundManagerQuibbo>("");
    // The success sounds are shifted by one: id 1 has the file without a number, and id 2 has the
    // file numbered 1.
    const std::vector<std::pair<std::string, std::string>> effects = {
        {"home_fx", "quibbo_home_fx.mp3"},   {"home_fx_short", "quibbo_home_fx_short.mp3"},
        {"erfolg_fx_1", "erfolg_fx.mp3"},    {"erfolg_fx_2", "erfolg_fx_1.mp3"},
        {"erfolg_fx_3", "erfolg_fx_2.mp3"},  {"erfolg_fx_4", "erfolg_fx_3.mp3"},
        {"erfolg_fx_5", "erfolg_fx_4.mp3"},  {"menu_fx_1", "menu_fx.mp3"},
        {"menu_fx_out", "menu_fx_out.mp3"},
    };
    // The total shows that the table is complete; the loop then checks that each id was registered
    // exactly once.
    EXPECT_EQ(t.sound.count("register"), 9);
    for (const auto& [id, file] : effects) {
        ASSERT_EQ(t.sound.count("register", id), 1) << id;
        const Call reg = t.sound.callsOf("register", id).front();
        EXPECT_EQ(reg.path, platform::assetPath(file)) << id;
        EXPECT_FALSE(reg.loop) << id;
    }
    EXPECT_EQ(t.sound.count("play"), 0) << "no theme before the first request";

    for (int n = 1; n <= 5; ++n) {
        const auto design = SoundDesignObject::forTheme("thema_" + std::to_string(n));
        const std::string base = "assets/theme_" + std::to_string(n);
        EXPECT_EQ(design.soundtrack, base + "_soundtrack.mp3");
        EXPECT_EQ(design.note_1, base + "_note_1.mp3");
        EXPECT_EQ(design.note_10, base + "_note_10.mp3");
        EXPECT_EQ(design.note(7), base + "_note_7.mp3");
    }
    // Theme ids begin with "thema_" although the files begin with "theme_", so the file prefix is
    // no valid id.
    EXPECT_FALSE(SoundDesignObject::forTheme("theme_1").valid());
    EXPECT_FALSE(SoundDesignObject::forTheme("thema_6").valid());
}

// The quotient is rounded down, not towards zero: 0.1 gives 2.22 and note 2, while -0.1 gives
// -2.22 and note -3. Huge values are capped at 1000, and NaN gives an empty id. Ids outside 1 to
// 10 are still returned here; it is playNote that turns them away.
TEST(SoundDesign, NoteOfAContactValue) {
    // value / 0.45 * 10 in double: 0.09, 0.18 and 0.36 land just below their
    // whole number and take the note below it.
    const std::vector<std::pair<double, std::string>> cases = {
        {0.045, "note_0"}, {0.05, "note_1"},  {0.09, "note_1"},   {0.1, "note_2"},
        {0.18, "note_3"},  {0.36, "note_7"},  {0.4, "note_8"},    {0.45, "note_10"},
        {0.495, "note_10"}, {0.5, "note_11"}, {0.0, "note_0"},    {-0.1, "note_-3"},
        {1e300, "note_1000"}, {std::numeric_limits<double>::quiet_NaN(), ""},
    };
    for (const auto& [value, id] : cases) EXPECT_EQ(SoundManagerQuibbo::noteIdFor(value), id) << value;
}

TEST_F(SoundFixture, FirstThemeStartsAtOnceAndTheSameThemeAgainDoesNothing) {
    // Drops the effects registered by the constructor, so the 11 below are the soundtrack and ten
    // notes.
    t.sound.clear();
    sound->initSoundDesign("thema_4");
    EXPECT_EQ(sound->currentTheme, "thema_4");
    EXPECT_EQ(t.sound.count("register"), 11);
    const Call track = t.sound.callsOf("register", "soundtrack").front();
    EXPECT_EQ(track.path, platform::assetPath("theme_4_soundtrack.mp3"));
    EXPECT_TRUE(track.loop);
    EXPECT_TRUE(track.permanent);
    for (int k = 1; k <= 10; ++k) {
        const std::string id = "note_" + std::to_string(k);
        EXPECT_EQ(registeredPath(t.sound, id), platform::assetPath("theme_4_note_" + std::to_string(k) + ".mp3"));
        EXPECT_DOUBLE_EQ(t.sound.getVolume(id), 0.3) << id;
    }
    EXPECT_EQ(t.sound.count("fade"), 0);
    EXPECT_EQ(t.sound.played(), std::vector<std::string>{"soundtrack"});
    EXPECT_DOUBLE_EQ(t.sound.getVolume("soundtrack"), 0.7);

    t.sound.clear();
    sound->initSoundDesign("thema_4");
    // Two seconds outlast the one-second fade, so a switch wrongly begun would have shown up in
    // the log.
    t.stepSeconds(2);
    EXPECT_TRUE(t.sound.calls.empty());
}

TEST_F(SoundFixture, ThemeSwitchFadesOutThenStartsTheNextTheme) {
    startTheme("thema_1");
    sound->initSoundDesign("thema_2");
    // The name changes at the request, while the sounds stay those of the old theme until the fade
    // ends. It therefore tells which theme was asked for, not which one is heard.
    EXPECT_EQ(sound->currentTheme, "thema_2");
    ASSERT_EQ(t.sound.count("fade", "soundtrack"), 1);
    EXPECT_EQ(t.sound.callsOf("fade").front().value, 0);
    EXPECT_EQ(t.sound.callsOf("fade").front().seconds, 1);

    // During the fade the old theme is still there: its notes play.
    t.stepSeconds(0.5);
    EXPECT_LT(t.sound.getVolume("soundtrack"), 0.7);
    sound->playNote("note_3");
    EXPECT_EQ(t.sound.count("play", "note_3"), 1);
    EXPECT_EQ(t.sound.count("register"), 0);
    EXPECT_EQ(t.sound.count("stop"), 0);

    // Together with the first half second this makes 1.1 s, just past the end of the fade.
    t.stepSeconds(0.6);
    EXPECT_EQ(t.sound.count("stop", "soundtrack"), 1);
    // Both themes use the same eleven ids, so the old files are released before the new ones are
    // registered.
    EXPECT_EQ(t.sound.count("unregister"), 11);
    EXPECT_EQ(registeredPath(t.sound, "soundtrack"), platform::assetPath("theme_2_soundtrack.mp3"));
    EXPECT_EQ(registeredPath(t.sound, "note_3"), platform::assetPath("theme_2_note_3.mp3"));
    EXPECT_EQ(t.sound.count("play", "soundtrack"), 1);
    // The fade took this id down to 0, so the new track is heard only because its volume is set
    // again.
    EXPECT_DOUBLE_EQ(t.sound.getVolume("soundtrack"), 0.7);
    EXPECT_DOUBLE_EQ(t.sound.getVolume("note_3"), 0.3);
}

TEST(SoundSwitch, TwoSwitchesWithinOneFadeLeaveOneSoundtrackOfTheLastTheme) {
    for (bool overlapping : {false, true}) {
        kit::TestApp t;
        // Points to whichever service is installed. In the overlapping case t.sound is no longer
        // the one being called, so checks must go through this pointer.
        kit::RecordingSound* rec = &t.sound;
        if (overlapping) {
            auto fake = std::make_unique<OverlappingFades>();
            // Taken before ownership moves to the app, which keeps the object alive for the rest
            // of the pass.
            rec = fake.get();
            t.app.sound = std::move(fake);
        }
        t.start();
        auto sound = std::make_shared<SoundManagerQuibbo>("");
        sound->initSoundDesign("thema_1");
        rec->clear();

        sound->initSoundDesign("thema_2");
        t.stepSeconds(0.5);
        // The first fade would end at 1.0 s and this one at 1.5 s. With overlapping fades both
        // completions arrive, and only one of them may load a theme.
        sound->initSoundDesign("thema_3");
        t.stepSeconds(3);
        EXPECT_EQ(sound->currentTheme, "thema_3") << overlapping;
        EXPECT_EQ(rec->count("fade", "soundtrack"), 2) << overlapping;
        // A single registration means that thema_2, already replaced as the target, was never
        // loaded.
        EXPECT_EQ(rec->count("register", "soundtrack"), 1) << overlapping;
        EXPECT_EQ(registeredPath(*rec, "soundtrack"), platform::assetPath("theme_3_soundtrack.mp3")) << overlapping;
        EXPECT_EQ(rec->count("play", "soundtrack"), 1) << overlapping;
        EXPECT_DOUBLE_EQ(rec->getVolume("soundtrack"), 0.7) << overlapping;
    }
}

TEST(SoundSwitch, ManagerGoneBeforeTheFadeEnds) {
    kit::TestApp t;
    t.start();
    auto sound = std::make_shared<SoundManagerQuibbo>("");
    sound->initSoundDesign("thema_1");
    // Leaves a fade pending whose completion comes due after the manager is gone.
    sound->initSoundDesign("thema_5");
    std::weak_ptr<SoundManagerQuibbo> weak = sound;
    sound.reset();
    EXPECT_TRUE(weak.expired()) << "the pending fade does not keep the manager alive";
    t.sound.clear();
    t.stepSeconds(2);
    // The completion must notice that its manager no longer exists and load nothing.
    EXPECT_EQ(t.sound.count("register"), 0);
}

TEST_F(SoundFixture, MutedAtStartTheSoundtrackRunsAndUnmutingMakesItHeard) {
    sound->muteSound(true);
    sound->initSoundDesign("thema_2");
    // Muting does not hold back the play call. The track runs silently, which is why unmuting
    // below needs no restart.
    EXPECT_EQ(t.sound.count("play", "soundtrack"), 1);
    EXPECT_TRUE(t.sound.isMuted());
    t.sound.clear();
    sound->muteSound(false);
    EXPECT_FALSE(t.sound.isMuted());
    EXPECT_EQ(t.sound.played().size(), 0u) << "unmuting restarts nothing";
    EXPECT_EQ(t.sound.count("stop"), 0);
    sound->initSoundDesign("thema_3");
    EXPECT_FALSE(t.sound.isMuted()) << "a theme switch leaves the mute alone";
    // The log was cleared after the first mute, so the one call counted is the unmuting.
    EXPECT_EQ(t.sound.count("mute"), 1);
}

TEST_F(SoundFixture, EachPlayHasTheVolumeOfItsOwnCall) {
    startTheme("thema_1");
    sound->playSound("home_fx_short", 0.7);
    EXPECT_DOUBLE_EQ(t.sound.getVolume("home_fx_short"), 0.7);
    // Without a volume the sound plays at 1, not at the 0.7 left by the call before.
    sound->playSound("home_fx_short");
    EXPECT_DOUBLE_EQ(t.sound.getVolume("home_fx_short"), 1);
    sound->playSound("erfolg_fx_3", 0.3);
    sound->playSound("erfolg_fx_3", 1);
    EXPECT_EQ(t.sound.played(), (std::vector<std::string>{"home_fx_short", "home_fx_short", "erfolg_fx_3", "erfolg_fx_3"}));
    // Four plays, each with a volume call of its own.
    ASSERT_EQ(t.sound.calls.size(), 8u);
    EXPECT_EQ(t.sound.calls[0].op, "setVolume") << "the volume is set before the play";
    sound->playNote("note_10");
    EXPECT_EQ(t.sound.count("setVolume", "note_10"), 0) << "a note keeps its theme's volume";
    EXPECT_DOUBLE_EQ(t.sound.getVolume("note_10"), 0.3);
}

TEST_F(SoundFixture, UnknownIdsAndNotesOutsideTheTenAreIgnored) {
    {
        kit::LogCapture log;
        sound->playNote("note_1");  // no theme loaded yet
        EXPECT_TRUE(log.contains("note_1")) << log.all();
    }
    startTheme("thema_1");
    kit::LogCapture log;
    // Repeated so that the counts below can show that an unknown id is logged only the first time.
    for (int i = 0; i < 3; ++i) {
        sound->playSound("nope");
        sound->playNote(SoundManagerQuibbo::noteIdFor(0.045));  // note_0
        sound->playNote(SoundManagerQuibbo::noteIdFor(0.5));    // note_11
        sound->playNote("");
    }
    // An unknown theme is refused before anything changes: the current theme keeps its name and
    // its sounds.
    sound->initSoundDesign("thema_6");
    EXPECT_TRUE(t.sound.calls.empty());
    EXPECT_EQ(sound->currentTheme, "thema_1");
    EXPECT_EQ(log.count("nope"), 1) << "logged once\n" << log.all();
    EXPECT_EQ(log.count("note_0"), 1) << log.all();
    EXPECT_EQ(log.count("note_11"), 1) << log.all();
    EXPECT_TRUE(log.contains("thema_6")) << log.all();
    t.stepSeconds(2);
    EXPECT_TRUE(t.sound.calls.empty()) << "no fade was started";
}
