// Files and folders written under a name that carries their writer's process id
// ("statistics.json.tmp-<pid>", "share-0001.partial-<pid>") are left behind when
// that writer is killed mid-write; these tell which ones may be removed.
#pragma once

#include <string>

namespace platform {

// Whether pidDigits (decimal digits only) name a writer that can no longer finish:
// a process that is gone, or this one (which has written nothing yet at start).
// Anything that isn't a plain process id counts as not gone.
bool writerIsGone(const std::string& pidDigits);

} // namespace platform
