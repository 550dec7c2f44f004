// Addressables are absent: each request logs an error and fails at once.
#include "Runtime/Modules/Decoy/Remote/DecoyRemoteAddressables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Common/TestSupport/LogRecords.h"
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"

namespace {

namespace C = brenwick5::VorlenGames::CoreInterfaces;
using brenwick5::VorlenGames::DecoyModules::DecoyRemoteAddressables;

class DecoyRemoteAddressablesTest : public testing::Test {
 protected:
  // A failed ASSERT leaves only this helper, not the calling test, but that is enough to keep the
  // lines below from indexing an empty vector.
  void ExpectOneNotAvailableError() {
    ASSERT_EQ(log.records.size(), 1u);
    EXPECT_EQ(log.Lines()[0], "DecoyRemoteAddressables: Addressables are not available.");
    EXPECT_EQ(log.records[0].eventType, C::EventType::Error);
  }

  std::shared_ptr<C::IEventAggregator> aggregator =
      std::make_shared<brenwick5::VorlenGames::CoreModules::EventAggregator>();
  // Both this recorder and the module under test take `aggregator`, so they must stay declared
  // after it.
  sdk_modules_test::LogRecords log{aggregator};
  DecoyRemoteAddressables addressables{aggregator};
};

TEST_F(DecoyRemoteAddressablesTest, AResolveFailsAtOnce) {
  int errors = 0;
  bool succeeded = false;
  // The success callback comes first, the error callback second. Counting errors instead of
  // setting a flag shows that the failure is reported exactly once, before the call returns.
  addressables.ResolveAddressable<std::string>(
      "Audio/theme", [&](std::shared_ptr<std::string>) { succeeded = true; }, [&] { ++errors; });
  ExpectOneNotAvailableError();
  EXPECT_EQ(errors, 1);
  EXPECT_FALSE(succeeded);
}

TEST_F(DecoyRemoteAddressablesTest, AResolveWithoutErrorCallbackOnlyLogs) {
  // Null callbacks must be tolerated: the error record is still written and nothing is called.
  addressables.ResolveAddressable<std::string>("Audio/theme", nullptr, nullptr);
  ExpectOneNotAvailableError();
}

TEST_F(DecoyRemoteAddressablesTest, AReleaseLogs) {
  addressables.ReleaseAddressable("Audio/theme");
  ExpectOneNotAvailableError();
}

}  // namespace
