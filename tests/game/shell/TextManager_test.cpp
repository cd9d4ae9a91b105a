/*
 * Pins down how TextManager turns msgid and msgstr lines into a table, and how the flag setLng and
 * that table change from load to load. The parameterised test writes each text as local_xx, loads
 * it and compares flag, shown texts and log with the case. The other tests mostly chain calls,
 * because flag and table are static and carry over: a missing file, an empty name and a file that
 * stops part-way after a good one each leave a different mix of the two.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"
#include "game/shell/TextManager.hpp"
#include "tests/game/shell/language_fixture.hpp"

using petnook::TextManager;

namespace {

// In shows, a value equal to its key means that GetText found no entry or an empty translation.
// The expected loads holds only when no language was on before.
struct FileCase {
  const char* name;
  const char* text;
  bool loads;     // a fresh SetLanguage turns the language on
  int stopLine;   // line named in the log when the file breaks the rules; 0 when it does not
  std::vector<std::pair<std::string, std::string>> shows;  // GetText(key) afterwards
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

const FileCase kCases[] = {
    {"EntriesSeparatedByEmptyLinesWithFinalEmptyLine",
     "msgid \"MEALS\"\nmsgstr \"Mahlzeiten\"\n\nmsgid \"DRINKS\"\nmsgstr \"Getränke\"\n\n", true, 0,
     {{"MEALS", "Mahlzeiten"}, {"DRINKS", "Getränke"}}},
    {"WindowsAndOldMacLineEnds",
     "msgid \"MEALS\"\r\nmsgstr \"Mahlzeiten\"\r\n\r\nmsgid \"DRINKS\"\rmsgstr \"Getränke\"\r\r", true, 0,
     {{"MEALS", "Mahlzeiten"}, {"DRINKS", "Getränke"}}},
    {"NoFinalEmptyLineLosesLastEntry",
     "msgid \"MEALS\"\nmsgstr \"Mahlzeiten\"\n\nmsgid \"DRINKS\"\nmsgstr \"Getränke\"\n", true, 0,
     {{"MEALS", "Mahlzeiten"}, {"DRINKS", "DRINKS"}}},
    {"NoLineBreakAtAllAfterLastEntry",
     "msgid \"MEALS\"\nmsgstr \"Mahlzeiten\"\n\nmsgid \"DRINKS\"\nmsgstr \"Getränke\"", true, 0,
     {{"MEALS", "Mahlzeiten"}, {"DRINKS", "DRINKS"}}},
    {"TwoEmptyLinesEmptyTheTranslation",
     "msgid \"MEALS\"\nmsgstr \"Mahlzeiten\"\n\n\nmsgid \"DRINKS\"\nmsgstr \"Getränke\"\n\n", true, 0,
     {{"MEALS", "MEALS"}, {"DRINKS", "Getränke"}}},
    {"TwoLinesAfterSeparatorReplaceTranslation",
     "msgid \"MEALS\"\nmsgstr \"Mahlzeiten\"\n\nGerichte\nund Menüs\nmsgid \"DRINKS\"\nmsgstr \"Getränke\"\n\n", true, 0,
     {{"MEALS", "Gerichte\nund Menüs"}, {"DRINKS", "Getränke"}}},
    {"EmptyLineAfterAppendedLinesStaysInTranslation",
     "msgid \"MEALS\"\nmsgstr \"Mahlzeiten\"\n\nGerichte\n\nmsgid \"DRINKS\"\nmsgstr \"Getränke\"\n\n", true, 0,
     {{"MEALS", "Gerichte\n"}, {"DRINKS", "Getränke"}}},
    {"MsgidRightAfterMsgstrDropsEarlierEntry",
     "msgid \"MEALS\"\nmsgstr \"Mahlzeiten\"\nmsgid \"DRINKS\"\nmsgstr \"Getränke\"\n\n", true, 0,
     {{"MEALS", "MEALS"}, {"DRINKS", "Getränke"}}},
    {"EmptyTranslationShowsKey",
     "msgid \"MEALS\"\nmsgstr \"\"\n\nmsgid \"DRINKS\"\nmsgstr \"Getränke\"\n\n", true, 0,
     {{"MEALS", "MEALS"}, {"DRINKS", "Getränke"}}},
    {"QuotesAndBackslashesTakenAsTheyStand",
     "msgid \"Say \\\"hi\\\"\\n\"\nmsgstr \"Sag \"hallo\"\\n\"\n\n", true, 0,
     {{"Say \\\"hi\\\"\\n", "Sag \"hallo\"\\n"}}},
    {"LastCharacterIsCutWhateverItIs",
     "msgid \"MEALS\" \nmsgstr \"Mahlzeiten\"\n\n", true, 0,
     {{"MEALS", "MEALS"}, {"MEALS\"", "Mahlzeiten"}}},
    {"KeysAreCaseSensitive",
     "msgid \"MEALS\"\nmsgstr \"Mahlzeiten\"\n\n", true, 0,
     {{"Meals", "Meals"}, {"MEALS", "Mahlzeiten"}}},
    {"EmptyFileLoadsEmptyTable", "", true, 0, {{"MEALS", "MEALS"}}},
    {"DuplicateKeyStopsAtItsSeparatingLine",
     "msgid \"MEALS\"\nmsgstr \"Mahlzeiten\"\n\nmsgid \"DRINKS\"\nmsgstr \"Getränke\"\n\n"
     "msgid \"MEALS\"\nmsgstr \"Essen\"\n\nmsgid \"FRUITS\"\nmsgstr \"Obst\"\n\n",
     false, 9, {{"MEALS", "Mahlzeiten"}, {"DRINKS", "Getränke"}, {"FRUITS", "FRUITS"}}},
    // A text line before the msgstr is the entry's translation already, so adding it at the
    // separating line finds the key taken.
    {"TextLineBetweenMsgidAndMsgstrStopsAsDuplicate",
     "msgid \"MEALS\"\n# note\nmsgstr \"Mahlzeiten\"\n\n", false, 4, {{"MEALS", "# note"}}},
    {"MsgidEndingAtOpeningQuoteStops",
     "msgid \"MEALS\"\nmsgstr \"Mahlzeiten\"\n\nmsgid \"\nmsgstr \"Getränke\"\n\n", false, 4,
     {{"MEALS", "Mahlzeiten"}, {"DRINKS", "DRINKS"}}},
    {"MsgstrEndingAtOpeningQuoteStops",
     "msgid \"MEALS\"\nmsgstr \"Mahlzeiten\"\n\nmsgid \"DRINKS\"\nmsgstr \"\n\n", false, 5,
     {{"MEALS", "Mahlzeiten"}, {"DRINKS", "DRINKS"}}},
    {"StopKeepsTextLinesWrittenBeforeIt",
     "msgid \"MEALS\"\nmsgstr \"Mahlzeiten\"\n\nEssen\nmsgid \"\n", false, 5, {{"MEALS", "Essen"}}},
};

class FileRules : public LanguageFiles, public ::testing::WithParamInterface<FileCase> {};

TEST_P(FileRules, LoadsAsTheRulesRead) {
  const FileCase& c = GetParam();
  Write("local_xx", c.text);
  TextManager::SetLanguage("local_xx");

  // The fixture's Reset left the flag off, so a file that stops part-way leaves it off here. The
  // table exists even then, with whatever was read before the stop.
  EXPECT_EQ(TextManager::setLng, c.loads);
  ASSERT_TRUE(TextManager::textTable.has_value());
  for (const auto& [key, shown] : c.shows) EXPECT_EQ(TextManager::GetText(key), shown) << "key: " << key;
  if (c.stopLine) {
    EXPECT_EQ(engine::Debug::Count("TextManager: Languages/local_xx line " + std::to_string(c.stopLine) + ": "), 1)
        << (engine::Debug::Lines().empty() ? "nothing logged" : engine::Debug::Lines().back());
  }
  EXPECT_EQ(engine::Debug::Lines().size(), c.stopLine ? 1u : 0u);
}

// Googletest needs these names to be unique and free of spaces and punctuation; they also become
// part of the scratch folder's name.
INSTANTIATE_TEST_SUITE_P(Cases, FileRules, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LanguageFiles, NothingLoadedGivesKeysBack) {
  EXPECT_FALSE(TextManager::textTable.has_value());
  EXPECT_EQ(TextManager::GetText("MEALS"), "MEALS");
  EXPECT_EQ(TextManager::GetText(""), "");
}

TEST_F(LanguageFiles, MissingFileKeepsPreviousTableButTurnsLanguageOff) {
  Write("local_de", "msgid \"MEALS\"\nmsgstr \"Mahlzeiten\"\n\n");
  TextManager::SetLanguage("local_de");
  ASSERT_TRUE(TextManager::setLng);

  TextManager::SetLanguage("local_zz");
  // Only the flag reacts to a file that isn't there; the German table stays and GetText still
  // serves it.
  EXPECT_FALSE(TextManager::setLng);
  EXPECT_EQ(TextManager::GetText("MEALS"), "Mahlzeiten");
  // From inside Languages this path leads back to the German file written above, yet the load is
  // expected to fail.
  EXPECT_FALSE(TextManager::LoadLanguage("../Languages/local_de"));
}

TEST_F(LanguageFiles, NoFileNameDropsTable) {
  Write("local_de", "msgid \"MEALS\"\nmsgstr \"Mahlzeiten\"\n\n");
  TextManager::SetLanguage("local_de");
  // Unlike a name without a file, an empty name discards the table as well.
  TextManager::SetLanguage("");
  EXPECT_FALSE(TextManager::setLng);
  EXPECT_FALSE(TextManager::textTable.has_value());
  EXPECT_EQ(TextManager::GetText("MEALS"), "MEALS");
}

TEST_F(LanguageFiles, EachLoadStartsFromAnEmptyTable) {
  Write("local_de", "msgid \"MEALS\"\nmsgstr \"Mahlzeiten\"\n\nmsgid \"DRINKS\"\nmsgstr \"Getränke\"\n\n");
  Write("local_fr", "msgid \"MEALS\"\nmsgstr \"Repas\"\n\n");
  ASSERT_TRUE(TextManager::LoadLanguage("local_de"));
  // The second load replaces the table instead of merging into it, so DRINKS, which only local_de
  // translates, falls back to its key.
  ASSERT_TRUE(TextManager::LoadLanguage("local_fr"));
  EXPECT_EQ(TextManager::GetText("MEALS"), "Repas");
  EXPECT_EQ(TextManager::GetText("DRINKS"), "DRINKS");
}

TEST_F(LanguageFiles, BrokenFileAfterAGoodOneKeepsLanguageOnWithItsOwnEarlyEntries) {
  Write("local_de", "msgid \"MEALS\"\nmsgstr \"Mahlzeiten\"\n\nmsgid \"DRINKS\"\nmsgstr \"Getränke\"\n\n");
  Write("local_fr", "msgid \"MEALS\"\nmsgstr \"Repas\"\n\nmsgid \"MEALS\"\nmsgstr \"Plats\"\n\n");
  TextManager::SetLanguage("local_de");
  TextManager::SetLanguage("local_fr");
  EXPECT_TRUE(TextManager::setLng);
  EXPECT_EQ(TextManager::GetText("MEALS"), "Repas");
  EXPECT_EQ(TextManager::GetText("DRINKS"), "DRINKS");
  EXPECT_FALSE(TextManager::LoadLanguage("local_fr"));
  // One line comes from SetLanguage and one from the direct LoadLanguage: the failed file is read
  // and reported again on each attempt.
  EXPECT_EQ(engine::Debug::Count("Languages/local_fr line 6: the key \"MEALS\" is stored twice"), 2);
}

TEST_F(LanguageFiles, ByteOrderMarkIsNotPartOfTheFirstKey) {
  // The three leading bytes are the UTF-8 byte order mark. The last hex escape ends at the m
  // because that is no hex digit; text starting with a to f would be swallowed by it.
  Write("local_de", "\xEF\xBB\xBFmsgid \"MEALS\"\nmsgstr \"Mahlzeiten\"\n\n");
  ASSERT_TRUE(TextManager::LoadLanguage("local_de"));
  EXPECT_EQ(TextManager::GetText("MEALS"), "Mahlzeiten");
}

TEST_F(LanguageFiles, ResetEndsTheLanguage) {
  Write("local_de", "msgid \"MEALS\"\nmsgstr \"Mahlzeiten\"\n\n");
  TextManager::SetLanguage("local_de");
  TextManager::Reset();
  EXPECT_FALSE(TextManager::setLng);
  EXPECT_EQ(TextManager::GetText("MEALS"), "MEALS");
}

}  // namespace
