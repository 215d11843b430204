/*
 * Maps a gladiator number to its class through one switch, so that number-based creation and
 * keyframe lookup share the same list. Each case yields a pair of function pointers, one that
 * builds the gladiator and one that returns its keyframe table. Both public functions fetch that
 * pair first and test the pointer they need before calling it, since a number without a case
 * yields two nulls.
 */
#include "gladiators/GladiatorFactory.h"

#include <string>

#include "platform/Log.h"

#include "gladiators/Gladiator_1.h"
#include "gladiators/Gladiator_2.h"
#include "gladiators/Gladiator_3.h"
#include "gladiators/Gladiator_4.h"
#include "gladiators/Gladiator_5.h"
#include "gladiators/Gladiator_6.h"
#include "gladiators/Gladiator_7.h"
#include "gladiators/Gladiator_8.h"
#include "gladiators/Gladiator_9.h"
#include "gladiators/Gladiator_10.h"
#include "gladiators/Gladiator_11.h"
#include "gladiators/Gladiator_12.h"
#include "gladiators/Gladiator_13.h"
#include "gladiators/Gladiator_14.h"
#include "gladiators/Gladiator_15.h"
#include "gladiators/Gladiator_16.h"
#include "gladiators/Gladiator_17.h"
#include "gladiators/Gladiator_18.h"
#include "gladiators/Gladiator_19.h"
#include "gladiators/Gladiator_20.h"
#include "gladiators/Gladiator_21.h"
#include "gladiators/Gladiator_22.h"
#include "gladiators/Gladiator_23.h"
#include "gladiators/Gladiator_24.h"
#include "gladiators/Gladiator_25.h"
// one include per gladiator class

namespace {

// What the arena needs of one gladiator class.
struct GladiatorKlasse {
    std::shared_ptr<Gladiator> (*erzeuge)(const std::shared_ptr<GameStage>&) = nullptr;
    // Holds the function, not the table, so picking a class neither builds its table nor creates a
    // gladiator.
    const KeyframeTabelle& (*keyframes)() = nullptr;
};

template <class T>
GladiatorKlasse klasse() {
    // The lambda captures nothing, which lets it convert to the plain function pointer. Its
    // spelled-out return type is needed too: erzeuge<T> returns a shared_ptr<T>, and the pointer
    // type wants the base's.
    return {[](const std::shared_ptr<GameStage>& gs) -> std::shared_ptr<Gladiator> { return Gladiator::erzeuge<T>(gs); },
            &T::keyframes};
}

// One line per gladiator class.
GladiatorKlasse klasseFuer(int number) {
    switch (number) {
        case 1: return klasse<Gladiator_1>();
        case 2: return klasse<Gladiator_2>();
        case 3: return klasse<Gladiator_3>();
        case 4: return klasse<Gladiator_4>();
        case 5: return klasse<Gladiator_5>();
        case 6: return klasse<Gladiator_6>();
        case 7: return klasse<Gladiator_7>();
        case 8: return klasse<Gladiator_8>();
        case 9: return klasse<Gladiator_9>();
        case 10: return klasse<Gladiator_10>();
        case 11: return klasse<Gladiator_11>();
        case 12: return klasse<Gladiator_12>();
        case 13: return klasse<Gladiator_13>();
        case 14: return klasse<Gladiator_14>();
        case 15: return klasse<Gladiator_15>();
        case 16: return klasse<Gladiator_16>();
        case 17: return klasse<Gladiator_17>();
        case 18: return klasse<Gladiator_18>();
        case 19: return klasse<Gladiator_19>();
        case 20: return klasse<Gladiator_20>();
        case 21: return klasse<Gladiator_21>();
        case 22: return klasse<Gladiator_22>();
        case 23: return klasse<Gladiator_23>();
        case 24: return klasse<Gladiator_24>();
        case 25: return klasse<Gladiator_25>();
        // Both pointers stay null here, so 0 or 26 ends as a null result in either caller.
        default: return {};
    }
}

}  // namespace

std::shared_ptr<Gladiator> createGladiator(int number, const std::shared_ptr<GameStage>& gs) {
    const GladiatorKlasse k = klasseFuer(number);
    if (!k.erzeuge) {
        platform::logError("Gladiator " + std::to_string(number) + " does not exist");
        return nullptr;
    }
    return k.erzeuge(gs);
}

const KeyframeTabelle* gladiatorKeyframes(int number) {
    const GladiatorKlasse k = klasseFuer(number);
    // Takes the address of the table the class returns by reference, so nothing is copied. Unlike
    // createGladiator, an unknown number gives null without a log line.
    return k.keyframes ? &k.keyframes() : nullptr;
}
