// The pitch shifter keeps tempo and moves the fundamental by its ratio; the six voice presets each do
// something audible and keep the recording's length, offline and live through the voice mixer.
#include <cmath>

#include "engine/audio/pitch_shift_effect.hpp"
#include "engine/audio/voice_effects.hpp"
#include "tests/engine/audio/audio_fixture.hpp"
#include "tests/support/audio_test_util.hpp"

using namespace engine;
using audio_test::FundamentalHz;

namespace {
constexpr int kRate = 44100;

// 0.3 s silence, 1.0 s of vowel at f0, 0.3 s silence.
std::vector<float> SpokenVowel(double f0) {
  std::vector<float> x(static_cast<size_t>(0.3 * kRate), 0.0f);
  auto v = audio_test::Vowel(f0, 1.0, kRate, 0.5f);
  x.insert(x.end(), v.begin(), v.end());
  x.resize(x.size() + static_cast<size_t>(0.3 * kRate), 0.0f);
  return x;
}
}  // namespace

TEST(PitchShift, MovesTheFundamentalByTheRatioAndKeepsTheDuration) {
  for (float ratio : {0.62f, 0.75f, 1.5f, 1.9f}) {
    SCOPED_TRACE(ratio);
    std::vector<float> x = SpokenVowel(200);
    const size_t length = x.size();
    PitchShiftEffect shifter(ratio, 2048);
    shifter.ProcessOffline(x, 1, kRate);
    ASSERT_EQ(x.size(), length);
    const double f0 = FundamentalHz(x, kRate, static_cast<size_t>(0.6 * kRate), 4096);
    EXPECT_NEAR(f0 / 200.0, ratio, 0.02 * ratio);
    // The vowel still starts at 0.3 s and ends at 1.3 s: the tempo did not change.
    EXPECT_NEAR(audio_test::FirstLoud(x, kRate, 0.02f) / double(kRate), 0.3, 0.06);
    EXPECT_NEAR(audio_test::LastLoud(x, kRate, 0.02f) / double(kRate), 1.3, 0.06);
  }
}

TEST(PitchShift, SpeechKeepsItsLengthAndRisesByTheRatio) {
  std::vector<float> speech = audio_test::Speak("Hello, I am your little cat.");
  if (speech.empty()) GTEST_SKIP() << "espeak-ng or sox missing";
  std::vector<float> up = speech;
  PitchShiftEffect shifter(1.5f, 2048);
  shifter.ProcessOffline(up, 1, kRate);
  ASSERT_EQ(up.size(), speech.size());
  const double before = audio_test::MedianF0(speech, kRate), after = audio_test::MedianF0(up, kRate);
  ASSERT_GT(before, 0);
  EXPECT_NEAR(after / before, 1.5, 0.12);
}

TEST(VoicePresets, EachKeepsLengthAndLevelAndChangesTheVoice) {
  const std::vector<float> dry = SpokenVowel(220);
  for (VoicePreset p : VoiceEffects::kAll) {
    SCOPED_TRACE(std::string(VoiceEffects::Name(p)));
    std::vector<float> wet = dry;
    VoiceEffects::ApplyInPlace(p, wet, 1, kRate);
    ASSERT_EQ(wet.size(), dry.size());
    float peak = 0;
    double diff = 0, energy = 0;
    for (size_t i = 0; i < wet.size(); ++i) {
      ASSERT_TRUE(std::isfinite(wet[i]));
      peak = std::max(peak, std::abs(wet[i]));
      diff += std::pow(wet[i] - dry[i], 2);
      energy += std::pow(dry[i], 2);
    }
    EXPECT_LE(peak, 1.0f);
    // Within about 6 dB of the dry voice, so no preset is much louder or quieter than another.
    const double level = audio_test::RmsDb(wet, 13230, 57330) - audio_test::RmsDb(dry, 13230, 57330);
    EXPECT_LT(std::abs(level), 6.5) << level;
    if (p == VoicePreset::Normal) {
      EXPECT_EQ(diff, 0.0);
    } else {
      EXPECT_GT(diff / energy, 0.3) << "the preset barely changes the sound";
    }
    const float ratio = VoiceEffects::PitchRatio(p);
    if (p == VoicePreset::Normal || p == VoicePreset::Baby || p == VoicePreset::Helium || p == VoicePreset::Horror) {
      // Horror's echo muddies the end of the vowel; measure early on.
      const double f0 = FundamentalHz(wet, kRate, static_cast<size_t>(0.45 * kRate), 4096);
      EXPECT_NEAR(f0 / 220.0, ratio, 0.03 * ratio);
    }
  }
}

class VoiceMixerTest : public AudioFixture {};

TEST_F(VoiceMixerTest, LiveGroupsShiftThePitchAndTheMasterIsTunedByName) {
  auto mixer = VoiceEffects::CreateMixer();
  float v = 0;
  ASSERT_TRUE(mixer->GetFloat("PitchShifter", v));
  EXPECT_EQ(v, 1.0f);
  ASSERT_TRUE(mixer->GetFloat("FFTShifter", v));
  EXPECT_EQ(v, 2048.0f);
  for (VoicePreset p : VoiceEffects::kAll) EXPECT_NE(mixer->FindGroup(VoiceEffects::Name(p)), nullptr);

  auto* voice = MakeSource("Voice");
  voice->clip = AudioClip::FromSamples("vowel", audio_test::Vowel(200, 3.0, kRate), 1, kRate);
  voice->outputAudioMixerGroup = mixer->FindGroup("Helium");
  voice->Play();
  harness->Seconds(1.5);
  auto l = Left();
  EXPECT_NEAR(FundamentalHz(l, kRate, l.size() - 8000, 4096) / 200.0, 1.9, 0.05);

  // The master's shifter on top: 1.9 x 1.05.
  EXPECT_TRUE(mixer->SetFloat("PitchShifter", 1.05f));
  EXPECT_TRUE(mixer->SetFloat("FFTShifter", 1024));
  mixed.clear();
  harness->Seconds(1.0);
  l = Left();
  EXPECT_NEAR(FundamentalHz(l, kRate, l.size() - 8000, 4096) / 200.0, 1.9 * 1.05, 0.06);
  EXPECT_TRUE(mixer->SetFloat("PitchShifter", 5.0f));
  EXPECT_TRUE(mixer->GetFloat("PitchShifter", v));
  EXPECT_EQ(v, 2.0f) << "clamped to the shifter's range";
}
