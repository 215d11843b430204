#pragma once
#include <string>

#include "KreisObj.h"
#include "platform/Geometry.h"

class GameStage;

// What a world circle is made of. Every circle of the world follows the same
// steps: its rim at child index 1 of the world layer, its body on top of the
// layer (or just below the player's body), its record appended to kreisArray.
struct KreisBauplan {
    platform::Point position;         // world units
    double randSkalierung = 0;        // rim scale at creation
    double koerperSkalierung = 0;     // body scale at creation
    double ruheSkalierung = 0;        // rest scale of the body
    double notenWert = 0;             // picks the contact note
    bool unterDerZelle = false;       // body just below the player's body
    std::string navPointID;
};

// Makes the circle and appends its record; the glide divisor is drawn here
// (60 + ceil(r * 20), the same value for all three divisors).
KreisObjPtr baueKreis(GameStage& gs, const KreisBauplan& plan);
