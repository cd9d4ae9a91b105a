/*
 * Drives a sorting game in which pooled items drop towards a row of baskets. ResetRun clears the
 * run and calls LoadLevel, which sizes the baskets and starts the repeating GenerateMovingObjects.
 * Spawned items are listed in order, and collectCtrl marks the next one to sort; SortItems and
 * ItemReachedBottom both move it forward. Passing a level's score sets calledLvlUp, which blocks
 * sorting until the next level's items start to fall. Losing the last life leads to GameOver,
 * which cancels the timers before EndRun.
 */
#include "game/minigames/foodsorting/FoodSortingMain.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/minigames/foodsorting/MovingObj.hpp"
#include "game/uikit/UiBits.hpp"

namespace petnook {
namespace {
using engine::ui::RectTransform;

// Places a rectangle of the basket row by its centre, measured from the row's bottom-left corner.
void placeInRow(engine::GameObject* go, engine::Vector2 centre, engine::Vector2 size) {
  RectTransform* r = RectTransform::Of(go);
  if (!r) return;
  r->anchorMin = r->anchorMax = {0, 0};
  r->pivot = {0.5f, 0.5f};
  r->anchoredPosition = centre;
  r->sizeDelta = size;
}
}  // namespace

FoodSortingMain::FoodSortingMain() {
  rules.ending = Ending::Doubling;
  rules.replay = ReplayKind::InScene;
  rules.videoEvent = "FoodSorting";
  rules.offerWhenOnlyGems = true;
  // The timers below refer to these methods by the same strings, so a rename has to be made in
  // every Invoke and CancelInvoke as well.
  Expose("GenerateMovingObjects", &FoodSortingMain::GenerateMovingObjects);
  Expose("DelayedLvlUp", &FoodSortingMain::DelayedLvlUp);
  Expose("SetColorToNormal", &FoodSortingMain::SetColorToNormal);
  Expose("DeactivateDiamond", &FoodSortingMain::DeactivateDiamond);
  Expose("CollectDiamond", &FoodSortingMain::CollectDiamond);
  ExposeWithArg("SortItems", [this](const engine::MessageArg& a) { SortItems(a.asInt()); });
}

FoodSortingMain::~FoodSortingMain() {
  if (Instance == this) Instance = nullptr;
}

void FoodSortingMain::Awake() {
  Instance = this;
  MiniGameFrame::Awake();
  HideItems();
  ui::SetActive(bonusDiamond, false);
  ui::SetActive(levelUpPanel, false);
}

// ---------------- a run and its levels ----------------

void FoodSortingMain::ResetRun() {
  // Timers left over from the previous run would otherwise act on this one, for example by raising
  // its level.
  for (const char* pending : {"GenerateMovingObjects", "DelayedLvlUp", "SetColorToNormal", "DeactivateDiamond"}) CancelInvoke(pending);
  StopSequence(levelUp_);
  numberOfLifes = kLives;
  ui::SetText(lifesDisplay, std::to_string(numberOfLifes));
  ctrl = collectCtrl = 0;
  spawnedObjects.clear();
  currLevel = 0;
  imgToReset = nullptr;
  ui::SetActive(bonusDiamond, false);
  ui::SetActive(levelUpPanel, false);
  // Must be true before items are due, since GenerateMovingObjects does nothing without it.
  gameOn = true;
  LoadLevel(0);
}

void FoodSortingMain::LoadLevel(int level) {
  CancelInvoke("GenerateMovingObjects");
  HideItems();
  // A level past the end of the table becomes the last one.
  currLevel = std::clamp(level, 0, static_cast<int>(levels.size()) - 1);
  const FoodSortLevel& l = levels[static_cast<size_t>(currLevel)];
  // Holding this to at least 1 protects the width division in LayOutBaskets, and the upper bound
  // keeps its loop inside categoryButtons.
  activeButtons = std::clamp(l.activeButtons, 1, static_cast<int>(categoryButtons.size()));
  movingSpeed = l.speed;
  spawnSpeed = l.spawnRate;
  // The list and the index into it are cleared together, because an old index would point past the
  // items of the new level.
  collectCtrl = 0;
  spawnedObjects.clear();
  ctrl = 0;
  LayOutBaskets();
  StopSequence(levelUp_);
  // The first level starts dropping items straight away. Later ones show their banner first, and
  // calledLvlUp stays set until it has gone, so taps in between sort nothing.
  if (currLevel == 0) {
    InvokeRepeating("GenerateMovingObjects", 0, spawnSpeed);
    calledLvlUp = false;
  } else {
    levelUp_ = StartSequence(ShowLevelUpThenSpawn());
  }
}

engine::Sequence FoodSortingMain::ShowLevelUpThenSpawn() {
  ui::SetText(levelUpText, "Level " + std::to_string(currLevel + 1));
  ui::SetActive(levelUpPanel, true);
  co_await engine::Seconds{kLevelUpPause};
  ui::SetActive(levelUpPanel, false);
  InvokeRepeating("GenerateMovingObjects", 0, spawnSpeed);
  calledLvlUp = false;
}

void FoodSortingMain::DelayedLvlUp() { LoadLevel(currLevel + 1); }

void FoodSortingMain::LayOutBaskets() {
  // Everything is hidden first, so baskets beyond the new count do not remain from an earlier
  // layout.
  for (size_t i = 0; i < categoryButtons.size(); ++i) {
    ui::SetActive(categoryButtons[i], false);
    if (i < basketBgs.size()) ui::SetActive(basketBgs[i], false);
  }
  RectTransform* row = RectTransform::Of(basketRow);
  // The active baskets share the row evenly. For a row 900 wide and three baskets, each is 300
  // wide and 200 high, with centres at 150, 450 and 750.
  const float width = row->rect().width / static_cast<float>(activeButtons);
  const float height = width * kBasketHeightPerWidth;
  for (int i = 0; i < activeButtons; ++i) {
    const auto n = static_cast<size_t>(i);
    const float x = width / 2 + width * static_cast<float>(i);
    engine::GameObject* button = categoryButtons[n]->gameObject();
    placeInRow(button, {x, height / 2}, {width, height});
    ui::SetActive(button, true);
    // The basket's one picture: the food it takes, standing in it.
    if (button->transform()->childCount() > 0)
      RectTransform::Of(button->transform()->GetChild(0))->Place({0.5f, 0.5f}, {0, height * 0.12f}, {height, height * kPicturePerHeight});
    if (n < basketBgs.size()) {
      placeInRow(basketBgs[n], {x, height / 2 + width * kBackgroundAbove}, {width, kBackgroundHeight});
      ui::SetActive(basketBgs[n], true);
    }
  }
  // The trigger's position is read from a basket's screen rectangle below, so the layout just set
  // has to be applied first.
  engine::ui::Canvas::ForceUpdateCanvases();
  // Items are lost as they reach the baskets' rims, a quarter down from the top of the basket.
  if (bottom && !categoryButtons.empty()) {
    const engine::Rect basket = RectTransform::Of(categoryButtons[0]->gameObject())->screenRect();
    const engine::Camera* cam = engine::Camera::main();
    const float rim = cam ? cam->ScreenToWorldPoint({basket.x, basket.y + basket.height * 0.75f, 10}).y : 0;
    bottom->SetPosition({0, rim - 0.5f, 0});
  }
}

// Converts the centre of a UI object to a point on the z = 0 plane. Without a camera or a
// rectangle the result is the world origin.
engine::Vector3 FoodSortingMain::WorldOf(engine::GameObject* uiObject) const {
  const engine::Camera* cam = engine::Camera::main();
  RectTransform* r = RectTransform::Of(uiObject);
  if (!cam || !r) return {};
  const engine::Vector2 s = r->screenCenter();
  engine::Vector3 w = cam->ScreenToWorldPoint({s.x, s.y, 10});
  w.z = 0;
  return w;
}

// ---------------- falling items ----------------

void FoodSortingMain::HideItems() {
  for (MovingObj* item : movingObjects) item->Hide();
}

void FoodSortingMain::GenerateMovingObjects() {
  if (!gameOn || movingObjects.empty() || spawnPoints.empty()) return;
  // The pool is used as a ring, so the same item can stand in spawnedObjects more than once: with
  // ten items, the eleventh spawn lists the first one again.
  MovingObj* item = movingObjects[static_cast<size_t>(ctrl)];
  const engine::Vector3 from = spawnPoints[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(spawnPoints.size())))]->position();
  const float basketY = WorldOf(categoryButtons[0]->gameObject()).y;
  // The target keeps the spawn point's x, so the item falls straight down, and lies below the
  // baskets so that it passes the bottom trigger. The food is drawn only from the active baskets,
  // so it can always be sorted.
  item->Show(from, {from.x, basketY - kFallBelowBasket, from.z}, engine::Random::Range(0, activeButtons));
  spawnedObjects.push_back(item);
  ctrl = (ctrl + 1) % static_cast<int>(movingObjects.size());
  // The draw gives 0 to 99, so values 0 to 4 bring a gem: a 5 in 100 chance with each item, taken
  // only while no gem is showing.
  if (!ui::IsShown(bonusDiamond) && engine::Random::Range(0, 100) < kGemPercent) {
    const engine::Transform* at = spawnPoints[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(spawnPoints.size())))];
    const engine::Camera* cam = engine::Camera::main();
    RectTransform* gem = RectTransform::Of(bonusDiamond);
    const engine::ui::Canvas* canvas = gem->rootCanvas();
    const float scale = canvas ? canvas->scaleFactor() : 1;
    // Screen pixels are divided by the canvas scale to get canvas units: pixel 1080 at a scale of
    // 1.5 becomes 720.
    const float x = cam ? cam->WorldToScreenPoint(at->position()).x / scale : 0;
    gem->anchorMin = gem->anchorMax = {0, 0};
    gem->anchoredPosition = {x, engine::Random::Range(kGemLowest, kGemHighest)};
    ui::SetActive(bonusDiamond, true);
    CancelInvoke("DeactivateDiamond");
    Invoke("DeactivateDiamond", kGemLifetime);
  }
}

MovingObj* FoodSortingMain::LowestItem() const {
  // Relies on spawn order being the order in which items reach the bottom. The index equals the
  // list size when everything spawned so far has been dealt with, and then there is no item.
  if (collectCtrl < 0 || collectCtrl >= static_cast<int>(spawnedObjects.size())) return nullptr;
  MovingObj* item = spawnedObjects[static_cast<size_t>(collectCtrl)];
  return item->shown() && !item->collected ? item : nullptr;
}

void FoodSortingMain::GameUpdate() {
  if (ui::IsShown(bonusDiamond)) {
    if (RectTransform* gem = RectTransform::Of(bonusDiamond)) gem->anchoredPosition.y += kGemRise * engine::Time::deltaTime();
  }
}

// ---------------- sorting ----------------

void FoodSortingMain::SortItems(int basketId) {
  if (!gameOn || calledLvlUp) return;
  MovingObj* item = LowestItem();
  // A tap with nothing falling yet sorts nothing.
  if (!item || basketId < 0 || basketId >= static_cast<int>(categoryButtons.size())) return;
  // Food and basket share one numbering, so equal indices mean a match.
  if (item->food == basketId) {
    item->SendTo(WorldOf(categoryButtons[static_cast<size_t>(basketId)]->gameObject()));
    // Moves on as soon as the item is sent off, so the next tap goes to the following item while
    // this one is still flying.
    ++collectCtrl;
    AddOneScore();
    PlayGoodSort();
    const bool lastLevel = currLevel + 1 >= static_cast<int>(levels.size());
    // The score must exceed the requirement, not just meet it: with collectsReq 10, the level ends
    // at 11. The last level has no successor and goes on until the lives run out.
    if (!lastLevel && levels[static_cast<size_t>(currLevel)].collectsReq < score) {
      calledLvlUp = true;
      Invoke("DelayedLvlUp", kLevelUpDelay);
    }
    return;
  }
  SetColorToNormal();  // an earlier flash ends now
  imgToReset = item;
  if (item->thisR) item->thisR->color = engine::Color::Hex(0xF8837E);
  // A timer from an earlier wrong tap would cut this flash short. With taps 0.2 seconds apart, the
  // second flash would last only 0.05 seconds.
  CancelInvoke("SetColorToNormal");
  Invoke("SetColorToNormal", kWrongFlash);
  // collectCtrl is not moved, so the item stays next in line and can still be sorted if a life is
  // left.
  RemoveOneLife();
}

void FoodSortingMain::SetColorToNormal() {
  if (imgToReset && imgToReset->thisR) imgToReset->thisR->color = engine::Color::white();
  imgToReset = nullptr;
}

void FoodSortingMain::ItemReachedBottom(MovingObj& item) {
  item.Hide();
  if (!gameOn) return;  // the run is over: nothing more is lost
  // The sorting position moves on past the item that fell.
  const auto it = std::find(spawnedObjects.begin() + std::min<std::ptrdiff_t>(collectCtrl, static_cast<std::ptrdiff_t>(spawnedObjects.size())),
                            spawnedObjects.end(), &item);
  // The search starts at collectCtrl because a reused item may also appear earlier in the list. If
  // collectCtrl is 3 and the item is found at 4, sorting continues at 5. If it is not found, the
  // index moves on by one.
  collectCtrl = it != spawnedObjects.end() ? static_cast<int>(it - spawnedObjects.begin()) + 1 : collectCtrl + 1;
  RemoveOneLife();
}

void FoodSortingMain::AddOneScore() { SetScore(score + 1); }

void FoodSortingMain::RemoveOneLife() {
  // Once the run has ended, further losses are ignored, so GameOver is not reached a second time
  // from here.
  if (!gameOn) return;
  PlayBadSort();
  numberOfLifes = std::max(0, numberOfLifes - 1);
  ui::SetText(lifesDisplay, std::to_string(numberOfLifes));
  if (numberOfLifes == 0) {
    engine::Debug::Log("game over");
    GameOver();
  }
}

void FoodSortingMain::PlayGoodSort() { PlayEffect(goodSort); }
void FoodSortingMain::PlayBadSort() { PlayEffect(badSort); }

// ---------------- the bonus gem ----------------

void FoodSortingMain::CollectDiamond() {
  // A tap that comes after the gem has gone earns nothing.
  if (!ui::IsShown(bonusDiamond)) return;
  SetDiamonds(diamonds + 1);
  PlayEffect(diamondWon);
  ui::SetActive(bonusDiamond, false);
  CancelInvoke("DeactivateDiamond");
}

void FoodSortingMain::DeactivateDiamond() { ui::SetActive(bonusDiamond, false); }

// ---------------- the run's end ----------------

void FoodSortingMain::GameOver() {
  // Cleared first, so that taps and falling items have no effect while the rest is taken down.
  gameOn = false;
  // Nothing more falls, and no level-up comes after the end.
  CancelInvoke("GenerateMovingObjects");
  CancelInvoke("DelayedLvlUp");
  CancelInvoke("DeactivateDiamond");
  StopSequence(levelUp_);
  ui::SetActive(levelUpPanel, false);
  ui::SetActive(bonusDiamond, false);
  // Also forgets the flashed item, so a colour timer still pending finds nothing to change.
  SetColorToNormal();
  HideItems();
  EndRun();
}

MiniGameStatus FoodSortingMain::Status() const {
  MiniGameStatus s = MiniGameFrame::Status();
  s.extra["lives"] = numberOfLifes;
  s.extra["level"] = currLevel + 1;
  s.extra["baskets"] = activeButtons;
  const MovingObj* lowest = LowestItem();
  // Empty when no item is waiting or its food has no name in the list.
  s.extra["lowestFood"] = lowest && lowest->food < static_cast<int>(fruitNames.size()) ? fruitNames[static_cast<size_t>(lowest->food)] : "";
  return s;
}

// These values are static and outlive any one instance, so they are put back by hand through the
// restart hook registered below.
void FoodSortingMain::Reset() {
  Instance = nullptr;
  activeButtons = 0;
  movingSpeed = 0;
  numberOfLifes = 0;
  collectCtrl = 0;
}
static engine::ResetOnRestart reset("FoodSortingMain", FoodSortingMain::Reset);

}  // namespace petnook
