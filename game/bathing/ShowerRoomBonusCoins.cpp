/*
 * Moves a coin through growing, waiting and flying, with scaledUp and timer telling Update which
 * stage it is in. OnEnable draws a new speed and wait and marks the coin as owed; arrival and
 * OnDisable both go through Pay, which clears that mark. ShowerRoomScript starts a coin by
 * activating it and supplies the target position.
 */
#include "game/bathing/ShowerRoomBonusCoins.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/bathing/ShowerRoomScript.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/core/LevelManagerScript.hpp"

namespace petnook {

void ShowerRoomBonusCoins::Awake() { thisR = engine::ui::RectTransform::Of(gameObject()); }

void ShowerRoomBonusCoins::OnEnable() {
  transform()->localScale = {0, 0, 0};
  timer = 0;
  scaledUp = false;
  dist = 0;
  speed = engine::Random::Range(700.0f, 1000.0f);
  waitTime = engine::Random::Range(0.1f, 0.5f);
  owed_ = true;
}

void ShowerRoomBonusCoins::Update() {
  if (!owed_ || !thisR) return;
  const float dt = engine::Time::deltaTime();
  engine::Vector3& scale = transform()->localScale;
  if (!scaledUp) {
    const float s = engine::Mathf::MoveTowards(scale.x, 1, 5 * dt);
    scale = {s, s, s};
    scaledUp = s >= 1;
    return;
  }
  timer += dt;
  if (timer < waitTime) return;
  engine::ui::RectTransform* end = ShowerRoomScript::s_coinsEndPos.get();
  if (!end) return;
  thisR->anchoredPosition = engine::Vector2::MoveTowards(thisR->anchoredPosition, end->anchoredPosition, speed * dt);
  dist = engine::Vector2::Distance(thisR->anchoredPosition, end->anchoredPosition);
  // Within 200 units the scale follows the distance: 100 units gives 0.5, and under 10 units it
  // falls below 0.05, which counts as arrival.
  if (dist < 200) scale = {dist * 0.005f, dist * 0.005f, 1};
  if (scale.x < 0.05f) {
    // Paying comes before SetActive(false), whose OnDisable calls Pay again and finds nothing
    // owed.
    Pay();
    ShowerRoomScript::PlayCoinSound();
    gameObject()->SetActive(false);
  }
}

void ShowerRoomBonusCoins::Pay() {
  if (!owed_) return;
  owed_ = false;
  CoinAndLevelManager::totalCoins += 1;
  LevelManagerScript::UpdateGemAndCoinDisplays(0, 0);
}

void ShowerRoomBonusCoins::OnDisable() {
  // The room closed (or the scene went) with the coin still flying: it is the player's all the same.
  Pay();
}

}  // namespace petnook
