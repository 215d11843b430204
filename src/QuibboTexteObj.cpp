/*
 * Fills a catalogue of text fields from the table of one language and finds a field again by its
 * name. A single map from name to member pointer serves both directions: init() walks through it
 * to copy the texts in, and get() searches it for names put together at run time. Construction
 * runs init(), so the fields are filled before a caller can reach them. Gaps show up in the log at
 * two different moments: a text absent from the table when the object is filled, an unknown name
 * when it is asked for.
 */
#include "QuibboTexteObj.h"

#include <map>
#include <string_view>

#include "platform/Log.h"
#include "texte_languages/LanguageFields.h"

namespace {

using Field = std::string QuibboTexteObj::*;

// Every field of the catalogue by its name: the copy from the table and the
// lookup by a name built at run time both go through it.
const std::map<std::string, Field, std::less<>>& fields() {
    // Built on the first call and shared by all objects of the class, which works because a member
    // pointer names a field without belonging to one object. A new text needs its member, an entry
    // here and a text under the same name in the language tables; without the entry the field is
    // neither filled by init() nor found by get(). The fields share one type, so a name paired
    // with the wrong member still compiles and shows the wrong text. If a name is entered twice,
    // the map keeps the first entry and drops the second without a word.
    static const std::map<std::string, Field, std::less<>> byName = {
        {"shareSubject", &QuibboTexteObj::shareSubject},
        {"shareMessage", &QuibboTexteObj::shareMessage},
        {"naviPointTutorial", &QuibboTexteObj::naviPointTutorial},
        {"naviPointSpielen", &QuibboTexteObj::naviPointSpielen},
        {"naviPointErfolge", &QuibboTexteObj::naviPointErfolge},
        {"naviPointArena", &QuibboTexteObj::naviPointArena},
        {"naviPointMoreGames", &QuibboTexteObj::naviPointMoreGames},
        {"homeFooter", &QuibboTexteObj::homeFooter},
        {"pauseLabel", &QuibboTexteObj::pauseLabel},
        {"pauseSpielenButtonLabel", &QuibboTexteObj::pauseSpielenButtonLabel},
        {"pauseHomeButtonLabel", &QuibboTexteObj::pauseHomeButtonLabel},
        {"afterTutorialHinweis", &QuibboTexteObj::afterTutorialHinweis},
        {"firstSpiellHinweis", &QuibboTexteObj::firstSpiellHinweis},
        {"lookingForWayOut", &QuibboTexteObj::lookingForWayOut},
        {"firstArenaHinweis", &QuibboTexteObj::firstArenaHinweis},
        {"firstFightHinweis", &QuibboTexteObj::firstFightHinweis},
        {"victory", &QuibboTexteObj::victory},
        {"fragezeichen", &QuibboTexteObj::fragezeichen},
        {"nextGladiatorHinweis", &QuibboTexteObj::nextGladiatorHinweis},
        {"tutorial_1_Headline", &QuibboTexteObj::tutorial_1_Headline},
        {"tutorial_1_Subline", &QuibboTexteObj::tutorial_1_Subline},
        {"tutorial_1_Copy", &QuibboTexteObj::tutorial_1_Copy},
        {"tutorial_1_Hinweis", &QuibboTexteObj::tutorial_1_Hinweis},
        {"tutorial_2_Headline", &QuibboTexteObj::tutorial_2_Headline},
        {"tutorial_2_Subline", &QuibboTexteObj::tutorial_2_Subline},
        {"tutorial_2_Copy", &QuibboTexteObj::tutorial_2_Copy},
        {"tutorial_2_Hinweis", &QuibboTexteObj::tutorial_2_Hinweis},
        {"tutorial_3_Headline", &QuibboTexteObj::tutorial_3_Headline},
        {"tutorial_3_Subline", &QuibboTexteObj::tutorial_3_Subline},
        {"tutorial_3_Copy", &QuibboTexteObj::tutorial_3_Copy},
        {"tutorial_3_Hinweis", &QuibboTexteObj::tutorial_3_Hinweis},
        {"tutorial_4_Headline", &QuibboTexteObj::tutorial_4_Headline},
        {"tutorial_4_Subline", &QuibboTexteObj::tutorial_4_Subline},
        {"tutorial_4_Copy", &QuibboTexteObj::tutorial_4_Copy},
        {"tutorial_4_Hinweis", &QuibboTexteObj::tutorial_4_Hinweis},
        {"tutorial_5_Headline", &QuibboTexteObj::tutorial_5_Headline},
        {"tutorial_5_Subline", &QuibboTexteObj::tutorial_5_Subline},
        {"tutorial_5_Copy", &QuibboTexteObj::tutorial_5_Copy},
        {"tutorial_5_Hinweis", &QuibboTexteObj::tutorial_5_Hinweis},
        {"tutorial_success_copy", &QuibboTexteObj::tutorial_success_copy},
        {"erfolg_label", &QuibboTexteObj::erfolg_label},
        {"neuer_record", &QuibboTexteObj::neuer_record},
        {"zeiteinheit_sekunde", &QuibboTexteObj::zeiteinheit_sekunde},
        {"nummer_short", &QuibboTexteObj::nummer_short},
        {"erfolg_0_Headline", &QuibboTexteObj::erfolg_0_Headline}, {"erfolg_0_Copy", &QuibboTexteObj::erfolg_0_Copy},
        {"erfolg_1_Headline", &QuibboTexteObj::erfolg_1_Headline}, {"erfolg_1_Copy", &QuibboTexteObj::erfolg_1_Copy},
        {"erfolg_2_Headline", &QuibboTexteObj::erfolg_2_Headline}, {"erfolg_2_Copy", &QuibboTexteObj::erfolg_2_Copy},
        {"erfolg_3_Headline", &QuibboTexteObj::erfolg_3_Headline}, {"erfolg_3_Copy", &QuibboTexteObj::erfolg_3_Copy},
        {"erfolg_4_Headline", &QuibboTexteObj::erfolg_4_Headline}, {"erfolg_4_Copy", &QuibboTexteObj::erfolg_4_Copy},
        {"erfolg_5_Headline", &QuibboTexteObj::erfolg_5_Headline}, {"erfolg_5_Copy", &QuibboTexteObj::erfolg_5_Copy},
        {"erfolg_6_Headline", &QuibboTexteObj::erfolg_6_Headline}, {"erfolg_6_Copy", &QuibboTexteObj::erfolg_6_Copy},
        {"erfolg_7_Headline", &QuibboTexteObj::erfolg_7_Headline}, {"erfolg_7_Copy", &QuibboTexteObj::erfolg_7_Copy},
        {"erfolg_8_Headline", &QuibboTexteObj::erfolg_8_Headline}, {"erfolg_8_Copy", &QuibboTexteObj::erfolg_8_Copy},
        {"erfolg_9_Headline", &QuibboTexteObj::erfolg_9_Headline}, {"erfolg_9_Copy", &QuibboTexteObj::erfolg_9_Copy},
        {"erfolg_10_Headline", &QuibboTexteObj::erfolg_10_Headline}, {"erfolg_10_Copy", &QuibboTexteObj::erfolg_10_Copy},
        {"erfolg_11_Headline", &QuibboTexteObj::erfolg_11_Headline}, {"erfolg_11_Copy", &QuibboTexteObj::erfolg_11_Copy},
        {"erfolg_12_Headline", &QuibboTexteObj::erfolg_12_Headline}, {"erfolg_12_Copy", &QuibboTexteObj::erfolg_12_Copy},
        {"erfolg_13_Headline", &QuibboTexteObj::erfolg_13_Headline}, {"erfolg_13_Copy", &QuibboTexteObj::erfolg_13_Copy},
        {"erfolg_14_Headline", &QuibboTexteObj::erfolg_14_Headline}, {"erfolg_14_Copy", &QuibboTexteObj::erfolg_14_Copy},
        {"erfolg_15_Headline", &QuibboTexteObj::erfolg_15_Headline}, {"erfolg_15_Copy", &QuibboTexteObj::erfolg_15_Copy},
        {"erfolg_16_Headline", &QuibboTexteObj::erfolg_16_Headline}, {"erfolg_16_Copy", &QuibboTexteObj::erfolg_16_Copy},
        {"erfolg_17_Headline", &QuibboTexteObj::erfolg_17_Headline}, {"erfolg_17_Copy", &QuibboTexteObj::erfolg_17_Copy},
        {"erfolg_18_Headline", &QuibboTexteObj::erfolg_18_Headline}, {"erfolg_18_Copy", &QuibboTexteObj::erfolg_18_Copy},
        {"erfolg_19_Headline", &QuibboTexteObj::erfolg_19_Headline}, {"erfolg_19_Copy", &QuibboTexteObj::erfolg_19_Copy},
        {"erfolg_20_Headline", &QuibboTexteObj::erfolg_20_Headline}, {"erfolg_20_Copy", &QuibboTexteObj::erfolg_20_Copy},
        {"erfolg_21_Headline", &QuibboTexteObj::erfolg_21_Headline}, {"erfolg_21_Copy", &QuibboTexteObj::erfolg_21_Copy},
        {"erfolg_22_Headline", &QuibboTexteObj::erfolg_22_Headline}, {"erfolg_22_Copy", &QuibboTexteObj::erfolg_22_Copy},
        {"erfolg_23_Headline", &QuibboTexteObj::erfolg_23_Headline}, {"erfolg_23_Copy", &QuibboTexteObj::erfolg_23_Copy},
        {"erfolg_24_Headline", &QuibboTexteObj::erfolg_24_Headline}, {"erfolg_24_Copy", &QuibboTexteObj::erfolg_24_Copy},
        {"erfolg_25_Headline", &QuibboTexteObj::erfolg_25_Headline}, {"erfolg_25_Copy", &QuibboTexteObj::erfolg_25_Copy},
        {"erfolg_26_Headline", &QuibboTexteObj::erfolg_26_Headline}, {"erfolg_26_Copy", &QuibboTexteObj::erfolg_26_Copy},
        {"erfolg_27_Headline", &QuibboTexteObj::erfolg_27_Headline}, {"erfolg_27_Copy", &QuibboTexteObj::erfolg_27_Copy},
        {"erfolg_28_Headline", &QuibboTexteObj::erfolg_28_Headline}, {"erfolg_28_Copy", &QuibboTexteObj::erfolg_28_Copy},
        {"erfolg_29_Headline", &QuibboTexteObj::erfolg_29_Headline}, {"erfolg_29_Copy", &QuibboTexteObj::erfolg_29_Copy},
        {"erfolg_30_Headline", &QuibboTexteObj::erfolg_30_Headline}, {"erfolg_30_Copy", &QuibboTexteObj::erfolg_30_Copy},
        {"erfolg_31_Headline", &QuibboTexteObj::erfolg_31_Headline}, {"erfolg_31_Copy", &QuibboTexteObj::erfolg_31_Copy},
        {"erfolg_32_Headline", &QuibboTexteObj::erfolg_32_Headline}, {"erfolg_32_Copy", &QuibboTexteObj::erfolg_32_Copy},
        {"erfolg_33_Headline", &QuibboTexteObj::erfolg_33_Headline}, {"erfolg_33_Copy", &QuibboTexteObj::erfolg_33_Copy},
        {"erfolg_34_Headline", &QuibboTexteObj::erfolg_34_Headline}, {"erfolg_34_Copy", &QuibboTexteObj::erfolg_34_Copy},
        {"erfolg_35_Headline", &QuibboTexteObj::erfolg_35_Headline}, {"erfolg_35_Copy", &QuibboTexteObj::erfolg_35_Copy},
        {"erfolg_36_Headline", &QuibboTexteObj::erfolg_36_Headline}, {"erfolg_36_Copy", &QuibboTexteObj::erfolg_36_Copy},
        {"erfolg_37_Headline", &QuibboTexteObj::erfolg_37_Headline}, {"erfolg_37_Copy", &QuibboTexteObj::erfolg_37_Copy},
        {"erfolg_38_Headline", &QuibboTexteObj::erfolg_38_Headline}, {"erfolg_38_Copy", &QuibboTexteObj::erfolg_38_Copy},
        {"erfolg_39_Headline", &QuibboTexteObj::erfolg_39_Headline}, {"erfolg_39_Copy", &QuibboTexteObj::erfolg_39_Copy},
        {"erfolg_40_Headline", &QuibboTexteObj::erfolg_40_Headline}, {"erfolg_40_Copy", &QuibboTexteObj::erfolg_40_Copy},
        {"erfolg_41_Headline", &QuibboTexteObj::erfolg_41_Headline}, {"erfolg_41_Copy", &QuibboTexteObj::erfolg_41_Copy},
        {"erfolg_42_Headline", &QuibboTexteObj::erfolg_42_Headline}, {"erfolg_42_Copy", &QuibboTexteObj::erfolg_42_Copy},
        {"erfolg_43_Headline", &QuibboTexteObj::erfolg_43_Headline}, {"erfolg_43_Copy", &QuibboTexteObj::erfolg_43_Copy},
        {"erfolg_44_Headline", &QuibboTexteObj::erfolg_44_Headline}, {"erfolg_44_Copy", &QuibboTexteObj::erfolg_44_Copy},
        {"erfolg_45_Headline", &QuibboTexteObj::erfolg_45_Headline}, {"erfolg_45_Copy", &QuibboTexteObj::erfolg_45_Copy},
        {"erfolg_46_Headline", &QuibboTexteObj::erfolg_46_Headline}, {"erfolg_46_Copy", &QuibboTexteObj::erfolg_46_Copy},
        {"erfolg_47_Headline", &QuibboTexteObj::erfolg_47_Headline}, {"erfolg_47_Copy", &QuibboTexteObj::erfolg_47_Copy},
        {"erfolg_48_Headline", &QuibboTexteObj::erfolg_48_Headline}, {"erfolg_48_Copy", &QuibboTexteObj::erfolg_48_Copy},
        {"erfolg_49_Headline", &QuibboTexteObj::erfolg_49_Headline}, {"erfolg_49_Copy", &QuibboTexteObj::erfolg_49_Copy},
        {"erfolg_50_Headline", &QuibboTexteObj::erfolg_50_Headline}, {"erfolg_50_Copy", &QuibboTexteObj::erfolg_50_Copy},
        {"erfolg_51_Headline", &QuibboTexteObj::erfolg_51_Headline}, {"erfolg_51_Copy", &QuibboTexteObj::erfolg_51_Copy},
        {"erfolg_52_Headline", &QuibboTexteObj::erfolg_52_Headline}, {"erfolg_52_Copy", &QuibboTexteObj::erfolg_52_Copy},
        {"erfolg_53_Headline", &QuibboTexteObj::erfolg_53_Headline}, {"erfolg_53_Copy", &QuibboTexteObj::erfolg_53_Copy},
        {"erfolg_54_Headline", &QuibboTexteObj::erfolg_54_Headline}, {"erfolg_54_Copy", &QuibboTexteObj::erfolg_54_Copy},
        {"erfolg_55_Headline", &QuibboTexteObj::erfolg_55_Headline}, {"erfolg_55_Copy", &QuibboTexteObj::erfolg_55_Copy},
        {"erfolg_56_Headline", &QuibboTexteObj::erfolg_56_Headline}, {"erfolg_56_Copy", &QuibboTexteObj::erfolg_56_Copy},
        {"erfolg_57_Headline", &QuibboTexteObj::erfolg_57_Headline}, {"erfolg_57_Copy", &QuibboTexteObj::erfolg_57_Copy},
        {"erfolg_58_Headline", &QuibboTexteObj::erfolg_58_Headline}, {"erfolg_58_Copy", &QuibboTexteObj::erfolg_58_Copy},
        {"erfolg_59_Headline", &QuibboTexteObj::erfolg_59_Headline}, {"erfolg_59_Copy", &QuibboTexteObj::erfolg_59_Copy},
        {"erfolg_60_Headline", &QuibboTexteObj::erfolg_60_Headline}, {"erfolg_60_Copy", &QuibboTexteObj::erfolg_60_Copy},
        {"erfolg_61_Headline", &QuibboTexteObj::erfolg_61_Headline}, {"erfolg_61_Copy", &QuibboTexteObj::erfolg_61_Copy},
        {"erfolg_62_Headline", &QuibboTexteObj::erfolg_62_Headline}, {"erfolg_62_Copy", &QuibboTexteObj::erfolg_62_Copy},
        {"erfolg_63_Headline", &QuibboTexteObj::erfolg_63_Headline}, {"erfolg_63_Copy", &QuibboTexteObj::erfolg_63_Copy},
        {"erfolg_64_Headline", &QuibboTexteObj::erfolg_64_Headline}, {"erfolg_64_Copy", &QuibboTexteObj::erfolg_64_Copy},
        {"erfolg_65_Headline", &QuibboTexteObj::erfolg_65_Headline}, {"erfolg_65_Copy", &QuibboTexteObj::erfolg_65_Copy},
        {"erfolg_66_Headline", &QuibboTexteObj::erfolg_66_Headline}, {"erfolg_66_Copy", &QuibboTexteObj::erfolg_66_Copy},
        {"erfolg_67_Headline", &QuibboTexteObj::erfolg_67_Headline}, {"erfolg_67_Copy", &QuibboTexteObj::erfolg_67_Copy},
        {"erfolg_68_Headline", &QuibboTexteObj::erfolg_68_Headline}, {"erfolg_68_Copy", &QuibboTexteObj::erfolg_68_Copy},
        {"erfolg_69_Headline", &QuibboTexteObj::erfolg_69_Headline}, {"erfolg_69_Copy", &QuibboTexteObj::erfolg_69_Copy},
        {"erfolg_70_Headline", &QuibboTexteObj::erfolg_70_Headline}, {"erfolg_70_Copy", &QuibboTexteObj::erfolg_70_Copy},
    };
    // Handing out a const reference avoids copying the map on each lookup, and the static storage
    // keeps it valid after the return.
    return byName;
}

} // namespace

// The code is stored before the body runs, and init() relies on that: it reads country_ to choose
// the table and to word its log messages.
QuibboTexteObj::QuibboTexteObj(const std::string& country) : country_(country) {
    init();
}

// Copies the texts of the chosen table into the fields, one map entry at a time. A missing text
// does not stop the loop, so one gap costs one label and the rest are still filled. Running it
// again overwrites the fields that have a text in the table.
void QuibboTexteObj::init() {
    // Set before the loop, which reads through it. OBJ holds the address of the table and not a
    // copy, so the table has to outlive any later use of OBJ; the text fields do not depend on
    // that.
    OBJ = &languageTableFor(country_);
    // The map is walked in sorted order of the names, not in the order written above, and log
    // entries for missing texts follow it. "erfolg_10_Copy" comes before "erfolg_1_Copy", because
    // the character 0 sorts before the underscore.
    for (const auto& [name, field] : fields()) {
        if (auto text = languageText(*OBJ, name)) {
            // The field gets a string of its own, so it stays readable whatever later happens to
            // the table. For the entry "victory", for instance, the pointer leads to this object's
            // victory member.
            this->*field = std::string(*text);
        } else {
            // The field keeps the value it had before, and get() will return that value without a
            // further message. The quoted code is the one the object was made with, which need not
            // be the language of the table if languageTableFor() answered with a substitute.
            platform::logError("QuibboTexteObj: the table for \"" + country_ + "\" has no text \"" + name + "\"");
        }
    }
}

// Finds a text by a name that may be assembled at run time, such as "erfolg_" + number +
// "_Headline". With 12 the search finds the entry whose pointer is
// &QuibboTexteObj::erfolg_12_Headline, and the result is that member of this object. The result is
// a reference, not a copy: it must not be kept longer than the object lives, and it shows the new
// text if init() fills the field again.
const std::string& QuibboTexteObj::get(const std::string& name) const {
    // Shared by all failed lookups; it is static because a reference to a local string would
    // dangle after the return.
    static const std::string empty;
    // The match is exact, including case: "Victory" does not find "victory".
    auto it = fields().find(name);
    // The numbered entries run from 0 to 70, so "erfolg_71_Copy" ends here. The end test must come
    // before the iterator is used, since end() has no entry to read.
    if (it == fields().end()) {
        platform::logError("QuibboTexteObj: no text named \"" + name + "\"");
        // The caller gets an empty string to display instead of a failure. An empty result alone
        // does not prove an unknown name, as a known field can be empty too; the log entry tells
        // the two apart.
        return empty;
    }
    // The map supplies which field, this supplies whose: two objects made for different languages
    // share the pointer and return their own texts.
    return this->*(it->second);
}
