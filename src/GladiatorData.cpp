/*
 * Builds the icon shapes of gladiators 1 to 25 once, when the object is constructed, and hands
 * them out by number afterwards. The constructor sends each number through icon(), which copies
 * one keyframe out of that gladiator's table and, for a few numbers, changes scales, positions or
 * the order of the discs. The results land in const fields, so scale() and dna() merely pick a
 * field and do no building. A number outside 1 to 25 is answered with a neutral value everywhere.
 */
#include "GladiatorData.h"

#include <array>

#include "gladiators/GladiatorFactory.h"
#include "platform/Log.h"

namespace {

// The keyframe each icon shows, by gladiator number (index 0 unused).
constexpr std::array<int, 26> gezeigterKeyframe{0, 1, 3, 0, 9, 1, 5, 2, 0, 0, 0, 13, 0, 0,
                                                11, 2, 3, 0, 0, 0, 0, 13, 20, 2, 0, 14};

// Sets the third value (s) of one disc. An index past the end is skipped, so a keyframe with fewer
// discs than the fixed indices in icon() expect is changed as far as it reaches.
void setzeSkalierung(Kreis::IconArray& form, size_t kreis, double s) {
    if (kreis < form.size()) form[kreis][2] = s;
}

}  // namespace

Kreis::IconArray GladiatorData::icon(int n) {
    // The range test comes before the lookup, so gladiatorKeyframes() is not asked about numbers
    // outside 1 to 25; those take the null path below and return empty without a log entry.
    const KeyframeTabelle* tabelle = n >= 1 && n <= 25 ? gladiatorKeyframes(n) : nullptr;
    // Gladiator 14 gets entry 11 and gladiator 22 entry 20; the repeated range test keeps a
    // negative or large n from indexing the array.
    const size_t k = n >= 1 && n <= 25 ? static_cast<size_t>(gezeigterKeyframe[static_cast<size_t>(n)]) : 0;
    // A table too short to hold keyframe k ends here too, with the same message as a missing one.
    if (!tabelle || k >= tabelle->size()) {
        if (n >= 1 && n <= 25) platform::logError("GladiatorData: no keyframe table for gladiator " + std::to_string(n));
        return {};
    }
    // A copy, so the edits below leave the gladiator's shared table as it is.
    Kreis::IconArray form = (*tabelle)[k];

    switch (n) {
        case 8: {
            // one more disc first, and circles 24 to 31 drawn at their own scales
            const std::array<double, 8> s{0.11, 0.15, 0.13, 0.14, 0.05, 0.07, 0.09, 0.12};
            // The scales go in before the insert, because the extra disc moves the others up by
            // one: the disc given 0.11 at index 24 ends at index 25.
            for (size_t i = 0; i < s.size(); ++i) setzeSkalierung(form, 24 + i, s[i]);
            form.insert(form.begin(), {467, -574, 0.3});
            break;
        }
        case 9:
            for (size_t i = 0; i < 3; ++i) setzeSkalierung(form, i, 0.25);
            break;
        case 11:
            setzeSkalierung(form, 2, 0.4);
            setzeSkalierung(form, 3, 0.4);
            break;
        case 14:
            // the swarm's keyframe 11 lies in world points; brought round the icon's origin
            for (auto& d : form) d[0] -= 760, d[1] -= 960;
            break;
        case 19:
            // Every sixth disc from 14 up to and including 68, ten in all.
            for (size_t i = 14; i <= 68; i += 6) setzeSkalierung(form, i, 0.15);
            break;
        case 24:
            // circles 9 to 38 first, then circles 0 to 8
            if (form.size() > 9) {
                // The size test above makes begin() + 9 a valid position. In a shape of 39 discs,
                // old disc 9 becomes disc 0 and old disc 0 becomes disc 30.
                Kreis::IconArray neu(form.begin() + 9, form.end());
                neu.insert(neu.end(), form.begin(), form.begin() + 9);
                form = std::move(neu);
            }
            break;
        default:
            break;
    }
    return form;
}

// The shapes are const and so can be set nowhere but in this list; icon() is static and reads no
// field, which lets it run before the object is complete.
GladiatorData::GladiatorData()
    : gladiator_1_dna(icon(1)),
      gladiator_2_dna(icon(2)),
      gladiator_3_dna(icon(3)),
      gladiator_4_dna(icon(4)),
      gladiator_5_dna(icon(5)),
      gladiator_6_dna(icon(6)),
      gladiator_7_dna(icon(7)),
      gladiator_8_dna(icon(8)),
      gladiator_9_dna(icon(9)),
      gladiator_10_dna(icon(10)),
      gladiator_11_dna(icon(11)),
      gladiator_12_dna(icon(12)),
      gladiator_13_dna(icon(13)),
      gladiator_14_dna(icon(14)),
      gladiator_15_dna(icon(15)),
      gladiator_16_dna(icon(16)),
      gladiator_17_dna(icon(17)),
      gladiator_18_dna(icon(18)),
      gladiator_19_dna(icon(19)),
      gladiator_20_dna(icon(20)),
      gladiator_21_dna(icon(21)),
      gladiator_22_dna(icon(22)),
      gladiator_23_dna(icon(23)),
      gladiator_24_dna(icon(24)),
      gladiator_25_dna(icon(25)) {}

double GladiatorData::scale(int n) const {
    // Pointers to members in number order: n = 8 reads entry 7, gladiator_8_scale, which is 0.6. A
    // swapped pair would still compile.
    static constexpr const double GladiatorData::*felder[25] = {&GladiatorData::gladiator_1_scale, &GladiatorData::gladiator_2_scale, &GladiatorData::gladiator_3_scale, &GladiatorData::gladiator_4_scale, &GladiatorData::gladiator_5_scale, &GladiatorData::gladiator_6_scale, &GladiatorData::gladiator_7_scale, &GladiatorData::gladiator_8_scale, &GladiatorData::gladiator_9_scale, &GladiatorData::gladiator_10_scale, &GladiatorData::gladiator_11_scale, &GladiatorData::gladiator_12_scale, &GladiatorData::gladiator_13_scale, &GladiatorData::gladiator_14_scale, &GladiatorData::gladiator_15_scale, &GladiatorData::gladiator_16_scale, &GladiatorData::gladiator_17_scale, &GladiatorData::gladiator_18_scale, &GladiatorData::gladiator_19_scale, &GladiatorData::gladiator_20_scale, &GladiatorData::gladiator_21_scale, &GladiatorData::gladiator_22_scale, &GladiatorData::gladiator_23_scale, &GladiatorData::gladiator_24_scale, &GladiatorData::gladiator_25_scale};
    return n >= 1 && n <= 25 ? this->*felder[n - 1] : 1;
}

// The reference points into this object and is valid as long as the object lives.
const Kreis::IconArray& GladiatorData::dna(int n) const {
    static constexpr const Kreis::IconArray GladiatorData::*felder[25] = {&GladiatorData::gladiator_1_dna, &GladiatorData::gladiator_2_dna, &GladiatorData::gladiator_3_dna, &GladiatorData::gladiator_4_dna, &GladiatorData::gladiator_5_dna, &GladiatorData::gladiator_6_dna, &GladiatorData::gladiator_7_dna, &GladiatorData::gladiator_8_dna, &GladiatorData::gladiator_9_dna, &GladiatorData::gladiator_10_dna, &GladiatorData::gladiator_11_dna, &GladiatorData::gladiator_12_dna, &GladiatorData::gladiator_13_dna, &GladiatorData::gladiator_14_dna, &GladiatorData::gladiator_15_dna, &GladiatorData::gladiator_16_dna, &GladiatorData::gladiator_17_dna, &GladiatorData::gladiator_18_dna, &GladiatorData::gladiator_19_dna, &GladiatorData::gladiator_20_dna, &GladiatorData::gladiator_21_dna, &GladiatorData::gladiator_22_dna, &GladiatorData::gladiator_23_dna, &GladiatorData::gladiator_24_dna, &GladiatorData::gladiator_25_dna};
    // Static because a reference to it is returned and must outlive the call.
    static const Kreis::IconArray leer;
    return n >= 1 && n <= 25 ? this->*felder[n - 1] : leer;
}
