// The wardrobe in the real house and the dressing of the cat: what a fresh install wears, trying on and
// leaving, buying for gems, outfits replacing hat and glasses across restarts, the glasses' trip through
// the paw, the camera on the eyes, the counters, the cat dressed in every room, and a broken data file.
#include <functional>

#include "engine/anim/animator.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "game/core/S_WCManager.hpp"
#include "game/core/pet/PetPuppet.hpp"
#include "game/rooms/CameraZoom.hpp"
#include "game/rooms/PetDresser.hpp"
#include "game/rooms/WardrobeCatalogue.hpp"
#include "tests/scenes/rooms_fixture.hpp"

using namespace petnook;
using petnook::testing::RoomsTest;
using engine::SettingsStore;
using W = WardrobeCategory;

namespace {

class WardrobeTest : public RoomsTest {
 protected:
  PetDresser& Dresser() const { return *wardrobe->dresser; }
  static std::string ModelOn(engine::Transform* parent) {
    engine::GameObject* m = PetDresser::FirstChild(parent);
    return m ? m->name : std::string("none");
  }
  std::string Hat() const { return ModelOn(Dresser().hatModelParent); }
  std::string Glasses() const { return ModelOn(Dresser().glassesModelParent); }
  std::string Suit() const { return Dresser().suitMat.texture(); }
  static int IndexOf(W c, const std::string& name) {
    WardrobeCatalogue::Load();
    const auto& list = WardrobeCatalogue::List(c);
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].Name == name) return static_cast<int>(i);
    ADD_FAILURE() << "no wardrobe entry " << name;
    return 0;
  }
  // Bought: its owned flag stored.
  static void Own(const char* name) { SettingsStore::SetInt(name, 1); }
  void Wear(W c, const char* name) {
    wardrobe->ShowAdaptAssetPanel();
    wardrobe->Adapt(c, IndexOf(c, name));
    wardrobe->UseItem();
    harness->Frames(1);
  }
  std::string PetState() const { return LevelManagerScript::characterAnimator->GetCurrentStateInfo(0).name; }
};

TEST_F(WardrobeTest, AFreshInstallWearsEntryZeroOfEveryCategoryButOutfits) {
  Start();
  EXPECT_EQ(Suit(), "");
  EXPECT_EQ(Hat(), "EmptyHat");
  EXPECT_EQ(Glasses(), "EmptyGlasses");
  EXPECT_EQ(Dresser().furMat.texture(), "");
  EXPECT_EQ(Dresser().eyesMat.texture(), "pet/eyes/green");
  EXPECT_EQ(engine::GameObject::Find("suit")->GetComponent<engine::SpriteRenderer>()->sprite, nullptr);
  for (const auto& list : WardrobeCatalogue::Lists())
    for (const auto& a : list) EXPECT_EQ(a.lvlRequired == 0, a.price == 0 && a.gems == 0) << a.Name;
  wardrobe->ShowAdaptAssetPanel();
  wardrobe->AdaptHats(0);
  EXPECT_TRUE(wardrobe->hatsAssets[0].owned);
  EXPECT_TRUE(Shown("itemUsed"));
  EXPECT_FALSE(Shown("useItemButton"));
  EXPECT_FALSE(Shown("BuyAsset"));
}

TEST_F(WardrobeTest, AHatTriedOnButNotWornIsTakenOffOnLeavingTheBrowser) {
  Own("Party Hat");
  SettingsStore::SetInt("hatAnchor", IndexOf(W::Hats, "Party Hat"));
  Start();
  EXPECT_EQ(Hat(), "PartyHat");
  Click("ShowAdaptAssetPanel");
  EXPECT_TRUE(Shown("changeRoomHolder"));
  EXPECT_FALSE(Shown("livingroomHolder"));
  Click("AdaptHats");
  Click("NextAsset");
  Click("NextAsset");
  EXPECT_EQ(Hat(), "Beanie");
  EXPECT_TRUE(Shown("BuyAsset"));
  harness->Back();
  harness->Frames(1);
  EXPECT_EQ(Hat(), "PartyHat");
  EXPECT_FALSE(Shown("assetPriceDisplayHolder"));
  EXPECT_TRUE(Shown("adaptAssetsPanel"));
  // The hat's own picture goes with it: the berry beanie is the beanie model with its own texture.
  wardrobe->AdaptHats(IndexOf(W::Hats, "Berry Beanie"));
  auto* beanie = PetDresser::FirstChild(Dresser().hatModelParent);
  EXPECT_EQ(beanie->GetComponent<engine::SpriteRenderer>()->sprite->texture->name(), "art/pet/hats/beanie_berry");
  harness->Back();
  harness->Back();
  harness->Frames(1);
  EXPECT_FALSE(Shown("changeRoomHolder"));
  EXPECT_TRUE(Shown("livingroomHolder"));
  EXPECT_EQ(Hat(), "PartyHat");
}

TEST_F(WardrobeTest, AGemPricedHatBoughtThroughTheConfirmationLowersTheGemsOnly) {
  SettingsStore::SetInt("level", 15);
  SettingsStore::SetInt("coins", 700);
  SettingsStore::SetInt("gems", 40);
  Start();
  Click("ShowAdaptAssetPanel");
  wardrobe->AdaptHats(IndexOf(W::Hats, "Crown"));  // 30 gems at level 15
  harness->Frames(1);
  Click("BuyAsset");
  ASSERT_TRUE(Popups().newAdaptLookShopPopup);
  Click("yesButton");
  EXPECT_EQ(CoinAndLevelManager::totalGems, 10);
  EXPECT_EQ(CoinAndLevelManager::totalCoins, 700);
  EXPECT_EQ(Durable("Crown"), 1);
  EXPECT_EQ(Durable("gems"), 10);
  EXPECT_EQ(PetState(), "assetkupi");
  EXPECT_TRUE(Shown("useItemButton"));
  Click("useItemButton");
  EXPECT_EQ(Hat(), "Crown");
  EXPECT_EQ(SettingsStore::GetInt("hatAnchor"), IndexOf(W::Hats, "Crown"));
  // Below its level, a hat is offered for its early price in gems.
  SetLevel(1);
  wardrobe->AdaptHats(IndexOf(W::Hats, "Top Hat"));
  wardrobe->ShowBuyDialog();
  EXPECT_TRUE(Popups().newlevleNotHightEnoughPopup);
}

TEST_F(WardrobeTest, AnOutfitReplacesHatAndGlassesAcrossARestartAndAHatBringsBackTheStoredClothes) {
  SettingsStore::SetInt("level", 20);
  for (const char* owned : {"Blue T-Shirt", "Round Glasses", "Party Hat", "Pirate"}) Own(owned);
  Start();
  Wear(W::Clothes, "Blue T-Shirt");
  Wear(W::Glasses, "Round Glasses");
  EXPECT_EQ(Suit(), "pet/clothes/tshirt");
  EXPECT_EQ(Glasses(), "RoundGlasses");
  Wear(W::Outfits, "Pirate");
  EXPECT_EQ(SettingsStore::GetInt("usingSpecialOutfit"), 1);
  EXPECT_EQ(Suit(), "pet/outfits/pirate");
  EXPECT_EQ(Hat(), "PirateHat");
  EXPECT_EQ(Glasses(), "none");

  Restart();
  EXPECT_EQ(Suit(), "pet/outfits/pirate");
  EXPECT_EQ(Hat(), "PirateHat");
  EXPECT_EQ(Glasses(), "none");
  EXPECT_EQ(wardrobe->Worn(W::Outfits)->Name, "Pirate");
  EXPECT_EQ(wardrobe->Worn(W::Hats), nullptr);

  // The stored hat is not what the cat wears under an outfit: it can be worn again at once.
  wardrobe->ShowAdaptAssetPanel();
  wardrobe->AdaptHats(IndexOf(W::Hats, "Party Hat"));
  EXPECT_EQ(Suit(), "");  // the outfit comes off while browsing
  EXPECT_TRUE(Shown("useItemButton"));
  wardrobe->UseItem();
  EXPECT_EQ(SettingsStore::GetInt("usingSpecialOutfit"), 0);
  EXPECT_EQ(Suit(), "pet/clothes/tshirt");
  EXPECT_EQ(Hat(), "PartyHat");
  EXPECT_EQ(Glasses(), "RoundGlasses");
  Restart();
  EXPECT_EQ(Suit(), "pet/clothes/tshirt");
  EXPECT_EQ(Hat(), "PartyHat");
  EXPECT_EQ(Glasses(), "RoundGlasses");
}

TEST_F(WardrobeTest, SteppingBackwardsThroughOutfitsChangesClothesAndForwardsDoesNothing) {
  Start();
  Click("ShowAdaptAssetPanel");
  Click("AdaptOutfit");
  harness->Seconds(2);
  ASSERT_EQ(PetState(), "IddlePresvlacenje");
  Click("NextAsset");
  EXPECT_EQ(PetState(), "IddlePresvlacenje");
  EXPECT_EQ(Suit(), wardrobe->outfitAssets[1].texture);
  Click("PreviousAsset");
  EXPECT_EQ(PetState(), "assetpresvlacenje");
  EXPECT_EQ(Hat(), "PirateHat");
  // Outfits are tried on without glasses, as they are worn.
  EXPECT_EQ(Glasses(), "none");
  // Leaving dresses the cat from the stored choices again.
  Click("CloseAdaptAssetsMenu");
  EXPECT_EQ(Hat(), "EmptyHat");
  EXPECT_EQ(Glasses(), "EmptyGlasses");
  EXPECT_EQ(Suit(), "");
}

TEST_F(WardrobeTest, NewGlassesGoOnThroughThePaw) {
  Start();
  Click("ShowAdaptAssetPanel");
  Click("AdaptGlasses");
  Click("NextAsset");
  EXPECT_TRUE(Shown("changeSplash"));
  EXPECT_EQ(ModelOn(Dresser().hand), "RoundGlasses");
  EXPECT_EQ(Glasses(), "none");
  ASSERT_TRUE(harness->RunUntil([&] { return Glasses() == "RoundGlasses"; }, 3));
  EXPECT_EQ(ModelOn(Dresser().hand), "none");
  EXPECT_FALSE(Shown("changeSplash"));
  // Back on the face at its pose, drawn above the head.
  auto* model = PetDresser::FirstChild(Dresser().glassesModelParent);
  EXPECT_EQ(model->transform()->localPosition.y, 0);
  const int head = engine::GameObject::Find("head")->GetComponent<engine::SpriteRenderer>()->sortingOrder;
  EXPECT_EQ(model->GetComponent<engine::SpriteRenderer>()->sortingOrder, head + kGlassesAboveHead);
  // Leaving while a pair is still in the paw puts the worn ones back on the face alone.
  Click("NextAsset");
  Click("CloseAdaptAssetsMenu");
  harness->Seconds(2);
  EXPECT_EQ(Glasses(), "EmptyGlasses");
  EXPECT_EQ(ModelOn(Dresser().hand), "none");
}

TEST_F(WardrobeTest, ChoosingEyesZoomsTheCameraInAndWearingThemZoomsOut) {
  SettingsStore::SetInt("level", 13);
  Own("Odd Eyes");
  Start();
  auto* camera = engine::Camera::main();
  const float rest = camera->orthographicSize;
  Click("ShowAdaptAssetPanel");
  Click("AdaptEyes");
  EXPECT_EQ(PetState(), "AdaptEyes");
  harness->Seconds(1);
  EXPECT_LT(camera->orthographicSize, rest / 2);
  wardrobe->AdaptEyes(IndexOf(W::Eyes, "Odd Eyes"));
  EXPECT_EQ(Dresser().eyesMat.texture(), "pet/eyes/blue");
  EXPECT_EQ(Dresser().eyesMat2.texture(), "pet/eyes/amber");
  Click("useItemButton");
  harness->Seconds(1);
  EXPECT_FLOAT_EQ(camera->orthographicSize, rest);
  EXPECT_EQ(wardrobe->Worn(W::Eyes)->Name, "Odd Eyes");
}

// The eyelids are fur: whichever way a fur is tried on (an arrow, or a level-up popup opening it), the cat
// blinks in the colour it shows, and leaving puts the worn fur back on both.
TEST_F(WardrobeTest, AFurTriedOnReachesTheEyelidsAndLeavingTakesItOffThemToo) {
  Start();
  auto eyelid = [] {
    return engine::GameObject::Find("eyelid_L")->GetComponent<engine::SpriteRenderer>()->sprite->texture->name();
  };
  const std::string bare = eyelid();
  wardrobe->ShowAdaptAssetPanel();
  wardrobe->AdaptFur(IndexOf(W::Fur, "Smoky Fur"));
  EXPECT_EQ(eyelid(), "art/pet/fur_smoky/eyelid_L");
  wardrobe->PreviousAsset();  // Snow Fur
  EXPECT_EQ(eyelid(), "art/pet/fur_snow/eyelid_L");
  wardrobe->ShowAdaptAssetPanel();
  wardrobe->CloseAdaptAssetsMenu();
  EXPECT_EQ(eyelid(), bare);
}

TEST_F(WardrobeTest, NewItemCountersBadgeTheWardrobeButtonAndSurviveARestart) {
  Start();
  AssetManagerScript::newOutfitsNo += 2;
  AssetManagerScript::newHatsNO += 1;
  AssetManagerScript::SaveNewItemsValues();
  wardrobe->RefreshNewItemDisplays();
  EXPECT_EQ(AssetManagerScript::assetsTotalNewITEMS, 3);
  harness->Restart(false);
  Start();
  EXPECT_TRUE(Shown("totalNewAssetsDisplay"));
  Click("ShowAdaptAssetPanel");
  EXPECT_TRUE(Shown("newOutfitsDisplay"));
  Click("AdaptOutfit");
  EXPECT_EQ(AssetManagerScript::newOutfitsNo, 0);
  Click("CloseAdaptAssetsMenu");
  EXPECT_FALSE(Shown("newOutfitsDisplay"));
  EXPECT_TRUE(Shown("newHatsDisplay"));
  EXPECT_EQ(Durable("newOutfitsNo"), 0);
  Click("GoBackToLivingroo");
  wardrobe->RefreshNewItemDisplays();
  Restart();
  EXPECT_EQ(AssetManagerScript::assetsTotalNewITEMS, 1);
}

// Leaving the browser by wearing an entry leaves it as surely as the back button: the category has been
// seen, and its badge does not come back at the next start.
TEST_F(WardrobeTest, ACategoryLeftByWearingAnEntryStaysSeenAcrossARestart) {
  Own("Party Hat");
  SettingsStore::SetInt("newHatsNO", 2);
  SettingsStore::SetInt("newOutfitsNo", 1);
  Start();
  Click("ShowAdaptAssetPanel");
  ASSERT_TRUE(Shown("newHatsDisplay"));
  Click("AdaptHats");
  Click("NextAsset");
  Click("useItemButton");
  EXPECT_FALSE(Shown("newHatsDisplay"));
  Click("GoBackToLivingroo");
  EXPECT_EQ(Durable("newHatsNO"), 0);
  harness->Restart(false);  // even a crash right after
  Start();
  EXPECT_EQ(AssetManagerScript::newHatsNO, 0);
  EXPECT_EQ(AssetManagerScript::assetsTotalNewITEMS, 1);
  EXPECT_EQ(Hat(), "PartyHat");
}

// The banner stays away while a level-up popup waits for the player coming back from the wardrobe.
TEST_F(WardrobeTest, LeavingTheWardrobeForAWaitingLevelUpPopupLeavesTheBannerHidden) {
  Start();
  engine::GameObject* popup = engine::GameObject::Create("levelUpPopup");
  popup->SetActive(false);
  LevelManagerScript::newLevelUpPopup = popup;
  Click("ShowAdaptAssetPanel");
  Click("GoBackToLivingroo");
  EXPECT_TRUE(popup->activeSelf());
  const auto& calls = harness->host()->calls;
  auto last = [&](const char* method) {
    for (size_t i = calls.size(); i-- > 0;)
      if (calls[i].method == method) return static_cast<long>(i);
    return -1L;
  };
  EXPECT_GT(last("HideBanner"), last("ShowBanner"));
  LevelManagerScript::newLevelUpPopup = {};
}

TEST_F(WardrobeTest, TheCatIsDressedInEveryRoomAndAsleep) {
  for (const char* owned : {"Blue T-Shirt", "Top Hat", "Sunglasses"}) Own(owned);
  SettingsStore::SetInt("petSuit", IndexOf(W::Clothes, "Blue T-Shirt"));
  SettingsStore::SetInt("hatAnchor", IndexOf(W::Hats, "Top Hat"));
  SettingsStore::SetInt("glassesAnchor", IndexOf(W::Glasses, "Sunglasses"));
  SettingsStore::SetInt("bedroomLast", 1);
  SettingsStore::SetInt("sleepingNow", 1);
  Start();
  ASSERT_EQ(LevelManagerScript::activeRoom, Rooms::Bedroom);
  auto worn = [&] {
    auto* head = engine::GameObject::Find("head")->GetComponent<engine::SpriteRenderer>();
    auto* hat = PetDresser::FirstChild(Dresser().hatModelParent);
    auto* glasses = PetDresser::FirstChild(Dresser().glassesModelParent);
    auto* suit = engine::GameObject::Find("suit")->GetComponent<engine::SpriteRenderer>();
    return hat && hat->activeInHierarchy() && hat->name == "TopHat" && glasses && glasses->name == "Sunglasses" &&
           hat->GetComponent<engine::SpriteRenderer>()->sortingOrder == head->sortingOrder + kHatAboveHead &&
           suit->sprite && suit->isActiveAndEnabled();
  };
  harness->Seconds(3);
  EXPECT_TRUE(worn()) << "asleep in the bedroom";
  S_WCManager::currentWcLevel = 0.9f;
  for (void (LevelManagerScript::*room)() : {&LevelManagerScript::GoToLivingRoom, &LevelManagerScript::GoToKitchen,
                                             &LevelManagerScript::GoToToalet, &LevelManagerScript::GoToShowerRoom,
                                             &LevelManagerScript::GoToRecordingRoom}) {
    std::invoke(room, *l);  // not (l->*room)(): GCC 12 instruments that form wrongly under the sanitizers
    harness->Seconds(1);
    EXPECT_TRUE(worn());
  }
}

// The eating game shows the house's cat: in what it wears at home.
TEST_F(WardrobeTest, TheEatingGamesCatWearsTheStoredClothes) {
  Own("Top Hat");
  SettingsStore::SetInt("hatAnchor", IndexOf(W::Hats, "Top Hat"));
  SettingsStore::SetInt("petSuit", IndexOf(W::Clothes, "Blue T-Shirt"));
  Start();
  engine::SceneManager::LoadScene(Index(SceneId::EatingGame));
  harness->Frames(2);
  ASSERT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), Index(SceneId::EatingGame));
  EXPECT_EQ(ModelOn(engine::GameObject::Find("hatAnchor")->transform()), "TopHat");
  EXPECT_NE(engine::GameObject::Find("suit")->GetComponent<engine::SpriteRenderer>()->sprite, nullptr);
}

// Later scenes (the tutorial, the level-up and make-up scenes) dress their own puppet with one call.
TEST_F(WardrobeTest, AnyPuppetIsDressedFromTheStoredChoicesWithOneCall) {
  Own("Heart Glasses");
  SettingsStore::SetInt("glassesAnchor", IndexOf(W::Glasses, "Heart Glasses"));
  SettingsStore::SetInt("petFur", IndexOf(W::Fur, "Snow Fur"));
  SettingsStore::SetInt("usingSpecialOutfit", 1);
  SettingsStore::SetInt("hatAnchorspecial", IndexOf(W::Outfits, "Chef"));
  PetRig rig = BuildPet(nullptr);
  DressPet(rig);
  auto* dresser = rig.root->GetComponent<PetDresser>();
  ASSERT_NE(dresser, nullptr);
  EXPECT_EQ(ModelOn(rig.hatAnchor), "ChefHat");
  EXPECT_EQ(ModelOn(rig.glassesAnchor), "none");  // the outfit's rule holds everywhere
  EXPECT_EQ(dresser->suitMat.texture(), "pet/outfits/chef");
  EXPECT_EQ(rig.Part("body")->sprite->texture->name(), "art/pet/fur_snow/body");
  EXPECT_EQ(rig.Part("eyelid_L")->sprite->texture->name(), "art/pet/fur_snow/eyelid_L");
  DressPet(rig);  // again: still one hat
  EXPECT_EQ(rig.hatAnchor->childCount(), 1);
}

TEST_F(WardrobeTest, ABrokenWardrobeFileIsRefusedWithItsKeyPathAndTheStoredChoicesAreKept) {
  struct Case {
    std::string text;
    const char* message;
  };
  const std::string ok = R"({"name": "A", "lvlRequired": 0, "price": 0, "gems": 0, "altPrice": 0)";
  auto doc = [&](const std::string& hats) {
    std::string d = "{";
    for (const char* k : WardrobeCatalogue::kKeys) {
      const std::string entry = std::string(k) == "hats" ? hats : std::string(R"({"name": ")") + k +
                                                                      R"(", "lvlRequired": 0, "price": 0, "gems": 0, "altPrice": 0, "model": {"name": "x"}})";
      d += std::string(d.size() > 1 ? ", " : "") + "\"" + k + "\": [" + entry + "]";
    }
    return d + "}";
  };
  const Case cases[] = {
      {"{", "Wardrobe: not valid JSON"},
      {R"({"clothes": []})", "Wardrobe: \"clothes\": expected a list of entries"},
      {doc(ok + "}"), "Wardrobe: \"hats\" > 0 > \"model\": missing"},
      {doc(ok + R"(, "model": {"name": "H"}, "price": "10"})"), "Wardrobe: \"hats\" > 0 > \"price\": expected an integer"},
      {doc(ok + R"(, "model": {"name": "H"}, "gems": -3})"), "Wardrobe: \"hats\" > 0 > \"gems\": expected a whole number from 0"},
      {doc(ok + R"(, "model": {"name": "H", "picture": "pet/hats/nothing"}})"),
       "Wardrobe: \"hats\" > 0 > \"model\" > \"picture\": no picture art/pet/hats/nothing"},
      {doc(R"({"name": "clothes", "lvlRequired": 0, "price": 0, "gems": 0, "altPrice": 0, "model": {"name": "H"}})"),
       "Wardrobe: \"hats\" > 0 > \"name\": used twice"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(WardrobeCatalogue::LoadFrom(c.text)) << c.text;
    EXPECT_EQ(WardrobeCatalogue::error(), c.message);
  }
  // A valid document of the same shape is taken.
  EXPECT_TRUE(WardrobeCatalogue::LoadFrom(doc(ok + R"(, "model": {"name": "H"}})"))) << WardrobeCatalogue::error();

  // The house with a broken file: the cat stays bare, the wardrobe says it cannot open, nothing stored changes.
  SettingsStore::SetInt("hatAnchor", 3);
  WardrobeCatalogue::LoadFrom("{");
  Start();
  EXPECT_EQ(Hat(), "none");
  Click("ShowAdaptAssetPanel");
  EXPECT_EQ(NotificationText(), "The wardrobe cannot open: its data is damaged.\nWardrobe: not valid JSON");
  EXPECT_FALSE(Shown("changeRoomHolder"));
  EXPECT_EQ(SettingsStore::GetInt("hatAnchor"), 3);
}

}  // namespace
