#pragma once
// Resumable routines as C++20 coroutines:
//
//   engine::Routine Volley() {
//     for (int i = 0; i < 3; ++i) { Fire(); co_await engine::WaitForSeconds{0.1f}; }
//   }
//   StartCoroutine(Volley());
//
// Every wait suspends until at least the next frame. `co_await OtherRoutine()` runs the other
// routine to its end first; its first step runs at once.

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

// Identifies one started routine. Never reused, so a stale handle stops nothing newer.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  constexpr bool operator==(const RoutineHandle&) const = default;
};

struct NextFrame {};
struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct WaitUntil {
  std::function<bool()> predicate;
};
struct WaitWhile {
  std::function<bool()> predicate;
};

// What a suspended routine waits for; the scheduler turns durations into deadlines.
struct RoutineWait {
  enum class Kind { NextFrame, ScaledSeconds, RealSeconds, Predicate };
  Kind kind = Kind::NextFrame;
  double seconds = 0.0;
  std::function<bool()> predicate;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineWait wait;
    Handle child;  // a nested routine to run before this one goes on
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(NextFrame) { return Suspend({}); }
    std::suspend_always await_transform(WaitForSeconds w) {
      return Suspend({RoutineWait::Kind::ScaledSeconds, w.seconds, {}});
    }
    std::suspend_always await_transform(WaitForSecondsRealtime w) {
      return Suspend({RoutineWait::Kind::RealSeconds, w.seconds, {}});
    }
    std::suspend_always await_transform(WaitUntil w) {
      return Suspend({RoutineWait::Kind::Predicate, 0.0, std::move(w.predicate)});
    }
    std::suspend_always await_transform(WaitWhile w) {
      return Suspend({RoutineWait::Kind::Predicate, 0.0, [p = std::move(w.predicate)] { return !p(); }});
    }
    // Any asynchronous operation with isDone(), held alive by the wait.
    template <typename Operation>
      requires requires(Operation& op) {
        { op.isDone() } -> std::convertible_to<bool>;
      }
    std::suspend_always await_transform(std::shared_ptr<Operation> op) {
      return Suspend({RoutineWait::Kind::Predicate, 0.0, [op = std::move(op)] { return op->isDone(); }});
    }
    std::suspend_always await_transform(Routine nested) {
      child = nested.Release();
      return {};
    }

   private:
    std::suspend_always Suspend(RoutineWait w) {
      wait = std::move(w);
      return {};
    }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // Hands the coroutine frame to the scheduler, which destroys it when the routine ends.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

}  // namespace engine
