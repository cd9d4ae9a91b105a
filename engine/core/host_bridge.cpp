/*
 * Connects the game with a replaceable host. Outgoing calls go straight to the installed bridge
 * and return its answer, while incoming messages are queued by Post and handed over by
 * DeliverPending, which finds the target object by name and calls the method on its components.
 * The bridge and the queue live in one shared State, which Reset empties.
 */
#include "engine/core/host_bridge.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {
struct State {
  std::unique_ptr<HostBridge> bridge;
  std::deque<HostMessage> pending;
};
State& st() {
  static State s;
  return s;
}
}  // namespace

bool HostBridge::CallWithPicture(std::string_view, const std::vector<uint8_t>&, std::string_view) { return false; }

bool HostBridge::OpenURL(std::string_view url) {
  Debug::Log("OpenURL " + std::string(url) + ": no browser here, nothing opened");
  return false;
}

void Host::Install(std::unique_ptr<HostBridge> bridge) { st().bridge = std::move(bridge); }

HostBridge& Host::Bridge() {
  // Falls back to the editor host on first use or after Reset, so there is always a bridge to
  // return. Install and Reset free the old one, so don't keep the reference across them.
  if (!st().bridge) st().bridge = std::make_unique<EditorHost>();
  return *st().bridge;
}

void Host::Post(HostMessage m) { st().pending.push_back(std::move(m)); }

void Host::DeliverPending() {
  auto& s = st();
  // Messages posted while delivering (a handler that calls the host) wait for the next frame.
  std::deque<HostMessage> now;
  now.swap(s.pending);
  for (auto& m : now) {
    // Looked up per message, so earlier handlers in the same batch can affect the result. Find
    // sees active objects only: a message for an inactive one is dropped as missing.
    GameObject* target = GameObject::Find(m.objectName);
    if (!target) {
      Debug::Log("Host message " + m.method + " for missing object " + m.objectName + " dropped");
      continue;
    }
    if (!target->SendMessage(m.method, MessageArg(m.text)))
      Debug::Log("Host message " + m.method + ": " + m.objectName + " has no such method");
  }
}

size_t Host::PendingCount() { return st().pending.size(); }

void Host::Reset() {
  st().pending.clear();
  st().bridge.reset();
}

// No host is there to ask; the game knows it runs in the development environment (IsEditor) and treats its
// permission questions as granted itself.
bool EditorHost::Call(std::string_view, std::string_view) { return false; }

bool RecordingHost::Call(std::string_view method, std::string_view arg) {
  // Recorded before the failure check, so a call that throws still shows up in `calls`.
  calls.push_back({std::string(method), std::string(arg), {}});
  // Runs before `failing` and `answers` are read, so the callback can still set the outcome of
  // this very call.
  if (onCall) onCall(calls.back());
  if (failing.count(method)) throw HostCallError("host call " + std::string(method) + " failed");
  auto it = answers.find(method);
  return it != answers.end() && it->second;
}

bool RecordingHost::CallWithPicture(std::string_view method, const std::vector<uint8_t>& png, std::string_view arg) {
  calls.push_back({std::string(method), std::string(arg), png});
  if (onCall) onCall(calls.back());
  if (failing.count(method)) throw HostCallError("host call " + std::string(method) + " failed");
  auto it = answers.find(method);
  return it != answers.end() && it->second;
}

bool RecordingHost::OpenURL(std::string_view url) {
  openedUrls.emplace_back(url);
  return true;
}

int RecordingHost::CountOf(std::string_view method) const {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](auto& c) { return c.method == method; }));
}

const RecordingHost::CallRecord* RecordingHost::Last(std::string_view method) const {
  // Searches from the newest record back. The pointer refers into `calls` and may dangle once
  // another call is recorded.
  for (auto it = calls.rbegin(); it != calls.rend(); ++it)
    if (it->method == method) return &*it;
  return nullptr;
}

}  // namespace engine
