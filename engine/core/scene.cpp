/*
 * Queues scene loads and unloads as they are requested and carries them out together in
 * ProcessPendingLoads, so that a request doesn't tear down the scene whose code is still running.
 * A load has two steps: build runs the registered builder, and activate puts the result into the
 * loaded list and wakes it. A background load takes these steps in separate calls, with optional
 * preparation in between. All functions share one State, in which the persistent scene is kept
 * apart from the loaded list so that replacing loads leave it alone.
 */
#include "engine/core/scene.hpp"

#include <algorithm>
#include <map>

#include "engine/core/game_object.hpp"
#include "engine/core/lifecycle.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {
struct Entry {
  std::string name;
  SceneBuilder builder;
};
struct PendingLoad {
  int buildIndex;
  bool additive;
};
// The unique_ptrs own the scenes; `active` and `underConstruction` only point at them, so whoever
// frees a scene has to put these pointers right as well.
struct State {
  std::map<int, Entry> registry;
  std::vector<std::unique_ptr<Scene>> loaded;
  std::unique_ptr<Scene> persistent;
  Scene* active = nullptr;
  Scene* underConstruction = nullptr;
  std::vector<PendingLoad> pending;
  std::vector<int> pendingUnloads;
  std::vector<std::shared_ptr<AsyncOperation>> async;
  std::vector<std::function<bool()>> preparingShown;  // of activated background loads
};
State& st() {
  static State s;
  return s;
}

// The index must still be registered when this runs, as the lookup isn't checked again after the
// request. The scene comes back built but neither loaded nor awake; activate does that.
std::unique_ptr<Scene> build(int buildIndex) {
  auto& s = st();
  auto it = s.registry.find(buildIndex);
  auto scene = std::make_unique<Scene>(buildIndex, it->second.name);
  // The previous value is put back on both ways out, so that after a builder throws, new root
  // objects don't go to a scene that is already freed.
  Scene* prev = s.underConstruction;
  s.underConstruction = scene.get();
  try {
    it->second.builder(*scene);
  } catch (...) {
    s.underConstruction = prev;
    throw;
  }
  s.underConstruction = prev;
  return scene;
}

// Both loops read the root count afresh, because the components' own code runs in them and may
// change the list of roots.
void unloadScene(Scene* scene) {
  // Roots go last-first so that objects built later (and depending on earlier ones) go first. Every root
  // hears OnDisable before any is freed: a component ending its work there (paying what a wash earned,
  // say) may still reach objects of a root that went before it.
  for (int i = scene->rootCount() - 1; i >= 0; --i)
    if (i < scene->rootCount()) Lifecycle::DisableTreeNow(scene->GetRoot(i));
  while (scene->rootCount() > 0) Lifecycle::DestroyTreeNow(scene->GetRoot(scene->rootCount() - 1));
  scene->MarkLoaded(false);
}

// The scene stays in the loaded list while its objects are torn down, so their code can still find
// it by name or index. If it was the active one, the scene loaded longest takes over, or none.
void removeLoaded(Scene* scene) {
  auto& s = st();
  unloadScene(scene);
  auto f = std::find_if(s.loaded.begin(), s.loaded.end(), [&](auto& u) { return u.get() == scene; });
  if (f != s.loaded.end()) s.loaded.erase(f);
  if (s.active == scene) s.active = s.loaded.empty() ? nullptr : s.loaded.front().get();
}

// A replacing load empties the loaded list first, newest scene first. The new scene is listed, and
// active if it replaces the others, before WakeScene, so that waking components already see it
// there.
void activate(std::unique_ptr<Scene> scene, bool additive) {
  auto& s = st();
  if (!additive) {
    while (!s.loaded.empty()) removeLoaded(s.loaded.back().get());
  }
  Scene* raw = scene.get();
  raw->MarkLoaded(true);
  s.loaded.push_back(std::move(scene));
  if (!additive || !s.active) s.active = raw;
  Lifecycle::WakeScene(raw);
}

bool known(int buildIndex, const char* what) {
  if (st().registry.count(buildIndex)) return true;
  Debug::Log(std::string(what) + ": no scene with build index " + std::to_string(buildIndex));
  return false;
}
}  // namespace

Scene::Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

// Registering an index again replaces its name and builder; scenes already built from it stay as
// they are.
void SceneManager::Register(int buildIndex, std::string name, SceneBuilder builder) {
  st().registry[buildIndex] = Entry{std::move(name), std::move(builder)};
}

bool SceneManager::IsRegistered(int buildIndex) { return st().registry.count(buildIndex) > 0; }

std::vector<int> SceneManager::RegisteredBuildIndices() {
  std::vector<int> out;
  for (const auto& entry : st().registry) out.push_back(entry.first);
  return out;
}

// When two entries share a name, the lowest index wins, since the map is walked in ascending
// order.
int SceneManager::BuildIndexOf(std::string_view name) {
  for (auto& [i, e] : st().registry)
    if (e.name == name) return i;
  return -1;
}

void SceneManager::ClearRegistry() { st().registry.clear(); }

void SceneManager::LoadScene(int buildIndex) {
  if (known(buildIndex, "LoadScene")) st().pending.push_back({buildIndex, false});
}
void SceneManager::LoadScene(std::string_view name) {
  int i = BuildIndexOf(name);
  if (i < 0) Debug::Log("LoadScene: no scene named " + std::string(name));
  else LoadScene(i);
}
void SceneManager::LoadSceneAdditive(int buildIndex) {
  if (known(buildIndex, "LoadSceneAdditive")) st().pending.push_back({buildIndex, true});
}
void SceneManager::LoadSceneAdditive(std::string_view name) {
  int i = BuildIndexOf(name);
  if (i < 0) Debug::Log("LoadSceneAdditive: no scene named " + std::string(name));
  else LoadSceneAdditive(i);
}

// An unknown index still gives an operation, already done but with progress 0, so callers needn't
// test for null.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, bool additive) {
  auto op = std::make_shared<AsyncOperation>();
  op->buildIndex_ = buildIndex;
  op->additive_ = additive;
  if (!known(buildIndex, "LoadSceneAsync")) {
    op->done_ = true;
    return op;
  }
  st().async.push_back(op);
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, bool additive) {
  return LoadSceneAsync(BuildIndexOf(name), additive);
}

// The index is looked up only when the queue is processed, and ignored if no such scene is loaded
// then. If the same scene was loaded twice, one request removes the copy loaded first.
void SceneManager::UnloadScene(int buildIndex) { st().pendingUnloads.push_back(buildIndex); }
void SceneManager::UnloadScene(std::string_view name) {
  int i = BuildIndexOf(name);
  if (i >= 0) UnloadScene(i);
}

Scene* SceneManager::GetActiveScene() { return st().active; }
void SceneManager::SetActiveScene(Scene* s) {
  if (s && s->isLoaded()) st().active = s;
}
int SceneManager::sceneCount() { return static_cast<int>(st().loaded.size()); }
Scene* SceneManager::GetSceneAt(int i) { return st().loaded.at(static_cast<size_t>(i)).get(); }
Scene* SceneManager::GetSceneByName(std::string_view name) {
  for (auto& s : st().loaded)
    if (s->name() == name) return s.get();
  return nullptr;
}
Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
  for (auto& s : st().loaded)
    if (s->buildIndex() == buildIndex) return s.get();
  return nullptr;
}

// Made on first use, and again after UnloadAll(true). It isn't in the loaded list, so sceneCount
// and the lookups by name or index pass it over.
Scene* SceneManager::PersistentScene() {
  auto& s = st();
  if (!s.persistent) {
    s.persistent = std::make_unique<Scene>(-1, "DontDestroyOnLoad");
    s.persistent->MarkLoaded(true);
  }
  return s.persistent.get();
}

std::vector<Scene*> SceneManager::LoadedScenes() {
  std::vector<Scene*> out;
  for (auto& s : st().loaded) out.push_back(s.get());
  out.push_back(PersistentScene());
  return out;
}

Scene* SceneManager::SceneUnderConstruction() { return st().underConstruction; }

void SceneManager::ProcessPendingLoads() {
  auto& s = st();
  // Unloads first, then direct loads in request order, then background loads.
  auto unloads = std::move(s.pendingUnloads);
  // Requests made by code that runs below land in the emptied list and wait for the next call.
  s.pendingUnloads.clear();
  for (int i : unloads)
    if (Scene* sc = GetSceneByBuildIndex(i)) removeLoaded(sc);

  auto loads = std::move(s.pending);
  s.pending.clear();
  // Each scene is built while the old ones are still loaded, and only then are those unloaded.
  // Requests for 1, then 2 additive, then 3 build and wake all three, but only 3 remains.
  for (auto& p : loads) activate(build(p.buildIndex), p.additive);

  // Runs before the loop below, so that a step added there isn't called twice in one frame.
  std::erase_if(s.preparingShown, [](auto& step) { return step(); });
  // A copy, because builders and waking components may start further background loads, which would
  // upset a loop over the list itself.
  auto async = s.async;
  for (auto& op : async) {
    if (!op->built_) {
      op->scene_ = build(op->buildIndex_);
      op->built_ = true;
      op->progress_ = 0.9f;
      continue;  // activation can happen at the earliest one frame later
    }
    // Preparation goes on even while activation is not allowed, so the scene can be ready by the
    // time it is.
    if (!op->prepared_) op->prepared_ = !op->prepare || op->prepare(*op->scene_);
    if (op->prepared_ && op->allowSceneActivation) {
      activate(std::move(op->scene_), op->additive_);
      op->progress_ = 1.0f;
      op->done_ = true;
      if (op->prepareShown && !op->prepareShown()) s.preparingShown.push_back(std::move(op->prepareShown));
    }
  }
  std::erase_if(s.async, [](auto& op) { return op->done_; });
}

void SceneManager::UnloadAll(bool includePersistent) {
  auto& s = st();
  while (!s.loaded.empty()) removeLoaded(s.loaded.back().get());
  // Cleared after the scenes are gone, so that requests made during their teardown are dropped
  // too.
  s.async.clear();
  s.preparingShown.clear();
  s.pending.clear();
  s.pendingUnloads.clear();
  if (includePersistent && s.persistent) {
    unloadScene(s.persistent.get());
    s.persistent.reset();
  }
}

// The registry is kept; ClearRegistry empties that.
void SceneManager::Reset() {
  UnloadAll(true);
  st().active = nullptr;
  st().underConstruction = nullptr;
}

}  // namespace engine
