#include "FramePacer.h"

#include <algorithm>

namespace engine {

double FramePacer::Delay(double now, double period) {
  if (period <= 0.0) {
    started_ = false;
    return 0.0;
  }
  due_ = started_ ? due_ + period : now + period;
  started_ = true;
  // More than a whole frame behind: start the schedule again from now.
  if (due_ < now - period) due_ = now;
  return std::max(0.0, due_ - now);
}

}  // namespace engine
