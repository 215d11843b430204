#pragma once
// The share request of the notice and the gallery: a capture of the whole
// stage with the catalogue's share subject and message, sent through the share
// sheet where the sharing service has one, else through its mail composer.
#include <functional>
#include <memory>

#include "platform/Texture.h"

class QuibboTexteObj;

namespace shareAnfrage {

// Whether the sharing service is there at all (the same answer for the app's life).
bool unterstuetzt();

// Captures the stage into `screenshot` (the screen holds it until its
// completion), then sends it. On the share-sheet path the completion is the
// service's share-sheet signal, which the screen hears through its
// subscription; on the mail path every result of the composer runs
// `onMailResult`.
void sendeAnfrage(const QuibboTexteObj* texte, std::shared_ptr<platform::ImageData>& screenshot,
                  std::function<void()> onMailResult);

}  // namespace shareAnfrage
