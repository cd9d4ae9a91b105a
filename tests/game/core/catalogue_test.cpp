/*
 * Checks how the catalogue of shop lists and level rows is turned from JSON into the parser's
 * static lists. A test either parses the shipped catalogue or edits the small valid document from
 * FlatLevelsCatalogue and hands its text to ParseDataFrom. Good input is judged by the lists it
 * fills, broken input by the exact message of the CatalogueError. The parsed data is static and
 * would outlive a test, so the fixture runs the process resets after each one.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/process_reset.hpp"
#include "game/core/JsonParserScript.hpp"
#include "tests/game/core/game_fixture.hpp"

using namespace petnook;
using nlohmann::json;

class CatalogueTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::ProcessReset::RunAll(); }
  static json Flat() { return json::parse(petnook::testing::FlatLevelsCatalogue()); }
  // Gives the message of a CatalogueError, or an empty string when the parse succeeds, so a case
  // that wrongly parses can't match its expected message. An exception of another type isn't
  // caught here and fails the test.
  static std::string ErrorOf(const json& doc) {
    try {
      JsonParserScript::ParseDataFrom(doc.dump());
    } catch (const CatalogueError& e) {
      return e.what();
    }
    return "";
  }
};

TEST_F(CatalogueTest, ShippedCatalogueHasEveryListAndEnoughLevels) {
  JsonParserScript::ParseData();
  ASSERT_TRUE(JsonParserScript::dataParsed);
  for (int i = 0; i < JsonParserScript::kListCount; ++i) {
    EXPECT_GE(JsonParserScript::List(i).size(), 4u) << JsonParserScript::kListKeys[i].room << " "
                                                    << JsonParserScript::kListKeys[i].category;
  }
  ASSERT_GE(JsonParserScript::levels.size(), 52u);  // row 0, 50 playable levels, the row after the last
  // A row's index must equal its level number: row 7 has to hold level 7.
  for (size_t i = 0; i < JsonParserScript::levels.size(); ++i) EXPECT_EQ(JsonParserScript::levels[i].level, static_cast<int>(i));
}

TEST_F(CatalogueTest, ItemsKeepTheirOrderAndPrices) {
  json doc = Flat();
  // The first item carries an unknown key, "extra", which the parser has to pass over. The second
  // has both a price and gems, and its gems must come through as 40 beside the price of 999.
  doc["kitchen"]["table"] = json::array({
      {{"title", "Coin table"}, {"levelUnlock", 2}, {"price", 250}, {"gems", 0}, {"altPrice", 7}, {"extra", "x"}},
      {{"title", "Gem table"}, {"levelUnlock", 9}, {"price", 999}, {"gems", 40}, {"altPrice", 60}},
  });
  // An empty list is valid: it gives an empty tub list, not an error.
  doc["wc"]["tub"] = json::array();
  JsonParserScript::ParseDataFrom(doc.dump());
  const auto& tables = JsonParserScript::kitchenTableList();
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[0].name, "Coin table");
  EXPECT_EQ(tables[0].price, 250);
  EXPECT_EQ(tables[0].gems, 0);
  EXPECT_EQ(tables[1].gems, 40);
  EXPECT_EQ(tables[1].levelUnlock, 9);
  EXPECT_EQ(tables[1].altPrice, 60);
  EXPECT_TRUE(JsonParserScript::wcTubList().empty());
}

// A message starts with "Items: " and then walks from the root to the bad value: keys in quotes,
// array positions bare and counted from 0, joined by " > ". The texts are compared whole, so a
// change of wording in the parser must be made here too.
TEST_F(CatalogueTest, BrokenShapeNamesTheKeyPath) {
  struct Case {
    std::function<void(json&)> breakIt;
    std::string message;
  };
  // Numbers are not converted: the text "12" and the fraction 1.5 both fail as integers. In a
  // level row, position 0 is the row's own number, 1 the experience needed, which must be at least
  // 1, and 2 the coins paid, which may be 0.
  const Case cases[] = {
      {[](json& d) { d["kitchen"]["table"][0]["price"] = "12"; },
       "Items: \"kitchen\" > \"table\" > 0 > \"price\": expected an integer"},
      {[](json& d) { d["kitchen"]["table"][0]["price"] = 1.5; },
       "Items: \"kitchen\" > \"table\" > 0 > \"price\": expected an integer"},
      {[](json& d) { d["wc"].erase("carpet"); }, "Items: \"wc\" > \"carpet\": missing"},
      {[](json& d) { d.erase("bed-room"); }, "Items: \"bed-room\": missing"},
      {[](json& d) { d["living-room"]["chair"][0].erase("altPrice"); },
       "Items: \"living-room\" > \"chair\" > 0 > \"altPrice\": missing"},
      {[](json& d) { d["Levels"][3][2] = nullptr; }, "Items: \"Levels\" > 3 > 2: expected an integer"},
      {[](json& d) { d["living-room"]["wall"][0]["title"] = 5; },
       "Items: \"living-room\" > \"wall\" > 0 > \"title\": expected a string"},
      // Values of the right type that no shop or level could work with.
      {[](json& d) { d["kitchen"]["table"][0]["price"] = -5; },
       "Items: \"kitchen\" > \"table\" > 0 > \"price\": expected at least 0, found -5"},
      {[](json& d) { d["wc"]["tub"][0]["gems"] = -1; }, "Items: \"wc\" > \"tub\" > 0 > \"gems\": expected at least 0, found -1"},
      {[](json& d) { d["bed-room"]["lamp"][0]["altPrice"] = -40; },
       "Items: \"bed-room\" > \"lamp\" > 0 > \"altPrice\": expected at least 0, found -40"},
      {[](json& d) { d["living-room"]["console"][0]["levelUnlock"] = -2; },
       "Items: \"living-room\" > \"console\" > 0 > \"levelUnlock\": expected at least 0, found -2"},
      {[](json& d) { d["Levels"] = json::array(); },
       "Items: \"Levels\": expected at least 3 rows (level 0, the starting level and the one after the last playable "
       "level), found 0"},
      {[](json& d) { d["Levels"] = json::array({json::array({0, 0, 0, 0})}); },
       "Items: \"Levels\": expected at least 3 rows (level 0, the starting level and the one after the last playable "
       "level), found 1"},
      {[](json& d) { d["Levels"][2][1] = 0; }, "Items: \"Levels\" > 2 > 1: expected at least 1, found 0"},
      {[](json& d) { d["Levels"][5][1] = -100; }, "Items: \"Levels\" > 5 > 1: expected at least 1, found -100"},
      {[](json& d) { d["Levels"][4][2] = -10; }, "Items: \"Levels\" > 4 > 2: expected at least 0, found -10"},
      {[](json& d) { d["Levels"][3][0] = 7; }, "Items: \"Levels\" > 3 > 0: expected the row's own number 3, found 7"},
  };
  for (const Case& c : cases) {
    // A fresh document for each case, so that the damage done by one doesn't reach the next.
    json doc = Flat();
    c.breakIt(doc);
    EXPECT_EQ(ErrorOf(doc), c.message);
    // A refused catalogue must not be marked as parsed.
    EXPECT_FALSE(JsonParserScript::dataParsed);
  }
}

TEST_F(CatalogueTest, LevelBeyondTheTableIsAClearError) {
  // Five rows are levels 0 to 4, so 4 is the last that can be asked for and 5 the first that
  // throws.
  JsonParserScript::ParseDataFrom(petnook::testing::FlatLevelsCatalogue(5));
  EXPECT_EQ(JsonParserScript::GetNextLevelRequirementsData(4).level, 4);
  EXPECT_THROW(JsonParserScript::GetNextLevelRequirementsData(5), CatalogueError);
}
