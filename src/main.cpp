#include <cmath>

#include "platform/Runner.h"
#include "platform/Sprite.h"

// Until the start-up class lands: an empty white stage of the game's size.
static void startQuibbo(platform::App& app) {
    int h = static_cast<int>(std::ceil(640.0 / (double(app.fullScreenWidth) / app.fullScreenHeight)));
    app.startFramework([] { return platform::Sprite::create(); }, 640, h);
}

int main(int argc, char** argv) {
    return platform::runApp(argc, argv, [](platform::App& app) { startQuibbo(app); });
}
