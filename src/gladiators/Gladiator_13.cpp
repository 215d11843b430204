#include "gladiators/Gladiator_13.h"

#include "Kreis.h"
#include "platform/Log.h"
#include "gladiators/GladiatorParameter.h"

const KeyframeTabelle& Gladiator_13::keyframes() {
    // One keyframe: ring k is circles 8k to 8k + 7, one per spoke (down, right,
    // up, left, down right, up right, up left, down left; ring 3 in its own order).
    static const KeyframeTabelle tabelle{
        // keyframe 0
        {{-1, 268, 0.3}, {280, -9, 0.3}, {-1, -316, 0.3}, {-274, -5, 0.3}, {211, 177, 0.3}, {185, -229, 0.3},
         {-164, -237, 0.3}, {-199, 180, 0.3}, {-1, 484, 0.3}, {493, -9, 0.3}, {-1, -578, 0.3}, {-491, -9, 0.3},
         {413, 329, 0.3}, {361, -407, 0.3}, {-328, -389, 0.3}, {-351, 329, 0.3}, {-1, 712, 0.3}, {721, -9, 0.3},
         {-1, -818, 0.3}, {-693, -9, 0.3}, {592, 484, 0.3}, {518, -578, 0.3}, {-491, -537, 0.3}, {-515, 484, 0.3},
         {668, -753, 0.3}, {775, 636, 0.3}, {952, -9, 0.3}, {-658, -696, 0.3}, {-658, 659, 0.3}, {-883, -9, 0.3},
         {-1, -1042, 0.3}, {-1, 944, 0.3}},
    };
    return tabelle;
}

Gladiator_13::Gladiator_13(const std::shared_ptr<GameStage>& gs) : Gladiator(gs, keyframes(), gladiatorParameter(13)) {}

namespace {
constexpr size_t kreiseJeRing = 8;
constexpr double ringAbstand = 0.25;  // seconds between the starts of two rings
}

// Ring 0 pulsates at once; rings 1 to 3 are asked 0.25, 0.5 and 0.75 s later.
void Gladiator_13::nachAnlegen(size_t i, const KreisObjPtr& obj) {
    if (!obj || !obj->kreis) return;
    const size_t ring = i / kreiseJeRing;
    if (ring == 0) {
        obj->kreis->animate("waber");
        return;
    }
    std::weak_ptr<KreisObj> weak = obj;
    ringStarts.push_back(spaeter(static_cast<double>(ring) * ringAbstand, [weak](Gladiator&) {
        const KreisObjPtr o = weak.lock();
        if (o && o->kreis && !o->slave) o->kreis->animate("waber");
    }));
}

// The single keyframe wraps to itself; the step asks every free circle again,
// which restarts a pulsation a bounce or a capture has ended.
void Gladiator_13::nachKeyframeSchritt(bool) {
    for (size_t i = 0; i < anzahlKreise(); ++i) {
        const KreisObjPtr obj = kreisObj(i);
        if (!obj || !obj->kreis || obj->slave) continue;
        platform::log("start waber");
        obj->kreis->animate("waber");
    }
}

// The ring starts of the previous lay-out never reach the new circles.
void Gladiator_13::replay() {
    for (const auto& call : ringStarts)
        if (call) call->cancel();
    ringStarts.clear();
    Gladiator::replay();
}
