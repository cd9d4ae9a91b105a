// The prize wheel's panel. Segment k is a twelfth of a tinted disc, filled clockwise from the top and
// turned so that it is centred 30 x k degrees clockwise from the wheel's top: at rotation 30 x k it lies
// under the pin. The pegs sit on the borders between segments, near the rim.
#include <array>
#include <cmath>
#include <string>

#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/rewards/RewardTemplates.hpp"
#include "game/uikit/popup_build.hpp"
#include "game/rewards/SpiningWheelPinScript.hpp"
#include "game/rewards/SpinWheel.hpp"

namespace petnook::reward_templates {
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace build;

namespace {
constexpr int kSegments = 12;
constexpr float kWheelSize = 560;
constexpr float kPegRadius = 262;
constexpr float kDegToRad = 0.017453292f;

// What each segment shows, in the order of the prize table.
struct SegmentLook {
  const char* icon;
  const char* label;
};
constexpr std::array<SegmentLook, kSegments> kSegmentLooks{{
    {"art/ui/gem", "1"},
    {"art/ui/coin", "500"},
    {"art/ui/potion_hunger", ""},
    {"art/ui/coin", "200"},
    {"art/ui/gem", "10"},
    {"art/ui/coin", "10"},
    {"art/ui/icon_star", "JACKPOT"},
    {"art/ui/gem", "5"},
    {"art/ui/coin", "1000"},
    {"art/ui/potion_happiness", ""},
    {"art/ui/coin", "50"},
    {"art/ui/coin", "1500"},
}};
constexpr std::array<uint32_t, 6> kSegmentColours{0xF8837E, 0xFFB95C, 0xFFD95E, 0x86D26F, 0x72BDF2, 0xB894F2};

// The point at this radius, `degrees` counter-clockwise from the top, with y up from the centre.
Vector2 polar(float radius, float degrees) {
  const float a = degrees * kDegToRad;
  return {-std::sin(a) * radius, std::cos(a) * radius};
}

void turn(GameObject* go, float degrees) { go->transform()->localRotation = engine::Quaternion::Euler(0, 0, degrees); }

engine::ui::Image* picture(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 at, Vector2 size) {
  GameObject* go = AroundCentre(parent, name, at, size);
  auto* img = go->AddComponent<engine::ui::Image>();
  img->sprite = engine::Sprite::Load(sprite);
  img->preserveAspect = true;
  img->raycastTarget = false;
  return img;
}

engine::ui::Text* label(GameObject* parent, const std::string& name, const std::string& text, Vector2 at, Vector2 size,
                        int fontSize, Color color) {
  GameObject* go = AroundCentre(parent, name, at, size);
  auto* t = go->AddComponent<engine::ui::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->SetBold(true);
  t->color = color;
  t->alignment = engine::TextAnchor::MiddleCenter;
  t->wrap = false;
  t->resizeTextForBestFit = true;
  t->resizeTextMinSize = 14;
  t->resizeTextMaxSize = fontSize;
  return t;
}

GameObject* buildWheel(GameObject* holder) {
  GameObject* wheel = Centred(holder, "Wheel", 320, 320, kWheelSize, kWheelSize);
  for (int k = 0; k < kSegments; ++k) {
    GameObject* seg = build::Fill(wheel, "Segment" + std::to_string(k));
    auto* img = seg->AddComponent<engine::ui::Image>();
    img->sprite = engine::Sprite::Load("art/wheel/disc");
    img->color = Color::Hex(kSegmentColours[static_cast<size_t>(k) % kSegmentColours.size()]);
    img->type = engine::ui::ImageType::Filled;
    img->fillMethod = engine::ui::FillMethod::Radial360;
    img->fillOrigin = static_cast<int>(engine::ui::Origin360::Top);
    img->fillClockwise = true;
    img->fillAmount = 1.0f / kSegments;
    img->raycastTarget = false;
    turn(seg, 15.0f - 30.0f * static_cast<float>(k));
  }
  picture(wheel, "Face", "art/wheel/face", {0, 0}, {kWheelSize, kWheelSize});
  // Each prize faces outwards; its amount reads from the centre to the rim.
  for (int k = 0; k < kSegments; ++k) {
    const SegmentLook& look = kSegmentLooks[static_cast<size_t>(k)];
    GameObject* p = AroundCentre(wheel, "Prize" + std::to_string(k), {0, 0}, {kWheelSize, kWheelSize});
    turn(p, -30.0f * static_cast<float>(k));
    const bool potion = std::string(look.icon).find("potion") != std::string::npos;
    picture(p, "Icon", look.icon, {0, potion ? 200.0f : 212.0f}, potion ? Vector2{58, 72} : Vector2{62, 62});
    if (*look.label) {
      // On the left half the amounts read from the rim inwards, so that none is upside down.
      auto* t = label(p, "Amount", look.label, {0, 122}, {120, 40}, 30, build::kInk);
      turn(t->gameObject(), k > kSegments / 2 ? -90.0f : 90.0f);
    }
  }
  for (int k = 0; k < kSegments; ++k)
    picture(wheel, "Peg" + std::to_string(k), "art/wheel/peg", polar(kPegRadius, 15.0f - 30.0f * static_cast<float>(k)), {28, 28});
  return wheel;
}

// The prize on its backdrop: a glow, slow rays (the backdrop's second child) and the three displays.
GameObject* buildPrizeDisplays(GameObject* root, SpinWheel& w) {
  GameObject* bg = Centred(root, "itemWonBg", 360, 600, 720, 720);
  picture(bg, "Glow", "art/wheel/glow", {0, 0}, {720, 720});
  picture(bg, "Rays", "art/wheel/rays", {0, 0}, {720, 720});

  GameObject* coins = AroundCentre(bg, "coinsOrDiamondsWon", {0, 0}, {420, 420});
  const std::array<Vector2, 5> pile{{{-96, 40}, {96, 40}, {-48, -4}, {48, -4}, {0, 70}}};
  for (int i = 0; i < 5; ++i)
    picture(coins, "Icon" + std::to_string(i), "art/wheel/prize_coin", pile[static_cast<size_t>(i)], {128, 128});
  label(coins, "Amount", "0", {0, -120}, {400, 110}, 96, build::kInk);
  coins->SetActive(false);
  w.coinsOrDiamondsWon = coins;

  GameObject* potions = AroundCentre(bg, "potionWons", {0, 0}, {240, 300});
  picture(potions, "Potion", "art/wheel/prize_potion_hunger", {0, 0}, {200, 250});
  potions->SetActive(false);
  w.potionWons = potions;

  GameObject* jackpot = AroundCentre(bg, "jackpotWon", {0, 0}, {520, 420});
  picture(jackpot, "Banner", "art/wheel/jackpot_banner", {0, 120}, {480, 150});
  picture(jackpot, "Coin", "art/wheel/prize_coin", {-110, -30}, {128, 128});
  picture(jackpot, "Gem", "art/wheel/prize_gem", {110, -30}, {128, 128});
  label(jackpot, "Coins", "1000", {-110, -130}, {200, 70}, 60, build::kInk);
  label(jackpot, "Gems", "50", {110, -130}, {200, 70}, 60, build::kInk);
  jackpot->SetActive(false);
  w.jackpotWon = jackpot;
  return bg;
}

GameObject* buildSpinMenu(engine::Transform* parent) {
  GameObject* root = build::Fill(parent ? parent->gameObject() : nullptr, "SpinMenu");
  root->AddComponent<engine::ui::Image>()->color = Color::Hex(0x2E3560, 0.94f);

  auto* title = build::Sliced(root, "Title", "art/ui/header_ribbon", {170, 70, 380, 110}, 80, 80, 0, 0);
  title->raycastTarget = false;
  Picture(title->gameObject(), "Icon", "art/ui/icon_wheel", {158, 12, 64, 64});

  GameObject* holder = build::Rect(root, "wheelHolder", {40, 250, 640, 652});
  Picture(holder, "Rim", "art/wheel/rim", {0, 0, 640, 652});
  GameObject* wheelObject = buildWheel(holder);
  Picture(holder, "Hub", "art/wheel/hub", {260, 258, 120, 124});
  // The pin's head sits over the rim; it turns about the head's centre, its tip between the pegs.
  GameObject* pinObject = Centred(holder, "Pin", 320, -24, 84, 132);
  engine::ui::RectTransform::Of(pinObject)->pivot = {0.5f, 1.0f - 40.0f / 132.0f};
  auto* pinImage = pinObject->AddComponent<engine::ui::Image>();
  pinImage->sprite = engine::Sprite::Load("art/wheel/pin");
  pinImage->raycastTarget = false;
  auto* pin = pinObject->AddComponent<SpiningWheelPinScript>();
  pin->wheel = wheelObject;

  auto* w = wheelObject->AddComponent<SpinWheel>();
  w->prize.assign(kSegments, 0);
  w->animationCurves = {engine::AnimationCurve::Linear(0, 0, 1, 1), engine::AnimationCurve::EaseInOut(0, 0, 1, 1),
                        // Fast at once, then a long run-down to a stop: 1 - (1 - t)^3.
                        engine::AnimationCurve({{0, 0, 0, 3}, {1, 1, 0, 0}})};
  w->coinSprite = engine::Sprite::Load("art/wheel/prize_coin");
  w->diamondSprite = engine::Sprite::Load("art/wheel/prize_gem");
  w->happinesPotion = engine::Sprite::Load("art/wheel/prize_potion_happiness");
  w->hungerPotion = engine::Sprite::Load("art/wheel/prize_potion_hunger");
  w->wheelHolder = holder;
  w->itemWonBg = buildPrizeDisplays(root, *w);

  w->spinButton = IconButton(root, "spinButton", "art/ui/button_green_wide", "art/ui/icon_wheel", {240, 960, 240, 100},
                             [w] { w->StartSpinning(); });
  w->claimButton = IconButton(root, "claimButton", "art/ui/button_gold_wide", "art/ui/icon_check", {240, 1010, 240, 100},
                              [w] { w->Claim(); });
  w->closeButton = build::Button(root, "closeButton", "art/ui/button_close", {600, 72, 96, 104}, [w] { w->Close(); });
  return root;
}
}  // namespace

engine::Template SpinMenuTemplate() { return buildSpinMenu; }

}  // namespace petnook::reward_templates
