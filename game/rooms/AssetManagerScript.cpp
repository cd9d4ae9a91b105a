/*
 * Dresses the pet from stored choices and lets the player browse, buy and wear wardrobe entries.
 * Adapt points the shared browser state (list, material or model parent, poses) at one category,
 * ProcesImport fills the labels and picks the first entry, and Step moves on from there; both use
 * TryOn, UpdateTags and ShowLock for the entry shown. Trying on changes just the pet in the scene,
 * while UseItem stores the choice and BuyAndUnlockItem stores ownership. EquipRightItems then
 * dresses the pet from the store again, which also undoes a try-on. The new-item counters are
 * static and reach the store through SaveNewItemsValues.
 */
#include "game/rooms/AssetManagerScript.hpp"

#include "engine/core/log.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/store/settings_store.hpp"
#include "game/core/AnimBits.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/core/StoredNumbers.hpp"
#include "game/core/MivAnimatorScript.hpp"
#include "game/uikit/UiBits.hpp"
#include "game/rewards/PopUpManagerScript.hpp"
#include "game/rooms/CameraZoom.hpp"
#include "game/rooms/InventoryManager.hpp"
#include "game/rooms/Shop.hpp"
#include "game/rooms/WardrobeCatalogue.hpp"
#include "game/shell/AdManager.hpp"
#include "game/shell/NativeADControl.hpp"
#include "game/shell/TextManager.hpp"

namespace petnook {
using engine::GameObject;
using engine::SettingsStore;
using W = WardrobeCategory;

namespace {
// Decides which stored choices count as worn. While it is set, the outfit stands in for the suit,
// hat and glasses, whose own stored indices stay untouched and count again once it is cleared.
constexpr const char* kOutfitWorn = "usingSpecialOutfit";

AudioManager* bank() { return AudioManager::Instance; }
LevelManagerScript* house() { return LevelManagerScript::Instance; }
int shownPrice(const TextureAsset& a) { return shop::ShownPrice(a.price, a.gems); }
bool outfitWorn() { return SettingsStore::GetInt(kOutfitWorn, 0) != 0; }

// The display lists are filled separately from the catalogue and can be shorter than it, so an
// index outside the list gives null instead of a read past the end.
template <typename T>
T* at(const std::vector<T*>& v, int i) {
  return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : nullptr;
}
// The tag is the object around the price text, so switching it hides the whole tag and not just
// the number.
GameObject* priceTagOf(engine::ui::Text* price) {
  return price && price->transform()->parent() ? price->transform()->parent()->gameObject() : nullptr;
}
// Switched on, whether or not the browser around it is shown yet.
bool isOn(const GameObject* go) { return go && go->activeSelf(); }
// Detached before it is destroyed, so a search for the parent's first child can no longer find the
// old model, whenever the destruction itself takes place.
void removeModel(GameObject* model) {
  if (!model || model->IsDestroyed()) return;
  model->transform()->SetParent(nullptr, false);
  model->SetActive(false);
  engine::Destroy(model);
}

// The counters are static, so a plain pointer reaches them even without a wardrobe instance. The
// badges belong to an instance, so they are held as member pointers and need one to be read.
struct CategoryRow {
  const char* operation;
  int* counter;
  const char* counterKey;
  GameObject* AssetManagerScript::*badge;
};
// The rows must stand in the order of the WardrobeCategory values, because row() uses the value as
// an index. The same number picks the list in Adapt: row 1 is hats, and so is lists[1]. A new
// category needs a row here, a list and a case in each switch over the categories.
const CategoryRow kRows[kWardrobeCategories] = {
    {"AdaptClothes", &AssetManagerScript::newSuitsNO, "newSuitsNO", &AssetManagerScript::newSuitsDisplay},
    {"AdaptHats", &AssetManagerScript::newHatsNO, "newHatsNO", &AssetManagerScript::newHatsDisplay},
    {"AdaptFur", &AssetManagerScript::newFurNO, "newFurNO", &AssetManagerScript::newFurDisplay},
    {"AdaptGlasses", &AssetManagerScript::newGlassesNo, "newGlassesNo",
     &AssetManagerScript::newGlassesDisplay},
    {"AdaptEyes", &AssetManagerScript::newEyesNO, "newEyesNO", &AssetManagerScript::newEyesDisplay},
    {"AdaptOutfit", &AssetManagerScript::newOutfitsNo, "newOutfitsNo",
     &AssetManagerScript::newOutfitsDisplay},
};
const CategoryRow& row(W c) { return kRows[static_cast<int>(c)]; }

}  // namespace

int& AssetManagerScript::Counter(W c) { return *row(c).counter; }
const char* AssetManagerScript::CounterKey(W c) { return row(c).counterKey; }

AssetManagerScript::AssetManagerScript() {
  Expose("ShowAdaptAssetPanel", &AssetManagerScript::ShowAdaptAssetPanel);
  Expose("NextAsset", &AssetManagerScript::NextAsset);
  Expose("PreviousAsset", &AssetManagerScript::PreviousAsset);
  Expose("ShowBuyDialog", &AssetManagerScript::ShowBuyDialog);
  Expose("UseItem", &AssetManagerScript::UseItem);
  Expose("BuyAndUnlockItem", &AssetManagerScript::BuyAndUnlockItem);
  Expose("CloseAdaptAssetsMenu", &AssetManagerScript::CloseAdaptAssetsMenu);
  Expose("GoBackToLivingroo", &AssetManagerScript::GoBackToLivingroo);
  Expose("EquipRightItems", &AssetManagerScript::EquipRightItems);
  Expose("ChangeGlassesParent", &AssetManagerScript::ChangeGlassesParent);
  // The index c is captured by value, so each operation keeps its own category after the loop
  // ends. The message's argument becomes the id of the entry to open.
  for (int c = 0; c < kWardrobeCategories; ++c)
    ExposeWithArg(kRows[c].operation, [this, c](const engine::MessageArg& a) { Adapt(static_cast<W>(c), a.asInt()); });
}

AssetManagerScript::~AssetManagerScript() {
  // The comparison matters when a newer wardrobe has already registered itself: destroying the old
  // one must not clear the new one's pointer.
  if (Instance == this) Instance = nullptr;
}

// ---------------- creation ----------------

void AssetManagerScript::Awake() {
  Instance = this;
  // A failed load is remembered rather than stopping the start. EquipRightItems and Adapt then do
  // nothing, and ShowAdaptAssetPanel shows the error instead of opening the room.
  catalogueBroken_ = !WardrobeCatalogue::Load();
  lists = WardrobeCatalogue::Lists();
  if (dresser) {
    // These are addresses of the dresser's own members, so they may be used only while the dresser
    // exists. Without a dresser they keep whatever was set before.
    furMat = &dresser->furMat;
    eyeCap = &dresser->eyeCap;
    suitMat = &dresser->suitMat;
    eyesMat = &dresser->eyesMat;
    eyesMat2 = &dresser->eyesMat2;
    hatModelParent = dresser->hatModelParent;
    glassesModelParent = dresser->glassesModelParent;
    hand = dresser->hand;
    hatPositions = dresser->hatPositions;
    glassesPositions = dresser->glassesPositions;
    outfitHatPositions = dresser->outfitHatPositions;
  }
  // The counters must be read before the total is formed from them. Likewise the lists and the
  // dresser's objects are in place above before the pet is dressed.
  LoadNewItemsValues();
  RefreshNewItemDisplays();
  EquipRightItems();
  MivAnimatorScript::changeGlassesParent = [this] { ChangeGlassesParent(); };
  PopUpManagerScript::wardrobeShop = {this, [this] { return assetPriceDisplayHolder; }, [this] { BuyAndUnlockItem(); }};
}

void AssetManagerScript::OnDestroy() {
  // An instance that has been replaced leaves the animator callback alone, since it now belongs to
  // the newer one.
  if (Instance != this) return;
  Instance = nullptr;
  MivAnimatorScript::changeGlassesParent = nullptr;
}

void AssetManagerScript::LoadNewItemsValues() {
  for (const CategoryRow& r : kRows) *r.counter = stored::Count(r.counterKey);
}

void AssetManagerScript::CalculateTotalNewItems() {
  assetsTotalNewITEMS = newSuitsNO + newHatsNO + newFurNO + newGlassesNo + newEyesNO + newOutfitsNo;
}

// Writes all six counters and then saves the store. UseItem relies on that save for the choice and
// the outfit flag it has just set.
void AssetManagerScript::SaveNewItemsValues() {
  for (const CategoryRow& r : kRows) SettingsStore::SetInt(r.counterKey, *r.counter);
  SettingsStore::Save();
}

void AssetManagerScript::RefreshNewItemDisplays() {
  CalculateTotalNewItems();
  shop::SetBadge(totalNewAssetsDisplay, assetsTotalNewITEMS);
}

void AssetManagerScript::UpdateNumberDisplays() {
  for (const CategoryRow& r : kRows) shop::SetBadge(this->*r.badge, *r.counter);
}

void AssetManagerScript::EquipRightItems() {
  if (dresser && !catalogueBroken_) dresser->EquipRightItems(lists);
}

// ---------------- the wardrobe room ----------------

bool AssetManagerScript::WardrobeShown() const { return house() && ui::IsShown(house()->changeRoomHolder); }
bool AssetManagerScript::BrowserShown() const { return ui::IsShown(assetPriceDisplayHolder); }

void AssetManagerScript::PlayPet(const char* state, float normalizedTime) {
  anim::Play(LevelManagerScript::characterAnimator, state, 0, normalizedTime);
}

// The pet stands on the wardrobe's stage with its house controller, wherever it came from (a level-up
// popup can open the wardrobe from the bedroom).
void AssetManagerScript::ShowPetInWardrobe() {
  LevelManagerScript* l = house();
  if (!l || !l->character) return;
  engine::Transform* t = l->character->transform();
  // Only x and y come from the living room's position; the pet keeps its own z.
  t->localPosition = {l->livingRoomPos.x, l->livingRoomPos.y, t->localPosition.z};
  t->localScale = {l->petScale, l->petScale, l->petScale};
  anim::SetController(LevelManagerScript::characterAnimator, l->defaultAnimator);
  ui::SetActive(l->character, true);
}

// Serves both as the way into the room and as the way back from the browser, as UseItem calls it
// again. It therefore sets each holder and menu outright and assumes nothing about what was open
// before.
void AssetManagerScript::ShowAdaptAssetPanel() {
  if (catalogueBroken_) {
    if (PopUpManagerScript::Instance)
      PopUpManagerScript::Instance->ShowNotificationPopup("The wardrobe cannot open: its data is damaged.\n" +
                                                          WardrobeCatalogue::error());
    return;
  }
  AdManager::HideBanner();
  NativeADControl::HideNativeAd();
  NativeADControl::HideBedroomNativeAD();  // a level-up popup can open the wardrobe over the dark bedroom
  shop::StartMusic();
  LevelManagerScript* l = house();
  ShowPetInWardrobe();
  PlayPet("IddlePresvlacenje");
  ui::SetActive(adaptLookPanel, true);
  ui::SetActive(adaptAssetsPanel, true);
  if (InventoryManager* inv = InventoryManager::Instance)
    for (GameObject* p : {inv->adaptLivngroomLookMenu, inv->adaptKitchenLookMenu, inv->adaptToaletLookMenu,
                          inv->adaptBedroomLookMenu})
      ui::SetActive(p, false);
  if (l) {
    ui::SetActive(l->currencyDisplaysHolder, false);
    for (GameObject* h : {l->livingroomHolder, l->toaletHolder, l->kitchenHolder, l->bedroomHolder, l->showerRoomHolder,
                          l->recorderRoomHolder})
      ui::SetActive(h, false);
    ui::SetActive(l->changeRoomHolder, true);
    for (GameObject* m : {l->livingRoomMenu, l->kitchenMenu, l->toaletMenu, l->bedroomMenu, l->showerRoomMenu,
                          l->controlPanel})
      ui::SetActive(m, false);
  }
  ui::SetActive(assetPriceDisplayHolder, false);
  ui::SetActive(inventoryPriceDisplayHolder, false);
  ui::SetActive(changeSplash, false);
  // Draws the badges again, so a category that Adapt has just marked as seen no longer shows its
  // old count.
  UpdateNumberDisplays();
  if (l) l->StopRecorder();
  anim::SetLayerWeight(LevelManagerScript::characterAnimator, 1, 0);
}

void AssetManagerScript::GoBackToLivingroo() {
  ui::SetActive(adaptLookPanel, false);
  ui::SetActive(adaptAssetsPanel, false);
  ui::SetActive(assetPriceDisplayHolder, false);
  LevelManagerScript* l = house();
  if (l) ui::SetActive(l->currencyDisplaysHolder, true);
  shop::StopMusic();
  if (cameraZoom && cameraZoom->zoomedIn()) cameraZoom->Play("ZoomOut");
  // The living room's own entry: its menu, holder and control panel, and the pet back in its place there.
  if (l) l->GoToLivingRoom();
  // Adapt zeroes only the category's own counter. The total on the wardrobe button is brought up
  // to date here, on the way out.
  RefreshNewItemDisplays();
  PlayPet("ChooseRightState");
  if (GameObject* popup = LevelManagerScript::newLevelUpPopup.get()) {
    popup->SetActive(true);
    // The living room's entry brought the banner back; it stays away while the popup waits.
    AdManager::HideBanner();
    // The function stays empty until the level-up scene sets it, and calling an empty
    // std::function throws, so it is tested first.
    if (l && levelUpSceneForcedOpen && levelUpSceneForcedOpen()) ui::SetActive(l->character, false);
  } else {
    AdManager::ShowBanner();
  }
}

// ---------------- the browser ----------------

void AssetManagerScript::AdaptClothes(int id) { Adapt(W::Clothes, id); }
void AssetManagerScript::AdaptHats(int id) { Adapt(W::Hats, id); }
void AssetManagerScript::AdaptFur(int id) { Adapt(W::Fur, id); }
void AssetManagerScript::AdaptGlasses(int id) { Adapt(W::Glasses, id); }
void AssetManagerScript::AdaptEyes(int id) { Adapt(W::Eyes, id); }
void AssetManagerScript::AdaptOutfit(int id) { Adapt(W::Outfits, id); }

// Sets up the browser for one category. Suits, fur and eyes change a material, hats and glasses
// place a model, and outfits do both: they share the suit's material and the hat's parent but use
// their own poses. The range check comes first because c may be a cast integer and indexes lists
// and kRows.
void AssetManagerScript::Adapt(W c, int id) {
  if (catalogueBroken_ || static_cast<int>(c) < 0 || static_cast<int>(c) >= kWardrobeCategories) return;
  importedListID = static_cast<int>(c);
  importedAssetList = &lists[static_cast<size_t>(c)];
  switch (c) {
    case W::Clothes: matToAdapt = suitMat; tmpModelParent = nullptr; importedPositions = nullptr; break;
    case W::Hats: matToAdapt = nullptr; tmpModelParent = hatModelParent; importedPositions = hatPositions; break;
    case W::Fur: matToAdapt = furMat; tmpModelParent = nullptr; importedPositions = nullptr; break;
    case W::Glasses: matToAdapt = nullptr; tmpModelParent = glassesModelParent; importedPositions = glassesPositions; break;
    case W::Eyes: matToAdapt = eyesMat; tmpModelParent = nullptr; importedPositions = nullptr; break;
    case W::Outfits: matToAdapt = suitMat; tmpModelParent = hatModelParent; importedPositions = outfitHatPositions; break;
  }
  // Cleared in memory only. UseItem or CloseAdaptAssetsMenu writes it to the store, so until then
  // a restart would bring the old count back.
  Counter(c) = 0;
  if (c == W::Eyes) {
    PlayPet("AdaptEyes");
    if (cameraZoom) cameraZoom->Play("ZoomIn");
  }
  ProcesImport(id);
}

// Gives null before a category is opened or when currentItem lies outside its list; callers test
// for that. The pointer leads into the list itself, so setting owned through it changes the entry.
TextureAsset* AssetManagerScript::Shown() {
  if (!importedAssetList || currentItem < 0 || static_cast<size_t>(currentItem) >= importedAssetList->size()) return nullptr;
  return &(*importedAssetList)[static_cast<size_t>(currentItem)];
}

void AssetManagerScript::ProcesImport(int id) {
  if (!importedAssetList || importedAssetList->empty()) return;
  std::vector<TextureAsset>& list = *importedAssetList;
  const int n = static_cast<int>(list.size());
  const bool outfits = Open() == W::Outfits;
  const bool wearingOutfit = outfitWorn();
  // Must run before currentModel is looked up below, or the outfit's headpiece would be taken for
  // the opened category's model. The stored choices are not touched, so EquipRightItems can put
  // the outfit back on.
  if (wearingOutfit) {
    // The outfit comes off while browsing.
    PetDresser::RemoveFirstChild(hatModelParent);
    if (suitMat && !clothesAssets.empty()) suitMat->SetTexture(clothesAssets[0].texture);
  }
  // Outfits are tried on without glasses, as they are worn.
  if (outfits) PetDresser::RemoveFirstChild(glassesModelParent);
  if (LevelManagerScript* l = house()) {
    ui::SetActive(l->currencyDisplaysHolder, true);
    if (l->character) {
      engine::Transform* t = l->character->transform();
      t->localPosition = {l->livingRoomPos.x, l->livingRoomPos.y, t->localPosition.z};
    }
  }
  // The first entry speaks for the whole list, so a category's entries must either all have models
  // or all be plain textures.
  hasModel = static_cast<bool>(list[0].model);
  if (hasModel) {
    // Hats and outfits share one model parent. The suffix gives outfits their own key, so choosing
    // an outfit does not overwrite the stored hat.
    prefsKey = tmpModelParent ? tmpModelParent->gameObject()->name + (outfits ? "special" : "") : std::string();
    currentModel = PetDresser::FirstChild(tmpModelParent);
  } else {
    prefsKey = matToAdapt ? matToAdapt->name : std::string();
    currentModel = {};
  }
  for (GameObject* h : assetHolders) ui::SetActive(h, false);
  const int stored = PetDresser::StoredIndex(prefsKey, list.size());
  // What this category has on the pet now: the outfit only while one is worn; the suit, hat and glasses
  // only while none is.
  const bool replacedByOutfit = Open() == W::Clothes || Open() == W::Hats || Open() == W::Glasses;
  // -1 matches no entry. With an outfit on and hats open, the stored hat 3 gives worn = -1, so
  // UpdateTags offers it for use instead of marking it as worn. Fur and eyes keep their stored
  // index, since an outfit does not replace them.
  const int worn = (outfits && !wearingOutfit) || (replacedByOutfit && wearingOutfit) ? -1 : stored;
  // With 8 entries and 2 stored, id 5 opens entry 5, while 0, -1 and 8 all open entry 2. Zero thus
  // means "the stored one" and cannot ask for the first entry.
  currentItem = id > 0 && id < n ? id : stored;
  itemIdBeforeChange = worn;
  for (int k = 0; k < n; ++k) {
    TextureAsset& a = list[static_cast<size_t>(k)];
    ui::SetText(at(assetNameDisplays, k), TextManager::Shown(a.Name));
    ui::SetText(at(reqLvltDisplays, k), std::to_string(a.lvlRequired));
    if (engine::ui::Image* icon = at(currencyDisplays, k))
      icon->sprite = shop::SoldForGems(a.gems) ? gemSprite : coinSprite;
    ui::SetText(at(assetPriceDisplays, k), std::to_string(shownPrice(a)));
    // Ownership is read afresh at each opening; entries with a required level of 0 belong to the
    // player from the start.
    a.owned = SettingsStore::GetInt(a.Name, 0) == 1 || a.lvlRequired == 0;
  }
  // The tags as the arrows set them: an owned entry that is not worn (one the outfit replaced, one a
  // level-up popup opened) can be worn at once.
  UpdateTags();
  ui::SetActive(at(assetHolders, currentItem), true);
  ui::SetActive(assetPriceDisplayHolder, true);
  ui::SetActive(adaptAssetsPanel, false);
  TryOn(currentItem);
  ShowLock();
}

// An entry is in one of three states: not owned (price), owned and worn (worn tag), or owned but
// not worn (use button, with the price tag still showing).
void AssetManagerScript::UpdateTags() {
  const TextureAsset* a = Shown();
  if (!a) return;
  GameObject* priceTag = priceTagOf(at(assetPriceDisplays, currentItem));
  if (!a->owned) {
    ui::SetActive(itemUsed, false);
    ui::SetActive(useItemButton, false);
    ui::SetActive(priceTag, true);
  } else if (currentItem == itemIdBeforeChange) {
    ui::SetActive(itemUsed, true);
    ui::SetActive(useItemButton, false);
    ui::SetActive(priceTag, false);
  } else {
    ui::SetActive(useItemButton, true);
    ui::SetActive(priceTag, true);
    ui::SetActive(itemUsed, false);
  }
  // Must come last, as it reads the switches set by the branches above. It looks at each object's
  // own switch because ProcesImport calls this before the browser holder is shown.
  ui::SetActive(buyButton, !isOn(useItemButton) && !isOn(itemUsed));
}

void AssetManagerScript::ShowLock() {
  const TextureAsset* a = Shown();
  if (!a) return;
  // At level 4, an entry that requires level 7 is locked, unless it is already owned through an
  // early purchase.
  ui::SetActive(at(assetLocks, currentItem), CoinAndLevelManager::currentLevel.level < a->lvlRequired && !a->owned);
}

// Changes the pet's look without storing anything. It works only for the entry at currentItem, so
// that index must be set before the call.
void AssetManagerScript::TryOn(int i) {
  const TextureAsset* a = Shown();
  if (!a || i != currentItem) return;
  const bool outfits = Open() == W::Outfits;
  if (outfits || !hasModel) {
    if (matToAdapt) matToAdapt->SetTexture(a->texture);
    if (Open() == W::Eyes && eyesMat2) eyesMat2->SetTexture(a->texture2);
    // The eyelids are fur too: a cat tried on from a level-up popup would otherwise blink in its old colour.
    if (Open() == W::Fur && eyeCap) eyeCap->SetTexture(a->texture);
  }
  if (hasModel && dresser) {
    // The old model goes first; otherwise two would hang under the same parent and a first-child
    // search could find the wrong one.
    removeModel(currentModel.get());
    currentModel = dresser->PlaceModel(*a, tmpModelParent, importedPositions, i, !outfits);
  }
}

void AssetManagerScript::NextAsset() { Step(+1); }
void AssetManagerScript::PreviousAsset() { Step(-1); }

void AssetManagerScript::Step(int delta) {
  if (!importedAssetList || importedAssetList->empty()) return;
  const int n = static_cast<int>(importedAssetList->size());
  ui::SetActive(at(assetHolders, currentItem), false);
  // Adding n keeps the sum from going negative, so both ends wrap. With 5 entries, back from 0
  // gives (0 - 1 + 5) % 5 = 4, and forward from 4 gives (4 + 1 + 5) % 5 = 0.
  currentItem = (currentItem + delta + n) % n;
  UpdateTags();
  ui::SetActive(at(assetHolders, currentItem), true);
  TryOn(currentItem);
  ShowLock();
  ReactToStep(delta > 0);
}

void AssetManagerScript::ReactToStep(bool forwards) {
  engine::Animator* pet = LevelManagerScript::characterAnimator;
  // A clip that is already playing is left to run, so quick steps through the list do not restart
  // it each time.
  auto react = [pet, this](const char* state) {
    if (!anim::IsName(pet, 0, state)) PlayPet(state);
  };
  switch (Open()) {
    case W::Fur:
    case W::Clothes: react("assetpresvlacenje"); break;
    case W::Hats:
    case W::Eyes: react("assetkape"); break;
    case W::Glasses:
      // A model whose name starts with "Empty" gets no paw animation and no splash.
      if (GameObject* model = currentModel.get(); model && !model->name.starts_with("Empty")) {
        ui::SetActive(changeSplash, true);
        PlayPet("naocareOneKey", 0.5f);
        StartSequence(PutGlassesOn());
      }
      break;
    case W::Outfits:
      if (!forwards) react("assetpresvlacenje");
      break;
  }
}

// The paw takes the new glasses and brings them to the face (the "naocare" clip calls ChangeGlassesParent
// when the paw is there).
engine::Sequence AssetManagerScript::PutGlassesOn() {
  co_await engine::EndOfFrame{};
  // The model is read after the wait, so this takes the one that is current by then, or none if it
  // has been destroyed meanwhile.
  if (GameObject* glasses = currentModel.get(); glasses && hand) {
    const engine::Vector3 scale = glasses->transform()->localScale;
    glasses->transform()->SetParent(hand, false);
    // ChangeGlassesParent takes the hand's first child, so the glasses must be put in front of
    // anything else the hand holds.
    glasses->transform()->SetAsFirstSibling();
    glasses->transform()->localPosition = {};
    glasses->transform()->localRotation = {};
    glasses->transform()->localScale = scale;
  }
  PlayPet("naocare");
  co_await engine::Seconds{0.5f};
  ui::SetActive(changeSplash, false);
}

// Works as a toggle: glasses in the hand go to the face and are posed for the current entry, and
// with an empty hand the pair on the face moves to the hand. Outside the glasses browser a call
// does nothing.
void AssetManagerScript::ChangeGlassesParent() {
  if (!BrowserShown() || Open() != W::Glasses || !glassesModelParent || !hand) return;
  if (GameObject* inHand = PetDresser::FirstChild(hand)) {
    inHand->transform()->SetParent(glassesModelParent, false);
    inHand->transform()->SetAsFirstSibling();
    PetDresser::Pose(inHand->transform(), glassesPositions, currentItem);
  } else if (GameObject* onHead = PetDresser::FirstChild(glassesModelParent)) {
    onHead->transform()->SetParent(hand, false);
    onHead->transform()->SetAsFirstSibling();
  }
}

void AssetManagerScript::ShowBuyDialog() {
  TextureAsset* a = Shown();
  if (!a) return;
  // Checked before the level, so an entry bought early can be worn below its required level. A
  // price of 0 also leads straight to wearing.
  if (SettingsStore::HasKey(a->Name) || shownPrice(*a) == 0 || a->owned) {
    UseItem();
    return;
  }
  if (CoinAndLevelManager::currentLevel.level < a->lvlRequired) {
    ShowLevelNotHighEnoughMessage();
    return;
  }
  shop::OfferPurchase(a->Name, a->price, a->gems);
}

void AssetManagerScript::ShowLevelNotHighEnoughMessage() {
  const TextureAsset* a = Shown();
  if (!a) return;
  shop::OfferEarlyPurchase(a->Name, a->lvlRequired, a->altPrice);
}

// Takes no payment itself and acts on whichever entry the browser shows at that moment. The entry
// is unlocked but not put on: the use button is left for that.
void AssetManagerScript::BuyAndUnlockItem() {
  TextureAsset* a = Shown();
  if (!a) return;
  engine::Debug::Log("ITEM BOUGHT AND UNLOCKED");
  PlayPet("assetkupi");
  if (bank()) bank()->PlayItemBoughtSound();
  SettingsStore::SetInt(a->Name, 1);
  // The price is already paid and stored; the purchase is stored with it.
  SettingsStore::Save();
  a->owned = true;
  ui::SetActive(at(assetLocks, currentItem), false);
  ui::SetActive(useItemButton, true);
  ui::SetActive(itemUsed, false);
  ui::SetActive(priceTagOf(at(assetPriceDisplays, currentItem)), true);
  ui::SetActive(buyButton, false);
}

void AssetManagerScript::UseItem() {
  // The key stays empty when the opened category had neither a model parent nor a material. There
  // is then no place to store the choice, so nothing changes.
  if (prefsKey.empty()) return;
  if (bank()) bank()->PlayAssetEquipedSound();
  SettingsStore::SetInt(prefsKey, currentItem);
  if (Open() == W::Eyes && cameraZoom) cameraZoom->Play("ZoomOut");
  // Wearing an entry of any other category, even fur or eyes, clears the flag and so takes the
  // outfit off.
  SettingsStore::SetInt(kOutfitWorn, Open() == W::Outfits ? 1 : 0);
  // Wearing an entry leaves the browser as the back button does: the category has been seen for good.
  SaveNewItemsValues();
  // Dressed as stored at once: an outfit puts its headpiece on alone, a hat brings back the stored suit and
  // glasses the outfit had replaced.
  EquipRightItems();
  ShowAdaptAssetPanel();
}

// Leaves the browser without wearing the entry shown: the pet is dressed from the store again,
// which drops the try-on.
void AssetManagerScript::CloseAdaptAssetsMenu() {
  UpdateNumberDisplays();
  SaveNewItemsValues();
  EquipRightItems();
  if (cameraZoom && cameraZoom->zoomedIn()) cameraZoom->Play("ZoomOut");
}

// Follows the same rule as the worn index in ProcesImport: while an outfit is on, suit, hat and
// glasses give null, and without one the outfit category does. The category must be one of the
// six, because it indexes lists directly.
const TextureAsset* AssetManagerScript::Worn(W c) const {
  const auto& list = lists[static_cast<size_t>(c)];
  if (list.empty() || !hatModelParent || !glassesModelParent || !dresser) return nullptr;
  const bool wearingOutfit = outfitWorn();
  std::string key;
  switch (c) {
    case W::Clothes: key = dresser->suitMat.name; break;
    case W::Fur: key = dresser->furMat.name; break;
    case W::Eyes: key = dresser->eyesMat.name; break;
    case W::Hats: key = hatModelParent->gameObject()->name; break;
    case W::Glasses: key = glassesModelParent->gameObject()->name; break;
    case W::Outfits: key = dresser->OutfitKey(); break;
  }
  const bool replaced = wearingOutfit && (c == W::Clothes || c == W::Hats || c == W::Glasses);
  if (replaced || (c == W::Outfits && !wearingOutfit)) return nullptr;
  return &list[static_cast<size_t>(PetDresser::StoredIndex(key, list.size()))];
}

// Clears the static state only; the lists and the browser state belong to each instance.
void AssetManagerScript::Reset() {
  Instance = nullptr;
  for (const CategoryRow& r : kRows) *r.counter = 0;
  assetsTotalNewITEMS = 0;
  levelUpSceneForcedOpen = nullptr;
}
static engine::ResetOnRestart reset("AssetManagerScript", AssetManagerScript::Reset);

}  // namespace petnook
