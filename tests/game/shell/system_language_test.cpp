// A new player's language from the system: the language part of a locale name, the environment's order of
// precedence, and the choice stored once, never over the player's own.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/store/settings_store.hpp"
#include "game/shell/SystemLanguage.hpp"

using namespace petnook;
using engine::SettingsStore;

namespace {

TEST(SystemLanguage, ALocaleNamesAShippedLanguageOrNone) {
  struct Case {
    const char* locale;
    const char* language;  // null: none
  };
  // Region, encoding and modifier are dropped and case is ignored, so "EN_GB.utf8" gives "en". The
  // whole language part must match: "deu" gives none although it begins with "de".
  for (const Case& c : {Case{"de_DE.UTF-8", "de"}, Case{"fr", "fr"}, Case{"pt_BR", "pt"}, Case{"es-MX", "es"},
                        Case{"it_IT@euro", "it"}, Case{"EN_GB.utf8", "en"}, Case{"C", nullptr}, Case{"C.UTF-8", nullptr},
                        Case{"POSIX", nullptr}, Case{"", nullptr}, Case{"ja_JP.UTF-8", nullptr}, Case{"deu", nullptr}}) {
    const std::optional<std::string> got = ShippedLanguageOf(c.locale);
    // A std::string must not be built from a null pointer, so the null cases compare with nullopt
    // instead.
    if (c.language) EXPECT_EQ(got, std::optional<std::string>(c.language)) << c.locale;
    else EXPECT_EQ(got, std::nullopt) << c.locale;
  }
}

TEST(SystemLanguage, LcAllComesFirstThenLcMessagesThenLang) {
  setenv("LANG", "it_IT.UTF-8", 1);
  // Set but empty counts as not set, so LANG still decides.
  setenv("LC_MESSAGES", "", 1);
  unsetenv("LC_ALL");
  EXPECT_EQ(DesktopMessagesLocale(), "it_IT.UTF-8");
  setenv("LC_MESSAGES", "es_ES.UTF-8", 1);
  EXPECT_EQ(DesktopMessagesLocale(), "es_ES.UTF-8");
  // "C" wins although it names no language: the lookup returns the raw value and does not fall
  // through to the Spanish one.
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(DesktopMessagesLocale(), "C");
  // The environment belongs to the whole process, so clearing it keeps these values from later
  // tests and also sets up the last case, where nothing is set.
  for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(v);
  EXPECT_EQ(DesktopMessagesLocale(), "");
}

TEST(SystemLanguage, TheChoiceIsStoredOnceAndNeverOverThePlayers) {
  SettingsStore::Open(engine::OpenMemoryBackend("system_language"));
  SettingsStore::DeleteAll();
  // No Japanese is shipped, so nothing is stored and the next call can still choose.
  EXPECT_FALSE(ChooseSystemLanguage("ja_JP.UTF-8"));
  EXPECT_FALSE(SettingsStore::HasKey("UsedLanguage"));  // English as before
  EXPECT_TRUE(ChooseSystemLanguage("de_CH.UTF-8"));
  EXPECT_EQ(SettingsStore::GetString("UsedLanguage"), "local_de");
  // French is shipped too, but a stored choice makes the call return false and change nothing.
  EXPECT_FALSE(ChooseSystemLanguage("fr_FR.UTF-8"));
  EXPECT_EQ(SettingsStore::GetString("UsedLanguage"), "local_de");
  // Committed: a crash right after keeps it.
  bool found = false;
  // A second backend under the same name reads past the SettingsStore that is still open, so a
  // value held only in its memory would leave found false.
  for (auto& [k, v] : engine::OpenMemoryBackend("system_language")->LoadAll())
    if (k == "UsedLanguage") found = std::get<std::string>(v) == "local_de";
  EXPECT_TRUE(found);
  SettingsStore::Close();
}

}  // namespace
