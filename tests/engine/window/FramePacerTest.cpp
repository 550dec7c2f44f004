#include <gtest/gtest.h>

#include "FramePacer.h"

namespace windowtest {
namespace {

constexpr double kPeriod = 0.01;

TEST(FramePacer, WaitsOutTheRestOfEachFrame) {
  engine::FramePacer pacer;
  EXPECT_NEAR(pacer.Delay(0.000, kPeriod), 0.010, 1e-9);
  // The frame that started at 0.010 took 4 ms: 6 ms are left of it.
  EXPECT_NEAR(pacer.Delay(0.014, kPeriod), 0.006, 1e-9);
  // Slightly late: the next frame starts at once, on the old schedule.
  EXPECT_NEAR(pacer.Delay(0.031, kPeriod), 0.0, 1e-9);
  EXPECT_NEAR(pacer.Delay(0.032, kPeriod), 0.008, 1e-9);
}

TEST(FramePacer, AFrameFarBehindMovesTheScheduleInsteadOfRushing) {
  engine::FramePacer pacer;
  pacer.Delay(0.0, kPeriod);
  // A 100 ms stall, then the pace goes on from there rather than with ten quick frames.
  EXPECT_NEAR(pacer.Delay(0.110, kPeriod), 0.0, 1e-9);
  EXPECT_NEAR(pacer.Delay(0.111, kPeriod), 0.009, 1e-9);
}

TEST(FramePacer, NoRateMeansNoWait) {
  engine::FramePacer pacer;
  EXPECT_EQ(pacer.Delay(0.0, 0.0), 0.0);
  EXPECT_EQ(pacer.Delay(0.5, -1.0), 0.0);
}

}  // namespace
}  // namespace windowtest
