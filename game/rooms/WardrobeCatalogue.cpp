/*
 * Parses the wardrobe's JSON into entry lists and matching pose lists, all or nothing. LoadFrom
 * walks the six arrays, readEntry checks one entry, and the small readers above it throw Refused
 * with the key path at the first fault. LoadFrom catches that, keeps the message for error() and
 * leaves the lists empty. Load goes through LoadFrom once and afterwards repeats the remembered
 * result, failure included, until Reset.
 */
#include "game/rooms/WardrobeCatalogue.hpp"

#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/core/resources.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/rooms/WardrobeLooks.hpp"

namespace petnook {
using json = nlohmann::json;

// The order must match the WardrobeCategory values, since LoadFrom casts the position here to a
// category.
const char* const WardrobeCatalogue::kKeys[kWardrobeCategories] = {"clothes", "hats", "fur", "glasses", "eyes",
                                                                   "outfits"};

namespace {
struct Refused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Key paths read like: Wardrobe: "hats" > 2 > "price"
struct Path {
  // The closing colon marks the root: key("hats") gives Wardrobe: "hats", and index(2) on that
  // gives Wardrobe: "hats" > 2. Each step returns a new Path, so one parent serves all its
  // entries.
  std::string text = "Wardrobe:";
  Path key(const std::string& k) const { return {text + (text.back() == ':' ? " \"" : " > \"") + k + "\""}; }
  Path index(size_t i) const { return {text + (text.back() == ':' ? " " : " > ") + std::to_string(i)}; }
};

[[noreturn]] void fail(const Path& p, const std::string& what) {
  throw Refused(p.text + (p.text.back() == ':' ? " " : ": ") + what);
}

const json& member(const json& obj, const std::string& k, const Path& at) {
  auto it = obj.find(k);
  if (it == obj.end()) fail(at.key(k), "missing");
  return *it;
}

int32_t integer(const json& obj, const char* k, const Path& at) {
  const json& v = member(obj, k, at);
  if (!v.is_number_integer()) fail(at.key(k), "expected an integer");
  const auto n = v.get<int64_t>();
  // Checked while still 64 bits wide: 3000000000 would turn negative when narrowed to int32_t.
  if (n < 0 || n > INT32_MAX) fail(at.key(k), "expected a whole number from 0");
  return static_cast<int32_t>(n);
}

std::string text(const json& obj, const char* k, const Path& at, bool required) {
  auto it = obj.find(k);
  if (it == obj.end()) {
    if (required) fail(at.key(k), "missing");
    return {};
  }
  if (!it->is_string()) fail(at.key(k), "expected a text");
  return it->get<std::string>();
}

std::vector<float> numbers(const json& obj, const char* k, const Path& at, size_t count) {
  auto it = obj.find(k);
  // Empty means the key is absent; otherwise exactly count numbers come back, so callers index the
  // result after an empty check alone.
  if (it == obj.end()) return {};
  if (!it->is_array() || it->size() != count) fail(at.key(k), "expected " + std::to_string(count) + " numbers");
  std::vector<float> out;
  for (size_t i = 0; i < count; ++i) {
    if (!(*it)[i].is_number()) fail(at.key(k).index(i), "expected a number");
    out.push_back((*it)[i].get<float>());
  }
  return out;
}

// Every picture an entry names must be one the game ships.
void needPicture(const std::string& art, const Path& at) {
  if (engine::Resources::FindFile("art/" + art + ".png").empty()) fail(at, "no picture art/" + art);
}

// A model: a named object with an optional picture, drawn around its pivot (0..1 from the bottom left).
engine::Template modelTemplate(const std::string& name, const std::string& picture, engine::Vector2 pivot) {
  // Captured by value, because the template is called after the strings read from the file are
  // gone. Each call builds a fresh object.
  return [=](engine::Transform* parent) {
    auto* go = engine::GameObject::Create(name, parent);
    if (!picture.empty()) {
      auto* sr = go->AddComponent<engine::SpriteRenderer>();
      sr->sprite = wardrobe_looks::PictureWithPivot(picture, pivot);
    }
    return go;
  };
}

TextureAsset readEntry(WardrobeCategory c, const json& e, const Path& at, WardrobePose& pose) {
  if (!e.is_object()) fail(at, "expected an object");
  TextureAsset a;
  a.Name = text(e, "name", at, true);
  if (a.Name.empty()) fail(at.key("name"), "expected a name");
  a.lvlRequired = integer(e, "lvlRequired", at);
  a.price = integer(e, "price", at);
  a.gems = integer(e, "gems", at);
  a.altPrice = integer(e, "altPrice", at);
  a.texture = text(e, "texture", at, false);
  // A missing texture2 repeats the first picture, while an explicit empty one stays empty and
  // gives the second eye its default pupil.
  a.texture2 = e.contains("texture2") ? text(e, "texture2", at, false) : a.texture;
  for (const auto& [key, art] : {std::pair{"texture", a.texture}, std::pair{"texture2", a.texture2}})
    if (!art.empty()) needPicture(wardrobe_looks::CheckedPicture(c, art), at.key(key));
  if (e.contains("model")) {
    const Path mp = at.key("model");
    const json& m = e["model"];
    if (!m.is_object()) fail(mp, "expected an object");
    const std::string name = text(m, "name", mp, true);
    const std::string picture = text(m, "picture", mp, false);
    if (!picture.empty()) needPicture(picture, mp.key("picture"));
    const std::vector<float> pv = numbers(m, "pivot", mp, 2);
    a.model = modelTemplate(name, picture, pv.empty() ? engine::Vector2{0.5f, 0.5f} : engine::Vector2{pv[0], pv[1]});
  } else if (wardrobe_looks::HasModels(c)) {
    fail(at.key("model"), "missing");
  }
  const std::vector<float> p = numbers(e, "pose", at, 4);
  // The four numbers are x, y, degrees and scale; without them the caller's default pose of no
  // offset, no turn and scale 1 stands.
  if (!p.empty()) pose = {{p[0], p[1]}, p[2], p[3]};
  return a;
}
}  // namespace

bool WardrobeCatalogue::Load() {
  if (tried_) return loaded_;
  auto t = engine::Resources::LoadText("Wardrobe");
  if (!t) {
    tried_ = true;
    error_ = "Wardrobe: the wardrobe's data file is missing";
    engine::Debug::Log(error_);
    return false;
  }
  return LoadFrom(*t);
}

bool WardrobeCatalogue::LoadFrom(const std::string& source) {
  tried_ = true;
  loaded_ = false;
  error_.clear();
  WardrobeLists lists;
  std::array<std::vector<WardrobePose>, kWardrobeCategories> poses;
  try {
    // With exceptions off the parser reports broken text as a discarded value, which must be
    // tested before anything is looked up in it.
    const json doc = json::parse(source, nullptr, false);
    const Path root;
    if (doc.is_discarded()) fail(root, "not valid JSON");
    if (!doc.is_object()) fail(root, "expected an object");
    // One set serves all six lists, so a hat and a suit cannot share a name either.
    std::set<std::string> names;
    for (int c = 0; c < kWardrobeCategories; ++c) {
      const json& arr = member(doc, kKeys[c], root);
      const Path cp = root.key(kKeys[c]);
      if (!arr.is_array() || arr.empty()) fail(cp, "expected a list of entries");
      for (size_t i = 0; i < arr.size(); ++i) {
        WardrobePose pose;
        lists[c].push_back(readEntry(static_cast<WardrobeCategory>(c), arr[i], cp.index(i), pose));
        // The name is the owned flag's key: two entries of one name would be bought together.
        if (!names.insert(lists[c].back().Name).second) fail(cp.index(i).key("name"), "used twice");
        // Pushed even when the entry gives no pose, so that pose i always belongs to entry i.
        poses[c].push_back(pose);
      }
    }
  } catch (const Refused& e) {
    error_ = e.what();
    engine::Debug::Log(error_);
    // An earlier successful load is dropped too, so the lists do not disagree with loaded().
    lists_ = {};
    poses_ = {};
    return false;
  }
  lists_ = std::move(lists);
  poses_ = std::move(poses);
  loaded_ = true;
  return true;
}

void WardrobeCatalogue::Reset() {
  // Lists and List hand out references into these, so pointers to entries must not be held across
  // a reset.
  lists_ = {};
  poses_ = {};
  loaded_ = tried_ = false;
  error_.clear();
}
static engine::ResetOnRestart reset("WardrobeCatalogue", WardrobeCatalogue::Reset);

}  // namespace petnook
