// What the house holds in memory follows what the player sees and hears: the pictures of a room left for a
// while are let go and come back drawn as before, and a sound not played for a while gives its samples back.
#include <set>

#include "engine/audio/audio_source.hpp"
#include "engine/core/input.hpp"
#include "engine/core/time.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/AudioManager.hpp"
#include "tests/scenes/house_fixture.hpp"

namespace petnook::testing {
namespace {

std::set<const engine::Texture*> picturesUnder(engine::GameObject* holder) {
  std::set<const engine::Texture*> out;
  for (auto* sr : holder->GetComponentsInChildren<engine::SpriteRenderer>())
    if (sr->sprite && sr->sprite->texture && sr->gameObject()->activeInHierarchy()) out.insert(sr->sprite->texture.get());
  return out;
}

size_t differing(const engine::Picture& a, const engine::Picture& b) {
  size_t n = a.pixels.size() == b.pixels.size() ? 0 : 1;
  for (size_t i = 0; i < std::min(a.pixels.size(), b.pixels.size()); ++i) n += a.pixels[i] != b.pixels[i];
  return n;
}

TEST_F(HouseTest, PicturesOfARoomLeftAreLetGoAndComeBackDrawnTheSame) {
  auto renderer = engine::Renderer::CreateOffscreen(engine::Screen::width, engine::Screen::height,
                                                    engine::RenderBackend::Accelerated);
  if (!renderer || renderer->backend() != engine::RenderBackend::Accelerated) GTEST_SKIP() << "no GPU renderer";
  engine::Renderer::SetMain(renderer.get());
  StartHouse();
  harness->Seconds(2);
  auto drawFor = [&](double seconds) {
    for (double t = 0; t < seconds; t += 0.5) {
      harness->Seconds(0.5);
      renderer->RenderFrame();
    }
    renderer->RenderFrame();
  };
  // The room alone: the pet and the prize wheel move, and the meters over it fall, while nothing happens.
  auto roomAlone = [&] {
    std::vector<engine::GameObject*> hidden;
    for (auto* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
      for (auto* canvas : root->GetComponentsInChildren<engine::ui::Canvas>())
        if (canvas->gameObject()->activeSelf()) hidden.push_back(canvas->gameObject());
    if (auto* pet = Find("Character"); pet && pet->activeSelf()) hidden.push_back(pet);
    for (auto* go : hidden) go->SetActive(false);
    renderer->RenderFrame();
    const engine::Picture shot = renderer->Capture(false);
    for (auto* go : hidden) go->SetActive(true);
    return shot;
  };
  drawFor(1);
  const engine::Picture livingRoom = roomAlone();
  const auto shown = picturesUnder(l->livingroomHolder);
  ASSERT_GE(shown.size(), 5u);
  for (const auto* t : shown) EXPECT_TRUE(renderer->holdsPicture(*t)) << t->name();

  l->GoToKitchen();
  drawFor(40);
  const auto kitchen = picturesUnder(l->kitchenHolder);
  // Small pictures share pages with the pet's and the buttons', drawn in every room: those still drawn
  // move together and the room's own go with their pages.
  int smallLetGo = 0, largeLetGo = 0;
  for (const auto* t : shown)
    if (!kitchen.count(t) && !renderer->holdsPicture(*t)) ++(std::max(t->width(), t->height()) <= 512 ? smallLetGo : largeLetGo);
  EXPECT_GT(smallLetGo, 0) << "the living room's small pictures are let go";
  EXPECT_GE(largeLetGo, 2) << "the living room's background and wall are let go";

  l->GoToLivingRoom();
  drawFor(1);
  for (const auto* t : shown) EXPECT_TRUE(renderer->holdsPicture(*t)) << t->name();
  EXPECT_EQ(differing(roomAlone(), livingRoom), 0u);
  engine::Renderer::SetMain(nullptr);
}

TEST_F(HouseTest, ASceneThatReplacesTheHouseMakesRoomForItsPicturesWithTheHousesAtOnce) {
  auto renderer = engine::Renderer::CreateOffscreen(engine::Screen::width, engine::Screen::height,
                                                    engine::RenderBackend::Accelerated);
  if (!renderer || renderer->backend() != engine::RenderBackend::Accelerated) GTEST_SKIP() << "no GPU renderer";
  engine::Renderer::SetMain(renderer.get());
  StartHouse();
  harness->Seconds(1);
  renderer->RenderFrame();
  std::vector<const engine::Texture*> large;
  for (const auto* t : picturesUnder(l->livingroomHolder))
    if (t->width() >= 720 && renderer->holdsPicture(*t)) large.push_back(t);
  ASSERT_GE(large.size(), 2u) << "the living room's background and wall";
  // The hub's first frame, well within the time a picture just drawn is otherwise kept.
  engine::SceneManager::LoadScene(Index(SceneId::MiniGamesHub));
  harness->Frames(2);
  renderer->RenderFrame();
  ASSERT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), Index(SceneId::MiniGamesHub));
  int letGo = 0;
  for (const auto* t : large) letGo += !renderer->holdsPicture(*t);
  EXPECT_GE(letGo, 1) << "the house's large pictures make room before the hub's are all sent";
  engine::Renderer::SetMain(nullptr);
}

// The house started, and the click its buttons play.
class HouseSoundTest : public HouseTest {
 protected:
  engine::AudioClipPtr StartHouseAndItsClick() {
    StartHouse();
    return AudioManager::Instance ? AudioManager::Instance->defaultButtonClick : nullptr;
  }
};

TEST_F(HouseSoundTest, ASoundNotPlayedForAWhileGivesItsSamplesBackAndPlaysTheSameAgain) {
  const engine::AudioClipPtr click = StartHouseAndItsClick();
  ASSERT_NE(click, nullptr);
  AudioManager* bank = AudioManager::Instance;
  bank->PlayClickSound();
  harness->Frames(2);
  ASSERT_TRUE(click->loaded());
  const std::vector<float> samples = click->data();
  ASSERT_FALSE(samples.empty());
  engine::AudioSource* music = bank->musicAsrc;
  ASSERT_TRUE(music && music->isPlaying() && music->clip) << "the house plays its music";

  harness->Seconds(40);
  EXPECT_FALSE(click->loaded()) << "the click's samples are given back";
  EXPECT_TRUE(music->clip->loaded()) << "the music playing all along keeps its samples";

  bank->PlayClickSound();
  harness->Frames(2);
  ASSERT_TRUE(click->loaded());
  EXPECT_EQ(click->data(), samples);
  EXPECT_TRUE(bank->effectsAsrc->isPlaying() || click->length() < 0.05f);
}

TEST_F(HouseSoundTest, ASoundPlayedNowAndThenKeepsItsSamples) {
  // A button's click every second and a half, each over long before the audio system next looks: it was
  // played within the last 30 s all along, so it is never read again from its file.
  const engine::AudioClipPtr click = StartHouseAndItsClick();
  ASSERT_NE(click, nullptr);
  AudioManager* bank = AudioManager::Instance;
  for (int i = 0; i < 40; ++i) {
    bank->PlayClickSound();
    harness->Seconds(1.5);
    ASSERT_TRUE(click->loaded()) << "given back " << (i + 1) * 1.5 << " s after its first play";
  }
}

}  // namespace
}  // namespace petnook::testing
