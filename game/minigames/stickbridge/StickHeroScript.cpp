/*
 * Runs the stick bridge game: a held press grows the stick, the release tips it over, and the pet
 * walks across. GameUpdate samples input and moves the pet each frame, while FixedUpdate consumes
 * the sampled input and drives the stick. The flags rotateStick, movePlayer and isDead keep these
 * phases apart, and isSurvival decides whether the camera follows and a new platform arrives.
 * StickHeroPlayerScript stops the walk at a platform's end or calls PlayerFalls, which leads
 * through a delay to the end of the run.
 */
#include "game/minigames/stickbridge/StickHeroScript.hpp"

#include <algorithm>

#include "engine/core/process_reset.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "game/uikit/UiBits.hpp"
#include "game/shell/AdManager.hpp"

namespace petnook {
namespace {
// The marker popup: from 0.2 to 0.5 times its size while it rises one unit, then gone.
constexpr float kPopupStartScale = 0.2f, kPopupEndScale = 0.5f, kPopupGrowth = 0.5f;
constexpr float kPopupRise = 1, kPopupRiseSpeed = 1;

// Gives null for a null transform as well as for an object without a sprite renderer, so callers
// need a single check.
engine::SpriteRenderer* rendererOf(engine::Transform* t) {
  return t ? t->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
}
}  // namespace

StickHeroScript::StickHeroScript() {
  rules.ending = Ending::Doubling;
  rules.replay = ReplayKind::InScene;
  rules.replayInterstitial = true;
  rules.videoEvent = "StickHero";
  Expose("GenerateNextPlatform", &StickHeroScript::GenerateNextPlatform);
  Expose("GameOverDelayed", &StickHeroScript::GameOverDelayed);
  Expose("SetGameOn", &StickHeroScript::SetGameOn);
}

StickHeroScript::~StickHeroScript() {
  if (Instance == this) Instance = nullptr;
}

void StickHeroScript::Awake() {
  Instance = this;
  // With fewer than two platforms these stay null here, but LayOutFirstPlatforms indexes both
  // without a check and so needs at least two.
  _prevPlatform = platforms.size() > 0 ? platforms[0] : nullptr;
  _nextPlatform = platforms.size() > 1 ? platforms[1] : nullptr;
  MiniGameFrame::Awake();
  s_collectableDiamond = collectableDiamond;
}

void StickHeroScript::Start() {
  playerRB = player->gameObject()->GetComponent<engine::Rigidbody2D>();
  playerRB->SetGravityScale(0);
  playerAnimator = player->gameObject()->GetComponent<engine::Animator>();
  SetWalking(false);
  camStartPos = transform()->position();
  playerStartPos = player->position();
  // LayOutFirstPlatforms and RepositionStick below set the stick to this length, so it has to be
  // read from the scene before they run.
  startStickSize = stick->localScale.y;
  // GameUpdate keeps this distance between camera and pet while the camera follows.
  playerCamXoffset = camStartPos.x - playerStartPos.x;
  s_stick = stick;
  s_player = player;
  rotateStick = movePlayer = isSurvival = isDead = moveCam = false;
  // The start menu shows the first two platforms the run will begin on.
  LayOutFirstPlatforms();
  RepositionStick();
  MiniGameFrame::Start();
}

// ---------------- a run ----------------

void StickHeroScript::ResetRun() {
  // Calls still pending from the last run would act on the new one; a late GameOverDelayed, for
  // example, would end it.
  CancelInvoke("GenerateNextPlatform");
  CancelInvoke("GameOverDelayed");
  CancelInvoke("SetGameOn");
  StopSequence(slide_);
  s_stick = stick;
  s_player = player;
  playerRB->SetGravityScale(0);
  playerRB->SetVelocity({});
  transform()->SetPosition(camStartPos);
  // Both the body and the transform are moved: RepositionStick at the end of this method reads the
  // transform to place the stick.
  playerRB->SetPosition(playerStartPos.xy());
  player->SetPosition(playerStartPos);
  SetFlipped(false);
  stickInDeadPos = rotateStick = isSurvival = isDead = movePlayer = moveCam = playerRotated = false;
  incStick = false;
  stickSize = 0;
  activePlatformId = 0;
  gameOn = false;
  Invoke("SetGameOn", kPlayDelay);  // a tap that started the run does not grow the stick
  // Drops presses and releases sampled before the run, which FixedUpdate would otherwise still
  // take.
  input_.Clear();
  SetWalking(false);
  LayOutFirstPlatforms();
  RepositionStick();
}

void StickHeroScript::SetGameOn() { gameOn = true; }

// Puts the first two platforms in place and hides the rest of the pool. Each platform needs two
// children, in this order: the end trigger, then the marker.
void StickHeroScript::LayOutFirstPlatforms() {
  for (engine::Transform* p : platforms) p->gameObject()->SetActive(false);
  SetStickLength(startStickSize);
  SetStickAngle(0);
  engine::Transform* first = platforms[0];
  first->gameObject()->SetActive(true);
  first->localPosition = {kFirstPlatformX, platformYpos, 0};
  SetPlatformWidth(first, kFirstPlatformScale);
  ui::SetActive(first->GetChild(1)->gameObject(), false);  // no marker where the pet stands
  engine::Transform* second = platforms[1];
  second->gameObject()->SetActive(true);
  SetPlatformWidth(second, engine::Random::Range(minPlatformScale, maxPlatformScale));
  second->localPosition = {kFirstPlatformX + engine::Random::Range(minXplatformDistance, maxXplatformDistance), platformYpos, 0};
  ui::SetActive(second->GetChild(1)->gameObject(), true);
  _prevPlatform = first;
  _nextPlatform = second;
  // Index of the newest platform; GenerateNextPlatform measures the next gap from it.
  platformCtrl = 1;
  // The first gap gets its gem place too, so a gem shown on the first landing lies in the gap.
  collectableDiamond->localPosition = {(first->localPosition.x + second->localPosition.x) / 2, kGemY, 0};
}

void StickHeroScript::SetPlatformWidth(engine::Transform* platform, float scaleX) {
  platform->localScale.x = scaleX;
  platform->localScale.y = platforms[1]->localScale.y;
  // The end trigger and the marker keep their own width and height on a platform of any size.
  const engine::Vector3 s = platform->localScale;
  auto* body = platform->gameObject()->GetComponent<engine::BoxCollider2D>();
  const float halfWidth = body ? body->size.x * 0.5f : 0;
  engine::Transform* end = platform->GetChild(0);
  // The inverse scale cancels the platform's: at scale 0.5 the child gets 2, and 0.5 * 2 = 1.
  end->localScale = {1 / s.x, 1 / s.y, 1};
  // Puts the trigger's right edge on the platform's right edge. For a centred body 1 wide, a
  // trigger 0.2 wide and scale 0.5, x is 0.5 - 0.1 / 0.5 = 0.3; scaled, that is 0.15, and half the
  // trigger's width more gives 0.25, the platform's edge.
  end->localPosition = {halfWidth - platformEndWidth * 0.5f / s.x, 0, 0};
  engine::Transform* marker = platform->GetChild(1);
  marker->localScale = {1 / s.x, 1 / s.y, 1};
  marker->localPosition = {0, 0, 0};
}

void StickHeroScript::SetStickLength(float length) { stick->localScale.y = length; }
void StickHeroScript::SetStickAngle(float degrees) { stick->localRotation = engine::Quaternion::Euler(0, 0, degrees); }

// Makes ready for the next crossing: the gem is hidden and the stick stands upright at its start
// length just ahead of the pet. It works from the pet's present position, so the pet must already
// have stopped.
void StickHeroScript::RepositionStick() {
  if (!Instance) return;
  StickHeroScript& s = *Instance;
  ui::SetActive(s.collectableDiamond->gameObject(), false);
  const engine::Vector3 p = s.player->position();
  s.stick->SetPosition({p.x + kStickInFront, p.y, s.stick->position().z});
  s.SetStickLength(startStickSize);
  s.SetStickAngle(0);
}

// From the release of the stick on, activePlatformId names the platform ahead, so the pet's is the
// one before it. Adding n keeps the index from going negative: with 3 platforms and id 0 the
// result is 2.
engine::Transform* StickHeroScript::PlatformUnderPet() const {
  const int n = static_cast<int>(platforms.size());
  return platforms[static_cast<size_t>((activePlatformId + n - 1) % n)];
}

// ---------------- the stick ----------------

void StickHeroScript::FixedUpdate() {
  const float dt = engine::Time::deltaTime();
  // Both are taken in every step, even when the stick cannot be used, so an old press does not
  // wait for the next turn.
  const bool press = input_.TakePress();
  const bool release = input_.TakeRelease();
  if (gameOn && !rotateStick && !movePlayer && !isDead) {
    if (press) {
      stickSize = startStickSize;
      // The result of the last landing is void once a new stick starts; this one has to earn its
      // own before LandingCheck reads it.
      isSurvival = false;
      incStick = true;
    }
    // Growth needs a press that began in this phase; a finger still down from the walk does not
    // set incStick.
    if (StepInput::Held() && incStick) {
      ui::SetActive(collectableDiamond->gameObject(), false);
      stickSize += dt * kStickGrowth;
      SetStickLength(stickSize);
    }
    // A release without growth leaves the turn waiting.
    if (release && stickSize > startStickSize) {
      rotateStick = true;
      rotCtrl = 0;
      ui::SetActive(platforms[static_cast<size_t>(activePlatformId)]->GetChild(1)->gameObject(), false);
      // From here on the id means the platform the stick should reach; it wraps round because
      // platforms are reused.
      activePlatformId = (activePlatformId + 1) % static_cast<int>(platforms.size());
      stick->GetChild(0)->gameObject()->SetActive(true);
      PlayEffect(stickFalling);
      incStick = false;
    }
  }
  if (rotateStick && !movePlayer && !isDead) {
    // The angle runs down from 0, which tips the stick clockwise, towards the next platform.
    rotCtrl -= dt * kStickFallSpeed;
    SetStickAngle(rotCtrl);
    if (rotCtrl < kStickLanded) {
      // A step can overshoot, so the angle is set back to lie exactly flat; the swing after a
      // death also starts from this value.
      rotCtrl = kStickLanded;
      SetStickAngle(kStickLanded);
      rotateStick = false;
      movePlayer = true;
      SetWalking(true);
      stickInDeadPos = false;
      // The gem already lies in this gap, placed there by LayOutFirstPlatforms or
      // GenerateNextPlatform; here it is just shown.
      if (engine::Random::Range(0, 100) < kGemChancePercent) ui::SetActive(collectableDiamond->gameObject(), true);
      CancelInvoke("GenerateNextPlatform");
      Invoke("GenerateNextPlatform", kNextPlatformDelay);
      StartSequence(LandingCheck());
    }
  }
  // After a fall the stick swings on from flat until it hangs down; stickInDeadPos then ends the
  // work.
  if (isDead && !stickInDeadPos) {
    rotCtrl -= dt * kStickFallSpeed;
    if (rotCtrl < kStickHangsDown) {
      rotCtrl = kStickHangsDown;
      stickInDeadPos = true;
    }
    SetStickAngle(rotCtrl);
  }
}

engine::Sequence StickHeroScript::LandingCheck() {
  // The decision waits for the end of the frame, which leaves isSurvival time to be set after the
  // stick has come down.
  co_await engine::EndOfFrame{};
  if (isSurvival) {
    moveCam = true;
    PlayEffect(stickFallen);
  } else {
    moveCam = false;  // the camera stays while the pet walks to its fall
  }
}

// ---------------- the next platform ----------------

void StickHeroScript::GenerateNextPlatform() {
  // The call is scheduled for each landed stick, good or bad, so a failed landing is sorted out
  // here.
  if (!isSurvival) return;
  engine::Transform* previous = platforms[static_cast<size_t>(platformCtrl)];
  // Takes the next platform of the pool in turn: with three, the index goes 1, 2, 0, 1.
  platformCtrl = (platformCtrl + 1) % static_cast<int>(platforms.size());
  engine::Transform* next = platforms[static_cast<size_t>(platformCtrl)];
  const float finalX = previous->localPosition.x + engine::Random::Range(minXplatformDistance, maxXplatformDistance);
  _nextPlatform = next;
  _prevPlatform = previous;
  next->gameObject()->SetActive(true);
  ui::SetActive(next->GetChild(1)->gameObject(), true);
  SetPlatformWidth(next, engine::Random::Range(minPlatformScale, maxPlatformScale));
  next->localPosition = {previous->localPosition.x + kSlideInFrom, platformYpos, 0};
  // The middle of the gap is worked out from finalX, where the platform will stop, not from where
  // it starts to slide.
  collectableDiamond->localPosition = {(previous->localPosition.x + finalX) / 2, kGemY, 0};
  collectableDiamond->localRotation = {};
  // A slide still running is stopped first, so that slide_ stands for the one slide in progress.
  StopSequence(slide_);
  slide_ = StartSequence(SlideIn(next, finalX));
}

engine::Sequence StickHeroScript::SlideIn(engine::Transform* next, float finalX) {
  while (next->localPosition.x > finalX) {
    // The max keeps a long frame from carrying the platform past finalX, and reaching it ends the
    // loop.
    next->localPosition.x = std::max(finalX, next->localPosition.x - engine::Time::deltaTime() * kSlideSpeed);
    co_await engine::NextFrame{};
  }
}

// ---------------- the pet ----------------

void StickHeroScript::SetWalking(bool on) {
  if (!playerAnimator) return;
  if (!on) {
    // Back to the standing pose, the walk's first frame.
    playerAnimator->Play("walk", 0, 0);
    // Applies the pose at once, since the animator is switched off right after this.
    playerAnimator->Advance(0);
  }
  playerAnimator->SetEnabled(on);
}

// Reads the actual rotation rather than playerRotated, because SetFlipped(false) can turn the pet
// upright without touching that flag.
bool StickHeroScript::IsFlipped() const { return player->up().y < 0; }

void StickHeroScript::SetFlipped(bool flipped) {
  // A half turn about x puts the pet head down while it still faces the way it walks.
  player->localRotation = flipped ? engine::Quaternion::Euler(180, 0, 0) : engine::Quaternion::identity();
}

void StickHeroScript::GameUpdate() {
  // Sampled each frame, so that a short tap between two fixed steps still reaches FixedUpdate.
  input_.Sample();
  if (gameOn && movePlayer && !isDead) {
    if (StepInput::GamePressThisFrame()) {
      SetFlipped(!playerRotated);
      playerRotated = !playerRotated;
    }
    playerRB->SetPosition(playerRB->position() + engine::Vector2{engine::Time::deltaTime() * kWalkSpeed, 0});
    if (moveCam) {
      engine::Vector3 cam = transform()->position();
      cam.x = player->position().x + playerCamXoffset;
      transform()->SetPosition(cam);
    }
    // With the size back at its start, a release just after the walk counts as no growth and tips
    // nothing.
    stickSize = startStickSize;
  }
}

bool StickHeroScript::PetOverlapsPlatform() const {
  const engine::SpriteRenderer* pet = rendererOf(player);
  if (!pet) return false;
  // These two are the platforms on either side of the newest gap; an entry that is null or
  // inactive is skipped.
  for (engine::Transform* p : {_prevPlatform, _nextPlatform})
    if (const engine::SpriteRenderer* r = rendererOf(p); r && r->gameObject()->activeInHierarchy() && pet->bounds().Intersects(r->bounds()))
      return true;
  return false;
}

void StickHeroScript::LateUpdate() {
  // Over a platform the pet stands upright; the flag is left, so the next tap only confirms upright.
  if (gameOn && PetOverlapsPlatform()) SetFlipped(false);
}

void StickHeroScript::PlayerFalls() {
  if (isDead) return;  // a falling pet can brush the tip or a platform again
  movePlayer = moveCam = false;
  // Besides stopping the walk and a second fall, this flag makes FixedUpdate swing the stick down.
  isDead = true;
  SetWalking(false);
  playerRB->SetGravityScale(kFallGravity);
  GameOver();
}

// ---------------- points ----------------

void StickHeroScript::AddOneScore() { AddPoints(kPointsOnPlatform); }
void StickHeroScript::AddPoints(int points) { SetScore(score + points); }

void StickHeroScript::AddOneDiamond() {
  SetDiamonds(diamonds + 1);
  PlayEffect(diamondWon);
}

void StickHeroScript::PlayBonusPoint() { PlayEffect(bonusPoint); }

void StickHeroScript::ShowBonus(engine::Vector3 at) {
  // Two popups would move the same object, so a new one replaces the one still running.
  StopSequence(popup_);
  popup_ = StartSequence(BonusPopup(at));
}

engine::Sequence StickHeroScript::BonusPopup(engine::Vector3 at) {
  bonus->gameObject()->SetActive(true);
  bonus->SetPosition(at);
  float scale = kPopupStartScale, risen = 0;
  while (risen < kPopupRise) {
    bonus->localScale = {scale, scale, 1};
    co_await engine::NextFrame{};
    const float dt = engine::Time::deltaTime();
    // The scale reaches its cap of 0.5 after 0.6 s, while the rise of one unit goes on for about a
    // second.
    scale = std::min(kPopupEndScale, scale + dt * kPopupGrowth);
    // The last step is cut to what remains, so the rise is the same at any frame rate.
    const float step = std::min(kPopupRise - risen, dt * kPopupRiseSpeed);
    risen += step;
    bonus->localPosition.y += step;
  }
  bonus->gameObject()->SetActive(false);
}

// ---------------- the run's end ----------------

void StickHeroScript::GameOver() {
  AdManager::CheckIfVideoAvailable();
  PlayEffect(gameOverClip);
  CancelInvoke("GameOverDelayed");
  // The run ends after a delay, which leaves the fall time to be seen; gameOn stays true until
  // then.
  Invoke("GameOverDelayed", kGameOverDelay);
}

void StickHeroScript::GameOverDelayed() {
  // Without gravity and speed the pet stops falling behind the end screen.
  playerRB->SetGravityScale(0);
  playerRB->SetVelocity({});
  SetWalking(false);
  gameOn = false;
  // GameOver has already played its clip, so the frame is told not to play a sound.
  EndRun(/*askForVideo=*/false, /*playSound=*/false);
}

// Static members outlive the scene's objects, so a restart has to clear the pointers and flags by
// hand.
void StickHeroScript::Reset() {
  Instance = nullptr;
  stickSize = startStickSize = 0;
  rotateStick = movePlayer = isSurvival = isDead = moveCam = false;
  playerRB = nullptr;
  playerAnimator = nullptr;
  s_stick = s_player = s_collectableDiamond = nullptr;
}
static engine::ResetOnRestart reset("StickHeroScript", StickHeroScript::Reset);

}  // namespace petnook
