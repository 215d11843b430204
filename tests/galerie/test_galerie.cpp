// The achievements gallery: layout of earned and blank panels, the refresh
// after a grant, culling, the share-icon hit and the share from a panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "QuibboTexteObj.h"
#include "WeltAnsicht.h"
#include "core/CoreGame.h"
#include "kit/Kit.h"
#include "platform/Image.h"
#include "platform/TextField.h"
#include "screens/ErfolgeGalerie.h"
#include "screens/ErfolgsMeldung.h"

namespace {

using Galerie = ErfolgeGalerie;
using MailResult = platform::SharingService::MailResult;

// A later start with the given earned order, a recording sharing service
// installed unless `teilen` is false. Achievements 0 and 6 are held (so
// entering the gallery grants nothing); an order that leaves them out gets
// them appended, lowest first, as a saved record holding their flags lists
// them. `reihenfolge` is the order stored.
struct GalerieFixture {
    kit::TestApp t;
    kit::FakeSharing* share = nullptr;
    std::shared_ptr<GameStage> gs;
    std::vector<int> reihenfolge;

    explicit GalerieFixture(std::vector<int> reihe, nlohmann::json extra = nlohmann::json::object(),
                            bool teilen = true)
        : reihenfolge(std::move(reihe)) {
        for (int n : {0, 6})
            if (std::find(reihenfolge.begin(), reihenfolge.end(), n) == reihenfolge.end()) reihenfolge.push_back(n);
        if (teilen) {
            auto fake = std::make_unique<kit::FakeSharing>();
            share = fake.get();
            t.app.sharing = std::move(fake);
        }
        extra["erfolg_galerist"] = true;
        extra["erfolgsReihenfolge"] = reihenfolge;
        gs = core_test::startWorld(t, extra);
    }

    // Opens the gallery as the bump does: mode first, the section's build.
    Galerie& oeffne() {
        gs->spielModus = "erfolge";
        gs->createErfolgeGalerie();
        return *gs->erfolge;
    }

    const Galerie::ErfolgsPosition& eintrag(size_t i) const { return gs->erfolge->erfolgsPositionen->at(i); }

    // The world point of the share icon of the panel on position i.
    platform::Point icon(size_t i, double dx = 0, double dy = 0) const {
        return {eintrag(i).x + Galerie::iconX + dx, eintrag(i).y + Galerie::iconY + dy};
    }
};

std::shared_ptr<platform::TextField> text(const platform::SpritePtr& panel, int index) {
    return std::dynamic_pointer_cast<platform::TextField>(panel->getChildAt(index));
}

// The numbers 0 to 69 not in the order, ascending.
std::vector<int> unverdient(const std::vector<int>& reihenfolge) {
    std::vector<int> out;
    for (int n = 0; n < 70; ++n)
        if (std::find(reihenfolge.begin(), reihenfolge.end(), n) == reihenfolge.end()) out.push_back(n);
    return out;
}

std::vector<int> ersteN(int n) {
    std::vector<int> v(static_cast<size_t>(n));
    std::iota(v.rbegin(), v.rend(), 0);  // 69, 68, ... : an earned order unlike the ascending one
    return v;
}

}  // namespace

// Positions 0 to L-1 hold the earned panels in the order earned; positions L
// to 69 the blanks of the unearned numbers, ascending. Each panel made later
// lies below the ones made before, all at the bottom of the world layer.
TEST(GalerieLayout, EarnedInOrderThenBlanksAscending) {
    const std::vector<std::vector<int>> faelle = {{0, 6}, {6, 0}, {6, 2, 40, 13, 0, 69, 1}, ersteN(35), ersteN(70)};
    for (const auto& gegeben : faelle) {
        GalerieFixture f(gegeben);
        const std::vector<int>& reihenfolge = f.reihenfolge;
        ASSERT_EQ(f.gs->STATS->erfolgsReihenfolge, reihenfolge);
        Galerie& g = f.oeffne();
        ASSERT_TRUE(g.erfolgsPositionen);
        ASSERT_EQ(g.erfolgsPositionen->size(), 70u);
        const std::vector<int> blanks = unverdient(reihenfolge);
        int vorher = -1;
        for (size_t i = 0; i < 70; ++i) {
            const auto& e = f.eintrag(i);
            SCOPED_TRACE("L=" + std::to_string(reihenfolge.size()) + " position " + std::to_string(i));
            const bool erreicht = i < reihenfolge.size();
            EXPECT_EQ(e.erreicht, erreicht);
            EXPECT_EQ(e.nummer, erreicht ? reihenfolge[i] : blanks[i - reihenfolge.size()]);
            EXPECT_EQ(e.x, Galerie::positionen[i].x);
            EXPECT_EQ(e.panel->x, Galerie::positionen[i].x);
            EXPECT_EQ(e.panel->y, Galerie::positionen[i].y);
            EXPECT_TRUE(e.panel->isFlattened());
            const int index = f.gs->kreisContainer->getChildIndex(e.panel.get());
            if (vorher >= 0) {
                EXPECT_EQ(index, vorher - 1);  // one below the panel before
            }
            vorher = index;
            const std::string headline = f.gs->TEXTE->get("erfolg_" + std::to_string(e.nummer) + "_Headline");
            EXPECT_EQ(text(e.panel, 1)->text, headline);
        }
        EXPECT_EQ(vorher, 0);  // the last panel made is the bottom child
    }
}

TEST(GalerieLayout, EarnedAndBlankPanelContents) {
    GalerieFixture f({6});
    f.oeffne();
    const auto& voll = f.eintrag(0);
    const auto headline = text(voll.panel, 1);
    const auto copy = text(voll.panel, 2);
    EXPECT_EQ(headline->fontSize, 45);
    EXPECT_EQ(headline->color, 0xFFFFFFu);
    EXPECT_EQ(headline->vAlign, platform::VAlign::Top);
    EXPECT_EQ(headline->x, -150);
    EXPECT_EQ(headline->y, -130);
    EXPECT_EQ(copy->text, f.gs->TEXTE->get("erfolg_6_Copy"));
    EXPECT_EQ(copy->fontSize, 35);
    EXPECT_EQ(copy->x, -160);
    EXPECT_DOUBLE_EQ(copy->y, -130 + headline->textHeight() + 30);
    ASSERT_EQ(voll.panel->numChildren(), 4);  // image, headline, copy, share icon; no time badge for 6
    EXPECT_EQ(voll.panel->getChildAt(Galerie::iconIndex)->x, 44);
    EXPECT_EQ(voll.panel->getChildAt(Galerie::iconIndex)->y, 163);

    const auto& blank = f.eintrag(f.reihenfolge.size());  // the first blank
    ASSERT_FALSE(blank.erreicht);
    ASSERT_EQ(blank.panel->numChildren(), 2);
    EXPECT_EQ(blank.panel->getChildAt(0)->scaleX, 2);
    EXPECT_EQ(text(blank.panel, 1)->color, 0xAAAAAAu);
    EXPECT_EQ(text(blank.panel, 1)->fontSize, 50);
    // the culling box of a blank panel is that of its doubled image
    const auto img = std::dynamic_pointer_cast<platform::Image>(blank.panel->getChildAt(0));
    EXPECT_EQ(blank.halbeBreite, std::trunc(img->texWidth()));
}

TEST(GalerieLayout, NoShareIconWhereSharingIsUnsupported) {
    GalerieFixture f({6, 1}, nlohmann::json::object(), false);
    f.oeffne();
    EXPECT_EQ(f.eintrag(0).panel->numChildren(), 3);
    EXPECT_EQ(f.eintrag(1).panel->numChildren(), 3);
}

// 7 to 12, 22, 32 and 59 carry their stored best time; 24, which also keeps
// a best time, and every other number carry none.
TEST(GalerieLayout, TimeBadgeForTheTimedNumbersOnly) {
    const std::vector<int> reihenfolge = {7, 8, 9, 10, 11, 12, 22, 32, 59, 24, 1};
    nlohmann::json extra = nlohmann::json::object();
    for (int n : reihenfolge) extra["erfolg_" + std::to_string(n) + "_bestzeit"] = 100 + n;
    GalerieFixture f(reihenfolge, extra);
    f.oeffne();
    for (size_t i = 0; i < reihenfolge.size(); ++i) {
        const int n = reihenfolge[i];
        const bool badge = n != 24 && n != 1;
        const auto& panel = f.eintrag(i).panel;
        SCOPED_TRACE(n);
        ASSERT_EQ(panel->numChildren(), badge ? 5 : 4);
        if (!badge) continue;
        const auto plakette = std::dynamic_pointer_cast<platform::Sprite>(panel->getChildAt(4));
        ASSERT_TRUE(plakette);
        EXPECT_EQ(plakette->scaleX, 0.8);
        EXPECT_EQ(plakette->y, -200);
        EXPECT_EQ(text(plakette, 2)->text, std::to_string(100 + n));
        EXPECT_EQ(text(plakette, 2)->fontSize, 90);
        EXPECT_EQ(text(plakette, 3)->text, f.gs->TEXTE->zeiteinheit_sekunde);
    }
}

// An earned order gone wrong in memory (the loader already refuses such
// entries): numbers outside 0 to 69 and repeats get no panel of their own,
// and every achievement still has exactly one panel.
TEST(GalerieLayout, DamagedEarnedOrderKeepsOnePanelPerAchievement) {
    GalerieFixture f({});
    kit::LogCapture log;
    f.gs->STATS->erfolgsReihenfolge = {5, 5, 99, -1, 3};
    f.oeffne();
    EXPECT_EQ(f.eintrag(0).nummer, 5);
    EXPECT_EQ(f.eintrag(1).nummer, 3);
    EXPECT_FALSE(f.eintrag(2).erreicht);
    std::vector<int> nummern;
    for (const auto& e : *f.gs->erfolge->erfolgsPositionen) nummern.push_back(e.nummer);
    std::sort(nummern.begin(), nummern.end());
    std::vector<int> alle(70);
    std::iota(alle.begin(), alle.end(), 0);
    EXPECT_EQ(nummern, alle);
    EXPECT_TRUE(log.contains("gallery", "99"));
}

// A grant of m while the gallery is open puts m on position L; the blanks of
// numbers below m move out one place, those above m keep theirs.
TEST(GalerieRefresh, GrantPutsTheNewPanelOnTheNextPosition) {
    GalerieFixture f({6, 2, 40});
    f.oeffne();
    const size_t L = f.reihenfolge.size();
    const int m = 33;  // a grant that refreshes the gallery
    std::vector<int> vorher(70);
    for (size_t i = 0; i < 70; ++i) vorher[i] = f.eintrag(i).nummer;
    const auto altesPanel = std::weak_ptr<platform::Sprite>(f.eintrag(L).panel);

    f.gs->erteileErfolg(m);

    EXPECT_TRUE(altesPanel.expired());  // the old panels are gone
    EXPECT_EQ(f.eintrag(L).nummer, m);
    EXPECT_TRUE(f.eintrag(L).erreicht);
    for (size_t i = L + 1; i < 70; ++i) {
        const int n = f.eintrag(i).nummer;
        const auto alt = static_cast<size_t>(std::find(vorher.begin(), vorher.end(), n) - vorher.begin());
        EXPECT_EQ(i, n < m ? alt + 1 : alt) << n;
    }
    EXPECT_EQ(f.share->shareCompleteListeners(), 1u);  // the refresh keeps the one subscription
}

TEST(GalerieCulling, PanelsOutsideTheViewAreHidden) {
    GalerieFixture f({6});
    f.oeffne();
    f.t.stepFrames(1);
    EXPECT_TRUE(f.eintrag(0).panel->visible);    // (371, 31), beside the origin
    EXPECT_FALSE(f.eintrag(69).panel->visible);  // (1787, 1772), a corner
    // the view moves to the corner: the corner panel comes back, the centre one goes
    f.gs->kreisContainer->pivotX = 1787;
    f.gs->kreisContainer->pivotY = 1772;
    f.gs->aktiveKreis->x = f.gs->zielX = 1787;
    f.gs->aktiveKreis->y = f.gs->zielY = 1772;
    f.t.stepFrames(1);
    EXPECT_TRUE(f.eintrag(69).panel->visible);
    EXPECT_FALSE(f.eintrag(0).panel->visible);
}

// The 90 px square around the share icon, strict on both axes; earned panels
// only; never while a full notice shows, without sharing, or for the cell.
TEST(GalerieTreffer, ShareIconHitSquare) {
    struct Fall {
        const char* name;
        size_t position;
        double dx, dy;
        bool hitQuibbo;
        bool meldung;
        bool trifft;
    };
    const Fall faelle[] = {
        {"centre", 0, 0, 0, false, false, true},
        {"44.9 right and below", 0, 44.9, 44.9, false, false, true},
        {"45 right", 0, 45, 0, false, false, false},
        {"45 left", 0, -45, 0, false, false, false},
        {"45 below", 0, 0, 45, false, false, false},
        {"45 above", 0, 0, -45, false, false, false},
        {"blank panel", 2, 0, 0, false, false, false},  // after 6 and 0
        {"the cell", 0, 0, 0, true, false, false},
        {"notice on screen", 0, 0, 0, false, true, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        GalerieFixture f({6});
        Galerie& g = f.oeffne();
        f.gs->erfolgsMeldungOnScreen = fall.meldung;
        g.checkTrefferSharButton(f.icon(fall.position, fall.dx, fall.dy), fall.hitQuibbo);
        EXPECT_EQ(g.teiltGerade(), fall.trifft);
        EXPECT_EQ(f.gs->erfolgsGalerieTeiltGerade, fall.trifft);
        f.t.stepSeconds(0.2);
        EXPECT_EQ(f.share->count("share"), fall.trifft ? 1 : 0);
    }
}

TEST(GalerieTreffer, NothingWhereSharingIsUnsupported) {
    GalerieFixture f({6}, nlohmann::json::object(), false);
    Galerie& g = f.oeffne();
    g.checkTrefferSharButton(f.icon(0));
    EXPECT_FALSE(g.teiltGerade());
    EXPECT_FALSE(f.gs->gameOver);
}

// A player's tap on the icon, away from the cell: the world is framed on the
// panel with every circle hidden; 0.1 s later the stage is captured and sent
// through the share sheet; the completion restores the world and 1 s later
// grants the share achievement that is due.
TEST(GalerieShare, TapOnTheIconSharesTheFramedPanel) {
    GalerieFixture f({6, 2}, {{"anzahl_sharings", 4}});
    Galerie& g = f.oeffne();
    f.t.stepFrames(2);
    // position 1, (-148, -496): its icon lies on the test's stage
    const auto panel = f.eintrag(1).panel;
    const platform::Point p = welt::zurBuehne(*f.gs->kreisContainer, f.icon(1));
    f.t.tap(p.x, p.y);

    ASSERT_TRUE(g.teiltGerade());
    EXPECT_TRUE(f.gs->gameOver);
    for (const auto& obj : f.gs->kreisArray) {
        EXPECT_FALSE(obj->kreis->visible);
        EXPECT_FALSE(obj->kreisOutline->visible);
    }
    EXPECT_NEAR(f.gs->zielX, -148, 1);  // the cell's target is the panel's centre
    EXPECT_NEAR(f.gs->zielY, -496, 1);
    EXPECT_FALSE(panel->getChildAt(Galerie::iconIndex)->visible);
    EXPECT_FALSE(panel->isFlattened());
    EXPECT_EQ(g.zuTeilenderErfolg, panel);
    EXPECT_EQ(f.gs->kreisContainer->scaleX, 1.3);
    EXPECT_EQ(f.gs->kreisContainer->pivotX, -148);
    EXPECT_EQ(f.gs->kreisContainer->pivotY, -496);

    // the world stands still and taps are ignored until the completion
    const double zelleX = f.gs->aktiveKreis->x;
    const double zelleY = f.gs->aktiveKreis->y;
    f.t.stepFrames(5);
    EXPECT_EQ(f.share->count("share"), 0);
    f.t.stepFrames(1);
    ASSERT_EQ(f.share->count("share"), 1);
    const auto& call = f.share->calls.back();
    EXPECT_EQ(call.args, (std::vector<std::string>{f.gs->TEXTE->shareSubject, f.gs->TEXTE->shareMessage, "false",
                                                   "384", "800"}));
    ASSERT_TRUE(call.image);
    EXPECT_EQ(call.image, g.screenshot);
    f.t.tap(100, 100);
    f.t.stepFrames(30);
    EXPECT_EQ(f.gs->aktiveKreis->x, zelleX);
    EXPECT_EQ(f.gs->aktiveKreis->y, zelleY);
    EXPECT_EQ(f.gs->kreisContainer->scaleX, 1.3);

    f.share->completeShare();
    EXPECT_FALSE(g.teiltGerade());
    EXPECT_FALSE(g.screenshot);
    EXPECT_EQ(f.gs->STATS->anzahl_sharings, 5);
    EXPECT_FALSE(f.gs->erfolgsGalerieTeiltGerade);
    EXPECT_FALSE(f.gs->gameOver);
    EXPECT_TRUE(f.gs->aktiveKreis->visible);
    EXPECT_TRUE(panel->getChildAt(Galerie::iconIndex)->visible);
    EXPECT_TRUE(panel->isFlattened());

    // 37 at five shares, one second after the completion
    f.t.stepSeconds(0.9);
    EXPECT_FALSE(f.gs->STATS->erfolg_mittleilungsbeduerftig);
    f.t.stepSeconds(0.2);
    EXPECT_TRUE(f.gs->STATS->erfolg_mittleilungsbeduerftig);

    // the world runs again: zoom eases back, the cell glides to the panel
    f.t.stepSeconds(2);
    EXPECT_LT(f.gs->kreisContainer->scaleX, 1.3);
    EXPECT_LT(std::hypot(f.gs->aktiveKreis->x + 148, f.gs->aktiveKreis->y + 496), std::hypot(zelleX + 148, zelleY + 496));
}

// Where there is no share sheet the mail composer opens; each of its results
// restores the gallery and counts one share. A completion with nothing
// pending changes nothing.
TEST(GalerieShare, MailResultsEachRestoreAndCountOnce) {
    for (MailResult r : {MailResult::Sent, MailResult::Saved, MailResult::Cancelled, MailResult::Failed}) {
        SCOPED_TRACE(platform::mailResultName(r));
        GalerieFixture f({6});
        f.share->sheetAvailable = false;
        Galerie& g = f.oeffne();
        g.checkTrefferSharButton(f.icon(0));
        f.t.stepSeconds(0.1);
        ASSERT_EQ(f.share->count("mail"), 1);
        EXPECT_EQ(f.share->count("share"), 0);
        EXPECT_EQ(f.share->calls.back().args,
                  (std::vector<std::string>{f.gs->TEXTE->shareSubject, "", f.gs->TEXTE->shareMessage, "false"}));
        f.share->completeMail(r);
        EXPECT_FALSE(g.teiltGerade());
        EXPECT_FALSE(f.gs->gameOver);
        EXPECT_EQ(f.gs->STATS->anzahl_sharings, 1);
        f.share->completeShare();  // stray: another screen's or none
        g.onShareEvent();
        EXPECT_EQ(f.gs->STATS->anzahl_sharings, 1);
    }
}

// A refresh while a share is pending rebuilds the shared panel; the
// completion restores the game's state, and the new panel stands as built.
TEST(GalerieShare, RefreshWhileSharingRebuildsThePanel) {
    GalerieFixture f({6});
    Galerie& g = f.oeffne();
    g.checkTrefferSharButton(f.icon(0));
    std::weak_ptr<platform::Sprite> alt = f.eintrag(0).panel;
    f.t.stepSeconds(0.1);
    f.gs->galerieRefreshCheck();
    EXPECT_FALSE(g.screenshot);  // the rebuild frees the capture; the service holds its own
    EXPECT_TRUE(f.share->calls.back().image);
    f.share->completeShare();
    EXPECT_TRUE(alt.expired());
    EXPECT_FALSE(f.gs->gameOver);
    EXPECT_FALSE(f.gs->erfolgsGalerieTeiltGerade);
    EXPECT_TRUE(f.gs->aktiveKreis->visible);
    EXPECT_TRUE(f.eintrag(0).panel->getChildAt(Galerie::iconIndex)->visible);
    EXPECT_TRUE(f.eintrag(0).panel->isFlattened());
    EXPECT_EQ(f.gs->STATS->anzahl_sharings, 1);
}

// A notice that opens while the gallery shares has no share button and does
// not listen, so the gallery's share counts once.
TEST(GalerieShare, NoticeDuringAGalleryShareDoesNotCountIt) {
    GalerieFixture f({6});
    Galerie& g = f.oeffne();
    g.checkTrefferSharButton(f.icon(0));
    f.t.stepSeconds(0.1);
    f.gs->createErfolgsMeldung(40);
    ASSERT_TRUE(f.gs->erfolgsMeldung);
    f.t.stepSeconds(1.5);
    EXPECT_FALSE(f.gs->erfolgsMeldung->teilenButton);
    EXPECT_EQ(f.share->shareCompleteListeners(), 1u);
    f.share->completeShare();
    EXPECT_EQ(f.gs->STATS->anzahl_sharings, 1);
    EXPECT_TRUE(f.gs->gameOver);  // the notice still holds input; its close gives it back
}

// Entering through the home circle and leaving home: the gallery subscribes
// once, the way home ends the subscription, removes every panel and frees it.
TEST(GalerieLeben, FromTheHomeCircleToHomeAgain) {
    GalerieFixture f({6});
    KreisObjPtr erfolgeKreis;
    for (const auto& obj : f.gs->kreisArray)
        if (obj->navPointID == "erfolge") erfolgeKreis = obj;
    ASSERT_TRUE(erfolgeKreis);
    const platform::Point p = f.gs->kreisContainer->localToGlobal({erfolgeKreis->kreis->x, erfolgeKreis->kreis->y});
    f.t.tap(p.x, p.y);
    ASSERT_TRUE(f.t.stepUntil([&] { return f.gs->erfolge != nullptr; }, 600));
    EXPECT_EQ(f.gs->spielModus, "erfolge");
    EXPECT_EQ(f.gs->getChildIndex(f.gs->erfolge.get()), 1);
    EXPECT_EQ(f.share->shareCompleteListeners(), 1u);

    std::weak_ptr<Galerie> galerie = f.gs->erfolge;
    std::weak_ptr<platform::Sprite> panel = f.eintrag(0).panel;
    f.gs->backToHome();
    EXPECT_FALSE(f.gs->erfolge);
    EXPECT_TRUE(galerie.expired());
    EXPECT_TRUE(panel.expired());
    EXPECT_EQ(f.share->shareCompleteListeners(), 0u);
}

// Torn down with a share still open (its completion can no longer reach it),
// the gallery gives back the cell, the world and input.
TEST(GalerieLeben, TeardownDuringAShareGivesTheWorldBack) {
    GalerieFixture f({6});
    Galerie& g = f.oeffne();
    g.checkTrefferSharButton(f.icon(0));
    f.gs->backToHome();
    EXPECT_FALSE(f.gs->erfolgsGalerieTeiltGerade);
    EXPECT_FALSE(f.gs->gameOver);
    EXPECT_TRUE(f.gs->aktiveKreis->visible);
    f.t.stepSeconds(0.2);
    EXPECT_EQ(f.share->count("share"), 0);  // the pending request went with it
    f.share->completeShare();
    EXPECT_EQ(f.gs->STATS->anzahl_sharings, 0);
}
