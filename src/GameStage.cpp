/*
 * Brings the game from construction to a running home screen. The constructor settles language and
 * statistics, being added to a stage creates texts, sound and the white background, and init loads
 * the atlases and lays out the navigation table. From there the else branch of init reaches
 * jetztGehtsLos through two juggler delays; it builds the first cell, then the home screen, the
 * touch events and the frame handler. Delayed and per-frame callbacks hold the root weakly and do
 * nothing once it is gone. The colour swap and a JSON snapshot of the shared public state are here
 * too.
 */
#include "GameStage.h"

#include <algorithm>
#include <cmath>

#include "Arena.h"
#include "LanguageCode.h"
#include "QuibboTexteObj.h"
#include "SoundManagerQuibbo.h"
#include "gladiators/Gladiator.h"
#include "platform/App.h"
#include "platform/Filter.h"
#include "platform/Log.h"
#include "platform/Stage.h"

namespace {

constexpr const char* kKreisAtlasXml = "kreis_atlas.xml";
constexpr const char* kGuiAtlasXml = "gui_atlas.xml";

platform::App& app() { return platform::App::current(); }

// A failed load yields an empty atlas instead of null, so callers may use the result directly and
// only test its image before making a texture.
platform::TextureAtlasPtr ladeAtlas(const char* datei) {
    auto atlas = platform::TextureAtlas::load(platform::assetPath(datei));
    if (!atlas) atlas = std::make_shared<platform::TextureAtlas>();
    return atlas;
}

}  // namespace

GameStage::GameStage() {
    country = countryFromPreferredLanguages(app().preferredLanguages);
    registerLanguageFont(country);
    STATS = std::make_shared<StatistikObject>();
}

std::shared_ptr<GameStage> GameStage::selfPtr() {
    return std::static_pointer_cast<GameStage>(shared_from_this());
}

// Yields an empty pointer while no shared_ptr owns the root, where selfPtr would throw
// std::bad_weak_ptr. In both cases the root must be owned before callbacks are set up, so neither
// is of use in the constructor.
std::weak_ptr<GameStage> GameStage::weakSelf() {
    return std::static_pointer_cast<GameStage>(weak_from_this().lock());
}

std::string GameStage::getDevice() { return ""; }

// Being added to a stage again must not run onAdded twice, which would stack a second background
// and repeat init.
void GameStage::onAddedToStage() {
    if (added_) return;
    added_ = true;
    onAdded();
}

// TEXTE, SOUND and the screen size must be set before init, which dereferences the first two and
// derives the layout from the size. Without a stage the size falls back to 640 by 960.
void GameStage::onAdded() {
    TEXTE = std::make_shared<QuibboTexteObj>(country);
    SOUND = std::make_shared<SoundManagerQuibbo>(getDevice());
    int w = 640;
    int h = 960;
    if (auto* s = stage()) {
        w = s->stageWidth;
        h = s->stageHeight;
    }
    hintergrund = platform::Quad::create(w, h + 1, 0xFFFFFF);
    addChild(hintergrund);
    screenWidth = w;
    screenHeight = h;
    init();
}

void GameStage::init() {
    SOUND->muteSound(STATS->sound_on);
    // A draw of 0.73 gives floor(3.65) = 3. The cap keeps a draw of exactly 1 from giving index 5,
    // one past the last entry of soundIds.
    soundThema = std::min(4u, static_cast<unsigned int>(std::floor(app().random->next() * 5)));
    if (app().crossPromotion && app().crossPromotion->isSupported()) createMoreGamesModul();
    if (app().sharing && app().sharing->isSupported()) app().sharing->create();
    // No filter is set at start, so swapColors switches to dark here. It also moves on to the next
    // sound theme and loads it, which is why only the other branch loads the drawn one.
    if (STATS->lastColorMode == "dark") swapColors();
    else SOUND->initSoundDesign(soundIds[soundThema]);

    guiAtlas = ladeAtlas(kGuiAtlasXml);
    if (guiAtlas->image) guiTexture = platform::Texture::fromImage(guiAtlas->image);

    const double W = screenWidth, H = screenHeight;
    // Offsets are fractions of the screen size measured from the world origin: at 640 by 960 the
    // "spielen" point lies at about (-106.7, 240). Some languages get their own label size.
    navPoints = {
        {TEXTE->naviPointTutorial, {W / 3.5, -H / 4}, 0.14, country == "nl" ? 310.0 : 330.0, "tutorial"},
        {TEXTE->naviPointArena, {-W / 4, -H / 6}, 0.17, 430, "arena"},
        {TEXTE->naviPointSpielen, {-W / 6, H / 4}, 0.17, 430, "spielen"},
        {TEXTE->naviPointErfolge, {W / 3, H / 5}, 0.14, country == "es" ? 350.0 : country == "tr" ? 320.0 : 370.0,
         "erfolge"},
        {TEXTE->naviPointMoreGames, {0, -H / 2.5}, 0.1, country == "fr" ? 300.0 : 400.0, "moregames"},
    };

    centerPoint = {screenWidth / 2.0, screenHeight / 2.0};

    // With its pivot at 0 and its position at the screen centre, the layer puts the world origin
    // in the middle of the screen. It takes no touches itself.
    kreisContainer = platform::Sprite::create();
    kreisContainer->touchable = false;
    addChild(kreisContainer);
    kreisContainer->pivotX = 0;
    kreisContainer->pivotY = 0;
    kreisContainer->x = screenWidth / 2.0;
    kreisContainer->y = screenHeight / 2.0;
    kreisContainer->setScale(1);

    lastTouchEnd = {screenWidth / 2.0, screenHeight / 2.0};

    kreisAtlas = ladeAtlas(kKreisAtlasXml);
    if (kreisAtlas->image) kreisTexture = platform::Texture::fromImage(kreisAtlas->image);

    kreisArray.clear();

    std::weak_ptr<GameStage> weak = weakSelf();
    // This branch leaves firstRun true and does not schedule playFirstHomeFxAndSTart; only the
    // else branch does both.
    if (!STATS->erfolg_gekauft) {
        erteileErfolg(0);  // its notice comes 0.5 s later
    } else {
        firstRun = false;
        app().juggler.delayedCall(0.5, [weak] {
            if (auto gs = weak.lock()) gs->playFirstHomeFxAndSTart();
        });
    }
}

// Together with the delay in init, the world is built about one second after init, half a second
// after the sound.
void GameStage::playFirstHomeFxAndSTart() {
    if (SOUND) SOUND->playSound("home_fx_short", 0.7);
    std::weak_ptr<GameStage> weak = weakSelf();
    app().juggler.delayedCall(0.5, [weak] {
        if (auto gs = weak.lock()) gs->jetztGehtsLos();
    });
}

void GameStage::jetztGehtsLos() {
    if (aktiveKreis) return;  // the world is built once in the app's life
    kreisContainer->setScale(0.8);

    // The rim is added before the cell and so lies beneath it. Its pivot is the texture's centre,
    // so position 0, 0 centres it on the world origin.
    auto rim = platform::Image::create(kreisAtlas->getTexture("kreis_schwarz"));
    rim->pivotX = rim->texWidth() / 2;
    rim->pivotY = rim->texHeight() / 2;
    rim->setScale(0.13);
    rim->x = 0;
    rim->y = 0;
    kreisContainer->addChild(rim);
    zielX = 0;
    zielY = 0;

    auto zelle = Kreis::create(kreisAtlas->getTexture("kreis_weiss"), rim, selfPtr());
    zelle->setScale(0.07);
    // The rest scale is kept apart from the drawn scale; the snapshot reports them separately as
    // "rest" and "scale".
    zelle->currentSkalierung = 0.07;
    kreisContainer->addChild(zelle);
    zelle->x = 0;
    zelle->y = 0;
    zelle->quibboInstance = true;

    auto obj = std::make_shared<KreisObj>();
    obj->kreis = zelle;
    obj->kreisOutline = rim;
    obj->aktiv = true;
    kreisArray.push_back(obj);

    // From here on a further call returns at the guard above.
    aktiveKreis = zelle;
    aktiveOutline = rim;

    createStartseite();
    showLogo();
    gameOver = false;
    initTouchEvents();
    // Attached last, so that this subscription never ticks a half-built world.
    attachGameTick();
}

// The handler is registered under this object as its key, which detachGameTick and
// gameTickAttached use to find it again. Without a stage nothing is attached.
void GameStage::attachGameTick() {
    auto* s = stage();
    if (!s) return;
    std::weak_ptr<GameStage> weak = weakSelf();
    s->addFrameHandler(this, platform::FrameOrder::GameTick, [weak] {
        if (auto gs = weak.lock()) gs->gameTick();
    });
}

void GameStage::detachGameTick() {
    if (auto* s = stage()) s->removeFrameHandler(this);
}

bool GameStage::gameTickAttached() const {
    auto* s = stage();
    return s && s->hasFrameHandler(this);
}

// The filter pointer itself is the state: set means dark, null means light. Each swap also
// advances the sound theme, wrapping from 4 to 0.
void GameStage::swapColors() {
    soundThema = (soundThema + 1) % static_cast<unsigned int>(soundIds.size());
    if (SOUND) SOUND->initSoundDesign(soundIds[soundThema]);
    if (filter) {
        filter.reset();
        STATS->lastColorMode = "light";
    } else {
        filter = platform::ColorMatrixFilter::inverting();
        STATS->lastColorMode = "dark";
    }
    // The first swap ever goes through the grant of achievement 2; later ones save the new colour
    // mode directly.
    if (!STATS->erfolg_darkside) {
        erteileErfolg(2);
    } else {
        STATS->saveDatasOnDevice();
    }
}

// Whatever has not been built yet is written as null, so the snapshot can be taken at any point of
// the start-up, even without a current App.
nlohmann::json GameStage::stateSnapshot() const {
    using nlohmann::json;
    json j = json::object();
    j["frame"] = platform::App::hasCurrent() ? app().frameCount() : 0;
    j["spielModus"] = spielModus.empty() ? json(nullptr) : json(spielModus);
    j["gameOver"] = gameOver;
    j["checkSlaves"] = checkSlaves;
    j["cellRestScale"] = aktiveKreis ? json(aktiveKreis->currentSkalierung) : json(nullptr);
    j["cellX"] = aktiveKreis ? json(aktiveKreis->x) : json(nullptr);
    j["cellY"] = aktiveKreis ? json(aktiveKreis->y) : json(nullptr);
    json kreise = json::array();
    for (const auto& k : kreisArray) {
        json e = json::object();
        // A record without a circle still gets an entry with its flags, so indices in "circles"
        // match those in kreisArray.
        if (k->kreis) {
            e["x"] = k->kreis->x;
            e["y"] = k->kreis->y;
            e["scale"] = k->kreis->scaleX;
            e["rest"] = k->kreis->currentSkalierung;
            e["visible"] = k->kreis->visible;
            e["waber"] = k->kreis->waber;
        }
        e["aktiv"] = k->aktiv;
        e["slave"] = k->slave;
        e["imun"] = k->imun;
        e["partOfGladiator"] = k->partOfGladiator;
        e["navPointID"] = k->navPointID;
        e["note"] = k->currentSkalierung;
        kreise.push_back(e);
    }
    j["circles"] = kreise;
    j["zoom"] = kreisContainer ? json(kreisContainer->scaleX) : json(nullptr);
    j["colorMode"] = STATS ? json(STATS->lastColorMode) : json(nullptr);
    json screens = json::array();
    if (pauseMenu) screens.push_back("PauseMenu");
    if (tutorials) screens.push_back("Tutorials");
    if (erfolge) screens.push_back("ErfolgeGalerie");
    if (erfolgsMeldung) screens.push_back("ErfolgsMeldung");
    if (erfolgsMeldungStream) screens.push_back("ErfolgsMeldungStream");
    j["screens"] = screens;
    j["erfolgsStack"] = erfolgsStack;
    // The front of the stack counts as the shown notice only while a full notice exists; a number
    // merely waiting gives null.
    j["notice"] = erfolgsMeldung && !erfolgsStack.empty() ? json(erfolgsStack.front()) : json(nullptr);
    j["gladiator"] = arena && arena->gladiator ? json(arena->gladiator->nummer) : json(nullptr);
    return j;
}
