// A backend whose "durable" copy is a map that outlives the backend object, looked up by name,
// so a test can drop the store and open it again as if the process had restarted.
#include <map>
#include <mutex>

#include "engine/store/settings_store.hpp"

namespace engine {
namespace {

struct DurableMap {
  std::mutex mutex;
  std::map<std::string, StoreValue> values;
};

struct Registry {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<DurableMap>> byName;
};

Registry& registry() {
  static Registry r;
  return r;
}

class MemoryBackend final : public StoreBackend {
 public:
  MemoryBackend(std::string name, std::shared_ptr<DurableMap> durable)
      : name_(std::move(name)), durable_(std::move(durable)) {}

  std::vector<std::pair<std::string, StoreValue>> LoadAll() override {
    std::lock_guard lock(durable_->mutex);
    return {durable_->values.begin(), durable_->values.end()};
  }

  bool Commit(bool clearFirst, const std::vector<std::pair<std::string, StoreValue>>& changed,
              const std::vector<std::string>& deleted) override {
    std::lock_guard lock(durable_->mutex);
    if (clearFirst) durable_->values.clear();
    for (const auto& key : deleted) durable_->values.erase(key);
    for (const auto& [key, value] : changed) durable_->values.insert_or_assign(key, value);
    return true;
  }

  std::string Describe() const override { return "memory store \"" + name_ + "\""; }

 private:
  std::string name_;
  std::shared_ptr<DurableMap> durable_;
};

}  // namespace

std::unique_ptr<StoreBackend> OpenMemoryBackend(const std::string& name) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  auto& durable = r.byName[name];
  if (!durable) durable = std::make_shared<DurableMap>();
  return std::make_unique<MemoryBackend>(name, durable);
}

// Backends still open keep their own copy alive; only later opens start empty.
void ClearMemoryBackends() {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  r.byName.clear();
}

}  // namespace engine
