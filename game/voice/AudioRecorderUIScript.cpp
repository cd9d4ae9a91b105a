/*
 * Switches the voice effect on the pet's audio source and keeps the six buttons in step with it.
 * The voice setters all end in Apply, which locks the chosen button, frees the others, moves the
 * glow ring, routes the source and remembers the choice. OnStartPlaying locks the row without
 * touching that memory, so OnStopPlaying can rebuild the same look from it. The constructor
 * exposes the click handlers by name.
 */
#include "game/voice/AudioRecorderUIScript.hpp"

#include "engine/core/process_reset.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/AudioManager.hpp"
#include "game/uikit/UiBits.hpp"

namespace petnook {
namespace {
// A locked voice is dimmed; the chosen one, locked because it is already on, keeps its colours.
constexpr engine::Color kLockedLook{0.78f, 0.78f, 0.78f, 0.5f};

// The ring goes right before the button among their siblings (drawn behind it), centred on it.
void glowBehind(engine::GameObject* glow, engine::ui::Button* button) {
  if (!glow || !button) return;
  auto* ring = engine::ui::RectTransform::Of(glow);
  auto* face = engine::ui::RectTransform::Of(button->gameObject());
  if (!ring || !face) return;
  // Moved to the button's parent first: the copied anchors and the sibling indices below mean the
  // same for both objects only under one parent.
  glow->transform()->SetParent(button->transform()->parent(), false);
  ring->anchorMin = face->anchorMin;
  ring->anchorMax = face->anchorMax;
  ring->pivot = face->pivot;
  // Shifts the ring by half the size difference when the pivot is off centre. With pivot.x 0, a
  // face 100 wide and a ring 140 wide, the shift is 0.5 * (100 - 140) = -20, so the ring sticks
  // out 20 on either side. A centred pivot needs no shift.
  ring->anchoredPosition = face->anchoredPosition + engine::Vector2{(0.5f - face->pivot.x) * (face->sizeDelta.x - ring->sizeDelta.x),
                                                                    (0.5f - face->pivot.y) * (face->sizeDelta.y - ring->sizeDelta.y)};
  engine::Transform* parent = button->transform()->parent();
  int ringAt = 0, faceAt = 0;
  for (int i = 0; i < parent->childCount(); ++i) {
    if (parent->GetChild(i) == glow->transform()) ringAt = i;
    if (parent->GetChild(i) == button->transform()) faceAt = i;
  }
  // The index counts without the ring itself: taken out from before the button, the button moves up one.
  glow->transform()->SetSiblingIndex(ringAt < faceAt ? faceAt - 1 : faceAt);
}

// The flag is static and outlives the menu object, so a restart has to clear it.
engine::ResetOnRestart resetFlag("AudioRecorderUIScript", [] { AudioRecorderUIScript::isInRecordingRoom = false; });
}  // namespace

AudioRecorderUIScript::AudioRecorderUIScript() {
  Expose("SetNormalVoice", &AudioRecorderUIScript::SetNormalVoice);
  Expose("SetAlienVoice", &AudioRecorderUIScript::SetAlienVoice);
  Expose("SetBabyVoice", &AudioRecorderUIScript::SetBabyVoice);
  Expose("SetHeliumVoice", &AudioRecorderUIScript::SetHeliumVoice);
  Expose("SetHorrorVoice", &AudioRecorderUIScript::SetHorrorVoice);
  Expose("SetRoboticVoice", &AudioRecorderUIScript::SetRoboticVoice);
  Expose("PlayClickAudio", &AudioRecorderUIScript::PlayClickAudio);
}

// The order must match Modifiers, as must that of groups(): Apply uses the enum value as the
// index, so Alien = 1 picks alienButton and alienMixer.
std::array<engine::ui::Button*, 6> AudioRecorderUIScript::buttons() const {
  return {normalButton, alienButton, babyButton, heliumButton, horrorButton, roboticButton};
}

std::array<engine::AudioMixerGroup*, 6> AudioRecorderUIScript::groups() const {
  return {normalMixer, alienMixer, babyMixer, heliumMixer, horrorMixer, roboticMixer};
}

void AudioRecorderUIScript::Apply(Modifiers m) {
  const auto all = buttons();
  const size_t chosen = static_cast<size_t>(m);
  for (size_t i = 0; i < all.size(); ++i) {
    if (!all[i]) continue;
    ui::SetInteractable(all[i], i != chosen);
    all[i]->colors.disabledColor = i == chosen ? engine::Color::white() : kLockedLook;
  }
  glowBehind(chosenGlow, all[chosen]);
  if (audioPlayer) audioPlayer->outputAudioMixerGroup = groups()[chosen];
  lastModifierBeforePlayback = m;
}

void AudioRecorderUIScript::SetNormalVoice() { Apply(Modifiers::Normal); }
void AudioRecorderUIScript::SetAlienVoice() { Apply(Modifiers::Alien); }
void AudioRecorderUIScript::SetBabyVoice() { Apply(Modifiers::Baby); }
void AudioRecorderUIScript::SetHeliumVoice() { Apply(Modifiers::Helium); }
void AudioRecorderUIScript::SetHorrorVoice() { Apply(Modifiers::Horror); }
void AudioRecorderUIScript::SetRoboticVoice() { Apply(Modifiers::Robotic); }

void AudioRecorderUIScript::OnStartPlaying() {
  for (auto* b : buttons()) {
    if (!b) continue;
    ui::SetInteractable(b, false);
    b->colors.disabledColor = kLockedLook;
  }
}

void AudioRecorderUIScript::OnStopPlaying() { Apply(lastModifierBeforePlayback); }

void AudioRecorderUIScript::PlayClickAudio() {
  if (AudioManager::Instance) AudioManager::Instance->PlayClickSound();
}

void AudioRecorderUIScript::OnEnable() {
  SetNormalVoice();
  ui::SetActive(buttonHolder, true);
}

}  // namespace petnook
