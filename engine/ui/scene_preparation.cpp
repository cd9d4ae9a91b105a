#include "engine/ui/scene_preparation.hpp"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"

namespace engine::ui {
namespace {
// The objects that will be active once the scene is: active themselves (or shown at its start), under
// active parents.
void collect(const GameObject& go, const std::vector<std::string>& shownAtStart,
             std::unordered_set<const Texture*>& seen, std::vector<std::shared_ptr<Texture>>& out) {
  if (!go.activeSelf() && std::find(shownAtStart.begin(), shownAtStart.end(), go.name) == shownAtStart.end()) return;
  auto add = [&](const SpritePtr& sprite) {
    if (sprite && sprite->texture && seen.insert(sprite->texture.get()).second) out.push_back(sprite->texture);
  };
  for (const auto& c : go.components()) {
    if (!c->enabled()) continue;
    if (const auto* sr = dynamic_cast<const SpriteRenderer*>(c.get())) add(sr->sprite);
    else if (const auto* image = dynamic_cast<const Image*>(c.get())) add(image->sprite);
  }
  const Transform* t = go.transform();
  for (int i = 0; i < t->childCount(); ++i) collect(*t->GetChild(i)->gameObject(), shownAtStart, seen, out);
}
}  // namespace

std::function<bool(Scene&)> PrepareShownPictures(double secondsPerFrame, std::vector<std::string> shownAtStart) {
  struct Progress {
    bool listed = false;
    std::vector<std::shared_ptr<Texture>> pictures;
    size_t next = 0;
  };
  auto progress = std::make_shared<Progress>();
  return [progress, secondsPerFrame, shownAtStart = std::move(shownAtStart)](Scene& scene) {
    Renderer* renderer = Renderer::main();
    if (!renderer) return true;
    auto& p = *progress;
    if (!p.listed) {
      std::unordered_set<const Texture*> seen;
      for (int i = 0; i < scene.rootCount(); ++i) collect(*scene.GetRoot(i), shownAtStart, seen, p.pictures);
      p.listed = true;
      // The frame on screen is composed again unseen, as the new scene's first one will be: a software GPU
      // driver builds the programs that drawing needs now, not in the new scene's first frames.
      renderer->ComposeNextFrameUnseen();
    }
    const Uint64 start = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // At least one picture a frame, however large, so that preparing always ends.
    do {
      if (p.next == p.pictures.size()) return true;
      renderer->Prepare(*p.pictures[p.next++]);
    } while (static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency < secondsPerFrame);
    return p.next == p.pictures.size();
  };
}

std::function<bool()> PrepareFirstFrame(double secondsPerFrame) {
  // However long the pictures take, the scene shows after this many frames (it then draws the rest as any
  // frame does, a few at a time).
  constexpr int kMostHeldFrames = 30;
  struct Progress {
    std::shared_ptr<void> hold;
    int frames = 0;
  };
  auto progress = std::make_shared<Progress>();
  return [progress, secondsPerFrame] {
    Renderer* renderer = Renderer::main();
    auto& p = *progress;
    if (!renderer) {
      p.hold.reset();
      return true;
    }
    // Called first in the frame of the activation: the scene's first frame has yet to run and say what it shows.
    if (!p.hold) {
      p.hold = renderer->HoldFrames();
      return false;
    }
    if (!renderer->PrepareNextFrame(secondsPerFrame) && ++p.frames < kMostHeldFrames) return false;
    // Its first frame composed unseen, the next one shows it: no frame draws the whole screen twice.
    renderer->ComposeNextFrameUnseen();
    p.hold.reset();
    return true;
  };
}

}  // namespace engine::ui
