/*
 * Turns a run-time type into a short readable name by demangling it and then cutting off the
 * namespaces.
 */
#include "Runtime/Support/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace brenwick5::VorlenGames::Support {
namespace {

std::string Demangled(const char* mangled) {
  int status = 0;
  // The demangler allocates its result with malloc, hence free as the deleter.
  const std::unique_ptr<char, decltype(&std::free)> text(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}

// The part after the last "::" outside template arguments.
std::string WithoutQualifiers(const std::string& name) {
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (c == '<') ++depth;
    if (c == '>') --depth;
    // For "a::B<c::D>" the first "::" sets start to 3 and the one inside the brackets is skipped,
    // giving "B<c::D>".
    if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') start = i + 2;
  }
  return name.substr(start);
}

}  // namespace

std::string ShortTypeName(const std::type_info& type) { return WithoutQualifiers(Demangled(type.name())); }

}  // namespace brenwick5::VorlenGames::Support
