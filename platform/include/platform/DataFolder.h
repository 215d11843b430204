#pragma once
// Where a desktop keeps the game's saved data.
#include <functional>
#include <string>

namespace platform {

// The data folder by the XDG base-directory rules, as "<base>/<org>/<app>/":
// the base is $XDG_DATA_HOME when that is an absolute path (empty or relative
// counts as unset), else "<home>/.local/share", where home is $HOME when that is
// an absolute path, else the home of the user's account (`accountHome`, "" when
// there is none). `getenv` reads one variable (nullptr: not set). Empty when no
// home is found. `note` says, for the log, which setting was passed over and why
// ("" when none was).
std::string xdgDataFolder(const std::function<const char*(const char*)>& getenv,
                          const std::function<std::string()>& accountHome, const std::string& org,
                          const std::string& app, std::string& note);

// The home folder of the account this process runs as ("" when it has none).
std::string accountHomeFolder();

// Makes the folder and the missing ones above it, each readable by its owner only
// (as a data folder should be); false with `why` when it could not.
bool makePrivateFolders(const std::string& path, std::string& why);

} // namespace platform
