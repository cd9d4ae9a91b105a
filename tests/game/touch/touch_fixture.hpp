#pragma once
// Touch on a small house: the main-scene controller with its six room holders and menus, a pet made of
// the five body colliders under "Character" (its animator plays a controller with every reaction state,
// each a one-second play that returns to "iddle", whose entry ends the hit lock), a few furniture
// colliders per room, and a wall behind everything. SoundEar tells which of the house sounds played.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/render/camera.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/MivAnimatorScript.hpp"
#include "game/uikit/ui_build.hpp"
#include "tests/game/core/game_fixture.hpp"

namespace petnook::testing {

// Replaces the house's sound clips with steady levels of one bit each, so that one rendered sample of
// the effects source says which of them are sounding. Every other clip of the bank is silenced.
class SoundEar {
 public:
  struct Sound {
    const char* name;
    engine::AudioClipPtr AudioManager::*clip;
  };
  static const std::vector<Sound>& Sounds() {
    static const std::vector<Sound> sounds = {
        {"click", &AudioManager::defaultButtonClick}, {"light", &AudioManager::lightOnOffSound},
        {"stomach", &AudioManager::stomachHit},       {"head", &AudioManager::headHit},
        {"leg", &AudioManager::legHit},               {"carpet", &AudioManager::carpetHit},
        {"wall", &AudioManager::wallHit},             {"window", &AudioManager::windowHit},
        {"beding", &AudioManager::bedingHit},         {"bucket", &AudioManager::bucketHit},
        {"table", &AudioManager::tableHit},           {"toaletDoor", &AudioManager::toaletDoorHit},
    };
    return sounds;
  }

  void Attach(AudioManager* bank) {
    bank_ = bank;
    ASSERT_NE(bank_, nullptr);
#define PETNOOK_SILENCE(name, ...) bank_->name = nullptr;
    PETNOOK_EFFECT_CLIPS(PETNOOK_SILENCE)
    PETNOOK_PET_VOICE_CLIPS(PETNOOK_SILENCE)
#undef PETNOOK_SILENCE
    const auto& sounds = Sounds();
    for (size_t i = 0; i < sounds.size(); ++i) {
      const float level = static_cast<float>(1 << i) / kFullScale;
      bank_->*sounds[i].clip = engine::AudioClip::FromSamples(sounds[i].name, std::vector<float>(kRate * 30, level), 1, kRate);
    }
  }

  // The sounds playing on the effects source now.
  std::set<std::string> Heard() const {
    engine::AudioSource* src = bank_->effectsAsrc;
    float out[2] = {0, 0};
    src->Render(out, 1, kRate);
    const int bits = static_cast<int>(std::lround(out[0] / src->volume * kFullScale));
    std::set<std::string> heard;
    const auto& sounds = Sounds();
    for (size_t i = 0; i < sounds.size(); ++i)
      if (bits & (1 << i)) heard.insert(sounds[i].name);
    return heard;
  }
  void Silence() const { bank_->effectsAsrc->Stop(); }

 private:
  static constexpr int kRate = 1000;
  static constexpr float kFullScale = 8192;
  AudioManager* bank_ = nullptr;
};

using Heard = std::set<std::string>;

class TouchTest : public GameTest {
 protected:
  // Every state the touch reactions and the room entries play; each reaction returns to "iddle".
  static std::string ControllerText() {
    std::string states = R"({"name": "iddle", "loop": true, "length": 2, "behaviours": ["isHitStateChange"]},
      {"name": "ChooseRightState", "length": 0.1, "transitions": [{"to": "iddle", "exitTime": 1}]},
      {"name": "mazenje", "length": 0.5, "transitions": [{"to": "mazenjeiddle", "exitTime": 1}]},
      {"name": "mazenjeiddle", "loop": true, "length": 1})";
    for (const char* s : {"mazenjekraj", "glava", "glava2", "glava3", "stomak", "nogad", "nogad2", "nogal", "nogal2", "rep",
                          "udaracglava2", "spudarac", "kupanjac", "sp lampa", "GoToSleep", "spbudjenjeByForce",
                          "spglavno"})
      states += std::string(R"(, {"name": ")") + s + R"(", "length": 1, "transitions": [{"to": "iddle", "exitTime": 1}]})";
    return R"({"parameters": {"hitsInTheHead": 0, "Random": 0, "isSleeping": false, "isSleepy": false,
                "isHungry": false, "isDirty": false, "isUnhappy": false},
              "layers": [{"name": "BaseLayer", "defaultState": "iddle", "states": [)" +
           states + R"(]}, {"name": "Listen", "weight": 0, "states": [{"name": "iddle"}]}]})";
  }

  static engine::GameObject* Collider(const std::string& name, engine::GameObject* parent, engine::Vector3 at,
                                      engine::Vector3 size) {
    auto* go = engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
    go->transform()->localPosition = at;
    go->AddComponent<engine::BoxCollider>()->size = size;
    return go;
  }
  // A wall at the back of the room; its centre, the point a tap on it uses, is clear of everything else.
  static void Wall(const std::string& name, engine::GameObject* holder) {
    Collider(name, holder, {-3.0f, 5.8f, 2}, {20, 26, 0.2f});
  }
  // Pieces along the bottom of the screen, clear of the pet.
  static void Pieces(engine::GameObject* holder, std::initializer_list<const char*> names) {
    float x = -2.7f;
    for (const char* n : names) {
      Collider(n, holder, {x, -5.2f, 0}, {1.6f, 1.4f, 0.2f});
      x += 1.8f;
    }
  }

  void BuildHouse(LevelManagerScript& l) {
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->localPosition = {0, 0, -10};
    cam->AddComponent<engine::Camera>()->orthographicSize = 6.4f;  // 100 pixels a unit on 720x1280
    AudioManager::EnsureInstance();

    auto holder = [](const char* name, engine::GameObject*& field) {
      field = engine::GameObject::Create(name);
      field->SetActive(false);
      return field;
    };
    Wall("livingRoom_wall", holder("livingroomHolder", l.livingroomHolder));
    Pieces(l.livingroomHolder, {"livingRoom_window", "livingRoom_carpet"});
    l.baloon = engine::GameObject::Create("baloon", l.livingroomHolder->transform());
    Collider("poklon", l.baloon, {0.9f, -5.2f, 0}, {1.6f, 1.4f, 0.2f});
    Wall("bedroom_wall", holder("bedroomHolder", l.bedroomHolder));
    Pieces(l.bedroomHolder, {"bedroom_lamp", "bedroom_wallAsset", "bedroom_bedBack"});
    holder("showerRoomHolder", l.showerRoomHolder);
    Pieces(l.showerRoomHolder, {"toalet_BucketFront"});
    Wall("toalet_wall", holder("toaletHolder", l.toaletHolder));
    Pieces(l.toaletHolder, {"toaletbathFront", "toalet_drape", "toalet_door"});
    Wall("kitchen_wall", holder("kitchenHolder", l.kitchenHolder));
    Pieces(l.kitchenHolder, {"kitchen_fridge", "kitchen_wallAsset", "kitchen_table"});
    holder("recorderRoomHolder", l.recorderRoomHolder);
    holder("changeRoomHolder", l.changeRoomHolder);

    canvas = build::Canvas("Canvas");
    l.canvas = canvas;
    for (auto [name, field] : {std::pair{"livingRoomMenu", &l.livingRoomMenu}, {"kitchenMenu", &l.kitchenMenu},
                               {"toaletMenu", &l.toaletMenu}, {"bedroomMenu", &l.bedroomMenu},
                               {"showerRoomMenu", &l.showerRoomMenu}, {"exitMenu", &l.exitMenu},
                               {"mixerMenu", &l.mixerMenu}}) {
      *field = build::Rect(canvas, name, {0, 0, 10, 10});
      (*field)->SetActive(false);
    }
    l.happinesPercent = build::Label(canvas, "happinesPercent", "", {0, 300, 100, 30}, 20, build::kInk);
    l.darknessObj = engine::GameObject::Create("darknessObj", l.bedroomHolder->transform());
    l.darknessObj->SetActive(false);

    // The pet: head above the belly, legs below it, the tail to its right.
    auto* puppet = engine::GameObject::Create("Puppet", l.character->transform());
    Collider("Head", puppet, {0, 2, 0}, {2, 1.6f, 0.2f});
    Collider("Stomach", puppet, {0, 0.3f, 0}, {2.4f, 1.6f, 0.2f});
    Collider("LegL", puppet, {-0.8f, -1, 0}, {0.6f, 0.8f, 0.2f});
    Collider("LegR", puppet, {0.8f, -1, 0}, {0.6f, 0.8f, 0.2f});
    Collider("Tail", puppet, {1.8f, 0.3f, 0}, {0.8f, 0.8f, 0.2f});
    puppet->AddComponent<MivAnimatorScript>();
    puppet->AddComponent<engine::Animator>()->SetController(engine::AnimatorController::FromText(ControllerText(), "touch"));
  }

  void SetUp() override {
    design = [this](LevelManagerScript& l) { BuildHouse(l); };
    GameTest::SetUp();
    StartMainScene();
    l = controller;
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(l->characterAnimator->controller()->errors().empty()) << l->characterAnimator->controller()->errors()[0];
    ear.Attach(AudioManager::Instance);
    harness->Frames(1);
    Settle();
  }

  // The screen point (top-left pixels) over the named object's collider.
  static engine::Vector2 At(const char* name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    EXPECT_NE(go, nullptr) << name;
    if (!go) return {};
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(go->transform()->position());
    return {s.x, static_cast<float>(engine::Screen::height) - s.y};
  }
  void Tap(const char* name) { harness->Tap(At(name)); }
  // The pet back at rest: no reaction playing, no lock, no sound.
  void Settle() {
    LevelManagerScript::isHit = false;
    l->characterAnimator->Play("iddle", 0, 0);
    ear.Silence();
  }
  std::string Playing() const { return l->characterAnimator->GetCurrentStateInfo(0).name; }
  int HitsInTheHead() const { return l->characterAnimator->GetInteger("hitsInTheHead"); }

  LevelManagerScript* l = nullptr;
  engine::GameObject* canvas = nullptr;
  SoundEar ear;
};

}  // namespace petnook::testing
