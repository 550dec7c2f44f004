#pragma once
// An event of an outside service: handlers added in code, each removable by the token it was
// given. Handlers stay until removed, across scene loads, so a component that adds one must
// remove it when it is destroyed.

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/console/Debug.h"

namespace engine {

struct HandlerToken {
  std::uint64_t id = 0;
  constexpr bool operator==(const HandlerToken&) const = default;
};

namespace detail {
std::uint64_t NextHandlerId();
}

template <typename... Args>
class ServiceEvent {
 public:
  using Handler = std::function<void(Args...)>;

  // `name` labels the error line of a handler that throws.
  explicit ServiceEvent(std::string name) : name_(std::move(name)) {}

  HandlerToken Add(Handler handler) {
    HandlerToken token{detail::NextHandlerId()};
    handlers_.push_back({token, std::move(handler)});
    return token;
  }
  // Removing a token that is not (or no longer) registered does nothing.
  void Remove(HandlerToken token) {
    std::erase_if(handlers_, [token](const Entry& e) { return e.token == token; });
  }
  std::size_t handlerCount() const { return handlers_.size(); }

  // Calls the handlers registered when the raise began; one removed meanwhile is skipped, since
  // its owner may be on its way out. A handler that throws is logged and the others still run,
  // as for every engine callback.
  void Raise(Args... args) const {
    const auto snapshot = handlers_;
    for (const Entry& e : snapshot) {
      if (!Contains(e.token)) continue;
      try {
        e.handler(args...);
      } catch (const std::exception& error) {
        Debug::LogError(name_ + " handler failed: " + error.what());
      }
    }
  }

 private:
  bool Contains(HandlerToken token) const {
    for (const Entry& e : handlers_) {
      if (e.token == token) return true;
    }
    return false;
  }

  struct Entry {
    HandlerToken token;
    Handler handler;
  };
  std::string name_;
  std::vector<Entry> handlers_;
};

}  // namespace engine
