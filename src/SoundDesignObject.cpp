/*
 * Turns a theme id into file paths and gives the notes by number; no file is opened or checked
 * here.
 */
#include "SoundDesignObject.h"

SoundDesignObject SoundDesignObject::forTheme(const std::string& themeId) {
    SoundDesignObject design;
    for (int n = 1; n <= 5; ++n) {
        // The whole id is compared, so "thema_6" or "thema_03" matches no round and the design
        // stays empty.
        if (themeId != "thema_" + std::to_string(n)) continue;
        const std::string base = "assets/theme_" + std::to_string(n);
        design.soundtrack = base + "_soundtrack.mp3";
        // Pointers to the ten members let the loop fill them by number: for "thema_3", k = 10
        // writes "assets/theme_3_note_10.mp3" through notes[9].
        std::string* notes[] = {&design.note_1, &design.note_2, &design.note_3, &design.note_4, &design.note_5,
                                &design.note_6, &design.note_7, &design.note_8, &design.note_9, &design.note_10};
        for (int k = 1; k <= 10; ++k) *notes[k - 1] = base + "_note_" + std::to_string(k) + ".mp3";
    }
    return design;
}

const std::string& SoundDesignObject::note(int k) const {
    static const std::string none;
    switch (k) {
    case 1: return note_1;
    case 2: return note_2;
    case 3: return note_3;
    case 4: return note_4;
    case 5: return note_5;
    case 6: return note_6;
    case 7: return note_7;
    case 8: return note_8;
    case 9: return note_9;
    case 10: return note_10;
    default: return none;
    }
}
