#pragma once
// The loading scene's controller: gives the notification switch its default, parses the catalogue "Items"
// once per process, and loads the main scene in the background until the host lets it open.
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "game/core/Catalogue.hpp"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace petnook {

// A catalogue that doesn't have the promised shape; the text names the key path.
struct CatalogueError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class JsonParserScript : public engine::Component {
 public:
  JsonParserScript();

  // Designer settings and scene references.
  bool LoadAsync = true;
  // The loading scene's own: this object outlives it, and its load may still be running when another
  // scene replaces that one.
  engine::Ref<engine::ui::Image> imageFill;
  engine::Ref<engine::ui::Text> percentDisplay;
  engine::Ref<engine::ui::Text> catalogueErrorLabel;  // tells the player when the catalogue is broken
  std::shared_ptr<engine::AsyncOperation> asyncLoad;
  bool sceneActivated = false;

  static inline nlohmann::json _data;
  static inline bool dataParsed = false;
  static inline bool gameAlreadyStarted = false;
  static inline std::vector<Level> levels;
  // The fifteen furnishing lists, in the order they are filled; an item's number is its list index.
  static const std::vector<Item>& livingConsoleList() { return lists_[0]; }
  static const std::vector<Item>& livingCarpetList() { return lists_[1]; }
  static const std::vector<Item>& livingWallList() { return lists_[2]; }
  static const std::vector<Item>& livingChairList() { return lists_[3]; }
  static const std::vector<Item>& livingTreeAssetList() { return lists_[4]; }
  static const std::vector<Item>& kitchenFridgeList() { return lists_[5]; }
  static const std::vector<Item>& kitchenTableList() { return lists_[6]; }
  static const std::vector<Item>& kitchenWallAssetsList() { return lists_[7]; }
  static const std::vector<Item>& wcWallList() { return lists_[8]; }
  static const std::vector<Item>& wcTubList() { return lists_[9]; }
  static const std::vector<Item>& wcCarpetList() { return lists_[10]; }
  static const std::vector<Item>& bedWallsList() { return lists_[11]; }
  static const std::vector<Item>& bedLampList() { return lists_[12]; }
  static const std::vector<Item>& bedBedList() { return lists_[13]; }
  static const std::vector<Item>& bedSheetsList() { return lists_[14]; }
  struct ListKey {
    const char* room;
    const char* category;
  };
  static constexpr int kListCount = 15;
  static const ListKey kListKeys[kListCount];
  static const std::vector<Item>& List(int i) { return lists_[static_cast<size_t>(i)]; }

  void Awake() override;
  void Start() override;

  // Parses "Items" once; throws CatalogueError naming the key path when the document breaks its shape.
  static void ParseData();
  // The same from a given text (tests, tools).
  static void ParseDataFrom(const std::string& text);
  static std::vector<Item> GetItems(const std::string& room, const std::string& category);
  static std::vector<Level> GetLevels(const std::string& key);
  // The row of the level table for `level`; a clear error (not a crash) beyond the table.
  static Level GetNextLevelRequirementsData(int level);
  // Set when the catalogue could not be parsed: what the start-up screen shows.
  static inline std::string catalogueError;

  engine::Sequence LoadMainScene();
  void nastaviContinueIzAS(const std::string& text);
  void OpenScene();

  static void Reset();

 private:
  static inline std::vector<Item> lists_[kListCount];
};

}  // namespace petnook
