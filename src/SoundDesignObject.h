#pragma once
// One sound theme: the file of its looping soundtrack and of its ten notes,
// as package paths ("assets/..."). Empty until the sound manager fills it.
#include <string>

class SoundDesignObject {
public:
    std::string soundtrack;
    std::string note_1, note_2, note_3, note_4, note_5, note_6, note_7, note_8, note_9, note_10;

    // The paths of a theme "thema_1" to "thema_5" (files "assets/theme_N_...").
    // Any other id leaves every path empty and valid() false.
    static SoundDesignObject forTheme(const std::string& themeId);

    // The path of note k, 1 to 10; empty for any other k.
    const std::string& note(int k) const;

    bool valid() const { return !soundtrack.empty(); }
};
