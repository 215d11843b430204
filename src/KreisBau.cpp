/*
 * Puts one world circle together in the GameStage: rim, body and record, in that order. The rim is
 * made first because Kreis::create() takes it, and the same image goes into the record. The body
 * can simply copy the rim's position, because the rim's pivot is the middle of its texture.
 */
#include "KreisBau.h"

#include <cmath>

#include "GameStage.h"
#include "Kreis.h"
#include "platform/App.h"

KreisObjPtr baueKreis(GameStage& gs, const KreisBauplan& plan) {
    auto rim = platform::Image::create(gs.kreisAtlas ? gs.kreisAtlas->getTexture("kreis_schwarz") : nullptr);
    rim->pivotX = rim->texWidth() / 2;
    rim->pivotY = rim->texHeight() / 2;
    rim->setScale(plan.randSkalierung);
    rim->x = plan.position.x;
    rim->y = plan.position.y;
    gs.kreisContainer->addChildAt(rim, 1);

    auto kreis = Kreis::create(gs.kreisAtlas ? gs.kreisAtlas->getTexture("kreis_weiss") : nullptr, rim, gs.selfPtr());
    kreis->setScale(plan.koerperSkalierung);
    kreis->currentSkalierung = plan.ruheSkalierung;
    // Looked up after the rim went in at index 1, since that insertion shifts the children above
    // it. With -1 the body goes on top.
    const int zellenIndex = gs.aktiveKreis ? gs.kreisContainer->getChildIndex(gs.aktiveKreis.get()) : -1;
    if (plan.unterDerZelle && zellenIndex >= 0) gs.kreisContainer->addChildAt(kreis, zellenIndex);
    else gs.kreisContainer->addChild(kreis);
    kreis->x = rim->x;
    kreis->y = rim->y;

    auto obj = std::make_shared<KreisObj>();
    obj->kreis = kreis;
    obj->kreisOutline = rim;
    obj->currentSkalierung = plan.notenWert;
    obj->positionsZiel = plan.position;
    obj->animationsSpeed = 60 + static_cast<int>(std::ceil(platform::App::current().random->next() * 20));
    obj->animationsSpeedFree = obj->animationsSpeed;
    obj->animationsSpeedSlave = obj->animationsSpeed;
    obj->navPointID = plan.navPointID;
    gs.kreisArray.push_back(obj);
    return obj;
}
