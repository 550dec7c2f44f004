/*
 * Checks a container that keeps one shared instance for each registered type. Register files an
 * instance under exactly the type given as template argument, and Resolve returns it for that same
 * type or throws an InvalidOperationException that names the type. The fakes serve only as
 * instances to tell apart, so results are compared as pointers.
 */
#include "Runtime/Modules/Core/DependencyContainer/DependencyContainer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Fakes/FakeModules.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Support/Exceptions.h"

namespace {

using brenwick5::VorlenGames::CoreModules::DependencyContainer;
using brenwick5::VorlenGames::Support::InvalidOperationException;
using namespace sdk_test;

// Turns the outcome of a lookup into text. A lookup that returns normally gives "no error", so a
// missing exception shows up as an ordinary mismatch; an exception of another type passes through
// and fails the test.
std::string ResolveError(const std::function<void()>& resolve) {
  try {
    resolve();
  } catch (const InvalidOperationException& error) {
    return error.what();
  }
  return "no error";
}

TEST(DependencyContainer, RegisteringAgainReplacesTheEntry) {
  DependencyContainer container;
  const auto first = std::make_shared<FakePrefs>();
  const auto second = std::make_shared<FakePrefs>();
  container.Register<I::IPrefs>(first);
  container.Register<I::IPrefs>(second);
  EXPECT_EQ(container.Resolve<I::IPrefs>(), second);
}

// Three registrations leave two entries: the second one for IPrefs replaces the instance but keeps
// its place ahead of IPrefsContainer.
TEST(DependencyContainer, KeepsTheOrderOfFirstRegistrations) {
  DependencyContainer container;
  container.Register<I::IPrefs>(std::make_shared<FakePrefs>());
  container.Register<I::IPrefsContainer>(std::make_shared<FakePrefs>());
  container.Register<I::IPrefs>(std::make_shared<FakePrefs>());
  EXPECT_EQ(container.RegisteredTypes(),
            (std::vector<std::type_index>{typeid(I::IPrefs), typeid(I::IPrefsContainer)}));
}

// A null instance still counts as a registration. Resolve returns null for it, whereas a type that
// was never registered throws, so callers must be ready for both.
TEST(DependencyContainer, AnAbsentInstanceResolvesAsAbsentWithoutError) {
  DependencyContainer container;
  container.Register<I::IPrefs>(nullptr);
  EXPECT_EQ(container.Resolve<I::IPrefs>(), nullptr);
}

TEST(DependencyContainer, OneInstanceUnderTwoTypesIsFoundUnderBoth) {
  DependencyContainer container;
  const auto device = std::make_shared<FakeDevice>(I::DeviceType::Unknown, false);
  container.Register<I::IDevice>(device);
  container.Register<I::IDeviceInfoState>(device);
  EXPECT_EQ(container.Resolve<I::IDevice>(), device);
  EXPECT_EQ(container.Resolve<I::IDeviceInfoState>(), device);
}

// Neither a part nor the whole of a registered type's hierarchy answers for it.
TEST(DependencyContainer, LooksUpTheExactRegisteredTypeOnly) {
  // FakeDevice also implements IDeviceInfoState, but it is filed under IDevice alone, and asking
  // for the other interface throws.
  DependencyContainer container;
  container.Register<I::IDevice>(std::make_shared<FakeDevice>(I::DeviceType::Unknown, false));
  container.Register<I::IPrefsContainer>(std::make_shared<FakePrefs>());
  EXPECT_EQ(ResolveError([&] { container.Resolve<I::IDeviceInfoState>(); }),
            "No registration for type brenwick5.VorlenGames.Interfaces.IDeviceInfoState found.");
  EXPECT_EQ(ResolveError([&] { container.Resolve<I::IPrefs>(); }),
            "No registration for type brenwick5.VorlenGames.Interfaces.IPrefs found.");
}

// The message writes the C++ namespaces with dots. The two lookups take types from different
// namespaces, so a fixed prefix would not pass. The container is const, so Resolve must stay
// callable on one.
TEST(DependencyContainer, AMissingTypeIsNamedWithItsNamespace) {
  const DependencyContainer container;
  EXPECT_EQ(ResolveError([&] { container.Resolve<I::IAds>(); }),
            "No registration for type brenwick5.VorlenGames.Interfaces.IAds found.");
  EXPECT_EQ(ResolveError([&] { container.Resolve<C::IEventAggregator>(); }),
            "No registration for type brenwick5.VorlenGames.CoreInterfaces.IEventAggregator found.");
}

}  // namespace
