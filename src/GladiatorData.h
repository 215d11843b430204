#pragma once
#include <string>

#include "Kreis.h"

// The icons of the arena circles: for each gladiator the shape (one disc
// [x, y, s] per row, in the units of its keyframe table) and the scale it is
// drawn at. Each shape is one keyframe of the gladiator's own table, with the
// few differences listed in GladiatorData.cpp. Nothing writes the fields.
class GladiatorData {
public:
    GladiatorData();

    const double gladiator_1_scale = 3;
    const double gladiator_2_scale = 2.5;
    const double gladiator_3_scale = 1.2;
    const double gladiator_4_scale = 1.2;
    const double gladiator_5_scale = 1.1;
    const double gladiator_6_scale = 1.2;
    const double gladiator_7_scale = 1;
    const double gladiator_8_scale = 0.6;
    const double gladiator_9_scale = 0.88;
    const double gladiator_10_scale = 0.9;
    const double gladiator_11_scale = 0.8;
    const double gladiator_12_scale = 1;
    const double gladiator_13_scale = 0.45;
    const double gladiator_14_scale = 0.7;
    const double gladiator_15_scale = 1;
    const double gladiator_16_scale = 1;
    const double gladiator_17_scale = 0.7;
    const double gladiator_18_scale = 0.9;
    const double gladiator_19_scale = 0.5;
    const double gladiator_20_scale = 1;
    const double gladiator_21_scale = 0.6;
    const double gladiator_22_scale = 1;
    const double gladiator_23_scale = 1;
    const double gladiator_24_scale = 0.9;
    const double gladiator_25_scale = 1;

    const Kreis::IconArray gladiator_1_dna;
    const Kreis::IconArray gladiator_2_dna;
    const Kreis::IconArray gladiator_3_dna;
    const Kreis::IconArray gladiator_4_dna;
    const Kreis::IconArray gladiator_5_dna;
    const Kreis::IconArray gladiator_6_dna;
    const Kreis::IconArray gladiator_7_dna;
    const Kreis::IconArray gladiator_8_dna;
    const Kreis::IconArray gladiator_9_dna;
    const Kreis::IconArray gladiator_10_dna;
    const Kreis::IconArray gladiator_11_dna;
    const Kreis::IconArray gladiator_12_dna;
    const Kreis::IconArray gladiator_13_dna;
    const Kreis::IconArray gladiator_14_dna;
    const Kreis::IconArray gladiator_15_dna;
    const Kreis::IconArray gladiator_16_dna;
    const Kreis::IconArray gladiator_17_dna;
    const Kreis::IconArray gladiator_18_dna;
    const Kreis::IconArray gladiator_19_dna;
    const Kreis::IconArray gladiator_20_dna;
    const Kreis::IconArray gladiator_21_dna;
    const Kreis::IconArray gladiator_22_dna;
    const Kreis::IconArray gladiator_23_dna;
    const Kreis::IconArray gladiator_24_dna;
    const Kreis::IconArray gladiator_25_dna;

    // gladiator_<n>_scale and gladiator_<n>_dna by number (1 to 25); 1 and an empty
    // shape for any other number.
    double scale(int n) const;
    const Kreis::IconArray& dna(int n) const;

    // The shape of gladiator n built from its keyframe table (empty, logged, when
    // the gladiator has no table).
    static Kreis::IconArray icon(int n);
};
