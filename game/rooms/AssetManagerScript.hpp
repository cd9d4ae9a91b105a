#pragma once
// The wardrobe: dresses the pet from the stored choices when the main scene is made, runs the wardrobe room
// in which the player tries the entries of six categories on the pet, buys them with coins or gems and
// wears them, and keeps the counters of entries a level-up made new (the wardrobe button's badge and one
// badge per category).
//
// Closed -> category panel (ShowAdaptAssetPanel) -> browser (Adapt...) -> panel (UseItem, or back:
// ShowAdaptAssetPanel + CloseAdaptAssetsMenu) -> closed (GoBackToLivingroo).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"
#include "game/rooms/PetDresser.hpp"
#include "game/rooms/TextureAsset.hpp"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace petnook {

class CameraZoom;

class AssetManagerScript : public engine::Component {
 public:
  AssetManagerScript();
  ~AssetManagerScript() override;

  static inline AssetManagerScript* Instance = nullptr;

  // ---- the six lists, by list id (from the wardrobe's data) ----
  WardrobeLists lists;
  std::vector<TextureAsset>& clothesAssets = lists[0];
  std::vector<TextureAsset>& hatsAssets = lists[1];
  std::vector<TextureAsset>& furAssets = lists[2];
  std::vector<TextureAsset>& glassesAssets = lists[3];
  std::vector<TextureAsset>& eyesAssets = lists[4];
  std::vector<TextureAsset>& outfitAssets = lists[5];

  // ---- designer-set objects ----
  PetDresser* dresser = nullptr;  // the house pet's materials, model parents and pose objects
  WardrobeMaterial *furMat = nullptr, *eyeCap = nullptr, *suitMat = nullptr, *eyesMat = nullptr, *eyesMat2 = nullptr;
  engine::Transform *hatModelParent = nullptr, *glassesModelParent = nullptr, *hand = nullptr;
  engine::Transform *hatPositions = nullptr, *glassesPositions = nullptr, *outfitHatPositions = nullptr;
  engine::SpritePtr coinSprite, gemSprite;  // the furnishing menu's
  engine::GameObject* adaptLookPanel = nullptr;    // the furnishing menu's holder, which the wardrobe shares
  engine::GameObject* adaptAssetsPanel = nullptr;  // the category buttons
  engine::GameObject* assetPriceDisplayHolder = nullptr;
  engine::GameObject* inventoryPriceDisplayHolder = nullptr;
  engine::GameObject* changeSplash = nullptr;
  engine::GameObject* useItemButton = nullptr;
  engine::GameObject* itemUsed = nullptr;
  engine::GameObject* buyButton = nullptr;  // shown while neither the use button nor the worn tag is
  std::vector<engine::GameObject*> assetHolders;
  std::vector<engine::ui::Text*> assetNameDisplays, assetPriceDisplays, reqLvltDisplays;
  std::vector<engine::ui::Image*> currencyDisplays;
  std::vector<engine::GameObject*> assetLocks;
  CameraZoom* cameraZoom = nullptr;  // the main camera's "ZoomIn" and "ZoomOut"
  engine::GameObject *totalNewAssetsDisplay = nullptr, *newSuitsDisplay = nullptr, *newHatsDisplay = nullptr,
                     *newFurDisplay = nullptr, *newGlassesDisplay = nullptr, *newEyesDisplay = nullptr,
                     *newOutfitsDisplay = nullptr;

  // ---- new-item counters and their total ----
  static inline int newSuitsNO = 0, newHatsNO = 0, newFurNO = 0, newGlassesNo = 0, newEyesNO = 0, newOutfitsNo = 0;
  static inline int assetsTotalNewITEMS = 0;
  // Whether the level-up scene forced the waiting level-up popup open (the level-up scene sets this).
  static inline std::function<bool()> levelUpSceneForcedOpen;

  // ---- browser state ----
  int importedListID = -1;
  std::vector<TextureAsset>* importedAssetList = nullptr;
  WardrobeMaterial* matToAdapt = nullptr;
  engine::Transform* tmpModelParent = nullptr;
  engine::Transform* importedPositions = nullptr;
  bool hasModel = false;
  engine::Ref<engine::GameObject> currentModel;
  std::string prefsKey;
  int currentItem = 0;
  int itemIdBeforeChange = 0;

  void Awake() override;
  void OnDestroy() override;

  // ---- operations ----
  void ShowAdaptAssetPanel();
  void AdaptClothes(int id);
  void AdaptHats(int id);
  void AdaptFur(int id);
  void AdaptGlasses(int id);
  void AdaptEyes(int id);
  void AdaptOutfit(int id);
  void Adapt(WardrobeCategory c, int id);
  void ProcesImport(int id);
  void NextAsset();
  void PreviousAsset();
  void ShowBuyDialog();
  void UseItem();
  void ShowLevelNotHighEnoughMessage();
  void BuyAndUnlockItem();
  void CloseAdaptAssetsMenu();
  void GoBackToLivingroo();
  void EquipRightItems();
  void ChangeGlassesParent();
  void RefreshNewItemDisplays();
  void UpdateNumberDisplays();
  static void CalculateTotalNewItems();
  static void SaveNewItemsValues();

  // ---- for the runner and tests ----
  bool WardrobeShown() const;
  bool BrowserShown() const;
  WardrobeCategory Open() const { return static_cast<WardrobeCategory>(importedListID); }
  // The worn entry of a category as stored (outfits: only while one is worn), or null.
  const TextureAsset* Worn(WardrobeCategory c) const;
  static int& Counter(WardrobeCategory c);
  static const char* CounterKey(WardrobeCategory c);
  static void Reset();

 private:
  void Step(int delta);
  void UpdateTags();
  void TryOn(int i);
  void ShowLock();
  void ReactToStep(bool forwards);
  engine::Sequence PutGlassesOn();
  void PlayPet(const char* state, float normalizedTime = 0);
  void ShowPetInWardrobe();
  static void LoadNewItemsValues();
  TextureAsset* Shown();
  bool catalogueBroken_ = false;
};

}  // namespace petnook
