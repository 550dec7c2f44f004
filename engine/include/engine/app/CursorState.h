#pragma once

namespace engine {

enum class CursorLockMode {
  None,      // free to move and leave the window
  Locked,    // held at the centre of the window; only its movement is reported
  Confined,  // kept inside the window
};

// The mouse cursor as the game wants it; the window applies it.
class CursorState {
 public:
  bool visible() const { return visible_; }
  void SetVisible(bool value) { visible_ = value; }
  CursorLockMode lockState() const { return lockState_; }
  void SetLockState(CursorLockMode value) { lockState_ = value; }

 private:
  bool visible_ = true;
  CursorLockMode lockState_ = CursorLockMode::None;
};

}  // namespace engine
