// Writes the keyframe tables of the gladiators from their rules.
//   gladiator_tables SRC_DIR N|all
// writes SRC_DIR/gladiators/tables/Gladiator_N.inc, the body of the table
// that Gladiator_N::keyframes() includes.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Formation.h"

// One generator per gladiator, in Gladiator_N_table.cpp. Declared weak, so a
// gladiator whose table is still written by hand simply has none here.
#define GLADIATOR(N) [[gnu::weak]] formation::Tabelle gladiator_##N##_table();
// A weak function that no linked file defines has a null address, so these declarations link
// without their definitions, and the null checks in main can tell which gladiators have a
// generator.
GLADIATOR(1) GLADIATOR(2) GLADIATOR(3) GLADIATOR(4) GLADIATOR(5) GLADIATOR(6) GLADIATOR(7) GLADIATOR(8)
GLADIATOR(9) GLADIATOR(10) GLADIATOR(11) GLADIATOR(12) GLADIATOR(13) GLADIATOR(14) GLADIATOR(15)
GLADIATOR(16) GLADIATOR(17) GLADIATOR(18) GLADIATOR(19) GLADIATOR(20) GLADIATOR(21) GLADIATOR(22)
GLADIATOR(23) GLADIATOR(24) GLADIATOR(25)
#undef GLADIATOR

namespace {
using Erzeuger = formation::Tabelle (*)();

// The index is the gladiator's number. Slot 0 only fills the place so that no offset is needed,
// and the order of the entries must follow the numbers.
const Erzeuger erzeuger[26] = {
    nullptr,           gladiator_1_table,  gladiator_2_table,  gladiator_3_table,  gladiator_4_table,
    gladiator_5_table, gladiator_6_table,  gladiator_7_table,  gladiator_8_table,  gladiator_9_table,
    gladiator_10_table, gladiator_11_table, gladiator_12_table, gladiator_13_table, gladiator_14_table,
    gladiator_15_table, gladiator_16_table, gladiator_17_table, gladiator_18_table, gladiator_19_table,
    gladiator_20_table, gladiator_21_table, gladiator_22_table, gladiator_23_table, gladiator_24_table,
    gladiator_25_table,
};

// Builds table n and writes it, false if the write failed. The caller must first check that
// erzeuger[n] is not null, as it is called here without a test.
bool schreibe(const std::string& src, int n) {
    const std::string pfad = src + "/gladiators/tables/Gladiator_" + std::to_string(n) + ".inc";
    const formation::Tabelle t = erzeuger[n]();
    const std::string kopf = "Made by tools/gladiators (gladiator_tables " + std::to_string(n) +
                             "); make it again with scripts/assets gladiators.\n"
                             "The body of Gladiator_" + std::to_string(n) + "::keyframes()'s table.";
    if (!formation::schreibe(t, pfad, kopf)) {
        std::fprintf(stderr, "error: cannot write %s\n", pfad.c_str());
        return false;
    }
    // An empty table has no first keyframe to measure, so its circle count prints as 0.
    std::printf("%s: %zu keyframes of %zu circles\n", pfad.c_str(), t.keyframes.size(),
                t.keyframes.empty() ? size_t{0} : t.keyframes[0].size());
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: gladiator_tables SRC_DIR N|all\n");
        return 2;
    }
    const std::string src = argv[1], was = argv[2];
    if (was == "all") {
        bool ok = true;
        // The call stands left of && so that it still runs after an earlier failure: one
        // unwritable table does not stop the others, but the exit code remains 1. Gladiators
        // without a generator are passed over silently.
        for (int n = 1; n <= 25; ++n)
            if (erzeuger[n]) ok = schreibe(src, n) && ok;
        return ok ? 0 : 1;
    }
    char* ende = nullptr;
    const long n = std::strtol(was.c_str(), &ende, 10);
    // "7x" fails because parsing stops at the x. An empty argument does end at the terminator, but
    // yields 0 and fails the range test; a number too large for long is clamped and fails it too.
    if (*ende != '\0' || n < 1 || n > 25) {
        std::fprintf(stderr, "error: %s is no gladiator number (1 to 25)\n", was.c_str());
        return 2;
    }
    // Asked for by number, a missing generator is an error, unlike under "all".
    if (!erzeuger[n]) {
        std::fprintf(stderr, "error: gladiator %ld has no generator\n", n);
        return 1;
    }
    return schreibe(src, static_cast<int>(n)) ? 0 : 1;
}
