// "MakeUpScene": the make-up studio. The pet sits close up behind a dressing table in front of a lit
// mirror; the tools rest in a tray on the table; the tool buttons and the chosen tool's palette are below,
// the way home, the gems and the camera above.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/physics3d/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/MivAnimatorScript.hpp"
#include "game/core/SharedPopups.hpp"
#include "game/core/pet/PetPuppet.hpp"
#include "game/rewards/RewardTemplates.hpp"
#include "game/rooms/PetDresser.hpp"
#include "game/shell/AdManager.hpp"
#include "game/uikit/popup_build.hpp"
#include "game/uikit/ui_build.hpp"
#include "game/voice/makeup/MakeUpSceneScript.hpp"
#include "game/voice/makeup/PaintableObjectScript.hpp"
#include "scenes/scene_builders.hpp"

namespace petnook {
namespace {
using namespace build;
using engine::Color;
using engine::GameObject;
using engine::Vector3;

// World units from reference pixels of the portrait frame (top-left origin): 100 px a unit, centred.
Vector3 world(float px, float py, float z) { return {(px - 360.0f) / 100.0f, (640.0f - py) / 100.0f, z}; }

// Drawing orders: the studio, the pet, the table in front of its body, the tray, the tools.
constexpr int kPetOrder = 100, kTableOrder = 200, kTrayOrder = 210, kToolOrder = 220;
// The pet close up: its feet under the table, its head in the mirror.
constexpr float kPetScale = 1.5f;
constexpr float kPetGroundY = 926;
// Tools stand in the tray with their tips at these points; they sit nearer the camera than the face.
constexpr float kToolTipY = 770, kPainterX = 205, kEraserX = 515;
constexpr float kToolDepth = -2;

GameObject* sprite(const std::string& name, const std::string& art, float px, float py, int order,
                   engine::Vector2 pivot = {0.5f, 0.5f}, float z = 0) {
  auto* go = GameObject::Create(name);
  auto* sr = go->AddComponent<engine::SpriteRenderer>();
  const engine::SpritePtr whole = engine::Sprite::Load("art/" + art);
  sr->sprite = engine::Sprite::Create(whole->texture, whole->rect, pivot, 100);
  sr->sortingOrder = order;
  go->transform()->localPosition = world(px, py, z);
  return go;
}

// A tool with its tip at the top: the picture, its white tip tinted with the chosen colour (the first
// child), and a collider over the whole tool that reaches back to the face.
GameObject* tool(const std::string& name, const std::string& art, const std::string& collider, float x, bool tip) {
  GameObject* go = sprite(name, "makeup/" + art, x, kToolTipY, kToolOrder, {0.5f, 1}, kToolDepth);
  const engine::Vector2 size = go->GetComponent<engine::SpriteRenderer>()->sprite->size();
  if (tip) {
    auto* t = GameObject::Create("tip", go->transform());
    auto* sr = t->AddComponent<engine::SpriteRenderer>();
    const engine::SpritePtr whole = engine::Sprite::Load("art/makeup/" + art + "_tip");
    sr->sprite = engine::Sprite::Create(whole->texture, whole->rect, {0.5f, 1}, 100);
    sr->sortingOrder = kToolOrder + 1;
  }
  auto* area = GameObject::Create(collider, go->transform());
  auto* box = area->AddComponent<engine::BoxCollider>();
  box->center = {0, -size.y / 2, -kToolDepth};
  box->size = {size.x, size.y, 4};
  go->AddComponent<engine::Rigidbody>();
  return go;
}

// A paintable face part: a trigger over the make-up layer, in the layer's units (puppet pixels / 100).
PaintableObjectScript* facePart(engine::SpriteRenderer* layer, const char* material, float w, float h) {
  auto* go = GameObject::Create(material, layer->transform());
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->isTrigger = true;
  box->size = {w / 100, h / 100, 2 / kPetScale};
  auto* part = go->AddComponent<PaintableObjectScript>();
  part->myMat = layer;
  part->materialName = material;
  part->area = box;
  return part;
}

struct PaletteSpec {
  const char* field;  // the palette's object name
  const char* entry;  // its entries' name stem ("lipsColor" -> "lipsColor3", unlocked as "Unlocked_lipsColor3")
  std::vector<Color> colors;
};

GameObject* palette(GameObject* canvas, MakeUpSceneScript& m, const PaletteSpec& spec) {
  auto* p = Rect(canvas, spec.field, {24, 1142, 672, 96});
  for (size_t i = 0; i < spec.colors.size(); ++i) {
    const int id = static_cast<int>(i);
    auto* b = Button(p, spec.entry + std::to_string(i), "art/makeup/swatch", {static_cast<float>(i) * 84 + 4, 10, 76, 76},
                     [&m, id] {
                       m.PlayClickSound();
                       m.ChangeColor(id);
                     });
    auto* img = b->gameObject()->GetComponent<engine::ui::Image>();
    img->color = spec.colors[i];
    b->targetGraphic = nullptr;  // the swatch keeps its colour when pressed: it is the colour
    if (id >= MakeUpSceneScript::kFreeColors) Picture(b->gameObject(), "lock", "art/makeup/swatch_lock", {40, 40, 40, 40});
  }
  return p;
}

void buildBuyPanel(GameObject* canvas, MakeUpSceneScript& m) {
  GameObject* root = PopupRoot(canvas->transform(), "buyPanel");
  GameObject* frame = PopupFrame(root, 380, 520, "art/ui/icon_lock");
  Translated(Label(frame, "Title", "Unlock this colour", {56, 118, 488, 70}, 40, kInk, engine::TextAnchor::MiddleCenter, true));
  Button(frame, "CloseBuyPanel", "art/ui/button_close", {508, 14, 96, 104}, [&m] {
    m.PlayClickSound();
    m.CloseBuyPanel();
  });
  m.buyColorPreview = Picture(frame, "buyColorPreview", "art/makeup/swatch", {250, 196, 100, 100});
  m.buyColorPreview->preserveAspect = true;
  auto* buy = Button(frame, "BuyColor", "art/ui/button_green_wide", {50, 340, 240, 100}, [&m] { m.BuyColor(); });
  Picture(buy->gameObject(), "Gem", "art/ui/gem", {46, 16, 56, 56});
  Label(buy->gameObject(), "Price", std::to_string(MakeUpSceneScript::kColorPrice), {106, 0, 100, 88}, 44, kWhite,
        engine::TextAnchor::MiddleLeft, true);
  auto* video = IconButton(frame, "watchVideoButton", "art/ui/button_blue_wide", "art/ui/icon_video",
                           {310, 340, 240, 100}, [&m] {
                             m.PlayClickSound();
                             m.WatchVideo();
                           });
  m.watchVideoButton = video->gameObject();
  m.buyPanel = root;
  root->SetActive(false);
}

void buildPreview(GameObject* canvas, MakeUpSceneScript& m) {
  GameObject* root = PopupRoot(canvas->transform(), "screenShotPreviewPanel");
  auto* frame = Image(root, "PhotoFrame", "art/makeup/photo_frame", {158, 150, 404, 760});
  m.screenShotPreviewImage = Picture(frame->gameObject(), "screenShotPreviewImage", "", {44, 44, 316, 562});
  Button(frame->gameObject(), "OpenShareMore", "art/makeup/button_share", {147, 618, 110, 118}, [&m] {
    m.PlayClickSound();
    m.OpenShareMore();
  });
  Button(frame->gameObject(), "ClosePreview", "art/ui/button_close", {330, -18, 96, 104}, [&m] {
    m.PlayClickSound();
    m.ClosePreview();
  });
  m.screenShotPreviewPanel = root;
  root->SetActive(false);
}

void buildInterface(MakeUpSceneScript& m) {
  GameObject* canvas = Canvas("Canvas");
  m.canvasToDeactivateOnScrshot = canvas;
  Button(canvas, "GoHome", "art/ui/button_home", {20, 16, 96, 104}, [&m] {
    m.PlayClickSound();
    m.GoHome();
  });
  auto* gems = Image(canvas, "GemFrame", "art/ui/currency_frame", {134, 36, 200, 64});
  gems->raycastTarget = false;
  Picture(gems->gameObject(), "GemIcon", "art/ui/gem", {0, 0, 64, 64});
  m.gemDisplay = Label(gems->gameObject(), "gemDisplay", "0", {68, 0, 126, 58}, 32, kInk, engine::TextAnchor::MiddleLeft, true);
  m.screenshotButton = Button(canvas, "screenshotButton", "art/makeup/button_camera", {590, 12, 110, 118},
                              [&m] { m.MoveImgToGallery(); })->gameObject();

  // The four tools, each a button showing what it paints.
  struct ToolButton {
    const char* name;
    const char* art;
    engine::ui::Image* MakeUpSceneScript::*icon;
    void (MakeUpSceneScript::*choose)();
  };
  const ToolButton tools[] = {
      {"lipsIcon", "button_lips", &MakeUpSceneScript::lipsIcon, &MakeUpSceneScript::PaintLips},
      {"eyelidIcon", "button_eyelid", &MakeUpSceneScript::eyelidIcon, &MakeUpSceneScript::PaintEyelid},
      {"cheekIcon", "button_cheek", &MakeUpSceneScript::cheekIcon, &MakeUpSceneScript::PaintCheeks},
      {"eyelashIcon", "button_eyelash", &MakeUpSceneScript::eyelashIcon, &MakeUpSceneScript::PaintEyelashes},
  };
  for (int i = 0; i < 4; ++i) {
    const ToolButton& t = tools[i];
    auto* b = Button(canvas, t.name, std::string("art/makeup/") + t.art, {70 + static_cast<float>(i) * 150, 1000, 110, 118},
                     [&m, choose = t.choose] {
                       m.PlayClickSound();
                       (m.*choose)();
                     });
    m.*(t.icon) = b->gameObject()->GetComponent<engine::ui::Image>();
  }

  Sliced(canvas, "PaletteBackground", "art/ui/panel", {12, 1128, 696, 130}, 56, 56, 56, 56)->raycastTarget = false;
  // Three free colours, then five to unlock, in each palette.
  m.lipsPallete = palette(canvas, m, {"lipsPallete", "lipsColor",
                                      {Color::Hex(0xE8506A), Color::Hex(0xF27A94), Color::Hex(0xC9506F), Color::Hex(0xFF8F5C),
                                       Color::Hex(0x9B3B6E), Color::Hex(0xFFB3C8), Color::Hex(0xD43A3A), Color::Hex(0xA86A54)}});
  m.eyelidPallete = palette(canvas, m, {"eyelidPallete", "eyelidColor",
                                        {Color::Hex(0xB894F2, 0.85f), Color::Hex(0x72BDF2, 0.85f), Color::Hex(0x86D26F, 0.85f),
                                         Color::Hex(0xFFD95E, 0.85f), Color::Hex(0xF8837E, 0.85f), Color::Hex(0x6B5A70, 0.85f),
                                         Color::Hex(0xE2D3FB, 0.9f), Color::Hex(0x3FAFC0, 0.85f)}});
  m.cheeckPallete = palette(canvas, m, {"cheeckPallete", "cheekColor",
                                        {Color::Hex(0xFF9AAE, 0.8f), Color::Hex(0xFFB95C, 0.8f), Color::Hex(0xF8837E, 0.8f),
                                         Color::Hex(0xE5759B, 0.8f), Color::Hex(0xFFD3B8, 0.85f), Color::Hex(0xB894F2, 0.8f),
                                         Color::Hex(0xFF6F8A, 0.8f), Color::Hex(0xEB8A2F, 0.8f)}});
  m.eyelashPallete = palette(canvas, m, {"eyelashPallete", "eyelashColor",
                                         {Color::Hex(0x3E2C22), Color::Hex(0x7A4E32), Color::Hex(0x2E3560), Color::Hex(0x8862D2),
                                          Color::Hex(0x3F8FD4), Color::Hex(0x56A845), Color::Hex(0xD4504D), Color::Hex(0xE7AE2E)}});
  auto* marker = Picture(canvas, "colorMarker", "art/makeup/swatch_ring", {0, 0, 96, 96});
  engine::ui::RectTransform::Of(marker->gameObject())->Place({0.5f, 0.5f}, {0, 0}, {96, 96});
  m.colorMarker = marker->gameObject();

  buildBuyPanel(canvas, m);
  buildPreview(canvas, m);
}
}  // namespace

void BuildMakeUpScene(engine::Scene&) {
  AudioManager::EnsureInstance();
  AdManager::EnsureReceiver();
  // The shared popups, when the studio is the first scene to need them.
  SharedPopups::CreateIfMissing(reward_templates::ManagerTemplate());

  auto* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->transform()->localPosition = {0, 0, -10};
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 6.4f;
  camera->backgroundColor = Color::Hex(0xD9C8F0);

  // The host's answer to the storage question comes to this object.
  auto* controllerObject = GameObject::Create("MakeUpManager");
  auto* m = controllerObject->AddComponent<MakeUpSceneScript>();
  auto* shutter = controllerObject->AddComponent<engine::AudioSource>();
  shutter->clip = engine::AudioClip::Load("sounds/makeup/cameraShutter");
  m->shutterSound = shutter;
  m->brushSound = engine::AudioClip::Load("sounds/makeup/brushStroke");

  sprite("background", "makeup/background", 360, 640, 0);
  auto* pet = GameObject::Create("Character");
  pet->transform()->localPosition = world(360, kPetGroundY, 0);
  pet->transform()->localScale = {kPetScale, kPetScale, 1};
  PetRig rig = BuildPet(pet->transform(), {.sortingOrderBase = kPetOrder, .controller = "animators/pet_makeup"});
  m->charAnimator = rig.animator;
  DressPet(rig);  // in the fur, hat and glasses the player chose
  // Paintable parts, a little larger than their layers so a tool finds them.
  m->lips = facePart(rig.lips, "lips", 96, 60);
  m->leftEyelid = facePart(rig.leftEyelid, "leftEyelid", 100, 56);
  m->rightEyelid = facePart(rig.rightEyelid, "rightEyelid", 100, 56);
  m->leftCheek = facePart(rig.leftCheek, "leftCheek", 84, 76);
  m->rightCheek = facePart(rig.rightCheek, "rightCheek", 84, 76);
  m->leftEyelash = facePart(rig.leftEyelash, "leftEyelash", 56, 64);
  m->rightEyelash = facePart(rig.rightEyelash, "rightEyelash", 56, 64);

  sprite("table", "makeup/table", 360, 1040, kTableOrder);
  m->box = sprite("box", "makeup/box", 360, 895, kTrayOrder);
  m->lipsPainter = tool("lipsPainter", "lipstick", "Karmin", kPainterX, true);
  m->eyeLidPainter = tool("eyeLidPainter", "shadow_brush", "Senka", kPainterX, true);
  m->cheeckPainter = tool("cheeckPainter", "blush_brush", "Rumenilo", kPainterX, true);
  m->eyelashPainter = tool("eyelashPainter", "mascara", "Maskara", kPainterX, true);
  m->eraser = tool("eraser", "eraser", "Eraser", kEraserX, false);

  buildInterface(*m);
}

}  // namespace petnook
