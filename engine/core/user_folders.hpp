#pragma once
// The player's own folders on a desktop, by the XDG rules: the home folder and the user directories
// (Pictures, ...) that xdg-user-dirs names in ~/.config/user-dirs.dirs.
#include <string>

namespace engine {

// The variable's value when it is an absolute path, else empty: the XDG rules ignore relative values.
std::string AbsoluteEnv(const char* name);
// $HOME, else the password database's entry; empty when neither is known.
std::string HomeFolder();
// The user directory of this XDG name ("PICTURES", "DOCUMENTS"): the environment's XDG_<NAME>_DIR when it
// is absolute, else the line of user-dirs.dirs, else `fallback` under the home folder. Empty without a home.
std::string UserDirectory(const std::string& xdgName, const std::string& fallback);

}  // namespace engine
