/*
 * Runs a caller's jobs one after another on a worker thread that sleeps in between. A filled job_
 * means work is in hand: Start fills it, Run empties it, and Wait sleeps until it is empty, with
 * one condition variable signalling both ways. Start, Wait and destruction belong to one calling
 * thread, since busy_ and thread_ are used without the lock.
 */
#include "BackgroundTask.h"

#include <utility>

namespace engine {

BackgroundTask::~BackgroundTask() {
  if (!thread_.joinable()) return;
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void BackgroundTask::Start(std::function<void()> job) {
  Wait();
  {
    const std::lock_guard lock(mutex_);
    job_ = std::move(job);
  }
  busy_ = true;
  if (!thread_.joinable()) {
    thread_ = std::thread([this] { Run(); });
  } else {
    changed_.notify_all();
  }
}

void BackgroundTask::Wait() {
  if (!busy_) return;
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !job_; });
  busy_ = false;
}

void BackgroundTask::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return job_ || stopping_; });
    // A job handed over before the end is still done: the destructor waits for it.
    if (!job_) return;
    lock.unlock();
    job_();
    lock.lock();
    // Emptied only after the job has returned, because Wait takes an empty job_ to mean finished.
    job_ = nullptr;
    changed_.notify_all();
  }
}

}  // namespace engine
