#pragma once
// The frame every mini-game shares, as the base of its controller: the start menu, play, the pause panel on
// the back key, the run's end with its pay-out (coins, gems, a happier pet), the rewarded videos that double
// the pay-out or continue the run, replay in the scene or by reloading it, with an interstitial every third
// start where the game has one, and the way home to the hub.
//
// A game derives its controller from it, sets `rules` to its row of the frame table, and fills in the hooks:
//
//   class StickHeroScript : public MiniGameFrame {
//     void ResetRun() override;          // the game's own part of StartGame
//     void GameUpdate() override;        // every frame, after the frame's back key
//     void GameOver() override;          // the game's own steps, then EndRun()
//   };
//
// The panels, labels and sources are made by frame_build (FrameBuild.hpp) and wired into these fields.
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/minigames/hub/MiniGameReport.hpp"

namespace petnook {

class MiniGameFrame : public engine::Component, public MiniGameReport {
 public:
  enum class Ending {
    Doubling,      // the game-over menu offers a video that doubles the pay-out
    SecondChance,  // a video offer to continue the run first, then the game-over menu without doubling
  };
  enum class ReplayKind { InScene, Reload };

  // The game's row of the frame table.
  struct Rules {
    Ending ending = Ending::Doubling;
    ReplayKind replay = ReplayKind::InScene;
    bool replayInterstitial = false;  // an interstitial on the 4th, 7th ... start in the open scene
    std::string videoEvent;           // sent with "WatchedVideo" after a completed video; empty: none
    bool offerWhenOnlyGems = false;   // the doubling offer also shows for a run that earned gems only
    bool pauseStopsPlay = false;      // the pause panel clears gameOn; resuming sets it again
    bool homeInterstitial = true;     // the way home asks for an interstitial
    // The game display stays under the game-over menu, so the back key there pauses (the clock stops) as in play.
    bool hudUnderGameOver = false;
    // A reload game's replay flag is also cleared on the way home / when a run ends, so a later visit opens
    // on the start menu whatever happened in between.
    bool homeClearsReplay = false;
    bool endClearsReplay = false;
  };

  static constexpr float kMenuSoundDelay = 0.2f;
  static constexpr float kDoublingCheckDelay = 0.5f;
  static constexpr float kContinueCheckDelay = 1.0f;
  static constexpr float kSecondChanceSeconds = 3.0f;
  static constexpr int kStartsPerInterstitial = 3;
  static inline const char* kVideoFailedMessage = "Something went wrong while you were watching video";

  MiniGameFrame();
  ~MiniGameFrame() override;

  // The open game's controller, or null.
  static MiniGameFrame* Current() { return current_; }

  Rules rules;

  // ---- designer settings (frame_build fills them) ----
  engine::AudioSource* effectsAsrc = nullptr;
  engine::AudioSource* musicAsrc = nullptr;
  engine::AudioClipPtr clickSound, menuInSound, gameOverSound;
  engine::GameObject* startMenu = nullptr;
  engine::GameObject* gameMenu = nullptr;
  engine::GameObject* exitMenu = nullptr;
  engine::GameObject* gameOverMenu = nullptr;
  engine::GameObject* secondChanceMenu = nullptr;
  engine::ui::Image* secondChanceFill = nullptr;
  engine::ui::Text* scoreDisplay = nullptr;
  engine::ui::Text* diamondDisplay = nullptr;  // gems collected, where the game shows them
  engine::ui::Text* gameOverCoindDispay = nullptr;
  engine::ui::Text* gameOverDiamondDispay = nullptr;
  engine::GameObject* watchVideoButton = nullptr;
  engine::GameObject* watchVideoText = nullptr;

  // ---- run state ----
  int score = 0;
  int diamonds = 0;
  bool gameOn = false;
  int numberOfReplays = -1;
  bool usedSecondChance = false;
  bool clickedContinue = false;
  // A reload game's static replay flag: set by Replay, read when the scene opens, cleared by StartGame.
  bool* replay = nullptr;

  void Awake() override;
  void Start() override;
  void Update() final;
  void OnDestroy() override;

  // ---- operations of the panels' buttons ----
  void StartGame();
  void ResumeGame();
  virtual void GoHome();
  void Replay();
  void WatchVideo();
  void Continue();
  void PlayClickSound();
  // What the back key does while playing (also the game display's pause button).
  void PauseGame();

  // The run ends: the game's own steps (its Part), then EndRun. The default is EndRun alone.
  virtual void GameOver();

  // The frame's run end. Doubling: the game-over menu and the pay-out. Second chance: the offer first
  // (nothing is paid yet), the pay-out at the final end. `askForVideo` and `playSound` are off for games
  // that asked and played the fall sound themselves before a delay.
  void EndRun(bool askForVideo = true, bool playSound = true);

  // Scheduled checks after a video.
  void DelayAddForWatchVideo();
  void FinishWatching();

  // The run's coins and gems: so far while it runs, as paid once it is over.
  int RunCoins() const;
  int RunGems() const;
  bool runOver() const { return runOver_; }

  MiniGameStatus Status() const override;

  // Plays a game sound on the effects source (silent when effects are off).
  void PlayEffect(const engine::AudioClipPtr& clip);
  void SetScore(int value);
  void SetDiamonds(int value);

 protected:
  // ---- the game's hooks ----
  virtual void ResetRun() {}
  virtual void GameUpdate() {}
  // A completed continue video: the game restores the run (its Part); the frame shows the game display.
  virtual void RestoreRun() {}
  virtual int CoinsEarned() const { return score; }
  virtual int GemsEarned() const { return diamonds; }

  engine::Sequence MenuSound();

 private:
  void HandleBackKey();
  void SettleDoublingVideo();
  void PayFinalEnd();
  void ShowOnly(engine::GameObject* panel);
  engine::Sequence ActivateSecondChance();
  std::string PanelName() const;

  static inline MiniGameFrame* current_ = nullptr;
  bool runOver_ = false;
  int paidCoins_ = 0, paidGems_ = 0;
};

}  // namespace petnook
