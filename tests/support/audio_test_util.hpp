#pragma once
// Signals and measurements shared by the audio tests: speech from espeak-ng, synthetic voices and
// noise, fundamental frequency by autocorrelation, and the recorder's loudness measure.
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"

namespace audio_test {

// A fresh folder under the system temp dir, removed by the caller if wanted.
std::string TempDir(const std::string& tag);

// espeak-ng speaks `text` into a mono clip at 44.1 kHz; empty when espeak-ng or sox is missing.
std::vector<float> Speak(const std::string& text, int rate = 44100);
// Scales so that the loud part (frames above 5 % of the peak) has this RMS in dBFS.
void SetActiveRmsDb(std::vector<float>& x, double dbfs);
double RmsDb(const std::vector<float>& x, size_t from = 0, size_t to = 0);

// A vowel-like sound: harmonics of f0 with falling amplitude and slow vibrato-free pitch.
std::vector<float> Vowel(double f0, double seconds, int rate = 44100, float peak = 0.5f);
std::vector<float> WhiteNoise(double seconds, double rmsDb, int rate = 44100, unsigned seed = 7);
// Noise filtered towards low frequencies, like fans and distant traffic.
std::vector<float> RoomNoise(double seconds, double rmsDb, int rate = 44100, unsigned seed = 11);

// The fundamental of a steady stretch, by normalised autocorrelation between minHz and maxHz.
double FundamentalHz(const std::vector<float>& x, int rate, size_t from, size_t count, double minHz = 60,
                     double maxHz = 1000);

// The median fundamental over the voiced 40 ms stretches of speech (those louder than `voicedDb` dBFS);
// 0 when none is voiced. For comparing a voice before and after an effect.
double MedianF0(const std::vector<float>& x, int rate, double minHz = 70, double maxHz = 600, double voicedDb = -30);

// The recorder's loudness: mean of the 1024-bin spectrum of channel 0, times 1000.
float Loudness(engine::AudioSource& src);

// First and last frame whose 10 ms RMS exceeds `threshold` (absolute), or -1.
long FirstLoud(const std::vector<float>& x, int rate, float threshold);
long LastLoud(const std::vector<float>& x, int rate, float threshold);

}  // namespace audio_test
