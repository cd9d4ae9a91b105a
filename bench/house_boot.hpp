#pragma once
// The house booted for a benchmark: an in-memory store, the development host (no host overlays in the
// measured frames), the catalogue parsed and the main scene through its first frames.
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "game/core/JsonParserScript.hpp"
#include "game/core/SceneId.hpp"
#include "scenes/game_boot.hpp"

namespace petnook::bench {

// The process up with the catalogue parsed, no scene loaded yet: where a benchmark that opens some other
// scene first starts.
inline void BootProcess() {
  engine::Debug::SetEchoToStderr(false);
  BootOptions o;
  o.memoryStore = true;
  o.editor = true;
  BootGame(o);
  JsonParserScript::ParseData();
}

inline void BootHouse() {
  BootProcess();
  engine::SceneManager::LoadScene(Index(SceneId::Main));
  for (int i = 0; i < 3; ++i) engine::Engine::RunFrame(1.0f / 60);
}

}  // namespace petnook::bench
