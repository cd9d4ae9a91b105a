#include "game/voice/SceneManager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "game/core/AnimBits.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/rooms/AssetManagerScript.hpp"
#include "game/uikit/UiBits.hpp"
#include "game/voice/AudioRecorderUIScript.hpp"

namespace petnook {
namespace {
// The mixer controls' ranges: the pitch shifter's ratio and its window.
constexpr float kPitchMin = 0.5f, kPitchMax = 2.0f;
constexpr float kFftMin = 256.0f, kFftMax = 4096.0f;
// Where the bars rest when the controls are switched off: no shift, a window of 2048.
constexpr float kPitchRest = (1.0f - kPitchMin) / (kPitchMax - kPitchMin);
constexpr float kFftRest = (2048.0f - kFftMin) / (kFftMax - kFftMin);

// The pet's sounds come back after listening, unless the player has switched effects off.
void unmuteEffects() {
  if (AudioManager::Instance && AudioManager::Instance->effectsAsrc)
    AudioManager::Instance->effectsAsrc->mute = !AudioManager::Instance->effectsEnabled;
}
}  // namespace

SceneManager::SceneManager() {
  Expose("ClickButtonStartAnimator", [this] { ClickButtonStartAnimator(); });
  Expose("ClickButtonStop", [this] { ClickButtonStop(); });
  Expose("ActivatRecorderFromLivingroom", [this] { ActivatRecorderFromLivingroom(); });
  Expose("CloseRecordingRoom", [this] { CloseRecordingRoom(); });
  Expose("GoToLivingroom", [this] { GoToLivingroom(); });
  Expose("_ClickButtonStart", [this] { _ClickButtonStart(); });
}

void SceneManager::Awake() { AudioRecorderUIScript::isInRecordingRoom = false; }

void SceneManager::Start() {
  if (!mixerPlayer) return;
  float value = 0;
  if (scrollBarPitch && mixerPlayer->GetFloat("PitchShifter", value))
    scrollBarPitch->SetValue(engine::Mathf::InverseLerp(kPitchMin, kPitchMax, value));
  if (scrollBarFFT && mixerPlayer->GetFloat("FFTShifter", value))
    scrollBarFFT->SetValue(engine::Mathf::InverseLerp(kFftMin, kFftMax, value));
}

void SceneManager::Update() {
  if (labelRecordingStateValue && recorder) ui::SetText(labelRecordingStateValue, RecordingStateName(recorder->State()));
  if (labelPlaybackStateValue && player) ui::SetText(labelPlaybackStateValue, player->isPlaying() ? "True" : "False");
}

void SceneManager::OnDestroy() {
  Unsubscribe();
  if (LevelManagerScript::audioRecorderScript == this) LevelManagerScript::audioRecorderScript = nullptr;
}

// ---------------------------------------------------------------- listening

void SceneManager::ClickButtonStartAnimator() {
  // Behind the recording room's closing curtain the pet's idles would open the microphone again and light
  // the on-air sign, only for the room change to stop it.
  if (IsInvoking("GoToLivingroom")) return;
  if (LevelManagerScript::isRecordingEnabled && !isRecorderStarted) _ClickButtonStart();
}

void SceneManager::_ClickButtonStart() {
  ui::SetActive(buttonStart, false);
  ui::SetActive(buttonStop, true);
  // Listening that is already on goes on: a new capture run would lose what the player is saying, and
  // during a playback the pet would hear itself (its playback's end starts listening again).
  const bool busy = recorder && (recorder->State() == RecordingState::Sleep || recorder->State() == RecordingState::Record);
  if (!(isRecorderStarted && (busy || (player && player->isPlaying())))) StartRecording();
  isRecorderStarted = true;
}

void SceneManager::StartRecording() {
  Subscribe();
  if (recorder) recorder->StartRecording();
}

void SceneManager::StopRecording() {
  Unsubscribe();
  if (recorder) recorder->StopRecording();
  if (player) player->StopPlaying();
  engine::Debug::Log("Stopping");
}

void SceneManager::Subscribe() {
  Unsubscribe();  // once each, however often listening starts
  if (recorder)
    recordingEndListener_ = recorder->OnRecordingEnd.AddListener([this](engine::AudioClipPtr clip) { OnRecordingEnd(clip); });
  if (player) playbackEndListener_ = player->OnPlaybackEnd.AddListener([this](bool b) { OnPlayingEnd(b); });
}

void SceneManager::Unsubscribe() {
  if (recorder && recordingEndListener_) recorder->OnRecordingEnd.RemoveListener(recordingEndListener_);
  if (player && playbackEndListener_) player->OnPlaybackEnd.RemoveListener(playbackEndListener_);
  recordingEndListener_ = playbackEndListener_ = 0;
}

void SceneManager::OnRecordingEnd(const engine::AudioClipPtr& clip) {
  if (player) {
    player->StartPlaying(clip);
    _currentClip = clip;
  } else {
    _currentClip = clip;
    OnPlayingEnd(false);
  }
}

void SceneManager::OnPlayingEnd(bool playedToEnd) {
  _currentClip.reset();
  if (playedToEnd && recorder) recorder->StartRecording();
}

void SceneManager::ClickButtonStop() {
  if (!LevelManagerScript::isRecordingEnabled || !isRecorderStarted) return;
  engine::Animator* pet = LevelManagerScript::characterAnimator;
  anim::SetLayerWeight(pet, 1, 0);
  // A fade of the listening layer may still be running and raise its weight again: its state goes back
  // to the empty one, so nothing of the listening pose can show.
  anim::Play(pet, "iddle", 1, 0);
  if (AssetManagerScript::Instance && ui::IsShown(AssetManagerScript::Instance->adaptLookPanel))
    anim::Play(pet, "IddlePresvlacenje", 0, 0);
  else if (anim::IsName(pet, 0, "StateWhenListening"))
    anim::Play(pet, "ChooseRightState", 0, 0);
  ui::SetActive(buttonStart, true);
  ui::SetActive(buttonStop, false);
  StopRecording();
  unmuteEffects();
  isRecorderStarted = false;
}

// ---------------------------------------------------------------- the recording room

void SceneManager::ActivatRecorderFromLivingroom() {
  if (audioPlayer) audioPlayer->pitch = kRecordingRoomPitch;
  // The studio listens with the pet's sounds on: a house listening that muted them ends here.
  unmuteEffects();
  Invoke("_ClickButtonStart", kStartListeningDelay);
  AudioRecorderUIScript::isInRecordingRoom = true;
}

void SceneManager::CloseRecordingRoom() {
  if (IsInvoking("GoToLivingroom")) return;  // already on its way out
  CancelInvoke("_ClickButtonStart");
  ui::SetActive(buttonHolder, false);
  if (audioPlayer) audioPlayer->pitch = kHousePitch;
  Invoke("GoToLivingroom", kLeaveRecordingRoomDelay);
  if (animatorZavesa) animatorZavesa->Play("Close", 0, 0);
  unmuteEffects();
  if (AudioManager::Instance) AudioManager::Instance->PlayClickSound();
  ui::SetActive(buttonStart, true);
  ui::SetActive(buttonStop, false);
  StopRecording();
  isRecorderStarted = false;
}

void SceneManager::GoToLivingroom() {
  if (LevelManagerScript::Instance) LevelManagerScript::Instance->GoToLivingRoom();
  AudioRecorderUIScript::isInRecordingRoom = false;
}

// ---------------------------------------------------------------- mixer controls

void SceneManager::UpdateScrollBarPitch(float) {
  if (mixerPlayer && scrollBarPitch)
    mixerPlayer->SetFloat("PitchShifter", kPitchMin + (kPitchMax - kPitchMin) * scrollBarPitch->value());
}

void SceneManager::UpdateScrollBarFFT(float) {
  if (mixerPlayer && scrollBarFFT) mixerPlayer->SetFloat("FFTShifter", kFftMin + (kFftMax - kFftMin) * scrollBarFFT->value());
}

void SceneManager::UpdateToggleAudioMixer(bool on) {
  if (scrollBarPitch) {
    scrollBarPitch->interactable = on;
    if (!on) scrollBarPitch->SetValue(kPitchRest);
  }
  if (scrollBarFFT) {
    scrollBarFFT->interactable = on;
    if (!on) scrollBarFFT->SetValue(kFftRest);
  }
}

}  // namespace petnook
