// The kitchen's catalogue: the shipped file is whole, and every kind of broken entry is one message naming
// its key path (tests/scenes/loader_test.cpp sees it stop the start).
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/resources.hpp"
#include "game/core/JsonParserScript.hpp"
#include "game/kitchen/FoodCatalogue.hpp"
#include "tests/support/harness.hpp"

using namespace petnook;
using nlohmann::json;

namespace {
// Feeds the food catalogue's parser the shipped JSON and copies of it spoiled in one spot, and
// compares the exact error text. Shipped reads a fresh document, a case changes it, and ErrorOf
// turns the thrown CatalogueError into a string. The harness is made first in each test, before
// any resource is loaded. One test also passes ParseFrom a function that decides which pictures
// exist.
json Shipped() {
  auto text = engine::Resources::LoadText("Food");
  return text ? json::parse(*text) : json();
}

// An empty result means the parser accepted the document, so a broken case that slips through
// fails its comparison. Exceptions of other types are not caught and fail the test themselves.
std::string ErrorOf(const json& doc) {
  try {
    FoodCatalogue::ParseFrom(doc.dump());
  } catch (const CatalogueError& e) {
    return e.what();
  }
  return "";
}
}  // namespace

TEST(FoodCatalogueTest, TheShippedCatalogueIsWholeWithAPictureForEveryEntry) {
  testing_support::Harness harness;
  FoodCatalogue::Parse();
  ASSERT_TRUE(FoodCatalogue::parsed());
  for (const FoodListInfo& info : kFoodLists) {
    const auto& list = FoodCatalogue::List(info.list);
    if (info.label) {
      EXPECT_GE(list.size(), 6u) << info.key;
      // Every category has a coin food, a gem food and a video food.
      auto has = [&](const std::function<bool(const CatalogueFood&)>& p) { return std::any_of(list.begin(), list.end(), p); };
      // The price alone nearly tells the kinds apart: 1 or more is paid in coins, -1 is a video
      // food, and 0 needs a gem price of at least 1 to count as a gem food.
      EXPECT_TRUE(has([](auto& f) { return f.price >= 1; })) << info.key;
      EXPECT_TRUE(has([](auto& f) { return f.price == 0 && f.gems >= 1; })) << info.key;
      EXPECT_TRUE(has([](auto& f) { return f.price == -1; })) << info.key;
    }
  }
  // Recipes and mixer meals are paired by position, recipe 3 making meal 3, so the two lists must
  // be equally long.
  EXPECT_EQ(FoodCatalogue::recipes().size(), FoodCatalogue::List(FoodList::MixerFood).size());
  bool three = false, four = false;
  for (const Recipe& r : FoodCatalogue::recipes()) (r.ingredients.size() == 3 ? three : four) = true;
  EXPECT_TRUE(three && four);
}

TEST(FoodCatalogueTest, ABrokenEntryNamesItsKeyPath) {
  testing_support::Harness harness;
  struct Case {
    std::function<void(json&)> breakIt;
    std::string message;
  };
  // Indexes in the messages count from zero, so spoiling the third fruit's price names "fruits" >
  // 2 > "price". Several cases lean on the shipped order, such as the Hunger Potion at 2 and the
  // Omelette at meal 3; reordering the file means changing them too.
  const Case cases[] = {
      {[](json& d) { d["fruits"][2]["price"] = "ten"; }, R"(Food: "fruits" > 2 > "price": expected an integer)"},
      {[](json& d) { d["drinks"][1].erase("restores"); }, R"(Food: "drinks" > 1 > "restores": missing)"},
      {[](json& d) { d["meals"][0]["price"] = -2; }, R"(Food: "meals" > 0 > "price": expected an integer from -1 up)"},
      {[](json& d) { d["fruits"][0]["gems"] = 2; }, R"(Food: "fruits" > 0 > "gems": an entry with a coin price has no gem price)"},
      {[](json& d) { d["deserts"][0]["useMultipleInShop"] = 1; }, R"(Food: "deserts" > 0 > "useMultipleInShop": expected true or false)"},
      {[](json& d) { d["vegetables"][3]["Name"] = "Apple"; },
       R"(Food: "vegetables" > 3 > "Name": the name "Apple" is used by another food)"},
      {[](json& d) { d["potions"][2]["Name"] = "Sleepy Potion"; }, R"(Food: "potions" > 2 > "Name": entry 2 is the "Hunger Potion")"},
      {[](json& d) { d["fastFood"][0]["Name"] = "Burger Potion"; },
       R"(Food: "fastFood" > 0 > "Name": only potions have names ending in "Potion")"},
      {[](json& d) { d["recipes"][1]["ingredients"][2] = "Tomato"; }, R"(Food: "recipes" > 1 > "ingredients" > 2: "Tomato" is in this recipe twice)"},
      {[](json& d) { d["recipes"][0]["ingredients"].erase(0); }, R"(Food: "recipes" > 0 > "ingredients": a recipe has three or four ingredients)"},
      {[](json& d) { d["recipes"][3]["meal"] = "Pancakes"; },
       R"(Food: "recipes" > 3 > "meal": recipe 3 makes mixer meal 3, "Omelette")"},
      {[](json& d) { d["ingredientPages"].erase(3); },
       R"(Food: "ingredientPages": the pages are shown two at a time: expected an even number of pages)"},
      {[](json& d) { d["ingredients"][1]["Name"] = "Eggs"; }, R"(Food: "ingredients" > 1 > "Name": "Eggs" and "Egg" are too alike: one contains the other)"},
      {[](json& d) { d.erase("mixerFood"); }, R"(Food: "mixerFood": missing)"},
  };
  for (const Case& c : cases) {
    // Read anew for each case, so that one case's damage cannot hide another's message.
    json doc = Shipped();
    c.breakIt(doc);
    EXPECT_EQ(ErrorOf(doc), c.message);
  }
  EXPECT_EQ(ErrorOf(json::array()), "Food: expected an object");
  try {
    FoodCatalogue::ParseFrom("{ not json");
    FAIL();
  } catch (const CatalogueError& e) {
    EXPECT_STREQ(e.what(), "Food: not valid JSON");
  }
}

TEST(FoodCatalogueTest, AMissingPictureIsABrokenEntry) {
  testing_support::Harness harness;
  json doc = Shipped();
  doc["drinks"][4]["icon"] = "food/no_such_cocoa";
  try {
    // The function gets the icon as the entry spells it, without the "art/" that the message adds.
    // It denies only the changed icon, so no other entry can be the one reported.
    FoodCatalogue::ParseFrom(doc.dump(), [](const std::string& icon) { return icon != "food/no_such_cocoa"; });
    FAIL();
  } catch (const CatalogueError& e) {
    EXPECT_STREQ(e.what(), R"(Food: "drinks" > 4 > "icon": no picture art/food/no_such_cocoa)");
  }
}
