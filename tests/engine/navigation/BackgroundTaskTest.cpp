// The crowd's thread: each job's writes are the caller's once it has waited, jobs follow one
// another in order, and a task destroyed with a job in hand finishes it first.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "BackgroundTask.h"

namespace navigationtest {
namespace {

TEST(BackgroundTask, EachJobsWritesAreTheCallersOnceItHasWaited) {
  engine::BackgroundTask task;
  std::vector<int> written;
  for (int i = 0; i < 200; ++i) {
    task.Start([&written, i] { written.push_back(i); });
    EXPECT_TRUE(task.busy());
    if (i % 2 == 0) task.Wait();  // an odd job is waited for by the next Start
  }
  task.Wait();
  EXPECT_FALSE(task.busy());
  ASSERT_EQ(written.size(), 200u);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(written[static_cast<std::size_t>(i)], i);
}

TEST(BackgroundTask, ADestroyedTaskFinishesTheJobInHand) {
  std::atomic<bool> done = false;
  {
    engine::BackgroundTask task;
    task.Start([&done] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      done = true;
    });
  }
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace navigationtest
