/*
 * Runs the arena: it lays out the circles that lead to the gladiators and starts, repeats and ends
 * the fights. GameStage is held weakly and locked by each method that needs it, since it holds the
 * arena in turn. createNavigationLogik() fills the tables from the saved progress, and both the
 * full spiral and the single circle after a victory are built from them. showArena() clears that
 * world and creates the gladiator, which then receives the victory checks, the replay and the kill
 * call.
 */
#include "Arena.h"

#include <algorithm>
#include <cctype>

#include "GameStage.h"
#include "GladiatorData.h"
#include "KreisBau.h"
#include "QuibboTexteObj.h"
#include "gladiators/Gladiator.h"
#include "gladiators/GladiatorFactory.h"
#include "platform/App.h"
#include "platform/Log.h"

namespace {

platform::App& app() { return platform::App::current(); }

// The number n of "gladiator_<n>" for n = 1 to 25; 0 for any other id.
int gladiatorNummer(const std::string& id) {
    const std::string praefix = "gladiator_";
    if (id.rfind(praefix, 0) != 0) return 0;
    const std::string rest = id.substr(praefix.size());
    // The length limit and the digit test come before std::stoi, so it can neither throw nor
    // overflow. "gladiator_7" gives 7, while "gladiator_07", "gladiator_0" and "gladiator_26" give
    // 0.
    if (rest.empty() || rest.size() > 2 || rest[0] == '0') return 0;
    if (!std::all_of(rest.begin(), rest.end(), [](unsigned char c) { return std::isdigit(c); })) return 0;
    const int n = std::stoi(rest);
    return n >= 1 && n <= 25 ? n : 0;
}

}  // namespace

// The rows wind about twice around the cell, counter-clockwise on the screen.
const std::array<std::array<double, 3>, 26> Arena::spirale{{
    {-206, 430, 0.28},   {140, 620, 0.28},    {542, 590, 0.28},    {824, 197, 0.28},   {781, -267, 0.28},
    {499, -610, 0.28},   {38, -610, 0.28},    {-368, -469, 0.29},  {-663, -64, 0.3},   {-758, 416, 0.31},
    {-673, 890, 0.32},   {-318, 1254, 0.32},  {193, 1362, 0.33},   {712, 1245, 0.34},  {1142, 908, 0.35},
    {1408, 389, 0.36},   {1475, -137, 0.37},  {1329, -719, 0.38},  {942, -1142, 0.39}, {403, -1324, 0.4},
    {-179, -1273, 0.4},  {-789, -1034, 0.41}, {-1212, -537, 0.42}, {-1427, 93, 0.43},  {-1467, 739, 0.44},
    {-1216, 1351, 0.45},
}};

Arena::Arena(const std::shared_ptr<GameStage>& gameStage_)
    : gameStage(gameStage_), gladiatorData(std::make_shared<GladiatorData>()) {
    // Uses gameStage and gladiatorData, so both must be set by the initializer list first.
    buildArenaNavigation();
}

// Leaves one of two layouts. With gladiatoren_done from 2 to 25 there are 26 rows, and gladiator n
// sits at index n; otherwise there are 25, and gladiator n sits at index n - 1. For a value of 5,
// gladiator 5 appears at index 0 and again at index 5. Missing statistics count as 1.
void Arena::createNavigationLogik() {
    auto gs = gameStage.lock();
    const int d = gs && gs->STATS ? gs->STATS->gladiatoren_done : 1;

    navigationKreisData.assign(spirale.begin(), spirale.end());
    gladiatorenArray.clear();
    gladiatorenArray.push_back({{}, {0, 0}, 0, "", 1, 0});  // placeholder
    for (int n = 1; n <= 25; ++n) {
        const auto& row = navigationKreisData[static_cast<size_t>(n - 1)];
        gladiatorenArray.push_back({gladiatorData->dna(n), {row[0], row[1]}, row[2], "gladiator_" + std::to_string(n),
                                    gladiatorData->scale(n), n});
    }

    if (d > 1 && d < 26) {
        // row 0: a second circle of the next opponent; gladiator k on spiral row k
        GladiatorZeile& erste = gladiatorenArray[0];
        const GladiatorZeile& naechster = gladiatorenArray[static_cast<size_t>(d)];
        erste.dna = naechster.dna;
        erste.id = naechster.id;
        erste.iconSkalierung = naechster.iconSkalierung;
        erste.nummer = naechster.nummer;
        // Row 0 now belongs to the repeated opponent, so each gladiator moves one spiral row on:
        // gladiator 1 from row 0 to row 1, gladiator 25 to row 25.
        for (size_t k = 0; k < gladiatorenArray.size(); ++k) {
            gladiatorenArray[k].position = {navigationKreisData[k][0], navigationKreisData[k][1]};
            gladiatorenArray[k].randSkalierung = navigationKreisData[k][2];
        }
    } else {
        gladiatorenArray.erase(gladiatorenArray.begin());
        // Drops the spare last spiral row, so both tables have 25 entries again.
        navigationKreisData.pop_back();
    }
}

std::shared_ptr<Kreis> Arena::baueArenaKreis(GameStage& gs, const GladiatorZeile& zeile, platform::Point position) {
    KreisBauplan plan;
    plan.position = position;
    plan.randSkalierung = zeile.randSkalierung;
    plan.koerperSkalierung = zeile.randSkalierung - 0.05;
    plan.ruheSkalierung = zeile.randSkalierung - 0.05;
    plan.notenWert = 0.1 + app().random->next() * 0.35;
    plan.navPointID = zeile.id;
    // the glide divisor 60 + ceil(random * 20) is drawn by baueKreis, after the note value
    auto obj = baueKreis(gs, plan);
    obj->positionsAnker = position;
    obj->kreis->createArenaKreis(zeile.dna, zeile.nummer, zeile.iconSkalierung);
    return obj->kreis;
}

void Arena::buildArenaNavigation() {
    auto gs = gameStage.lock();
    if (!gs || !gs->kreisContainer || !gs->aktiveKreis) return;
    createNavigationLogik();
    // The spiral offsets count from the active circle. With it at (100, 50), the first row (-206,
    // 430) lands at (-106, 480). Circles laid earlier are not removed here.
    const platform::Point p{gs->aktiveKreis->x, gs->aktiveKreis->y};
    for (const GladiatorZeile& zeile : gladiatorenArray)
        baueArenaKreis(*gs, zeile, {p.x + zeile.position.x, p.y + zeile.position.y});
    if (gs->TEXTE) gs->createHinweisArena(gs->TEXTE->firstArenaHinweis, gs->TEXTE->lookingForWayOut);
}

void Arena::showArena(const std::string& galdiatorID) {
    auto gs = gameStage.lock();
    if (!gs || !gs->kreisContainer || !gs->STATS) return;

    gs->moveKreisToPosition(gs->kreisContainer->localToGlobal({0, 0}), false, true);
    // the way through the stage point may leave a rounding residue; the fight starts on the origin itself
    if (gs->aktiveKreis) gs->aktiveKreis->x = 0, gs->aktiveKreis->y = 0;
    if (gs->aktiveOutline) gs->aktiveOutline->x = 0, gs->aktiveOutline->y = 0;
    gs->zielX = 0;
    gs->zielY = 0;
    gs->kreisContainer->pivotX = 0;
    gs->kreisContainer->pivotY = 0;
    gs->spielDaempfer = 1.25;
    gs->skalierungsBremse = 1.25;
    gs->removeAllKreise();
    gs->gameOver = false;
    gs->startZeitmessung();
    if (!gs->STATS->erfolg_naturtalent && !gs->STATS->erfolg_gelehrter) gs->erteileErfolg(15);

    // Set before hideLabel() runs at the end, which depends on the fight being on.
    fight = true;
    const int nummer = gladiatorNummer(galdiatorID);
    if (gladiator) gladiator->killGladiator();  // never two gladiators at once
    // An unknown id arrives here as 0. If no gladiator comes back, the error is logged and the
    // rest still runs, with the null test guarding triggerAction().
    gladiator = createGladiator(nummer, gs);
    if (!gladiator) platform::logError("showArena: no gladiator for \"" + galdiatorID + "\"");

    // The corners and the collision count are reset before triggerAction(), so the new gladiator
    // does not start with the values of the last fight.
    gs->STATS->clearEcken();
    gs->STATS->anzahl_kollisionen_aktuell = 0;
    gs->nextGladiatorModus = false;
    if (gladiator) gladiator->triggerAction();

    // The bumped circle's transition ends in this frame, just after the fight
    // began; clearing the world cut its tween short, so its end runs here: with
    // the fight on, it takes the upper hint (the navigation's or the offer's).
    if (gs->lastTransitionObj && gs->lastTransitionObj->kreis) gs->lastTransitionObj->kreis->hideLabel();
}

void Arena::checkEnde(int anzahlSlaves) {
    if (gladiator) gladiator->checkEnde(anzahlSlaves);
}

void Arena::createNextGladiatorButtonAfterVictory() {
    auto gs = gameStage.lock();
    if (!gs || !gs->kreisContainer || !gs->aktiveKreis) return;
    const int n = gs->besiegterGladiator;
    // After gladiator 25 there is no next one, so the navigation comes back instead of a single
    // circle.
    if (n + 1 >= 26) {
        gs->backToArena();
        return;
    }
    if (n < 0) return;

    createNavigationLogik();
    // Finds gladiator n + 1 in either table layout. After gladiator 4 that is index 4 in a table
    // of 25 and index 5 in one of 26. The tables must be refilled first, because their size
    // decides.
    const size_t index = static_cast<size_t>(gladiatorenArray.size() == 25 ? n : n + 1);
    if (index >= gladiatorenArray.size()) return;
    const GladiatorZeile& zeile = gladiatorenArray[index];

    const double randHoehe = gs->kreisAtlas && gs->kreisAtlas->getTexture("kreis_schwarz")
                                 ? gs->kreisAtlas->getTexture("kreis_schwarz")->height()
                                 : 1024;
    // The distance grows with the rim: a height of 1024 at scale 0.28 puts the circle 286.72 + 50
    // = 336.72 units below the active one.
    const platform::Point position{gs->aktiveKreis->x, gs->aktiveKreis->y + randHoehe * zeile.randSkalierung + 50};
    auto kreis = baueArenaKreis(*gs, zeile, position);

    gs->nextGladiatorModus = true;
    gs->createHinweisNextGladiator();
    kreis->animate("intro");
}

// Restarts the fight with the same gladiator object; the end flag and the clock are reset before
// its replay() runs.
void Arena::replayGladiator() {
    auto gs = gameStage.lock();
    if (!gs) return;
    gs->gameOver = false;
    gs->startZeitmessung();
    if (gladiator) gladiator->replay();
}

void Arena::killGladiator() {
    if (!gladiator) return;
    // the gladiator may be reached again from inside its own end
    const std::shared_ptr<Gladiator> ende = gladiator;
    // Emptying the member first makes a nested call return at once, while `ende` keeps the object
    // alive until its own killGladiator() has returned.
    gladiator.reset();
    ende->killGladiator();
}

void Arena::killAll() { killGladiator(); }
