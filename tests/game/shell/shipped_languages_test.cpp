// The translation files the game ships: each offered language loads, covers every text that labels and
// the food shop translate, and really translates.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "game/shell/TextManager.hpp"

using petnook::TextManager;

namespace {

class ShippedLanguages : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::Reset();
    engine::Debug::SetEchoToStderr(false);
    engine::Debug::ClearLines();
    TextManager::Reset();
    ASSERT_TRUE(TextManager::LoadLanguage("local_en")) << "the English file lists every key";
    english = *TextManager::textTable;
  }
  void TearDown() override {
    TextManager::Reset();
    engine::Debug::SetEchoToStderr(true);
  }
  TextManager::Table english;
};

TEST_F(ShippedLanguages, EnglishMapsEveryKeyToItselfAndHoldsTheShopCategories) {
  for (const auto& [key, text] : english) EXPECT_EQ(key, text);
  for (const char* category : {"DESSERTS", "DRINKS", "FAST FOOD", "FRUITS", "MEALS", "VEGETABLES"})
    EXPECT_TRUE(english.contains(category)) << category;
}

TEST_F(ShippedLanguages, EveryOfferedLanguageTranslatesEveryKey) {
  ASSERT_GE(TextManager::OfferedLanguages().size(), 5u);
  for (const auto& lang : TextManager::OfferedLanguages()) {
    const std::string file = std::string("local_") + lang.id;
    if (file == "local_en") continue;
    SCOPED_TRACE(file);
    ASSERT_TRUE(TextManager::LoadLanguage(file));
    const TextManager::Table& table = *TextManager::textTable;
    EXPECT_EQ(table.size(), english.size());
    size_t same = 0;
    for (const auto& [key, _] : english) {
      auto it = table.find(key);
      ASSERT_NE(it, table.end()) << "missing: " << key;
      EXPECT_FALSE(it->second.empty()) << key;
      EXPECT_EQ(it->second.find('\n'), std::string::npos) << key;
      if (it->second == key) ++same;
    }
    // Words like "OK" or "TUTORIAL" may stay as they are, but a file that mostly repeats the English
    // was copied, not translated.
    EXPECT_LT(same * 5, english.size()) << same << " texts left in English";
  }
  EXPECT_TRUE(engine::Debug::Lines().empty());
}

}  // namespace
