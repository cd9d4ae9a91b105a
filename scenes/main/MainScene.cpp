// Scene 1, "MainScene": the pet's house. The builder makes the objects, names them after the controller
// fields that refer to them and wires the fields; the designer's numbers for the meters live here.
#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/core/pet/PetPuppet.hpp"
#include "game/rewards/RewardTemplates.hpp"
#include "scenes/game_boot.hpp"
#include "scenes/main/furnishing_menu.hpp"
#include "scenes/main/house_rooms.hpp"
#include "scenes/main/kitchen_ui.hpp"
#include "scenes/main/level_up_links.hpp"
#include "scenes/main/main_menus.hpp"
#include "scenes/main/native_ads_ui.hpp"
#include "scenes/main/prompts_ui.hpp"
#include "scenes/main/recording_room.hpp"
#include "scenes/main/wardrobe_room.hpp"
#include "scenes/main/shower_room.hpp"
#include "scenes/scene_builders.hpp"
#include "game/uikit/ui_build.hpp"

namespace petnook {
namespace {
using namespace build;
using engine::Color;
using engine::GameObject;

// Meters: full at the first start, and a day and a half from full to empty while the game is closed.
void designMeters(LevelManagerScript& l) {
  l.initialHappinesValue = 0.9f;
  l.initialHungerValue = 0.7f;
  l.initialWcValue = 0.8f;
  l.initialSleepValue = 0.9f;
  l.happinesDeclarationRatePerMin = 0.10f;
  l.hungerDeclarationRatePerMin = 0.14f;
  l.wcDeclarationRatePerMin = 0.12f;
  l.sleepDeclarationRatePerMin = 0.08f;
  l.sleepIncreasePerMin = 0.6f;
  l.wcIncreasePerMin = 0.6f;
  l.timeInerval = 1;
  l.colorGradient = engine::Gradient({{Color::Hex(0xF8837E), 0}, {Color::Hex(0xFFD95E), 0.5f}, {Color::Hex(0xC4EDB3), 1}},
                                     {{1, 0}, {1, 1}});
}

// The pet's root sits at its feet; the room code scales it (petScale, 1.8 in the bedroom), so the puppet
// inside is drawn at a base size that makes the bedroom's 1.8 fit the bed.
constexpr float kPuppetBase = 1.1f / 1.8f;
constexpr float kPetScale = 0.8f / kPuppetBase;

// The cat puppet under the "Character" root the rooms move and scale.
GameObject* buildPet(LevelManagerScript& l, PetRig& rig) {
  auto* pet = GameObject::Create("Character");
  auto* puppet = GameObject::Create("Puppet", pet->transform());
  puppet->transform()->localScale = {kPuppetBase, kPuppetBase, 1};
  rig = BuildPet(puppet->transform(), {.sortingOrderBase = house::SortingFor(7)});
  l.leftEye = rig.leftEye;
  l.rightEye = rig.rightEye;
  l.neck = rig.neck;
  l.defaultAnimator = rig.defaultController;
  l.bedroomAnimator = rig.bedroomController;
  l.showerRoomControler = rig.showerController;
  l.recordingRoomControler = rig.recordingController;
  l.petSortingBase = house::SortingFor(7);
  return pet;
}

void buildHud(GameObject* canvas, LevelManagerScript& l) {
  auto* hud = Rect(canvas, "currencyDisplaysHolder", {0, 0, 720, 150});
  l.currencyDisplaysHolder = hud;
  Image(hud, "CoinFrame", "art/ui/currency_frame", {16, 16, 220, 64});
  Image(hud, "CoinIcon", "art/ui/coin", {16, 16, 64, 64});
  l.coinDisplay = Label(hud, "coinDisplay", "0", {84, 16, 146, 58}, 32, kInk, engine::TextAnchor::MiddleLeft, true);
  Image(hud, "GemFrame", "art/ui/currency_frame", {16, 88, 220, 64});
  Image(hud, "GemIcon", "art/ui/gem", {16, 88, 64, 64});
  l.gemDisplay = Label(hud, "gemDisplay", "0", {84, 88, 146, 58}, 32, kInk, engine::TextAnchor::MiddleLeft, true);

  l.xpFillDisplay = Bar(hud, "xpFillDisplay", "art/ui/xp_bar_frame", "art/ui/xp_bar_fill", {244, 40, 360, 48}, {8, 8, 344, 32});
  l.xpDisplay = Label(l.xpFillDisplay->gameObject(), "xpDisplay", "0/0", {0, -2, 344, 36}, 24, kWhite,
                      engine::TextAnchor::MiddleCenter, true);
  auto* sparkle = Image(l.xpFillDisplay->gameObject(), "particles", "art/ui/icon_star", {0, -8, 48, 48});
  sparkle->raycastTarget = false;
  engine::ui::RectTransform::Of(sparkle->gameObject())->pivot = {0.5f, 0.5f};
  sparkle->gameObject()->SetActive(false);
  l.particles = sparkle->gameObject();
  // The level star opens the level path, which holds the settings too (the gear says so).
  auto* star = Button(hud, "ShowLevelUpScene", "art/ui/level_star", {596, 12, 110, 110}, [&l] { l.ShowLevelUpScene(); });
  l.levelDisplay = Label(star->gameObject(), "levelDisplay", "1", {0, 18, 110, 70}, 40, kInk, engine::TextAnchor::MiddleCenter, true);
  Image(star->gameObject(), "SettingsGear", "art/levelup/gear_badge", {74, 70, 40, 40})->raycastTarget = false;
}

void buildMeters(GameObject* canvas, LevelManagerScript& l) {
  auto* panel = Rect(canvas, "controlPanel", {0, 1050, 720, 230});
  l.controlPanel = panel;
  struct Meter {
    const char* key;
    engine::ui::Image** bg;
    engine::ui::Image** fill;
    engine::ui::Text** percent;
    GameObject** potion;
    const char* potionSprite;
  };
  const Meter meters[] = {
      {"happiness", &l.happinessBg, &l.happinesDisplay, &l.happinesPercent, &l.happinesPotionButton, "potion_happiness"},
      {"hunger", &l.hungerBg, &l.hungerDisplay, &l.hungerPercent, &l.hungerPotionButton, "potion_hunger"},
      {"wc", &l.wcBg, &l.wcDisplay, &l.wcPercent, &l.toaletPotionButton, "potion_max"},
      {"sleep", &l.sleepBg, &l.sleepDisplay, &l.sleepPercent, &l.sleepPotionButton, "potion_sleep"},
  };
  const std::string names[] = {"happines", "hunger", "wc", "sleep"};
  for (int i = 0; i < 4; ++i) {
    const Meter& m = meters[i];
    const float x = 8 + static_cast<float>(i) * 178;
    auto* bg = Image(panel, names[i] + "Bg", "art/ui/meter_frame", {x, 8, 170, 57});
    *m.bg = bg;
    Image(bg->gameObject(), "Icon", std::string("art/ui/meter_icon_") + m.key, {4, 6, 45, 45});
    auto* fill = Image(bg->gameObject(), names[i] + "Display", std::string("art/ui/meter_fill_") + m.key, {48, 18, 113, 20});
    fill->type = engine::ui::ImageType::Filled;
    fill->fillMethod = engine::ui::FillMethod::Horizontal;
    *m.fill = fill;
    auto* pct = Label(bg->gameObject(), names[i] + "Percent", "", {48, 12, 113, 32}, 24, kInk, engine::TextAnchor::MiddleCenter, true);
    pct->gameObject()->SetActive(false);
    *m.percent = pct;
    if (names[i] == "wc") {
      // Pressing the WC meter takes the pet to the toilet.
      auto* go = bg->gameObject()->AddComponent<engine::ui::Button>();
      go->onClick.AddListener([&l] { l.GoToToalet(); });
      l.wcBgButton = go;
    }
    auto* potion = Image(canvas, names[i] + "PotionButton", std::string("art/ui/") + m.potionSprite, {x + 130, 990, 48, 60});
    potion->gameObject()->SetActive(false);
    *m.potion = potion->gameObject();
  }
}

// The house's own music loop on the sound bank's music source (muted when the player switched music off).
void startHouseMusic() {
  AudioManager* bank = AudioManager::EnsureInstance();
  engine::AudioSource* music = bank ? bank->musicAsrc : nullptr;
  if (!music || music->isPlaying()) return;
  music->clip = engine::AudioClip::Load("sounds/music/houseMusic");
  music->loop = true;
  music->Play();
}
}  // namespace

void BuildMainScene(engine::Scene&) {
  startHouseMusic();
  GameObject* camera = house::BuildCamera();
  auto* controllerObject = GameObject::Create("LevelManager");
  auto* l = controllerObject->AddComponent<LevelManagerScript>();
  designMeters(*l);
  l->managerTemplate = reward_templates::ManagerTemplate();
  house::BuildRooms(*l);
  l->petScale = kPetScale;
  PetRig pet;
  l->character = buildPet(*l, pet);
  auto* canvas = Canvas("Canvas");
  l->canvas = canvas;
  buildHud(canvas, *l);
  buildMeters(canvas, *l);
  menus::BuildRoomButtons(canvas, *l);
  menus::BuildRoomMenus(canvas, *l);
  InventoryManager* furnishing = furnishing::BuildFurnishing(canvas, *l);
  AssetManagerScript* wardrobe = wardrobe::BuildWardrobe(*l, pet, camera, *furnishing);
  level_up::LinkHouse(*l, *furnishing, *wardrobe);
  shower::BuildShowerRoom(*l);
  native_ads::BuildNativeAds(canvas, *l);
  kitchen_scene::BuildKitchen(canvas, *l);
  menus::BuildExitMenu(canvas, *l);
  prompts::BuildPrompts(canvas, *l);
  recording::BuildTalkingRoom(*l, CurrentBootOptions().dev);
  if (CurrentBootOptions().dev) menus::BuildDevPanel(canvas, *l);
}

}  // namespace petnook
