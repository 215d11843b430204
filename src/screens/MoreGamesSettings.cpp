/*
 * Packs the build's macros into one settings value and checks a value's form; 31 characters, or an
 * uppercase A, fail the check.
 */
#include "screens/MoreGamesSettings.h"

MoreGamesSettings MoreGamesSettings::fromBuild() {
    return {QUIBBO_XPROMO_IOS_TOKEN, QUIBBO_XPROMO_IOS_SECRET, "", QUIBBO_XPROMO_ANDROID_TOKEN,
            QUIBBO_XPROMO_ANDROID_SECRET};
}

bool MoreGamesSettings::hatForm(const std::string& wert) {
    if (wert.size() != 32) return false;
    for (char c : wert)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}
