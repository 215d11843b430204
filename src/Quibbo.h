#pragma once
#include <memory>
#include <string>

#include "platform/App.h"
#include "platform/Image.h"
#include "platform/Sprite.h"

class Startbild;
class GameStage;

// The start-up class: shows the publisher's start image over a white screen
// for 1000 ms of runtime clock, starts the display framework with GameStage as
// its root and answers the app's deactivate and activate notifications.
class Quibbo : public std::enable_shared_from_this<Quibbo> {
public:
    explicit Quibbo(platform::App& app);
    void init();
    void removeSplashImage();
    void pauseGame();
    void resumeGame();

    platform::App& app;
    platform::QuadPtr weissesBild;          // white, opaque bitmap of the full screen
    platform::SpritePtr startbildHolder;    // holds the start image
    std::shared_ptr<Startbild> startbild;
    int splashTimer = 0;

    // The logical stage height for a full screen: ceil(640 / (w / h)).
    static int stageHeightFor(int fullScreenWidth, int fullScreenHeight);
    // "highPendra" above 1280 px of full-screen height, else "normalPendra".
    static std::string startbildIdFor(int fullScreenHeight);
    static constexpr int stageWidth = 640;

private:
    std::shared_ptr<GameStage> rootStage() const;
};

// Called by main(): makes the start-up class for the app and runs its init.
void startQuibbo(platform::App& app);

// Names the image files of the start-up, the start image first, for the app to
// decode ahead where it loads in steps. main() calls it before the window opens,
// init again (only the first call counts).
void preloadQuibbo(platform::App& app);
