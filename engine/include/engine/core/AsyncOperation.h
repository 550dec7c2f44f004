#pragma once

namespace engine {

// Progress of an asynchronous scene load. With activation held, progress stops at 0.9 and the
// operation is done only after activation.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation() const { return allowSceneActivation_; }
  void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }

 private:
  friend class World;
  float progress_ = 0.0f;
  bool done_ = false;
  bool allowSceneActivation_ = true;
};

}  // namespace engine
