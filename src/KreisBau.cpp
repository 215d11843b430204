/*
 * Turns a circle plan into a rim image, a body and a record that ties them together. The short
 * makeCircle() looks up the two atlas textures and passes them to the long one, which does the
 * placing; baueKreis() adds the random glide divisor and the entry in kreisArray.
 */
#include "KreisBau.h"

#include <cmath>

#include "GameStage.h"
#include "Kreis.h"
#include "platform/App.h"

KreisObjPtr makeCircle(GameStage& gs, const KreisBauplan& plan, platform::TexturePtr body, platform::TexturePtr rim) {
    auto outline = platform::Image::create(std::move(rim));
    outline->pivotX = outline->texWidth() / 2;
    outline->pivotY = outline->texHeight() / 2;
    outline->setScale(plan.randSkalierung);
    outline->x = plan.position.x;
    outline->y = plan.position.y;
    gs.kreisContainer->addChildAt(outline, 1);

    auto kreis = Kreis::create(std::move(body), outline, gs.selfPtr());
    kreis->setScale(plan.koerperSkalierung);
    kreis->currentSkalierung = plan.ruheSkalierung;
    // Looked up after the rim went in at index 1, since that insert shifts the children above it.
    // Without an active cell the result is -1 and the body goes on top.
    const int zellenIndex = gs.aktiveKreis ? gs.kreisContainer->getChildIndex(gs.aktiveKreis.get()) : -1;
    if (plan.unterDerZelle && zellenIndex >= 0) gs.kreisContainer->addChildAt(kreis, zellenIndex);
    else gs.kreisContainer->addChild(kreis);
    kreis->x = outline->x;
    kreis->y = outline->y;

    auto obj = std::make_shared<KreisObj>();
    obj->kreis = kreis;
    obj->kreisOutline = outline;
    // The record's field takes the note value; the rest scale went to the field of the same name
    // on kreis.
    obj->currentSkalierung = plan.notenWert;
    obj->positionsZiel = plan.position;
    obj->navPointID = plan.navPointID;
    return obj;
}

KreisObjPtr makeCircle(GameStage& gs, const KreisBauplan& plan) {
    const auto& atlas = gs.kreisAtlas;
    return makeCircle(gs, plan, atlas ? atlas->getTexture("kreis_weiss") : nullptr,
                      atlas ? atlas->getTexture("kreis_schwarz") : nullptr);
}

KreisObjPtr baueKreis(GameStage& gs, const KreisBauplan& plan) {
    auto obj = makeCircle(gs, plan);
    // One random draw per circle: 0.5 gives 70, 0.01 gives 61.
    obj->animationsSpeed = 60 + static_cast<int>(std::ceil(platform::App::current().random->next() * 20));
    obj->animationsSpeedFree = obj->animationsSpeed;
    obj->animationsSpeedSlave = obj->animationsSpeed;
    gs.kreisArray.push_back(obj);
    return obj;
}
