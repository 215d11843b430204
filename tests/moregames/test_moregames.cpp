// The more-games module: client start-up, the overlay's events and what they
// do to input and sound, the count badge on the home circle, and the desktop
// without the service.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KreisObj.h"
#include "core/CoreGame.h"
#include "kit/Kit.h"
#include "platform/TextField.h"
#include "screens/MoreGamesModul.h"
#include "screens/MoreGamesSettings.h"

using namespace core_test;

namespace {

// The real game on a test app with the recording cross-promotion service.
struct MitDienst {
    kit::TestApp t;
    kit::FakeCrossPromotion& xp;
    std::shared_ptr<GameStage> gs;

    explicit MitDienst(nlohmann::json record = nlohmann::json::object(), bool badges = true)
        : xp(install(t, badges)) {
        gs = startWorld(t, std::move(record));
    }
    static kit::FakeCrossPromotion& install(kit::TestApp& t, bool badges) {
        auto fake = std::make_unique<kit::FakeCrossPromotion>();
        fake->badgesAvailable = badges;
        auto& ref = *fake;
        t.app.crossPromotion = std::move(fake);
        return ref;
    }
    KreisObjPtr moreGames() const {
        for (const auto& o : gs->kreisArray)
            if (o->navPointID == "moregames") return o;
        return nullptr;
    }
    // The number drawn on the more-games circle, or "" for no badge.
    std::string badgeText() const {
        auto o = moreGames();
        if (!o || !o->kreis->gladiatornummer) return "";
        const auto& g = o->kreis->gladiatornummer;
        for (int i = 0; i < g->numChildren(); ++i)
            if (auto tf = std::dynamic_pointer_cast<platform::TextField>(g->getChildAt(i))) return tf->text;
        return "?";
    }
    // The contact pass's hand-over after the cell bumped the more-games circle.
    void bump() {
        gs->gameOver = true;
        gs->gotoGameSection(moreGames());
    }
    std::vector<double> mutes() const {
        std::vector<double> v;
        for (const auto& c : t.sound.callsOf("mute")) v.push_back(c.value);
        return v;
    }
};

}  // namespace

TEST(MoreGamesDienst, BadgeCountOfAReport) {
    struct Case { platform::PlacementNotification n; int count; };
    const std::vector<Case> cases{
        {{true, "3"}, 3},         {{true, std::nullopt}, 0}, {{false, "3"}, 0},    {{true, ""}, 0},
        {{true, "abc"}, 0},       {{true, "-2"}, 0},         {{true, " 7"}, 7},    {{true, "3.9"}, 3},
        {{true, "+12"}, 12},      {{true, "99999999999"}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n.value.value_or("<none>") + (c.n.isBadge ? " badge" : " other"));
        EXPECT_EQ(platform::badgeCount(c.n), c.count);
    }
}

TEST(MoreGamesDienst, BadgeRendersChangesOnlyAndAtTheTestModeSwitch) {
    struct Zaehler : platform::BadgeRenderer {
        std::vector<int> counts;
        void render(platform::BadgeSurface&, int count) override { counts.push_back(count); }
    };
    auto r = std::make_shared<Zaehler>();
    platform::NotificationBadge b("more_games", r);
    b.report({true, "0"});    // a new badge stands at 0: no change
    EXPECT_TRUE(r->counts.empty());
    b.setTestMode(false);     // renders at once
    b.report({true, "4"});
    b.report({true, "4"});    // unchanged
    b.report({false, "4"});   // not a badge: 0
    b.setTestMode(true);
    EXPECT_EQ(r->counts, (std::vector<int>{0, 4, 0, platform::NotificationBadge::kTestCount}));
}

TEST(MoreGames, SupportedOrNot) {
    for (bool supported : {false, true}) {
        SCOPED_TRACE(supported ? "supported" : "not supported");
        kit::TestApp t;
        auto fake = std::make_unique<kit::FakeCrossPromotion>();
        fake->supported = supported;
        auto& xp = *fake;
        t.app.crossPromotion = std::move(fake);
        auto gs = startWorld(t);
        ASSERT_EQ(gs->spielModus, "home");
        EXPECT_EQ(gs->moreGamesModul != nullptr, supported);
        EXPECT_EQ(gs->kreisArray.size(), supported ? 6u : 5u);  // the cell and the home circles
        if (!supported) {
            EXPECT_TRUE(xp.calls.empty());
            continue;
        }
        EXPECT_EQ(xp.ops(), (std::vector<std::string>{"create", "opened", "subscribe", "subscribe", "subscribe",
                                                      "badge", "refresh"}));
        // iOS pair, the empty project number, Android pair; empty in a build without credentials
        ASSERT_EQ(xp.calls[0].args.size(), 5u);
        EXPECT_EQ(xp.calls[0].args[2], "");
        EXPECT_EQ(xp.calls[2].args[0], "dismissed");
        EXPECT_EQ(xp.calls[3].args[0], "displayed");
        EXPECT_EQ(xp.calls[4].args[0], "failed");
        EXPECT_EQ(xp.calls[5].args[0], "more_games");
    }
}

TEST(MoreGames, DesktopDefaultHasNoService) {
    kit::TestApp t;  // the app's own service, as the desktop game runs
    auto gs = startWorld(t);
    EXPECT_FALSE(gs->moreGamesModul);
    EXPECT_EQ(gs->kreisArray.size(), 5u);
    EXPECT_EQ(t.app.crossPromotion->createBadge("more_games", nullptr), nullptr);
}

TEST(MoreGames, BadgeFollowsTheReportedCount) {
    MitDienst g;
    ASSERT_TRUE(g.moreGames());
    EXPECT_EQ(g.badgeText(), "");     // new badge: nothing until a count above 0
    g.xp.reportCount(0);
    EXPECT_EQ(g.badgeText(), "");
    g.xp.reportCount(3);
    EXPECT_EQ(g.badgeText(), "3");
    EXPECT_EQ(g.gs->moreGamesKreisMem, g.moreGames()->kreis);
    g.xp.reportCount(5);
    EXPECT_EQ(g.badgeText(), "5");
    g.xp.reportCount(platform::PlacementNotification{true, std::nullopt});  // no value: 0 removes it
    EXPECT_EQ(g.badgeText(), "");
    g.xp.reportCount(2);
    g.xp.reportCount(platform::PlacementNotification{false, "9"});          // not a badge: 0
    EXPECT_EQ(g.badgeText(), "");
}

TEST(MoreGames, BumpRequestsTheOverlayAndTheGameGoesOn) {
    MitDienst g;
    g.bump();
    ASSERT_EQ(g.xp.count("request"), 1);
    EXPECT_EQ(g.xp.calls.back().args, (std::vector<std::string>{"more_games", "true"}));
    EXPECT_FALSE(g.gs->gameOver);
    EXPECT_FALSE(g.gs->sektionswechselLaeuft);
    g.t.stepSeconds(2.5);
    EXPECT_EQ(g.gs->spielModus, "home");
    EXPECT_EQ(g.gs->kreisArray.size(), 6u);
}

TEST(MoreGames, OverlayEventsBySoundSetting) {
    // sound_on true means the player muted the sound
    for (bool stumm : {false, true}) {
        for (const std::string ende : {"dismissed", "failed"}) {
            SCOPED_TRACE(std::string(stumm ? "muted player, " : "sound player, ") + ende);
            MitDienst g(nlohmann::json{{"sound_on", stumm}});
            g.xp.reportCount(4);
            ASSERT_EQ(g.badgeText(), "4");
            g.bump();
            g.t.sound.clear();
            const int refreshes = g.xp.count("refresh");

            g.xp.display();
            EXPECT_TRUE(g.gs->gameOver);
            EXPECT_EQ(g.mutes(), (std::vector<double>{1}));
            EXPECT_EQ(g.xp.count("refresh"), refreshes + 1);
            EXPECT_EQ(g.badgeText(), "");           // hidden while the overlay shows
            EXPECT_FALSE(g.gs->moreGamesKreisMem);
            g.t.tap(100, 100);                      // taps are ignored
            EXPECT_EQ(g.gs->lastTouchEnd.x, 320);

            if (ende == "dismissed") g.xp.dismiss("closed by the close button");
            else g.xp.fail("more_games", "no content");
            EXPECT_FALSE(g.gs->gameOver);
            EXPECT_EQ(g.mutes(), (std::vector<double>{1, stumm ? 1.0 : 0.0}));
            EXPECT_EQ(g.xp.count("refresh"), refreshes + 2);
            g.xp.reportCount(6);                    // the service's next count draws it again
            EXPECT_EQ(g.badgeText(), "6");
        }
    }
}

TEST(MoreGames, FailedRequestLeavesTheGameAsBeforeTheBump) {
    MitDienst g;
    kit::LogCapture log;
    g.bump();
    g.xp.fail("more_games", "network down");
    EXPECT_FALSE(g.gs->gameOver);
    EXPECT_EQ(g.gs->spielModus, "home");
    EXPECT_EQ(g.mutes().back(), 0);
    EXPECT_TRUE(log.contains("more_games", "network down"));
    g.t.tap(100, 100);  // input is open
    EXPECT_EQ(g.gs->lastTouchEnd.x, 100);
}

TEST(MoreGames, LateEndDoesNotFreeInputThatASectionChangeHolds) {
    MitDienst g;
    g.bump();
    KreisObjPtr spielen;
    for (const auto& o : g.gs->kreisArray)
        if (o->navPointID == "spielen") spielen = o;
    g.gs->gameOver = true;
    g.gs->gotoGameSection(spielen);  // the cell bumps "spielen" before the service answers
    g.xp.fail();
    EXPECT_TRUE(g.gs->gameOver);     // the waiting build frees it
    g.t.stepSeconds(2.1);
    EXPECT_EQ(g.gs->spielModus, "spielen");
    EXPECT_FALSE(g.gs->gameOver);
}

TEST(MoreGames, WithoutABadgeTheHandlersSkipTheRefresh) {
    MitDienst g(nlohmann::json::object(), /*badges=*/false);
    ASSERT_TRUE(g.gs->moreGamesModul);
    EXPECT_FALSE(g.gs->moreGamesModul->badge);
    g.bump();
    g.xp.display();
    g.xp.dismiss("app went to the background");
    g.bump();
    g.xp.fail();
    EXPECT_EQ(g.xp.count("refresh"), 0);
    EXPECT_EQ(g.badgeText(), "");
    EXPECT_FALSE(g.gs->gameOver);
}

TEST(MoreGames, EachHomeBuildHasItsOwnBadge) {
    MitDienst g;
    auto alt = g.moreGames()->kreis;
    std::weak_ptr<platform::NotificationBadge> altBadge = g.gs->moreGamesModul->badge;
    g.xp.reportCount(2);
    ASSERT_EQ(g.badgeText(), "2");

    g.gs->lastTransitionObj = g.moreGames();
    g.gs->createErfolgeGalerie();   // leaves home: the home circles go
    g.xp.reportCount(7);            // a count while away draws on nothing
    EXPECT_FALSE(g.gs->moreGamesKreisMem);
    g.gs->backToHome();
    g.t.stepSeconds(1);

    ASSERT_TRUE(g.moreGames());
    EXPECT_NE(g.moreGames()->kreis, alt);
    EXPECT_TRUE(altBadge.expired());  // the earlier badge is released
    EXPECT_EQ(g.xp.liveBadges().size(), 1u);
    EXPECT_EQ(g.badgeText(), "");
    g.xp.reportCount(8);
    EXPECT_EQ(g.badgeText(), "8");
}

TEST(MoreGames, CredentialForm) {
    struct Case { std::string wert; bool ok; };
    for (const auto& c : {Case{"0123456789abcdef0123456789abcdef", true}, Case{"", false},
                          Case{"0123456789ABCDEF0123456789ABCDEF", false}, Case{"0123456789abcdef", false},
                          Case{"0123456789abcdef0123456789abcdeg", false}})
        EXPECT_EQ(MoreGamesSettings::hatForm(c.wert), c.ok) << c.wert;
    // this build carries none, and says so without printing any value
    kit::TestApp t;
    t.app.crossPromotion = std::make_unique<kit::FakeCrossPromotion>();
    kit::LogCapture log;
    auto gs = startWorld(t);
    EXPECT_TRUE(log.contains("iOS secret", "not set"));
}
