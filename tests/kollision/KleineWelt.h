#pragma once
// A small world for the frame update, touch and contact tests: the real root
// on a 640 x 960 stage, the player's cell made as the start-up makes it, and
// circles placed by hand. The start-up's timed steps are dropped, so no home
// screen is built and nothing but the test's circles exists.
#include <gtest/gtest.h>

#include <memory>

#include "GameStage.h"
#include "KreisBau.h"
#include "kit/TestApp.h"
#include "platform/App.h"
#include "platform/Stage.h"

class KleineWelt : public ::testing::Test {
protected:
    kit::TestApp t;
    std::shared_ptr<GameStage> gs;
    kit::ScriptedRandom* zufall = nullptr;
    // discs of 1024 units, made here so the tests never hang on the atlas file
    platform::TexturePtr weiss = platform::Texture::solid(1024, 1024, 0xFFFFFFFF);
    platform::TexturePtr schwarz = platform::Texture::solid(1024, 1024, 0x000000FF);

    void SetUp() override {
        // u = 0.5 on every draw: no wandering, no pulsation, no bounce by chance
        zufall = &t.scriptRandom({}, 0.5);
        gs = GameStage::create();
        t.start(gs, 640, 960);
        t.app.juggler.purge();
        baueZelle();
        welt("spielen", 4096, 4096);
        gs->kreisContainer->setScale(1);
        gs->injectionDownCounter = 0;
        t.sound.clear();
    }

    void welt(const std::string& modus, int w, int h) {
        gs->spielModus = modus;
        gs->spielfeldGroesseWidth = w;
        gs->spielfeldGroesseHeight = h;
    }

    // The cell at world (0, 0) with rest scale 0.07, entry 0 of kreisArray.
    void baueZelle() {
        auto rim = platform::Image::create(schwarz);
        rim->pivotX = rim->texWidth() / 2;
        rim->pivotY = rim->texHeight() / 2;
        rim->setScale(0.12);
        gs->kreisContainer->addChild(rim);
        auto zelle = Kreis::create(weiss, rim, gs);
        zelle->setScale(0.07);
        zelle->currentSkalierung = 0.07;
        gs->kreisContainer->addChild(zelle);
        zelle->quibboInstance = true;
        auto obj = std::make_shared<KreisObj>();
        obj->kreis = zelle;
        obj->kreisOutline = rim;
        obj->aktiv = true;
        gs->kreisArray.push_back(obj);
        gs->aktiveKreis = zelle;
        gs->aktiveOutline = rim;
        gs->zielX = 0;
        gs->zielY = 0;
    }

    // Sets the cell's rest and displayed scale (rim rest + 0.05).
    void zelleSkalierung(double s) {
        gs->aktiveKreis->currentSkalierung = s;
        gs->aktiveKreis->setScale(s);
        gs->aktiveOutline->setScale(s + 0.05);
    }

    void zelleNach(double x, double y) {
        gs->aktiveKreis->x = gs->aktiveOutline->x = x;
        gs->aktiveKreis->y = gs->aktiveOutline->y = y;
        gs->zielX = static_cast<int>(x);
        gs->zielY = static_cast<int>(y);
    }

    // A play-world circle of rest scale `rest` at (x, y): rim at child index 1,
    // body just below the cell's body, record appended.
    KreisObjPtr kreis(double x, double y, double rest, double note = 0.1, int speed = 60) {
        KreisBauplan plan;
        plan.position = {x, y};
        plan.randSkalierung = rest + 0.05;
        plan.koerperSkalierung = plan.ruheSkalierung = rest;
        plan.notenWert = note;
        plan.unterDerZelle = true;
        auto obj = makeCircle(*gs, plan, weiss, schwarz);
        obj->animationsSpeed = obj->animationsSpeedFree = obj->animationsSpeedSlave = speed;
        gs->kreisArray.push_back(obj);
        return obj;
    }

    // A circle already held by the cell, turning about the cell's centre
    // from `pivot` (the cell's centre in the circle's own units).
    KreisObjPtr gehalten(double rest, platform::Point pivot = {0, 0}) {
        auto obj = kreis(gs->aktiveKreis->x, gs->aktiveKreis->y, rest);
        obj->slave = obj->kreis->slave = true;
        obj->kreis->setPivotTracker(pivot, {512 + pivot.x, 512 + pivot.y});
        gs->checkSlaves += 1;
        return obj;
    }

    int noten() const {
        int n = 0;
        for (const auto& id : t.sound.played())
            if (id.rfind("note_", 0) == 0) ++n;
        return n;
    }
};
