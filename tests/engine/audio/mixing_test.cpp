// Sources, mixing, muting, pitch as playback rate, looping, one-shots and mixer groups.
#include <cmath>

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/basic_effects.hpp"
#include "engine/core/log.hpp"
#include "tests/engine/audio/audio_fixture.hpp"

using namespace engine;

namespace {
// A constant signal makes the mix easy to read: levels simply add, and a single output sample
// shows the gain applied.
AudioClipPtr Constant(float value, double seconds, int rate = 44100, int channels = 1) {
  std::vector<float> d(static_cast<size_t>(seconds * rate) * static_cast<size_t>(channels), value);
  return AudioClip::FromSamples("const", std::move(d), channels, rate);
}
// Averages from up to but not including to; the range must not be empty, since its length is the
// divisor. The sum is a double so that thousands of floats do not build up rounding error.
float MeanOf(const std::vector<float>& l, size_t from, size_t to) {
  double s = 0;
  for (size_t i = from; i < to; ++i) s += l[i];
  return static_cast<float>(s / static_cast<double>(to - from));
}
}  // namespace

class MixingTest : public AudioFixture {};

TEST_F(MixingTest, SourcesAddUpAndMuteOrVolumeTakeThemOut) {
  auto* a = MakeSource("A");
  auto* b = MakeSource("B");
  a->clip = Constant(0.2f, 2.0);
  b->clip = Constant(0.1f, 2.0);
  a->Play();
  b->Play();
  harness->Seconds(0.2);
  auto l = Left();
  EXPECT_NEAR(MeanOf(l, 100, l.size()), 0.3f, 1e-4f);

  mixed.clear();
  b->mute = true;
  harness->Seconds(0.2);
  l = Left();
  // Measuring from the very first sample also rules out a fade: a 10 ms ramp down from 0.1 would
  // raise the mean over 8820 frames by about 0.0025, far beyond the tolerance.
  EXPECT_NEAR(MeanOf(l, 0, l.size()), 0.2f, 1e-4f);
  EXPECT_TRUE(b->isPlaying()) << "a muted source keeps playing, silently";

  mixed.clear();
  b->mute = false;
  a->volume = 0.5f;
  harness->Seconds(0.2);
  l = Left();
  // 0.2 at half volume plus the unmuted 0.1 gives 0.2 again.
  EXPECT_NEAR(MeanOf(l, 0, l.size()), 0.2f, 1e-4f);
}

TEST_F(MixingTest, MutedSourceStillShowsItsSpectrum) {
  auto* a = MakeSource();
  std::vector<float> tone(44100);
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * std::sin(6.2831853f * 1000.0f * static_cast<float>(i) / 44100.0f);
  a->clip = AudioClip::FromSamples("tone", tone, 1, 44100);
  a->mute = true;
  a->Play();
  harness->Seconds(0.2);
  std::vector<float> bins(1024);
  // The spectrum must come from the signal before mute is applied, because a recorder mutes its
  // source and still measures it. The output check at the end shows that nothing was heard.
  a->GetSpectrumData(bins, 0, FFTWindow::Rectangular);
  // 1000 Hz falls near bin 1000 / (44100 / 2048) = 46.4.
  size_t peak = 0;
  for (size_t i = 1; i < bins.size(); ++i)
    if (bins[i] > bins[peak]) peak = i;
  EXPECT_NEAR(static_cast<double>(peak), 46.0, 1.0);
  for (float v : Left()) ASSERT_EQ(v, 0.0f);
}

TEST_F(MixingTest, OnlySourcesThatSoundedKeepAHistoryOfWhatTheyPlayed) {
  auto* silent = MakeSource("silent");
  auto* playing = MakeSource("playing");
  playing->clip = Constant(0.25f, 1.0);
  playing->Play();
  harness->Seconds(0.1);
  EXPECT_FALSE(silent->holdsHistory());
  // The buffers start at 1 so that the zeros must have been written by the calls; a call that
  // returned early would leave the ones.
  std::vector<float> out(256, 1.0f);
  silent->GetOutputData(out, 0);
  for (float v : out) ASSERT_EQ(v, 0.0f);
  std::vector<float> bins(64, 1.0f);
  silent->GetSpectrumData(bins, 0, FFTWindow::Rectangular);
  for (float v : bins) ASSERT_EQ(v, 0.0f);
  ASSERT_TRUE(playing->holdsHistory());
  playing->GetOutputData(out, 0);
  for (float v : out) ASSERT_FLOAT_EQ(v, 0.25f);
}

struct RateCase {
  float pitch;
  int clipRate;
  double expectedSeconds;
};
class PlaybackRateTest : public AudioFixture, public ::testing::WithParamInterface<RateCase> {};

TEST_P(PlaybackRateTest, PitchChangesHowLongAClipPlays) {
  const RateCase c = GetParam();
  auto* s = MakeSource();
  s->clip = Constant(0.25f, 1.0, c.clipRate);
  s->pitch = c.pitch;
  s->Play();
  harness->RunUntil([&] { return !s->isPlaying(); }, 5.0);
  harness->Frames(2);
  auto l = Left();
  // The clip is nowhere zero, so the last nonzero sample marks its end. Starting at -1 makes a
  // silent run count as 0 s, and the added 1 turns an index into a length.
  long last = -1;
  for (size_t i = 0; i < l.size(); ++i)
    if (l[i] != 0.0f) last = static_cast<long>(i);
  EXPECT_NEAR(static_cast<double>(last + 1) / 44100.0, c.expectedSeconds, 0.002);
}

INSTANTIATE_TEST_SUITE_P(Rates, PlaybackRateTest,
                         ::testing::Values(RateCase{1.0f, 44100, 1.0}, RateCase{2.0f, 44100, 0.5},
                                           RateCase{0.5f, 44100, 2.0}, RateCase{1.0f, 22050, 1.0},
                                           RateCase{1.5f, 16000, 1.0 / 1.5}));

TEST_F(MixingTest, PositionPauseLoopAndOneShots) {
  auto* s = MakeSource();
  s->clip = Constant(0.1f, 0.5);
  s->loop = true;
  s->Play();
  harness->Seconds(1.2);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.2f, 0.02f) << "1.2 s into a looping 0.5 s clip";

  s->Pause();
  const int held = s->timeSamples();
  harness->Seconds(0.3);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->timeSamples(), held);
  s->UnPause();
  harness->Seconds(0.1);
  EXPECT_GT(s->timeSamples(), held);

  // The clip stands near 0.3 s here, 0.2 s after the loops plus 0.1 s since UnPause, so 0.2 s
  // remain and 0.6 s is ample. Running out also rewinds the position to 0.
  s->loop = false;  // turning looping off lets the clip run out
  harness->Seconds(0.6);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0f);

  mixed.clear();
  s->PlayOneShot(Constant(0.1f, 0.3), 1.0f);
  s->PlayOneShot(Constant(0.1f, 0.3), 0.5f);
  EXPECT_TRUE(s->isPlaying());
  harness->Seconds(0.1);
  // 0.1 at full scale plus 0.1 at half gives 0.15: one-shots overlap instead of replacing each
  // other. Sample 1000 is about 23 ms in, while both still sound.
  EXPECT_NEAR(Left()[1000], 0.15f, 1e-5f);
  s->Stop();
  EXPECT_FALSE(s->isPlaying()) << "Stop ends the one-shots too";
}

TEST_F(MixingTest, SwappingTheClipStopsTheOldOneAndDisabledSourcesDoNotPlay) {
  auto* s = MakeSource();
  s->clip = Constant(0.1f, 2.0);
  s->Play();
  harness->Frames(3);
  s->clip = Constant(0.3f, 2.0);
  // Assigning another clip is enough to stop the source by the next frame; the new clip does not
  // start by itself.
  harness->Frames(1);
  EXPECT_FALSE(s->isPlaying());

  s->gameObject()->SetActive(false);
  Debug::ClearLines();
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(Debug::Contains("can not play a disabled audio source"));
}

TEST_F(MixingTest, GroupsApplyVolumeMuteAndEffectsAndExposeParameters) {
  auto mixer = AudioMixer::Create("Game");
  auto* music = mixer->AddGroup("Music");
  auto* fx = mixer->AddGroup("Effects");
  auto* ring = fx->AddEffect<RingModulatorEffect>(10.0f, 1.0f);
  mixer->ExposeVolume("MusicVolume", music);
  mixer->ExposeParameter("RingRate", ring, "frequency");
  EXPECT_EQ(mixer->FindGroup("Master/Music"), music);
  EXPECT_EQ(mixer->FindGroup("Effects"), fx);

  auto* a = MakeSource("Music");
  a->clip = Constant(0.2f, 3.0);
  a->outputAudioMixerGroup = music;
  a->Play();

  // The exposed value is in decibels: 10^(-6.0206/20) = 0.5, so the 0.2 clip comes out at 0.1.
  EXPECT_TRUE(mixer->SetFloat("MusicVolume", -6.0206f));
  harness->Seconds(0.1);
  EXPECT_NEAR(MeanOf(Left(), 200, Left().size()), 0.1f, 1e-4f);
  float v = 0;
  EXPECT_TRUE(mixer->GetFloat("MusicVolume", v));
  EXPECT_NEAR(v, -6.02f, 0.01f);

  mixed.clear();
  music->mute = true;
  harness->Seconds(0.1);
  for (float x : Left()) ASSERT_EQ(x, 0.0f);
  music->mute = false;

  EXPECT_TRUE(mixer->SetFloat("RingRate", 25.0f));
  EXPECT_TRUE(mixer->GetFloat("RingRate", v));
  EXPECT_EQ(v, 25.0f);
  EXPECT_FALSE(mixer->SetFloat("NoSuchParameter", 1.0f));
  EXPECT_FALSE(mixer->GetFloat("NoSuchParameter", v));

  // Through the ring modulator a constant becomes a 25 Hz sine: it averages out.
  mixed.clear();
  a->outputAudioMixerGroup = fx;
  // 0.4 s at 25 Hz is ten whole periods, 17640 frames, so the sine's mean is zero whatever phase
  // it starts in. The peak check then tells this apart from plain silence.
  harness->Seconds(0.4);
  auto l = Left();
  EXPECT_NEAR(MeanOf(l, 0, 44100 * 4 / 10), 0.0f, 0.01f);
  float peak = 0;
  for (float x : l) peak = std::max(peak, std::abs(x));
  EXPECT_NEAR(peak, 0.2f, 0.01f);

  // A mixer that goes away sends its sources straight to the output instead of leaving them dangling.
  mixer.reset();
  EXPECT_EQ(a->outputAudioMixerGroup, nullptr);
  harness->Frames(2);
  EXPECT_TRUE(a->isPlaying());
}

TEST_F(MixingTest, LoudMixIsClippedNotWrapped) {
  for (int i = 0; i < 4; ++i) {
    auto* s = MakeSource("S" + std::to_string(i));
    s->clip = Constant(0.4f, 1.0);
    s->Play();
  }
  harness->Seconds(0.1);
  for (float x : Left()) ASSERT_LE(std::abs(x), 1.0f);
  // Four times 0.4 is 1.6, which must be held at 1. A wrapped value would be -0.4 and pass the
  // range check above, so this line is what tells the two apart.
  EXPECT_EQ(Left()[500], 1.0f);
}
