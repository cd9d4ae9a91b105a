#pragma once
// The talking-room controller: joins the recorder and the player into a cycle (listen, record while the
// player speaks, play the recording back as the pet, listen again) in every room while the recorder
// switch is on, and runs the recording room's entry, curtain and exit. One object in the main scene,
// reached as LevelManagerScript::audioRecorderScript.
#include <memory>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/ui/scrollbar.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "game/core/TalkingRoom.hpp"
#include "game/voice/AudioPlayer.hpp"
#include "game/voice/AudioRecorder.hpp"

namespace petnook {

class SceneManager : public TalkingRoom {
 public:
  SceneManager();

  AudioRecorder* recorder = nullptr;
  AudioPlayer* player = nullptr;
  engine::GameObject *buttonStart = nullptr, *buttonStop = nullptr;  // show whether listening is on
  engine::ui::Text *labelRecordingStateValue = nullptr, *labelPlaybackStateValue = nullptr;
  engine::ui::Scrollbar *scrollBarPitch = nullptr, *scrollBarFFT = nullptr;
  std::shared_ptr<engine::AudioMixer> mixerPlayer;  // "PitchShifter" and "FFTShifter"
  engine::Animator* animatorZavesa = nullptr;        // the recording room's curtain
  engine::GameObject* buttonHolder = nullptr;        // the recording room's buttons
  engine::AudioSource* audioPlayer = nullptr;        // the pet's voice source
  bool isRecorderStarted = false;

  // The voice source's pitch inside the recording room and in the rest of the house.
  static constexpr float kRecordingRoomPitch = 1.0f;
  static constexpr float kHousePitch = 1.1f;
  static constexpr float kStartListeningDelay = 1.0f;
  static constexpr float kLeaveRecordingRoomDelay = 1.25f;

  // ---- the house's calls ----
  void ClickButtonStartAnimator() override;
  void ClickButtonStop() override;
  void ActivatRecorderFromLivingroom() override;
  void CloseRecordingRoom() override;

  // ---- the optional mixer controls ----
  void UpdateScrollBarPitch(float s);
  void UpdateScrollBarFFT(float s);
  void UpdateToggleAudioMixer(bool on);

  // ---- steps ----
  void GoToLivingroom();
  void _ClickButtonStart();
  void StartRecording();
  void StopRecording();
  void Subscribe();
  void Unsubscribe();
  void OnRecordingEnd(const engine::AudioClipPtr& clip);
  void OnPlayingEnd(bool playedToEnd);

  const engine::AudioClipPtr& currentClip() const { return _currentClip; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::AudioClipPtr _currentClip;
  engine::ui::UiEvent<>::ListenerId recordingEndListener_ = 0, playbackEndListener_ = 0;
};

}  // namespace petnook
