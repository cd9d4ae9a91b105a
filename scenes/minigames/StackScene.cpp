// Scene 9, the stack: the tower's base on its lawn, the four start corners with their turning points, the
// block and cut-piece templates, the colour gradient, the sky and clouds, and the pet watching, on the
// shared frame. The tower stands turned by -135 degrees so that its +z and -x faces and its top face the
// camera, which looks down on it at 30 degrees.
#include <cmath>

#include "engine/core/random.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/minigames/hub/FrameBuild.hpp"
#include "game/minigames/hub/WrapAroundCamera.hpp"
#include "game/minigames/stack/CubeScript.hpp"
#include "game/minigames/stack/StackMain.hpp"
#include "scenes/scene_builders.hpp"

namespace petnook {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using frame_build::SpriteObject;
using frame_build::WorldSprite;

constexpr float kViewHalfHeight = 8.5f;
constexpr float kPixelsPerUnit = 1280 / (2 * kViewHalfHeight);
constexpr float kPitch = 30;
constexpr float kTowerTurn = -135;
constexpr float kBlockWidth = 4;     // the base's width and depth; every block is 1 high
constexpr float kPlinthHeight = 2.5f;
// Corners lie this far out along their axis; the turning points this far beyond the tower's middle.
constexpr float kCornerOut = 6;
constexpr float kTurnOut = 8.5f;
const Vector3 kLookAt{0, 2.5f, 0};

Quaternion towerTurn() { return Quaternion::Euler(0, kTowerTurn, 0); }

GameObject* meshBlock(const std::string& name, Transform* parent) {
  GameObject* b = GameObject::Create(name, parent);
  b->AddComponent<engine::MeshFilter>()->mesh = std::make_shared<engine::Mesh>();
  b->AddComponent<engine::MeshRenderer>();
  return b;
}

// A start corner `out` along `axis` from the tower's middle, with its far and near turning points.
Transform* corner(const char* name, Transform* holder, Vector3 axis, float out) {
  GameObject* c = GameObject::Create(name, holder);
  c->transform()->localPosition = axis * out;
  GameObject* first = GameObject::Create("FirstTarget", c->transform());
  first->transform()->localPosition = axis * (-out - kTurnOut);
  GameObject* second = GameObject::Create("SecondTarget", c->transform());
  second->transform()->localPosition = axis * (kTurnOut - out);
  return c->transform();
}

void buildTower(StackMain& game) {
  GameObject* plinth = meshBlock("Base", nullptr);
  plinth->transform()->localPosition = {0, -0.5f - kPlinthHeight / 2, 0};
  plinth->transform()->localRotation = towerTurn();
  plinth->transform()->localScale = {kBlockWidth, kPlinthHeight, kBlockWidth};
  game.cube = plinth;

  GameObject* top = meshBlock("CubesParent", nullptr);
  top->transform()->localRotation = towerTurn();
  top->transform()->localScale = {kBlockWidth, 1, kBlockWidth};
  game.cubesParent = top->transform();

  // Made in the world at scale 1, then hung under the base: it keeps its world size, so the corners stay
  // as far out however narrow the tower gets.
  GameObject* holder = GameObject::Create("CubePositions");
  holder->transform()->localRotation = towerTurn();
  game.leftUp = corner("LeftUp", holder->transform(), {1, 0, 0}, kCornerOut);
  game.rightDown = corner("RightDown", holder->transform(), {-1, 0, 0}, kCornerOut);
  game.leftDown = corner("LeftDown", holder->transform(), {0, 0, 1}, kCornerOut);
  game.rightUp = corner("RightUp", holder->transform(), {0, 0, -1}, kCornerOut);
  holder->transform()->SetParent(game.cubesParent);
  holder->transform()->localPosition = {};
  game.cubePositions = holder->transform();

  game.blockTemplate = [](Transform* parent) {
    GameObject* b = meshBlock("Block", parent);
    b->AddComponent<CubeScript>()->thisMesh = b->GetComponent<engine::MeshRenderer>();
    return b;
  };
  game.cutPieceTemplate = [](Transform* parent) {
    GameObject* p = meshBlock("CutPiece", parent);
    p->AddComponent<FallingBlock>();
    return p;
  };
}

// Mid-tone colours all round the wheel, six times over: the colour moves on by a tenth of a frame's time
// per block, so a tower of a dozen blocks shows a change of colour.
engine::Gradient blockColours() {
  const uint32_t hues[] = {0x2FA3B0, 0x4A86D0, 0x8C63C9, 0xB8509A, 0xD0566E, 0xD9684A,
                           0xD08A2E, 0x7FA03A, 0x4FA060};
  std::vector<engine::Gradient::ColorKey> keys;
  const int n = static_cast<int>(std::size(hues));
  constexpr int kRounds = 6;
  for (int round = 0; round < kRounds; ++round)
    for (int i = 0; i < n; ++i)
      keys.push_back({Color::Hex(hues[i]), static_cast<float>(round * n + i) / static_cast<float>(kRounds * n)});
  keys.push_back({Color::Hex(hues[0]), 1});
  return engine::Gradient(keys, {{1, 0}, {1, 1}});
}

// The lawn under the tower, the pet sitting on it, and the clouds, turned to the camera.
void buildScenery(GameObject* cam, Quaternion facing) {
  GameObject* lawn = SpriteObject("Lawn", nullptr, WorldSprite("art/minigames/stack/lawn", {0.5f, 250.0f / 420}, kPixelsPerUnit),
                                  {0, -0.5f - kPlinthHeight, 0}, -10);
  lawn->transform()->localRotation = facing;
  GameObject* pet = SpriteObject("Pet", nullptr, WorldSprite("art/pet/pet_full", {180.0f / 410, 30.0f / 520}, kPixelsPerUnit * 3.2f),
                                 {-3.6f, -0.5f - kPlinthHeight, -3.6f}, 1000);
  pet->transform()->localRotation = facing;
  // A few clouds come round again and again as the camera climbs with the tower, behind it at z 8, where
  // the middle of the view lies lower than at the tower (the camera looks down).
  constexpr float kCloudZ = 8;
  auto* sky = cam->AddComponent<WrapAroundCamera>();
  sky->span = 3 * kViewHalfHeight;
  const float middle = kLookAt.y - kCloudZ * std::tan(kPitch * engine::kDeg2Rad);
  sky->centreBelow = cam->transform()->position().y - middle;
  auto cloud = WorldSprite("art/minigames/stack/cloud", {0.5f, 0.5f}, kPixelsPerUnit);
  const int clouds = 5;
  for (int i = 0; i < clouds; ++i) {
    const float x = (i % 2 ? 1.0f : -1.0f) * engine::Random::Range(2.0f, 5.0f);
    const float y = middle - sky->span / 2 + sky->span * (static_cast<float>(i) + 0.5f) / clouds;
    GameObject* c = SpriteObject("Cloud", nullptr, cloud, {x, y, kCloudZ}, -90);
    c->transform()->localRotation = facing;
    const float s = engine::Random::Range(0.6f, 1.1f);
    c->transform()->localScale = {s, s, 1};
    sky->items.push_back(c->transform());
  }
}

// The sky the camera carries: a gradient drawn from vertex colours (a full-screen picture would cost the
// frame a whole screen of texture reads), with the sun and a few stars over it.
void buildSky(Transform* cam) {
  GameObject* sky = GameObject::Create("Sky", cam);
  sky->transform()->localPosition = {0, 0, 80};
  auto m = std::make_shared<engine::Mesh>();
  const float w = kViewHalfHeight * 720 / 1280 + 0.1f, h = kViewHalfHeight + 0.1f;
  const Color stops[] = {Color::Hex(0xD9C8F0), Color::Hex(0xC3E4FB), Color::Hex(0xFFD3B8), Color::Hex(0xFFC9D6)};
  const float at[] = {1, 0.1f, -0.7f, -1};
  for (int i = 0; i < 4; ++i) {
    m->vertices.push_back({-w, at[i] * h, 0});
    m->vertices.push_back({w, at[i] * h, 0});
    m->colors.push_back(stops[i]);
    m->colors.push_back(stops[i]);
  }
  for (int i = 0; i < 3; ++i) {
    const int b = i * 2;
    m->triangles.insert(m->triangles.end(), {b, b + 2, b + 3, b, b + 3, b + 1});
  }
  m->RecalculateBounds();
  sky->AddComponent<engine::MeshFilter>()->mesh = m;
  sky->AddComponent<engine::MeshRenderer>()->sortingOrder = -100;
  SpriteObject("Sun", cam, WorldSprite("art/minigames/stack/sun", {0.5f, 0.5f}, kPixelsPerUnit), {2.6f, 5.2f, 79}, -99);
  auto star = WorldSprite("art/minigames/stack/star", {0.5f, 0.5f}, kPixelsPerUnit);
  for (Vector3 at : {Vector3{-3.4f, 6.8f, 79}, Vector3{-1.9f, 4.6f, 79}, Vector3{3.5f, 2.9f, 79}, Vector3{-3.1f, 1.2f, 79},
                     Vector3{0.9f, 7.4f, 79}})
    SpriteObject("Star", cam, star, at, -99);
}
}  // namespace

void BuildStackScene(engine::Scene&) {
  frame_build::OpenGameScene();
  GameObject* cam = frame_build::Camera(kViewHalfHeight, Color::Hex(0xC3E4FB));
  const Quaternion facing = Quaternion::Euler(kPitch, 0, 0);
  cam->transform()->localRotation = facing;
  cam->transform()->localPosition = kLookAt - facing * Vector3{0, 0, 40};
  buildSky(cam->transform());

  auto* game = cam->AddComponent<StackMain>();
  buildTower(*game);
  game->cubeGradient = blockColours();
  buildScenery(cam, facing);

  frame_build::Sounds(*game, cam, "music/stackMusic");
  game->stackInPlace = frame_build::GameClip("stack/stackInPlace");
  game->rightInCenter = frame_build::GameClip("stack/rightInCenter");
  game->stackFallen = frame_build::GameClip("stack/stackFallen");
  frame_build::UiSpec ui;
  ui.title = "Stack";
  ui.hint = "Tap to drop the sliding block. Whatever hangs over the edge falls away.";
  ui.cover = "art/minigames/hub/icon_stack";
  frame_build::BuildUi(*game, ui);
}

}  // namespace petnook
