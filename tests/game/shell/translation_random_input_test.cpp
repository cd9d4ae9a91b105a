// The translation parser under many generated inputs, judged by the same checks as the libFuzzer
// target: a short, repeatable stand-in for a fuzzing run in every build.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/translation_check.hpp"

namespace {

using petnook::fuzzing::CheckTranslationInput;

std::vector<std::string> seedFiles() {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(PETNOOK_FUZZ_SEEDS)) {
    std::ifstream in(e.path(), std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    out.push_back(ss.str());
  }
  return out;
}

// Pieces that steer inputs into the parser's branches far more often than random bytes would.
const std::vector<std::string> kPieces = {
    "msgid \"", "msgstr \"", "\"", "\n", "\n", "\n", "\r\n", "\r", "MEALS", "DRINKS", "Mahlzeiten",
    "msgid \"MEALS\"\n", "msgstr \"Repas\"\n", "\n\n", "\xEF\xBB\xBF", std::string(1, '\0'), "\\n", "é",
};

std::string generated(std::mt19937_64& rng) {
  std::string s;
  const int pieces = std::uniform_int_distribution<int>(0, 40)(rng);
  for (int i = 0; i < pieces; ++i) {
    if (rng() % 5 == 0) {
      s += static_cast<char>(rng() & 0xff);
    } else {
      s += kPieces[rng() % kPieces.size()];
    }
  }
  return s;
}

std::string mutated(const std::string& seed, std::mt19937_64& rng) {
  std::string s = seed;
  const int edits = std::uniform_int_distribution<int>(1, 8)(rng);
  for (int i = 0; i < edits && !s.empty(); ++i) {
    const size_t at = rng() % s.size();
    switch (rng() % 4) {
      case 0: s[at] = static_cast<char>(rng() & 0xff); break;
      case 1: s.erase(at, rng() % 16); break;
      case 2: s.insert(at, kPieces[rng() % kPieces.size()]); break;
      case 3: s.insert(at, s.substr(at, rng() % 64)); break;
    }
  }
  return s;
}

TEST(TranslationRandomInput, GeneratedAndMutatedInputsKeepEveryCheck) {
  const std::vector<std::string> seeds = seedFiles();
  ASSERT_FALSE(seeds.empty());
  std::mt19937_64 rng(20240611);
  int failures = 0;
  for (int i = 0; i < 30000 && failures < 5; ++i) {
    const std::string input = (i % 2) ? generated(rng) : mutated(seeds[rng() % seeds.size()], rng);
    const std::string failure = CheckTranslationInput(input);
    if (!failure.empty()) {
      ++failures;
      ADD_FAILURE() << failure << "\ninput (" << input.size() << " bytes): " << ::testing::PrintToString(input);
    }
  }
}

// Shapes whose cost grows with the square of their size if any line rewrites what came before it.
TEST(TranslationRandomInput, LargeInputsOfEveryShapeFinish) {
  std::string manyTextLines = "msgid \"MEALS\"\nmsgstr \"Mahlzeiten\"\n\n";
  for (int i = 0; i < 200000; ++i) manyTextLines += "a line of text\n";
  std::string manyEmptyLines = "msgid \"MEALS\"\nmsgstr \"Mahlzeiten\"\n\n" + std::string(500000, '\n');
  std::string manyEntries;
  for (int i = 0; i < 100000; ++i) manyEntries += "msgid \"k" + std::to_string(i) + "\"\nmsgstr \"v\"\n\n";
  std::string textBeforeAnyKey(200000, '\r');
  std::string oneLongLine = "msgid \"" + std::string(2'000'000, 'x') + "\"\n\n";

  for (const std::string* input : {&manyTextLines, &manyEmptyLines, &manyEntries, &textBeforeAnyKey, &oneLongLine})
    EXPECT_EQ(CheckTranslationInput(*input), "");
}

}  // namespace
