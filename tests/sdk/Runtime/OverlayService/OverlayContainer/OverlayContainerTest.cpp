/*
 * Checks the container that holds one overlay module per type and a separate stack of the modules
 * to be drawn. Probe modules write their calls into one shared list, so a test reads the order of
 * calls across modules from it. Localising and measuring go through the registered modules,
 * drawing goes through the stack, and the two can hold different objects after a replacement.
 */
#include "Runtime/OverlayService/OverlayContainer/OverlayContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Runtime/Support/Exceptions.h"

namespace container_test {

using namespace brenwick5::VorlenGames::OverlayService;
using brenwick5::VorlenGames::Interfaces::LanguageType;
using brenwick5::VorlenGames::Support::InvalidOperationException;

// Writes "<name> <operation>" for every call it gets.
class Probe : public OverlayModule {
 public:
  // The list is held by reference and shared between probes; that is what makes the order between
  // modules visible.
  Probe(std::vector<std::string>& calls, std::string name) : calls(calls), name(std::move(name)) {}
  void Localize(LanguageType) override { calls.push_back(name + " Localize"); }
  void Recalculate(const ResponsiveValues&) override { calls.push_back(name + " Recalculate"); }
  void Draw() override { calls.push_back(name + " Draw"); }

 private:
  std::vector<std::string>& calls;
  std::string name;
};

// The number serves only to make distinct types with the same behaviour, since the container tells
// modules apart by type.
template <int N>
class ProbeOf final : public Probe {
 public:
  using Probe::Probe;
};
using First = ProbeOf<1>;
using Second = ProbeOf<2>;
using Third = ProbeOf<3>;

// An overload found by argument-dependent lookup, because the probe type inside type_identity
// brings in this namespace. It gives one name for all numbers, the name the error text below
// expects.
template <int N>
constexpr std::string_view FullTypeNameOf(std::type_identity<ProbeOf<N>>) {
  return "container_test.Probe";
}

class OverlayContainerTest : public testing::Test {
 protected:
  template <typename T>
  std::shared_ptr<T> Make(std::string name) {
    return std::make_shared<T>(calls, std::move(name));
  }

  OverlayContainer container;
  std::vector<std::string> calls;
};

// Second is registered before First, so an order that followed the types' numbers would fail.
TEST_F(OverlayContainerTest, LocalisesAndMeasuresInTheOrderOfRegistration) {
  container.Register(Make<Second>("second"));
  container.Register(Make<First>("first"));

  container.LocalizeModules(LanguageType::English);
  container.RecalculateModules(ResponsiveValues::FromScreen(1080, 1920));

  EXPECT_EQ(calls, (std::vector<std::string>{"second Localize", "first Localize", "second Recalculate",
                                             "first Recalculate"}));
}

// Pushed as first, third, second and drawn in reverse. Later drawing covers earlier drawing, so
// the first push ends on top.
TEST_F(OverlayContainerTest, DrawsTheModulePushedFirstLastSoItLiesOnTop) {
  container.Register(Make<First>("first"));
  container.Register(Make<Second>("second"));
  container.Register(Make<Third>("third"));
  container.StackModule<First>();
  container.StackModule<Third>();
  container.StackModule<Second>();

  container.DrawStack();

  EXPECT_EQ(calls, (std::vector<std::string>{"second Draw", "third Draw", "first Draw"}));
}

// The new module takes the old one's position: it is still localised before "second" instead of
// moving to the end.
TEST_F(OverlayContainerTest, ASecondRegistrationReplacesTheFirstInItsPlace) {
  container.Register(Make<First>("old"));
  container.Register(Make<Second>("second"));
  container.StackModule<First>();
  const std::shared_ptr<First> replacement = Make<First>("new");
  container.Register(replacement);

  // Addresses are compared, as Resolve has to hand out the registered object itself.
  EXPECT_EQ(&container.Resolve<First>(), replacement.get());
  container.LocalizeModules(LanguageType::English);
  container.DrawStack();
  // The stack keeps what was pushed, so the replaced module lives on there.
  EXPECT_EQ(calls, (std::vector<std::string>{"new Localize", "second Localize", "old Draw"}));
}

TEST_F(OverlayContainerTest, ClearStackDrawsNothingMore) {
  container.Register(Make<First>("first"));
  container.StackModule<First>();

  container.ClearStack();
  container.DrawStack();

  EXPECT_TRUE(calls.empty());
}

TEST_F(OverlayContainerTest, AnUnregisteredTypeIsAnInvalidOperation) {
  container.Register(Make<First>("first"));

  // The unary plus turns each captureless lambda into a plain function pointer. Two lambdas have
  // different types and could not share this list otherwise.
  for (const auto& use : {+[](OverlayContainer& c) { c.Resolve<Second>(); },
                          +[](OverlayContainer& c) { c.StackModule<Second>(); }}) {
    try {
      use(container);
      // Reached only if nothing was thrown. It does not end the test, so the other use is still
      // tried.
      ADD_FAILURE() << "no error";
    } catch (const InvalidOperationException& error) {
      EXPECT_STREQ(error.what(), "No registration for type container_test.Probe found.");
    }
  }
  // A failed StackModule must leave the stack as it was, with no empty entry that drawing would
  // run into.
  container.DrawStack();
  EXPECT_TRUE(calls.empty()) << "nothing was stacked";
}

}  // namespace container_test
