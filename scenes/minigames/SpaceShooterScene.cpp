// Scene 5, the space shooter: the pet's rocket (the controller's object, "Player") with its exhaust, the
// pools of shots, meteors and explosions, the top edge and the trigger under the bottom, the night it flies
// through and the lives in the game display, on the shared frame.
#include "engine/core/random.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/physics2d/circle_collider2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/minigames/hub/FrameBuild.hpp"
#include "game/minigames/spaceshooter/BulletScript.hpp"
#include "game/minigames/spaceshooter/MeteorScript.hpp"
#include "game/minigames/spaceshooter/SpaceShooterScript.hpp"
#include "game/uikit/popup_build.hpp"
#include "game/uikit/ui_build.hpp"
#include "scenes/scene_builders.hpp"

namespace petnook {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using frame_build::SpriteObject;
using frame_build::WorldSprite;

constexpr float kViewHalfHeight = 10;
constexpr float kPixelsPerUnit = 64;  // 1280 px for 20 units
// The view ends at 10. A meteor of radius 0.92 centred here reaches down to 10.58, so it starts
// wholly out of sight at scale 1.
constexpr float kMeteorsFrom = 11.5f;  // just above the view
constexpr int kMeteors = 10, kShots = 12, kExplosions = 6;
// 24 units for a view of 20, which leaves 4 to spare for moving things from one end to the other
// unseen.
constexpr float kBackgroundSpan = 2 * kViewHalfHeight + 4;

// Gives the rocket, the shots and the meteors a body for their trigger colliders without letting
// gravity or collisions push them about.
void kinematic(GameObject* go) { go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic); }

// Builds a one-off explosion that is inactive and does not play on awake, so its user has to
// switch the object on and start it. The speed and size passed in are the upper ends of their
// ranges: 7 and 0.5 give speeds of 2.8 to 7 and sizes of 0.25 to 0.5.
engine::ParticleSystem* burst(const std::string& name, Color colour, float speed, float size) {
  GameObject* go = GameObject::Create(name);
  auto* ps = go->AddComponent<engine::ParticleSystem>();
  ps->playOnAwake = false;
  ps->loop = false;
  ps->rateOverTime = 0;
  ps->simulationSpace = engine::ParticleSimulationSpace::World;
  ps->shape = engine::ParticleShape::Circle;
  ps->shapeRadius = 0.3f;
  ps->startLifetime = {0.35f, 0.8f};
  ps->startSpeed = {speed * 0.4f, speed};
  ps->startSize = {size * 0.5f, size};
  ps->startColor = colour;
  ps->colorOverLifetimeEnabled = true;
  ps->colorOverLifetime = engine::Gradient({{Color::Hex(0xFFF0A8), 0}, {colour, 0.4f}, {Color::Hex(0xEB8A2F), 1}}, {{1, 0}, {1, 0.6f}, {0, 1}});
  ps->sortingOrder = 30;
  go->SetActive(false);
  return ps;
}

// Expects the ship to carry its controller already and adds the rest to the same object. The
// drawing orders stack the flame (18) under the sparks (19) under the rocket (20).
void buildRocket(SpaceShooterScript& game, GameObject* ship) {
  auto* r = ship->AddComponent<engine::SpriteRenderer>();
  r->sprite = WorldSprite("art/minigames/spaceshooter/rocket", {0.5f, 0.5f}, kPixelsPerUnit);
  r->sortingOrder = 20;
  kinematic(ship);
  auto* circle = ship->AddComponent<engine::CircleCollider2D>();
  circle->isTrigger = true;
  circle->radius = 0.62f;
  // The exhaust: a steady flicker of sparks under the nozzle.
  GameObject* exhaust = GameObject::Create("Exhaust", ship->transform());
  exhaust->transform()->localPosition = {0, -1.15f, 0};
  // Half a turn about z points the emitter's own up axis down the screen, away from the way the
  // rocket flies.
  exhaust->transform()->localRotation = engine::Quaternion::Euler(0, 0, 180);
  auto* ps = exhaust->AddComponent<engine::ParticleSystem>();
  ps->rateOverTime = 60;
  ps->shape = engine::ParticleShape::Cone;
  ps->coneAngle = 12;
  ps->shapeRadius = 0.12f;
  ps->startLifetime = {0.15f, 0.3f};
  ps->startSpeed = {3, 5};
  ps->startSize = {0.16f, 0.32f};
  // Sparks already out stay behind when the ship slides sideways, while the flame, a child sprite,
  // moves with it.
  ps->simulationSpace = engine::ParticleSimulationSpace::World;
  ps->colorOverLifetimeEnabled = true;
  ps->colorOverLifetime = engine::Gradient({{Color::Hex(0xFFFFFF), 0}, {Color::Hex(0xFFF0A8), 0.3f}, {Color::Hex(0xFFB95C), 1}},
                                           {{1, 0}, {0.9f, 0.5f}, {0, 1}});
  ps->sortingOrder = 19;
  // The pivot is at the middle of the top edge, so the flame hangs from the nozzle, and scaling
  // its height would stretch it downwards and leave the top in place.
  SpriteObject("Flame", ship->transform(), WorldSprite("art/minigames/spaceshooter/flame", {0.5f, 1}, kPixelsPerUnit), {0, -1.05f, 0}, 18);
  // A separate object with no parent, so it can still show when the ship itself is switched off.
  game.playerDeath = burst("PlayerDeath", Color::Hex(0xFFB95C), 7, 0.5f)->gameObject();
}

// Makes the shots, meteors and explosions up front and leaves them inactive. The lists differ in
// kind: bullets holds transforms, while meteors and meteorExplosionParticles hold game objects.
void buildPools(SpaceShooterScript& game) {
  auto shot = WorldSprite("art/minigames/spaceshooter/shot", {0.5f, 0.5f}, kPixelsPerUnit);
  for (int i = 0; i < kShots; ++i) {
    GameObject* b = SpriteObject("Bullet", nullptr, shot, {}, 15);
    b->tag = "Ball";
    kinematic(b);
    // Tall enough to cover the way it flew since the last physics step, so it cannot jump a small meteor.
    auto* box = b->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    // With the offset of -0.5 the box runs from 1.35 below the shot's centre to 0.35 above it, so
    // the extra length trails behind a shot flying up. A faster shot or a longer physics step
    // would need a taller box.
    box->size = {0.3f, 1.7f};
    box->offset = {0, -0.5f};
    b->AddComponent<BulletScript>();
    b->SetActive(false);
    game.bullets.push_back(b->transform());
  }
  GameObject* parent = GameObject::Create("Meteors");
  // The meteors are children of this object and start at its origin, so their local height 0 is
  // the line above the view.
  parent->transform()->localPosition = {0, kMeteorsFrom, 0};
  game.meteorParent = parent->transform();
  for (int i = 0; i < kMeteors; ++i) {
    GameObject* m = SpriteObject("Meteor", parent->transform(), nullptr, {}, 10);
    kinematic(m);
    auto* circle = m->AddComponent<engine::CircleCollider2D>();
    circle->isTrigger = true;
    circle->radius = 0.92f;  // the rock at scale 1, a little inside its outline
    // SpriteObject has already added the renderer, here without a picture. The script gets it
    // directly, and the pictures to choose from go into game.meteorSprites and game.diamondSprite.
    m->AddComponent<MeteorScript>()->thisRend = m->GetComponent<engine::SpriteRenderer>();
    m->SetActive(false);
    game.meteors.push_back(m);
  }
  // Loads meteor_0 to meteor_2; another rock picture needs this count raised as well.
  for (int i = 0; i < 3; ++i)
    game.meteorSprites.push_back(WorldSprite("art/minigames/spaceshooter/meteor_" + std::to_string(i), {0.5f, 0.5f}, kPixelsPerUnit));
  game.diamondSprite = WorldSprite("art/minigames/spaceshooter/gem_meteor", {0.5f, 0.5f}, kPixelsPerUnit);
  for (int i = 0; i < kExplosions; ++i)
    game.meteorExplosionParticles.push_back(burst("MeteorExplosion", Color::Hex(0xDDBF9B), 5, 0.35f)->gameObject());
}

void buildEdges() {
  GameObject* top = GameObject::Create("Edge");
  // The box covers heights 10.3 to 11.3, wholly above the view, so a shot is out of sight by the
  // time its centre gets there.
  top->transform()->localPosition = {0, kViewHalfHeight + 0.8f, 0};
  auto* a = top->AddComponent<engine::BoxCollider2D>();
  a->isTrigger = true;
  a->size = {30, 1};
  GameObject* bottom = GameObject::Create("BotEdge");
  // The box covers -13 to -12. A meteor of radius 0.92 touches it with its centre at -11.08 and
  // its top at -10.16, already below the view's bottom at -10.
  bottom->transform()->localPosition = {0, -kViewHalfHeight - 2.5f, 0};
  auto* b = bottom->AddComponent<engine::BoxCollider2D>();
  b->isTrigger = true;
  b->size = {30, 1};
  bottom->AddComponent<SpaceShooterBotEdge>();
}

// The night: stars and two planets spread over a band a little taller than the view, scrolled by the game.
void buildNight(SpaceShooterScript& game, Transform* cam) {
  GameObject* sky = GameObject::Create("Night", cam);
  sky->transform()->localPosition = {0, 0, 20};
  // The same constant spreads the stars below. If the two differed, the band would show a gap or
  // an overlap where it comes round.
  game.backgroundSpan = kBackgroundSpan;
  auto star = WorldSprite("art/minigames/spaceshooter/star", {0.5f, 0.5f}, kPixelsPerUnit);
  auto twinkle = WorldSprite("art/minigames/spaceshooter/twinkle", {0.5f, 0.5f}, kPixelsPerUnit);
  const int stars = 26;
  for (int i = 0; i < stars; ++i) {
    // Each star gets its own slot of 24 / 26, about 0.92 units, and the random part moves it just
    // within that slot: star 0 lands between -12 and -11.08. Fully random heights could leave bare
    // stretches of sky.
    const float y = -kBackgroundSpan / 2 + kBackgroundSpan * (static_cast<float>(i) + engine::Random::Range(0.0f, 1.0f)) / stars;
    GameObject* s = SpriteObject("Star", sky->transform(), i % 4 ? star : twinkle, {engine::Random::Range(-5.4f, 5.4f), y, 0}, -60);
    const float k = engine::Random::Range(0.5f, 1.1f);
    s->transform()->localScale = {k, k, 1};
    game.background.push_back(s->transform());
  }
  // The planets join the same list as the stars, so the game can scroll them alike; order -55
  // draws them in front of the stars at -60.
  game.background.push_back(SpriteObject("Planet", sky->transform(), WorldSprite("art/minigames/spaceshooter/planet_pink", {0.5f, 0.5f}, kPixelsPerUnit),
                                         {-3, 5, 0}, -55)->transform());
  game.background.push_back(SpriteObject("Planet", sky->transform(), WorldSprite("art/minigames/spaceshooter/planet_teal", {0.5f, 0.5f}, kPixelsPerUnit * 1.4f),
                                         {3.4f, -6, 0}, -55)->transform());
}

// Lives under the pause button: a heart and the count.
void buildLives(SpaceShooterScript& game, GameObject* hud) {
  using namespace build;
  GameObject* lives = Rect(hud, "Lives", {0, 0, 150, 64});
  // Place anchors the box to the top-left corner of the display, 20 in and 132 down, in place of
  // the position given to Rect.
  engine::ui::RectTransform::Of(lives)->Place({0, 1}, {20, -132}, {150, 64});
  // The frame takes no raycasts, so it does not catch a finger that is steering the ship.
  Sliced(lives, "Frame", "art/ui/currency_frame", {0, 0, 150, 64}, 40, 40, 0, 0)->raycastTarget = false;
  Picture(lives, "Heart", "art/minigames/spaceshooter/heart", {0, 0, 64, 64});
  game.livesDisplay = Label(lives, "livesDisplay", "3", {64, 0, 76, 58}, 34, kInk, engine::TextAnchor::MiddleCenter, true);
}
}  // namespace

void BuildSpaceShooterScene(engine::Scene&) {
  frame_build::OpenGameScene({0, 0});
  GameObject* cam = frame_build::Camera(kViewHalfHeight, Color::Hex(0x1E2344));
  GameObject* ship = GameObject::Create("Player");
  ship->transform()->localPosition = {0, -6, 0};
  // The controller comes first because the helpers below write their objects into its fields.
  auto* game = ship->AddComponent<SpaceShooterScript>();
  buildRocket(*game, ship);
  buildPools(*game);
  buildEdges();
  buildNight(*game, cam->transform());

  frame_build::Sounds(*game, cam, "music/spaceMusic");
  game->shootingSound = frame_build::GameClip("spaceshooter/shootingSound");
  game->rockHit = frame_build::GameClip("spaceshooter/rockHit");
  game->rockDestroyed = frame_build::GameClip("spaceshooter/rockDestroyed");
  game->diamondWon = frame_build::GameClip("spaceshooter/diamondWon");
  game->lifeLost = frame_build::GameClip("spaceshooter/lifeLost");
  frame_build::UiSpec ui;
  ui.title = "Space shooter";
  ui.hint = "Hold and slide to fly and shoot. Big rocks take more hits; three bumps and you are out.";
  ui.cover = "art/minigames/hub/icon_spaceshooter";
  frame_build::FrameUi frame = frame_build::BuildUi(*game, ui);
  // Has to follow BuildUi, which returns the hud that the lives are built in.
  buildLives(*game, frame.hud);
}

}  // namespace petnook
