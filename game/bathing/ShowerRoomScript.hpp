#pragma once
// The shower room: the toilet's tub seen close up, where the player washes the pet. Rubbing the pet with
// the sponge raises foam blobs; dragging the shower pipe sideways (within its band of the screen) runs the
// water, which washes the blobs off, raising the WC meter and the tub's foam. When the player lets go of
// the pipe the pet shakes, the foam fades, and three seconds later the room resets: a wash that started
// below 0.99 WC and washed a blob pays five coins that fly to the counter, and experience.
//
// The controller sits on the room's holder, so it runs while the room is shown: showing the holder enters
// the room (foam sets made for the visit), hiding it leaves (foam sets gone, a running wash settled).
#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {
class Text;
}
namespace engine {
class AudioSource;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace petnook {

class RoyalSparkles;

class ShowerRoomScript : public engine::Component {
 public:
  ShowerRoomScript();
  ~ShowerRoomScript() override;

  static inline ShowerRoomScript* Instance = nullptr;
  static constexpr int kBonusCoins = 5;
  static constexpr int kBonusXp = 30;
  static constexpr float kCleanEnough = 0.99f;  // a wash started at this WC or above pays nothing
  static constexpr float kResetDelay = 3;

  // ---- scene references ----
  engine::SpriteRenderer *bathFront = nullptr, *bathBack = nullptr, *walls = nullptr;
  // The toilet's pictures the room copies on each entry: the tub slot's alternatives (front and back, the
  // equipped one stored under the slot's renderer name), its royal sparkles, and the toilet's wall.
  std::vector<engine::SpritePtr> toalet_bathFronts, toalet_bathBacks;
  std::string tubSlotKey = "toalet_bathFront";
  RoyalSparkles* bathFrontAnimator = nullptr;
  engine::SpriteRenderer* toalet_wall = nullptr;
  engine::Transform* movingShowerPart = nullptr;  // the pipe; its collider is named "Pipe"
  engine::Transform* sponge = nullptr;            // its collider is named "Sponge"
  engine::GameObject* waterEffect = nullptr;      // the running water; its particles wash foam
  engine::Transform *headFoamParent = nullptr, *bodyFoamParent = nullptr, *tubFoamParent = nullptr;
  engine::Template headFoamTemplate, bodyFoamTemplate, tubFoamTemplate;
  engine::GameObject* waterSplash = nullptr;
  engine::AudioSource* asrc = nullptr;         // the water; taken from the holder on the first frame
  engine::AudioSource* scrubSource = nullptr;  // the sponge's rubbing
  engine::AudioClipPtr coinSound;              // a bonus coin reaching the counter
  engine::ui::Text* coinCounter = nullptr;     // the room's own coin counter (the house's is hidden here)

  // ---- the visit ----
  engine::Vector3 defaultSpongePos{}, defaultPipePos{};
  bool hitSponge = false, hitPipe = false;
  bool calledAnim = false;        // the water-start reaction ran for this hold of the pipe
  bool calledSecondAnim = true;   // the water-stop reaction ran
  bool stoppedShowerSound = true;
  bool inited = false;            // the coins were taken from the menu

  // ---- shared with the foam, the coins and the house's touch ----
  static inline engine::Ref<engine::GameObject> headFoam, bodyFoam, tubFoam;  // this visit's foam sets
  static inline engine::Ref<engine::GameObject> s_waterSplash;
  static inline engine::Ref<engine::ParticleSystem> bodyParticles;
  static inline std::array<engine::ui::RectRef, kBonusCoins> s_bonusCoins;
  static inline engine::ui::RectRef s_coinsStartPos, s_coinsEndPos;
  static inline bool disposeFoam = false;     // the blobs are fading
  static inline bool moveFoamUp = false;      // the water runs
  static inline int moveBathFoamUp = 0;       // blobs washed off while it ran
  static inline float tmpYpos = 0;            // the tub foam's height
  static inline bool activatedSomeFoam = false;
  static inline bool activateBonusCoins = false;  // WC was below kCleanEnough when the sponge was taken
  static inline bool didShower = false;           // the water washed a blob off

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Destroys this visit's foam sets.
  static void CloseShoerRoom();
  // The reset once the foam faded: blobs back, tub foam down, and the bonus paid when it was earned.
  static void SetDisposeFoamToFalse();
  void SetDisposeFoamToFalseWrapper() { SetDisposeFoamToFalse(); }
  // The pet's animation event: water splashes off it, when it has foam on.
  static void ActivateWaterSplash();
  static void PlayCoinSound();
  bool WaterRunning() const { return moveFoamUp; }
  static void Reset();

 private:
  void ShowToiletPictures();
  void MakeFoamSets();
  void HandlePointer();
  void StartWater();
  void StopWater();
  void ReturnTools();
  void RaiseTubFoam();
  void Scrub(bool moving);
  static void PayBonus();
  float scrubQuiet_ = 0;
};

}  // namespace petnook
