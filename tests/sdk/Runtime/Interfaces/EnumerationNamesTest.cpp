/*
 * Checks how enumerations turn into text and back. Format must print a member by its name and a
 * value without a name as its number, while EnumText followed by ParseEnum must carry a member
 * from one enumeration to the member of the same name in another. The first part is a table of
 * ready-made strings compared by a single parameterised test; the second converts Android provider
 * choices into the general provider enumerations.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Runtime/CoreInterfaces/EventType.h"
#include "Runtime/CoreInterfaces/LoggerProvider.h"
#include "Runtime/Interfaces/Device/DeviceType.h"
#include "Runtime/Interfaces/Language/LanguageType.h"
#include "Runtime/Interfaces/Platform/PlatformType.h"
#include "Runtime/Interfaces/Providers/AddressablesProvider.h"
#include "Runtime/Interfaces/Providers/AdsProvider.h"
#include "Runtime/Interfaces/Providers/AndroidAdsProvider.h"
#include "Runtime/Interfaces/Providers/AndroidEventsReporterProvider.h"
#include "Runtime/Interfaces/Providers/AndroidPaymentsProvider.h"
#include "Runtime/Interfaces/Providers/EventsReporterProvider.h"
#include "Runtime/Interfaces/Providers/PaymentsProvider.h"
#include "Runtime/Support/Format.h"

namespace {

namespace I = brenwick5::VorlenGames::Interfaces;
namespace C = brenwick5::VorlenGames::CoreInterfaces;
using brenwick5::VorlenGames::Support::EnumText;
using brenwick5::VorlenGames::Support::Format;
using brenwick5::VorlenGames::Support::ParseEnum;

// The formatting is done while the table is being built, so values of different enumeration types
// fit in one list as plain strings and the test body has only to compare them.
struct PrintedCase {
  std::string printed;
  std::string expected;
  // GoogleTest finds this through argument-dependent lookup and shows the expected text in place
  // of the raw bytes of the struct.
  friend void PrintTo(const PrintedCase& c, std::ostream* out) { *out << c.expected; }
};

class PrintedEnumeration : public testing::TestWithParam<PrintedCase> {};

TEST_P(PrintedEnumeration, ReadsAsTheMemberNameInALogLine) {
  EXPECT_EQ(GetParam().printed, GetParam().expected);
}

// Engine is 1 in the addressables and logger providers, where 0 is None.
INSTANTIATE_TEST_SUITE_P(
    Members, PrintedEnumeration,
    testing::Values(PrintedCase{Format("Platform is {0}.", I::PlatformType::Android_Generic),
                                "Platform is Android_Generic."},
                    PrintedCase{Format("{0}", I::PlatformType::Zygomatic), "Zygomatic"},
                    PrintedCase{Format("{0}", I::DeviceType::Mobile_Android), "Mobile_Android"},
                    PrintedCase{Format("{0}", I::LanguageType::French), "French"},
                    PrintedCase{Format("{0}", static_cast<I::AddressablesProvider>(1)), "Engine"},
                    PrintedCase{Format("{0}", static_cast<C::LoggerProvider>(0)), "None"},
                    PrintedCase{Format("{0}", static_cast<C::LoggerProvider>(1)), "Engine"},
                    PrintedCase{Format("{0}", C::EventType::AfterPause), "AfterPause"},
                    PrintedCase{Format("{0}", static_cast<I::PlatformType>(24)), "24"}));

// The bootstrap carries the Android choices into the profile by member name, not by number.
TEST(ProviderConversion, ByMemberNameLandsOnTheSameMemberWithItsOwnNumber) {
  // The text between the two calls is "IronSource"; the number of the Android member plays no part
  // in the result.
  const auto ads = ParseEnum<I::AdsProvider>(EnumText(I::AndroidAdsProvider::IronSource));
  // An assertion that ends the test, because reading an empty optional in the checks below would
  // be undefined behaviour.
  ASSERT_TRUE(ads.has_value());
  EXPECT_EQ(*ads, I::AdsProvider::IronSource);
  EXPECT_EQ(static_cast<int>(*ads), 11);

  // Comparing the optional directly with a member needs no check beforehand: an empty optional is
  // unequal to any value, so a failed parse fails the test.
  EXPECT_EQ(ParseEnum<I::PaymentsProvider>(EnumText(I::AndroidPaymentsProvider::YooMoney)),
            I::PaymentsProvider::YooMoney);
  EXPECT_EQ(ParseEnum<I::EventsReporterProvider>(EnumText(I::AndroidEventsReporterProvider::Firebase)),
            I::EventsReporterProvider::Firebase);
}

}  // namespace
