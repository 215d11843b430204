#pragma once
// The cross-promotion service's credentials, given by the build (CMake cache
// variables QUIBBO_XPROMO_IOS_TOKEN, QUIBBO_XPROMO_IOS_SECRET,
// QUIBBO_XPROMO_ANDROID_TOKEN, QUIBBO_XPROMO_ANDROID_SECRET). None is kept in
// the source: the defaults are empty. Never write them to the log.
#include <string>

#ifndef QUIBBO_XPROMO_IOS_TOKEN
#define QUIBBO_XPROMO_IOS_TOKEN ""
#endif
#ifndef QUIBBO_XPROMO_IOS_SECRET
#define QUIBBO_XPROMO_IOS_SECRET ""
#endif
#ifndef QUIBBO_XPROMO_ANDROID_TOKEN
#define QUIBBO_XPROMO_ANDROID_TOKEN ""
#endif
#ifndef QUIBBO_XPROMO_ANDROID_SECRET
#define QUIBBO_XPROMO_ANDROID_SECRET ""
#endif

struct MoreGamesSettings {
    std::string iosToken;
    std::string iosSecret;
    std::string projectNumber;  // stays empty
    std::string androidToken;
    std::string androidSecret;

    // The values the build gave.
    static MoreGamesSettings fromBuild();
    // A token or secret has the form of 32 lowercase hexadecimal characters.
    static bool hatForm(const std::string& wert);
};
