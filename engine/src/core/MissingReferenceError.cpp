/*
 * Builds and throws the error for a reference whose object is gone, with the type's name in its
 * message. Throw asks the global registry for the name first and falls back to the demangled C++
 * name without its scopes.
 */
#include "engine/core/MissingReferenceError.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>

#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

// Engine types the data never names (GameObject, Transform) print without their namespace.
std::string UnqualifiedName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, so the pointer must release it with free, not
  // delete.
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                        &std::free);
  std::string name = status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
  // Cuts after the last scope only: "engine::Transform" becomes "Transform".
  if (const auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
  return name;
}

}  // namespace

MissingReferenceError::MissingReferenceError(std::string typeName)
    : std::runtime_error("The " + typeName + " this reference names is missing: it was destroyed or never set."),
      typeName_(std::move(typeName)) {}

void MissingReferenceError::Throw(const std::type_info& type) {
  const TypeInfo* registered = TypeRegistry::Global().Find(std::type_index(type));
  throw MissingReferenceError(registered != nullptr ? registered->name() : UnqualifiedName(type));
}

}  // namespace engine
