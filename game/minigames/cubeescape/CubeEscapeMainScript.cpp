#include "game/minigames/cubeescape/CubeEscapeMainScript.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/process_reset.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/minigames/hub/StepInput.hpp"
#include "game/uikit/UiBits.hpp"

namespace petnook {
namespace {
float& axis(engine::Vector2& v, int a) { return a == 0 ? v.x : v.y; }
float axis(const engine::Vector2& v, int a) { return a == 0 ? v.x : v.y; }
float& axis(engine::Vector3& v, int a) { return a == 0 ? v.x : v.y; }
}  // namespace

CubeEscapeMainScript::CubeEscapeMainScript() {
  rules.ending = Ending::Doubling;
  rules.replay = ReplayKind::Reload;
  rules.videoEvent = "CubeEscape";
  replay = &replayFlag;
  Expose("GenerateNewTrack", &CubeEscapeMainScript::GenerateNewTrack);
  Expose("DeactiateParticles", &CubeEscapeMainScript::DeactiateParticles);
}

CubeEscapeMainScript::~CubeEscapeMainScript() {
  if (Instance == this) Instance = nullptr;
}

bool CubeEscapeMainScript::IsVertical(const engine::Transform* track) { return track->localScale.y > track->localScale.x; }

void CubeEscapeMainScript::Awake() {
  Instance = this;
  MiniGameFrame::Awake();
}

void CubeEscapeMainScript::Start() {
  cam = GetComponent<engine::Camera>();
  zoomBase_ = cam ? cam->orthographicSize : 0;
  player->SetParent(currentTrack, true);
  const int a = AlongAxis();
  distanceCheckFactor = axis(player->localScale, a) * 0.5f;
  engine::Vector2 start{};
  axis(start, a) = distanceCheckFactor - 0.5f;  // at the start end
  SetPlayerLocal(start);
  AimAtFarEnd();
  tracks = {currentTrack};
  ShadeTrack(currentTrack);
  currentTrackIndex = trackToDeactivateIndex = 0;
  moveSpeed = kFirstSpeed;
  DeactiateParticles();
  gameOn = false;
  ui::SetActive(collectableGem->gameObject(), false);
  GenerateNewTrack();
  if (cam) transform()->SetPosition({player->position().x, player->position().y, transform()->position().z});
  MiniGameFrame::Start();  // a replay starts the run at once
}

// ---------------- the cube on its track ----------------

int CubeEscapeMainScript::AlongAxis() const { return IsVertical(player->parent()) ? 1 : 0; }

engine::Vector2 CubeEscapeMainScript::PlayerLocal() const { return player->localPosition.xy(); }

void CubeEscapeMainScript::SetPlayerLocal(engine::Vector2 p) {
  player->localPosition.x = p.x;
  player->localPosition.y = p.y;
}

// The crossing is at the far end from the cube: where it lies exactly on it, and where it has left the track.
void CubeEscapeMainScript::AimAtFarEnd() {
  const int a = AlongAxis();
  const engine::Vector2 p = PlayerLocal();
  const float far = axis(p, a) < 0 ? 1.0f : -1.0f;
  playerCheckPos = moveToPos = p;
  axis(playerCheckPos, a) = far * (0.5f - distanceCheckFactor);
  axis(moveToPos, a) = far * (0.5f + distanceCheckFactor);
}

bool CubeEscapeMainScript::InTapWindow() const {
  return engine::Vector2::Distance(PlayerLocal(), playerCheckPos) < 2 * distanceCheckFactor;
}

void CubeEscapeMainScript::ResetRun() {
  gameOn = true;
  ui::SetActive(player->gameObject(), true);
}

void CubeEscapeMainScript::GameUpdate() {
  const float dt = engine::Time::deltaTime();
  colorIndex += dt * kColourDrift;
  if (colorIndex > 1) colorIndex = 0;
  if (cam) cam->backgroundColor = camColor.Evaluate(colorIndex);
  if (!gameOn) return;

  const int a = AlongAxis();
  const engine::Vector2 p = engine::Vector2::MoveTowards(PlayerLocal(), moveToPos, moveSpeed * dt);
  SetPlayerLocal(p);
  const engine::Vector3 world = player->position();
  transform()->SetPosition({world.x, world.y, transform()->position().z});
  const float way = axis(moveToPos, a) > axis(playerCheckPos, a) ? 1.0f : -1.0f;
  if (!emitedPaticles && way * (axis(p, a) - axis(playerCheckPos, a)) > 0) {
    Trail();
    emitedPaticles = true;
  }
  if (engine::Mathf::Approximately(p.x, moveToPos.x) && engine::Mathf::Approximately(p.y, moveToPos.y)) {
    RunEnds();  // slid off the end without a tap
    return;
  }
  if (!StepInput::GamePressThisFrame()) return;
  PlayEffect(playerTapSound);
  emitedPaticles = false;
  distance = engine::Vector2::Distance(p, playerCheckPos);
  if (!InTapWindow()) {
    RunEnds();
    return;
  }
  Turn();
}

void CubeEscapeMainScript::Turn() {
  SetScore(score + 1);
  const int a = AlongAxis();
  engine::Vector2 p = PlayerLocal();
  if (distance > kPerfect) {
    // What overhung the crossing is cut off; the cube keeps the part that lay over it.
    const float length = 2 * distanceCheckFactor - distance;
    const float check = axis(playerCheckPos, a);
    axis(p, a) = axis(p, a) > check ? check + distanceCheckFactor - length / 2 : check - distanceCheckFactor + length / 2;
    axis(player->localScale, a) = length;
    SetPlayerLocal(p);
    Trail();
    PlayEffect(cutOffSound);
  } else {
    SetPlayerLocal(playerCheckPos);
    SetScore(score + 1);
    PlayEffect(rightInCenter);
    StopSequence(perfect_);
    perfect_ = StartSequence(ScalePlayerAndTrack());
  }
  // A gem the cube went by without touching (it passes off the track's middle once cut) goes with its
  // track; left showing, it would keep any other gem from being laid for the rest of the run.
  if (currentTrack == gemTrack_) ui::SetActive(collectableGem->gameObject(), false);
  // On to the new track, the cube keeping its place and size in the world.
  currentTrack = newTrack;
  player->SetParent(currentTrack, true);
  distanceCheckFactor = axis(player->localScale, AlongAxis()) * 0.5f;
  AimAtFarEnd();
  moveSpeed = 1 - std::max(currentTrack->localScale.x, currentTrack->localScale.y) / kSpeedLengthDivisor;
  const engine::Vector3 size = player->lossyScale();
  if (size.x < kTooThin || size.y < kTooThin) {
    RunEnds();
    return;
  }
  ++currentTrackIndex;
  // Only the previous, the current and the next track stay in view.
  if (currentTrackIndex >= 2 && trackToDeactivateIndex < static_cast<int>(tracks.size())) {
    tracks[static_cast<size_t>(trackToDeactivateIndex++)]->gameObject()->SetActive(false);
  }
  GenerateNewTrack();
}

void CubeEscapeMainScript::GenerateNewTrack() {
  engine::GameObject* made = engine::Instantiate(trackTemplate, currentTrack);
  engine::Transform* t = made->transform();
  tracks.push_back(t);
  const float length = engine::Random::Range(kShortestTrack, kLongestTrack);
  const float side = engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
  const engine::Vector2 p = PlayerLocal();
  // The new track starts at this track's edge and crosses its last cube-length.
  if (IsVertical(currentTrack)) {
    const float crossing = p.y < 0 ? 0.5f - distanceCheckFactor : distanceCheckFactor - 0.5f;
    t->localScale = {length, player->localScale.y, 1};
    t->localPosition = {side * (length / 2 - 0.5f), crossing, 0};
  } else {
    const float crossing = p.x < 0 ? 0.5f - distanceCheckFactor : distanceCheckFactor - 0.5f;
    t->localScale = {player->localScale.x, length, 1};
    t->localPosition = {crossing, side * (length / 2 - 0.5f), 0};
  }
  t->SetParent(nullptr, true);
  ShadeTrack(t);
  newTrack = t;
  const engine::Vector3 cube = player->lossyScale();
  const float smaller = std::min(cube.x, cube.y);
  if (!collectableGem->gameObject()->activeSelf() && smaller > kGemSmallestCube &&
      engine::Random::Range(0, 100) < kGemPercent) {
    collectableGem->SetPosition({t->position().x, t->position().y, collectableGem->position().z});
    collectableGem->localScale = {kGemScale * smaller, kGemScale * smaller, 1};
    collectableGem->gameObject()->SetActive(true);
    gemTrack_ = t;
  }
}

// A track's soft shadow lies a fixed distance under it in the world, and its ink rim keeps one width,
// whatever the track's size (thinner on the thinnest tracks, so they still read as paths).
void CubeEscapeMainScript::ShadeTrack(engine::Transform* track) {
  const engine::Vector3 s = track->lossyScale();
  if (track->childCount() > 0) track->GetChild(0)->localPosition = {0.06f / s.x, -0.12f / s.y, 0};
  if (track->childCount() > 1) {
    const float rim = std::min(kRimWidth, kRimShare * std::min(s.x, s.y));
    track->GetChild(1)->localScale = {1 + 2 * rim / s.x, 1 + 2 * rim / s.y, 1};
  }
}

// ---------------- effects ----------------

void CubeEscapeMainScript::Trail() {
  if (!playerParticles) return;
  playerParticles->transform()->SetPosition(player->position());
  playerParticles->Emit(engine::Random::Range(kTrailLeast, kTrailMost + 1));
}

void CubeEscapeMainScript::DeactiateParticles() { ui::SetActive(scaleUpParticles, false); }

engine::Sequence CubeEscapeMainScript::ScalePlayerAndTrack() {
  ui::SetActive(scaleUpParticles, true);
  Invoke("DeactiateParticles", kScaleUpSeconds);
  if (!cam) co_return;
  // Out to a quarter more than before the tap, then in to 2.5 % closer than before it.
  const float before = zoomBase_;
  zoomBase_ = before * kZoomIn;
  while (cam->orthographicSize < before * kZoomOut) {
    cam->orthographicSize = engine::Mathf::MoveTowards(cam->orthographicSize, before * kZoomOut, kZoomSpeed * engine::Time::deltaTime());
    co_await engine::NextFrame{};
  }
  while (cam->orthographicSize > zoomBase_) {
    cam->orthographicSize = engine::Mathf::MoveTowards(cam->orthographicSize, zoomBase_, kZoomSpeed * engine::Time::deltaTime());
    co_await engine::NextFrame{};
  }
}

void CubeEscapeMainScript::LateUpdate() {
  if (scaleUpParticles && scaleUpParticles->activeSelf()) {
    const engine::Vector3 s = player->lossyScale();
    scaleUpParticles->transform()->SetPosition(player->position());
    scaleUpParticles->transform()->localScale = {s.x, s.y, 1};
  }
}

// ---------------- gems and the run's end ----------------

void CubeEscapeMainScript::CollectGem(engine::GameObject* gem) {
  if (!gameOn || !gem->activeSelf()) return;
  gem->SetActive(false);
  SetDiamonds(diamonds + 1);
  PlayEffect(diamondCollectedSound);
}

void CubeEscapeMainScript::RunEnds() {
  gameOn = false;
  ui::SetActive(player->gameObject(), false);
  GameOver();
}

void CubeEscapeMainScript::GameOver() {
  gameOn = false;
  EndRun();
}

MiniGameStatus CubeEscapeMainScript::Status() const {
  MiniGameStatus s = MiniGameFrame::Status();
  s.extra["onCrossing"] = gameOn && InTapWindow() ? 1 : 0;
  s.extra["tracks"] = currentTrackIndex;
  // How long until the cube lies exactly on the crossing, in milliseconds (0 once it has passed it).
  const int a = AlongAxis();
  const float ahead = (axis(playerCheckPos, a) - axis(PlayerLocal(), a)) * (axis(moveToPos, a) > axis(playerCheckPos, a) ? 1.0f : -1.0f);
  s.extra["msToCrossing"] = gameOn && moveSpeed > 0 ? static_cast<int>(std::lround(std::max(0.0f, ahead) / moveSpeed * 1000)) : 0;
  return s;
}

void CubeEscapeMainScript::Reset() {
  Instance = nullptr;
  colorIndex = 0;
  replayFlag = false;
}
static engine::ResetOnRestart reset("CubeEscapeMainScript", CubeEscapeMainScript::Reset);

}  // namespace petnook
