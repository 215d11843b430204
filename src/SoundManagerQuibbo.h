#pragma once
// The game's one sound manager: registers the effects once, loads one sound
// theme at a time (a looping soundtrack and ten notes), switches themes with
// a 1 s fade of the soundtrack, plays effects and notes, mutes all output.
// Create it with std::make_shared: the fade's completion reaches it weakly.
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "SoundDesignObject.h"

namespace platform {
class SoundService;
}

class SoundManagerQuibbo : public std::enable_shared_from_this<SoundManagerQuibbo> {
public:
    explicit SoundManagerQuibbo(const std::string& device_ = "");

    // Sets the id's volume, then plays it once. Only the effect ids, "soundtrack"
    // and the notes are played; any other id is logged and ignored.
    void playSound(const std::string& id, double volume = 1);
    // Plays "note_1" to "note_10" of the current theme at its own volume (0.3).
    // Any other id (a contact value outside the ten notes) is logged and ignored.
    void playNote(const std::string& id);
    // Switches to the theme "thema_1" to "thema_5": the first one starts at once,
    // later ones after the old soundtrack faded out in 1 s. An unknown theme id
    // is logged and ignored.
    void initSoundDesign(const std::string& newTheme);
    // Mutes or unmutes all output; nothing is stopped or restarted.
    void muteSound(bool mute);
    // "soundtrack" at 0.7, played.
    void startSoundtrack();
    // Stops and unregisters the current theme's sounds, then loads soundDesignOBJ.
    void reset();

    // The note of a contact: "note_" + floor(value / 0.45 * 10), in double
    // arithmetic as the value is kept (0.09 gives "note_1", not "note_2").
    // Values outside the ten notes give ids that playNote ignores; a value
    // that is not a finite number gives "".
    static std::string noteIdFor(double currentSkalierung);

    static std::string device;     // the device name; nothing depends on it
    std::optional<SoundDesignObject> soundDesignOBJ;  // the theme most recently requested
    std::string currentTheme;      // its id, "" before the first request

    static constexpr double kSoundtrackVolume = 0.7;
    static constexpr double kNoteVolume = 0.3;
    static constexpr double kFadeSeconds = 1.0;

private:
    void init();
    void loadSounds();
    // The app's sound service, or null (logged) when there is no app.
    platform::SoundService* service() const;
    bool isNoteId(const std::string& id) const;
    bool isPlayableId(const std::string& id) const;
    void ignore(const std::string& what, const std::string& id);

    bool themeLoaded_ = false;     // a theme's sounds are registered
    unsigned fadeGeneration_ = 0;  // only the latest fade's completion resets
    std::set<std::string> reported_;  // ignored ids already logged once
};
