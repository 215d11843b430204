#pragma once

// The empty base of every gladiator. Each gladiator class takes the root
// GameStage in its constructor and drives its formation of circles.
class Gladiator {
public:
    virtual ~Gladiator() = default;

    int posX = 0;     // centre of the formation, world units
    int posY = 0;
    int radius = 0;   // how far the formation reaches from its centre
    int nummer = 0;   // the gladiator's own number, 1 to 25

    // The once-a-second step of the fight.
    virtual void triggerAction() {}
    // Reports the victory when anzahlSlaves equals the formation's size.
    virtual void checkEnde(int anzahlSlaves) { (void)anzahlSlaves; }
    // Rebuilds the formation for another fight.
    virtual void replay() {}
    // Ends the gladiator and its pending timed steps.
    virtual void killGladiator() {}
};
