/*
 * Tests that a negative width or height throws and changes neither dimension, while zero is a
 * valid size.
 */
#include "engine/app/ScreenState.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

TEST(ScreenStateTest, NegativeSizeIsRefusedAndLeavesTheSize) {
  ScreenState screen;
  screen.SetSize(800, 600);
  EXPECT_THROW(screen.SetSize(-1, 600), std::invalid_argument);
  EXPECT_THROW(screen.SetSize(800, -1), std::invalid_argument);
  EXPECT_EQ(screen.width(), 800);
  EXPECT_EQ(screen.height(), 600);
  screen.SetSize(0, 0);  // minimised
  EXPECT_EQ(screen.width(), 0);
}

}  // namespace
}  // namespace engine
