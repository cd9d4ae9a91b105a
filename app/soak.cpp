/*
 * Plays the game with seeded random input, frame by frame, and stops at the first rule that does
 * not hold. The main loop draws a step, performs it through the input queue or the engine, then
 * compares the balances with a snapshot taken before that step. Quitting and crashing are carried
 * out in the checking half instead, because the stored balances have to be set against the ones
 * from before. Frames counted by the class serve as its clock, and flags raised while they run
 * tell the checks whether the host covered the game.
 */
#include "app/soak.hpp"

#include <algorithm>
#include <cmath>
#include <deque>
#include <exception>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <vector>

#include "app/automation.hpp"
#include "app/quit_signals.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/host_bridge.hpp"
#include "engine/core/input.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/render/window.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/player_click.hpp"
#include "engine/ui/selectable.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/core/S_HappinesManager.hpp"
#include "game/core/S_HungerManager.hpp"
#include "game/core/S_SleepManager.hpp"
#include "game/core/S_WCManager.hpp"
#include "game/core/SceneId.hpp"

namespace petnook {
namespace {
using engine::GameObject;
using engine::Vector2;

// Game time is counted in frames of this length, not in real time: 3600 s of play is 216000
// frames, however fast they run.
constexpr float kFrameTime = 1.0f / 60.0f;
constexpr size_t kRecentSteps = 40;

// What the checks compare from one step to the next.
struct Balances {
  int32_t coins = 0, gems = 0, level = 0;
  bool loaded = false;  // a house has started in this process and read them from the store
  // -1 stands for no active scene.
  int scene = -1;
  // Kept because the wheel may pay out in a step that starts with it open and ends with it closed;
  // check() looks at both snapshots.
  bool wheelOpen = false;
};

enum class Step { Click, TapObject, TapAnywhere, Stroke, Drag, Back, Wait, Clock, Quit, Crash, Visit };

// The names also key the summary's counts, so two kinds with one name would be added together.
const char* stepName(Step s) {
  switch (s) {
    case Step::Click: return "click";
    case Step::TapObject: return "tap-object";
    case Step::TapAnywhere: return "tap";
    case Step::Stroke: return "stroke";
    case Step::Drag: return "drag";
    case Step::Back: return "back";
    case Step::Wait: return "wait";
    case Step::Clock: return "clock";
    case Step::Quit: return "quit and start again";
    case Step::Crash: return "crash and start again";
    case Step::Visit: return "visit";
  }
  return "?";
}

// Every object of the loaded scenes (the survivors' scene too), depth first.
std::vector<GameObject*> liveObjects() {
  std::vector<GameObject*> out;
  std::vector<engine::Scene*> scenes = engine::SceneManager::LoadedScenes();
  // The survivors' scene may be absent, so it is added only when there is one.
  if (engine::Scene* p = engine::SceneManager::PersistentScene()) scenes.push_back(p);
  std::vector<GameObject*> stack;
  for (engine::Scene* s : scenes)
    for (int i = 0; i < s->rootCount(); ++i) stack.push_back(s->GetRoot(i));
  while (!stack.empty()) {
    GameObject* go = stack.back();
    stack.pop_back();
    // Skipping here also skips the whole subtree, since the children are never pushed; nothing
    // under an inactive parent can be active in the hierarchy.
    if (!go->activeInHierarchy()) continue;
    out.push_back(go);
    for (int i = 0; i < go->transform()->childCount(); ++i) stack.push_back(go->transform()->GetChild(i)->gameObject());
  }
  return out;
}

// One run from boot to summary. The counters and the trail live across the restarts within it,
// while the game's own state is torn down and booted again. The streams are held by reference and
// must outlive the object.
class Soaker {
 public:
  Soaker(const BootOptions& boot, const SoakOptions& soak, std::ostream& out, std::ostream& err)
      : boot_(boot), soak_(soak), out_(out), err_(err), rng_(soak.seed) {
    // The game and the player share one seed, so a single number in the failure report names both.
    boot_.seed = soak.seed;
    // Without a given start time the run begins at the present, so repeating such a run exactly
    // takes the same time as well as the same seed.
    if (!boot_.nowUtcMicros) boot_.nowUtcMicros = engine::WallClock::UtcMicros();
  }

  int Run() {
    engine::Engine::SetRenderEnabled(false);
    BootGame(boot_);
    int status = 0;
    try {
      status = play();
    } catch (const std::exception& e) {
      // An escaped exception is reported like a broken check, with the seed and the trail, and the
      // shutdown and summary below still follow.
      status = broken(std::string("an error escaped the game: ") + e.what());
    }
    EndProcess(true);
    if (engine::Window::isOpen()) engine::Window::Close();
    summary();
    return status;
  }

 private:
  // Returns 0 when the time is up or a quit signal arrives, and otherwise the status of the first
  // failed check. The time is tested between steps, so the last step may run past the span.
  int play() {
    Balances before = snapshot();
    while (framesRun_ * kFrameTime < soak_.gameSeconds && !QuitSignal()) {
      const Step step = pick();
      // Cleared before the step because frames() only ever sets it.
      stepCoveredByHost_ = false;
      const std::string said = perform(step);
      // Recorded after the step, when its details are known, but before the counter goes up: the
      // first step is logged as 0, while a failure in its check reports step 1.
      remember(std::string(stepName(step)) + (said.empty() ? "" : " " + said));
      ++steps_;
      ++stepsOfKind_[stepName(step)];
      if (engine::Engine::quitRequested()) {
        // A quit from inside the game (its exit menu): the player starts it again.
        remember("the game quit itself; starting again");
        if (int s = restart(true, before)) return s;
      }
      if (int s = check(step, before)) return s;
      if (soak_.drawEvery > 0 && steps_ % soak_.drawEvery == 0) draw();
      // Taken anew after the check, so the next step answers only for its own changes.
      before = snapshot();
      // Carried over one step, because a reward earned under the host's cover may be paid after
      // the cover has gone.
      hostCoveredLastStep_ = stepCoveredByHost_;
    }
    return 0;
  }

  // ---- choosing and doing ----

  Step pick() {
    // Mostly what a player does: tapping what is there, waiting; now and then the rest.
    static const std::vector<std::pair<Step, int>> weights = {
        {Step::Click, 34}, {Step::TapObject, 12}, {Step::TapAnywhere, 10}, {Step::Stroke, 7}, {Step::Drag, 7},
        {Step::Back, 9},   {Step::Wait, 12},      {Step::Clock, 2},        {Step::Quit, 2},   {Step::Crash, 1},
        {Step::Visit, 4}};
    int total = 0;
    for (const auto& [s, w] : weights) total += w;
    // The weights add up to 100, so each reads as a percentage. A draw of 47 passes Click (47 - 34
    // = 13) and TapObject (13 - 12 = 1), and 1 is below 10, which picks TapAnywhere.
    int r = uniform(0, total - 1);
    for (const auto& [s, w] : weights) {
      if (r < w) return s;
      r -= w;
    }
    return Step::Wait;
  }

  // Does the step and returns the detail for the trail; an empty string leaves just the step's
  // name there.
  std::string perform(Step step) {
    switch (step) {
      case Step::Click: return clickSomething();
      case Step::TapObject: return tapObject();
      case Step::TapAnywhere: {
        const Vector2 p = anywhere();
        tap(p);
        return at(p);
      }
      case Step::Stroke: return stroke();
      case Step::Drag: return drag();
      case Step::Back:
        engine::Input::Queue(engine::InputEvent::Key(engine::KeyCode::Escape, true));
        // Press and release go to separate frames, so the game gets a frame with the key down.
        frames(1);
        engine::Input::Queue(engine::InputEvent::Key(engine::KeyCode::Escape, false));
        frames(1 + uniform(0, 30));
        return {};
      case Step::Wait: {
        // Mostly a moment, sometimes minutes: the ticks, the sleep and the toilet run their course.
        const double seconds = uniform(0, 9) == 0 ? uniform(60, 900) : uniform(1, 40) / 4.0;
        // Quarter seconds are whole numbers of frames: 0.25 s is 15 and 10 s is 600. One wait in
        // ten lasts 60 to 900 s, up to 54000 frames.
        frames(static_cast<int>(seconds * 60));
        return std::to_string(seconds) + " s";
      }
      case Step::Clock: {
        // One move in four goes back, by up to two hours; the others go forward by up to fifteen.
        const int minutes = uniform(0, 3) == 0 ? -uniform(1, 120) : uniform(1, 900);
        engine::WallClock::MoveMinutes(minutes);
        return std::to_string(minutes) + " min";
      }
      case Step::Quit:
      case Step::Crash: return {};  // done by check(), which knows what must survive
      case Step::Visit: return visit();
    }
    return {};
  }

  // Collects the interactable controls, shuffles them with the run's generator and tries up to
  // twelve until one accepts the click. The list holds raw pointers, so it is not used again once
  // frames have run.
  std::string clickSomething() {
    std::vector<GameObject*> buttons;
    for (GameObject* go : liveObjects())
      if (auto* s = go->GetComponent<engine::ui::Selectable>(); s && s->IsInteractable()) buttons.push_back(go);
    std::shuffle(buttons.begin(), buttons.end(), rng_);
    // A covered or transparent one is not there for a player: take the next.
    for (size_t i = 0; i < buttons.size() && i < 12; ++i) {
      std::string why;
      // The name now: the click may well destroy the button (a panel closing, a scene changing).
      const std::string name = buttons[i]->name;
      if (!engine::ui::ClickAsPlayer(buttons[i], &why)) continue;
      frames(2);
      ++clicked_[name];
      frames(uniform(0, 45));
      return name;
    }
    // Finding nothing still costs a frame, so the game can move on from a screen without buttons.
    frames(1);
    return "(nothing to click)";
  }

  std::vector<GameObject*> touchables() {
    std::vector<GameObject*> out;
    for (GameObject* go : liveObjects())
      if (go->GetComponent<engine::Collider>() || go->GetComponent<engine::Collider2D>()) out.push_back(go);
    return out;
  }

  // Makes one random choice and does not retry: an object without a screen point, or with one off
  // the screen, counts as a miss. On a miss the name stays empty and the point must not be used;
  // stroke() and drag() replace it with a random one.
  bool pointOfSomeObject(Vector2& p, std::string& name) {
    auto objects = touchables();
    // An empty list must leave here, because the draw below would otherwise ask for the range 0 to
    // -1, which the distribution does not allow.
    if (objects.empty()) return false;
    GameObject* go = objects[static_cast<size_t>(uniform(0, static_cast<int>(objects.size()) - 1))];
    std::string why;
    if (!automation::ScreenPointOf(go, p, why)) return false;
    if (p.x < 0 || p.y < 0 || p.x > static_cast<float>(engine::Screen::width) ||
        p.y > static_cast<float>(engine::Screen::height))
      return false;
    name = go->name;
    return true;
  }

  std::string tapObject() {
    Vector2 p;
    std::string name;
    if (!pointOfSomeObject(p, name)) {
      frames(1);
      return "(nothing to tap)";
    }
    ++tapped_[name];
    tap(p);
    frames(uniform(0, 30));
    return name + " " + at(p);
  }

  // A random walk with the finger down: 3 to 12 moves of at most 40 pixels on each axis, with 1 to
  // 6 frames after each.
  std::string stroke() {
    Vector2 p;
    std::string name;
    if (!pointOfSomeObject(p, name)) p = anywhere();
    // Kept for the trail, since p wanders from here on.
    const Vector2 start = p;
    engine::Input::Queue(engine::InputEvent::Down(p));
    // The press gets a frame of its own before the first move is queued.
    frames(1);
    for (int i = 0, n = uniform(3, 12); i < n; ++i) {
      p = clampToScreen({p.x + static_cast<float>(uniform(-40, 40)), p.y + static_cast<float>(uniform(-40, 40))});
      engine::Input::Queue(engine::InputEvent::Moved(p));
      frames(uniform(1, 6));
    }
    engine::Input::Queue(engine::InputEvent::Up(p));
    frames(1 + uniform(0, 20));
    return (name.empty() ? "" : name + " ") + at(start);
  }

  // Moves in a straight line, one frame per point, in contrast to the wandering stroke().
  std::string drag() {
    Vector2 p;
    std::string name;
    if (!pointOfSomeObject(p, name)) p = anywhere();
    const Vector2 start = p, end = anywhere();
    engine::Input::Queue(engine::InputEvent::Down(p));
    frames(1);
    const int n = uniform(6, 20);
    for (int i = 1; i <= n; ++i) {
      // Running i from 1 to n skips the start, already pressed, and ends at t = 1, the target.
      // With n = 10 and x going from 100 to 300, the fifth move is at 200.
      const float t = static_cast<float>(i) / static_cast<float>(n);
      p = {start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t};
      engine::Input::Queue(engine::InputEvent::Moved(p));
      frames(1);
    }
    engine::Input::Queue(engine::InputEvent::Up(p));
    frames(1 + uniform(0, 20));
    return (name.empty() ? "" : name + " ") + at(start) + " to " + at(end);
  }

  // A scene of the scene table, loaded as the game loads it. The loading scene opens only with a start
  // (restarts cover it); the level-up scene only ever opens on top of the house.
  std::string visit() {
    std::vector<int> scenes;
    for (int i : engine::SceneManager::RegisteredBuildIndices())
      if (i != Index(SceneId::Loading)) scenes.push_back(i);
    if (scenes.empty()) return "(no scenes)";
    const int index = scenes[static_cast<size_t>(uniform(0, static_cast<int>(scenes.size()) - 1))];
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    if (index == Index(SceneId::LevelUp)) {
      // Besides needing the house as the active scene, this keeps a second level-up scene from
      // being stacked on one that is loaded.
      if (!active || active->buildIndex() != Index(SceneId::Main) || engine::SceneManager::GetSceneByBuildIndex(index))
        return "(the level-up scene waits for the house)";
      engine::SceneManager::LoadSceneAdditive(index);
    } else {
      engine::SceneManager::LoadScene(index);
    }
    frames(uniform(30, 240));
    return std::to_string(index);
  }

  void tap(Vector2 p) {
    engine::Input::Queue(engine::InputEvent::Down(p));
    frames(1);
    engine::Input::Queue(engine::InputEvent::Up(p));
    frames(1);
  }

  // Runs up to n frames and stops early once a quit is asked for, so callers cannot count on all n
  // having run. With n = 0 it only notes the active scene.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine::Engine::RunFrame(kFrameTime);
      ++framesRun_;
      // One covered frame marks the whole step.
      if (engine::Host::Bridge().CoversGame()) stepCoveredByHost_ = true;
      if (engine::Engine::quitRequested() || QuitSignal()) return;
    }
    // Noted once per call, after the last frame, so a scene that comes and goes within one call is
    // not listed.
    if (engine::Scene* s = engine::SceneManager::GetActiveScene()) scenesSeen_.insert(s->name());
  }

  void draw() {
    // The window is opened on the first drawn frame, so a run with drawEvery 0 does not open one
    // here.
    if (!engine::Window::isOpen()) engine::Window::Open({.headless = true});
    engine::Window::Capture();
    ++drawn_;
  }

  // ---- what must hold ----

  Balances snapshot() const {
    Balances b;
    b.coins = CoinAndLevelManager::totalCoins;
    b.gems = CoinAndLevelManager::totalGems;
    b.level = CoinAndLevelManager::currentLevel.level;
    b.loaded = LevelManagerScript::alreadyStarted;
    engine::Scene* s = engine::SceneManager::GetActiveScene();
    b.scene = s ? s->buildIndex() : -1;
    // The instance is tested first because there may be no house to ask.
    b.wheelOpen = LevelManagerScript::Instance && LevelManagerScript::Instance->newSpinMenu.get();
    return b;
  }

  // Returns 0 when the step is accepted and 1 after reporting a failure. The meters and the signs
  // of the balances are checked whatever the step; the comparison with the earlier snapshot comes
  // after.
  int check(Step step, const Balances& before) {
    if (step == Step::Quit || step == Step::Crash) return restart(step == Step::Quit, before);
    const Balances now = snapshot();
    const std::pair<const char*, float> meters[] = {{"happiness", S_HappinesManager::currentHappinesLevel},
                                                    {"hunger", S_HungerManager::currentHungerLevel},
                                                    {"sleep", S_SleepManager::currentSleepLevel},
                                                    {"wc", S_WCManager::currentWcLevel}};
    // The range is tested in the positive and then negated so that NaN fails too: each comparison
    // with NaN is false, while a test for below 0 or above 1 would let it through.
    for (const auto& [name, value] : meters)
      if (!(value >= 0.0f && value <= 1.0f)) return broken(std::string("the ") + name + " meter is " + std::to_string(value));
    if (now.coins < 0 || now.gems < 0)
      return broken("a balance went negative: " + std::to_string(now.coins) + " coins, " + std::to_string(now.gems) + " gems");
    // The first house of a process read the balances from the store: a change then has its cause. A later
    // one reads them again, and must find what the game holds.
    if (now.loaded != before.loaded) return 0;
    if (now.level < before.level) return broken("the level fell from " + std::to_string(before.level) + " to " + std::to_string(now.level));
    const bool changed = now.coins != before.coins || now.gems != before.gems;
    if (!changed) return 0;
    const std::string change = std::to_string(before.coins) + " -> " + std::to_string(now.coins) + " coins, " +
                               std::to_string(before.gems) + " -> " + std::to_string(now.gems) + " gems";
    switch (step) {
      case Step::Click:
      case Step::TapObject:
      case Step::TapAnywhere:
      case Step::Stroke:
      case Step::Drag: return 0;  // a purchase or a reward the player asked for
      case Step::Clock: return broken("moving the clock changed the balances: " + change);
      // Back, Wait and Visit get this far; Quit and Crash left at the top.
      default: break;
    }
    // Without a touch balances only rise, and only by a level-up, the wheel, a watched video or a game.
    if (now.coins < before.coins || now.gems < before.gems) return broken("the balances fell without a purchase: " + change);
    // Both ends of the step must be in the house, since a game scene may pay out on the way in or
    // out.
    const bool inTheHouse = now.scene == Index(SceneId::Main) && before.scene == Index(SceneId::Main);
    // A wait in the house that takes coins from 100 to 150 at level 3 fails if no wheel was open
    // and the host covered nothing; had the level gone from 3 to 4, it would pass.
    const bool cause = !inTheHouse || now.level > before.level || now.wheelOpen || before.wheelOpen ||
                       stepCoveredByHost_ || hostCoveredLastStep_;
    if (!cause) return broken("the balances rose without a cause: " + change);
    return 0;
  }

  // Quitting saves; a start then finds exactly what the player had. A crash may lose the last seconds.
  int restart(bool graceful, const Balances& before) {
    // Until a house has read the store, the balances in memory say nothing about what is stored,
    // so there is nothing to compare.
    const bool known = before.loaded;
    // Read before the process ends, so the next one starts at the time the old one had reached.
    const int64_t now = engine::WallClock::UtcMicros();
    EndProcess(graceful);
    ++(graceful ? quits_ : crashes_);
    boot_.nowUtcMicros = now;
    BootGame(boot_);
    if (!graceful || !known) return 0;
    // The fallback of -1 cannot equal a balance of zero or more, so a missing entry shows up as a
    // loss.
    const int32_t coins = engine::SettingsStore::GetInt("coins", -1), gems = engine::SettingsStore::GetInt("gems", -1);
    if (coins != before.coins || gems != before.gems)
      return broken("a quit lost the balances: " + std::to_string(before.coins) + " coins and " +
                    std::to_string(before.gems) + " gems before, " + std::to_string(coins) + " and " +
                    std::to_string(gems) + " stored");
    return 0;
  }

  // Prints what is needed to play the run again and returns 1, so that callers can pass the result
  // straight on as the status.
  int broken(const std::string& what) {
    err_ << "soak: " << what << "\n  seed " << soak_.seed << ", step " << steps_ << ", " << framesRun_ * kFrameTime
         << " s of game time; the last steps:\n";
    for (const auto& s : recent_) err_ << "    " << s << "\n";
    return 1;
  }

  void summary() {
    const double seconds = framesRun_ * kFrameTime;
    out_ << "soak: seed " << soak_.seed << ", " << steps_ << " steps, " << static_cast<long>(seconds) << " s of game time ("
         << static_cast<long>(seconds / 60) << " min), " << quits_ << " quits and " << crashes_ << " crashes with a new start, "
         << drawn_ << " frames drawn\n";
    out_ << "soak: steps:";
    for (const auto& [k, n] : stepsOfKind_) out_ << " " << k << " " << n << ";";
    out_ << "\nsoak: scenes seen:";
    for (const auto& s : scenesSeen_) out_ << " " << s;
    // These are counts of distinct names: two buttons called the same count as one.
    out_ << "\nsoak: " << clicked_.size() << " different buttons clicked, " << tapped_.size() << " different objects tapped\n";
  }

  // ---- small things ----

  int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  // Whole pixels from 0 to size - 1. Braces evaluate left to right, so x is drawn before y and the
  // order of draws is fixed.
  Vector2 anywhere() {
    return {static_cast<float>(uniform(0, engine::Screen::width - 1)), static_cast<float>(uniform(0, engine::Screen::height - 1))};
  }
  static Vector2 clampToScreen(Vector2 p) {
    return {std::clamp(p.x, 0.0f, static_cast<float>(engine::Screen::width - 1)),
            std::clamp(p.y, 0.0f, static_cast<float>(engine::Screen::height - 1))};
  }
  // Reference pixels, top-left origin, as the runner's `tap` takes them.
  static std::string at(Vector2 p) {
    std::ostringstream s;
    // Screen points here have y growing upwards, so it is flipped: on a screen 1080 high, y = 1000
    // is printed as 80.
    s << "at " << std::lround(p.x) << " " << std::lround(static_cast<float>(engine::Screen::height) - p.y);
    return s.str();
  }
  void remember(std::string step) {
    // Into the game's log too, where a crash leaves the trail that led to it.
    engine::Debug::Log("soak step " + std::to_string(steps_) + ": " + step);
    // The text is moved away here, so the log line has to come first.
    recent_.push_back(std::move(step));
    if (recent_.size() > kRecentSteps) recent_.pop_front();
  }

  // A copy, because restart() writes the current time into it before each new boot.
  BootOptions boot_;
  SoakOptions soak_;
  std::ostream& out_;
  std::ostream& err_;
  // The single source of chance. Adding or removing one draw shifts all later ones, so a seed then
  // plays a different run. The standard leaves the distribution and shuffle algorithms open, so
  // another standard library may also play a seed differently.
  std::mt19937_64 rng_;
  long framesRun_ = 0;
  long steps_ = 0;
  int quits_ = 0, crashes_ = 0, drawn_ = 0;
  bool stepCoveredByHost_ = false, hostCoveredLastStep_ = false;
  std::deque<std::string> recent_;
  std::map<std::string, int> stepsOfKind_, clicked_, tapped_;
  std::set<std::string> scenesSeen_;
};

}  // namespace

int Soak(const BootOptions& boot, const SoakOptions& soak, std::ostream& out, std::ostream& err) {
  return Soaker(boot, soak, out, err).Run();
}

}  // namespace petnook
