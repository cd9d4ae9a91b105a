#pragma once
// The eating game: a row of food waits in front of the pet and the player taps the button of the food at
// the front. A right tap eats it (the row slides on and a new food joins at the end), a wrong one costs
// time; every few right taps add time back. The run ends when the countdown reaches zero; the best score is
// kept. This game has panels of its own: no coins, gems, happiness, ads or analytics.
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/minigames/hub/MiniGameReport.hpp"

namespace petnook {

class EatingMiniGameScript : public engine::Component, public MiniGameReport {
 public:
  static constexpr const char* kBestScoreKey = "bestScoreForEating";
  static constexpr float kSlideFrom = 200;      // the row's anchored x right after a bite
  static constexpr float kSlideSpeed = 400;     // units per second back to 0
  static constexpr float kTick = 1;             // seconds between two countdown ticks

  EatingMiniGameScript();
  ~EatingMiniGameScript() override;

  static inline EatingMiniGameScript* Instance = nullptr;

  // ---- designer settings ----
  std::vector<engine::Template> foodTemplates;  // entries 0..4 are named Apple, Bannana, Burger, Donut, Pie
  int foodToInit = 0;
  engine::GameObject* foodHolder = nullptr;  // the row; its first child is the food to eat
  int timeForLevel = 0;
  int timeBonus = 0;
  int itemsToEatToGetBonus = 0;
  engine::Gradient timerColor;
  engine::ui::Text* timerDisplay = nullptr;
  engine::ui::Image* timerFill = nullptr;
  engine::ui::Text* currentScoreDisplay = nullptr;
  engine::ui::Text* bestScoreDisplay = nullptr;
  engine::GameObject* tapToStartMenu = nullptr;
  engine::GameObject* resetPanel = nullptr;  // the pause panel
  engine::GameObject* gameOverMenu = nullptr;
  engine::ui::Text* settingsCurrentScore = nullptr;
  engine::ui::Text* settingsBestScore = nullptr;
  engine::GameObject* watchAdForDouble = nullptr;
  // The pet that eats (its animator plays "chew" and "refuse"), and the game's sounds.
  engine::Animator* petAnimator = nullptr;
  engine::AudioSource* effectsAsrc = nullptr;
  engine::AudioSource* musicAsrc = nullptr;
  engine::AudioClipPtr eatSound, wrongSound, bonusSound, timeUpSound, clickSound;

  // ---- run state ----
  float _timeForLevel = 0;
  float _timeTick = 0;
  float _timeBonusTick = 0;
  int _timeBonus = 0;
  int _itemsToEatToGetBonus = 0;
  bool pause = false;
  int currentScore = 0;
  int bestScore = 0;
  bool moving = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // ---- the buttons ----
  void StartGame();
  void Eat(const std::string& foodName);
  void Pause();
  void Resume();
  void ResetGame();
  void WatchAdForX2();
  void Back();

  void InitLevel();
  void DealFood(int n);
  void GameOver();

  // The food the pet must be given now, or empty.
  std::string FrontFood() const;
  // A run is going (started and not over), whether paused or not.
  bool running() const { return running_; }
  int FoodsInRow() const;
  MiniGameStatus Status() const override;

  static const std::vector<std::string>& FoodNames();

 private:
  engine::Sequence Countdown();
  engine::Sequence SlideRow();
  engine::Sequence CountUpDouble();
  void StopGameSequences();
  void StartCountdown();
  void ShowTime();
  void SetFill(float amount);
  void PlayEffect(const engine::AudioClipPtr& clip);
  void ShowBest();

  bool running_ = false;
  engine::SequenceHandle countdown_, slide_, countUp_;
};

}  // namespace petnook
