#include "gladiators/Gladiator_14.h"

#include "GameStage.h"
#include "gladiators/GladiatorParameter.h"

const KeyframeTabelle& Gladiator_14::keyframes() {
    // 60 circles as world points, not offsets. The swarm laps the world
    // counter-clockwise, one side per block: top 0-4, left 5-9, bottom 10-13,
    // right 14-18; the last keyframe of each block waits at the corner while
    // the head (entries 26-30, 49-53, 55-58) swings round it (tools/gladiators).
    static const KeyframeTabelle tabelle{
#include "gladiators/tables/Gladiator_14.inc"
    };
    return tabelle;
}

const std::array<std::array<int, 2>, 19>& Gladiator_14::virtualMovement() {
    // Where the swarm is heading in each keyframe: only the target tracker reads it.
    // Along a side the largest circle's place; in the last keyframe before a
    // corner, its place at the corner; at the corner, about half-way from
    // there to its place on the next side.
    static const std::array<std::array<int, 2>, 19> punkte{{
        {-500, -800}, {-770, -720}, {-970, -580}, {-1100, -450}, {-990, 140},
        {-1000, 600}, {-820, 920}, {-570, 1200}, {-370, 1050}, {240, 1130},
        {780, 870}, {1060, 750}, {1090, 550}, {1090, 20},
        {1100, -450}, {910, -760}, {660, -1020}, {460, -920}, {-90, -980},
    }};
    return punkte;
}

Gladiator_14::Gladiator_14(const std::shared_ptr<GameStage>& gs) : Gladiator(gs, keyframes(), gladiatorParameter(14)) {}

void Gladiator_14::animateAnimate(bool) {
    auto gs = gameStage.lock();
    if (!gs) return;
    const KeyframeTabelle& tabelle = keyframes();
    frameNummer += 1;
    if (frameNummer >= static_cast<int>(tabelle.size())) frameNummer = 0;
    const auto& punkt = virtualMovement()[static_cast<size_t>(frameNummer)];
    posX = punkt[0];
    posY = punkt[1];
    const Keyframe& kf = tabelle[static_cast<size_t>(frameNummer)];
    for (size_t i = 0; i < kf.size() && i + 1 < gs->kreisArray.size(); ++i) {
        gs->kreisArray[i + 1]->positionsZiel = {kf[i][0], kf[i][1]};
    }
}
