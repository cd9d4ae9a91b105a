/*
 * Runs a visit to the shower room, from building the foam sets in OnEnable to settling the wash in
 * OnDisable. Each Update reads the pointer first, then returns released tools, stops the water if
 * the pipe is free and moves the tub foam. Static fields carry the wash between this class, the
 * foam blobs and the coins: the blobs report washing, and the room answers with fading and a
 * delayed reset. SetDisposeFoamToFalse ends a wash, whether it comes from the delay or from
 * leaving, and is where the bonus is decided.
 */
#include "game/bathing/ShowerRoomScript.hpp"

#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/input.hpp"
#include "engine/core/log.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/frame_pacing.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/event_system.hpp"
#include "game/bathing/FoamScript.hpp"
#include "game/core/AnimBits.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/core/S_WCManager.hpp"
#include "game/rooms/RoyalSparkles.hpp"
#include "game/uikit/UiBits.hpp"

namespace petnook {
using engine::GameObject;
using engine::Vector3;

namespace {
// The pipe turns the water on only while the finger is inside this band of the screen's width.
constexpr float kPipeBandLeft = 0.2f, kPipeBandRight = 0.75f;
// Sponge and pipe go back to rest this far per frame once let go.
constexpr float kReturnPerFrame = 3;
// Tub foam height per washed blob: 20 blobs raise it 0.25, and 80 reach the limit of 1 set in
// RaiseTubFoam.
constexpr float kTubFoamPerBlob = 0.0125f;
// Units per second. From the full height of 1 the foam needs about 2.9 seconds to sink, just
// inside the three seconds of kResetDelay.
constexpr float kTubFoamSinkSpeed = 0.35f;
// The sponge counts as rubbing while it moves at least this far (world units) a frame; the sound stops a
// moment after it rests.
constexpr float kScrubMove = 0.02f;
constexpr float kScrubLinger = 0.15f;

AudioManager* bank() { return AudioManager::Instance; }

// Inactive blobs are included, and an empty reference is skipped, so this may be called when no
// set exists.
void resetFoamIn(const engine::Ref<GameObject>& set) {
  if (GameObject* go = set.get())
    for (FoamScript* f : go->GetComponentsInChildren<FoamScript>(true)) f->ResetFoam();
}

// Foam sets are children of the pet: a set laid out by its template sits exactly on its parent.
GameObject* placeSet(const engine::Template& t, engine::Transform* parent) {
  if (!t || !parent) return nullptr;
  GameObject* go = engine::Instantiate(t, parent);
  if (!go) return nullptr;
  go->transform()->localRotation = engine::Quaternion::identity();
  go->transform()->localPosition = {0, 0, 0};
  go->transform()->localScale = {1, 1, 1};
  return go;
}
}  // namespace

ShowerRoomScript::ShowerRoomScript() {
  // StopWater schedules the reset by this same string, so the two names must change together.
  Expose("SetDisposeFoamToFalseWrapper", [this] { SetDisposeFoamToFalseWrapper(); });
  Expose("ActivateWaterSplash", [] { ActivateWaterSplash(); });
}

ShowerRoomScript::~ShowerRoomScript() {
  // Only the current instance clears the pointer, so destroying an older room leaves a newer one
  // registered.
  if (Instance == this) Instance = nullptr;
}

void ShowerRoomScript::Awake() {
  Instance = this;
  // Kept in a static as well, because the splash is shown and hidden by static methods that have
  // no instance at hand.
  s_waterSplash = waterSplash;
  auto& links = LevelManagerScript::touchLinks;
  links.activatedSomeFoam = [] { return activatedSomeFoam; };
  links.DisposeFoam = [] { disposeFoam = true; };
  links.SetDisposeFoamToFalse = [] { SetDisposeFoamToFalse(); };
}

void ShowerRoomScript::OnDestroy() {
  CloseShoerRoom();
  if (Instance != this) return;
  Instance = nullptr;
  auto& links = LevelManagerScript::touchLinks;
  links.activatedSomeFoam = nullptr;
  links.DisposeFoam = nullptr;
  links.SetDisposeFoamToFalse = nullptr;
}

void ShowerRoomScript::Start() {
  if (!asrc) asrc = GetComponent<engine::AudioSource>();
  // The shower's own water follows the music switch (1 = off).
  if (asrc) asrc->mute = engine::SettingsStore::GetInt("musicOn", 0) != 0;
}

void ShowerRoomScript::OnEnable() {
  ui::SetActive(waterEffect, false);
  ShowToiletPictures();
  MakeFoamSets();
  // The tools' present positions become their rest positions, so they must be at rest when the
  // room opens. ReturnTools sees to that on the way out.
  if (sponge) defaultSpongePos = sponge->position();
  if (movingShowerPart) defaultPipePos = movingShowerPart->position();
  calledAnim = false;
  // Starts as already done: with the pipe not held, the first Update would otherwise call
  // StopWater and play the shake before any water ran.
  calledSecondAnim = true;
  stoppedShowerSound = true;
  hitSponge = hitPipe = false;
  disposeFoam = false;
  moveFoamUp = false;
  moveBathFoamUp = 0;
  tmpYpos = 0;
  GameObject* body = bodyFoam.get();
  // Looked up only after MakeFoamSets, which replaces the body set and clears bodyParticles on its
  // way.
  bodyParticles = body ? body->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
  activatedSomeFoam = false;
  ui::SetActive(waterSplash, false);
  LevelManagerScript* l = LevelManagerScript::Instance;
  if (!inited && l && l->showerRoomMenu) {
    engine::Transform* menu = l->showerRoomMenu->transform();
    // The menu's child order is fixed: child 0 is the coins' start, child 1 their target, children
    // 2 to 6 the coins. With fewer than 7 children inited stays false, and the next entry tries
    // again.
    if (menu->childCount() >= 2 + kBonusCoins) {
      s_coinsStartPos = engine::ui::RectTransform::Of(menu->GetChild(0)->gameObject());
      s_coinsEndPos = engine::ui::RectTransform::Of(menu->GetChild(1)->gameObject());
      for (int i = 0; i < kBonusCoins; ++i)
        s_bonusCoins[static_cast<size_t>(i)] = engine::ui::RectTransform::Of(menu->GetChild(2 + i)->gameObject());
      inited = true;
    } else {
      engine::Debug::Log("Shower room: its menu lacks the coin positions and the five coins");
    }
  }
  for (auto& coin : s_bonusCoins)
    if (coin) coin->gameObject()->SetActive(false);
  didShower = false;
  // The toilet waits while the pet is in the bath.
  S_WCManager::usingShower = true;
}

void ShowerRoomScript::ShowToiletPictures() {
  const int count = static_cast<int>(toalet_bathFronts.size());
  const int stored = engine::SettingsStore::GetInt(tubSlotKey, 0);
  // A stored index outside the list falls back to the first picture: with four fronts, both -1 and
  // 7 give 0. The backs are checked against their own length below, as that list may be shorter.
  const size_t index = static_cast<size_t>(stored >= 0 && stored < count ? stored : 0);
  if (bathFront && index < toalet_bathFronts.size()) bathFront->sprite = toalet_bathFronts[index];
  if (bathBack && index < toalet_bathBacks.size()) bathBack->sprite = toalet_bathBacks[index];
  if (walls && toalet_wall) walls->sprite = toalet_wall->sprite;

  // The royal tub twinkles; any other keeps its sparkles out of sight.
  const bool royal = bathFront && bathFront->sprite && bathFront->sprite->name.find("Royal") != std::string::npos;
  if (!bathFront || !bathFrontAnimator || bathFront->transform()->childCount() < RoyalSparkles::kSparkles) {
    engine::Debug::Log("some values are hardcoded");
    return;
  }
  bathFrontAnimator->SetRoyal(royal);
}

void ShowerRoomScript::MakeFoamSets() {
  // Any earlier sets go first, so two visits never leave two sets under the same parent.
  CloseShoerRoom();
  headFoam = placeSet(headFoamTemplate, headFoamParent);
  bodyFoam = placeSet(bodyFoamTemplate, bodyFoamParent);
  tubFoam = placeSet(tubFoamTemplate, tubFoamParent);
}

void ShowerRoomScript::CloseShoerRoom() {
  // References are emptied together with the destruction, so code that runs later finds no set
  // instead of one on its way out.
  for (engine::Ref<GameObject>* set : {&headFoam, &bodyFoam, &tubFoam}) {
    if (GameObject* go = set->get()) engine::Destroy(go);
    *set = nullptr;
  }
  bodyParticles = nullptr;
}

void ShowerRoomScript::Update() {
  HandlePointer();
  if (sponge && !hitSponge) {
    sponge->SetPosition(Vector3::MoveTowards(sponge->position(), defaultSpongePos, kReturnPerFrame));
    Scrub(false);
  }
  // Runs on every frame without the pipe in hand, not just on release, so each step here must be
  // harmless when repeated. calledSecondAnim and stoppedShowerSound limit the one-time steps.
  if (!hitPipe) {
    calledAnim = false;
    moveFoamUp = false;
    if (!calledSecondAnim) StopWater();
    if (movingShowerPart)
      movingShowerPart->SetPosition(Vector3::MoveTowards(movingShowerPart->position(), defaultPipePos, kReturnPerFrame));
    ui::SetActive(waterEffect, false);
    if (asrc) asrc->Stop();
    if (!stoppedShowerSound) {
      stoppedShowerSound = true;
      if (AudioManager* a = bank()) a->Stop_kupanjeIddle_Sound0();
    }
  }
  RaiseTubFoam();
  // The water, the fading foam and the flying coins move faster than idle drawing shows smoothly.
  bool coinsFlying = false;
  for (auto& coin : s_bonusCoins) coinsFlying = coinsFlying || (coin && coin->gameObject()->activeInHierarchy());
  if (moveFoamUp || disposeFoam || hitSponge || coinsFlying) engine::FramePacing::KeepFullRate();
  const std::string coins = std::to_string(CoinAndLevelManager::totalCoins);
  // The text is compared first so that it is set only when the balance has changed.
  if (coinCounter && ui::GetText(coinCounter) != coins) ui::SetText(coinCounter, coins);
}

void ShowerRoomScript::HandlePointer() {
  using engine::Input;
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  const engine::Vector2 p = Input::mousePosition();
  const engine::Ray ray = cam->ScreenPointToRay({p.x, p.y, 0});
  if (Input::GetMouseButtonDown(0)) {
    hitSponge = hitPipe = false;
    // The finger takes what is drawn under it, as every tap in the house does.
    if (!engine::ui::EventSystem::IsPointerOverUI()) {
      const std::string name = LevelManagerScript::ColliderAt(p);
      if (name == "Sponge") {
        hitSponge = true;
        // Judged as the sponge is taken, before the water raises the level: a wash begun at 0.985
        // qualifies, though a single blob (0.0065) lifts it to 0.9915.
        activateBonusCoins = S_WCManager::currentWcLevel < kCleanEnough;
      } else if (name == "Pipe") {
        hitPipe = true;
      }
    }
  }
  if (Input::GetMouseButton(0)) {
    if (hitSponge && sponge) {
      // The finger's ray is followed as far as the sponge's present distance from the camera. Only
      // x and y are taken from that point; z is kept, so dragging cannot change the sponge's
      // depth.
      const Vector3 at = ray.GetPoint(Vector3::Distance(cam->transform()->position(), sponge->position()));
      const Vector3 was = sponge->position();
      sponge->SetPosition({at.x, at.y, was.z});
      Scrub(Vector3::Distance(was, sponge->position()) >= kScrubMove);
    }
    // On a screen 1000 pixels wide the band lies between 200 and 750, edges excluded. A finger
    // that leaves the band stops moving the pipe, but water already running goes on, since hitPipe
    // stays set until release.
    const float across = engine::Screen::width > 0 ? p.x / static_cast<float>(engine::Screen::width) : 0;
    if (hitPipe && movingShowerPart && across > kPipeBandLeft && across < kPipeBandRight) {
      const Vector3 pipe = movingShowerPart->position();
      const Vector3 at = ray.GetPoint(Vector3::Distance(cam->transform()->position(), pipe));
      movingShowerPart->SetPosition({at.x, pipe.y, pipe.z});
      if (!calledAnim) StartWater();
    }
  }
  // Update looks at these flags right after this method, so the water stops in the same frame as
  // the release.
  if (Input::GetMouseButtonUp(0)) hitSponge = hitPipe = false;
}

void ShowerRoomScript::StartWater() {
  calledAnim = true;
  // Re-arms StopWater, which Update calls once after the pipe is let go.
  calledSecondAnim = false;
  moveFoamUp = true;
  anim::Play(LevelManagerScript::characterAnimator, "kupanjePocetna", 0, 0);
  ui::SetActive(waterEffect, true);
  if (asrc) asrc->Play();
  if (AudioManager* a = bank()) a->Play_kupanjeIddle_Sound0();
  stoppedShowerSound = false;
}

// The player let go of the pipe: the pet shakes, the foam fades, and the room resets a little later.
void ShowerRoomScript::StopWater() {
  // Marks the stop as handled, or Update would restart the shake and schedule another reset on
  // every frame without the pipe.
  calledSecondAnim = true;
  anim::Play(LevelManagerScript::characterAnimator, "kupanjac", 0, 0);
  disposeFoam = true;
  Invoke("SetDisposeFoamToFalseWrapper", kResetDelay);
}

void ShowerRoomScript::RaiseTubFoam() {
  GameObject* tub = tubFoam.get();
  if (!tub) return;
  engine::Transform* t = tub->transform();
  // While the water runs the height is worked out from the blob count, not added up frame by
  // frame. Until a blob has been washed off, the sinking below applies instead.
  if (moveFoamUp && moveBathFoamUp > 0) {
    tmpYpos = static_cast<float>(moveBathFoamUp) * kTubFoamPerBlob;
    t->localPosition = {0, engine::Mathf::Clamp01(tmpYpos), 0};
    return;
  }
  const float step = kTubFoamSinkSpeed * engine::Time::deltaTime();
  t->localPosition.x = engine::Mathf::MoveTowards(t->localPosition.x, 0, step);
  t->localPosition.y = engine::Mathf::MoveTowards(t->localPosition.y, 0, step);
  // How far it stands above where it rests, in the world.
  const float risen = t->parent() ? t->position().y - t->parent()->position().y : t->localPosition.y;
  // The count is dropped only when the foam is nearly down. Water started again earlier goes on
  // from the old count.
  if (risen < 0.01f) moveBathFoamUp = 0;
}

void ShowerRoomScript::Scrub(bool moving) {
  if (!scrubSource) return;
  // Seconds since the sponge last moved far enough; a single rubbing frame sets it back to 0. At
  // 60 frames a second the sound outlasts the movement by about nine frames, but letting go of the
  // sponge ends it at once.
  scrubQuiet_ = moving ? 0 : scrubQuiet_ + engine::Time::deltaTime();
  const bool rubbing = hitSponge && scrubQuiet_ < kScrubLinger;
  AudioManager* a = bank();
  scrubSource->mute = a && !a->effectsEnabled;
  if (rubbing && !scrubSource->isPlaying()) scrubSource->Play();
  if (!rubbing && scrubSource->isPlaying()) scrubSource->Stop();
}

void ShowerRoomScript::ReturnTools() {
  hitSponge = hitPipe = false;
  // The tools jump back instead of gliding: Update no longer runs once the room is hidden, and the
  // next OnEnable would record a halfway position as the rest position.
  if (sponge) sponge->SetPosition(defaultSpongePos);
  if (movingShowerPart) movingShowerPart->SetPosition(defaultPipePos);
  if (scrubSource) scrubSource->Stop();
}

void ShowerRoomScript::OnDisable() {
  // Leaving with the water on ends the wash here: the water stops, and what it earned is paid now. So
  // does leaving while the pet shakes, before the reset pays: the game may be quitting, and the reset
  // would never come.
  const bool washing = !calledSecondAnim || (activateBonusCoins && didShower);
  // The washing test above has to come before these resets, because calledSecondAnim is
  // overwritten below.
  ReturnTools();
  moveFoamUp = false;
  calledAnim = false;
  calledSecondAnim = true;
  ui::SetActive(waterEffect, false);
  if (asrc) asrc->Stop();
  if (!stoppedShowerSound) {
    stoppedShowerSound = true;
    if (AudioManager* a = bank()) a->Stop_kupanjeIddle_Sound0();
  }
  // Settled before CloseShoerRoom, while the foam sets still exist to be reset.
  if (washing) SetDisposeFoamToFalse();
  CloseShoerRoom();
  S_WCManager::usingShower = false;
}

void ShowerRoomScript::SetDisposeFoamToFalse() {
  disposeFoam = false;
  resetFoamIn(bodyFoam);
  resetFoamIn(headFoam);
  if (GameObject* tub = tubFoam.get()) tub->transform()->localPosition = {0, 0, 0};
  moveBathFoamUp = 0;
  tmpYpos = 0;
  ui::SetActive(s_waterSplash.get(), false);
  LevelManagerScript* l = LevelManagerScript::Instance;
  if (l) ui::SetActive(l->wcPercent, false);
  activatedSomeFoam = false;
  // Both conditions are needed: the level was low enough when the sponge was taken, and the water
  // washed off at least one blob. Both flags are cleared afterwards, so a second call for the same
  // wash pays nothing.
  if (activateBonusCoins && didShower) {
    PayBonus();
    if (l) l->XpChange(kBonusXp);
  }
  didShower = false;
  activateBonusCoins = false;
}

void ShowerRoomScript::PayBonus() {
  engine::ui::RectTransform* start = s_coinsStartPos.get();
  int paidAtOnce = 0;
  for (auto& ref : s_bonusCoins) {
    engine::ui::RectTransform* coin = ref.get();
    // Out of the room (or without its coins) there is nothing to fly: the coin goes straight to the balance.
    if (!coin || !start || !coin->parent() || !coin->parent()->gameObject()->activeInHierarchy()) {
      // These coins are only counted here and added in one go after the loop; without a start
      // position, for example, all five reach the balance in one step.
      ++paidAtOnce;
      continue;
    }
    // Scatters the coins up to 100 units from the start on each axis, so they do not lie on top of
    // each other.
    coin->anchoredPosition = start->anchoredPosition +
                             engine::Vector2{engine::Random::Range(-100.0f, 100.0f), engine::Random::Range(-100.0f, 100.0f)};
    // Activation runs the coin's OnEnable, which marks it as owed; from here the coin adds itself
    // to the balance, so it must not be counted in paidAtOnce.
    coin->gameObject()->SetActive(true);
  }
  if (paidAtOnce > 0) {
    CoinAndLevelManager::totalCoins += paidAtOnce;
    LevelManagerScript::UpdateGemAndCoinDisplays(0, 0);
  }
}

void ShowerRoomScript::ActivateWaterSplash() {
  // The splash stays visible until SetDisposeFoamToFalse or the next entry hides it.
  if (activatedSomeFoam) ui::SetActive(s_waterSplash.get(), true);
}

void ShowerRoomScript::PlayCoinSound() {
  AudioManager* a = bank();
  // A coin may arrive with no room or no sound bank present, so each link is checked; the sound is
  // then skipped and the payment is unaffected.
  if (!a || !a->effectsEnabled || !a->effectsAsrc || !Instance || !Instance->coinSound) return;
  a->effectsAsrc->PlayOneShot(Instance->coinSound);
}

void ShowerRoomScript::Reset() {
  Instance = nullptr;
  // References are only let go here, nothing is destroyed. The coin references can be emptied
  // because inited belongs to the instance: a new room starts with it false and takes the coins
  // from its menu again.
  headFoam = bodyFoam = tubFoam = nullptr;
  s_waterSplash = nullptr;
  bodyParticles = nullptr;
  s_bonusCoins = {};
  s_coinsStartPos = s_coinsEndPos = {};
  disposeFoam = moveFoamUp = activatedSomeFoam = activateBonusCoins = didShower = false;
  moveBathFoamUp = 0;
  tmpYpos = 0;
}
static engine::ResetOnRestart resetShower("ShowerRoomScript", ShowerRoomScript::Reset);

}  // namespace petnook
