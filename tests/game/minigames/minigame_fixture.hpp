#pragma once
// The real scene table booted headless on an in-memory store with the recording host, for opening the hub
// and the games directly, tapping and clicking them as a player would, and answering the host's video calls.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/window.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/player_click.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/core/S_HappinesManager.hpp"
#include "game/core/SceneId.hpp"
#include "game/uikit/UiBits.hpp"
#include "game/minigames/hub/MiniGameFrame.hpp"
#include "game/shell/AdManager.hpp"
#include "scenes/game_boot.hpp"
#include "tests/support/scene_test.hpp"

namespace petnook::testing {

class MiniGameTest : public testing_support::SceneTest {
 protected:
  void SetUp() override {
    StartProcess();
    RegisterScene();
    AdManager::EnsureReceiver();
    // What the main scene would have read from the store before the hub.
    CoinAndLevelManager::totalCoins = kCoins;
    CoinAndLevelManager::totalGems = kGems;
    S_HappinesManager::currentHappinesLevel = kHappiness;
  }

  // The game's own scene table.
  void RegisterScene() override { RegisterScenes(); }
  // Each test opens the scenes it plays in.
  void Open(SceneId id) { Open(Index(id)); }
  void Open(int buildIndex) {
    scene.index = buildIndex;
    LoadScene(2);
  }
  static int SceneIndex() {
    engine::Scene* s = engine::SceneManager::GetActiveScene();
    return s ? s->buildIndex() : -1;
  }

  static engine::GameObject* Find(const std::string& name) { return engine::GameObject::FindIncludingInactive(name); }
  static bool Shown(const std::string& name) { return ui::IsShown(Find(name)); }
  // A player's click on the named button; fails the test when a player could not click it.
  void Click(const std::string& name) {
    std::string why;
    ASSERT_TRUE(engine::ui::ClickAsPlayer(Find(name), &why)) << name << ": " << why;
    harness->Frames(2);
  }
  static bool CanClick(const std::string& name, std::string* why = nullptr) {
    auto* go = Find(name);
    if (!go) return false;
    const bool ok = engine::ui::ClickAsPlayer(go, why);
    engine::Input::Reset();  // only asking: drop the queued tap
    return ok;
  }

  // The host's answers, delivered at the start of one more frame.
  void AnswerVideoAvailable(bool available) {
    harness->Deliver(AdManager::kReceiverName, "IzAS_statusRewardVideo", available ? "true" : "false");
    harness->Frames(1);
  }
  void AnswerVideoWatched(bool watched) {
    harness->Deliver(AdManager::kReceiverName, "IzAS_OdgledaoVideo", watched ? "true" : "false");
    harness->Frames(1);
  }
  int HostCalls(const std::string& method) const { return harness->host()->CountOf(method); }
  int Interstitials() const { return HostCalls("Veskor_Reklame"); }
  int AnalyticsCount(const std::string& arg) const {
    int n = 0;
    for (auto& c : harness->host()->calls)
      if (c.method == "callFlurry" && c.arg == arg) ++n;
    return n;
  }

  static MiniGameFrame* Frame() { return MiniGameFrame::Current(); }
  // Runs until the open game's run has paid out (its game-over menu is up).
  bool RunUntilOver(double maxSeconds = 10) {
    return harness->RunUntil([] { return Frame() && Frame()->runOver(); }, maxSeconds);
  }

  // The frame as a player sees it (a window must be open); PETNOOK_RENDER_SHOTS=<folder> keeps it as
  // <name>.png. Every world picture shown must have been found (a missing one draws the placeholder).
  static engine::Picture Shot(const std::string& name) {
    for (engine::WorldRenderer* w : engine::WorldRenderer::All()) {
      auto* r = dynamic_cast<engine::SpriteRenderer*>(w);
      if (r && r->isActiveAndEnabled() && r->sprite) {
        EXPECT_FALSE(r->sprite->isPlaceholder()) << r->gameObject()->name;
      }
    }
    engine::Picture p = engine::Window::Capture();
    if (const char* dir = std::getenv("PETNOOK_RENDER_SHOTS")) engine::SavePNG(p, std::string(dir) + "/" + name + ".png");
    return p;
  }

  static constexpr int kCoins = 100, kGems = 10;
  static constexpr float kHappiness = 0.5f;
};

}  // namespace petnook::testing
