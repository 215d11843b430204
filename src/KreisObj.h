#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/Geometry.h"
#include "platform/Image.h"

class Kreis;

// The record of one circle in kreisArray: its display object, its rim and the
// state the frame update and the contact pass work on. No behaviour.
struct KreisObj {
    std::shared_ptr<Kreis> kreis;
    platform::ImagePtr kreisOutline;     // the same image as kreis->outline
    bool aktiv = false;                  // the player's cell (entry 0)
    bool slave = false;                  // held by the cell
    double currentSkalierung = 0;        // note value, not a size
    double rotationsZiel = 0;            // radians, never wrapped
    platform::Point positionsZiel;       // glide target (world units)
    std::optional<platform::Point> positionsAnker;  // navigation circles only
    int animationsSpeed = 0;
    int animationsSpeedSlave = 0;
    int animationsSpeedFree = 0;
    bool imun = false;
    std::string navPointID;
    bool rache = false;
    bool rache_erlitten = false;
    bool partOfGladiator = false;
};

using KreisObjPtr = std::shared_ptr<KreisObj>;

// Number of the contact note for a note value: floor(value / 0.45 * 10),
// evaluated in double in that order (0.18 gives 3.999... and so note 3).
int noteNummer(double currentSkalierung);  // 0 for a value that is not a finite number
// "note_" + noteNummer(value)
std::string noteId(double currentSkalierung);
