#pragma once
// Opens web addresses and folders with the desktop's own opener, xdg-open. The address is handed to it as
// one argument of a directly started program, never through a shell, and only addresses of the kinds below
// are handed over at all, so an address from outside (an ad's click target) can open a page but never
// change what is run.
#include <string>
#include <string_view>
#include <vector>

namespace petnook::desktop {

// http, https, mailto and file addresses written with printable ASCII and no spaces (they are percent-
// encoded in a well-formed address); nothing that xdg-open could read as one of its options.
bool IsOpenableUrl(std::string_view url);

// Starts `xdg-open url` without waiting for it. False, with the reason in `error`, when the address is not
// openable or the opener could not be started (xdg-utils missing).
bool OpenWithSystem(const std::string& url, std::string* error = nullptr);

// Collects finished openers, so none is left behind as a zombie; called once a frame. Returns why the
// ones that failed did (xdg-open finds no browser on a bare machine), one text each.
std::vector<std::string> ReapOpeners();

}  // namespace petnook::desktop
