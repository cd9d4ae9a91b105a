/*
 * Reads the kitchen's catalogue from JSON and checks it on the way, so that its users can rely on
 * the counts, names and order. ParseFrom wraps the document in a Spot, and the read functions walk
 * down from it, each step lengthening the path that a CatalogueError reports at the first fault.
 * Ingredients are read before the pages and recipes that name them, and the food lists before the
 * recipes that make the mixer meals. The results reach the shared static members only after
 * everything has passed.
 */
#include "game/kitchen/FoodCatalogue.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/process_reset.hpp"
#include "engine/core/resources.hpp"
#include "game/core/JsonParserScript.hpp"
#include "game/kitchen/Food.hpp"

namespace petnook {
using json = nlohmann::json;

// The rows must stand in the order of the FoodList values, because InfoOf uses the value as an
// index. A null label marks a list that readList does not hold to the shop's slot limit.
const std::array<FoodListInfo, kFoodListCount> kFoodLists = {{
    {FoodList::Deserts, "deserts", "Desert", "DESSERTS", 15},
    {FoodList::Drinks, "drinks", "Drinks", "DRINKS", 27},
    {FoodList::Fruits, "fruits", "Fruits", "FRUITS", 0},
    {FoodList::FastFood, "fastFood", "FastFood", "FAST FOOD", 9},
    {FoodList::Meals, "meals", "Meals", "MEALS", 19},
    {FoodList::Vegetables, "vegetables", "Vegetables", "VEGETABLES", 0},
    {FoodList::Potions, "potions", "Potions", nullptr, 0},
    {FoodList::MixerFood, "mixerFood", "MixerFood", nullptr, 0},
}};

const FoodListInfo& InfoOf(FoodList list) { return kFoodLists[static_cast<size_t>(list)]; }

namespace {

// Where in the document a value sits; a failure names it:  Food: "recipes" > 3 > "ingredients" > 1
class Spot {
 public:
  Spot(const json& value, std::string path) : value_(value), path_(std::move(path)) {}

  const json& value() const { return value_; }
  [[noreturn]] void Fail(const std::string& what) const {
    // The root path already ends in a colon and gets only a space, "Food: expected an object"; a
    // deeper one gets its own colon, as in Food: "fruits" > 2: expected an object.
    throw CatalogueError(path_ + (path_.back() == ':' ? " " : ": ") + what);
  }

  Spot Key(const std::string& key) const {
    if (!value_.is_object()) Fail("expected an object");
    auto it = value_.find(key);
    const std::string path = path_ + (path_.back() == ':' ? " \"" : " > \"") + key + "\"";
    // Reported under the missing key's own path, not its parent's, so the message says what to
    // add.
    if (it == value_.end()) throw CatalogueError(path + ": missing");
    return {*it, path};
  }
  // Makes no check of its own: call Array first, which proves the value is an array, and keep i
  // below the count it returns.
  Spot Index(size_t i) const { return {value_[i], path_ + (path_.back() == ':' ? " " : " > ") + std::to_string(i)}; }

  size_t Array(size_t least = 0) const {
    if (!value_.is_array()) Fail("expected an array");
    if (value_.size() < least) Fail("expected at least " + std::to_string(least) + " entries");
    return value_.size();
  }
  std::string Text() const {
    if (!value_.is_string() || value_.get<std::string>().empty()) Fail("expected a text that is not empty");
    return value_.get<std::string>();
  }
  int32_t Integer(int64_t least, int64_t most = INT32_MAX) const {
    // A number written as 5.0 is a float to the JSON library and is refused here.
    if (!value_.is_number_integer()) Fail("expected an integer");
    // Taken as 64 bits first, so that 3000000000 fails the range test instead of wrapping when
    // narrowed to 32 bits.
    const auto n = value_.get<int64_t>();
    if (n < least || n > most)
      Fail("expected an integer from " + std::to_string(least) + (most == INT32_MAX ? " up" : " to " + std::to_string(most)));
    return static_cast<int32_t>(n);
  }
  bool Flag() const {
    if (!value_.is_boolean()) Fail("expected true or false");
    return value_.get<bool>();
  }

 private:
  // A reference, not a copy: the parsed document must outlive every Spot made from it, as doc does
  // in ParseFrom.
  const json& value_;
  std::string path_;
};

using PictureCheck = std::function<bool(const std::string&)>;

std::string picture(const Spot& s, const PictureCheck& exists) {
  std::string icon = s.Text();
  // With an empty function the check is skipped, so a text can be parsed without the pictures at
  // hand.
  if (exists && !exists(icon)) s.Fail("no picture art/" + icon);
  return icon;
}

CatalogueFood readFood(const Spot& e, const PictureCheck& exists) {
  CatalogueFood f;
  f.name = e.Key("Name").Text();
  f.icon = picture(e.Key("icon"), exists);
  // -1 is allowed because it marks a food given for a rewarded video.
  f.price = e.Key("price").Integer(-1);
  f.gems = e.Key("gems").Integer(0);
  f.restores = e.Key("restores").Integer(0, 100);
  f.useMultipleInShop = e.Key("useMultipleInShop").Flag();
  // The shop would show the gem price and charge the coins.
  if (f.price >= 1 && f.gems >= 1) e.Key("gems").Fail("an entry with a coin price has no gem price");
  return f;
}

std::vector<CatalogueFood> readList(const Spot& doc, const FoodListInfo& info, std::set<std::string>& names,
                                    const PictureCheck& exists) {
  const Spot list = doc.Key(info.key);
  const size_t n = list.Array(1);
  if (info.label && n > static_cast<size_t>(FoodCatalogue::kShopSlots))
    list.Fail("the shop shows at most " + std::to_string(FoodCatalogue::kShopSlots) + " foods per category");
  if (info.list == FoodList::Potions && n != static_cast<size_t>(FoodCatalogue::kPotionPlaces))
    list.Fail("the potions page has " + std::to_string(FoodCatalogue::kPotionPlaces) + " places");
  std::vector<CatalogueFood> out;
  for (size_t i = 0; i < n; ++i) {
    const Spot e = list.Index(i);
    CatalogueFood f = readFood(e, exists);
    // The set is shared by all the lists, so a name is unique in the whole catalogue and not just
    // within its category.
    if (!names.insert(f.name).second) e.Key("Name").Fail("the name \"" + f.name + "\" is used by another food");
    const bool potionList = info.list == FoodList::Potions;
    // Checked both ways, since Food::IsPotion goes by the name alone: a food called "Love Potion"
    // among the drinks fails, and so does "Lemonade" among the potions.
    if (Food::IsPotionName(f.name) != potionList)
      e.Key("Name").Fail(potionList ? "a potion's name ends in \"Potion\"" : "only potions have names ending in \"Potion\"");
    out.push_back(std::move(f));
  }
  if (info.list == FoodList::Potions) {
    // The prize wheel raises the stored counts of entries 2 and 3 as these two.
    if (out[2].name != "Hunger Potion") list.Index(2).Key("Name").Fail("entry 2 is the \"Hunger Potion\"");
    if (out[3].name != "Happiness Potion") list.Index(3).Key("Name").Fail("entry 3 is the \"Happiness Potion\"");
  }
  return out;
}

std::vector<Ingredient> readIngredients(const Spot& doc, const PictureCheck& exists) {
  const Spot list = doc.Key("ingredients");
  const size_t n = list.Array(1);
  std::vector<Ingredient> out;
  // Each entry is compared with all those before it, in both directions, so "Pea" and "Peach"
  // clash whichever comes first. Equal names contain each other and fail as well.
  for (size_t i = 0; i < n; ++i) {
    const Spot e = list.Index(i);
    Ingredient in{e.Key("Name").Text(), picture(e.Key("icon"), exists)};
    // The mixer finds an ingredient's button by a name containing the ingredient's name.
    for (const Ingredient& other : out)
      if (in.name.find(other.name) != std::string::npos || other.name.find(in.name) != std::string::npos)
        e.Key("Name").Fail("\"" + in.name + "\" and \"" + other.name + "\" are too alike: one contains the other");
    out.push_back(std::move(in));
  }
  return out;
}

bool known(const std::vector<Ingredient>& all, const std::string& name) {
  return std::any_of(all.begin(), all.end(), [&](const Ingredient& i) { return i.name == name; });
}

// Leaves every ingredient on exactly one page: unknown and repeated names fail while the pages are
// read, and the loop at the end finds those left out.
std::vector<std::vector<std::string>> readPages(const Spot& doc, const std::vector<Ingredient>& all) {
  const Spot list = doc.Key("ingredientPages");
  // Zero is even too, so the minimum of two is what rules out an empty list.
  const size_t n = list.Array(2);
  if (n % 2 != 0) list.Fail("the pages are shown two at a time: expected an even number of pages");
  std::vector<std::vector<std::string>> out;
  std::set<std::string> placed;
  for (size_t p = 0; p < n; ++p) {
    const Spot page = list.Index(p);
    const size_t m = page.Array(1);
    if (m > static_cast<size_t>(FoodCatalogue::kIngredientsPerPage))
      page.Fail("a page holds at most " + std::to_string(FoodCatalogue::kIngredientsPerPage) + " ingredients");
    std::vector<std::string> names;
    for (size_t i = 0; i < m; ++i) {
      const Spot s = page.Index(i);
      std::string name = s.Text();
      if (!known(all, name)) s.Fail("no ingredient \"" + name + "\"");
      if (!placed.insert(name).second) s.Fail("\"" + name + "\" is on another page already");
      names.push_back(std::move(name));
    }
    out.push_back(std::move(names));
  }
  for (const Ingredient& i : all)
    if (!placed.count(i.name)) list.Fail("\"" + i.name + "\" is on no page");
  return out;
}

// Recipes and mixer meals run in parallel: recipe r makes meal r, so one index serves both lists.
// Equal counts are therefore required before the names are compared.
std::vector<Recipe> readRecipes(const Spot& doc, const std::vector<CatalogueFood>& meals, const std::vector<Ingredient>& all) {
  const Spot list = doc.Key("recipes");
  const size_t n = list.Array();
  if (n != meals.size()) list.Fail("expected one recipe for each of the " + std::to_string(meals.size()) + " mixer meals");
  std::vector<Recipe> out;
  for (size_t r = 0; r < n; ++r) {
    const Spot e = list.Index(r);
    Recipe recipe;
    recipe.meal = e.Key("meal").Text();
    // Order counts, not just presence: with two recipes swapped, the first of them already fails.
    if (recipe.meal != meals[r].name)
      e.Key("meal").Fail("recipe " + std::to_string(r) + " makes mixer meal " + std::to_string(r) + ", \"" + meals[r].name + "\"");
    recipe.price = e.Key("price").Integer(0);
    const Spot parts = e.Key("ingredients");
    const size_t m = parts.Array();
    if (m != 3 && m != 4) parts.Fail("a recipe has three or four ingredients");
    for (size_t i = 0; i < m; ++i) {
      const Spot s = parts.Index(i);
      std::string name = s.Text();
      if (!known(all, name)) s.Fail("no ingredient \"" + name + "\"");
      // Looks only at this recipe's earlier parts; different recipes may share an ingredient.
      if (std::find(recipe.ingredients.begin(), recipe.ingredients.end(), name) != recipe.ingredients.end())
        s.Fail("\"" + name + "\" is in this recipe twice");
      recipe.ingredients.push_back(std::move(name));
    }
    out.push_back(std::move(recipe));
  }
  return out;
}

}  // namespace

// Does nothing once a catalogue is held. If reading throws, parsed_ stays false and the next call
// tries again.
void FoodCatalogue::Parse() {
  if (parsed_) return;
  auto text = engine::Resources::LoadText("Food");
  if (!text) throw CatalogueError("Food: the kitchen's catalogue is missing");
  ParseFrom(*text, [](const std::string& icon) { return !engine::Resources::FindFile("art/" + icon + ".png").empty(); });
}

void FoodCatalogue::ParseFrom(const std::string& text, const std::function<bool(const std::string&)>& pictureExists) {
  // The arguments mean no callback and no exceptions: bad text comes back as a discarded value and
  // is reported as a CatalogueError like every other fault.
  const json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) throw CatalogueError("Food: not valid JSON");
  const Spot root(doc, "Food:");
  if (!doc.is_object()) root.Fail("expected an object");
  // Everything is read before anything is kept: a broken file leaves the previous catalogue as it was.
  std::array<std::vector<CatalogueFood>, kFoodListCount> lists;
  std::set<std::string> names;
  // Each list is stored by its FoodList value, while the names set carries over from one list to
  // the next.
  for (const FoodListInfo& info : kFoodLists) lists[static_cast<size_t>(info.list)] = readList(root, info, names, pictureExists);
  std::vector<Ingredient> ingredients = readIngredients(root, pictureExists);
  std::vector<std::vector<std::string>> pages = readPages(root, ingredients);
  std::vector<Recipe> recipes = readRecipes(root, lists[static_cast<size_t>(FoodList::MixerFood)], ingredients);
  // All checks are behind us here; the new data replaces the old as a whole, and parsed_ is set
  // last.
  lists_ = std::move(lists);
  ingredients_ = std::move(ingredients);
  pages_ = std::move(pages);
  recipes_ = std::move(recipes);
  parsed_ = true;
}

// Null for an unknown name. The pointer leads into ingredients_, so it must not be kept across
// Reset or another ParseFrom.
const Ingredient* FoodCatalogue::FindIngredient(const std::string& name) {
  for (const Ingredient& i : ingredients_)
    if (i.name == name) return &i;
  return nullptr;
}

void FoodCatalogue::Reset() {
  // Without this the next Parse would return at once and leave the emptied lists as they are.
  parsed_ = false;
  for (auto& l : lists_) l.clear();
  ingredients_.clear();
  pages_.clear();
  recipes_.clear();
}

static engine::ResetOnRestart reset("FoodCatalogue", FoodCatalogue::Reset);

}  // namespace petnook
