#pragma once
// The bridge to the host activity that shows ads, forwards analytics, asks for permissions and saves
// pictures. The game calls named methods with one text argument (some answer true/false at once);
// the host answers later with messages (receiving object name, method, one text) that are queued and
// delivered on the game thread at the start of a frame.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct HostMessage {
  std::string objectName;
  std::string method;
  std::string text;
};

// Thrown by a host whose call failed; callers that don't catch it stop at that point.
struct HostCallError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class HostBridge {
 public:
  virtual ~HostBridge() = default;
  // The immediate answer of methods that have one; false for the others.
  virtual bool Call(std::string_view method, std::string_view arg) = 0;
  // A method that takes a picture besides its text (saving to the gallery): the PNG's bytes, which a
  // phone's host turns into its own bitmap. True when the host took it; a host without pictures takes none.
  virtual bool CallWithPicture(std::string_view method, const std::vector<uint8_t>& png, std::string_view arg);
  // The system browser with this address; false when nothing was opened. A host without a browser (the
  // development environment, tests) logs the address instead, so such a run never starts one.
  virtual bool OpenURL(std::string_view url);
  // The development environment: no call reaches a host, permission queries answer granted.
  virtual bool IsEditor() const { return false; }
  // Called once a frame before messages are delivered (a host with overlays advances them here).
  virtual void Tick(float /*unscaledDelta*/) {}
  // True while the host shows something over the game that takes the pointer (an ad, a dialog).
  virtual bool CoversGame() const { return false; }
  // The back key while the host covers the game goes to the host (closing an ad, declining a dialog).
  virtual void OnBackKey() {}
};

class Host {
 public:
  static void Install(std::unique_ptr<HostBridge> bridge);
  static HostBridge& Bridge();
  static bool Call(std::string_view method, std::string_view arg = "") { return Bridge().Call(method, arg); }
  static bool CallWithPicture(std::string_view method, const std::vector<uint8_t>& png, std::string_view arg) {
    return Bridge().CallWithPicture(method, png, arg);
  }
  static bool IsEditor() { return Bridge().IsEditor(); }

  // Any host (or test) posts answers here; they reach the game at the start of the next frame.
  static void Post(HostMessage m);
  // Engine side: finds each message's object by name and calls the method on its components.
  static void DeliverPending();
  static size_t PendingCount();
  static void Reset();
};

// No host: nothing is called. Game code asks IsEditor() and treats permissions as granted there.
class EditorHost : public HostBridge {
 public:
  bool Call(std::string_view method, std::string_view arg) override;
  bool IsEditor() const override { return true; }
};

// Records every call for tests; answers from a table; a test delivers later answers through Host::Post.
class RecordingHost : public HostBridge {
 public:
  struct CallRecord {
    std::string method;
    std::string arg;
    std::vector<uint8_t> picture;  // CallWithPicture's bytes
  };
  bool Call(std::string_view method, std::string_view arg) override;
  // Recorded like a call; `answers` gives the result.
  bool CallWithPicture(std::string_view method, const std::vector<uint8_t>& png, std::string_view arg) override;
  bool OpenURL(std::string_view url) override;
  std::vector<CallRecord> calls;
  std::vector<std::string> openedUrls;
  std::map<std::string, bool, std::less<>> answers;  // immediate answers by method
  std::set<std::string, std::less<>> failing;        // methods whose call throws HostCallError
  int CountOf(std::string_view method) const;
  const CallRecord* Last(std::string_view method) const;
  // Called for every call after it is recorded: lets a test answer like a host would.
  std::function<void(const CallRecord&)> onCall;
};

}  // namespace engine
