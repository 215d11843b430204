#include "KeepLoaded.h"

#include <dlfcn.h>
#include <link.h>

namespace sdl_test {

void keepLoadedLibrariesToTheEnd() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            // RTLD_NOLOAD only finds a library already loaded; RTLD_NODELETE keeps it.
            // The handle is never closed: that is the point.
            if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace sdl_test
