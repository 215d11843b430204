#pragma once
#include <string>

#include "KreisObj.h"
#include "platform/Geometry.h"
#include "platform/Texture.h"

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

// Makes the circle's rim and body, scales them and places them in the world
// layer, and gives back its record (both objects, note value, position target,
// navPointID). Draws nothing from the random source; the record is not yet in
// kreisArray and has no glide divisor: the caller sets those.
KreisObjPtr makeCircle(GameStage& gs, const KreisBauplan& plan, platform::TexturePtr body, platform::TexturePtr rim);
// The same with the world atlas's "kreis_weiss" body and "kreis_schwarz" rim.
KreisObjPtr makeCircle(GameStage& gs, const KreisBauplan& plan);

// Makes the circle and appends its record; the glide divisor is drawn here
// (60 + ceil(r * 20), the same value for all three divisors).
KreisObjPtr baueKreis(GameStage& gs, const KreisBauplan& plan);
