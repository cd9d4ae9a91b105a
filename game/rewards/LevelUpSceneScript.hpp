#pragma once
// The level path (scene 6, loaded on top of the house): a map with one position per level, the pet
// standing on the level it reached, and the settings menu at the bottom.
//
// After a level-up the view scrolls down the map to the pet on its old level, the pet jumps to the new
// one, and a second later the scene closes and the reward popup of the level comes up. Opened from the
// house for browsing (`bruteforceOpen`), the player scrolls the map with one finger and taps any level to
// see its rewards in the popup; the close button goes back to the house.
//
// The map is a world of its own, far from the house's, seen by the scene's camera (the view); its units
// are reference pixels, so the numbers below read as the map's own measures.
#include <array>
#include <optional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "game/core/LevelManagerScript.hpp"

namespace engine {
class Camera;
}

namespace petnook {

class SettingsMenuScript;

class LevelUpSceneScript : public engine::Component {
 public:
  LevelUpSceneScript();
  ~LevelUpSceneScript() override;

  // ---- the scene's objects ----
  // Index = level (position 0 stays unused); each holds its picture ("Image", tinted while locked) and a
  // child named "Lock".
  std::vector<engine::GameObject*> levelUpPositions;
  engine::GameObject* character = nullptr;  // the pet's token
  engine::GameObject* canvas = nullptr;     // the map
  engine::GameObject* cameraPos = nullptr;  // the view: the map scrolls by moving it
  engine::GameObject* target = nullptr;     // where the view scrolls to
  engine::GameObject* closeButton = nullptr;
  engine::GameObject* settingsCanvas = nullptr;  // holds the settings menu
  engine::GameObject* bottomMenu = nullptr;      // the settings menu's panel
  SettingsMenuScript* settingsMenu = nullptr;
  // Buttons over the positions, child i over level i + 1 (the map's own pictures take no taps).
  engine::GameObject* levelButtons = nullptr;
  engine::Color lockedTint{0.66f, 0.68f, 0.76f, 1};

  // ---- designer numbers ----
  // Where the close button and the panel go on screens of some shapes (width / height strictly between
  // `above` and `below`); any other shape keeps the scene's layout.
  struct AspectLayout {
    float above = 0, below = 0;
    engine::Vector2 closeButton, bottomMenu;
  };
  std::vector<AspectLayout> layouts;
  float viewWidth = 720;         // of the map, as wide as the interface over it
  float viewStartHeight = 4000;  // the view comes down from above the map
  float viewDepth = -50;
  float viewSpeed = 3500;        // per second
  float viewArrival = 5;         // close enough to the target
  float viewLowest = 65;         // the scroll down stops at this height at the latest
  float scrollLowest = -80, scrollHighest = 2190;  // the player's scrolling keeps the view between these
  float jumpRate = 0.5f;         // of the jump per second: it lasts two
  float jumpHeight = 100;        // the arc's middle point above the landing
  float jumpArrival = 0.1f;
  float unloadDelay = 1;
  // A touch that moved the map this far (reference pixels) is a scroll, not a tap on a level.
  float tapSlop = 24;

  // ---- state ----
  bool moveCamera = false, moveChar = false;
  int index = 0;  // the level the token stands on
  float time = 0;
  engine::Vector2 currentPos, targetPos, betweenPos;
  std::array<std::optional<engine::Vector2>, 2> oldTouchPositionsM;  // only the first is used

  // ---- shared ----
  static inline engine::GameObject* s_canvas = nullptr;
  static inline engine::GameObject* s_camera = nullptr;
  static inline engine::GameObject* s_settings = nullptr;
  static inline LevelUpSceneScript* Instance = nullptr;
  // Browsing, not a fresh level-up: the house keeps the same flag (its toilet and wardrobe read it).
  static inline bool& bruteforceOpen = LevelManagerScript::levelUpBrowsingOpen;
  static inline bool scrollCamera = false;  // free scrolling allowed

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void NextLevel();
  // The quadratic Bezier curve through p1 from p0 to p2, t clamped to 0..1.
  static engine::Vector2 GetPoint(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2, float t);
  void ShowSpecificLevelBonuses(int id);
  void CloseThisScene();
  void UnloadThisScene();

  // ---- for the runner and tests ----
  float ViewHeight() const;
  // The level whose position the pet stands on (or jumps to); -1 when it stands on none.
  int TokenLevel() const;
  // The settings menu is down and still (scrolling and taps on the map are the player's then).
  bool SettingsMenuResting() const;
  static void Reset();

 private:
  void ApplyLayout();
  void Scroll();
  void FollowPositions();
  engine::Vector2 OffsetOf(const engine::GameObject* go) const;
  void SetOffset(engine::GameObject* go, engine::Vector2 offset) const;
  void HandleBackKey();
  engine::Camera* camera_ = nullptr;
  float scrolledThisTouch_ = 0;
};

}  // namespace petnook
