/*
 * Checks how the argument exceptions build their text: a parameter name is kept for ParamName()
 * and also appended to what() in parentheses, and without one nothing is appended.
 */
#include "Runtime/Support/Exceptions.h"

#include <gtest/gtest.h>

namespace {

using namespace brenwick5::VorlenGames::Support;

TEST(ArgumentNullException, NamesTheParameterAndIsAnArgumentError) {
  const ArgumentNullException thrown("bootstrapFactory");
  const ArgumentException& error = thrown;
  EXPECT_EQ(error.ParamName(), "bootstrapFactory");
  EXPECT_STREQ(error.what(), "Value cannot be null. (Parameter 'bootstrapFactory')");
}

TEST(ArgumentException, WithoutAParameterIsTheMessageAlone) {
  EXPECT_STREQ(ArgumentException("Unknown tag.").what(), "Unknown tag.");
}

}  // namespace
