#pragma once
// Seedable random numbers. Whole-number ranges exclude the upper bound; real ranges include both bounds.
#include <cstdint>

namespace engine {

class Random {
 public:
  static void InitState(uint64_t seed);
  // min..max-1; returns min when max <= min.
  static int Range(int min, int max);
  // min..max, both included.
  static float Range(float min, float max);
  // 0..1, both included.
  static float value();
  static uint64_t NextBits();
};

}  // namespace engine
