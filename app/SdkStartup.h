#pragma once
// Starts the SDK at application load, before the first scene. A failure is logged and the
// program goes on without the SDK, so a scene that does not use it still plays; while it lives,
// a callback that fails because it needed the missing SDK asks the application to quit, and
// sdkWasNeeded() tells the caller to end with an error.

#include "engine/console/Debug.h"

namespace arena {

class SdkStartup {
 public:
  // Needs the current world, whose resources hold the SDK's settings assets.
  SdkStartup();
  ~SdkStartup();
  SdkStartup(const SdkStartup&) = delete;
  SdkStartup& operator=(const SdkStartup&) = delete;

  bool started() const { return started_; }
  bool sdkWasNeeded() const { return sdkWasNeeded_; }

 private:
  bool started_ = false;
  bool sdkWasNeeded_ = false;
  engine::Debug::ExceptionObserver previousObserver_;
};

}  // namespace arena
