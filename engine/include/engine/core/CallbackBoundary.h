#pragma once
// Where an exception escaping a component's callback stops: it is logged as an error with the
// component's type and object name, and the frame goes on. A missing reference is logged once per
// component and callback: an unset reference in the data fails the same way every frame, and one
// line says all there is to say.

#include <exception>
#include <string>
#include <string_view>
#include <unordered_set>

namespace engine {

class Component;

class CallbackBoundary {
 public:
  // Logs "Exception in <type>.<callback> on '<object>': <what>".
  void Report(const Component& component, std::string_view callback, std::exception_ptr error);
  // Logs "Exception in <activity> of <type> on '<object>': <what>", e.g. for "a routine".
  void ReportActivity(const Component& component, std::string_view activity, std::exception_ptr error);

  template <typename F>
  void Run(const Component& component, std::string_view callback, F&& call) {
    try {
      call();
    } catch (...) {
      Report(component, callback, std::current_exception());
    }
  }

 private:
  // False for a missing reference already logged for this component and key.
  bool ShouldLog(const Component& component, std::string_view key, const std::exception_ptr& error);

  std::unordered_set<std::string> reportedMissing_;
};

}  // namespace engine
