#include "game/core/JsonParserScript.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/core/SceneId.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/host_bridge.hpp"
#include "engine/core/log.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/core/resources.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/scene_preparation.hpp"
#include "game/uikit/UiBits.hpp"

namespace petnook {
using engine::Debug;
using json = nlohmann::json;

const JsonParserScript::ListKey JsonParserScript::kListKeys[kListCount] = {
    {"living-room", "console"}, {"living-room", "carpet"}, {"living-room", "wall"},   {"living-room", "chair"},
    {"living-room", "treeAsset"}, {"kitchen", "fridge"},   {"kitchen", "table"},     {"kitchen", "wallassets"},
    {"wc", "wall"},             {"wc", "tub"},             {"wc", "carpet"},         {"bed-room", "wall"},
    {"bed-room", "lamp"},       {"bed-room", "bed"},       {"bed-room", "bedSheets"},
};

namespace {
// Key paths read like: Items: "kitchen" > "table" > 2 > "price"
struct Path {
  std::string text = "Items:";
  Path key(const std::string& k) const { return {text + (text.back() == ':' ? " \"" : " > \"") + k + "\""}; }
  Path index(size_t i) const { return {text + (text.back() == ':' ? " " : " > ") + std::to_string(i)}; }
};

[[noreturn]] void fail(const Path& p, const std::string& what) { throw CatalogueError(p.text + ": " + what); }

const json& member(const json& obj, const std::string& k, const Path& at) {
  if (!obj.is_object()) fail(at, "expected an object");
  auto it = obj.find(k);
  if (it == obj.end()) fail(at.key(k), "missing");
  return *it;
}

int32_t integer(const json& v, const Path& at) {
  if (!v.is_number_integer()) fail(at, "expected an integer");
  const auto n = v.get<int64_t>();
  if (n < INT32_MIN || n > INT32_MAX) fail(at, "expected a 32-bit integer");
  return static_cast<int32_t>(n);
}

int32_t intMember(const json& obj, const char* k, const Path& at) { return integer(member(obj, k, at), at.key(k)); }

// Prices, unlock levels and bonuses below zero would pay the player for buying or take coins at a level-up.
int32_t atLeast(int32_t n, int32_t least, const Path& at) {
  if (n < least) fail(at, "expected at least " + std::to_string(least) + ", found " + std::to_string(n));
  return n;
}
int32_t notNegativeMember(const json& obj, const char* k, const Path& at) {
  return atLeast(intMember(obj, k, at), 0, at.key(k));
}

// Row 0 holds the place of level 0, row 1 is the starting level, and the row after the last playable level
// is looked up as its next: a table of fewer rows has no level to play.
constexpr size_t kFewestLevelRows = 3;
}  // namespace

JsonParserScript::JsonParserScript() {
  ExposeWithArg("nastaviContinueIzAS", [this](const engine::MessageArg& a) { nastaviContinueIzAS(a.asString()); });
  Expose("OpenScene", [this] { OpenScene(); });
}

void JsonParserScript::Awake() {
  if (!engine::SettingsStore::HasKey("FloatNotif")) engine::SettingsStore::SetString("FloatNotif", "false");
  try {
    ParseData();
  } catch (const CatalogueError& e) {
    catalogueError = e.what();
    Debug::Log(catalogueError);
  }
}

void JsonParserScript::Start() {
  engine::DontDestroyOnLoad(gameObject());
  if (!imageFill) return;
  ui::SetFill(imageFill.get(), 0);
  ui::SetText(percentDisplay.get(), "0%");
  // A broken catalogue would fail later in a table lookup; the game stops here and says why.
  if (!catalogueError.empty()) {
    ui::SetText(catalogueErrorLabel.get(), "The game's data is damaged and it cannot start.\n\n" + catalogueError);
    ui::SetActive(catalogueErrorLabel.get(), true);
    // The card it is written on.
    if (catalogueErrorLabel && catalogueErrorLabel->transform()->parent())
      catalogueErrorLabel->transform()->parent()->gameObject()->SetActive(true);
    ui::HideParentOf(imageFill.get());
    ui::SetActive(percentDisplay.get(), false);
    return;
  }
  if (!engine::Host::IsEditor()) LoadAsync = true;
  else if (!LoadAsync) return;
  if (gameAlreadyStarted) return;
  gameAlreadyStarted = true;
  StartSequence(LoadMainScene());
}

void JsonParserScript::ParseData() {
  if (dataParsed) return;
  auto text = engine::Resources::LoadText("Items");
  if (!text) throw CatalogueError("Items: the catalogue resource is missing");
  ParseDataFrom(*text);
}

void JsonParserScript::ParseDataFrom(const std::string& text) {
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) throw CatalogueError("Items: not valid JSON");
  _data = std::move(doc);
  for (int i = 0; i < kListCount; ++i) lists_[i] = GetItems(kListKeys[i].room, kListKeys[i].category);
  levels = GetLevels("Levels");
  dataParsed = true;
}

std::vector<Item> JsonParserScript::GetItems(const std::string& room, const std::string& category) {
  const Path root;
  const json& r = member(_data, room, root);
  const Path rp = root.key(room);
  const json& arr = member(r, category, rp);
  const Path cp = rp.key(category);
  if (!arr.is_array()) fail(cp, "expected an array");
  std::vector<Item> out;
  out.reserve(arr.size());
  for (size_t i = 0; i < arr.size(); ++i) {
    const Path ip = cp.index(i);
    const json& e = arr[i];
    const json& title = member(e, "title", ip);
    if (!title.is_string()) fail(ip.key("title"), "expected a string");
    Item it;
    it.name = title.get<std::string>();
    it.levelUnlock = notNegativeMember(e, "levelUnlock", ip);
    it.price = notNegativeMember(e, "price", ip);
    it.gems = notNegativeMember(e, "gems", ip);
    it.altPrice = notNegativeMember(e, "altPrice", ip);
    out.push_back(std::move(it));
  }
  return out;
}

std::vector<Level> JsonParserScript::GetLevels(const std::string& key) {
  const Path root;
  const json& rows = member(_data, key, root);
  const Path kp = root.key(key);
  if (!rows.is_array()) fail(kp, "expected an array");
  if (rows.size() < kFewestLevelRows)
    fail(kp, "expected at least " + std::to_string(kFewestLevelRows) +
                 " rows (level 0, the starting level and the one after the last playable level), found " +
                 std::to_string(rows.size()));
  std::vector<Level> out;
  for (size_t i = 0; i < rows.size(); ++i) {
    const Path rp = kp.index(i);
    const json& row = rows[i];
    if (!row.is_array() || row.size() < 4) fail(rp, "expected an array of four integers");
    const Level level{integer(row[0], rp.index(0)), integer(row[1], rp.index(1)), integer(row[2], rp.index(2)),
                      integer(row[3], rp.index(3))};
    // A level-up makes the reached row's number the current level: it must be the row's own.
    if (level.level != static_cast<int32_t>(i))
      fail(rp.index(0), "expected the row's own number " + std::to_string(i) + ", found " + std::to_string(level.level));
    // Row 0 only holds a place; from the starting level on, each level needs experience to reach.
    if (i > 0) atLeast(level.xpRequired, 1, rp.index(1));
    atLeast(level.coinBonus, 0, rp.index(2));
    atLeast(level.gemBonus, 0, rp.index(3));
    out.push_back(level);
  }
  return out;
}

Level JsonParserScript::GetNextLevelRequirementsData(int level) {
  if (level < 0 || static_cast<size_t>(level) >= levels.size())
    throw CatalogueError("Items: \"Levels\" > " + std::to_string(level) + ": the level table has no such row");
  return levels[static_cast<size_t>(level)];
}

engine::Sequence JsonParserScript::LoadMainScene() {
  asyncLoad = engine::SceneManager::LoadSceneAsync(Index(SceneId::Main));
  asyncLoad->allowSceneActivation = false;
  // While the host is asked to continue, the house's first pictures get ready: its first frame doesn't stall.
  // The room it opens in and that room's buttons are switched on only once it starts; the other rooms wait
  // for their first visit. What its start shows besides (the pet's eye colour, a prompt) gets ready behind
  // the loading screen before the house is first drawn.
  const bool bedroom = LevelManagerScript::OpensInBedroom();
  asyncLoad->prepare = engine::ui::PrepareShownPictures(
      0.010, {bedroom ? "bedroomHolder" : "livingroomHolder", bedroom ? "bedroomMenu" : "livingRoomMenu",
              bedroom ? "darknessObj" : ""});
  asyncLoad->prepareShown = engine::ui::PrepareFirstFrame();
  bool firstFrame = true;
  for (;;) {
    if (!firstFrame && !sceneActivated) {
      sceneActivated = true;
      ui::SetActive(percentDisplay.get(), false);
      ui::HideParentOf(imageFill.get());
      if (engine::Host::IsEditor()) asyncLoad->allowSceneActivation = true;
      else engine::Host::Call("prikaziContinue", "");
    }
    firstFrame = false;
    if (asyncLoad->isDone()) {
      Debug::Log("DONE LOAD ASYNC " + std::to_string(asyncLoad->progress()));
      co_return;
    }
    const float shown = asyncLoad->progress() / 0.9f;
    ui::SetFill(imageFill.get(), shown);
    ui::SetText(percentDisplay.get(), std::to_string(static_cast<int>(std::ceil(shown * 100.0f))) + "%");
    co_await engine::NextFrame{};
  }
}

void JsonParserScript::nastaviContinueIzAS(const std::string&) {
  Debug::Log("nastaviContinueIzAS");
  Invoke("OpenScene", 0.15f);
}

void JsonParserScript::OpenScene() {
  Debug::Log("predji na dr scenu");
  if (asyncLoad) asyncLoad->allowSceneActivation = true;
}

void JsonParserScript::Reset() {
  _data = json();
  dataParsed = gameAlreadyStarted = false;
  levels.clear();
  for (auto& l : lists_) l.clear();
  catalogueError.clear();
}
static engine::ResetOnRestart reset("JsonParserScript", JsonParserScript::Reset);

}  // namespace petnook
