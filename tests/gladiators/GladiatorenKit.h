#pragma once
// Helpers for the tests of gladiators 14 to 25: the row a fight lays out and
// the timeline of its steps on the real play clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../arena/ArenaKit.h"
#include "GameStage.h"
#include "gladiators/GladiatorFactory.h"

namespace gladiatoren_test {

// What a fight against gladiator n lays out and how it steps.
struct Reihe {
    int n;
    size_t kreise, keyframes;
    int startKeyframe;
    int x, y;  // the centre at lay-out
    double daempfer, bremse;
    int radius;
    int freiMin, freiMax, gehaltenMin, gehaltenMax;  // glide divisors drawn per circle
    std::vector<double> keyframeSchritte;  // seconds of the keyframe steps within `dauer`
    std::vector<double> walkSchritte;      // seconds at which the centre moves within `dauer`
    double dauer;
};

// Seconds since the fight began at which frameNummer and the centre change,
// watched frame by frame with the play clock running. A centre moved by a
// keyframe step (gladiator 14's travel) counts as a keyframe step only.
struct Verlauf {
    std::vector<double> keyframeSchritte{0};  // the creating call takes one at once
    std::vector<double> walkSchritte;
};

inline Verlauf beobachte(kit::TestApp& t, const Gladiator& g, double dauer, bool zentrumMitKeyframe = false) {
    Verlauf v;
    int frame = g.frameNummer, x = g.posX, y = g.posY;
    const int frames = static_cast<int>(std::lround(dauer * 60));
    for (int f = 1; f <= frames; ++f) {
        t.stepFrames(1);
        const double s = std::round(f / 30.0) / 2.0;
        const bool kf = g.frameNummer != frame;
        if (kf) v.keyframeSchritte.push_back(s);
        if ((g.posX != x || g.posY != y) && !(kf && zentrumMitKeyframe)) v.walkSchritte.push_back(s);
        frame = g.frameNummer, x = g.posX, y = g.posY;
    }
    return v;
}

// A fight against gladiator n, without the frame update (no contacts, no glide).
inline std::shared_ptr<Gladiator> ruhigerKampf(kit::TestApp& t, std::shared_ptr<GameStage>& gs, int n,
                                               nlohmann::json extra = nlohmann::json::object()) {
    gs = arena_test::arenaWelt(t, std::move(extra));
    gs->detachGameTick();
    return arena_test::kampf(*gs, n);
}

// Checks one row: formation size, table shape, centre, zoom factors, radius,
// lay-out at the start keyframe, divisors, and the timeline of its steps.
inline void pruefeReihe(const Reihe& r, bool zentrumMitKeyframe = false) {
    SCOPED_TRACE("gladiator " + std::to_string(r.n));
    kit::TestApp t;
    auto gs = arena_test::arenaWelt(t);
    gs->detachGameTick();
    gs->arena->showArena("gladiator_" + std::to_string(r.n));
    auto g = gs->arena->gladiator;
    ASSERT_TRUE(g);
    const KeyframeTabelle& tab = *gladiatorKeyframes(r.n);
    ASSERT_EQ(tab.size(), r.keyframes);
    for (const auto& kf : tab) ASSERT_EQ(kf.size(), r.kreise) << "every keyframe has one entry per circle";
    EXPECT_EQ(g->anzahlKreise(), r.kreise);
    ASSERT_EQ(gs->kreisArray.size(), 1 + r.kreise);
    EXPECT_EQ(g->nummer, r.n);
    EXPECT_EQ(g->radius, r.radius);
    EXPECT_DOUBLE_EQ(gs->spielDaempfer, r.daempfer);
    EXPECT_DOUBLE_EQ(gs->skalierungsBremse, r.bremse);
    if (!zentrumMitKeyframe) {
        EXPECT_EQ(g->posX, r.x);
        EXPECT_EQ(g->posY, r.y);
    }
    const Keyframe& start = tab[static_cast<size_t>(r.startKeyframe)];
    for (size_t i = 0; i < r.kreise; ++i) {
        SCOPED_TRACE(i);
        const auto& o = gs->kreisArray[1 + i];
        EXPECT_EQ(o->kreis->x, r.x + start[i][0]) << "laid out at the start keyframe";
        EXPECT_EQ(o->kreis->y, r.y + start[i][1]);
        EXPECT_DOUBLE_EQ(o->kreis->currentSkalierung, start[i][2]);
        EXPECT_TRUE(o->partOfGladiator);
        EXPECT_EQ(o->animationsSpeedFree, o->animationsSpeed);
        EXPECT_GE(o->animationsSpeed, r.freiMin);
        EXPECT_LE(o->animationsSpeed, r.freiMax);
        EXPECT_GE(o->animationsSpeedSlave, r.gehaltenMin);
        EXPECT_LE(o->animationsSpeedSlave, r.gehaltenMax);
    }
    const Verlauf v = beobachte(t, *g, r.dauer, zentrumMitKeyframe);
    EXPECT_EQ(v.keyframeSchritte, r.keyframeSchritte);
    EXPECT_EQ(v.walkSchritte, r.walkSchritte);
}

// Every circle's target is centre + its slot in keyframe k.
inline void erwarteZiele(const GameStage& gs, const Gladiator& g, const KeyframeTabelle& tab, int k,
                         double cx, double cy) {
    const Keyframe& kf = tab[static_cast<size_t>(k)];
    for (size_t i = 0; i < kf.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gs.kreisArray[1 + i]->positionsZiel.x, cx + kf[i][0]);
        EXPECT_EQ(gs.kreisArray[1 + i]->positionsZiel.y, cy + kf[i][1]);
    }
    (void)g;
}

// checkEnde wins at exactly the formation's size.
inline void pruefeSieg(int n, int kreise) {
    SCOPED_TRACE("gladiator " + std::to_string(n));
    kit::TestApp t;
    std::shared_ptr<GameStage> gs;
    auto g = ruhigerKampf(t, gs, n, {{"gladiatoren_done", n}});
    for (int k : {0, 1, kreise - 1, kreise + 1}) {
        gs->arena->checkEnde(k);
        EXPECT_EQ(gs->besiegterGladiator, 0) << k;
    }
    gs->arena->checkEnde(kreise);
    EXPECT_EQ(gs->besiegterGladiator, n);
    EXPECT_EQ(gs->STATS->gladiatoren_done, n == 25 ? 26 : n + 1);
    EXPECT_TRUE(gs->gameOver);
}

inline std::vector<double> sortierteSkalen(const Keyframe& kf) {
    std::vector<double> s;
    for (const auto& e : kf) s.push_back(e[2]);
    std::sort(s.begin(), s.end());
    return s;
}

// n copies of s, for the sorted scale lists.
inline std::vector<double> mal(int n, double s) { return std::vector<double>(static_cast<size_t>(n), s); }
inline std::vector<double> folge(std::initializer_list<std::vector<double>> teile) {
    std::vector<double> r;
    for (const auto& t : teile) r.insert(r.end(), t.begin(), t.end());
    return r;
}

}  // namespace gladiatoren_test
