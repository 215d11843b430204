#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "KreisObj.h"
#include "platform/Geometry.h"
#include "platform/Juggler.h"

class GameStage;

// One circle's slot in one keyframe: dx, dy (whole world px from the
// formation centre) and the body scale s (of the 1024 px circle texture).
using KeyframeEintrag = std::array<double, 3>;
// One entry per circle, in circle order; every keyframe of a table has as many.
using Keyframe = std::vector<KeyframeEintrag>;
// The keyframes form a cycle: after the last comes keyframe 0.
using KeyframeTabelle = std::vector<Keyframe>;

// The base of every gladiator and the steps they share: the lay-out of the
// formation, the once-a-second clock step with its keyframe and walk steps,
// the victory test, the replay and the end. A gladiator class gives its row of
// constants (Parameter) and its keyframe table, and overrides a step where it
// deviates (see gladiators/README.md).
//
// Default-constructed it is inert (no root, no table): every step does nothing.
class Gladiator : public std::enable_shared_from_this<Gladiator> {
public:
    // A glide divisor in frames: basis + ceil(random * zufall); with zufall 0
    // it is basis and nothing is drawn.
    struct Gleitteiler {
        int basis = 40;
        int zufall = 20;
    };

    // The gladiator's row of constants.
    struct Parameter {
        int nummer = 0;                      // 1 to 25
        int startKeyframe = 0;               // the keyframe the lay-out reads
        int versatzX = 0;                    // centre = cell + (versatzX, versatzY)
        int versatzY = 0;
        double spielDaempfer = 1;            // zoom factors set at every lay-out
        double skalierungsBremse = 1;
        int animationSpeed = 1;              // calls between keyframe steps
        int animationSpeedCounter = 1;       // its counter's starting value
        int moveSpeed = 0;                   // calls between walk steps; 0: the class never walks
        int walkSchritt = 200;               // h: a walk step draws -h .. h - 1 per axis
        int walkGrenze = 1448;               // the centre is clamped to +-walkGrenze per axis
        int radius = 0;
        Gleitteiler frei;                    // animationsSpeed and animationsSpeedFree
        std::optional<Gleitteiler> gehalten; // animationsSpeedSlave; none: the free value
        bool halbschritt = false;            // every called keyframe step is followed by one 0.5 s later
    };

    Gladiator() = default;
    virtual ~Gladiator() = default;
    Gladiator(const Gladiator&) = delete;
    Gladiator& operator=(const Gladiator&) = delete;

    // Makes a gladiator class and lays its formation out around the cell. The
    // lay-out runs here rather than in the constructor so that it may schedule
    // calls that reach the gladiator through weak_from_this.
    template <class T>
    static std::shared_ptr<T> erzeuge(const std::shared_ptr<GameStage>& gs) {
        auto g = std::make_shared<T>(gs);
        static_cast<Gladiator&>(*g).initGladiator();  // virtual: the class's own lay-out
        return g;
    }

    // The bound of the bounded walk: the formation keeps 100 px from the world's edge.
    static constexpr int radiusGrenze(int radius) { return 2048 - (radius + 100); }

    int posX = 0;     // centre of the formation, world units
    int posY = 0;
    int radius = 0;   // how far the formation reaches from its centre
    int nummer = 0;   // the gladiator's own number, 1 to 25 (its gladiatorIndex)

    // The changing state of a fight (read by tests and the target tracker).
    int frameNummer = 0;
    int moveSpeed = 0;
    int moveSpeedCounter = 0;
    int animationSpeed = 1;
    int animationSpeedCounter = 0;
    platform::DelayedCallPtr delayedCallRef;  // the last half-step scheduled (half-step classes)

    // The once-a-second step of the fight: keyframe step, then walk step, when due.
    virtual void triggerAction();
    // Reports the victory when anzahlSlaves equals the formation's size.
    virtual void checkEnde(int anzahlSlaves);
    // Lays the formation out again for another fight; takes no step, keeps the counters.
    virtual void replay();
    // Ends the gladiator: cancels its pending calls, writes "Kill Gladiator N".
    // The circles stay until GameStage::removeAllKreise.
    virtual void killGladiator();

    // The number of circles of the formation (the entries of keyframe 0).
    size_t anzahlKreise() const;
    // The keyframe table of the class (empty in an inert gladiator); never written.
    const KeyframeTabelle& frameParameterAnimation = leereTabelle();

protected:
    static const KeyframeTabelle& leereTabelle();
    Gladiator(const std::shared_ptr<GameStage>& gs, const KeyframeTabelle& tabelle, const Parameter& p);

    // --- the common steps; a class overrides one where it deviates ---
    // Lay-out: centre, zoom factors, frameNummer, the circles, the fight hint.
    virtual void initGladiator();
    // Keyframe step: frameNummer + 1 (wrapping), every circle re-targeted; with
    // halbschritt, a call with autoSchritt false schedules one with true 0.5 s later.
    virtual void animateAnimate(bool autoSchritt = false);
    // Walk step: the centre moves by a draw per axis (x first), clamped, every
    // circle re-targeted to the current keyframe.
    virtual void animateMove();

    // --- hooks of the lay-out ---
    // The scale the body of circle i is shown at (rim 0.05 larger); its rest
    // scale stays the table's s.
    virtual double gezeigteSkalierung(size_t i, double s) const;
    // The glide divisors of circle i, drawn once at lay-out.
    virtual int freierGleitteiler(size_t i);
    virtual int gehaltenerGleitteiler(size_t i, int frei);
    // Right after circle i was appended to kreisArray (pulsation requests go here).
    virtual void nachAnlegen(size_t i, const KreisObjPtr& obj);
    // After a keyframe step set every target (pulsation requests go here).
    virtual void nachKeyframeSchritt(bool autoSchritt);

    // --- helpers ---
    // Every circle's target = centre + its slot in keyframe frameNummer.
    void setzeZiele();
    // The record of circle i (entry 1 + i of kreisArray), or null.
    KreisObjPtr kreisObj(size_t i) const;
    // A call on the animation clock that reaches this gladiator only while it
    // lives; killGladiator cancels every call made this way.
    platform::DelayedCallPtr spaeter(double sekunden, std::function<void(Gladiator&)> fn);
    // -h + floor(random * 2h)
    static int zufallsSchritt(int h);
    static int klemme(int wert, int grenze);
    // The fight hint: firstFightHinweis joined with the number, by language.
    std::string kampfHinweis() const;

    std::weak_ptr<GameStage> gameStage;
    Parameter parameter;
};

using GladiatorPtr = std::shared_ptr<Gladiator>;
