#pragma once

namespace sdl_test {

// Keeps every shared library now loaded in memory until the process ends, as a
// process that just exits would. A test that quits SDL's video unloads the GL
// driver; what the driver still pointed to then looks lost to LeakSanitizer, and
// its frames can't be named for a suppression. Call it once the GL renderer exists.
void keepLoadedLibrariesToTheEnd();

}  // namespace sdl_test
