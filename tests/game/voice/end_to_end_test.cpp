// The feature players come for, end to end through the petnook executable: a spoken sentence with quiet
// before and after goes into the microphone, and the pet says it back through the chosen voice, starting
// within a second of the moment the quiet rule ends the recording. Headless with --mic / --audio-out and
// the runner's `mic`; in a window with SDL's disk driver as both microphone and speakers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/audio/voice_effects.hpp"
#include "engine/audio/wav_file.hpp"
#include "engine/store/settings_store.hpp"
#include "game/voice/SceneManager.hpp"
#include "tests/game/voice/game_process.hpp"
#include "tests/support/audio_test_util.hpp"

using namespace petnook;
using petnook::testing::GameProcess;
namespace fs = std::filesystem;

namespace {
constexpr int kRate = 44100;
constexpr double kFrame = 1.0 / 60.0;
const char* const kSentence = "Hello kitty, do you want to play with me today?";

const std::vector<float>& Sentence() {
  static const std::vector<float> s = audio_test::Speak(kSentence, kRate);
  return s;
}

// Quiet (a soft room, -60 dBFS) for `lead` seconds, then the sentence; the microphone is silent after it.
std::vector<float> SaidAfter(double lead) {
  std::vector<float> x = audio_test::RoomNoise(lead, -60, kRate);
  std::vector<float> voice = Sentence();
  audio_test::SetActiveRmsDb(voice, -20);
  x.insert(x.end(), voice.begin(), voice.end());
  return x;
}

// RMS of 20 ms windows.
std::vector<double> Envelope(const std::vector<float>& x, size_t from, size_t to, double windowSeconds) {
  std::vector<double> e;
  const double w = windowSeconds * kRate;
  for (double at = static_cast<double>(from); at + w <= static_cast<double>(std::min(to, x.size())); at += w) {
    double s = 0;
    const size_t a = static_cast<size_t>(at), n = static_cast<size_t>(w);
    for (size_t k = 0; k < n; ++k) s += static_cast<double>(x[a + k]) * x[a + k];
    e.push_back(std::sqrt(s / static_cast<double>(n)));
  }
  return e;
}

double Correlation(const std::vector<double>& a, const std::vector<double>& b, int lag) {
  double ma = 0, mb = 0;
  int n = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    const long j = static_cast<long>(i) + lag;
    if (j < 0 || j >= static_cast<long>(b.size())) continue;
    ma += a[i];
    mb += b[static_cast<size_t>(j)];
    ++n;
  }
  if (n < 20) return 0;
  ma /= n;
  mb /= n;
  double sab = 0, saa = 0, sbb = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    const long j = static_cast<long>(i) + lag;
    if (j < 0 || j >= static_cast<long>(b.size())) continue;
    const double da = a[i] - ma, db = b[static_cast<size_t>(j)] - mb;
    sab += da * db;
    saa += da * da;
    sbb += db * db;
  }
  return sab / std::sqrt(saa * sbb + 1e-30);
}

// What the test hears of the pet: where its voice starts in the output, and whether it is the sentence
// through the expected voice.
struct Heard {
  double onsetSeconds = -1;
  double envelopeMatch = 0;  // best correlation of the loudness contours
  double pitchRatio = 0;     // median fundamental of the voice over the sentence's
};

// `output`: the mono mix; the pet's repeat is looked for from `from` seconds on. `rate` is the voice
// source's playback rate (the house plays it 10 % quicker).
Heard Listen(const std::vector<float>& output, double from, float rate) {
  Heard h;
  std::vector<float> rest(output.begin() + std::min(output.size(), static_cast<size_t>(from * kRate)), output.end());
  const long onset = audio_test::FirstLoud(rest, kRate, 0.01f);
  if (onset < 0) return h;
  h.onsetSeconds = from + static_cast<double>(onset) / kRate;
  const long end = audio_test::LastLoud(rest, kRate, 0.01f);
  std::vector<float> voice(rest.begin() + onset, rest.begin() + end);
  const std::vector<float>& said = Sentence();
  // The contour of the sentence, sped up by the rate, against the voice's: the same words in the same rhythm.
  const auto e1 = Envelope(said, static_cast<size_t>(audio_test::FirstLoud(said, kRate, 0.01f)), said.size(), 0.02 * rate);
  const auto e2 = Envelope(voice, 0, voice.size(), 0.02);
  for (int lag = -15; lag <= 15; ++lag) h.envelopeMatch = std::max(h.envelopeMatch, Correlation(e1, e2, lag));
  const double before = audio_test::MedianF0(said, kRate, 60, 900, -35);
  const double after = audio_test::MedianF0(voice, kRate, 60, 900, -35);
  if (before > 0) h.pitchRatio = after / before;
  return h;
}

// The pet's repeat as heard: within a second of the recording's end, the sentence's contour, the voice's pitch.
void ExpectRepeat(const char* where, const Heard& h, double ended, double minMatch, double pitch, double earliest) {
  std::printf("%s: recording ended %.2f s, voice from %.2f s (%.0f ms later), contour match %.2f, pitch x%.2f\n", where,
              ended, h.onsetSeconds, (h.onsetSeconds - ended) * 1000, h.envelopeMatch, h.pitchRatio);
  EXPECT_GE(h.onsetSeconds, ended - earliest);
  EXPECT_LT(h.onsetSeconds - ended, 1.0) << "the pet answers within a second";
  EXPECT_GT(h.envelopeMatch, minMatch) << "the same sentence";
  EXPECT_NEAR(h.pitchRatio, pitch, 0.12 * pitch) << "the voice moved as its effect says";
}

class EndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    if (Sentence().empty()) GTEST_SKIP() << "espeak-ng or sox missing";
    dir = audio_test::TempDir("voice-e2e");
    store = dir + "/store.db";
    // A player who switched music and effects off, so that only the pet's voice is heard, and who allowed
    // the microphone earlier (the host remembers it beside the store).
    engine::SettingsStore::Open(engine::OpenSqliteBackend(store));
    engine::SettingsStore::SetInt("musicOn", 1);
    engine::SettingsStore::SetInt("effectsOn", 1);
    engine::SettingsStore::Save();
    engine::SettingsStore::Close();
    std::ofstream(store + ".permissions") << "audio=1\n";
  }
  void TearDown() override {
    if (!dir.empty()) fs::remove_all(dir);
  }
  std::string WriteWav(const std::string& name, const std::vector<float>& mono) {
    engine::WavData w;
    w.channels = 1;
    w.sampleRate = kRate;
    w.samples = mono;
    const std::string path = dir + "/" + name;
    EXPECT_TRUE(engine::WriteWav(path, w));
    return path;
  }
  static std::vector<float> Mono(const engine::WavData& w) {
    std::vector<float> m(static_cast<size_t>(w.frames()));
    for (int f = 0; f < w.frames(); ++f) m[static_cast<size_t>(f)] = w.samples[static_cast<size_t>(f * w.channels)];
    return m;
  }

  // The runner driven a frame at a time: state after each frame, until `done` holds or `maxSeconds` pass.
  struct Frame {
    double at;  // seconds of the run
    nlohmann::json state;
  };
  std::vector<Frame> RunFrames(GameProcess& game, double& runSeconds, double maxSeconds,
                               const std::function<bool(const nlohmann::json&)>& done) {
    std::vector<Frame> frames;
    for (double t = 0; t < maxSeconds; t += kFrame) {
      game.Send("frames 1");
      game.Send("state");
      runSeconds += kFrame;
      auto line = game.ReadOut();
      if (!line) break;
      frames.push_back({runSeconds, nlohmann::json::parse(*line)});
      if (done(frames.back().state)) break;
    }
    return frames;
  }
  // Frames until the pet has said it back (its voice played and stopped).
  std::vector<Frame> RunUntilRepeated(GameProcess& game, double& runSeconds) {
    bool played = false;
    return RunFrames(game, runSeconds, 20, [&](const nlohmann::json& s) {
      played = played || s["voicePlaying"].get<bool>();
      return played && !s["voicePlaying"].get<bool>();
    });
  }
  // The run time of the first frame after which the recorder left Record: the quiet rule ended it.
  static double RecordingEnded(const std::vector<Frame>& frames) {
    for (size_t i = 1; i < frames.size(); ++i)
      if (frames[i - 1].state["recorder"] == "Record" && frames[i].state["recorder"] != "Record") return frames[i].at;
    return -1;
  }

  std::string dir, store;
};

TEST_F(EndToEnd, HeadlessInTheLivingRoomThePetRepeatsInTheHousesVoice) {
  const std::string said = WriteWav("said.wav", SaidAfter(0.3));
  const std::string out = dir + "/out.wav";
  GameProcess game({"--headless", "--store", store, "--seed", "5", "--audio-out", out, "--script", "-"});
  ASSERT_TRUE(game.started());
  double run = 0;
  game.Send("wait 3");
  run += 3;
  // Once the pet listens by itself, the player speaks.
  auto before = RunFrames(game, run, 20, [](const nlohmann::json& s) { return s["recorder"] == "Sleep"; });
  ASSERT_FALSE(before.empty());
  ASSERT_EQ(before.back().state["recorder"], "Sleep") << "the pet never listened";
  EXPECT_EQ(before.back().state["room"], "Livingroom");
  game.Send("mic " + said);
  auto frames = RunUntilRepeated(game, run);
  const double ended = RecordingEnded(frames);
  ASSERT_GT(ended, 0) << "no recording ended";
  const std::string effect = frames.back().state["voiceEffect"];
  EXPECT_EQ(effect, "Baby");
  EXPECT_EQ(game.Finish(), 0);

  engine::WavData w;
  ASSERT_TRUE(engine::ReadWav(out, w));
  ASSERT_EQ(w.channels, 2);
  ASSERT_EQ(w.sampleRate, kRate);
  // The file runs on game time: a sample for every 1/44100 s of the run.
  EXPECT_NEAR(w.frames() / double(kRate), run, 0.05);
  const std::vector<float> output = Mono(w);
  const double spokenEnd = (before.back().at + double(Sentence().size()) / kRate + 0.3);
  // From the house on (the loader plays before the stored switches apply), nothing but the pet's voice.
  EXPECT_LT(audio_test::RmsDb(output, 3 * kRate, static_cast<size_t>(ended * kRate)), -70) << "quiet until the pet talks";
  EXPECT_NEAR(ended - spokenEnd, 2.0, 0.5) << "the quiet rule ends the recording about 2 s after the speech";

  // Up by the baby voice and the house's quicker rate.
  ExpectRepeat("living room", Listen(output, ended - 0.5, SceneManager::kHousePitch), ended, 0.7,
               engine::VoiceEffects::PitchRatio(engine::VoicePreset::Baby) * SceneManager::kHousePitch, kFrame);
}

TEST_F(EndToEnd, HeadlessInTheRecordingRoomTheHorrorVoiceRepeatsItLow) {
  // --mic: the microphone hears the file from game time 0; the sentence comes once the room listens.
  const std::string said = WriteWav("said.wav", SaidAfter(6.0));
  const std::string out = dir + "/out.wav";
  GameProcess game({"--headless", "--store", store, "--seed", "5", "--mic", said, "--audio-out", out, "--script", "-"});
  ASSERT_TRUE(game.started());
  double run = 0;
  game.Send("wait 3");
  game.Send("click GoToRecordingRoom");
  game.Send("click horrorButton");
  run += 3 + 4 * kFrame;  // each click runs two frames
  auto frames = RunUntilRepeated(game, run);
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(frames.front().state["room"], "Recording");
  EXPECT_EQ(frames.back().state["voiceEffect"], "Horror");
  const double ended = RecordingEnded(frames);
  ASSERT_GT(ended, 0);
  EXPECT_EQ(game.Finish(), 0);

  engine::WavData w;
  ASSERT_TRUE(engine::ReadWav(out, w));
  const std::vector<float> output = Mono(w);
  EXPECT_NEAR(ended - (6.0 + double(Sentence().size()) / kRate), 2.0, 0.5);
  // Down by the horror voice; its echo smears the sentence's ends a little.
  ExpectRepeat("recording room", Listen(output, ended - 0.5, SceneManager::kRecordingRoomPitch), ended, 0.6,
               engine::VoiceEffects::PitchRatio(engine::VoicePreset::Horror), kFrame);
}

TEST_F(EndToEnd, AMicrophoneFileThatIsNotSixteenBitLeavesThePetQuietAndTheRunGoesOn) {
  engine::WavData w;
  w.channels = 1;
  w.sampleRate = kRate;
  w.samples = SaidAfter(0.3);
  const std::string floatWav = dir + "/float.wav";
  ASSERT_TRUE(engine::WriteWav(floatWav, w, /*asFloat=*/true));
  const std::string log = dir + "/game.log";
  GameProcess game({"--headless", "--store", store, "--log", log, "--mic", floatWav, "--script", "-"});
  game.Send("wait 10");
  game.Send("mic " + dir + "/missing.wav");
  game.Send("wait 4");
  game.Send("state");
  const auto line = game.ReadOut();
  ASSERT_TRUE(line);
  const auto state = nlohmann::json::parse(*line);
  EXPECT_FALSE(state["voicePlaying"].get<bool>());
  EXPECT_NE(state["recorder"], "Record");
  EXPECT_EQ(game.Finish(), 0);
  std::ifstream in(log);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("float.wav: not 16-bit PCM (32-bit float)"), std::string::npos) << text;
  EXPECT_NE(text.find("missing.wav: file not found"), std::string::npos);
  EXPECT_EQ(text.find("s recorded"), std::string::npos) << "nothing was heard";
}

// The window: SDL's disk driver reads the microphone from a raw file at the pace of a real device, from
// the moment a recording opens it, and writes what the speakers play to another.
TEST_F(EndToEnd, InAWindowThePetHearsTheMicrophoneAndAnswersOnTheSpeakers) {
  std::vector<float> said = SaidAfter(0.5);
  said.resize(said.size() + static_cast<size_t>(4 * kRate), 0.0f);
  const std::string micRaw = dir + "/mic.raw", outRaw = dir + "/out.raw";
  std::ofstream(micRaw, std::ios::binary)
      .write(reinterpret_cast<const char*>(said.data()), static_cast<std::streamsize>(said.size() * sizeof(float)));
  GameProcess game({"--store", store}, {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILEIN=" + micRaw,
                                        "SDL_DISKAUDIOFILE=" + outRaw});
  ASSERT_TRUE(game.started());
  // The game's log, as it happens: when a recording ends, the speakers' file is as long as the time then.
  double endedAt = -1;
  for (auto line = game.ReadErr(60); line; line = game.ReadErr(60)) {
    if (line->find("s recorded") != std::string::npos) {
      std::error_code ec;
      endedAt = static_cast<double>(fs::file_size(outRaw, ec)) / (2 * sizeof(float) * kRate);
      break;
    }
  }
  ASSERT_GT(endedAt, 0) << "the pet never finished hearing the sentence";
  // Give it time to say it back, then close the game as a player would.
  for (auto t0 = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - t0 < std::chrono::seconds(6);)
    game.ReadErr(0.2);
  EXPECT_EQ(game.Interrupt(), 128 + SIGINT) << "it quits as a player's quit does, then dies of the signal";

  std::ifstream in(outRaw, std::ios::binary);
  std::vector<float> stereo((fs::file_size(outRaw) / sizeof(float)));
  in.read(reinterpret_cast<char*>(stereo.data()), static_cast<std::streamsize>(stereo.size() * sizeof(float)));
  std::vector<float> output(stereo.size() / 2);
  for (size_t i = 0; i < output.size(); ++i) output[i] = stereo[2 * i];
  // The log line and the file's length are read a moment apart: a tenth of a second of slack. A real-time
  // device on a busy machine may drop a block or two, which blurs the contour a little.
  ExpectRepeat("window", Listen(output, endedAt - 0.5, SceneManager::kHousePitch), endedAt, 0.45,
               engine::VoiceEffects::PitchRatio(engine::VoicePreset::Baby) * SceneManager::kHousePitch, 0.1);
}

}  // namespace
