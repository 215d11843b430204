// The sound service over SDL2_mixer, with SDL's dummy audio driver.
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/SdlBackends.h"

using namespace platform;

namespace {

// A short mono 16-bit WAV of a sine tone.
std::string writeTone(const std::string& name, double seconds) {
    // ctest runs each test in its own process at the same time: one file per process
    std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_" + name;
    const int rate = 22050;
    const int n = static_cast<int>(rate * seconds);
    std::vector<int16_t> samples(n);
    for (int i = 0; i < n; ++i) samples[i] = static_cast<int16_t>(8000 * std::sin(i * 0.05));
    FILE* f = std::fopen(path.c_str(), "wb");
    auto u32 = [&](uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto u16 = [&](uint16_t v) { std::fwrite(&v, 2, 1, f); };
    std::fwrite("RIFF", 1, 4, f); u32(36 + n * 2); std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    std::fwrite("data", 1, 4, f); u32(n * 2);
    std::fwrite(samples.data(), 2, n, f);
    std::fclose(f);
    return path;
}

// Mixer volume of every channel that is playing.
std::vector<int> playingVolumes() {
    std::vector<int> v;
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
        if (Mix_Playing(ch)) v.push_back(Mix_Volume(ch, -1));
    return v;
}

class SdlSound : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        setLogSink([this](const std::string& l) { logged.push_back(l); });
        sound = makeSdlSoundService(true);
        tone = writeTone("quibbo_tone.wav", 2.0);
    }
    void TearDown() override {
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
    EXPECT_DOUBLE_EQ(sound->getVolume("note"), 1.0);
    auto vols = playingVolumes();
    std::sort(vols.begin(), vols.end());
    EXPECT_EQ(vols, (std::vector<int>{64, 128}));  // each playback at its own call's volume
    sound->stop("note");
    EXPECT_EQ(sound->playingCount(), 0);
}

TEST_F(SdlSound, UnknownIdsAndMissingFilesAreLoggedAndIgnored) {
    sound->play("nothing");
    sound->stop("nothing");
    sound->setVolume("nothing", 0.5);
    EXPECT_TRUE(loggedContaining("nothing"));
    sound->registerSound("gone", "/nonexistent/gone.mp3");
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
    for (int i = 0; i < 15; ++i) sound->update(1.0 / 60);
    EXPECT_EQ(done, 0);
    EXPECT_NEAR(sound->getVolume("soundtrack"), 0.4, 0.01);
    EXPECT_EQ(playingVolumes(), std::vector<int>{51});
    for (int i = 0; i < 60; ++i) sound->update(1.0 / 60);
    EXPECT_EQ(done, 1);
    EXPECT_DOUBLE_EQ(sound->getVolume("soundtrack"), 0.0);
    EXPECT_EQ(sound->playingCount(), 1);  // a fade stops nothing
}

TEST_F(SdlSound, ANewFadeOnTheSameIdReplacesTheOldOneAndCompletionsMayChain) {
    sound->registerSound("a", tone, true);
    sound->registerSound("b", tone, true);
    sound->play("a", 1);
    sound->play("b", 0);
    std::vector<std::string> order;
    sound->fade("a", 0, 1.0, [&] { order.push_back("first"); });
    sound->update(0.5);
    sound->fade("a", 0, 1.0, [&] {  // cross-fade: a down, then b up
        order.push_back("second");
        sound->fade("b", 1, 0.5, [&] { order.push_back("b up"); });
    });
    sound->fade("b", 0.5, 0.2);
    for (int i = 0; i < 120; ++i) sound->update(1.0 / 60);
    EXPECT_EQ(order, (std::vector<std::string>{"second", "b up"}));
    EXPECT_DOUBLE_EQ(sound->getVolume("b"), 1.0);
}

TEST_F(SdlSound, MuteSilencesEveryPlaybackWithoutStoppingIt) {
    sound->registerSound("soundtrack", tone, true, true);
    sound->play("soundtrack", 0.7);
    sound->muteAll(true);
    sound->registerSound("note", tone);
    sound->play("note", 1);
    EXPECT_TRUE(sound->isMuted());
    EXPECT_EQ(sound->playingCount(), 2);
    EXPECT_EQ(playingVolumes(), (std::vector<int>{0, 0}));
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    sound->muteAll(false);
    auto vols = playingVolumes();
    std::sort(vols.begin(), vols.end());
    EXPECT_EQ(vols, (std::vector<int>{90, 128}));
}

TEST(SdlSoundSilent, WithoutADeviceTheSameCallsWork) {
    std::vector<std::string> logged;
    setLogSink([&](const std::string& l) { logged.push_back(l); });
    auto sound = makeSdlSoundService(false);
    sound->registerSound("x", "/nonexistent/x.mp3", true);
    sound->play("x", 0.3);
    int done = 0;
    sound->fade("x", 1, 0.1, [&] { ++done; });
    for (int i = 0; i < 20; ++i) sound->update(1.0 / 60);
    sound->muteAll(true);
    setLogSink(nullptr);
    EXPECT_EQ(done, 1);
    EXPECT_DOUBLE_EQ(sound->getVolume("x"), 1.0);
    EXPECT_EQ(sound->playingCount(), 0);
    EXPECT_TRUE(sound->isMuted());
    EXPECT_FALSE(logged.empty());
}
