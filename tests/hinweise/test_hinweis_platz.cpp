// Where the upper hints stand in every language and in one without a table:
// the arena's pause-menu hint below the three zoom circles, the next-gladiator
// hint above the cell's rim (hints lie under every circle, so what reaches a
// circle is hidden).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "arena/ArenaKit.h"
#include "platform/BitmapFont.h"
#include "platform/TextField.h"

namespace {

constexpr std::array<std::string_view, 13> kCodes = {"de", "en", "es", "fr", "it", "ja", "ko",
                                                     "nl", "pt", "ru", "tr", "zh", "sv"};

// The least distance from a point of the world to the hint's drawn letters
// (the hint is a child of the world layer, its pivot at its box's centre).
double abstand(const platform::TextField& hinweis, double x, double y) {
    double nearest = 1e9;
    const double links = hinweis.x - hinweis.pivotX * hinweis.scaleX, oben = hinweis.y - hinweis.pivotY * hinweis.scaleY;
    for (const auto& g : hinweis.layout()) {
        const double l = links + g.x * hinweis.scaleX, t = oben + g.y * hinweis.scaleY;
        const double r = l + g.glyph->region.width * g.scale * hinweis.scaleX;
        const double b = t + g.glyph->region.height * g.scale * hinweis.scaleY;
        nearest = std::min(nearest, std::hypot(x - std::clamp(x, l, r), y - std::clamp(y, t, b)));
    }
    return nearest;
}

class HinweisPlatz : public ::testing::TestWithParam<std::string_view> {
protected:
    void SetUp() override { t.app.preferredLanguages = {std::string(GetParam())}; }
    void TearDown() override { platform::BitmapFont::clearRegistry(); }
    kit::TestApp t;
};

}  // namespace

TEST_P(HinweisPlatz, TheArenasPauseMenuHintStaysClearOfTheZoomCircles) {
    auto gs = arena_test::arenaWelt(t, {{"erfolg_pausemenu", false}});
    t.stepSeconds(2);  // the zoom circles have grown in
    ASSERT_TRUE(gs->hinweisLabel1);
    int kreise = 0;
    for (const auto& obj : gs->kreisArray) {
        if (obj->navPointID != "zoomer") continue;
        ++kreise;
        const double radius = obj->kreis->displayedWidth() / 2;
        EXPECT_GE(abstand(*gs->hinweisLabel1, obj->kreis->x, obj->kreis->y), radius)
            << GetParam() << ": \"" << gs->hinweisLabel1->text << "\" under the zoom circle at (" << obj->kreis->x
            << ", " << obj->kreis->y << ")";
    }
    EXPECT_EQ(kreise, 3);
}

TEST_P(HinweisPlatz, TheNextGladiatorHintStaysClearOfTheCell) {
    auto gs = arena_test::arenaWelt(t);
    // after a victory the cell is set back to its smallest size before the offer
    gs->aktiveKreis->currentSkalierung = 0.07;
    gs->aktiveKreis->setScale(0.07);
    gs->aktiveOutline->setScale(0.12);
    gs->createHinweisNextGladiator();
    t.stepSeconds(1.5);  // popped in
    ASSERT_TRUE(gs->hinweisLabel1);
    const double rand = gs->aktiveOutline->scaleX * gs->aktiveOutline->texWidth() / 2;  // the disc fills its texture
    EXPECT_GE(abstand(*gs->hinweisLabel1, gs->aktiveKreis->x, gs->aktiveKreis->y), rand + 5)
        << GetParam() << ": \"" << gs->hinweisLabel1->text << "\"";
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, HinweisPlatz, ::testing::ValuesIn(kCodes),
                         [](const ::testing::TestParamInfo<std::string_view>& info) { return std::string(info.param); });
