/*
 * Builds the scene parts the mini-games share: clock, gravity and music, the camera, the sound
 * sources and the panels. BuildUi makes one canvas and passes it to a builder per panel, and each
 * builder stores its panel in the MiniGameFrame, which then shows, hides and fills it. The panel
 * buttons call the frame's own operations through clicked. Boxes are x, y, width and height from
 * the parent's top left with y growing downwards, so a negative y stands out above the parent.
 */
#include "game/minigames/hub/FrameBuild.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/AudioManager.hpp"
#include "game/rewards/PopUpManagerScript.hpp"
#include "game/rewards/RewardTemplates.hpp"
#include "game/uikit/popup_build.hpp"
#include "game/uikit/ui_build.hpp"

namespace petnook::frame_build {
using namespace build;
using engine::GameObject;
using engine::TextAnchor;
using engine::ui::RectTransform;

// The returned holder has the card's size, so callers lay out their pieces in card coordinates;
// the panel fills it and is added before them. An empty title leaves the ribbon out.
GameObject* Card(GameObject* parent, float w, float h, float dy, const std::string& title) {
  // dy counts downwards and AroundCentre's y upwards, hence the sign: 20 puts the card 20 below
  // the middle.
  GameObject* holder = AroundCentre(parent, "Card", {0, -dy}, {w, h});
  Sliced(holder, "Panel", "art/ui/panel", {0, 0, w, h}, 56, 56, 56, 56);
  if (!title.empty()) {
    // Centred whatever the width: at 560 the ribbon runs from 90 to 470, and its title keeps 50 px
    // clear of both ends.
    Sliced(holder, "Ribbon", "art/ui/header_ribbon", {w / 2 - 190, -44, 380, 110}, 80, 80, 0, 0);
    // One line on the ribbon's face, between its folded ends: a long title shrinks rather than wraps.
    auto* label = Label(holder, "Title", title, {w / 2 - 140, -38, 280, 84}, 40, kWhite, TextAnchor::MiddleCenter, true);
    label->wrap = false;
    Translated(label);
  }
  return holder;
}

// The colour is part of the art's name, so each one used needs its own picture: "green" loads
// art/ui/button_green_wide.
engine::ui::Button* WideButton(GameObject* parent, const std::string& name, const std::string& colour, const std::string& text,
                               Box box, std::function<void()> onClick) {
  auto* b = Button(parent, name, "art/ui/button_" + colour + "_wide", box, std::move(onClick));
  // 12 px clear of the face's half-round ends, which curve in beside the words: a long word shrinks.
  Translated(Label(b->gameObject(), "Text", text, {12, 0, box.w - 24, box.h - 12}, 34, kWhite, TextAnchor::MiddleCenter, true));
  return b;
}

namespace {
// A panel button plays the game's click before it acts, as the back key does.
std::function<void()> clicked(MiniGameFrame& f, void (MiniGameFrame::*op)()) {
  // The frame is held by reference, so it must outlive the button. The click goes first because
  // the operation may load another scene.
  return [&f, op] {
    f.PlayClickSound();
    (f.*op)();
  };
}

void buildStartMenu(GameObject* canvas, MiniGameFrame& f, const UiSpec& spec) {
  GameObject* menu = PopupRoot(canvas->transform(), "startMenu");
  GameObject* c = Card(menu, 560, 640, 20, spec.title);
  if (!spec.cover.empty()) Picture(c, "Cover", spec.cover, {80, 80, 400, 240});
  // Between the cover and the play button, 10 px clear of the button: a four-line hint shrinks to fit.
  Translated(Label(c, "Hint", spec.hint, {40, 326, 480, 104}, 28, kInk, TextAnchor::MiddleCenter, false));
  // The panel's face ends 18 px above its rectangle (its drop shadow lies below): the play button, lip and
  // all, stays on the face, which in landscape is as tall as the screen allows.
  auto* play = Button(c, "StartGame", "art/ui/button_green_round", {200, 440, 160, 171}, clicked(f, &MiniGameFrame::StartGame));
  // Centred across the button (30 + 100 + 30 = 160) but above the middle of its 171 px height,
  // since the lip takes up the bottom.
  Picture(play->gameObject(), "Icon", "art/ui/icon_play", {30, 27, 100, 100});
  Button(c, "GoHome", "art/ui/button_home", {44, 474, 96, 104}, clicked(f, &MiniGameFrame::GoHome));
  f.startMenu = menu;
}

// The score and the corner pieces are made first and then anchored to the top edge's middle, left
// and right, so they keep to their places whatever the screen's shape.
void buildHud(GameObject* canvas, MiniGameFrame& f, const UiSpec& spec, FrameUi& out) {
  GameObject* hud = Fill(canvas, "gameMenu");
  auto* pill = Sliced(hud, "ScorePill", "art/ui/currency_frame", {0, 0, 220, 84}, 40, 40, 0, 0);
  RectTransform::Of(pill->gameObject())->Place({0.5f, 1}, {0, -24}, {220, 84});
  // The pill only shows a number, so it lets touches through to what lies beneath.
  pill->raycastTarget = false;
  f.scoreDisplay = Label(pill->gameObject(), "scoreDisplay", "0", {0, 0, 220, 76}, 52, kInk, TextAnchor::MiddleCenter, true);
  auto* pause = IconButton(hud, "PauseGame", "art/ui/button_grey_round", "art/minigames/hub/icon_pause", {20, 20, 96, 102},
                           clicked(f, &MiniGameFrame::PauseGame));
  RectTransform::Of(pause->gameObject())->Place({0, 1}, {20, -20}, {96, 102});
  if (spec.showGems) {
    GameObject* gems = Rect(hud, "Gems", {0, 0, 170, 64});
    RectTransform::Of(gems)->Place({1, 1}, {-20, -34}, {170, 64});
    Sliced(gems, "Frame", "art/ui/currency_frame", {0, 0, 170, 64}, 40, 40, 0, 0)->raycastTarget = false;
    Picture(gems, "Icon", "art/ui/gem", {0, 0, 64, 64});
    f.diamondDisplay = Label(gems, "diamondDisplay", "0", {64, 0, 96, 58}, 34, kInk, TextAnchor::MiddleCenter, true);
  }
  f.gameMenu = hud;
  out.hud = hud;
}

void buildPause(GameObject* canvas, MiniGameFrame& f) {
  GameObject* menu = PopupRoot(canvas->transform(), "exitMenu");
  GameObject* c = Card(menu, 520, 380, 0, "Paused");
  WideButton(c, "ResumeGame", "green", "RESUME", {140, 100, 240, 100}, clicked(f, &MiniGameFrame::ResumeGame));
  WideButton(c, "GoHomeFromPause", "red", "HOME", {140, 230, 240, 100}, clicked(f, &MiniGameFrame::GoHome));
  f.exitMenu = menu;
}

// The zeros are placeholders: PayFinalEnd writes the coins and gems into the two stored labels
// when the run is over.
void buildGameOver(GameObject* canvas, MiniGameFrame& f) {
  GameObject* menu = PopupRoot(canvas->transform(), "gameOverMenu");
  GameObject* c = Card(menu, 560, 640, 0, "Game over");
  Translated(Label(c, "Earned", "You earned", {40, 80, 480, 56}, 32, kInk, TextAnchor::MiddleCenter, true));
  Sliced(c, "CoinFrame", "art/ui/currency_frame", {70, 150, 200, 72}, 40, 40, 0, 0)->raycastTarget = false;
  Picture(c, "CoinIcon", "art/ui/coin", {70, 154, 64, 64});
  f.gameOverCoindDispay = Label(c, "gameOverCoindDispay", "0", {134, 150, 130, 66}, 40, kInk, TextAnchor::MiddleCenter, true);
  Sliced(c, "GemFrame", "art/ui/currency_frame", {290, 150, 200, 72}, 40, 40, 0, 0)->raycastTarget = false;
  Picture(c, "GemIcon", "art/ui/gem", {290, 154, 64, 64});
  f.gameOverDiamondDispay = Label(c, "gameOverDiamondDispay", "0", {354, 150, 130, 66}, 40, kInk, TextAnchor::MiddleCenter, true);

  auto* video = Button(c, "watchVideoButton", "art/ui/button_video", {150, 262, 96, 104}, clicked(f, &MiniGameFrame::WatchVideo));
  // Button and text are stored as objects because the frame switches the two on and off together,
  // with the offer.
  f.watchVideoButton = video->gameObject();
  f.watchVideoText = Translated(Label(c, "watchVideoText", "Watch a video to double it!", {256, 258, 264, 104}, 28,
                                      kInk, TextAnchor::MiddleLeft, true))
                         ->gameObject();

  WideButton(c, "Replay", "green", "AGAIN", {200, 410, 240, 100}, clicked(f, &MiniGameFrame::Replay));
  Button(c, "GoHomeFromGameOver", "art/ui/button_home", {60, 408, 96, 104}, clicked(f, &MiniGameFrame::GoHome));
  f.gameOverMenu = menu;
}

// ActivateSecondChance shows this panel and drains the bar; Continue takes the offer, and letting
// the bar run out declines it.
void buildSecondChance(GameObject* canvas, MiniGameFrame& f) {
  GameObject* menu = PopupRoot(canvas->transform(), "secondChanceMenu");
  GameObject* c = Card(menu, 520, 460, 0, "Keep going?");
  Translated(Label(c, "Offer", "Watch a video and carry on where you were.", {40, 80, 440, 100}, 28, kInk,
                   TextAnchor::MiddleCenter, false));
  auto* go = Button(c, "Continue", "art/ui/button_green_wide", {140, 200, 240, 100}, clicked(f, &MiniGameFrame::Continue));
  Picture(go->gameObject(), "Icon", "art/ui/icon_video", {16, 10, 68, 68});
  Translated(Label(go->gameObject(), "Text", "GO ON", {76, 0, 152, 88}, 32, kWhite, TextAnchor::MiddleCenter, true));
  f.secondChanceFill = Bar(c, "secondChanceFill", "art/ui/bar_frame", "art/ui/bar_fill_orange", {50, 340, 420, 56}, {8, 8, 404, 40});
  f.secondChanceMenu = menu;
}
}  // namespace

void OpenGameScene(engine::Vector2 gravity) {
  AudioManager* bank = AudioManager::EnsureInstance();
  if (bank && bank->musicAsrc) bank->musicAsrc->Stop();
  PopUpManagerScript::CreateIfMissing(reward_templates::ManagerTemplate());
  // PauseGame stops the clock and GoHome does not start it again, so a scene opened after leaving
  // from the pause panel needs it set running here.
  engine::Time::timeScale = 1;
  engine::Physics2D::SetGravity(gravity);
}

GameObject* Camera(float orthographicSize, engine::Color background) {
  GameObject* go = GameObject::Create("Main Camera");
  go->tag = "MainCamera";
  go->transform()->localPosition = {0, 0, -10};
  auto* cam = go->AddComponent<engine::Camera>();
  cam->orthographic = true;
  cam->orthographicSize = orthographicSize;
  cam->backgroundColor = background;
  return go;
}

engine::AudioClipPtr GameClip(std::string_view name) {
  return engine::AudioClip::Load("sounds/minigames/" + std::string(name));
}

// Awake plays the music and mutes the effects only on sources already set, so this has to run
// before it. Two sources let the loop and the one-shot effects be stopped or muted apart.
void Sounds(MiniGameFrame& f, GameObject* holder, std::string_view music) {
  f.effectsAsrc = holder->AddComponent<engine::AudioSource>();
  f.musicAsrc = holder->AddComponent<engine::AudioSource>();
  f.musicAsrc->clip = engine::AudioClip::Load("sounds/" + std::string(music));
  f.musicAsrc->loop = true;
  f.musicAsrc->volume = 0.55f;
  f.clickSound = GameClip("common/clickSound");
  f.menuInSound = GameClip("common/menuInSound");
  f.gameOverSound = GameClip("common/gameOverSound");
}

// The panels have to be wired before the frame's Awake, which leaves only the start menu showing.
// The game display comes first so that the panels lie over it.
FrameUi BuildUi(MiniGameFrame& f, const UiSpec& spec) {
  FrameUi out;
  out.canvas = Canvas("Canvas");
  buildHud(out.canvas, f, spec, out);
  buildStartMenu(out.canvas, f, spec);
  buildSecondChance(out.canvas, f);
  buildGameOver(out.canvas, f);
  buildPause(out.canvas, f);  // last: it lies over the game-over menu when both show
  return out;
}

engine::SpritePtr WorldSprite(std::string_view art, engine::Vector2 pivot, float pixelsPerUnit) {
  auto base = engine::Sprite::Load(art);
  // Same texture and rectangle as the loaded sprite, but with the caller's pivot and scale: at 100
  // pixels per unit a 250 px picture is 2.5 units wide.
  return engine::Sprite::Create(base->texture, base->rect, pivot, pixelsPerUnit);
}

GameObject* SpriteObject(const std::string& name, engine::Transform* parent, const engine::SpritePtr& sprite,
                         engine::Vector3 position, int sortingOrder) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->localPosition = position;
  auto* r = go->AddComponent<engine::SpriteRenderer>();
  r->sprite = sprite;
  r->sortingOrder = sortingOrder;
  return go;
}

}  // namespace petnook::frame_build
