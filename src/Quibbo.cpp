/*
 * Brings the game from launch to its first stage and passes the app's pauses and returns on to it.
 * startQuibbo makes the object and runs init, which covers the screen with the start image,
 * launches the framework underneath and sets a timer that takes the cover away. Afterwards
 * pauseGame and resumeGame work on whatever root the app then has, so they look it up anew on each
 * call.
 */
#include "Quibbo.h"

#include <cmath>

#include "GameStage.h"
#include "LanguageCode.h"
#include "SoundManagerQuibbo.h"
#include "Startbild.h"
#include "platform/Log.h"

Quibbo::Quibbo(platform::App& app_) : app(app_) {
    // The native layer keeps its pixel size (no scaling, top-left); the app
    // does not keep running in the background.
    app.keepRunningInBackground = false;
}

// Both sizes must be positive. The cast to double keeps the fraction of a portrait ratio, which
// integer division would cut to 0. For 750 x 1334 the ratio is about 0.5622, 640 / 0.5622 is about
// 1138.35, and rounding up gives 1139.
int Quibbo::stageHeightFor(int fullScreenWidth, int fullScreenHeight) {
    const double seitenverhaeltnis = static_cast<double>(fullScreenWidth) / static_cast<double>(fullScreenHeight);
    return static_cast<int>(std::ceil(stageWidth / seitenverhaeltnis));
}

std::string Quibbo::startbildIdFor(int fullScreenHeight) {
    return fullScreenHeight > 1280 ? "highPendra" : "normalPendra";
}

void preloadQuibbo(platform::App& app) {
    // Only the part after the last dot is replaced: "fonts/moonflower_latin.fnt" becomes
    // "fonts/moonflower_latin.png".
    auto png = [](const std::string& description) {
        // an atlas or a font page is the PNG of its description's name
        return platform::assetPath(description.substr(0, description.rfind('.')) + ".png");
    };
    const std::string country = countryFromPreferredLanguages(app.preferredLanguages);
    app.preloadImages({platform::assetPath(Startbild::fileFor(Quibbo::startbildIdFor(app.fullScreenHeight))),
                       png(fontXmlFor(country)), png("gui_atlas.xml"), png("kreis_atlas.xml")},
                      1);
}

// Needs an object already held by a shared_ptr, since shared_from_this throws otherwise; this is
// why the work is not done in the constructor.
void Quibbo::init() {
    preloadQuibbo(app);
    const int w = app.fullScreenWidth;
    const int h = app.fullScreenHeight;
    startbild = std::make_shared<Startbild>(startbildIdFor(h));
    app.audioMode = "ambient";

    // The app keeps the start-up class through these two listeners.
    auto self = shared_from_this();
    app.addDeactivateListener([self] { self->pauseGame(); });
    app.addActivateListener([self] { self->resumeGame(); });
    std::weak_ptr<Quibbo> weak = self;

    if (!app.nativeOverlay) app.nativeOverlay = platform::Sprite::create();
    weissesBild = platform::Quad::create(w, h, 0xFFFFFF);
    app.nativeOverlay->addChild(weissesBild);

    // Without a usable image only the white quad covers the screen; the size tests also keep the
    // divisions below away from zero.
    if (startbild->startImage && startbild->startImage->width > 0 && startbild->startImage->height > 0) {
        auto bild = platform::Image::create(platform::Texture::fromImage(startbild->startImage));
        bild->smoothing = true;
        startbildHolder = platform::Sprite::create();
        startbildHolder->addChild(bild);
        const double iw = startbild->startImage->width;
        const double ih = startbild->startImage->height;
        // Fits the image to the full width and keeps its proportions. A 640 x 1136 image on 750 x
        // 1334 becomes 1331.25 high, both scales are 1.171875 and y is 1.375; an image taller than
        // the screen gets a negative y and is cut equally at top and bottom.
        const double holderHeight = w / (iw / ih);
        startbildHolder->scaleX = w / iw;
        startbildHolder->scaleY = holderHeight / ih;
        startbildHolder->x = 0;
        startbildHolder->y = h / 2.0 - holderHeight / 2;
        app.nativeOverlay->addChild(startbildHolder);
    }

    app.startFramework([] { return GameStage::create(); }, stageWidth, stageHeightFor(w, h));

    splashTimer = app.setTimeout(1000, [weak] {
        if (auto q = weak.lock()) q->removeSplashImage();
    });
}

// Each pointer is tested and then cleared, so a second call does nothing.
void Quibbo::removeSplashImage() {
    if (weissesBild) weissesBild->removeFromParent(true);
    weissesBild.reset();
    if (startbildHolder) startbildHolder->removeFromParent(true);
    startbildHolder.reset();
    if (startbild) startbild->killStartbild();
    startbild.reset();
}

// Null while the app has no root or one of another type; callers then skip the game's own steps.
std::shared_ptr<GameStage> Quibbo::rootStage() const { return std::dynamic_pointer_cast<GameStage>(app.root); }

// Statistics are saved and the time measurement is halted before the framework stops. The
// framework stops even when no GameStage exists yet.
void Quibbo::pauseGame() {
    if (auto root = rootStage()) {
        if (root->STATS) root->STATS->saveDatasOnDevice();
        root->pauseZeitmessung();
        if (root->SOUND) root->SOUND->muteSound(true);
    }
    app.stopFramework();
}

void Quibbo::resumeGame() {
    if (auto root = rootStage()) {
        root->resumeZeitmessung();
        if (root->SOUND && root->STATS && !root->STATS->sound_on) root->SOUND->muteSound(false);
    }
    app.startFrameworkAgain();
}

void startQuibbo(platform::App& app) {
    auto quibbo = std::make_shared<Quibbo>(app);
    quibbo->init();
    // The function holds the app by reference, so it must not be called after the app is gone.
    // Until a GameStage is the root, the snapshot holds only the frame count.
    app.stateSnapshot = [&app] {
        if (auto root = std::dynamic_pointer_cast<GameStage>(app.root)) return root->stateSnapshot();
        nlohmann::json leer = nlohmann::json::object();
        leer["frame"] = app.frameCount();
        return leer;
    };
}
