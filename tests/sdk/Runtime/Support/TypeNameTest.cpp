/*
 * Checks the two names of a type: the full one is declared by hand in an overload beside the type,
 * and the short one is derived from run-time type information.
 */
#include "Runtime/Support/TypeName.h"

#include <gtest/gtest.h>

namespace type_name_test::inner {

class Base {
 public:
  // Makes Base polymorphic, so typeid on a Base reference yields the class of the actual object.
  virtual ~Base() = default;
};
class Derived final : public Base {};
struct Outer {
  struct Nested {};
};
template <typename T>
struct Holder {};

// Taking std::type_identity<Base> keeps this to Base alone: Derived converts to Base, but their
// type_identity wrappers do not convert.
constexpr std::string_view FullTypeNameOf(std::type_identity<Base>) { return "type_name_test.inner.Base"; }

}  // namespace type_name_test::inner

namespace {

using brenwick5::VorlenGames::Support::FullTypeName;
using brenwick5::VorlenGames::Support::HasFullTypeName;
using brenwick5::VorlenGames::Support::ShortTypeName;
using namespace type_name_test::inner;

TEST(TypeName, FullNameIsTheOneDeclaredBesideTheType) {
  EXPECT_EQ(FullTypeName<Base>(), "type_name_test.inner.Base");
  static_assert(HasFullTypeName<Base>);
  static_assert(!HasFullTypeName<Derived>, "a subclass does not inherit its base's name");
}

TEST(TypeName, ShortNameIsTheRunTimeClassWithoutNamespaces) {
  const Derived derived;
  const Base& asBase = derived;
  EXPECT_EQ(ShortTypeName(typeid(asBase)), "Derived");
  EXPECT_EQ(ShortTypeName(typeid(Outer::Nested)), "Nested");
  // Only the outer qualification is dropped; the template argument keeps its namespaces.
  EXPECT_EQ(ShortTypeName(typeid(Holder<Outer>)), "Holder<type_name_test::inner::Outer>");
}

}  // namespace
