/*
 * Runs the stacking game from reset to game over: it spawns blocks, colours them, raises the
 * camera and hides what has left the view. ResetRun clears the old tower and schedules the first
 * block; after that each successful drop in CubeScript calls GenerateCube again. Blocks are
 * nested, each a child of the one below, so a cut block passes its reduced size on to those above.
 * RandomizeColor also advances the block count, sorting order and slide speed, so it should run
 * once per block.
 */
#include "game/minigames/stack/StackMain.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh.hpp"
#include "game/minigames/stack/CubeScript.hpp"
#include "game/minigames/stack/StackBlockMesh.hpp"

namespace petnook {

StackMain::StackMain() {
  rules.ending = Ending::Doubling;
  rules.replay = ReplayKind::InScene;
  rules.replayInterstitial = true;
  rules.videoEvent = "Stack";
  Expose("GenerateCubeDelayed", &StackMain::GenerateCubeDelayed);
}

StackMain::~StackMain() {
  // A newer instance may already have registered itself, so the pointer is cleared just when it is
  // still this one.
  if (Instance == this) Instance = nullptr;
}

void StackMain::Awake() {
  Instance = this;
  MiniGameFrame::Awake();
}

void StackMain::Start() {
  startColorValue = engine::Random::Range(0.0f, 1.0f);
  cubeCtrl = 0;
  ColourBaseBlocks();
  // ResetRun puts the camera back here, so the position is read before any climb.
  camStartPos = transform()->position();
  MiniGameFrame::Start();
}

void StackMain::ColourBaseBlocks() {
  RandomizeColor(cube);
  RandomizeColor(cubesParent->gameObject());
}

// ---------------- a run ----------------

void StackMain::ResetRun() {
  CancelInvoke("GenerateCubeDelayed");
  cubeCtrl = 0;
  cubeSpeed = kStartSpeed;
  // The corner holder hangs from the last block that was built on. It has to come back to the base
  // before the tower is destroyed, or it would go with it; as first sibling it leaves index 1 to
  // the tower.
  cubePositions->SetParent(cubesParent);
  cubePositions->SetAsFirstSibling();
  cubePositions->localPosition = {};
  // The previous run's tower hangs from the base as its second child.
  if (cubesParent->childCount() > 1) {
    engine::GameObject* tower = cubesParent->GetChild(1)->gameObject();
    tower->SetActive(false);
    engine::Destroy(tower);
  } else {
    engine::Debug::Log("Stack: no tower to clear");
  }
  lastBlock_ = {};
  placed_.clear();
  newCube = {};
  timer = 0;
  transform()->SetPosition(camStartPos);
  startColorValue = engine::Random::Range(0.0f, 1.0f);
  gameOn = true;
  HideBlocksBelowView();  // the camera is back at the foot of the tower
  Invoke("GenerateCubeDelayed", kFirstBlockDelay);
}

// The two base blocks are counted first, so cubeCtrl is 3 after the first sliding block and
// reaches kCameraRisesFrom (7) with the fifth.
void StackMain::GenerateCubeDelayed() {
  ColourBaseBlocks();
  GenerateCube();
}

engine::Transform* StackMain::TopBlock() const {
  engine::GameObject* last = lastBlock_.get();
  return last && !last->IsDestroyed() ? last->transform() : cubesParent;
}

void StackMain::GenerateCube() {
  timer = 0;
  prevCube = TopBlock();
  engine::GameObject* block = engine::Instantiate(blockTemplate, prevCube);
  cubePositions->SetParent(prevCube);
  cubePositions->localPosition = {0, 1, 0};
  // Local scale 1 under prevCube gives the new block exactly the size that the last cut left.
  block->transform()->localScale = {1, 1, 1};
  block->transform()->localRotation = engine::Quaternion::identity();
  const std::vector<engine::Transform*> corners = Corners();
  engine::Transform* corner = corners[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(corners.size())))];
  // The corners keep their distances in the world however narrow the tower has become; the block starts on
  // its corner, a block's height above the one below.
  engine::Vector3 start = prevCube->InverseTransformPoint(corner->position());
  start.y = 1;
  block->transform()->localPosition = start;
  auto* script = block->GetComponent<CubeScript>();
  // CubeScript::Start reads firstTarget without a check, so the targets must be set before it
  // runs.
  script->firstTarget = corner->GetChild(0);
  script->secondTarget = corner->GetChild(1);
  RandomizeColor(block);
  // The block keeps its own copy of the colours, because CubeScript rebuilds the mesh with them
  // after a cut.
  script->leftColor = leftColor;
  script->topColor = topColor;
  script->rightColor = rightColor;
  newCube = script;
  lastBlock_ = block;
  placed_.emplace_back(block);
}

void StackMain::RandomizeColor(engine::GameObject* block) {
  ++cubeCtrl;
  auto* renderer = block->GetComponent<engine::MeshRenderer>();
  // Later blocks get a higher order and so are drawn over the ones below.
  if (renderer) renderer->sortingOrder = cubeCtrl + 1;
  const float dt = engine::Time::deltaTime();
  startColorValue += dt * kGradientStep;
  // The gain depends on the length of the present frame: at 0.02 s one block adds 0.1 to the speed
  // and 0.002 to the gradient position.
  cubeSpeed = std::clamp(cubeSpeed + dt * kSpeedGain, kStartSpeed, kMaxSpeed);
  if (startColorValue >= 1) startColorValue = 0;
  cubeColor = cubeGradient.Evaluate(startColorValue);
  const stack_mesh::FaceColours c = stack_mesh::FromColour(cubeColor);
  leftColor = c.left;
  topColor = c.top;
  rightColor = c.right;
  auto* filter = block->GetComponent<engine::MeshFilter>();
  if (!filter) return;
  if (!filter->mesh) filter->mesh = std::make_shared<engine::Mesh>();
  stack_mesh::Build(*filter->mesh, block->transform()->lossyScale(), c);
}

// ---------------- points and sounds ----------------

void StackMain::AddOneScore() {
  // GemsEarned reads score, so the point comes first: going from 9 to 10 brings the first gem.
  SetScore(score + 1);
  SetDiamonds(GemsEarned());
}

void StackMain::PlayStackInPlace() { PlayEffect(stackInPlace); }
void StackMain::StackInCenter() { PlayEffect(rightInCenter); }
void StackMain::StackFallen() { PlayEffect(stackFallen); }

void StackMain::GameUpdate() {
  // GenerateCube sets timer to 0, which opens about one second of climbing for each block from the
  // fifth on.
  if (cubeCtrl >= kCameraRisesFrom && timer <= 1) {
    const float dt = engine::Time::deltaTime();
    timer += dt;
    const engine::Vector3 p = transform()->position();
    transform()->SetPosition(engine::Vector3::MoveTowards(p, p + engine::Vector3{0, kCameraRise, 0}, dt * kCameraRise));
  }
  HideBlocksBelowView();
}

void StackMain::HideBlocksBelowView() {
  const engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  auto showIfInView = [cam](engine::GameObject* block) {
    if (!block || block->IsDestroyed()) return;
    auto* renderer = block->GetComponent<engine::MeshRenderer>();
    if (!renderer) return;
    const engine::Bounds b = renderer->bounds();
    const engine::Vector3 mn = b.min(), mx = b.max();
    // The block's highest point on screen decides. The bits of i pick the corner: i = 5 takes max
    // x, min y and max z.
    float top = std::numeric_limits<float>::lowest();
    for (int i = 0; i < 8; ++i)
      top = std::max(top, cam->WorldToViewportPoint({(i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z}).y);
    // Just the renderer is switched, since the rest of the tower hangs from this object and would
    // vanish with it if it were deactivated. A block that comes back into view is drawn again.
    renderer->SetEnabled(top >= 0);
  };
  showIfInView(cube);
  if (cubesParent) showIfInView(cubesParent->gameObject());
  for (const engine::Ref<engine::GameObject>& block : placed_) showIfInView(block.get());
}

void StackMain::GameOver() {
  CancelInvoke("GenerateCubeDelayed");
  // CubeScript::Update ignores taps from here on.
  gameOn = false;
  EndRun();
}

float StackMain::SlidingOffset() const {
  const CubeScript* s = newCube.get();
  // After the drop canClick is false, so a settled block reports 0 too.
  if (!s || !s->canClick) return 0;
  const engine::Vector3 p = s->transform()->localPosition;
  return s->scaleInX ? p.x : p.z;
}

void StackMain::Reset() {
  Instance = nullptr;
  cubeSpeed = kStartSpeed;
}
static engine::ResetOnRestart reset("StackMain", StackMain::Reset);

}  // namespace petnook
