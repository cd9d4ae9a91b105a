#pragma once
// Magnitude spectrum on kissfft, in the scale the game's loudness threshold was tuned for.
//
// Scale: a block of 2n samples gives n bins; bin k is |X_k| / (2n), X being the plain DFT of the windowed
// block. A full-scale sine centred on a bin reads 0.5 there. Loudness measured as "mean of the bins x 1000"
// then reads about 20 x the RMS of white noise (so a quiet room at -60 dBFS gives 0.02 and noise has to
// reach about -46 dBFS to pass 0.1), while voiced speech, whose energy sits in a few strong harmonics,
// peaks near 0.7 at an ordinary microphone level (-20 dBFS) and near 0.2 when spoken softly (-30 dBFS).
// The audio tests check both sides with recordings.
#include <vector>

namespace engine {

enum class FFTWindow { Rectangular, Triangle, Hamming, Hanning, Blackman, BlackmanHarris };

class Spectrum {
 public:
  // n must be a power of two from 64 to 8192; `block` holds 2n samples, oldest first. False otherwise.
  static bool Compute(const float* block, int n, float* out, FFTWindow window = FFTWindow::Rectangular);
  static bool ValidSize(int n) { return n >= 64 && n <= 8192 && (n & (n - 1)) == 0; }
};

}  // namespace engine
