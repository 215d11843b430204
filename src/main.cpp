/*
 * Hands control to the platform's runner, with one callback that starts the game and one that
 * preloads it.
 */
#include "Quibbo.h"
#include "platform/Runner.h"

int main(int argc, char** argv) {
    return platform::runApp(
        argc, argv, [](platform::App& app) { startQuibbo(app); }, [](platform::App& app) { preloadQuibbo(app); });
}
