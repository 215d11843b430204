#pragma once
// The text catalogue: every text of the game in the one language chosen at
// start, copied once from that language's table into named fields. Screens
// read the fields by name; achievement texts are read by the names built at
// run time ("erfolg_" + n + "_Headline" / "_Copy") through get().
#include <string>

#include "texte_languages/LanguageTable.h"

class QuibboTexteObj {
public:
    // Fills every text from the table of the language code (English for a
    // code without a table of its own).
    explicit QuibboTexteObj(const std::string& country);

    // The text with this field name. An unknown name is logged and gives an
    // empty text; it never fails.
    const std::string& get(const std::string& name) const;

    // The chosen language table; only the filling reads it.
    const LanguageTable* OBJ = nullptr;

    // Share request
    std::string shareSubject;
    std::string shareMessage;

    // Home screen
    std::string naviPointTutorial;
    std::string naviPointSpielen;
    std::string naviPointErfolge;
    std::string naviPointArena;
    std::string naviPointMoreGames;
    std::string homeFooter;

    // Pause menu
    std::string pauseLabel;
    std::string pauseSpielenButtonLabel;
    std::string pauseHomeButtonLabel;

    // Hints
    std::string afterTutorialHinweis;
    std::string firstSpiellHinweis;
    std::string lookingForWayOut;

    // Arena
    std::string firstArenaHinweis;
    std::string firstFightHinweis;
    std::string victory;
    std::string fragezeichen;
    std::string nextGladiatorHinweis;

    // Tutorial
    std::string tutorial_1_Headline;
    std::string tutorial_1_Subline;
    std::string tutorial_1_Copy;
    std::string tutorial_1_Hinweis;
    std::string tutorial_2_Headline;
    std::string tutorial_2_Subline;
    std::string tutorial_2_Copy;
    std::string tutorial_2_Hinweis;
    std::string tutorial_3_Headline;
    std::string tutorial_3_Subline;
    std::string tutorial_3_Copy;
    std::string tutorial_3_Hinweis;
    std::string tutorial_4_Headline;
    std::string tutorial_4_Subline;
    std::string tutorial_4_Copy;
    std::string tutorial_4_Hinweis;
    std::string tutorial_5_Headline;
    std::string tutorial_5_Subline;
    std::string tutorial_5_Copy;
    std::string tutorial_5_Hinweis;
    std::string tutorial_success_copy;

    // Notice labels
    std::string erfolg_label;
    std::string neuer_record;
    std::string zeiteinheit_sekunde;
    std::string nummer_short;

    // Achievements 0 to 69, and 70 for a beaten gladiator
    std::string erfolg_0_Headline, erfolg_0_Copy;
    std::string erfolg_1_Headline, erfolg_1_Copy;
    std::string erfolg_2_Headline, erfolg_2_Copy;
    std::string erfolg_3_Headline, erfolg_3_Copy;
    std::string erfolg_4_Headline, erfolg_4_Copy;
    std::string erfolg_5_Headline, erfolg_5_Copy;
    std::string erfolg_6_Headline, erfolg_6_Copy;
    std::string erfolg_7_Headline, erfolg_7_Copy;
    std::string erfolg_8_Headline, erfolg_8_Copy;
    std::string erfolg_9_Headline, erfolg_9_Copy;
    std::string erfolg_10_Headline, erfolg_10_Copy;
    std::string erfolg_11_Headline, erfolg_11_Copy;
    std::string erfolg_12_Headline, erfolg_12_Copy;
    std::string erfolg_13_Headline, erfolg_13_Copy;
    std::string erfolg_14_Headline, erfolg_14_Copy;
    std::string erfolg_15_Headline, erfolg_15_Copy;
    std::string erfolg_16_Headline, erfolg_16_Copy;
    std::string erfolg_17_Headline, erfolg_17_Copy;
    std::string erfolg_18_Headline, erfolg_18_Copy;
    std::string erfolg_19_Headline, erfolg_19_Copy;
    std::string erfolg_20_Headline, erfolg_20_Copy;
    std::string erfolg_21_Headline, erfolg_21_Copy;
    std::string erfolg_22_Headline, erfolg_22_Copy;
    std::string erfolg_23_Headline, erfolg_23_Copy;
    std::string erfolg_24_Headline, erfolg_24_Copy;
    std::string erfolg_25_Headline, erfolg_25_Copy;
    std::string erfolg_26_Headline, erfolg_26_Copy;
    std::string erfolg_27_Headline, erfolg_27_Copy;
    std::string erfolg_28_Headline, erfolg_28_Copy;
    std::string erfolg_29_Headline, erfolg_29_Copy;
    std::string erfolg_30_Headline, erfolg_30_Copy;
    std::string erfolg_31_Headline, erfolg_31_Copy;
    std::string erfolg_32_Headline, erfolg_32_Copy;
    std::string erfolg_33_Headline, erfolg_33_Copy;
    std::string erfolg_34_Headline, erfolg_34_Copy;
    std::string erfolg_35_Headline, erfolg_35_Copy;
    std::string erfolg_36_Headline, erfolg_36_Copy;
    std::string erfolg_37_Headline, erfolg_37_Copy;
    std::string erfolg_38_Headline, erfolg_38_Copy;
    std::string erfolg_39_Headline, erfolg_39_Copy;
    std::string erfolg_40_Headline, erfolg_40_Copy;
    std::string erfolg_41_Headline, erfolg_41_Copy;
    std::string erfolg_42_Headline, erfolg_42_Copy;
    std::string erfolg_43_Headline, erfolg_43_Copy;
    std::string erfolg_44_Headline, erfolg_44_Copy;
    std::string erfolg_45_Headline, erfolg_45_Copy;
    std::string erfolg_46_Headline, erfolg_46_Copy;
    std::string erfolg_47_Headline, erfolg_47_Copy;
    std::string erfolg_48_Headline, erfolg_48_Copy;
    std::string erfolg_49_Headline, erfolg_49_Copy;
    std::string erfolg_50_Headline, erfolg_50_Copy;
    std::string erfolg_51_Headline, erfolg_51_Copy;
    std::string erfolg_52_Headline, erfolg_52_Copy;
    std::string erfolg_53_Headline, erfolg_53_Copy;
    std::string erfolg_54_Headline, erfolg_54_Copy;
    std::string erfolg_55_Headline, erfolg_55_Copy;
    std::string erfolg_56_Headline, erfolg_56_Copy;
    std::string erfolg_57_Headline, erfolg_57_Copy;
    std::string erfolg_58_Headline, erfolg_58_Copy;
    std::string erfolg_59_Headline, erfolg_59_Copy;
    std::string erfolg_60_Headline, erfolg_60_Copy;
    std::string erfolg_61_Headline, erfolg_61_Copy;
    std::string erfolg_62_Headline, erfolg_62_Copy;
    std::string erfolg_63_Headline, erfolg_63_Copy;
    std::string erfolg_64_Headline, erfolg_64_Copy;
    std::string erfolg_65_Headline, erfolg_65_Copy;
    std::string erfolg_66_Headline, erfolg_66_Copy;
    std::string erfolg_67_Headline, erfolg_67_Copy;
    std::string erfolg_68_Headline, erfolg_68_Copy;
    std::string erfolg_69_Headline, erfolg_69_Copy;
    std::string erfolg_70_Headline, erfolg_70_Copy;

private:
    void init();
    std::string country_;
};
