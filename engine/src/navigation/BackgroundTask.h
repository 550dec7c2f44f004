#pragma once
// One job at a time on a thread of its own, for work the caller overlaps with its own and waits
// for at a point it chooses. The thread starts with the first job and ends with the task.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class BackgroundTask {
 public:
  BackgroundTask() = default;
  // Waits for the job in hand.
  ~BackgroundTask();
  BackgroundTask(const BackgroundTask&) = delete;
  BackgroundTask& operator=(const BackgroundTask&) = delete;

  // Hands `job` over, after waiting for the one before it. The job must not throw.
  void Start(std::function<void()> job);
  // Returns once no job is in hand; what the job wrote is then visible to the caller.
  void Wait();
  // True from Start until Wait: the caller's own view, so it takes no lock.
  bool busy() const { return busy_; }

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::function<void()> job_;  // guarded by mutex_; empty once done
  bool stopping_ = false;      // guarded by mutex_
  bool busy_ = false;
  std::thread thread_;
};

}  // namespace engine
