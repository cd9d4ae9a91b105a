/*
 * Plays one round of the prize wheel. OnEnable sets the segment angle and a random start;
 * StartSpinning draws a duration and an angle and launches SpinTheWheel, which turns the wheel
 * frame by frame. SegmentAt then reads the segment from the rotation where the wheel stops, and
 * after a pause PayPrize uses it as an index into kPrizes, so that table must keep the order of
 * the pictures. Claim and Close both leave through the level manager.
 */
#include "game/rewards/SpinWheel.hpp"

#include <array>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/frame_pacing.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/core/StoredNumbers.hpp"
#include "game/uikit/UiBits.hpp"
#include "game/rewards/RewardSounds.hpp"
#include "game/shell/AdManager.hpp"

namespace petnook {
using engine::GameObject;
using engine::SettingsStore;

namespace {
enum class Shown { Coins, Gems, HungerPotion, HappinessPotion, Jackpot };

// PayPrize gives coins, gems and the potion; amount only feeds the display. The jackpot pays 1000
// coins and 50 gems with amount 0, because its panel has both numbers as fixed labels, which must
// change along with this row.
struct Prize {
  int coins;
  int gems;
  const char* potionKey;  // the stored count it raises, or none
  Shown shown;
  int amount;             // the number the coins or gems display shows
  const char* logText;
};

// By segment, in the order of the wheel's pictures.
constexpr std::array<Prize, 12> kPrizes{{
    {0, 1, nullptr, Shown::Gems, 1, "1 gem"},
    {500, 0, nullptr, Shown::Coins, 500, "500 coins"},
    {0, 0, "Potions2", Shown::HungerPotion, 0, "yellow (hunger) potion"},
    {200, 0, nullptr, Shown::Coins, 200, "200 coins"},
    {0, 10, nullptr, Shown::Gems, 10, "10 gems"},
    {10, 0, nullptr, Shown::Coins, 10, "10 coins"},
    {1000, 50, nullptr, Shown::Jackpot, 0, "JACKPOT"},
    {0, 5, nullptr, Shown::Gems, 5, "5 GEMS"},
    {1000, 0, nullptr, Shown::Coins, 1000, "1000 coins"},
    {0, 0, "Potions3", Shown::HappinessPotion, 0, "green potion"},
    {50, 0, nullptr, Shown::Coins, 50, "50 coins"},
    {1500, 0, nullptr, Shown::Coins, 1500, "1500 coins"},
}};

const engine::Vector2 kHolderOutOfSight{1000, 1000.2f};

void show(engine::Component* c, bool shown) { ui::SetActive(c, shown); }
}  // namespace

SpinWheel::SpinWheel() {
  Expose("StartSpinning", &SpinWheel::StartSpinning);
  Expose("Claim", &SpinWheel::Claim);
  Expose("Close", &SpinWheel::Close);
}

// fmod keeps the sign of its input, so a negative angle gets a full turn added: -60 becomes 300.
float SpinWheel::Rotation() const {
  float z = std::fmod(transform()->localEulerAngles().z, 360.0f);
  if (z < 0) z += 360.0f;
  return z;
}

void SpinWheel::SetRotation(float degrees) { transform()->localRotation = engine::Quaternion::Euler(0, 0, degrees); }

// Rounds to the nearest segment centre. At 30 degrees per segment, 310 gives 10.33 and so segment
// 10, while 350 gives 11.67, rounds to 12 and wraps to 0. The early return avoids a division by
// zero.
int SpinWheel::SegmentAt(float degrees) const {
  const int count = static_cast<int>(prize.size());
  if (count == 0 || anglePerItem == 0) return 0;
  float r = std::fmod(degrees, 360.0f);
  if (r < 0) r += 360.0f;
  return engine::Mathf::RoundToInt(r / static_cast<float>(anglePerItem)) % count;  // a full turn counts as 0
}

void SpinWheel::OnEnable() {
  const int count = static_cast<int>(prize.size());
  if (count == 0) {
    engine::Debug::Log("The prize wheel has no segments");
    return;
  }
  // Whole-number division, exact for twelve segments: 30 degrees. The start is a multiple of it,
  // and so is the spin's angle, so the wheel comes to rest on a segment's centre.
  anglePerItem = 360 / count;
  SetRotation(static_cast<float>(anglePerItem * engine::Random::Range(0, count)));
  show(spinButton, true);
  show(claimButton, false);
  if (itemWonBg) {
    itemWonBg->transform()->localScale = {1, 1, 1};
    itemWonBg->SetActive(false);
    if (itemWonBg->transform()->childCount() > 1) rotatingItemWonBg = itemWonBg->transform()->GetChild(1)->gameObject();
  }
}

void SpinWheel::Update() {
  // Scaled by frame time, the speed does not depend on the frame rate: at -5 degrees per second a
  // full turn takes 72 seconds.
  if (rotatingItemWonBg && ui::IsShown(itemWonBg))
    rotatingItemWonBg->transform()->Rotate({0, 0, kBackdropTurnPerSecond * engine::Time::deltaTime()});
}

void SpinWheel::StartSpinning() {
  // One spin per opening.
  if (spinning_ || prizeIndex_ >= 0 || prize.empty()) return;
  reward_sounds::Click();
  show(spinButton, false);
  show(closeButton, false);  // no way out while the wheel turns
  if (LevelManagerScript::Instance) LevelManagerScript::Instance->SpinStarted();
  randomTime = engine::Random::Range(2, 4);
  itemNumber = engine::Random::Range(0, static_cast<int>(prize.size()));
  // itemNumber only adds to the angle; it is not the segment won. With randomTime 2 and itemNumber
  // 4 the spin lasts 10 seconds and maxAngle is 30 x 2 x 4 + 1440 = 1680.
  StartSequence(SpinTheWheel(5.0f * static_cast<float>(randomTime),
                             static_cast<float>(anglePerItem * 2 * itemNumber + 720 * randomTime)));
  AdManager::FlurrySingle("SpinButtonClick");
}

engine::Sequence SpinWheel::SpinTheWheel(float time, float maxAngle) {
  spinning_ = true;
  spinDuration_ = time;
  float elapsed = 0;
  const float startAngle = Rotation();
  const engine::AnimationCurve curve = animationCurves.size() > kSpinCurve
                                           ? animationCurves[kSpinCurve]
                                           : engine::AnimationCurve::Linear(0, 0, 1, 1);
  // From a start of 90 with maxAngle 1680, the turn is 1590 and the final rotation 90 - 1590 =
  // -1500, which Rotation reads as 300: segment 10, 50 coins.
  const float turn = maxAngle - startAngle;
  // The rotation falls: the wheel turns clockwise.
  while (elapsed < time) {
    engine::FramePacing::KeepFullRate();  // even its last slow turns would judder at the idle rate
    SetRotation(startAngle - turn * curve.Evaluate(elapsed / time));
    elapsed += engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
  // The loop's last frame falls short of the full time, so the exact end is set before the segment
  // is read.
  SetRotation(startAngle - turn);
  prizeIndex_ = SegmentAt(Rotation());
  spinning_ = false;
  LevelManagerScript::canSpin = false;
  LevelManagerScript::DisableSpin();
  if (LevelManagerScript::Instance) LevelManagerScript::Instance->SpinTaken();

  co_await engine::Seconds{kPrizeDelay};
  // The holder is moved away, not deactivated: this wheel sits inside it and still has the rest of
  // this sequence and Update to run.
  ui::SetAnchoredPosition(wheelHolder, kHolderOutOfSight);
  reward_sounds::SpinningDone();
  if (itemWonBg) itemWonBg->SetActive(true);
  PayPrize(prizeIndex_);
  if (LevelManagerScript::Instance) LevelManagerScript::Instance->PrizeShown();
  show(claimButton, true);
  LevelManagerScript::UpdateGemAndCoinDisplays(0, 0);
  SettingsStore::Save();
}

// Every call with a valid index pays, so it must run once per spin. SegmentAt counts by the length
// of prize, not of kPrizes; an index past the table pays and shows nothing.
void SpinWheel::PayPrize(int index) {
  if (index < 0 || index >= static_cast<int>(kPrizes.size())) return;
  const Prize& p = kPrizes[static_cast<size_t>(index)];
  CoinAndLevelManager::totalCoins += p.coins;
  CoinAndLevelManager::totalGems += p.gems;
  if (p.potionKey) stored::AddToCount(p.potionKey, 1);
  switch (p.shown) {
    case Shown::Coins: SetSprites(coinsOrDiamondsWon, coinSprite, p.amount); break;
    case Shown::Gems: SetSprites(coinsOrDiamondsWon, diamondSprite, p.amount); break;
    case Shown::HungerPotion:
    case Shown::HappinessPotion:
      if (potionWons && potionWons->transform()->childCount() > 0)
        if (auto* img = potionWons->transform()->GetChild(0)->gameObject()->GetComponent<engine::ui::Image>())
          img->sprite = p.shown == Shown::HungerPotion ? hungerPotion : happinesPotion;
      ui::SetActive(potionWons, true);
      break;
    case Shown::Jackpot: ui::SetActive(jackpotWon, true); break;
  }
  engine::Debug::Log(p.logText);
  prizeShown_ = true;
}

// Children 0 to 4 are the icons and child 5 the amount, in the order the wheel panel creates them.
// Missing children are skipped.
void SpinWheel::SetSprites(GameObject* trans, const engine::SpritePtr& sprt, int amount) {
  if (!trans) return;
  engine::Transform* t = trans->transform();
  for (int i = 0; i < 5 && i < t->childCount(); ++i)
    if (auto* img = t->GetChild(i)->gameObject()->GetComponent<engine::ui::Image>()) img->sprite = sprt;
  if (t->childCount() > 5) ui::SetText(t->GetChild(5)->gameObject()->GetComponent<engine::ui::Text>(), std::to_string(amount));
  trans->SetActive(true);
}

// The click comes after StopEffects, which could otherwise cut it off.
void SpinWheel::Claim() {
  if (LevelManagerScript::Instance) LevelManagerScript::Instance->Claim();
  reward_sounds::StopEffects();
  reward_sounds::Click();
}

// Leaves the same way as Claim but without touching the sounds; StartSpinning hides its button.
void SpinWheel::Close() {
  if (LevelManagerScript::Instance) LevelManagerScript::Instance->Claim();
}

}  // namespace petnook
