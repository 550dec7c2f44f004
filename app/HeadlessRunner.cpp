#include "HeadlessRunner.h"

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <csignal>
#include <cstdio>

namespace arena {
namespace {

constexpr int kDefaultFrameRate = 60;

volatile std::sig_atomic_t stopSignal = 0;

void NoteStopSignal(int signal) { stopSignal = signal; }

int FrameRate(engine::World& world) {
  const int rate = world.time().targetFrameRate;
  return rate > 0 ? rate : kDefaultFrameRate;
}

// Frames of 1/rate seconds that cover `seconds`; a product a rounding error above a whole
// number (0.1 * 60) does not earn a frame of its own.
std::int64_t FramesCovering(double seconds, int rate) {
  return std::max<std::int64_t>(0, static_cast<std::int64_t>(std::ceil(seconds * rate - 1e-6)));
}

}  // namespace

void CatchStopSignals() {
  struct sigaction action {};
  action.sa_handler = &NoteStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

RunSummary RunHeadless(engine::World& world, double seconds, const std::function<void(double)>& beforeFrame) {
  const auto start = std::chrono::steady_clock::now();
  RunSummary summary;
  // Frames are counted, not steps summed: a sum of 1/rate drifts, and a long run took a frame too
  // many. Time run at earlier rates is folded in whenever the game changes its rate.
  double secondsAtEarlierRates = 0.0;
  int rate = FrameRate(world);
  std::int64_t framesAtRate = 0;
  while (stopSignal == 0 && !world.application().quitRequested()) {
    if (const int now = FrameRate(world); now != rate) {
      secondsAtEarlierRates += static_cast<double>(framesAtRate) / rate;
      rate = now;
      framesAtRate = 0;
    }
    if (framesAtRate >= FramesCovering(seconds - secondsAtEarlierRates, rate)) break;
    if (beforeFrame) beforeFrame(secondsAtEarlierRates + static_cast<double>(framesAtRate) / rate);
    world.Step(1.0 / rate);
    ++framesAtRate;
    ++summary.frames;
  }
  summary.simulatedSeconds = secondsAtEarlierRates + static_cast<double>(framesAtRate) / rate;
  summary.realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return summary;
}

std::string Describe(const RunSummary& summary) {
  char text[256];
  std::snprintf(text, sizeof text,
                "Headless run finished: %" PRId64
                " frames, %.2f simulated seconds in %.3f real seconds (%.0f frames per real second).",
                summary.frames, summary.simulatedSeconds, summary.realSeconds,
                summary.realSeconds > 0 ? static_cast<double>(summary.frames) / summary.realSeconds : 0.0);
  return text;
}

}  // namespace arena
