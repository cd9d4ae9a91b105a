#pragma once
// Cube escape, seen from above: the pet's cube slides along a narrow track towards its end, where a new
// track crosses it at a right angle and leads off to one side. A tap while the cube overlaps the crossing
// turns it onto the new track; whatever part of it was not over the crossing is cut off, so the cube, and
// with it every following track, gets thinner. A tap within a hair of perfect keeps the full size and earns
// a bonus point with a little zoom. A tap off the crossing, no tap at all, or a cube cut too thin ends the
// run. The background drifts slowly through a gradient.
//
// The cube is a child of the track it is on, its place and size in that track's units: the track spans
// -0.5..0.5 on both axes, so along the track 1 is the track's length and across it 1 is its thickness.
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "game/minigames/hub/MiniGameFrame.hpp"

namespace petnook {

class CubeEscapeMainScript : public MiniGameFrame {
 public:
  static constexpr float kShortestTrack = 7, kLongestTrack = 12;  // times the current track's thickness
  static constexpr float kPerfect = 0.02f;                         // track units
  static constexpr float kTooThin = 0.05f;                         // world units, either side
  static constexpr float kFirstSpeed = 0.5f;                       // track units a second
  static constexpr float kSpeedLengthDivisor = 20;                 // speed = 1 - world length / 20
  static constexpr float kColourDrift = 0.025f;                    // of the gradient a second
  static constexpr int kTrailLeast = 5, kTrailMost = 9;
  static constexpr float kScaleUpSeconds = 0.25f;
  static constexpr float kZoomOut = 1.25f, kZoomIn = 0.975f, kZoomSpeed = 20;
  static constexpr float kGemSmallestCube = 0.2f;
  static constexpr int kGemPercent = 10;
  static constexpr float kGemScale = 0.75f;
  static constexpr float kRimWidth = 0.05f, kRimShare = 0.08f;  // a track's ink rim: world units, of its width

  CubeEscapeMainScript();
  ~CubeEscapeMainScript() override;

  // ---- designer settings ----
  engine::Transform* player = nullptr;        // the cube, a unit square
  engine::Transform* currentTrack = nullptr;  // the first track
  engine::Template trackTemplate;             // a unit square the game stretches into a track
  engine::Transform* collectableGem = nullptr;  // "Diamond"
  engine::Gradient camColor;
  engine::ParticleSystem* playerParticles = nullptr;  // the trail, under the cube
  engine::GameObject* scaleUpParticles = nullptr;     // the flash of a perfect tap, round the cube
  engine::AudioClipPtr playerTapSound, cutOffSound, rightInCenter, diamondCollectedSound;

  // ---- run state ----
  static inline CubeEscapeMainScript* Instance = nullptr;
  static inline float colorIndex = 0;       // where the background is in its gradient, 0..1
  static inline bool replayFlag = false;    // the frame's `replay`: set by Replay, read when the scene opens
  engine::Transform* newTrack = nullptr;
  std::vector<engine::Transform*> tracks;
  int currentTrackIndex = 0;
  int trackToDeactivateIndex = 0;
  float distanceCheckFactor = 0;     // half the cube's length along its way, in track units
  engine::Vector2 playerCheckPos{};  // the cube's centre when it lies exactly on the crossing
  engine::Vector2 moveToPos{};       // its centre once it has fully left the track
  float moveSpeed = kFirstSpeed;
  float distance = 0;                // from the crossing at the last tap
  bool emitedPaticles = false;
  engine::Camera* cam = nullptr;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  void GenerateNewTrack();
  void DeactiateParticles();
  void GameOver() override;
  // The gem went through the camera's trigger.
  void CollectGem(engine::GameObject* gem);

  // Whether a tap now would turn the cube (it overlaps the crossing).
  bool InTapWindow() const;
  MiniGameStatus Status() const override;
  static bool IsVertical(const engine::Transform* track);

  static void Reset();

 protected:
  void ResetRun() override;
  void GameUpdate() override;

 private:
  int AlongAxis() const;
  engine::Vector2 PlayerLocal() const;
  void SetPlayerLocal(engine::Vector2 p);
  void AimAtFarEnd();
  void Turn();
  void RunEnds();
  void Trail();
  engine::Sequence ScalePlayerAndTrack();
  void ShadeTrack(engine::Transform* track);

  engine::SequenceHandle perfect_;
  engine::Transform* gemTrack_ = nullptr;  // the track the showing gem was laid on
  float zoomBase_ = 0;  // the camera's size the last zoom ends at
};

}  // namespace petnook
