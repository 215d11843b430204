#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Kreis.h"
#include "KreisObj.h"
#include "StatistikObject.h"
#include "platform/Geometry.h"
#include "platform/Image.h"
#include "platform/Juggler.h"
#include "platform/Sprite.h"
#include "platform/TextField.h"
#include "platform/Texture.h"
#include "platform/Touch.h"

class QuibboTexteObj;
class SoundManagerQuibbo;
class MoreGamesModul;
class PauseMenu;
class Tutorials;
class ErfolgsMeldung;
class ErfolgsMeldungStream;
class ErfolgeGalerie;
class Arena;
class GladiatorTargetTracker;

// One row of the home navigation table.
struct NavPoint {
    std::string label;        // text from the catalogue
    platform::Point offset;   // from the world origin
    double scale = 0;         // body scale (rest scale)
    double size = 0;          // label font size in circle units
    std::string id;           // navigation id
};

// The root of the display tree and the game's controller; exactly one instance.
// Every subsystem reads and writes its public fields directly.
class GameStage : public platform::Sprite {
public:
    GameStage();
    static std::shared_ptr<GameStage> create() { return std::make_shared<GameStage>(); }

    // --- constants and tuning values ---
    static constexpr int anzahlZellen = 100;
    static constexpr int spielfeldLaenge = 4096;
    static constexpr int viewPortSpeedMove = 40;
    static constexpr int viewPortSpeedSkal = 40;
    static constexpr double minimumKreisContainerSkalierung = 0.5;
    static constexpr int autoBounceFrameDelay = 150;
    static constexpr double quibboMaxSkal = 1;
    static inline const std::vector<std::string> soundIds{"thema_1", "thema_2", "thema_3", "thema_4", "thema_5"};
    // width and height of the current world (0 until the home screen is built)
    int spielfeldGroesseWidth = 0;
    int spielfeldGroesseHeight = 0;
    // the home navigation table, built by init
    std::vector<NavPoint> navPoints;

    // --- services ---
    std::shared_ptr<StatistikObject> STATS;
    std::shared_ptr<QuibboTexteObj> TEXTE;
    std::shared_ptr<SoundManagerQuibbo> SOUND;
    std::shared_ptr<MoreGamesModul> moreGamesModul;
    std::string country;

    // --- assets ---
    platform::TextureAtlasPtr kreisAtlas;
    platform::TexturePtr kreisTexture;
    platform::TextureAtlasPtr guiAtlas;
    platform::TexturePtr guiTexture;

    // --- stage and world ---
    int screenWidth = 0;
    int screenHeight = 0;
    platform::QuadPtr hintergrund;        // the white full-stage quad (touch surface)
    platform::SpritePtr kreisContainer;   // the world layer
    std::vector<KreisObjPtr> kreisArray;
    KreisPtr aktiveKreis;
    platform::ImagePtr aktiveOutline;
    int zielX = 0;
    int zielY = 0;
    double zielSkalierung = 1;
    double spielDaempfer = 1;
    double skalierungsBremse = 1;
    int checkSlaves = 0;
    platform::Point lastTouchEnd;
    platform::Point centerPoint;
    int autoBounce = 50;
    int injectionDownCounter = 60;
    std::string spielModus;               // "" until the home screen is built
    bool gameOver = false;
    bool firstRun = true;
    bool pauseMenuDa = false;
    std::optional<double> touchBeganZeit; // runtime ms of the last touch's start
    bool gruppenSammelDelay = false;
    bool startGruppenDelay = false;
    int lastSlaveCount = 0;
    platform::DelayedCallPtr checkGruppenDelayInstance;
    unsigned int soundThema = 0;

    // --- notices ---
    bool erfolgsMeldungOnScreen = false;
    bool erfolgsGalerieTeiltGerade = false;
    std::vector<int> erfolgsStack;
    std::vector<int> erfolgStream;

    // --- screens ---
    std::shared_ptr<PauseMenu> pauseMenu;
    std::shared_ptr<Tutorials> tutorials;
    std::shared_ptr<ErfolgsMeldung> erfolgsMeldung;
    std::shared_ptr<ErfolgsMeldungStream> erfolgsMeldungStream;
    std::shared_ptr<ErfolgeGalerie> erfolge;

    // --- home screen and section change ---
    platform::SpritePtr logo;
    platform::TextFieldPtr homeFooter;
    KreisPtr erfolgsKreis;
    KreisObjPtr lastTransitionObj;
    KreisPtr moreGamesKreisMem;
    std::vector<KreisObjPtr> startseitenKreise;  // the records createStartseite appended
    bool sektionswechselLaeuft = false;          // a bumped section is waiting for its build

    // --- hints ---
    platform::TextFieldPtr hinweisLabel;   // lower hint
    platform::TextFieldPtr hinweisLabel1;  // upper hint

    // --- play clock ---
    platform::DelayedCallPtr sekundenCounter;
    // Set while the app is in the background: whether its going there stopped a running clock.
    bool zeitmessungImHintergrund = false;
    bool zeitmessungLiefVorHintergrund = false;

    // --- arena ---
    std::shared_ptr<Arena> arena;          // stays null until the arena is built
    std::shared_ptr<GladiatorTargetTracker> gladiatorTracker;
    int besiegterGladiator = 0;
    bool gladiatorBestzeit = false;
    bool nextGladiatorModus = false;

    // ===== start-up and colour scheme =====
    void onAdded();
    void init();
    void playFirstHomeFxAndSTart();
    void jetztGehtsLos();
    void swapColors();
    static std::string getDevice();
    // Makes the more-games module (only where the cross-promotion service is supported).
    void createMoreGamesModul();
    // The state written by --state-out.
    nlohmann::json stateSnapshot() const;

    // ===== per-frame update, movement and viewport =====
    void gameTick();
    // Puts gameTick on the per-frame event (at most one subscription) / takes it off.
    void attachGameTick();
    void detachGameTick();
    bool gameTickAttached() const;
    void moveKreisToPosition(platform::Point posPoint, bool moving = true, bool sofort = false);
    void checkBehavior(const KreisObjPtr& kreisObj);
    void checkBehaviorGladiator(const KreisObjPtr& kreisObj);
    void rotatiereSklaven();
    void checkVisibilityGaleriePanels();

    // ===== touch =====
    void initTouchEvents();
    void removeTouchEvents();
    void onTouch(platform::TouchEvent& e);

    // ===== contact pass =====
    void checkKollisionen();
    bool checkRelease(const KreisPtr& checkKreis);
    void checkCompleteAbsorb(const KreisPtr& checkKreis);

    // ===== world population =====
    void createPlayStage();
    bool checkQuibboStartPosition(int posX, int posY, double skalierung);
    void erzeugeDreiKreiseFuerNavigation(bool arenaDa = false);
    void createTutorialKreise(const std::string& id);

    // ===== home screen and section flow =====
    void createStartseite();
    void showLogo();
    void hideLogo();
    void removeStartseitenElements();
    void showBadge(const KreisPtr& moreGamesKreis, int value);
    void hideBadge();
    void gotoGameSection(const KreisObjPtr& kreisObj);
    void createTutorial();
    void showLevel();
    void createErfolgeGalerie();
    void showArena();
    void createArenaNavigation();
    void createGladiatorTracker();
    void backToHome();
    void backToArena();
    void removeAllKreise();
    void hideQuibboUndKreise();
    void showQuibboUndKreise();
    platform::Point getQuibboPosInTutorials();

    // ===== achievement grants =====
    bool checkZeitPlakette(unsigned int erfolgsIndex);
    void checkSammelErfolge();
    void checkGruppenSammeln();
    void checkKollisonenErfolge();
    void checkRacheErfolge();
    void checkVerlorenErfolge(unsigned int verloren);
    void checkWaberErfolge();
    void checkLevelEndeErfolge();
    void checkSharings();
    void pruefeAufErfolgOberchecker();
    // The one grant procedure of a first grant: flag, best time (timed numbers),
    // earned order, gallery refresh where listed, full notice at once or later.
    void erteileErfolg(int erfolgsIndex);
    // The tap-count achievements 23, 24, 36, 35; call after a counted tap.
    void checkTouchErfolge();
    // The distance achievements 33 and 34; call after the frame step added to weg_gesamt.
    void checkWegErfolge();
    // 17 is tested apart; these are 18 to 21, at every full notice's creation.
    void checkReihenfolgeErfolge();
    // 69, 68, 67, 66 (gladiatoren_done 26, 21, 13, 8), as a full notice closes.
    void checkGladiatorenErfolge();

    // ===== notice queues =====
    void createErfolgsMeldung(int erfolgsIndex);
    void createNextErfolgsMeldung(int erfolgsIndex = -1);
    void backFromErfolgsMeldung();
    void backFromErfolgsMeldungToHome();
    void createErfolgsMeldungStream(int erfolgsIndex);
    void createNextErfolgsMeldungStream(int erfolgsIndex = -1);
    void backFromErfolgsMeldungStream();
    void galerieRefreshCheck();
    void createArenaSiegMeldung(int gladiatorIndex);

    // ===== play clock =====
    void startZeitmessung();
    void pauseZeitmessung();
    void resumeZeitmessung();
    void sekundenTick();

    // ===== hints =====
    void createHinweisGame(const std::string& hinweisTextUnten, const std::string& hinweisTextOben);
    void createHinweisArena(const std::string& hinweisTextUnten, const std::string& hinweisTextOben = "");
    void createHinweisGalerie(const std::string& hinweisText);
    void createHinweisNextGladiator();
    void hideHinweis();

    // ===== pause menu =====
    void showPauseMenu(bool home_ = false);
    void OutlineBack();
    void checkTutorialActions();
    void removePauseMenu();

    // The root as a shared pointer (valid once it is owned by one).
    std::shared_ptr<GameStage> selfPtr();
    std::weak_ptr<GameStage> weakSelf();

protected:
    void onAddedToStage() override;

private:
    bool added_ = false;
    int touchListenerId_ = 0;
};

using GameStagePtr = std::shared_ptr<GameStage>;
