#pragma once
// Waits for a state another thread brings about (a server's counts, a message that arrived),
// yielding meanwhile. The bound is only a safety net for a test that fails: passing tests never
// come near it, and nothing is judged by how long the wait took.
#include <chrono>
#include <functional>
#include <thread>

inline bool Eventually(const std::function<bool()>& reached) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!reached()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::yield();
  }
  return true;
}
