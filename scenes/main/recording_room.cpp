/*
 * Builds the objects that listen to the player and repeat the words in a changed voice, and then
 * the recording room around them. The sound part is made first and works in the other rooms too;
 * the curtain, the on-air sign, the sound waves and the voice menu follow only if the room has a
 * holder. SceneManager is the hub: the recorder, the player, the mixer and the room's pictures are
 * stored in its fields. The voice menu works on the same audio source that repeats in the house,
 * so both share one voice setting.
 */
#include "scenes/main/recording_room.hpp"

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/voice_effects.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/scrollbar.hpp"
#include "engine/ui/toggle.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/uikit/ui_build.hpp"
#include "game/voice/AudioPlayer.hpp"
#include "game/voice/AudioRecorder.hpp"
#include "game/voice/AudioRecorderUIScript.hpp"
#include "game/voice/CurtainSound.hpp"
#include "game/voice/ListeningWaves.hpp"
#include "game/voice/SceneManager.hpp"
#include "scenes/main/house_rooms.hpp"

namespace petnook::recording {
namespace {
using namespace build;
using engine::GameObject;

// The voice the pet repeats with in the house until the player picks one in the recording room: a small,
// round baby voice, a little quicker and higher than the player's.
constexpr const char* kHouseVoice = "Baby";

// Drawing orders among the room's pictures (the pet stands at 3, the microphone at 2).
constexpr float kWavesOrder = 2.5f;
// Above the pet and the microphone, because the closed curtain has to cover both.
constexpr float kCurtainOrder = 10;

// The six voices, in the menu's order: the button's name, its picture and its operation.
struct Voice {
  const char* button;
  const char* picture;
  // Pointers to members let one loop fill the menu's separately named button and mixer fields.
  engine::ui::Button* AudioRecorderUIScript::*field;
  engine::AudioMixerGroup* AudioRecorderUIScript::*group;
  void (AudioRecorderUIScript::*choose)();
  // Has to match the name of a group in the mixer, as it is looked up by text.
  const char* groupName;
};
// The order here is the order from left to right on screen.
constexpr Voice kVoices[] = {
    {"normalButton", "art/voice/voice_normal", &AudioRecorderUIScript::normalButton, &AudioRecorderUIScript::normalMixer,
     &AudioRecorderUIScript::SetNormalVoice, "Normal"},
    {"alienButton", "art/voice/voice_alien", &AudioRecorderUIScript::alienButton, &AudioRecorderUIScript::alienMixer,
     &AudioRecorderUIScript::SetAlienVoice, "Alien"},
    {"babyButton", "art/voice/voice_baby", &AudioRecorderUIScript::babyButton, &AudioRecorderUIScript::babyMixer,
     &AudioRecorderUIScript::SetBabyVoice, "Baby"},
    {"heliumButton", "art/voice/voice_helium", &AudioRecorderUIScript::heliumButton, &AudioRecorderUIScript::heliumMixer,
     &AudioRecorderUIScript::SetHeliumVoice, "Helium"},
    {"horrorButton", "art/voice/voice_horror", &AudioRecorderUIScript::horrorButton, &AudioRecorderUIScript::horrorMixer,
     &AudioRecorderUIScript::SetHorrorVoice, "Horror"},
    {"roboticButton", "art/voice/voice_robotic", &AudioRecorderUIScript::roboticButton,
     &AudioRecorderUIScript::roboticMixer, &AudioRecorderUIScript::SetRoboticVoice, "Robotic"},
};

// The position is local to the parent and in world units, so callers convert reference pixels with
// house::ToWorld first. The order sets only the sorting; any depth has to come in with the
// position.
GameObject* worldPicture(GameObject* parent, const std::string& name, const std::string& sprite, engine::Vector3 at,
                         float order) {
  auto* go = GameObject::Create(name, parent->transform());
  go->transform()->localPosition = at;
  auto* sr = go->AddComponent<engine::SpriteRenderer>();
  sr->sprite = engine::Sprite::Load(sprite);
  sr->sortingOrder = house::SortingFor(order);
  return go;
}

// The curtain: two velvet halves and the drape above them, played by the curtain's own animator.
engine::Animator* buildCurtain(GameObject* holder) {
  auto* curtain = GameObject::Create("zavesa", holder->transform());
  // The depth sits on the shared parent, here -0.1, so the halves and the drape keep a depth of 0
  // and move together.
  curtain->transform()->localPosition = {0, 0, -0.01f * kCurtainOrder};
  worldPicture(curtain, "curtainLeft", "art/voice/curtain_left", {-1.6f, 0, 0}, kCurtainOrder);
  worldPicture(curtain, "curtainRight", "art/voice/curtain_right", {1.6f, 0, 0}, kCurtainOrder);
  // The middle of the 720-wide screen, near its top. Only x and y are used, since the parent
  // already carries the depth. The extra half step of order draws the drape over the two halves.
  auto top = house::ToWorld(360, 24);
  worldPicture(curtain, "valance", "art/voice/valance", {top.x, top.y, 0}, kCurtainOrder + 0.5f);
  curtain->AddComponent<CurtainSound>()->swish = engine::AudioClip::Load("sounds/recording/curtainSwish");
  auto* animator = curtain->AddComponent<engine::Animator>("animators/recording_curtain");
  return animator;
}

// Needs the menu's buttonHolder set and the room's mixer already made. Everything goes under that
// holder, the back button included, so hiding it hides all the controls at once.
void buildMenu(SceneManager& room, AudioRecorderUIScript& menu) {
  GameObject* buttons = menu.buttonHolder;
  Sliced(buttons, "voicePanel", "art/ui/panel", {12, 1088, 696, 184}, 56, 56, 56, 56);
  // Made before the buttons so that it is drawn behind them. At 136 square around a button of 104
  // by 112, it shows 16 at each side and 12 above and below once centred. The position given here
  // is only a start.
  auto* ring = Image(buttons, "chosenVoice", "art/voice/chosen_ring", {0, 0, 136, 136});
  ring->raycastTarget = false;
  menu.chosenGlow = ring->gameObject();
  for (size_t i = 0; i < std::size(kVoices); ++i) {
    const Voice& v = kVoices[i];
    // The left edges run from 22 in steps of 114 to 592, so the sixth button ends at 696, inside
    // the panel's right edge at 708. A seventh would start at 706 and leave the screen.
    auto* b = Button(buttons, v.button, v.picture, {22 + static_cast<float>(i) * 114, 1116, 104, 112},
                     [&menu, choose = v.choose] {
                       (menu.*choose)();
                       menu.PlayClickAudio();
                     });
    menu.*(v.field) = b;
    // Without a mixer the voice buttons are still built, and the menu's group fields are left
    // untouched.
    if (room.mixerPlayer) menu.*(v.group) = room.mixerPlayer->FindGroup(v.groupName);
  }
  Button(buttons, "CloseRecordingRoom", "art/ui/button_back", {20, 24, 96, 104}, [&room] { room.CloseRecordingRoom(); });
}

// Returns the bar without a listener, which each caller adds. The handle is a square as high as
// the bar.
engine::ui::Scrollbar* devBar(GameObject* parent, const std::string& name, Box box) {
  auto* frame = Image(parent, name, "art/ui/bar_frame", box);
  auto* bar = frame->gameObject()->AddComponent<engine::ui::Scrollbar>();
  auto* handle = Image(frame->gameObject(), "Handle", "art/ui/button_gold_round", {0, 0, box.h, box.h});
  bar->handleRect = handle->rectTransform();
  bar->size = 0.12f;
  return bar;
}

// The developer's view of the recorder: its state, whether the pet plays, and the voice mixer's master
// pitch shifter (a switch frees the two bars; off, they rest at no shift).
void buildDevControls(GameObject* parent, SceneManager& room) {
  auto* panel = ColorPanel(parent, "voiceDevPanel", engine::Color(1, 1, 1, 0.85f), {140, 140, 440, 250});
  Label(panel->gameObject(), "RecordingStateCaption", "Recorder", {12, 8, 200, 40}, 26, kInk, engine::TextAnchor::MiddleLeft);
  // "Stop" here and "False" below are only the texts shown until the room writes the real state
  // into these labels.
  room.labelRecordingStateValue =
      Label(panel->gameObject(), "labelRecordingStateValue", "Stop", {220, 8, 200, 40}, 26, kInk, engine::TextAnchor::MiddleLeft, true);
  Label(panel->gameObject(), "PlaybackStateCaption", "Playing", {12, 52, 200, 40}, 26, kInk, engine::TextAnchor::MiddleLeft);
  room.labelPlaybackStateValue =
      Label(panel->gameObject(), "labelPlaybackStateValue", "False", {220, 52, 200, 40}, 26, kInk, engine::TextAnchor::MiddleLeft, true);
  room.scrollBarPitch = devBar(panel->gameObject(), "scrollBarPitch", {12, 104, 320, 48});
  room.scrollBarPitch->onValueChanged.AddListener([&room](float s) { room.UpdateScrollBarPitch(s); });
  room.scrollBarFFT = devBar(panel->gameObject(), "scrollBarFFT", {12, 170, 320, 48});
  room.scrollBarFFT->onValueChanged.AddListener([&room](float s) { room.UpdateScrollBarFFT(s); });
  auto* box = Image(panel->gameObject(), "toggleAudioMixer", "art/ui/button_grey_round", {360, 120, 64, 72});
  auto* toggle = box->gameObject()->AddComponent<engine::ui::Toggle>();
  auto* check = Image(box->gameObject(), "Check", "art/ui/icon_check", {8, 6, 48, 48});
  check->raycastTarget = false;
  toggle->graphic = check;
  toggle->onValueChanged.AddListener([&room](bool on) { room.UpdateToggleAudioMixer(on); });
  // Setting the switch silently does not run its listener, so the next line calls the handler
  // itself to put the bars into the matching off state. That call comes last because both bars
  // must be in the room's fields by then.
  toggle->SetIsOnWithoutNotify(false);
  room.UpdateToggleAudioMixer(false);
}
}  // namespace

// The recorder room's holder and its sign pictures should be built before this runs, since they
// are looked up here and left out when not found.
void BuildTalkingRoom(LevelManagerScript& l, bool devControls) {
  auto* root = GameObject::Create("sceneManagaerRef");
  l.sceneManagaerRef = root;
  auto* room = root->AddComponent<SceneManager>();
  // Comes first because the house voice below and the menu's voices are all found in this mixer by
  // name.
  room->mixerPlayer = engine::VoiceEffects::CreateMixer();

  // The live capture plays into the loudness measurement only.
  auto* listening = GameObject::Create("AudioRecorder", root->transform());
  // Muted so that players do not hear themselves live, which the microphone could also pick up
  // again.
  listening->AddComponent<engine::AudioSource>()->mute = true;
  room->recorder = listening->AddComponent<AudioRecorder>();

  // The repeated voice has a source of its own, so muting the capture does not silence the pet.
  auto* voiceObject = GameObject::Create("AudioPlayer", root->transform());
  auto* voice = voiceObject->AddComponent<engine::AudioSource>();
  // Two settings shape the house voice together: the pitch of the source and the effects of the
  // mixer group it plays through.
  voice->pitch = SceneManager::kHousePitch;
  voice->outputAudioMixerGroup = room->mixerPlayer->FindGroup(kHouseVoice);
  room->player = voiceObject->AddComponent<AudioPlayer>();
  room->audioPlayer = voice;

  // Without a holder the function ends here, and the curtain, sign and button holder of the room
  // and the player's menu reference are not set. Code that uses them has to allow for that.
  GameObject* holder = l.recorderRoomHolder;
  if (!holder) return;  // no room pictures: the pet still listens and repeats in the other rooms
  room->animatorZavesa = buildCurtain(holder);
  // The on-air sign lights while the pet listens.
  if (auto* off = holder->transform()->Find("rec_onair_off")) room->buttonStart = off->gameObject();
  // The lit picture is stored as buttonStop and the dark one as buttonStart. Only the lit one is
  // hidden, so the sign starts dark.
  if (auto* on = holder->transform()->Find("rec_onair_on")) {
    room->buttonStop = on->gameObject();
    room->buttonStop->SetActive(false);
  }
  // Beside the microphone's head, clear of the gathered curtain.
  auto wavesAt = house::ToWorld(580, 632, -0.01f * kWavesOrder);
  auto* waves = worldPicture(holder, "soundWave", "art/rooms/recording/sound_wave", wavesAt, kWavesOrder);
  waves->transform()->localScale = {0.7f, 0.7f, 1};
  auto* pulse = waves->AddComponent<ListeningWaves>();
  pulse->recorder = room->recorder;
  pulse->player = room->player;
  pulse->waves = waves->GetComponent<engine::SpriteRenderer>();
  // Only the renderer is switched off, not the object, so the ListeningWaves component on it stays
  // active and can bring the picture back.
  pulse->waves->SetEnabled(false);

  auto* canvas = Canvas("recordingRoomCanvas");
  // As a child of the holder, the canvas appears and disappears with the room. The false keeps its
  // local placement instead of recalculating it to hold the world position.
  canvas->transform()->SetParent(holder->transform(), false);
  auto* menuObject = Fill(canvas, "recordingRoomMenu");
  auto* menu = menuObject->AddComponent<AudioRecorderUIScript>();
  // A separate child, so the buttons can be hidden while the menu object stays active. The
  // developer panel hangs on the menu object and is not hidden with them.
  menu->buttonHolder = Fill(menuObject, "buttonHolder");
  // The same source that speaks in the house, so a voice picked here is also heard in the other
  // rooms.
  menu->audioPlayer = voice;
  room->buttonHolder = menu->buttonHolder;
  room->player->audioUIScript = menu;
  buildMenu(*room, *menu);
  if (devControls) buildDevControls(menuObject, *room);
}

}  // namespace petnook::recording
