#pragma once
// A single-producer single-consumer ring of floats. The audio device thread and the game thread
// meet only here, so neither ever waits on a lock held by the other.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <vector>

namespace engine {

class SpscFloatRing {
 public:
  explicit SpscFloatRing(size_t capacity = 0) { Resize(capacity); }

  // Not thread-safe: call only while neither side is running.
  void Resize(size_t capacity) {
    buf_.assign(capacity + 1, 0.0f);
    head_.store(0);
    tail_.store(0);
  }
  size_t capacity() const { return buf_.empty() ? 0 : buf_.size() - 1; }

  size_t readable() const {
    const size_t h = head_.load(std::memory_order_acquire), t = tail_.load(std::memory_order_acquire);
    return h >= t ? h - t : h + buf_.size() - t;
  }
  size_t writable() const { return capacity() - readable(); }

  // Producer side: writes what fits and returns how many were written.
  size_t Write(const float* src, size_t n) {
    const size_t size = buf_.size();
    if (size == 0) return 0;
    size_t h = head_.load(std::memory_order_relaxed);
    const size_t t = tail_.load(std::memory_order_acquire);
    const size_t free = (t + size - h - 1) % size;
    n = std::min(n, free);
    const size_t first = std::min(n, size - h);
    std::copy(src, src + first, buf_.begin() + static_cast<std::ptrdiff_t>(h));
    std::copy(src + first, src + n, buf_.begin());
    head_.store((h + n) % size, std::memory_order_release);
    return n;
  }

  // Consumer side: reads up to n and returns how many were read.
  size_t Read(float* dst, size_t n) {
    const size_t size = buf_.size();
    if (size == 0) return 0;
    const size_t h = head_.load(std::memory_order_acquire);
    size_t t = tail_.load(std::memory_order_relaxed);
    const size_t avail = (h + size - t) % size;
    n = std::min(n, avail);
    const size_t first = std::min(n, size - t);
    std::copy(buf_.begin() + static_cast<std::ptrdiff_t>(t), buf_.begin() + static_cast<std::ptrdiff_t>(t + first), dst);
    std::copy(buf_.begin(), buf_.begin() + static_cast<std::ptrdiff_t>(n - first), dst + first);
    tail_.store((t + n) % size, std::memory_order_release);
    return n;
  }

 private:
  std::vector<float> buf_;
  alignas(64) std::atomic<size_t> head_{0};
  alignas(64) std::atomic<size_t> tail_{0};
};

}  // namespace engine
