/*
 * Builds a formation of circles from a keyframe table and keeps it moving by setting target
 * positions. initGladiator appends the circles to the stage's kreisArray; after that triggerAction
 * counts its calls and lets animateAnimate advance the keyframe or animateMove shift the centre
 * posX/posY. Both end in setzeZiele, which adds the keyframe offsets to the centre. Entry i of a
 * keyframe belongs to kreisArray[i + 1], so slot 0 must already be taken when the formation is
 * built. The stage is held weakly and locked anew at each use.
 */
#include "gladiators/Gladiator.h"

#include <cmath>

#include "GameStage.h"
#include "Kreis.h"
#include "KreisBau.h"
#include "QuibboTexteObj.h"
#include "TextJoins.h"
#include "platform/App.h"
#include "platform/Image.h"
#include "platform/Log.h"

namespace {

platform::App& app() { return platform::App::current(); }
double zufall() { return app().random->next(); }

// The whole part toward zero of a world coordinate. A cell that jumped to the
// origin through a stage point may stand a rounding error off it; that residue
// must not turn an offset of 300 into 299.
int ganzZahl(double v) {
    // 299.9999999 lies within 1e-6 of 300 and gives 300, while 299.7 is truncated to 299 and
    // -299.7 to -299.
    const double r = std::round(v);
    if (std::abs(v - r) < 1e-6) return static_cast<int>(r);
    return static_cast<int>(std::trunc(v));
}

}  // namespace

const KeyframeTabelle& Gladiator::leereTabelle() {
    static const KeyframeTabelle leer;
    return leer;
}

Gladiator::Gladiator(const std::shared_ptr<GameStage>& gs, const KeyframeTabelle& tabelle, const Parameter& p)
    : radius(p.radius),
      nummer(p.nummer),
      frameNummer(p.startKeyframe),
      moveSpeed(p.moveSpeed),
      moveSpeedCounter(0),
      animationSpeed(p.animationSpeed),
      animationSpeedCounter(p.animationSpeedCounter),
      frameParameterAnimation(tabelle),
      gameStage(gs),
      parameter(p) {}

// Reads the first keyframe only, so every keyframe needs the same number of entries for checkEnde
// to compare correctly.
size_t Gladiator::anzahlKreise() const {
    return frameParameterAnimation.empty() ? 0 : frameParameterAnimation.front().size();
}

void Gladiator::initGladiator() {
    auto gs = gameStage.lock();
    if (!gs || frameParameterAnimation.empty() || !gs->kreisContainer || !gs->aktiveKreis) return;

    posX = ganzZahl(gs->aktiveKreis->x + parameter.versatzX);
    posY = ganzZahl(gs->aktiveKreis->y + parameter.versatzY);
    gs->spielDaempfer = parameter.spielDaempfer;
    gs->skalierungsBremse = parameter.skalierungsBremse;
    frameNummer = parameter.startKeyframe;
    // The sign is tested first, because a negative number cast to size_t would turn into a huge
    // index.
    if (frameNummer < 0 || static_cast<size_t>(frameNummer) >= frameParameterAnimation.size()) frameNummer = 0;

    const Keyframe& start = frameParameterAnimation[static_cast<size_t>(frameNummer)];
    for (size_t i = 0; i < start.size(); ++i) {
        const auto& [dx, dy, s] = start[i];
        const double gezeigt = gezeigteSkalierung(i, s);
        KreisBauplan plan;
        plan.position = {posX + dx, posY + dy};
        plan.randSkalierung = gezeigt + 0.05;
        plan.koerperSkalierung = gezeigt;
        // The resting scale stays the table's s even where gezeigteSkalierung shows the circle at
        // another size.
        plan.ruheSkalierung = s;
        plan.notenWert = 0.1 + zufall() * 0.35;
        plan.unterDerZelle = true;
        auto obj = makeCircle(*gs, plan);
        obj->animationsSpeed = freierGleitteiler(i);
        obj->animationsSpeedFree = obj->animationsSpeed;
        obj->animationsSpeedSlave = gehaltenerGleitteiler(i, obj->animationsSpeed);
        obj->partOfGladiator = true;
        // Appended before nachAnlegen runs, so kreisObj(i) can already find the circle there.
        gs->kreisArray.push_back(obj);
        nachAnlegen(i, obj);
    }

    gs->createHinweisArena(kampfHinweis());
}

std::string Gladiator::kampfHinweis() const {
    auto gs = gameStage.lock();
    const std::string text = gs && gs->TEXTE ? gs->TEXTE->firstFightHinweis : std::string();
    return fightHint(gs ? gs->country : std::string(), text, nummer);
}

void Gladiator::triggerAction() {
    if (frameParameterAnimation.empty()) return;
    animationSpeedCounter += 1;
    // With animationSpeed 3 and a counter starting at 0, every third call steps; a start value of
    // 2 makes the very first call step.
    if (animationSpeed <= animationSpeedCounter) {
        animationSpeedCounter = 0;
        animateAnimate(false);
    }
    if (moveSpeed <= 0) return;  // a class that never walks
    moveSpeedCounter += 1;
    if (moveSpeed <= moveSpeedCounter) {
        moveSpeedCounter = 0;
        animateMove();
    }
}

void Gladiator::animateAnimate(bool autoSchritt) {
    if (frameParameterAnimation.empty()) return;
    frameNummer += 1;
    if (frameNummer >= static_cast<int>(frameParameterAnimation.size())) frameNummer = 0;
    setzeZiele();
    nachKeyframeSchritt(autoSchritt);
    // The delayed step passes true and so schedules no further one: a trigger yields at most two
    // keyframes.
    if (parameter.halbschritt && !autoSchritt) {
        delayedCallRef = spaeter(0.5, [](Gladiator& g) { g.animateAnimate(true); });
    }
}

void Gladiator::animateMove() {
    // The limit is measured from world coordinate 0, not from where the formation started.
    posX = klemme(posX + zufallsSchritt(parameter.walkSchritt), parameter.walkGrenze);
    posY = klemme(posY + zufallsSchritt(parameter.walkSchritt), parameter.walkGrenze);
    setzeZiele();
}

void Gladiator::setzeZiele() {
    auto gs = gameStage.lock();
    if (!gs || frameNummer < 0 || static_cast<size_t>(frameNummer) >= frameParameterAnimation.size()) return;
    const Keyframe& kf = frameParameterAnimation[static_cast<size_t>(frameNummer)];
    for (size_t i = 0; i < kf.size() && i + 1 < gs->kreisArray.size(); ++i) {
        gs->kreisArray[i + 1]->positionsZiel = {posX + kf[i][0], posY + kf[i][1]};
    }
}

void Gladiator::checkEnde(int anzahlSlaves) {
    // An empty formation can't be won, since 0 held circles would otherwise match 0.
    if (anzahlKreise() == 0 || anzahlSlaves != static_cast<int>(anzahlKreise())) return;
    if (auto gs = gameStage.lock()) gs->createArenaSiegMeldung(nummer);
}

void Gladiator::replay() { initGladiator(); }

void Gladiator::killGladiator() {
    // spaeter registers its calls with this as owner, so a pending half step is dropped here.
    if (platform::App::hasCurrent()) app().juggler.removeByOwner(this);
    platform::log("Kill Gladiator " + std::to_string(nummer));
}

double Gladiator::gezeigteSkalierung(size_t, double s) const { return s; }

int Gladiator::freierGleitteiler(size_t) {
    const Gleitteiler& t = parameter.frei;
    // With basis 10 and zufall 4, a draw of 0.3 gives 10 + ceil(1.2) = 12.
    return t.zufall > 0 ? t.basis + static_cast<int>(std::ceil(zufall() * t.zufall)) : t.basis;
}

int Gladiator::gehaltenerGleitteiler(size_t, int frei) {
    if (!parameter.gehalten) return frei;
    const Gleitteiler& t = *parameter.gehalten;
    return t.zufall > 0 ? t.basis + static_cast<int>(std::ceil(zufall() * t.zufall)) : t.basis;
}

void Gladiator::nachAnlegen(size_t, const KreisObjPtr&) {}

void Gladiator::nachKeyframeSchritt(bool) {}

KreisObjPtr Gladiator::kreisObj(size_t i) const {
    auto gs = gameStage.lock();
    if (!gs || i + 1 >= gs->kreisArray.size()) return nullptr;
    return gs->kreisArray[i + 1];
}

platform::DelayedCallPtr Gladiator::spaeter(double sekunden, std::function<void(Gladiator&)> fn) {
    // The weak pointer lets a call that fires after the object's end do nothing. It is empty
    // unless a shared_ptr already owns the object, so a constructor can't use this.
    std::weak_ptr<Gladiator> weak = weak_from_this();
    return app().juggler.delayedCall(
        sekunden,
        [weak, fn = std::move(fn)] {
            if (auto g = weak.lock()) fn(*g);
        },
        1, this);
}

// For h = 5 a draw of 0 gives -5 and 0.99 gives -5 + floor(9.9) = 4.
int Gladiator::zufallsSchritt(int h) { return -h + static_cast<int>(std::floor(zufall() * 2 * h)); }

int Gladiator::klemme(int wert, int grenze) {
    if (wert < -grenze) return -grenze;
    if (wert > grenze) return grenze;
    return wert;
}
