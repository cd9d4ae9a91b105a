// Each mini-game's frame at its busiest moment (update, physics and drawing at its resolution on the
// renderer the window uses): the moment is played into without drawing, then its frames are measured.
// Target: under 4 ms a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "bench/minigame_window.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/input.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/render/camera.hpp"
#include "game/core/SceneId.hpp"
#include "game/minigames/balljump/BallJumpMain.hpp"
#include "game/minigames/balljump/BallJumpPlayer.hpp"
#include "game/minigames/ballshoot/BallShootMain.hpp"
#include "game/minigames/ballshoot/CannonScript.hpp"
#include "game/minigames/cubeescape/CubeEscapeMainScript.hpp"
#include "game/minigames/droptheball/DropTheBallMain.hpp"
#include "game/minigames/droptheball/UpMovingBalls.hpp"
#include "game/minigames/foodsorting/FoodSortingMain.hpp"
#include "game/minigames/football/FootballBallScript.hpp"
#include "game/minigames/football/FootballPlayerScript.hpp"
#include "game/minigames/football/FootballScript.hpp"
#include "game/minigames/foodsorting/MovingObj.hpp"
#include "game/minigames/geometryrunner/GeometryDashMain.hpp"
#include "game/minigames/geometryrunner/GeometryDashPlayer.hpp"
#include "game/minigames/pong/PongMiniGameScript.hpp"
#include "game/minigames/ski/ChillySkiMain.hpp"
#include "game/minigames/stack/CubeScript.hpp"
#include "game/minigames/stack/StackMain.hpp"

using namespace petnook;
using namespace petnook::bench;

namespace {
// ---------------- the stack ----------------

CubeScript* slidingBlock() {
  CubeScript* c = StackMain::Instance ? StackMain::Instance->newCube.get() : nullptr;
  return c && c->canClick ? c : nullptr;
}

// Drops the sliding block a little off centre, alternately to either side, so that a thin piece falls.
void dropNearCentre(int n) {
  CubeScript* c = slidingBlock();
  if (!c) return;
  engine::Vector3 p = c->transform()->localPosition;
  (c->scaleInX ? p.x : p.z) = n % 2 ? 0.04f : -0.04f;
  c->transform()->localPosition = p;
  c->Drop();
}
}  // namespace

// A tower of forty blocks with the camera rising, a cut piece falling and the next block sliding in.
static void BM_StackTallTower(benchmark::State& state) {
  if (!OpenGame(state, SceneId::Stack)) return;
  for (int n = 0; n < 40; ++n) {
    PlayUntil([] { return slidingBlock() != nullptr; });
    dropNearCentre(n);
  }
  int frame = 0, drops = 40;
  StartCountingDrawing();
  for (auto _ : state) {
    // A drop every second and a half keeps a piece falling, a block sliding and the camera rising.
    if (++frame % 90 == 0) dropNearCentre(drops++);
    DrawnFrame();
  }
  state.counters["blocks"] = StackMain::Instance->score;
  CountDrawing(state);
  CloseAll();
}
BENCHMARK(BM_StackTallTower)->Unit(benchmark::kMillisecond);

// ---------------- pong ----------------

// Three balls bouncing while a finger slides the paddle from side to side under them.
static void BM_PongThreeBalls(benchmark::State& state) {
  if (!OpenGame(state, SceneId::Pong)) return;
  PongMiniGameScript* pong = PongMiniGameScript::Instance;
  PongMiniGameScript::numberOfLifes = 1 << 20;  // lost balls come back: the measured run never ends
  pong->SpawnBall();
  pong->SpawnBall();
  const float y = static_cast<float>(engine::Screen::height) * 0.2f;
  engine::Input::Queue(engine::InputEvent::Down({360, y}));
  int frame = 0;
  StartCountingDrawing();
  for (auto _ : state) {
    const float x = 360 + 300 * std::sin(static_cast<float>(frame++) * 0.05f);
    engine::Input::Queue(engine::InputEvent::Moved({x, y}));
    DrawnFrame();
  }
  state.counters["balls"] = PongMiniGameScript::numberOfActiveBalls;
  CountDrawing(state);
  CloseAll();
}
BENCHMARK(BM_PongThreeBalls)->Unit(benchmark::kMillisecond);

// ---------------- football ----------------

// A match in landscape with the ball at its top speed: the nets hold it (the goals do not count), so it
// bounces and is pushed off everything without a pause for a kick-off, the computer's paddle chases it
// and a finger sweeps the player's paddle up and down, every touch sounding.
static void BM_FootballFastBall(benchmark::State& state) {
  if (!OpenGame(state, SceneId::Football)) return;
  engine::Screen::SetOrientation(engine::ScreenOrientation::Landscape);
  for (int i = 0; i < 3; ++i) engine::Engine::RunFrame(kFrame);
  for (const char* goal : {"LeftGoal", "RightGoal"})
    engine::GameObject::Find(goal)->GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
  engine::Rigidbody2D* ball = FootballBallScript::thisBody;
  // The finger goes down on the player's paddle, as it must to take it.
  const engine::Vector3 paddle = engine::Camera::main()->WorldToScreenPoint(FootballScript::Instance->playerOne->transform()->position());
  const float x = paddle.x, midY = paddle.y;
  engine::Input::Queue(engine::InputEvent::Down({x, midY}));
  int frame = 0;
  float lowest = 0, highest = 0;
  StartCountingDrawing();
  for (auto _ : state) {
    if (ball->velocity().magnitude() < 20) ball->SetVelocity(engine::Vector2{-0.8f, 0.6f} * FootballBallScript::kMaxSpeed);
    const float y = midY + midY * 0.7f * std::sin(static_cast<float>(frame++) * 0.08f);
    engine::Input::Queue(engine::InputEvent::Moved({x, y}));
    DrawnFrame();
    const float paddleY = FootballScript::Instance->playerOne->transform()->position().y;
    lowest = std::min(lowest, paddleY);
    highest = std::max(highest, paddleY);
  }
  state.counters["paddleSweep"] = highest - lowest;  // the finger really drives the paddle
  state.counters["goals"] = FootballScript::p1Score + FootballScript::p2Score;
  state.counters["landscape"] = engine::Screen::width > engine::Screen::height ? 1 : 0;
  CountDrawing(state);
  CloseAll();
}
BENCHMARK(BM_FootballFastBall)->Unit(benchmark::kMillisecond);

// ---------------- ball jump ----------------

// The climb: a tap every third of a second, the camera stepping up, obstacles turning, counted, made and
// removed, wall pieces leapfrogging. The ball is kept by the left wall, clear of the obstacles' arms.
static void BM_BallJumpClimb(benchmark::State& state) {
  if (!OpenGame(state, SceneId::BallJump)) return;
  BallJumpMain* game = BallJumpMain::Instance;
  engine::Rigidbody2D* ball = game->ball()->thisRb;
  const engine::Vector2 middle{360, 640};
  int frame = 0;
  auto play = [&] {
    const int beat = frame++ % 20;
    if (beat == 0) engine::Input::Queue(engine::InputEvent::Down(middle));
    if (beat == 1) engine::Input::Queue(engine::InputEvent::Up(middle));
    ball->SetPosition({game->leftX + 0.8f, ball->position().y});
    ball->SetVelocity({0, ball->velocity().y});  // the kicks' sideways speed would add up
  };
  PlayUntil([&] {
    play();
    return game->score >= 3;
  });
  StartCountingDrawing();
  for (auto _ : state) {
    play();
    DrawnFrame();
  }
  state.counters["obstacles"] = game->score;
  state.counters["over"] = game->runOver() ? 1 : 0;
  CountDrawing(state);
  CloseAll();
}
BENCHMARK(BM_BallJumpClimb)->Unit(benchmark::kMillisecond);

// ---------------- ski ----------------

// Half way down the slope at speed, zig-zagging every two thirds of a second past the pines: near misses
// popping "+1"s, the trail, the seconds' points. The trunks are taken away so the measured run goes on.
static void BM_SkiDownTheSlope(benchmark::State& state) {
  if (!OpenGame(state, SceneId::Ski)) return;
  ChillySkiMain* ski = ChillySkiMain::Instance;
  for (int i = 0; i < ski->bg->childCount(); ++i)
    for (int c = 0; c < ski->bg->GetChild(i)->childCount(); ++c)
      if (engine::GameObject* part = ski->bg->GetChild(i)->GetChild(c)->gameObject(); part->name == "Death") part->SetActive(false);
  ski->playerRB->SetPosition({0, ChillySkiMain::kSlopeBottom / 2});
  ski->playerRB->SetVelocity({2, -12});
  ski->addedRight = true;
  const engine::Vector2 middle{360, 640};
  int frame = 0;
  StartCountingDrawing();
  for (auto _ : state) {
    const int beat = frame++ % 40;
    if (beat == 20) engine::Input::Queue(engine::InputEvent::Down(middle));
    if (beat == 21) engine::Input::Queue(engine::InputEvent::Up(middle));
    // Never off the slope's end: back up to its middle, at the speed it has.
    if (ski->playerRB->position().y < ChillySkiMain::kSlopeBottom + 20)
      ski->playerRB->SetPosition({ski->playerRB->position().x, ChillySkiMain::kSlopeBottom / 2});
    DrawnFrame();
  }
  state.counters["score"] = ski->score;
  state.counters["over"] = ski->runOver() ? 1 : 0;
  CountDrawing(state);
  CloseAll();
}
BENCHMARK(BM_SkiDownTheSlope)->Unit(benchmark::kMillisecond);

// ---------------- drop the ball ----------------

namespace {
int livesLeft(const DropTheBallMain& g) {
  int n = 0;
  for (const UpMovingBalls* b : g.balls) n += b->gameObject()->activeSelf() ? b->lives : 0;
  return n;
}

// Every column full of sixes from just over the bottom to just under the line.
void fillColumns(DropTheBallMain& g) {
  g.DeactiateBalls();
  size_t next = 0;
  for (engine::Transform* column : g.startPositions)
    for (int step = 1; step <= 6 && next < g.balls.size(); ++step) {
      UpMovingBalls* b = g.balls[next++];
      b->Init(column->position().x);
      b->transform()->localPosition.y = DropTheBallMain::kNewBallY + step * DropTheBallMain::kRiseStep;
      b->SetLives(DropTheBallMain::kMaxNumber);
    }
}
}  // namespace

// A full screen of numbered balls with the pet's ball bouncing down through them, bursts at every touch;
// each time it is back at the top the columns fill again and it is shot a little further along.
static void BM_DropTheBallFullColumns(benchmark::State& state) {
  if (!OpenGame(state, SceneId::DropTheBall)) return;
  DropTheBallMain& g = *DropTheBallMain::Instance;
  PlayUntil([&] { return g.gameOn; });
  const float targets[] = {-2.9f, -1.6f, 0.1f, 1.5f, 2.8f};
  int shots = 0, touches = 0;
  bool pressed = false;
  StartCountingDrawing();
  for (auto _ : state) {
    if (!g.played) {
      const engine::Camera* cam = engine::Camera::main();
      const engine::Vector3 to = cam->WorldToScreenPoint({targets[shots % 5], -2.5f, 0});
      if (!pressed) {
        fillColumns(g);
        engine::Input::Queue(engine::InputEvent::Down(to.xy()));
      } else {
        engine::Input::Queue(engine::InputEvent::Up(to.xy()));
        ++shots;
      }
      pressed = !pressed;
    }
    const int before = livesLeft(g);
    DrawnFrame();
    touches += std::max(0, before - livesLeft(g));
  }
  state.counters["shots"] = shots;
  state.counters["touches"] = touches;
  CountDrawing(state);
  CloseAll();
}
BENCHMARK(BM_DropTheBallFullColumns)->Unit(benchmark::kMillisecond);

// ---------------- geometry runner ----------------

// The run in landscape with a jump every 37 frames (its whole arc, spinning), dust behind it, obstacles
// counted, placed and moving, and a gem's sparkles now and then. The runner passes through what it meets,
// so the measured run goes on.
static void BM_GeometryRunnerRun(benchmark::State& state) {
  if (!OpenGame(state, SceneId::GeometryRunner)) return;
  GeometryDashMain* game = GeometryDashMain::Instance;
  GeometryDashPlayer* runner = game->runner();
  runner->GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
  const float groundY = runner->thisRb->position().y;
  const engine::Vector2 middle{640, 360};
  int frame = 0;
  StartCountingDrawing();
  for (auto _ : state) {
    const int beat = frame++ % 37;
    if (beat == 0) {
      runner->thisRb->SetPosition({runner->thisRb->position().x, groundY});
      runner->thisRb->SetVelocity({});
      runner->canJump = true;
      engine::Input::Queue(engine::InputEvent::Down(middle));
    }
    if (beat == 1) engine::Input::Queue(engine::InputEvent::Up(middle));
    if (frame % 90 == 0) runner->diamondCollectEff->Emit(GeometryDashPlayer::kGemBurst);
    DrawnFrame();
  }
  state.counters["score"] = game->score;
  state.counters["over"] = game->runOver() ? 1 : 0;
  CountDrawing(state);
  CloseAll();
}
BENCHMARK(BM_GeometryRunnerRun)->Unit(benchmark::kMillisecond);

// ---------------- food sorting ----------------

// The last level: five baskets, the fastest food, a sort every 0.8 s so that sorted food flies into its
// basket while four or five more fall, and now and then the bonus gem floating up. Lives are topped up so
// the run goes on.
static void BM_FoodSortingLastLevel(benchmark::State& state) {
  if (!OpenGame(state, SceneId::FoodSorting)) return;
  FoodSortingMain& g = *FoodSortingMain::Instance;
  g.LoadLevel(static_cast<int>(g.levels.size()) - 1);
  PlayUntil([&] { return g.spawnedObjects.size() >= 4; });
  int frame = 0, sorted = 0;
  StartCountingDrawing();
  for (auto _ : state) {
    FoodSortingMain::numberOfLifes = FoodSortingMain::kLives;
    if (++frame % 48 == 0) {
      if (MovingObj* lowest = g.LowestItem()) {
        g.SortItems(lowest->food);
        ++sorted;
      }
    }
    DrawnFrame();
  }
  int falling = 0;
  for (const MovingObj* item : g.movingObjects) falling += item->shown() ? 1 : 0;
  state.counters["sorted"] = sorted;
  state.counters["shown"] = falling;
  CountDrawing(state);
  CloseAll();
}
BENCHMARK(BM_FoodSortingLastLevel)->Unit(benchmark::kMillisecond);

// ---------------- ball shoot ----------------

// The climb: a finger pulls back for a third of a second (the barrel turning, the dots laid out every
// frame), lets go (the shot's puff), the ball flies up the shaft; 0.8 s on, it is caught, the cannons swap
// and jump, the camera climbs after them and wall pieces leapfrog.
static void BM_BallShootClimb(benchmark::State& state) {
  if (!OpenGame(state, SceneId::BallShoot)) return;
  BallShootMain& g = *BallShootMain::Instance;
  PlayUntil([&] { return g.gameOn; });
  const engine::Vector2 press{360, 640};
  int frame = 0, catches = 0;
  StartCountingDrawing();
  for (auto _ : state) {
    const int beat = frame++ % 90;
    const float pull = static_cast<float>(std::min(beat, 20)) * 8;
    if (beat == 0) engine::Input::Queue(engine::InputEvent::Down(press));
    if (beat > 0 && beat < 20) engine::Input::Queue(engine::InputEvent::Moved({press.x - pull, press.y - 2 * pull}));
    if (beat == 20) engine::Input::Queue(engine::InputEvent::Up({press.x - pull, press.y - 2 * pull}));
    if (beat == 68 && CannonScript::isBallThrown) {
      CannonScript* other = BallShootMain::currentActiveCannon == g.cannon0 ? g.cannon1 : g.cannon0;
      g.BallCaught(*other);
      ++catches;
    }
    DrawnFrame();
  }
  state.counters["catches"] = catches;
  state.counters["height"] = g.transform()->position().y;
  CountDrawing(state);
  CloseAll();
}
BENCHMARK(BM_BallShootClimb)->Unit(benchmark::kMillisecond);

// ---------------- cube escape ----------------

// Turn after turn right on the crossing: the trail's sparks, the perfect tap's flash and zoom, three tracks
// in view and a new one made at every turn, the background drifting.
static void BM_CubeEscapePerfectTurns(benchmark::State& state) {
  if (!OpenGame(state, SceneId::CubeEscape)) return;
  CubeEscapeMainScript& g = *CubeEscapeMainScript::Instance;
  const engine::Vector2 middle{360, 640};
  bool pressed = false;
  int turns = 0;
  StartCountingDrawing();
  for (auto _ : state) {
    if (!g.gameOn) g.StartGame();
    if (pressed) {
      engine::Input::Queue(engine::InputEvent::Up(middle));
      pressed = false;
    } else if (std::get<int>(g.Status().extra.at("msToCrossing")) <= 17 && g.InTapWindow()) {
      engine::Input::Queue(engine::InputEvent::Down(middle));
      pressed = true;
      ++turns;
    }
    DrawnFrame();
  }
  state.counters["turns"] = turns;
  CountDrawing(state);
  CloseAll();
}
BENCHMARK(BM_CubeEscapePerfectTurns)->Unit(benchmark::kMillisecond);
