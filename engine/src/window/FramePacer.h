#pragma once

namespace engine {

// When the next frame may start, for a steady rate of frames. A frame that runs late moves the
// schedule rather than being made up for by a burst of quick frames.
class FramePacer {
 public:
  // Seconds to wait from `now` before starting the next frame, one `period` after the last
  // one was due; 0 for a period of 0 or less (no limit).
  double Delay(double now, double period);

 private:
  double due_ = 0.0;
  bool started_ = false;
};

}  // namespace engine
