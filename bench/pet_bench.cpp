// The pet: building the whole puppet (33 part sprites, 9 colliders, followers, shadow, animator), and one
// frame of it (the animator with both layers, the followers, the shadow) in the living room's controller,
// headless, with and without food being followed; the software-rendered frame of the pet alone.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "game/core/pet/EyeRotScript.hpp"
#include "game/core/pet/NeckRotScriptNew.hpp"
#include "game/core/pet/PetPuppet.hpp"

namespace {

using namespace petnook;

PetRig* g_rig = nullptr;

void Boot(bool withPet) {
  engine::Debug::SetEchoToStderr(false);
  engine::Engine::Reset();
  engine::Engine::SetRenderEnabled(false);
  engine::SceneManager::ClearRegistry();
  engine::SceneManager::Register(0, "Pet", [withPet](engine::Scene&) {
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->localPosition = {0, 0, -10};
    cam->AddComponent<engine::Camera>()->orthographicSize = 6.4f;
    if (withPet) {
      static PetRig rig;
      rig = BuildPet(nullptr);
      rig.root->transform()->localPosition = {0, -2.6f, 0};
      g_rig = &rig;
    }
  });
  engine::SceneManager::LoadScene(0);
  engine::Engine::RunFrame(1.0f / 60);
}

void BM_BuildPet(benchmark::State& state) {
  Boot(false);
  BuildPet(nullptr);  // the part pictures are loaded once per process
  for (auto _ : state) {
    PetRig rig = BuildPet(nullptr);
    benchmark::DoNotOptimize(rig.animator);
    state.PauseTiming();
    engine::Destroy(rig.root);
    engine::Engine::RunFrame(1.0f / 60);
    state.ResumeTiming();
  }
  engine::Engine::Reset();
}
BENCHMARK(BM_BuildPet)->Unit(benchmark::kMicrosecond);

void BM_PetFrame(benchmark::State& state) {
  Boot(true);
  const bool following = state.range(0) != 0;
  engine::GameObject* food = engine::GameObject::Create("food");
  food->transform()->localPosition = {2, 0, 0};
  if (following) {
    EyeRotScript::target = food->transform();
    NeckRotScriptNew::target = food->transform();
  }
  g_rig->animator->SetLayerWeight(1, 0.5f);
  g_rig->animator->Play("slusa", 1, 0);
  for (auto _ : state) engine::Engine::RunFrame(1.0f / 60);
  EyeRotScript::target = nullptr;
  NeckRotScriptNew::target = nullptr;
  engine::Engine::Reset();
}
BENCHMARK(BM_PetFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PetSoftwareRender(benchmark::State& state) {
  Boot(true);
  auto renderer = engine::Renderer::CreateOffscreen(720, 1280);
  for (auto _ : state) {
    renderer->RenderFrame();
    benchmark::ClobberMemory();
  }
  renderer.reset();
  engine::Engine::Reset();
}
BENCHMARK(BM_PetSoftwareRender)->Unit(benchmark::kMicrosecond);

}  // namespace
