#pragma once
// Scenes: a registry of builders by build index and name, and the loaded scenes with their root objects.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  Scene(int buildIndex, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  int buildIndex() const { return buildIndex_; }
  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }
  void MarkLoaded(bool loaded) { loaded_ = loaded; }  // engine side
  int rootCount() const { return static_cast<int>(roots_.size()); }
  GameObject* GetRoot(int i) const { return roots_.at(static_cast<size_t>(i)).get(); }
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class GameObject;
  friend class Transform;
  friend class SceneManager;
  friend class Lifecycle;
  friend void DontDestroyOnLoad(GameObject*);
  int buildIndex_;
  std::string name_;
  bool loaded_ = false;    // awake and part of the running game
  std::vector<std::unique_ptr<GameObject>> roots_;
};

using SceneBuilder = std::function<void(Scene&)>;

// A scene load in the background: progress climbs to 0.9 and holds there until activation is allowed.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;
  // Work on the built scene before it may be activated, a step each frame until it answers true (its
  // pictures decoded and on the GPU, so that its first frames don't stall); progress holds at 0.9 meanwhile.
  std::function<bool(Scene&)> prepare;
  // Work once the scene is active, before its first frame is shown: a step at the end of each frame, the
  // frame of its activation first, until it answers true (what its first frames switched on, got ready
  // to draw while the picture before stays on screen). The load is done meanwhile.
  std::function<bool()> prepareShown;

 private:
  friend class SceneManager;
  float progress_ = 0;
  bool done_ = false;
  bool built_ = false;
  bool prepared_ = false;
  bool additive_ = false;
  int buildIndex_ = -1;
  std::unique_ptr<Scene> scene_;
};

class SceneManager {
 public:
  static void Register(int buildIndex, std::string name, SceneBuilder builder);
  static bool IsRegistered(int buildIndex);
  static std::vector<int> RegisteredBuildIndices();  // ascending
  static int BuildIndexOf(std::string_view name);  // -1 if unknown
  static void ClearRegistry();

  // Replacing loads take effect at the end of the frame; the current scenes are unloaded then.
  static void LoadScene(int buildIndex);
  static void LoadScene(std::string_view name);
  static void LoadSceneAdditive(int buildIndex);
  static void LoadSceneAdditive(std::string_view name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, bool additive = false);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, bool additive = false);
  static void UnloadScene(int buildIndex);
  static void UnloadScene(std::string_view name);

  static Scene* GetActiveScene();
  static void SetActiveScene(Scene* s);
  static int sceneCount();           // loaded scenes, not counting the one for survivors
  static Scene* GetSceneAt(int i);
  static Scene* GetSceneByName(std::string_view name);
  static Scene* GetSceneByBuildIndex(int buildIndex);
  static Scene* PersistentScene();   // holds objects marked to survive scene changes
  // Every loaded scene including the persistent one, in load order.
  static std::vector<Scene*> LoadedScenes();
  // The scene whose builder is running, if any; new root objects go there.
  static Scene* SceneUnderConstruction();

  // Engine side.
  static void ProcessPendingLoads();  // end of frame
  static void UnloadAll(bool includePersistent);
  static void Reset();
};

}  // namespace engine
