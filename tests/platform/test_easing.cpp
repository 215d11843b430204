/*
 * Checks the easing curves at their ends, at the middle and over 999 points between, and the
 * fallback for unknown names. The curves are fetched by name as well as called directly, so the
 * name table is covered too.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kit/Kit.h"
#include "platform/Juggler.h"

using namespace platform;

TEST(Easing, NamedCurvesHitTheirEndPointsExactlyAndOvershootAsTheyShould) {
    struct Case {
        const char* name;
        // The elastic and back curves leave 0 to 1 on purpose, so each curve has its own limits.
        double minInside, maxInside;  // range of values on (0, 1)
        // Worked out by hand from the formula: easeIn is 0.5 cubed = 0.125, easeOutBack about
        // 1.0877.
        double atHalf;
    } cases[] = {
        {"linear", 0, 1, 0.5},
        {"easeIn", 0, 1, 0.125},
        {"easeOutBack", 0, 1.1, 0.5 * 0.5 * ((2.70158) * -0.5 + 1.70158) + 1},
        {"easeInBack", -0.1, 1, 0.25 * (2.70158 * 0.5 - 1.70158)},
        {"easeInOutBack", -0.1, 1.1, 0.5},
        {"easeOutElastic", 0, 1.4, std::pow(2.0, -5.0) * std::sin((0.5 - 0.075) * 2 * M_PI / 0.3) + 1},
    };
    for (const auto& c : cases) {
        EasingFn f = easingByName(c.name);
        // Exact equality, so that a finished tween rests on its target value without a rounding
        // remainder.
        EXPECT_EQ(f(0.0), 0.0) << c.name;
        EXPECT_EQ(f(1.0), 1.0) << c.name;
        EXPECT_NEAR(f(0.5), c.atHalf, 1e-12) << c.name;
        double lo = 1e9, hi = -1e9;
        for (int i = 1; i < 1000; ++i) {
            double v = f(i / 1000.0);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        EXPECT_GE(lo, c.minInside - 1e-3) << c.name;
        EXPECT_LE(hi, c.maxInside + 1e-3) << c.name;
    }
    // The back curves overshoot by the classic 10 %; the elastic one rings above 1.
    double minIn = 1;
    for (int i = 1; i < 1000; ++i) minIn = std::min(minIn, Easing::easeInBack(i / 1000.0));
    EXPECT_NEAR(minIn, -0.1, 0.001);
    double maxOut = 0;
    for (int i = 1; i < 1000; ++i) maxOut = std::max(maxOut, Easing::easeOutBack(i / 1000.0));
    EXPECT_NEAR(maxOut, 1.1, 0.001);
    double maxElastic = 0;
    for (int i = 1; i < 1000; ++i) maxElastic = std::max(maxElastic, Easing::easeOutElastic(i / 1000.0));
    EXPECT_GT(maxElastic, 1.3);
}

TEST(Easing, UnknownNameIsLinearAndLoggedOnce) {
    kit::LogCapture log;
    // Linear returns its input, here 0.25; the repeat below must add no second line.
    EXPECT_EQ(easingByName("easeSideways")(0.25), 0.25);
    easingByName("easeSideways");
    EXPECT_EQ(log.count("easeSideways"), 1);
}
