// Renders the pet with the software renderer in the poses an artist checks after changing its parts or
// its animations, one PNG per pose: pet_poses FOLDER. With --dressed the cat wears a suit, a hat and
// glasses from the wardrobe, to check that they fit it in every pose.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/host_bridge.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/store/settings_store.hpp"
#include "game/core/pet/PetPuppet.hpp"
#include "game/rooms/PetDresser.hpp"

namespace {

// One picture: the state is played from its start for `seconds`, then captured. `name` becomes the
// file name, so it must be unique, or a later pose overwrites an earlier one.
struct Pose {
  const char* controller;  // assets/animators/pet_<controller>
  const char* state;
  float seconds;  // into the state
  const char* name;
  // The layer the state is played on; 1 also turns that layer's weight up for this pose.
  int layer = 0;
};

// The exit status compares the pictures written with the size of this table, so a new row needs no
// other change.
constexpr Pose kPoses[] = {
    {"default", "iddle", 1.26f, "blink"},          {"default", "iddle", 1.9f, "look"},
    {"default", "iddle1", 0.9f, "wave"},           {"default", "iddle2", 1.0f, "kiss"},
    {"default", "spavaiddle", 1.5f, "yawn"},       {"default", "gladan", 2.6f, "hungry"},
    {"default", "wciddle", 1.0f, "dirty"},         {"default", "iddlePrazno", 1.0f, "unhappy"},
    {"default", "glava", 0.2f, "glava"},           {"default", "glava2", 0.4f, "glava2"},
    {"default", "glava3", 0.3f, "glava3"},         {"default", "pada", 1.2f, "pada"},
    {"default", "stomak", 0.3f, "stomak"},         {"default", "nogad", 0.4f, "nogad"},
    {"default", "nogal2", 0.6f, "nogal2"},         {"default", "rep", 0.4f, "rep"},
    {"default", "mazenjeiddle", 1.0f, "petting"},  {"default", "mazenjekraj", 0.45f, "petting_end"},
    {"default", "miv_jedepocetna", 0.8f, "mouth_open"}, {"default", "miv_jedepocetna1", 0.3f, "chewing"},
    {"default", "necejede", 0.6f, "refuses"},      {"default", "assetkupi", 0.4f, "bought"},
    {"bedroom", "GoToSleep", 1.0f, "stretch"},     {"bedroom", "spglavno", 1.0f, "asleep"},
    {"bedroom", "spbudjenjeByForce", 0.3f, "woken"}, {"shower", "kupanjac", 0.5f, "shake"},
    {"recording", "prica", 0.3f, "talking", 1},
    {"default", "assetkape", 0.6f, "hat_paw"},   {"default", "assetpresvlacenje", 0.25f, "twirl"},
    {"default", "naocare", 0.6f, "glasses_paw"}, {"default", "AdaptEyes", 1.0f, "new_eyes"},
};

constexpr float kFrame = 1.0f / 60;

// Rounds up to whole frames: 1.26 s is 75.6 frames, so 76 are run.
void run(float seconds) {
  for (float t = 0; t < seconds; t += kFrame) engine::Engine::RunFrame(kFrame);
}

}  // namespace

int main(int argc, char** argv) {
  // The flag counts only as the second argument; any other call with two arguments gets the usage
  // text and status 2.
  const bool dressed = argc == 3 && std::string(argv[2]) == "--dressed";
  if (argc != 2 && !dressed) {
    std::fprintf(stderr, "usage: pet_poses FOLDER [--dressed]\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  // With an error code the call reports failure instead of throwing, and a folder that already
  // exists is no error.
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  if (ec) {
    std::fprintf(stderr, "pet_poses: cannot make %s: %s\n", out.c_str(), ec.message().c_str());
    return 1;
  }
  engine::Debug::SetEchoToStderr(false);
  // RunFrame then only advances the scene; the pictures come from the explicit Capture on the
  // offscreen renderer below.
  engine::Engine::SetRenderEnabled(false);
  engine::Host::Install(std::make_unique<engine::EditorHost>());
  // A store in memory keeps the run away from settings saved on disk.
  engine::SettingsStore::Open(engine::OpenMemoryBackend("pet_poses"));
  if (dressed) {
    // The hoodie, the party hat and the round glasses of assets/Wardrobe.json.
    engine::SettingsStore::SetInt("petSuit", 3);
    engine::SettingsStore::SetInt("hatAnchor", 1);
    engine::SettingsStore::SetInt("glassesAnchor", 1);
  }

  // Filled by the scene builder through a reference, so it is declared out here, where the pose
  // loop can reach it.
  petnook::PetRig rig;
  engine::SceneManager::Register(0, "Poses", [&rig, dressed](engine::Scene&) {
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->localPosition = {0, 0, -10};
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 6.4f;  // 100 art pixels per unit, as in the house
    camera->backgroundColor = engine::Color::white();
    rig = petnook::BuildPet(nullptr, {});
    rig.root->transform()->localPosition = {0, -2.6f, 0};
    if (dressed) petnook::DressPet(rig);
  });
  engine::SceneManager::LoadScene(0);
  // This frame builds the scene; before it the rig is still empty, so the animator can be tested
  // only afterwards.
  engine::Engine::RunFrame(kFrame);
  // The camera shows 12.8 units from top to bottom, so 1280 pixels give 100 per unit and the art
  // is drawn at its own size.
  auto renderer = engine::Renderer::CreateOffscreen(720, 1280);
  if (!renderer || !rig.animator) {
    std::fprintf(stderr, "pet_poses: no renderer or no pet\n");
    return 1;
  }
  int written = 0;
  for (const Pose& p : kPoses) {
    rig.animator->SetController(std::string("animators/pet_") + p.controller);
    // Written for every pose, so that it does not carry over: "asleep" sets it, and "woken", the
    // next row, clears it again.
    rig.animator->SetBool("isSleeping", std::string(p.state) == "spglavno");
    // Layer 1 is silenced for the poses of layer 0, so that the talking pose does not show in
    // those after it.
    rig.animator->SetLayerWeight(1, p.layer == 1 ? 1.0f : 0.0f);
    // Runs before Play, so it does not count towards the pose's seconds.
    engine::Engine::RunFrame(kFrame);
    rig.animator->Play(p.state, p.layer, 0);
    run(p.seconds);
    const std::string file = (out / (std::string(p.name) + ".png")).string();
    // A failed write does not stop the other poses; it leaves `written` short, which makes the
    // exit status 1.
    if (engine::SavePNG(renderer->Capture(true), file)) ++written;
    else std::fprintf(stderr, "pet_poses: could not write %s\n", file.c_str());
  }
  std::printf("pet_poses: %d poses in %s\n", written, out.c_str());
  // The engine goes down while the store is still open and the rig still exists.
  engine::Engine::Reset();
  engine::SettingsStore::Close();
  return written == static_cast<int>(std::size(kPoses)) ? 0 : 1;
}
