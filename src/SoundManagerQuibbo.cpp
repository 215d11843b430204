/*
 * Turns string ids into calls on the app's sound service. The constructor registers the effects;
 * the first valid theme is loaded at once, and each later one waits for a fade whose completion
 * runs reset(), which unloads the old sounds and loads soundDesignOBJ. themeLoaded_ tells whether
 * the soundtrack and note ids are registered, and both playSound() and playNote() refuse those ids
 * while it is false.
 */
#include "SoundManagerQuibbo.h"

#include <array>
#include <cmath>
#include <utility>

#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Sound.h"
#include "platform/Texture.h"

std::string SoundManagerQuibbo::device;

namespace {

// Effect ids and their files: the ids count from 1, the files from none.
constexpr std::array<std::pair<const char*, const char*>, 9> kEffects = {{
    {"home_fx", "assets/quibbo_home_fx.mp3"},
    {"home_fx_short", "assets/quibbo_home_fx_short.mp3"},
    {"erfolg_fx_1", "assets/erfolg_fx.mp3"},
    {"erfolg_fx_2", "assets/erfolg_fx_1.mp3"},
    {"erfolg_fx_3", "assets/erfolg_fx_2.mp3"},
    {"erfolg_fx_4", "assets/erfolg_fx_3.mp3"},
    {"erfolg_fx_5", "assets/erfolg_fx_4.mp3"},
    {"menu_fx_1", "assets/menu_fx.mp3"},
    {"menu_fx_out", "assets/menu_fx_out.mp3"},
}};

// A package path "assets/x.mp3" as a file in the asset folder.
std::string fileOf(const std::string& packagePath) {
    // rfind with start 0 can only match at the very beginning, so this is a starts-with test.
    // "assets/menu_fx.mp3" goes to assetPath() as "menu_fx.mp3"; a path without the prefix goes
    // there unchanged.
    const std::string prefix = "assets/";
    if (packagePath.rfind(prefix, 0) == 0) return platform::assetPath(packagePath.substr(prefix.size()));
    return platform::assetPath(packagePath);
}

std::string noteName(int k) { return "note_" + std::to_string(k); }

} // namespace

SoundManagerQuibbo::SoundManagerQuibbo(const std::string& device_) {
    device = device_;
    init();
}

// The pointer belongs to the app. Methods here fetch it anew for each call and don't store it, so
// a service that is missing now may be there for the next call.
platform::SoundService* SoundManagerQuibbo::service() const {
    if (!platform::App::hasCurrent() || !platform::App::current().sound) {
        platform::logWarning("SoundManagerQuibbo: no sound service");
        return nullptr;
    }
    return platform::App::current().sound.get();
}

void SoundManagerQuibbo::init() {
    auto* sound = service();
    if (!sound) return;
    for (const auto& [id, path] : kEffects) sound->registerSound(id, fileOf(path), false, false);
}

bool SoundManagerQuibbo::isNoteId(const std::string& id) const {
    for (int k = 1; k <= 10; ++k) {
        if (id == noteName(k)) return true;
    }
    return false;
}

bool SoundManagerQuibbo::isPlayableId(const std::string& id) const {
    for (const auto& effect : kEffects) {
        if (id == effect.first) return true;
    }
    // Effects are registered by the constructor, theme sounds only by loadSounds(); until then
    // "soundtrack" and the notes count as unknown.
    return themeLoaded_ && (id == "soundtrack" || isNoteId(id));
}

void SoundManagerQuibbo::ignore(const std::string& what, const std::string& id) {
    // The kind and the id together form the key, so a contact that keeps asking for "note_11" logs
    // one line, not one per contact.
    if (reported_.insert(what + id).second) platform::logWarning("SoundManagerQuibbo: ignored " + what + " \"" + id + "\"");
}

void SoundManagerQuibbo::playSound(const std::string& id, double volume) {
    if (!isPlayableId(id)) return ignore("sound", id);
    auto* sound = service();
    if (!sound) return;
    sound->setVolume(id, volume);
    sound->play(id);
}

void SoundManagerQuibbo::playNote(const std::string& id) {
    if (!themeLoaded_ || !isNoteId(id)) return ignore("note", id);
    // No volume is set here: loadSounds() gave each note kNoteVolume when it registered it.
    if (auto* sound = service()) sound->play(id);
}

std::string SoundManagerQuibbo::noteIdFor(double currentSkalierung) {
    // 0.2 / 0.45 * 10 is 4.44, so "note_4"; 0.03 gives "note_0" and 0.5 gives "note_11", both
    // outside the ten notes.
    const double n = std::floor(currentSkalierung / 0.45 * 10);
    // Must come before the clamp: fmin would turn a NaN into 1000 and so into an ordinary-looking
    // id.
    if (!std::isfinite(n)) return "";
    // Far outside the ten notes every value is just as wrong; keep the cast defined.
    const double held = std::fmax(-1000.0, std::fmin(1000.0, n));
    return noteName(static_cast<int>(held));
}

void SoundManagerQuibbo::initSoundDesign(const std::string& newTheme) {
    if (newTheme == currentTheme) return;
    SoundDesignObject design = SoundDesignObject::forTheme(newTheme);
    // Checked before any member changes, so an unknown id leaves the current theme playing and
    // currentTheme as it was.
    if (!design.valid()) return ignore("theme", newTheme);
    soundDesignOBJ = std::move(design);
    // Read before currentTheme is overwritten. With no earlier theme there is nothing to fade, so
    // loading starts directly.
    const bool first = currentTheme.empty();
    currentTheme = newTheme;
    if (first) {
        loadSounds();
        return;
    }
    auto* sound = service();
    if (!sound) return;
    // A second request during a fade fades again; only the latest fade's
    // completion reloads, so one soundtrack plays afterwards: the last requested.
    const unsigned generation = ++fadeGeneration_;
    // The completion holds only a weak reference, so a pending fade doesn't keep the manager alive
    // and does nothing once it is gone.
    std::weak_ptr<SoundManagerQuibbo> weak = weak_from_this();
    if (weak.expired()) platform::logError("SoundManagerQuibbo: not made with make_shared; the theme switch cannot complete");
    sound->fade("soundtrack", 0, kFadeSeconds, [weak, generation] {
        auto self = weak.lock();
        // With two requests in one fade the first completion carries 1 while the counter stands at
        // 2, so only the second resets.
        if (self && generation == self->fadeGeneration_) self->reset();
    });
}

void SoundManagerQuibbo::loadSounds() {
    auto* sound = service();
    if (!sound || !soundDesignOBJ) return;
    sound->registerSound("soundtrack", fileOf(soundDesignOBJ->soundtrack), true, true);
    for (int k = 1; k <= 10; ++k) sound->registerSound(noteName(k), fileOf(soundDesignOBJ->note(k)), false, false);
    for (int k = 1; k <= 10; ++k) sound->setVolume(noteName(k), kNoteVolume);
    // Set last, once all eleven sounds are registered and the notes have their volume.
    themeLoaded_ = true;
    startSoundtrack();
}

void SoundManagerQuibbo::startSoundtrack() {
    auto* sound = service();
    if (!sound) return;
    sound->setVolume("soundtrack", kSoundtrackVolume);
    sound->play("soundtrack");
}

void SoundManagerQuibbo::reset() {
    auto* sound = service();
    if (!sound) return;
    // Sounds are stopped before they are unregistered, and the flag stays false until loadSounds()
    // has registered the new ones.
    if (themeLoaded_) {
        sound->stop("soundtrack");
        for (int k = 1; k <= 10; ++k) sound->stop(noteName(k));
        sound->unregisterSound("soundtrack");
        for (int k = 1; k <= 10; ++k) sound->unregisterSound(noteName(k));
        themeLoaded_ = false;
    }
    loadSounds();
}

void SoundManagerQuibbo::muteSound(bool mute) {
    if (auto* sound = service()) sound->muteAll(mute);
}
