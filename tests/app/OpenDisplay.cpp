// The display stays open for the whole program, so the GL driver is still loaded when the leak
// checker reports at exit, and the driver's one-time allocations can be told by their library.
#include <SDL.h>
#include <gtest/gtest.h>

namespace {

class OpenDisplay : public ::testing::Environment {
 public:
  void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
};
[[maybe_unused]] ::testing::Environment* const kOpenDisplay = ::testing::AddGlobalTestEnvironment(new OpenDisplay);

}  // namespace
