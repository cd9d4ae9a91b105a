/*
 * Sends ad and analytics requests to the host by method name and keeps the host's answers in two
 * static flags. Requests go through CallHost, which drops them in the editor. Answers come back
 * later as messages to the object named kReceiverName, whose AdManagerReceiver passes the text on
 * to the static handlers. EnsureReceiver has to run before an answer is expected, because it
 * creates that object.
 */
#include "game/shell/AdManager.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/game_object.hpp"
#include "engine/core/host_bridge.hpp"
#include "engine/core/log.hpp"
#include "engine/core/process_reset.hpp"

namespace petnook {

void AdManager::CallHost(const char* method, const std::string& arg) {
  // In the development environment no host call is made.
  if (engine::Host::IsEditor()) return;
  engine::Host::Call(method, arg);
}

// The host takes one string with each call, so requests without data pass an empty one.
void AdManager::ShowBanner() { CallHost("ShowBanner", ""); }
void AdManager::HideBanner() { CallHost("HideBanner", ""); }
void AdManager::ShowInterstitial() { CallHost("Veskor_Reklame", ""); }
void AdManager::ShowFirstStartInterstitial() { CallHost("Veskor_Reklame", ""); }
void AdManager::CheckIfVideoAvailable() { CallHost("ImaLiVideoReward", ""); }

void AdManager::ShowRewardVideo() {
  // The flags are cleared before the call, so an answer that arrives during it is not overwritten,
  // and an earlier video's result cannot count for this one.
  isVideoAvailable = false;
  didFinishWatchingVideo = false;
  CallHost("ShowRewardVide0", "");
}

void AdManager::FlurrySingle(const std::string& event) { CallHost("callFlurry_single", event); }
void AdManager::FlurryStackedEvent(const std::string& name, const std::string& event) {
  // The two texts travel as one argument: "level" and "3" become "level***3".
  CallHost("callFlurry", name + "***" + event);
}

namespace {
std::string lowered(std::string t) {
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return t;
}
// Anything but "true" counts as no, so a garbled answer never offers or pays for a video; it is logged as
// the host's error.
bool videoAnswer(const char* message, const std::string& text) {
  const std::string t = lowered(text);
  if (t != "true" && t != "false")
    engine::Debug::Log(std::string("The host answered ") + message + " with \"" + text + "\", not True or False");
  return t == "true";
}
}  // namespace

bool AdManager::ParseAnswer(const std::string& text) { return lowered(text) == "true"; }

void AdManager::IzAS_statusRewardVideo(const std::string& text) {
  isVideoAvailable = videoAnswer("IzAS_statusRewardVideo", text);
}
void AdManager::IzAS_OdgledaoVideo(const std::string& text) {
  didFinishWatchingVideo = videoAnswer("IzAS_OdgledaoVideo", text);
}

void AdManager::EnsureReceiver() {
  // An inactive receiver counts as present too, so repeated calls do not create a second object of
  // the same name.
  if (engine::GameObject::FindIncludingInactive(kReceiverName)) return;
  auto* go = engine::GameObject::Create(kReceiverName);
  engine::DontDestroyOnLoad(go);
  go->AddComponent<AdManagerReceiver>();
}

// The flags are static and outlive scenes, so a restart has to clear them explicitly.
void AdManager::Reset() { isVideoAvailable = didFinishWatchingVideo = false; }
static engine::ResetOnRestart reset("AdManager", AdManager::Reset);

AdManagerReceiver::AdManagerReceiver() {
  ExposeWithArg("IzAS_statusRewardVideo", [](const engine::MessageArg& a) { AdManager::IzAS_statusRewardVideo(a.asString()); });
  ExposeWithArg("IzAS_OdgledaoVideo", [](const engine::MessageArg& a) { AdManager::IzAS_OdgledaoVideo(a.asString()); });
}

}  // namespace petnook
