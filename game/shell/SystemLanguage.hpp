#pragma once
// The language of the system the game runs on, as the first choice of a new player: on a first start
// ever the system's language becomes the chosen one when the game ships it (stored as the settings menu
// stores a choice), and English stays otherwise. The desktop names it in its environment; a phone's host
// will name its locale the same way.
#include <optional>
#include <string>
#include <string_view>

namespace petnook {

// The shipped language of a locale name ("de_AT.UTF-8", "pt-BR", "fr"): its language part, when the
// settings menu offers it; none for "C", "POSIX", an empty name or a language not shipped.
std::optional<std::string> ShippedLanguageOf(std::string_view locale);

// The locale the desktop's environment gives messages: LC_ALL, else LC_MESSAGES, else LANG (the first
// that is set and not empty), as the C library reads them.
std::string DesktopMessagesLocale();

// Stores "UsedLanguage" = "local_" + the locale's shipped language and commits, unless a language is
// chosen already or the locale's language is not shipped. True when it chose one.
bool ChooseSystemLanguage(std::string_view locale);

}  // namespace petnook
