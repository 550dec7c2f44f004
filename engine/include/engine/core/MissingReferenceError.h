#pragma once
// Thrown when code reaches through a handle (Ref<T>) whose object is absent: destroyed, or never
// set in the data. The callback boundary logs it once per component and callback.

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

class MissingReferenceError : public std::runtime_error {
 public:
  explicit MissingReferenceError(std::string typeName);

  // The type the handle names, as the data names it where registered.
  const std::string& typeName() const { return typeName_; }

  [[noreturn]] static void Throw(const std::type_info& type);

 private:
  std::string typeName_;
};

}  // namespace engine
