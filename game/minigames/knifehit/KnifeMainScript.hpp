#pragma once
// The knife throw: a round target spins in the upper half, its speed swelling and easing along the level's
// curve; a knife waits below. A tap throws it; in the wood it sticks and turns with the target, and the next
// knife is made ready; against the handle of a knife already stuck it bounces off and the run ends. Each
// level asks for a number of knives, some begin with knives stuck; past the last level the list starts
// again with more knives a level and a faster target. A point per knife stuck, a gem per ten.
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/text.hpp"
#include "game/minigames/hub/MiniGameFrame.hpp"
#include "game/minigames/knifehit/KnifeLevel.hpp"

namespace petnook {

class KnifeMainScript : public MiniGameFrame {
 public:
  static constexpr float kBaseSpin = 5;  // the spin factor, plus one for each pass through the levels
  static constexpr float kLevelUpPause = 1;
  static constexpr float kGameOverDelay = 0.5f;
  static inline const char* kLevelUpTexts[] = {"Good!", "Perfect!", "Nice!", "Keep Going!"};

  KnifeMainScript();
  ~KnifeMainScript() override;

  // ---- designer settings ----
  std::vector<KnifeLevel> levels;
  engine::Transform* target = nullptr;  // "Target"
  engine::Template knife;               // a throwable knife: KnifeThrowableScript, a 2D rigid body, its "Hilt"
  engine::Template startKnife;          // a knife already stuck, with its own "Hilt"
  engine::Transform* defaultKnifePos = nullptr;
  engine::ui::Text* knivesLeftDisplay = nullptr;
  engine::GameObject* levelUpPanel = nullptr;
  engine::ui::Text* levelUpText = nullptr;
  engine::ParticleSystem* chips = nullptr;  // wood flying where a knife goes in
  float targetRadius = 2;
  engine::AudioClipPtr goodHit, badHit, knifeThrow;

  // ---- run state ----
  static inline KnifeMainScript* Instance = nullptr;
  static inline float rotSpeed = kBaseSpin;
  static inline int thrownKnives = 0;
  static inline bool replayFlag = false;  // the frame's `replay`: set by Replay, read when the scene opens
  int currentLevel = 0;
  int totalLevelCounter = 0;  // completed passes through the levels

  void Awake() override;
  void Start() override;
  void GoHome() override;

  void LoadNewLevel();
  void LoadNewLevelDelayed();
  void GenerateNewKnife();
  void TrowKnife();
  void GameOverDelay();
  void GameOver() override;
  void PlayGoodHit();
  void PlayBadHit();
  void PlayKnifeThrowSound();
  // Wood chips where a knife went in.
  void Chips(engine::Vector3 at);

  // The score as the player sees it: 0 before the first knife is made (the count starts at -1).
  MiniGameStatus Status() const override;

  static void Reset();

 protected:
  void ResetRun() override;
  int GemsEarned() const override { return score / 10; }

 private:
  void SetKnivesLeft(int n);
  KnifeLevel* level_ = nullptr;  // the level being played
};

}  // namespace petnook
