/*
 * Checks what adding a TextManager to a scene does with the language name stored under
 * "UsedLanguage". Each test stores a name or none, StartScene adds the component, and the static
 * flag, table and GetText are read straight afterwards. The German file is loaded at startup,
 * while English, an empty name, no name or a name without a file leave no table, so keys are
 * shown.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/store/settings_store.hpp"
#include "game/shell/TextManager.hpp"
#include "tests/game/shell/language_fixture.hpp"

using petnook::TextManager;

namespace {

class Startup : public LanguageScene {
 protected:
  void SetUp() override {
    // Must come first: it creates the Languages folder that Write needs, since an ofstream creates
    // no folders.
    LanguageScene::SetUp();
    // An English file that differs from the keys shows whether it was read.
    Write("local_en", "msgid \"MEALS\"\nmsgstr \"Meals (en file)\"\n\n");
    Write("local_de", "msgid \"MEALS\"\nmsgstr \"Mahlzeiten\"\n\n");
  }
  void StartScene() { engine::GameObject::Create("TextManager")->AddComponent<TextManager>(); }
};

struct NoTableCase {
  const char* name;
  std::optional<std::string> usedLanguage;
};

class StartupWithoutTable : public Startup, public ::testing::WithParamInterface<NoTableCase> {};

TEST_P(StartupWithoutTable, ReadsNoFileAndShowsKeys) {
  if (GetParam().usedLanguage) engine::SettingsStore::SetString("UsedLanguage", *GetParam().usedLanguage);
  TextManager::setLng = true;  // left over from an earlier visit to the scene
  StartScene();
  EXPECT_FALSE(TextManager::setLng);
  EXPECT_FALSE(TextManager::textTable.has_value());
  EXPECT_EQ(TextManager::GetText("MEALS"), "MEALS");
}

INSTANTIATE_TEST_SUITE_P(Choices, StartupWithoutTable,
                         ::testing::Values(NoTableCase{"Absent", std::nullopt}, NoTableCase{"Empty", ""},
                                           NoTableCase{"English", "local_en"},
                                           NoTableCase{"NoSuchFile", "local_zz"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Startup, StoredLanguageIsLoaded) {
  engine::SettingsStore::SetString("UsedLanguage", "local_de");
  StartScene();
  EXPECT_TRUE(TextManager::setLng);
  EXPECT_EQ(TextManager::GetText("MEALS"), "Mahlzeiten");
}

TEST_F(Startup, ChoosingEnglishLaterReadsItsFile) {
  engine::SettingsStore::SetString("UsedLanguage", "local_de");
  StartScene();
  // Startup passes over local_en, but an explicit choice reads it, so the text now comes from the
  // English file instead of the key.
  TextManager::SetLanguage("local_en");
  EXPECT_TRUE(TextManager::setLng);
  EXPECT_EQ(TextManager::GetText("MEALS"), "Meals (en file)");
}

TEST_F(Startup, StoredLanguageSurvivesARestart) {
  engine::SettingsStore::SetString("UsedLanguage", "local_de");
  engine::SettingsStore::Save();
  StartScene();
  // The restart clears the static flag and table, so the German text at the end can only come from
  // a second load, led by the name saved above.
  harness->Restart();
  EXPECT_FALSE(TextManager::setLng);
  EXPECT_FALSE(TextManager::textTable.has_value());
  LoadScene();
  StartScene();
  EXPECT_TRUE(TextManager::setLng);
  EXPECT_EQ(TextManager::GetText("MEALS"), "Mahlzeiten");
}

}  // namespace
