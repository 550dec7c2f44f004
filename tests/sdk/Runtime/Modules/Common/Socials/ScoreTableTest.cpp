/*
 * Parses JSON score tables and checks row order, defaults, index bounds and which texts are
 * refused.
 */
#include "Runtime/Modules/Common/Socials/ScoreTable.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Runtime/Support/Exceptions.h"

namespace {

using brenwick5::VorlenGames::CommonModules::ScoreTable;
using brenwick5::VorlenGames::Interfaces::PlayerScore;

TEST(ScoreTable, ReadsTheHostsRowsInOrder) {
  const auto table = ScoreTable::FromJson(
      R"([{"name":"Ann","position":1,"score":30,"pictureURL":"https://p/1"},{"position":2,"score":12,"extra":true}])");
  ASSERT_EQ(table->Count(), 2);
  EXPECT_EQ((*table)[0], PlayerScore("Ann", 1, 30, "https://p/1"));
  // Missing text members become empty strings, and the unknown member "extra" is ignored.
  EXPECT_EQ((*table)[1], PlayerScore("", 2, 12, ""));
}

TEST(ScoreTable, AnEmptyArrayAndNullHaveNoRows) {
  EXPECT_EQ(ScoreTable::FromJson("[]")->Count(), 0);
  EXPECT_EQ(ScoreTable::FromJson("null")->Count(), 0);
}

TEST(ScoreTable, RowsOutsideTheTableAreOutOfRange) {
  const auto table = ScoreTable::FromJson(R"([{"name":"Ann"}])");
  EXPECT_THROW((*table)[1], brenwick5::VorlenGames::Support::ArgumentOutOfRangeException);
  // A negative index gets the same exception as one past the end.
  EXPECT_THROW((*table)[-1], brenwick5::VorlenGames::Support::ArgumentOutOfRangeException);
}

class MalformedScoreTable : public testing::TestWithParam<std::string> {};

TEST_P(MalformedScoreTable, IsRefused) { EXPECT_ANY_THROW(ScoreTable::FromJson(GetParam())); }

// Empty text is refused, unlike "null". Numbers are not converted: "12" as text and 1.5 both fail
// as scores, and 4294967296 is 2^32, too large for a 32-bit int.
INSTANTIATE_TEST_SUITE_P(Texts, MalformedScoreTable,
                         testing::Values("", "[", R"({"name":"Ann"})", "[1]", R"([{"score":"12"}])",
                                         R"([{"score":1.5}])", R"([{"position":4294967296}])", R"([{"name":3}])"));

}  // namespace
