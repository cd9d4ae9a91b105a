/*
 * Runs the knife throwing game on top of the shared frame: levels, knives, score and the run's
 * end. ResetRun loads a level and makes the first knife; TrowKnife then counts throws until the
 * level's need is met and LoadNewLevel brings the next one after a pause under the level-up panel.
 * GameOver cancels whatever is still scheduled before it hands over to EndRun. The counters
 * currentLevel and totalLevelCounter hold the place in the level list and the number of finished
 * passes through it.
 */
#include "game/minigames/knifehit/KnifeMainScript.hpp"

#include <algorithm>
#include <string>

#include "engine/core/process_reset.hpp"
#include "engine/core/random.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/minigames/knifehit/KnifeTargetScript.hpp"
#include "game/shell/tx_LOC.hpp"
#include "game/uikit/UiBits.hpp"

namespace petnook {
namespace {
constexpr int kChips = 10;
}  // namespace

KnifeMainScript::KnifeMainScript() {
  rules.ending = Ending::Doubling;
  rules.replay = ReplayKind::Reload;
  rules.replayInterstitial = false;
  replay = &replayFlag;
  // Invoke and CancelInvoke below reach these two methods by the names given here.
  Expose("LoadNewLevelDelayed", &KnifeMainScript::LoadNewLevelDelayed);
  Expose("GameOver", [this] { GameOver(); });
}

KnifeMainScript::~KnifeMainScript() {
  if (Instance == this) Instance = nullptr;
}

void KnifeMainScript::Awake() {
  Instance = this;
  MiniGameFrame::Awake();
}

void KnifeMainScript::Start() {
  rotSpeed = kBaseSpin;
  // ResetRun leaves these two alone, so starting over at the first level relies on a replay
  // reopening the scene.
  currentLevel = totalLevelCounter = 0;
  ui::SetActive(levelUpPanel, false);
  score = -1;  // the first knife made counts it up to 0; the label already says "0"
  MiniGameFrame::Start();  // a replay starts the run at once
}

void KnifeMainScript::GoHome() {
  // The flag is static and outlives the scene; left set, it would make the next visit skip the
  // start menu.
  replayFlag = false;
  MiniGameFrame::GoHome();
}

// ---------------- a run ----------------

void KnifeMainScript::ResetRun() {
  score = -1;
  // Must be zero before LoadNewLevel, which takes zero to mean the run's first level and loads it
  // without panel or pause.
  thrownKnives = 0;
  ui::SetActive(levelUpPanel, false);
  LoadNewLevel();
  GenerateNewKnife();
}

void KnifeMainScript::LoadNewLevel() {
  if (thrownKnives == 0) {
    LoadNewLevelDelayed();
    return;
  }
  // Play stays off during the pause; LoadNewLevelDelayed turns it on again.
  gameOn = false;
  const int pick = engine::Random::Range(0, 5);
  if (pick < 4) tx_LOC::ShowKey(levelUpText, kLevelUpTexts[pick]);  // on 4 the text stays as it was
  ui::SetActive(levelUpPanel, true);
  Invoke("LoadNewLevelDelayed", kLevelUpPause);
}

void KnifeMainScript::LoadNewLevelDelayed() {
  if (ui::IsShown(levelUpPanel)) {
    ui::SetActive(levelUpPanel, false);
    gameOn = true;
  }
  // Counting down keeps the remaining indices valid even if a child leaves the list as soon as it
  // is destroyed.
  for (int i = target->childCount() - 1; i >= 0; --i) engine::Destroy(target->GetChild(i)->gameObject());
  rotSpeed = kBaseSpin + static_cast<float>(totalLevelCounter);
  // A reference, so the rise below stays in the list: a level of 7 knives asks for 7, then 8, then
  // 10 over three passes.
  KnifeLevel& l = levels[static_cast<size_t>(currentLevel)];
  // A level met again in a later pass needs more knives each time, on top of the rise before.
  l.knivesNo += totalLevelCounter;
  if (auto* r = target->gameObject()->GetComponent<engine::SpriteRenderer>(); r && l.targetSprite) r->sprite = l.targetSprite;
  SetKnivesLeft(l.knivesNo);
  thrownKnives = 0;
  KnifeTargetScript::anim = l.anim;
  // The target is turned before each knife is attached, which spreads them evenly: 4 knives go in
  // at 0, 90, 180 and 270 degrees. A fraction rounds the count up, so 2.5 gives three knives 144
  // degrees apart. With 0 the loop is skipped and the division never happens.
  for (int i = 0; static_cast<float>(i) < l.knivesAtStart; ++i) {
    target->localRotation = engine::Quaternion::Euler(0, 0, 360.0f / l.knivesAtStart * static_cast<float>(i));
    engine::GameObject* k = engine::Instantiate(startKnife, nullptr);
    k->transform()->SetParent(target);
    k->transform()->localPosition = {};
  }
  // Kept because currentLevel moves on to the next level just below, while TrowKnife still needs
  // this one. It points into `levels`, so that list must not be resized during play.
  level_ = &l;
  // With three levels the index runs 0, 1, 2 and back to 0, and each wrap makes the next pass spin
  // faster and ask for more knives.
  if (++currentLevel >= static_cast<int>(levels.size())) {
    currentLevel = 0;
    ++totalLevelCounter;
  }
  gameOn = true;
}

void KnifeMainScript::GenerateNewKnife() {
  SetScore(score + 1);
  SetDiamonds(GemsEarned());  // the gem display shows a tenth knife's gem as soon as it is earned
  engine::GameObject* k = engine::Instantiate(knife, nullptr);
  k->name = "Knife" + std::to_string(score);
  k->transform()->SetPosition(defaultKnifePos->position());
  // The knife has no parent, so the marker's world rotation and scale can be assigned as local
  // values.
  k->transform()->localRotation = defaultKnifePos->rotation();
  k->transform()->localScale = defaultKnifePos->lossyScale();
}

// The count is above zero when the need is met, so LoadNewLevel takes its level-up path. Without a
// level the need is 0, which a count of 1 or more never equals.
void KnifeMainScript::TrowKnife() {
  ++thrownKnives;
  const int need = level_ ? level_->knivesNo : 0;
  SetKnivesLeft(need - thrownKnives);
  if (thrownKnives == need) LoadNewLevel();
}

void KnifeMainScript::SetKnivesLeft(int n) { ui::SetText(knivesLeftDisplay, std::to_string(n)); }

// ---------------- the run's end ----------------

void KnifeMainScript::GameOverDelay() { Invoke("GameOver", kGameOverDelay); }

// Dropping the scheduled calls keeps the run from ending twice, and keeps a level load still
// waiting from setting gameOn again after the end.
void KnifeMainScript::GameOver() {
  CancelInvoke("GameOver");
  CancelInvoke("LoadNewLevelDelayed");
  gameOn = false;
  ui::SetActive(levelUpPanel, false);
  EndRun();
}

// ---------------- sounds and effects ----------------

void KnifeMainScript::PlayGoodHit() { PlayEffect(goodHit); }
void KnifeMainScript::PlayBadHit() { PlayEffect(badHit); }
void KnifeMainScript::PlayKnifeThrowSound() { PlayEffect(knifeThrow); }

void KnifeMainScript::Chips(engine::Vector3 at) {
  if (!chips) return;
  chips->transform()->SetPosition(at);
  chips->Emit(kChips);
}

// The score is -1 until the first knife is made; the report shows 0 for it.
MiniGameStatus KnifeMainScript::Status() const {
  MiniGameStatus s = MiniGameFrame::Status();
  s.score = std::max(0, s.score);
  return s;
}

void KnifeMainScript::Reset() {
  Instance = nullptr;
  rotSpeed = kBaseSpin;
  thrownKnives = 0;
  replayFlag = false;
}
static engine::ResetOnRestart reset("KnifeMainScript", KnifeMainScript::Reset);

}  // namespace petnook
