#pragma once
// The mini-game hub's controller: the game buttons appear one after another, a pick loads its game a second
// later (every third launch of the app run behind an interstitial), and twenty taps on the title open the
// hidden entry.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"

namespace petnook {

class MiniGameSceneScript : public engine::Component {
 public:
  // The picks the hub names for analytics: scene, name, entry of `buttons` that plays "Pressed".
  struct NamedPick {
    int sceneId;
    std::string_view name;
    int buttonEntry;
  };
  static const std::vector<NamedPick>& NamedPicks();
  static const NamedPick* FindNamedPick(int sceneId);

  static constexpr float kButtonDelay = 0.25f;  // between two buttons appearing
  static constexpr float kLoadDelay = 1.0f;     // from a pick to its scene
  static constexpr int kLaunchesPerInterstitial = 3;
  static constexpr int kHiddenEntryTaps = 20;

  MiniGameSceneScript();
  ~MiniGameSceneScript() override;

  static inline MiniGameSceneScript* Instance = nullptr;
  static inline int miniGamesLoads = 0;
  static inline bool appAlreadyStarted = false;
  static inline std::string miniGameName;

  // ---- designer settings ----
  // One per hub button, in the order they appear; each button object also carries a clickable button.
  std::vector<engine::Animator*> buttons;
  // The scene each entry of `buttons` loads (-1: none, the way home), and the hidden entry's object.
  std::vector<int> buttonScenes;
  engine::GameObject* hiddenEntry = nullptr;

  int _sceneId = 0;
  int tapCount = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

  void LoadScene(int sceneID);
  void LoadScene();
  void LoadMainScene();
  void LoadEatingMiniGame();
  void LoadPongGame();
  void LoadSpaceShooterGame();
  void LoadSnakeVsBlockGame();
  void LoadFootballGame();
  void LoadStackGame();
  void LoadFoodSort();
  void DropTheBall();
  void LoadStickHero();
  void LoadChillySki();
  void LoadCubeJump();

  // Whether the button at this entry has appeared yet (its animator runs).
  bool IsRevealed(size_t entry) const;
  // Each game button that has appeared, by object name, with the scene it loads; the hidden entry too.
  std::vector<std::pair<std::string, int>> ShownGameButtons() const;

  static void Reset();

 private:
  engine::Sequence RevealButtons();
  void LoadAtOnce(int sceneId);
};

}  // namespace petnook
