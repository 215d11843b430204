// The sound service over SDL2_mixer, with SDL's dummy audio driver.
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../platform/sdl/Mixer.h"
#include "platform/Log.h"
#include "platform/SdlBackends.h"
#include "platform/Sound.h"

using namespace platform;

namespace {

// A short mono 16-bit WAV of a sine tone.
std::string writeTone(const std::string& name, double seconds) {
    // ctest runs each test in its own process at the same time: one file per process
    std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_" + name;
    // The length in samples is cut to a whole number: 2.0 seconds give 44100 samples, or 88200
    // bytes of data.
    const int rate = 22050;
    const int n = static_cast<int>(rate * seconds);
    std::vector<int16_t> samples(n);
    for (int i = 0; i < n; ++i) samples[i] = static_cast<int16_t>(8000 * std::sin(i * 0.05));
    FILE* f = std::fopen(path.c_str(), "wb");
    auto u32 = [&](uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto u16 = [&](uint16_t v) { std::fwrite(&v, 2, 1, f); };
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the fmt chunk, 8 of the data
    // chunk's header, which make 36, and then two bytes a sample.
    std::fwrite("RIFF", 1, 4, f); u32(36 + n * 2); std::fwrite("WAVEfmt ", 1, 8, f);
    // The fmt chunk in order: 16 bytes long, PCM, one channel, samples a second, bytes a second,
    // bytes a frame, bits a sample. The byte rate and the frame size both follow from mono 16-bit
    // and must change together with it.
    u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    std::fwrite("data", 1, 4, f); u32(n * 2);
    std::fwrite(samples.data(), 2, n, f);
    std::fclose(f);
    return path;
}

// Mixer volume of every channel that is playing.
std::vector<int> playingVolumes() {
    std::vector<int> v;
    // An argument of -1 makes these mixer calls report without changing anything. Music is not a
    // channel in SDL_mixer, so a streamed loop is missing from this list and is checked with
    // Mix_VolumeMusic instead.
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
        if (Mix_Playing(ch)) v.push_back(Mix_Volume(ch, -1));
    return v;
}

// Gives each test a service on the dummy driver, a two-second tone to register and the lines
// logged so far. Tests set the state through the service and then check it twice, by the service's
// own getVolume and playingCount and by asking SDL_mixer directly.
class SdlSound : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL picks its driver when audio is opened, so the hint comes before the service is made.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        // Set before the service is made, so that lines logged while it opens are kept too. The
        // sink holds this fixture's address and has to be removed in TearDown.
        setLogSink([this](LogLevel, const std::string& l) { logged.push_back(l); });
        sound = makeSdlSoundService(true);
        tone = writeTone("quibbo_tone.wav", 2.0);
    }
    void TearDown() override {
        // The service goes first, while the sink can still take its lines and the tone file still
        // exists.
        sound.reset();
        setLogSink(nullptr);
        std::remove(tone.c_str());
    }
    bool loggedContaining(const std::string& s) const {
        for (const auto& l : logged)
            if (l.find(s) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> logged;
    std::unique_ptr<SoundService> sound;
    std::string tone;
};

} // namespace

TEST_F(SdlSound, PlaybacksOverlapAndStopEndsThemAll) {
    sound->registerSound("note", tone);
    sound->play("note", 0.5);
    sound->play("note", 1.0);
    EXPECT_EQ(sound->playingCount(), 2);
    // The id reports the volume of the latest call, while the first playback keeps its own.
    EXPECT_DOUBLE_EQ(sound->getVolume("note"), 1.0);
    auto vols = playingVolumes();
    // Which channel a playback gets is not part of the promise, so the volumes are sorted.
    // SDL_mixer's full volume is 128, hence 64 for 0.5.
    std::sort(vols.begin(), vols.end());
    EXPECT_EQ(vols, (std::vector<int>{64, 128}));  // each playback at its own call's volume
    sound->stop("note");
    EXPECT_EQ(sound->playingCount(), 0);
}

TEST(SdlMixer, TheMixerIsTheSystemsAndAMissingOrUnfitLibraryIsReported) {
    // Opened at run time or linked, the game's mixer is the one this test links.
    const Mixer* m = mixer();
    ASSERT_TRUE(m);
    // Equal addresses show that the table points into the very library this test is linked with. A
    // second copy would have channels of its own, and the checks made through Mix_ calls in this
    // file would look at the wrong one.
    EXPECT_EQ(m->AllocateChannels, &::Mix_AllocateChannels);
    EXPECT_EQ(m->Linked_Version, &::Mix_Linked_Version);
    std::string error, warning;
    EXPECT_EQ(openMixer("libquibbo-no-such-mixer.so.0", error, warning), nullptr);
    EXPECT_NE(error.find("libquibbo-no-such-mixer"), std::string::npos) << error;
    // This library can be opened but lacks the functions, so the failure comes from the lookup and
    // the message has to name a Mix_ function.
    EXPECT_EQ(openMixer("libz.so.1", error, warning), nullptr) << "a library without the mixer's functions";
    EXPECT_NE(error.find("Mix_"), std::string::npos) << error;
    auto system = openMixer("libSDL2_mixer-2.0.so.0", error, warning);
    EXPECT_TRUE(system) << error;
    EXPECT_EQ(warning, "") << "the headers are the system's own";
}

// Only the major version decides on refusal. Within the same major a newer library passes
// silently, as 2.8.0 does for 2.6.3, and an older one gets a text without "refused", down to a
// difference in the patch number: 2.6.2 against 2.6.3.
TEST(SdlMixer, ALibraryOfAnotherMajorVersionIsRefusedAndAnOlderOneNamed) {
    struct Case {
        SDL_version found, built;
        const char* problem;  // "" none
    } cases[] = {
        {{2, 6, 3}, {2, 6, 3}, ""},
        {{2, 8, 0}, {2, 6, 3}, ""},
        {{2, 6, 4}, {2, 6, 3}, ""},
        {{2, 6, 2}, {2, 6, 3}, "version 2.6.2 is older than the 2.6.3 the game was built for"},
        {{2, 0, 4}, {2, 6, 3}, "version 2.0.4 is older than the 2.6.3 the game was built for"},
        {{3, 0, 0}, {2, 6, 3}, "refused: version 3.0.0, the game was built for 2.6.3"},
        {{1, 2, 12}, {2, 6, 3}, "refused: version 1.2.12, the game was built for 2.6.3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mixerVersionProblem(c.found, c.built), c.problem)
            << int(c.found.major) << "." << int(c.found.minor) << "." << int(c.found.patch);
}

TEST_F(SdlSound, UnknownIdsAndMissingFilesAreLoggedAndIgnored) {
    // Calls with an id that was never registered must return quietly and leave a line that names
    // the id.
    sound->play("nothing");
    sound->stop("nothing");
    sound->setVolume("nothing", 0.5);
    EXPECT_TRUE(loggedContaining("nothing"));
    sound->registerSound("gone", "/nonexistent/gone.mp3");
    // The missing file is reported at registration, before any attempt to play it.
    EXPECT_TRUE(loggedContaining("/nonexistent/gone.mp3: "));
    sound->play("gone");
    EXPECT_EQ(sound->playingCount(), 0);
    sound->unregisterSound("gone");
    EXPECT_FALSE(sound->isRegistered("gone"));
}

TEST_F(SdlSound, FadeStepsTheRunningLoopAndCompletesOnce) {
    sound->registerSound("soundtrack", tone, true, true);
    sound->setVolume("soundtrack", 0.8);
    sound->play("soundtrack");
    int done = 0;
    sound->fade("soundtrack", 0.0, 0.5, [&] { ++done; });
    // Fifteen steps of 1/60 are 0.25 seconds, half the fade, so the volume is halfway from 0.8 to
    // 0.
    for (int i = 0; i < 15; ++i) sound->update(1.0 / 60);
    EXPECT_EQ(done, 0);
    EXPECT_NEAR(sound->getVolume("soundtrack"), 0.4, 0.01);
    EXPECT_TRUE(Mix_PlayingMusic()) << "a looping id streams through the music stream";
    EXPECT_TRUE(playingVolumes().empty());
    // 0.4 of 128 is 51.2, which the mixer holds as the whole number 51.
    EXPECT_EQ(Mix_VolumeMusic(-1), 51);
    // Another second carries the fade well past its end; the count must stay at 1 through the
    // updates that follow the completion.
    for (int i = 0; i < 60; ++i) sound->update(1.0 / 60);
    EXPECT_EQ(done, 1);
    EXPECT_DOUBLE_EQ(sound->getVolume("soundtrack"), 0.0);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_EQ(sound->playingCount(), 1);  // a fade stops nothing
}

TEST_F(SdlSound, AStreamedLoopGoesOnPastItsEndUntilStopped) {
    const std::string shortTone = writeTone("quibbo_short_tone.wav", 0.15);
    sound->registerSound("soundtrack", shortTone, true, true);
    sound->play("soundtrack", 0.7);
    // the dummy driver plays in real time: four lengths of the file go by
    SDL_Delay(600);
    // The service only learns of time through update, so the delay just slept is handed to it
    // here.
    sound->update(0.6);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(sound->playingCount(), 1);
    sound->stop("soundtrack");
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(sound->playingCount(), 0);
    std::remove(shortTone.c_str());
}

TEST_F(SdlSound, OneLoopStreamsAtATime) {
    sound->registerSound("a", tone, true);
    sound->registerSound("b", tone, true);
    sound->play("a", 1);
    sound->play("b", 0.5);
    // Starting b took the single music stream away from a, so one playback is left, at b's volume:
    // 0.5 of 128 is 64.
    EXPECT_EQ(sound->playingCount(), 1);
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
    sound->stop("a");  // no longer in the stream: b goes on
    EXPECT_TRUE(Mix_PlayingMusic());
    // The new volume belongs to a, which is not streaming. Were it passed on to the mixer, the
    // stream would jump from 64 to 128.
    sound->setVolume("a", 1);
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
    // Unregistering the id that holds the stream also ends its playback.
    sound->unregisterSound("b");
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(SdlSound, AReplacedFadeStillCompletesOnceAndCompletionsMayChain) {
    sound->registerSound("a", tone, true);
    sound->registerSound("b", tone);
    sound->play("a", 1);
    sound->play("b", 0);
    std::vector<std::string> order;
    sound->fade("a", 0, 1.0, [&] { order.push_back("first"); });
    // Half of the first fade runs, so a stands at 0.5 when the next one replaces it.
    sound->update(0.5);
    sound->fade("a", 0, 1.0, [&] {  // cross-fade: a down, then b up
        order.push_back("second");
        // This starts a fade from within a completion, that is, while update is running. The
        // service must stand having its fades changed at that point.
        sound->fade("b", 1, 0.5, [&] { order.push_back("b up"); });
    });
    // Finished after 0.2 seconds, so the later "b up" fade starts from 0.5 and not from 0.
    sound->fade("b", 0.5, 0.2);
    sound->update(0.5);
    // the replaced fade completes at the next update and no longer moves the volume
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    // The replacing fade starts where the old one had got to: from 0.5 to 0 in one second, half of
    // it gone, gives 0.25.
    EXPECT_NEAR(sound->getVolume("a"), 0.25, 1e-9);
    // Two seconds cover the half second left of a and then the half second of b that its
    // completion starts.
    for (int i = 0; i < 120; ++i) sound->update(1.0 / 60);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "b up"}));
    EXPECT_DOUBLE_EQ(sound->getVolume("a"), 0.0);
    EXPECT_DOUBLE_EQ(sound->getVolume("b"), 1.0);
}

TEST_F(SdlSound, MuteSilencesEveryPlaybackWithoutStoppingIt) {
    sound->registerSound("soundtrack", tone, true, true);
    sound->play("soundtrack", 0.7);
    sound->muteAll(true);
    sound->registerSound("note", tone);
    // Started after muting, so it has to begin at mixer volume 0 and yet count as playing.
    sound->play("note", 1);
    EXPECT_TRUE(sound->isMuted());
    EXPECT_EQ(sound->playingCount(), 2);
    EXPECT_EQ(playingVolumes(), (std::vector<int>{0}));
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    // A fade of no length reaches its target at the next update. While muted this changes only the
    // volume the id remembers.
    sound->fade("soundtrack", 0.5, 0);
    sound->update(1.0 / 60);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0) << "a fade while muted stays silent";
    sound->muteAll(false);
    // Unmuting brings back the remembered volumes: 1 for the note, and for the loop the 0.5 it was
    // faded to, not the 0.7 it was started with.
    EXPECT_EQ(playingVolumes(), (std::vector<int>{128}));
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
}

TEST(SdlSoundSilent, WithoutADeviceTheSameCallsWork) {
    std::vector<std::string> logged;
    setLogSink([&](LogLevel, const std::string& l) { logged.push_back(l); });
    auto sound = makeSdlSoundService(false);
    sound->registerSound("x", "/nonexistent/x.mp3", true);
    sound->play("x", 0.3);
    int done = 0;
    sound->fade("x", 1, 0.1, [&] { ++done; });
    // A third of a second, more than the fade's 0.1. The fade runs on update alone and completes
    // although nothing is audible.
    for (int i = 0; i < 20; ++i) sound->update(1.0 / 60);
    sound->muteAll(true);
    // The sink writes to a local vector, so it is taken away before the test ends.
    setLogSink(nullptr);
    EXPECT_EQ(done, 1);
    EXPECT_DOUBLE_EQ(sound->getVolume("x"), 1.0);
    EXPECT_EQ(sound->playingCount(), 0);
    EXPECT_TRUE(sound->isMuted());
    EXPECT_FALSE(logged.empty());
}

// Every sound service, the silent ones too: each fade completes exactly once,
// whether it runs out, is replaced by a new fade of its id, or loses its id.
TEST(SoundServices, EveryFadeCompletesOnce) {
    // Holds a function instead of a service, so that a service is made only when its turn comes
    // and starts without fades from the one before.
    struct Service {
        const char* name;
        std::function<std::unique_ptr<SoundService>()> make;
    };
    const Service services[] = {
        {"sdl", [] { SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy"); return makeSdlSoundService(true); }},
        {"sdl without device", [] { return makeSdlSoundService(false); }},
        {"silent", [] { return std::unique_ptr<SoundService>(std::make_unique<NullSoundService>()); }},
    };
    setLogSink([](LogLevel, const std::string&) {});
    const std::string path = writeTone("quibbo_fade_tone.wav", 0.5);
    for (const Service& s : services) {
        SCOPED_TRACE(s.name);
        auto sound = s.make();
        sound->registerSound("soundtrack", path, true, true);
        sound->registerSound("note", path);
        sound->setVolume("soundtrack", 1);
        // A key appears only once its completion has run, so comparing whole maps shows both a
        // completion that is missing and one that ran twice.
        std::map<std::string, int> done;
        sound->fade("soundtrack", 0, 1, [&] { ++done["replaced"]; });
        sound->fade("note", 0, 1, [&] { ++done["unregistered"]; });
        sound->update(0.25);
        sound->fade("soundtrack", 1, 0.5, [&] { ++done["replacing"]; });
        sound->unregisterSound("note");
        // One short step has to deliver both completions that are due, the replaced fade's and the
        // unregistered id's. The replacing fade needs 0.5 seconds and must not be among them.
        sound->update(1.0 / 60);
        EXPECT_EQ(done, (std::map<std::string, int>{{"replaced", 1}, {"unregistered", 1}}));
        // A whole second lets the replacing fade end, and shows that the two earlier completions
        // do not come again.
        for (int i = 0; i < 60; ++i) sound->update(1.0 / 60);
        EXPECT_EQ(done, (std::map<std::string, int>{{"replaced", 1}, {"replacing", 1}, {"unregistered", 1}}));
        EXPECT_DOUBLE_EQ(sound->getVolume("soundtrack"), 1.0);
    }
    setLogSink(nullptr);
    std::remove(path.c_str());
}
