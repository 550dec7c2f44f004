/*
 * Checks a delegate whose handler is a template argument and whose target is a reference given to
 * Bind. Calling it must run that member on that object, and two delegates must compare equal only
 * when both handler and target match. Each call leaves a string in a log, which the tests compare
 * with what they expect.
 */
#include "Runtime/Support/Delegate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using brenwick5::VorlenGames::Support::Delegate;

struct Listener {
  void OnFocus(bool focus) { calls.push_back(name + (focus ? ":on" : ":off")); }
  void OnOther(bool) { calls.push_back(name + ":other"); }
  std::string name;
  // A reference, so several listeners can share one log, which must outlive them.
  std::vector<std::string>& calls;
};

// File-wide because a free handler has no target through which to reach a test's own log.
std::vector<std::string> freeCalls;
void FreeHandler(bool) { freeCalls.push_back("free"); }
// Same signature as FreeHandler, so only the function itself can make the two delegates differ.
void OtherFreeHandler(bool) {}

TEST(Delegate, CallsTheBoundMemberOfItsTarget) {
  std::vector<std::string> calls;
  Listener first{"first", calls};
  Delegate<bool>::Bind<&Listener::OnFocus>(first)(true);
  Delegate<bool>::Bind<&Listener::OnOther>(first)(false);
  Delegate<bool>::Bind<&FreeHandler>()(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"first:on", "first:other"}));
  EXPECT_EQ(freeCalls, std::vector<std::string>{"free"});
}

// The identity that lets a list remove the handler that was added.
TEST(Delegate, IsEqualExactlyForTheSameTargetAndMember) {
  std::vector<std::string> calls;
  Listener first{"first", calls};
  Listener second{"second", calls};
  const auto focusOfFirst = Delegate<bool>::Bind<&Listener::OnFocus>(first);
  EXPECT_EQ(focusOfFirst, Delegate<bool>::Bind<&Listener::OnFocus>(first));
  EXPECT_NE(focusOfFirst, Delegate<bool>::Bind<&Listener::OnFocus>(second));
  EXPECT_NE(focusOfFirst, Delegate<bool>::Bind<&Listener::OnOther>(first));
  EXPECT_EQ(Delegate<bool>::Bind<&FreeHandler>(), Delegate<bool>::Bind<&FreeHandler>());
  EXPECT_NE(Delegate<bool>::Bind<&FreeHandler>(), Delegate<bool>::Bind<&OtherFreeHandler>());
}

}  // namespace
