#pragma once
// The kitchen's catalogue (assets/Food.json): the food shop's lists, the mixer's ingredients, their
// pages and the recipes. Read and checked once per process at start; a broken entry throws
// CatalogueError with its key path, e.g.  Food: "fruits" > 2 > "price": expected an integer
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace petnook {

// The food lists in the order their counts are stored and the shelf shows them.
enum class FoodList { Deserts, Drinks, Fruits, FastFood, Meals, Vegetables, Potions, MixerFood };
constexpr int kFoodListCount = 8;

struct FoodListInfo {
  FoodList list;
  const char* key;     // in the catalogue
  const char* prefix;  // settings key of entry i: prefix + i
  const char* label;   // the category's title (a translation key); none for the potions and the mixer
  int32_t level;       // the level the category needs
};
extern const std::array<FoodListInfo, kFoodListCount> kFoodLists;
const FoodListInfo& InfoOf(FoodList list);

struct CatalogueFood {
  std::string name;
  std::string icon;  // picture under art/
  bool useMultipleInShop = false;
  int32_t price = 0, gems = 0, restores = 0;
};

struct Ingredient {
  std::string name;
  std::string icon;
};

struct Recipe {
  std::string meal;  // the mixer meal it makes (the recipe at index i makes mixer meal i)
  int32_t price = 0;
  std::vector<std::string> ingredients;  // three or four, all different
};

class FoodCatalogue {
 public:
  // The shop shows at most this many foods per category; the potions page has this many places.
  static constexpr int kShopSlots = 9;
  static constexpr int kPotionPlaces = 4;
  static constexpr int kIngredientsPerPage = 3;

  // Reads "Food" once per process; pictures are checked against the built art.
  static void Parse();
  // Checks and takes this text; `pictureExists` (when given) is asked for every picture.
  static void ParseFrom(const std::string& text, const std::function<bool(const std::string&)>& pictureExists = {});
  static bool parsed() { return parsed_; }

  static const std::vector<CatalogueFood>& List(FoodList list) { return lists_[static_cast<size_t>(list)]; }
  static const std::vector<Ingredient>& ingredients() { return ingredients_; }
  static const std::vector<std::vector<std::string>>& ingredientPages() { return pages_; }
  static const std::vector<Recipe>& recipes() { return recipes_; }
  static const Ingredient* FindIngredient(const std::string& name);

  static void Reset();

 private:
  static inline bool parsed_ = false;
  static inline std::array<std::vector<CatalogueFood>, kFoodListCount> lists_;
  static inline std::vector<Ingredient> ingredients_;
  static inline std::vector<std::vector<std::string>> pages_;
  static inline std::vector<Recipe> recipes_;
};

}  // namespace petnook
