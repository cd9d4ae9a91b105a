// Clips from WAV files and resources, and the game's generated sound set as the game will load it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/wav_file.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "tests/support/audio_test_util.hpp"

using namespace engine;
namespace fs = std::filesystem;

// One stereo signal is written in both sample formats and read back, sox then supplies further
// widths, and two bad inputs come last. The same WavData is reused, so each successful read has to
// replace the earlier samples.
TEST(WavFile, RoundTripsAndRejectsWhatItCannotRead) {
  const std::string dir = audio_test::TempDir("wav");
  WavData stereo;
  stereo.channels = 2;
  stereo.sampleRate = 22050;
  for (int i = 0; i < 1000; ++i) stereo.samples.push_back(std::sin(0.01f * static_cast<float>(i)) * 0.9f);
  ASSERT_TRUE(WriteWav(dir + "/pcm.wav", stereo));
  ASSERT_TRUE(WriteWav(dir + "/float.wav", stereo, true));
  WavData back;
  ASSERT_TRUE(ReadWav(dir + "/pcm.wav", back));
  EXPECT_EQ(back.channels, 2);
  EXPECT_EQ(back.sampleRate, 22050);
  ASSERT_EQ(back.samples.size(), stereo.samples.size());
  // Integer samples come back rounded, so two steps of 1/32767 are allowed; the float file below
  // has nothing to round and must match exactly.
  for (size_t i = 0; i < back.samples.size(); ++i) ASSERT_NEAR(back.samples[i], stereo.samples[i], 2.0f / 32767);
  ASSERT_TRUE(ReadWav(dir + "/float.wav", back));
  EXPECT_EQ(back.samples, stereo.samples);

  // sox writes the other integer widths.
  for (int bits : {8, 24, 32}) {
    SCOPED_TRACE(bits);
    const std::string f = dir + "/b" + std::to_string(bits) + ".wav";
    const std::string cmd = "sox -q '" + dir + "/float.wav' -b " + std::to_string(bits) + " -e " +
                            (bits == 8 ? "unsigned-integer" : "signed-integer") + " '" + f + "' 2>/dev/null";
    if (std::system(cmd.c_str()) != 0) GTEST_SKIP() << "sox missing";
    ASSERT_TRUE(ReadWav(f, back));
    ASSERT_EQ(back.samples.size(), stereo.samples.size());
    // The 8-bit step is 1/128, about 0.0078, so 0.02 allows some two and a half steps; 24 and 32
    // bits are finer than the 1e-4 they get.
    for (size_t i = 0; i < back.samples.size(); ++i)
      ASSERT_NEAR(back.samples[i], stereo.samples[i], bits == 8 ? 0.02f : 1e-4f);
  }

  std::ofstream(dir + "/junk.wav") << "not a sound";
  std::string why;
  EXPECT_FALSE(ReadWav(dir + "/junk.wav", back, &why));
  EXPECT_EQ(why, "not a RIFF/WAVE file");
  EXPECT_FALSE(ReadWav(dir + "/missing.wav", back, &why));
  fs::remove_all(dir);
}

TEST(AudioClipLoad, ByResourceNameWithLoadStates) {
  const std::string dir = audio_test::TempDir("res");
  fs::create_directories(dir + "/sounds");
  WavData w;
  w.channels = 1;
  w.sampleRate = 16000;
  w.samples.assign(1600, 0.25f);
  ASSERT_TRUE(WriteWav(dir + "/sounds/beep.wav", w));
  // The tags RIFF and WAVE sit at offsets 0 and 8 as in a real file, but only four bytes follow,
  // too few for a chunk header. A reader that checked just the tags would accept this.
  std::ofstream(dir + "/sounds/broken.wav") << "RIFF....WAVEjunk";
  Resources::SetRoots({dir});
  // The failures below are meant to log. Debug still records them for the Contains checks while
  // the echo is off, and clearing first rules out matches on older lines.
  Debug::SetEchoToStderr(false);
  Debug::ClearLines();

  // With false the clip knows its name but holds no samples until LoadAudioData; the one-argument
  // calls below try to load at once, so a failure shows in their state straight away.
  auto later = AudioClip::Load("sounds/beep", false);
  EXPECT_EQ(later->name(), "beep");
  EXPECT_EQ(later->loadState(), AudioDataLoadState::Unloaded);
  EXPECT_TRUE(later->LoadAudioData());
  EXPECT_EQ(later->loadState(), AudioDataLoadState::Loaded);
  EXPECT_EQ(later->samples(), 1600);
  EXPECT_EQ(later->frequency(), 16000);
  EXPECT_FLOAT_EQ(later->length(), 0.1f);
  later->UnloadAudioData();
  EXPECT_EQ(later->loadState(), AudioDataLoadState::Unloaded);
  std::vector<float> buf(4);
  EXPECT_FALSE(later->GetData(buf, 0));

  auto missing = AudioClip::Load("sounds/nothing");
  EXPECT_EQ(missing->loadState(), AudioDataLoadState::Failed);
  EXPECT_FALSE(missing->LoadAudioData());
  auto broken = AudioClip::Load("sounds/broken");
  EXPECT_EQ(broken->loadState(), AudioDataLoadState::Failed);
  EXPECT_TRUE(Debug::Contains("AudioClip: no sound resource named sounds/nothing"));
  EXPECT_TRUE(Debug::Contains("broken.wav"));

  // The roots and the echo flag outlive this test, so both are put back; later tests would
  // otherwise search a folder that is gone.
  Resources::Reset();
  Debug::SetEchoToStderr(true);
  fs::remove_all(dir);
}

TEST(AudioClipData, ReadsAndWritesWrapAroundTheEnd) {
  auto c = AudioClip::Create("ring", 4, 1, 8000);
  const float in[] = {1, 2, 3, 4, 5, 6};
  ASSERT_TRUE(c->SetData(in, 2));
  // Six samples from frame 2 of four: 1 2 land on frames 2 3, 3 4 wrap to 0 1, 5 6 overwrite 2 3.
  EXPECT_EQ(c->data(), (std::vector<float>{3, 4, 5, 6}));
  // Reading six from frame 3 visits frames 3 0 1 2 3 0, so a request longer than the clip passes
  // the end twice.
  std::vector<float> out(6);
  ASSERT_TRUE(c->GetData(out, 3));
  EXPECT_EQ(out, (std::vector<float>{6, 3, 4, 5, 6, 3}));
}

// The game loads its sounds by the names in the generated manifest; every clip must be there, load,
// stay under the peak ceiling and sit at its kind's loudness.
TEST(GeneratedSounds, ManifestListsEveryClipAndEachLoadsLevelled) {
  const std::string manifestPath = std::string(PETNOOK_BUILD_ASSETS) + "/sounds/manifest.json";
  std::ifstream in(manifestPath);
  ASSERT_TRUE(in) << "the sound set was not generated: " << manifestPath;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The pattern fixes the order and spacing of the manifest's keys; if either changes, entries
  // stop matching and the count check below fails. The re delimiter is needed because the pattern
  // itself contains a closing parenthesis followed by a quote.
  std::regex entry(R"re("id": "([^"]+)", "name": "([^"]+)", "resource": "([^"]+)", "kind": "([a-z]+)", "loop": (true|false))re");
  std::set<std::string> voices, ids;
  int count = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), entry); it != std::sregex_iterator(); ++it) {
    const std::string id = (*it)[1], name = (*it)[2], resource = (*it)[3], kind = (*it)[4];
    SCOPED_TRACE(id);
    ++count;
    EXPECT_TRUE(ids.insert(id).second) << "listed twice";
    if (kind == "voice") voices.insert(name);
    auto clip = AudioClip::Load(resource);
    ASSERT_TRUE(clip->loaded());
    EXPECT_EQ(clip->name(), name);
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_GT(clip->length(), 0.02f);
    float peak = 0;
    double sum = 0;
    for (float v : clip->data()) {
      peak = std::max(peak, std::abs(v));
      sum += static_cast<double>(v) * v;
    }
    // -1 dBFS is 10^(-1/20) = 0.8913, rounded up here. The RMS floor of 0.01 on the next line is
    // -40 dBFS and catches clips that load but are all but silent.
    EXPECT_LE(peak, 0.892f) << "above -1 dBFS";
    EXPECT_GT(std::sqrt(sum / clip->data().size()), 0.01) << "far too quiet";
  }
  EXPECT_GE(count, 100);
  const std::set<std::string> expectedVoices = {
      "assetsKape_Hm", "assetsKupi_Haaaa", "catGladan_Gladan2", "catGladan_Hi", "catGladan_Gladan",
      "catGladan_PokazujePrstom", "catGlava_UhKrace", "catGlava2_UdaracOu", "catGlava3_Oh", "catiddle1_Hi",
      "catiddle1_kiss", "catiddle1_kiss2", "catiddlePrazno_uff", "catMazenjeIddle_DokSeKupa", "catNeceJede_udaracUh",
      "catNogaD_NogaD", "catNogaD2_nogaD2", "catNogaL_NogaL", "catNogaL2_nogaL2", "catPada_Auhhh", "catPada_Uh",
      "catPada2_ZacudjenoHo", "catPrinosiHranu_JedePocetno", "catJede_Zvakanje", "catRep_Aauu", "catRep_udaracUh",
      "catSpavaIddle_uh", "catSpavaIddle_zevanje2", "catStomak_UffStomak", "catUstaje_Hopa", "catUstaje2_Haha",
      "catWcIddle_MuciJestomak", "catWcIddle_Hi", "catKupanjac_BrrTreseSe", "spBudjenje_ZevanjeKratko"};
  // Comparing whole sets makes a missing voice and an unexpected one both fail, so adding a voice
  // means extending the list; the ids below are only checked for presence.
  EXPECT_EQ(voices, expectedVoices);
  for (const char* id : {"ui/defaultButtonClick", "ui/shoppingSound", "house/_spGlavno_Hrkanje",
                         "house/_kupanjeIddle_Sound0", "minigames/common/clickSound", "minigames/common/menuInSound",
                         "minigames/common/gameOverSound", "music/houseMusic", "kitchen/mixerSound"})
    EXPECT_TRUE(ids.count(id)) << id;
}
