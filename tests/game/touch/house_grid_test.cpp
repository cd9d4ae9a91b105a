// A grid of taps over every room of the real house: each point must reach what the player sees drawn on
// top there. The picture on top is found here from the renderers' own draw order and pixels, and named
// from the pet's parts and the room layout (assets/rooms/layout.json); the touch handling's answer comes
// from its colliders. Points under the interface belong to the interface and are left out.
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/resources.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/event_system.hpp"
#include "game/core/S_WCManager.hpp"
#include "game/core/TapTarget.hpp"
#include "game/shell/AdManager.hpp"
#include "tests/scenes/house_fixture.hpp"

using namespace petnook;
using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vector2;

namespace {

// Drawn over the rooms for the eye only: the finger reaches through them.
const std::set<std::string> kSeeThrough = {"shadow", "darknessObj", "nightGlow"};
// The shower room's pieces follow the toilet's tub and wall and go by their own names.
const std::set<std::string> kShowerPieces = {"walls", "bathBack", "bathFront", "toalet_BucketFront"};

// The pet's parts by the collider that stands for them.
std::string PetTapName(const std::string& part) {
  auto starts = [&](const char* p) { return part.rfind(p, 0) == 0; };
  if (starts("head") || starts("ear") || starts("cheek") || starts("eye") || starts("pupil") || starts("mouth") ||
      starts("makeup"))
    return "Head";
  if (part == "body") return "Stomach";
  if (part == "tail") return "Tail";
  if (starts("leg") || starts("paw")) return part.back() == 'L' ? "LegL" : "LegR";
  return "?" + part;
}

class HouseGridTest : public petnook::testing::HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    StartHouse();
    S_WCManager::currentWcLevel = 0.9f;  // the toilet opens without its sequence
    const auto text = engine::Resources::LoadText("rooms/layout.json");
    ASSERT_TRUE(text);
    const nlohmann::json layout = nlohmann::json::parse(*text);
    // A piece without a collider name of its own stops taps under its own name.
    auto collider = [](const nlohmann::json& j, const char* key, const std::string& piece) {
      const std::string c = j.value(key, std::string());
      return c.empty() ? piece : c;
    };
    for (const auto& room : layout["rooms"]) {
      for (const auto& f : room["fixed"]) {
        const std::string sprite = f["sprite"];
        const std::string name = sprite.substr(sprite.rfind('/') + 1);
        pieces_[name] = collider(f, "collider", name);
      }
      for (const auto& s : room["slots"]) {
        pieces_[s["renderer"]] = collider(s, "collider", s["renderer"]);
        if (s.contains("second")) pieces_[s["second"]] = collider(s, "secondCollider", s["second"]);
      }
      if (room.contains("wallBox"))
        wallBoxes_[room["holder"]] = {room["wallBox"]["collider"], room["wallBox"]["rect"]};
    }
  }

  // The name a tap on this picture should reach; none for a picture another part of the game adds to a
  // room (its owner decides what a tap on it does).
  std::optional<std::string> TapNameOf(const SpriteRenderer* r, Vector2 topLeft) const {
    GameObject* go = r->gameObject();
    std::vector<GameObject*> up;
    for (engine::Transform* t = go->transform(); t; t = t->parent()) up.push_back(t->gameObject());
    GameObject* root = up.back();
    if (root->name == "Character") return PetTapName(go->name);
    if (root->name == "livingroomHolder" && up.size() > 2 && up[up.size() - 2]->name == "baloon") return "poklon";
    GameObject* piece = up.size() > 1 ? up[up.size() - 2] : go;  // the holder's child the picture belongs to
    if (piece->name == "background") {
      if (auto w = wallBoxes_.find(root->name); w != wallBoxes_.end()) {
        const auto& rc = w->second.second;
        if (topLeft.x >= rc[0].get<float>() && topLeft.x < rc[0].get<float>() + rc[2].get<float>() &&
            topLeft.y >= rc[1].get<float>() && topLeft.y < rc[1].get<float>() + rc[3].get<float>())
          return w->second.first;
      }
      return "background";
    }
    if (auto p = pieces_.find(piece->name); p != pieces_.end()) return p->second;
    if (kShowerPieces.count(piece->name)) return piece->name;
    return std::nullopt;
  }

  // The picture drawn on top at the point, leaving out what the finger reaches through.
  static const SpriteRenderer* DrawnOnTop(const engine::Ray& ray, const engine::Camera& cam) {
    const SpriteRenderer* top = nullptr;
    DrawRank topRank;
    for (engine::WorldRenderer* wr : engine::WorldRenderer::All()) {
      auto* sr = dynamic_cast<SpriteRenderer*>(wr);
      if (!sr || !sr->isActiveAndEnabled()) continue;
      bool through = false;
      for (engine::Transform* t = sr->transform(); t && !through; t = t->parent())
        through = kSeeThrough.count(t->gameObject()->name) > 0;
      if (through || DrawnAlphaAt(*sr, ray) < TapTarget::kOpaque) continue;
      const DrawRank rank = RankOf(*sr, cam);
      if (!top || topRank < rank) {
        top = sr;
        topRank = rank;
      }
    }
    return top;
  }

  // Taps every point of a grid over the screen; returns a line per point that reaches something else
  // than is drawn there (at most a few, and the count).
  std::string Mismatches(const char* room) const {
    engine::Camera* cam = engine::Camera::main();
    std::ostringstream out;
    int wrong = 0, checked = 0, judged = 0;
    std::map<std::string, int> reached;
    // Off the round numbers the layout's rectangles end on.
    for (float y = 7; y < 1280; y += kStep)
      for (float x = 7; x < 720; x += kStep) {
        const Vector2 screen{x, 1280 - y};
        if (engine::ui::EventSystem::RaycastAt(screen)) continue;
        const engine::Ray ray = cam->ScreenPointToRay({screen.x, screen.y, 0});
        const SpriteRenderer* drawn = DrawnOnTop(ray, *cam);
        const std::optional<std::string> wanted = drawn ? TapNameOf(drawn, {x, y}) : std::string();
        if (!wanted) continue;
        ++judged;
        const std::string& want = *wanted;
        const std::string got = LevelManagerScript::ColliderAt(screen);
        ++checked;
        ++reached[got];
        if (got == want) continue;
        if (++wrong <= 8)
          out << "  (" << x << ", " << y << "): drawn " << (drawn ? drawn->gameObject()->name : "nothing") << " -> "
              << want << ", the tap reaches \"" << got << "\"\n";
      }
    EXPECT_GT(judged, 300) << room << ": " << checked << " points outside the interface, " << judged
                           << " of them on the house's own pictures";
    if (!wrong) return {};
    std::ostringstream head;
    head << room << ": " << wrong << " of " << checked << " points reach something else than is drawn\n";
    return head.str() + out.str();
  }

  static constexpr float kStep = 20;
  std::map<std::string, std::string> pieces_;  // piece name -> the collider a tap on it reaches
  std::map<std::string, std::pair<std::string, nlohmann::json>> wallBoxes_;
};

TEST_F(HouseGridTest, EveryPointOfEveryRoomReachesWhatIsDrawnThere) {
  struct Room {
    const char* name;
    std::function<void()> enter;
  };
  const Room rooms[] = {
      {"living room", [&] { l->GoToLivingRoom(); }},
      {"living room with the balloon", [&] {
         AdManager::isVideoAvailable = true;
         harness->Seconds(1.1);
       }},
      {"kitchen", [&] { l->GoToKitchen(); }},
      {"toilet", [&] { l->GoToToalet(); }},
      {"shower room", [&] { l->GoToShowerRoom(); }},
      {"bedroom", [&] { l->GoToBedroom(); }},
      {"bedroom in the dark", [&] { l->BedroomLightSwitch(); }},
      {"recording room", [&] { l->GoToRecordingRoom(); }},
      {"wardrobe room", [&] {
         l->GoToLivingRoom();
         l->livingroomHolder->SetActive(false);
         l->changeRoomHolder->SetActive(true);
       }},
  };
  for (const Room& r : rooms) {
    r.enter();
    harness->Seconds(1.5);  // the recording room's curtain opens
    EXPECT_EQ(Mismatches(r.name), "");
  }
}

}  // namespace

namespace {

// The pixels the grid judges by are the ones the renderer draws: a part of the pet, turned, scaled and
// mirrored over a white background, shows exactly where its alpha says it does (away from its soft edge).
class DrawnAlphaTest : public testing_support::SceneTest {};

TEST_F(DrawnAlphaTest, FollowsThePictureTheRendererDraws) {
  auto* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->transform()->localPosition = {0, 0, -10};
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->orthographicSize = 6.4f;
  camera->backgroundColor = engine::Color::white();
  auto* tail = GameObject::Create("tail")->AddComponent<SpriteRenderer>();
  tail->sprite = engine::Sprite::Create(engine::Texture::Load("art/pet/tail"), {0, 0, 158, 242}, {0.2f, 0.1f}, 40);
  ASSERT_FALSE(tail->sprite->isPlaceholder());
  tail->transform()->localPosition = {0.5f, -1, 0};
  tail->transform()->localRotation = engine::Quaternion::Euler(0, 0, 30);
  tail->transform()->localScale = {0.8f, 1.2f, 1};
  tail->flipX = true;
  harness->Frames(1);
  auto renderer = engine::Renderer::CreateOffscreen(720, 1280);
  ASSERT_NE(renderer, nullptr);
  const engine::Picture shot = renderer->Capture(true);
  auto opaqueAt = [&](float x, float y) {
    return DrawnAlphaAt(*tail, camera->ScreenPointToRay({x, y, 0})) >= TapTarget::kOpaque;
  };
  int inside = 0, agree = 0, checked = 0;
  for (int y = 3; y < 1280; y += 6)
    for (int x = 3; x < 720; x += 6) {
      const float cx = x + 0.5f, cy = y + 0.5f;
      const bool opaque = opaqueAt(cx, cy);
      // Within two texels of the picture's edge (6 px at this size) the renderer's filtering and rounding
      // decide: left out. A picture turned, mirrored or placed wrong disagrees far from its edge.
      constexpr float kEdge = 6;
      if (opaqueAt(cx - kEdge, cy) != opaque || opaqueAt(cx + kEdge, cy) != opaque || opaqueAt(cx, cy - kEdge) != opaque ||
          opaqueAt(cx, cy + kEdge) != opaque)
        continue;
      const engine::Color c = shot.GetPixel(x, y);
      const bool painted = c.r + c.g + c.b < 2.9f;
      ++checked;
      inside += opaque;
      agree += painted == opaque;
    }
  EXPECT_GT(inside, 300);
  EXPECT_EQ(agree, checked) << checked - agree << " of " << checked << " points disagree";
  // Scaled to nothing, as a hidden sparkle is, it is drawn nowhere.
  tail->transform()->localScale = {0, 0, 0};
  EXPECT_EQ(DrawnAlphaAt(*tail, camera->ScreenPointToRay({360, 640, 0})), 0);
  EXPECT_EQ(DrawnAlphaAt(*tail, camera->ScreenPointToRay({410, 620, 0})), 0);
}

}  // namespace
