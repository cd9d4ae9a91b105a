#pragma once
// A cannon of ball shoot. Only the active cannon's script is enabled: a press loads the ball, a drag aims
// (the barrel turns, a row of dots shows the flight), a release fires. The pull is the press point, a little
// up and to the right, less the finger, so even a tap fires a short lob.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace petnook {

class CannonScript : public engine::Component {
 public:
  static constexpr engine::Vector2 kPressOffset{0.5f, 1.5f};
  static constexpr float kBallDepth = 1;
  static constexpr float kDotStep = 0.1f;  // seconds between the dots of the flight
  static constexpr float kDotDepth = 2;
  static constexpr int kFireBurst = 50;
  static constexpr float kColliderDelay = 0.1f;

  float power = 3;
  int numOfTrajectoryPoints = 10;
  std::vector<engine::Transform*> trajectoryPoints;
  engine::ParticleSystem* fireEffect = nullptr;
  engine::Transform* carriage = nullptr;  // the wheels under the barrel: they follow it but do not turn
  engine::GameObject* catchCollider = nullptr;  // "BotColl0" or "BotColl1"
  engine::Vector3 inputStartPos{};

  static inline engine::Transform* ball = nullptr;
  static inline bool isBallThrown = false;

  CannonScript();
  void Awake() override;
  void Start() override;
  void Update() override;
  // Puts the wheels under the barrel (the game does it for both cannons, the waiting one too).
  void FollowCarriage();

  void DeactivateDots();
  void createBall();
  void throwBall(engine::Vector2 force);
  engine::Vector2 GetForceFrom(engine::Vector3 from, engine::Vector3 to) const;
  void setTrajectoryPoints(engine::Vector3 start, engine::Vector2 velocity);
  void ActivateCollider();
  // Turns the barrel along `direction`.
  void Aim(engine::Vector2 direction);

  static void Reset();

 private:
  engine::Vector3 FingerInWorld() const;
  bool aiming_ = false;  // a press began while a shot could be made
};

}  // namespace petnook
