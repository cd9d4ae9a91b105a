/*
 * Turns a locale name into a stored first choice of language, matching its lower-cased letters
 * against the ids the settings menu offers. Nothing is loaded here: TextManager::Awake reads the
 * stored key, so the choice has to be made before that to show in the same start.
 */
#include "game/shell/SystemLanguage.hpp"

#include <cctype>
#include <cstdlib>

#include "engine/core/log.hpp"
#include "engine/store/settings_store.hpp"
#include "game/shell/TextManager.hpp"

namespace petnook {

std::optional<std::string> ShippedLanguageOf(std::string_view locale) {
  // The language is the letters before the territory, the codeset and the modifier ("de" of "de_AT.UTF-8@euro").
  std::string language;
  for (char c : locale) {
    // The cast matters: a negative char passed to isalpha is undefined behaviour.
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  for (const TextManager::LanguageChoice& offered : TextManager::OfferedLanguages())
    if (language == offered.id) return language;
  return std::nullopt;
}

std::string DesktopMessagesLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return value;
  return {};
}

bool ChooseSystemLanguage(std::string_view locale) {
  // The key's presence decides, so a player's stored English is kept too.
  if (engine::SettingsStore::HasKey("UsedLanguage")) return false;
  const std::optional<std::string> language = ShippedLanguageOf(locale);
  if (!language) return false;
  engine::SettingsStore::SetString("UsedLanguage", "local_" + *language);
  engine::SettingsStore::Save();
  engine::Debug::Log("First start: the system's language (" + std::string(locale) + ") is the game's");
  return true;
}

}  // namespace petnook
