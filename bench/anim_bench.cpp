// One frame of animation for a room full of puppets: 50 puppets of 15 parts, two layers (the upper one
// half weighted), eased keyframes on every part, two tinted parts each, a blink and an event per loop.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/anim/color_binding.hpp"
#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"

using namespace engine;

namespace {

constexpr int kPuppets = 50;

// Stands in for a sprite renderer's colour and for the component that receives the puppet's events.
class PuppetSkin : public Component {
 public:
  Color color = Color::white();
};
class PuppetVoice : public Component {
 public:
  int breaths = 0;
  PuppetVoice() { Expose("Breath", [this] { ++breaths; }); }
};

// Body / Head / {EarL, EarR, EyeL, EyeR, LidL, LidR, Mouth, Nose, CheekL, CheekR}, Body / {Tail, LegL, LegR}:
// 15 parts, every one animated.
const char* kParts[] = {"Body",           "Body/Head",       "Body/Head/EarL",   "Body/Head/EarR",
                        "Body/Head/EyeL", "Body/Head/EyeR",  "Body/Head/LidL",   "Body/Head/LidR",
                        "Body/Head/Mouth", "Body/Head/Nose", "Body/Head/CheekL", "Body/Head/CheekR",
                        "Body/Tail",      "Body/LegL",       "Body/LegR"};

const char* kController = R"json({
  "parameters": {"isSleeping": false, "hitsInTheHead": 0},
  "clips": {
    "iddle": {"length": 2, "loop": true,
      "tracks": [
        {"path": "Body", "property": "scale", "keys": [[0, [1, 1]], [1, [1.04, 0.96], "InOutSine"], [2, [1, 1], "InOutSine"]]},
        {"path": "Body/Head", "property": "rotation", "keys": [[0, -3], [1, 3, "InOutSine"], [2, -3, "InOutSine"]]},
        {"path": "Body/Head", "property": "position.y", "keys": [[0, 1.2], [1, 1.25, "InOutSine"], [2, 1.2, "InOutSine"]]},
        {"path": "Body/Head/EarL", "property": "rotation", "keys": [[0, 0], [0.3, 8, "OutQuad"], [0.6, 0, "InQuad"], [2, 0]]},
        {"path": "Body/Head/EarR", "property": "rotation", "keys": [[0, 0], [0.4, -8, "OutQuad"], [0.7, 0, "InQuad"], [2, 0]]},
        {"path": "Body/Head/EyeL", "property": "position.x", "keys": [[0, -0.3], [1, -0.28, "InOutSine"], [2, -0.3]]},
        {"path": "Body/Head/EyeR", "property": "position.x", "keys": [[0, 0.3], [1, 0.32, "InOutSine"], [2, 0.3]]},
        {"path": "Body/Head/LidL", "property": "scale.y", "keys": [[0, 0], [1.7, 0], [1.8, 1, "OutQuad"], [1.9, 0, "InQuad"], [2, 0]]},
        {"path": "Body/Head/LidR", "property": "scale.y", "keys": [[0, 0], [1.7, 0], [1.8, 1, "OutQuad"], [1.9, 0, "InQuad"], [2, 0]]},
        {"path": "Body/Head/Mouth", "property": "scale", "keys": [[0, [1, 1]], [1, [1.1, 0.9], "InOutSine"], [2, [1, 1]]]},
        {"path": "Body/Head/Nose", "property": "scale", "keys": [[0, 1], [1, 1.05, "OutBack"], [2, 1]]},
        {"path": "Body/Head/CheekL", "property": "color", "keys": [[0, [1, 0.8, 0.8, 1]], [1, [1, 0.6, 0.6, 1], "InOutSine"], [2, [1, 0.8, 0.8, 1]]]},
        {"path": "Body/Head/CheekR", "property": "color", "keys": [[0, [1, 0.8, 0.8, 1]], [1, [1, 0.6, 0.6, 1], "InOutSine"], [2, [1, 0.8, 0.8, 1]]]},
        {"path": "Body/Tail", "property": "rotation", "keys": [[0, -15], [0.5, 15, "InOutSine"], [1, -15, "InOutSine"], [1.5, 15, "InOutSine"], [2, -15, "InOutSine"]]},
        {"path": "Body/LegL", "property": "position.y", "keys": [[0, -1], [2, -1]]},
        {"path": "Body/LegR", "property": "position.y", "keys": [[0, -1], [2, -1]]}
      ],
      "events": [{"time": 1, "function": "Breath"}]},
    "listen": {"length": 1, "loop": true,
      "tracks": [
        {"path": "Body/Head", "property": "rotation", "keys": [[0, 10], [0.5, 14, "InOutSine"], [1, 10, "InOutSine"]]},
        {"path": "Body/Head/EarL", "property": "rotation", "keys": [[0, 20]]},
        {"path": "Body/Head/EarR", "property": "rotation", "keys": [[0, -20]]},
        {"path": "Body/Head/Mouth", "property": "scale.y", "keys": [[0, 1], [0.5, 0.6, "OutQuad"], [1, 1, "InQuad"]]}
      ]}
  },
  "layers": [
    {"name": "BaseLayer", "defaultState": "iddle",
     "states": [
       {"name": "iddle", "clip": "iddle", "transitions": [{"to": "spava", "conditions": ["isSleeping"], "duration": 0.3}]},
       {"name": "spava", "clip": "iddle", "speed": 0.5, "transitions": [{"to": "iddle", "conditions": ["!isSleeping"]}]}
     ]},
    {"name": "Listen", "weight": 0.5, "defaultState": "listen", "states": [{"name": "listen", "clip": "listen"}]}
  ]
})json";

std::vector<Animator*> bootRoom() {
  Engine::Reset();
  Engine::SetRenderEnabled(false);
  Debug::SetEchoToStderr(false);
  SceneManager::ClearRegistry();
  SceneManager::Register(0, "Bench", [](Scene&) {});
  SceneManager::LoadScene(0);
  Engine::RunFrame(1.0f / 60);
  anim::SetColorBinding(
      "bench",
      [](GameObject& go, Color& out) {
        auto* s = go.GetComponent<PuppetSkin>();
        if (s) out = s->color;
        return s != nullptr;
      },
      [](GameObject& go, const Color& c) { go.GetComponent<PuppetSkin>()->color = c; });

  auto controller = AnimatorController::FromText(kController, "bench.json");
  std::vector<Animator*> animators;
  for (int p = 0; p < kPuppets; ++p) {
    GameObject* pet = GameObject::Create("Pet" + std::to_string(p));
    for (const char* path : kParts) {
      std::string s = path;
      auto slash = s.rfind('/');
      Transform* parent = slash == std::string::npos ? pet->transform() : pet->transform()->Find(s.substr(0, slash));
      GameObject* part = GameObject::Create(slash == std::string::npos ? s : s.substr(slash + 1), parent);
      if (s.find("Cheek") != std::string::npos) part->AddComponent<PuppetSkin>();
    }
    pet->AddComponent<PuppetVoice>();
    auto* a = pet->AddComponent<Animator>();
    a->SetController(controller);
    animators.push_back(a);
  }
  return animators;
}

}  // namespace

// The frame hook's pass over every enabled animator, with the game's frame time of 1/60 s.
static void BM_AnimFrame50Puppets(benchmark::State& state) {
  auto animators = bootRoom();
  // Stagger the puppets so they are not all on the same key.
  for (size_t i = 0; i < animators.size(); ++i) animators[i]->Play("iddle", 0, static_cast<float>(i) / kPuppets);
  Engine::RunFrame(1.0f / 60);
  for (auto _ : state) Animator::UpdateAll();
  state.counters["puppets"] = kPuppets;
  state.counters["partsPerPuppet"] = static_cast<double>(std::size(kParts));
  // A graph that failed to bind would measure nothing; show it.
  state.counters["graphErrors"] = static_cast<double>(animators.front()->controller()->errors().size());
  state.counters["breaths"] = animators.front()->GetComponent<PuppetVoice>()->breaths;
  benchmark::DoNotOptimize(animators.front()->GetCurrentStateInfo(0).normalizedTime);
  anim::RemoveColorBinding("bench");
  Engine::Reset();
}
BENCHMARK(BM_AnimFrame50Puppets)->Unit(benchmark::kMicrosecond);

// The same room while every puppet is in a cross-fade on its base layer (two states evaluated and mixed).
static void BM_AnimFrame50PuppetsCrossFading(benchmark::State& state) {
  auto animators = bootRoom();
  Engine::RunFrame(1.0f / 60);
  for (auto* a : animators) a->CrossFade("spava", 1e6f, 0);  // a fade that outlasts the measurement
  Animator::UpdateAll();
  for (auto _ : state) Animator::UpdateAll();
  int fading = 0;
  for (auto* a : animators) fading += a->IsInTransition(0) ? 1 : 0;
  state.counters["fading"] = fading;
  anim::RemoveColorBinding("bench");
  Engine::Reset();
}
BENCHMARK(BM_AnimFrame50PuppetsCrossFading)->Unit(benchmark::kMicrosecond);
