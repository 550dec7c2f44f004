/*
 * Pins how a product derives its whole and float prices from either text or a float, and how it
 * joins price and currency into display text. Two tables drive the parameterized tests, one for
 * each price source, while plain tests hold the failures that a table of expected prices cannot
 * express. The last tests cover sums with an added amount and the copy made under another tag.
 */
#include "Runtime/Modules/Common/Payments/ProductData.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "Runtime/Support/Exceptions.h"

namespace {

using brenwick5::VorlenGames::CommonModules::ProductData;
namespace Support = brenwick5::VorlenGames::Support;

// Both expected prices come from one text. They can differ: 2147483647 has no exact float, so its
// float price is the nearest one, 2147483648.
struct TextPrice {
  std::string text;
  int priceInteger;
  float priceSingle;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type. The quotes keep empty and padded texts visible in a failure.
void PrintTo(const TextPrice& price, std::ostream* out) { *out << '"' << price.text << '"'; }

class ProductFromTextPrice : public testing::TestWithParam<TextPrice> {};

TEST_P(ProductFromTextPrice, ReadsTheWholeNumberAndTheFloat) {
  const ProductData product("editorProduct", GetParam().text, "VRL");
  EXPECT_EQ(product.Tag(), "editorProduct");
  EXPECT_EQ(product.PriceInteger(), GetParam().priceInteger);
  EXPECT_EQ(product.PriceSingle(), GetParam().priceSingle);
  EXPECT_EQ(product.Currency(), "VRL");
}

INSTANTIATE_TEST_SUITE_P(Texts, ProductFromTextPrice,
                         testing::Values(TextPrice{"1000", 1000, 1000.0f}, TextPrice{"", 0, 0.0f},
                                         TextPrice{"  42 ", 42, 42.0f}, TextPrice{"-7", -7, -7.0f},
                                         TextPrice{"+7", 7, 7.0f},
                                         TextPrice{"2147483647", 2147483647, 2147483648.0f}));

// Blanks around digits are accepted, as "  42 " shows, but a blank between digits is not. A lone
// blank is a format error even though empty text means 0.
TEST(ProductFromTextPrice, RejectsAnythingButAWholeNumber) {
  EXPECT_THROW(ProductData("t", std::string_view("1.5"), "c"), Support::FormatException);
  EXPECT_THROW(ProductData("t", std::string_view("ten"), "c"), Support::FormatException);
  EXPECT_THROW(ProductData("t", std::string_view("1 000"), "c"), Support::FormatException);
  EXPECT_THROW(ProductData("t", std::string_view(" "), "c"), Support::FormatException);
  // One above the 32-bit maximum is still a well-formed number, so the failure is an overflow and
  // not a format error.
  EXPECT_THROW(ProductData("t", std::string_view("2147483648"), "c"), Support::OverflowException);
}

struct FloatPrice {
  float price;
  int priceInteger;
};

void PrintTo(const FloatPrice& price, std::ostream* out) { *out << price.price; }

class ProductFromFloatPrice : public testing::TestWithParam<FloatPrice> {};

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. The float price keeps
// its fraction, so 99.99 stays beside a whole price of 100.
TEST_P(ProductFromFloatPrice, RoundsTheWholePriceHalfToEven) {
  const ProductData product("t", GetParam().price, "c");
  EXPECT_EQ(product.PriceInteger(), GetParam().priceInteger);
  EXPECT_EQ(product.PriceSingle(), GetParam().price);
}

INSTANTIATE_TEST_SUITE_P(Prices, ProductFromFloatPrice,
                         testing::Values(FloatPrice{2.5f, 2}, FloatPrice{3.5f, 4}, FloatPrice{-2.5f, -2},
                                         FloatPrice{1.75f, 2}, FloatPrice{0.49f, 0}, FloatPrice{99.99f, 100}));

TEST(ProductFromFloatPrice, FailsForNaNAndBeyondThirtyTwoBits) {
  EXPECT_THROW(ProductData("t", std::numeric_limits<float>::quiet_NaN(), "c"), Support::OverflowException);
  EXPECT_THROW(ProductData("t", 3e9f, "c"), Support::OverflowException);
  EXPECT_THROW(ProductData("t", std::numeric_limits<float>::infinity(), "c"), Support::OverflowException);
}

TEST(ProductData, FullPricesAreTheNumberABlankAndTheCurrency) {
  const ProductData product("editorProduct", std::string_view("1000"), "VRL");
  EXPECT_EQ(product.GetFullPriceInteger(0), "1000 VRL");
  EXPECT_EQ(product.GetFullPriceInteger(5), "1005 VRL");
  EXPECT_EQ(product.GetFullPriceSingle(0.5f), "1000.5 VRL");
  // The blank is written even when the currency is empty, which leaves "0 " with a trailing blank.
  EXPECT_EQ(ProductData("t", std::string_view(""), "").GetFullPriceInteger(0), "0 ");
}

// 2147483647 + 1 must come out as -2147483648, neither failing nor widening to 64 bits.
TEST(ProductData, TheWholeNumberSumWrapsAsThirtyTwoBitArithmetic) {
  const ProductData product("t", std::numeric_limits<int>::max(), "c");
  EXPECT_EQ(product.GetFullPriceInteger(1), "-2147483648 c");
}

// The copy is rebuilt from the rounded whole price: 1.75 becomes 2, and the copy's float price is
// then 2.0. The source keeps its own tag.
TEST(ProductData, ACopyWithAnotherTagTakesTheWholePriceAsItsFloatPrice) {
  const ProductData product("old", 1.75f, "c");
  const auto copy = product.WithTag("new");
  EXPECT_EQ(copy->Tag(), "new");
  EXPECT_EQ(copy->PriceInteger(), 2);
  EXPECT_EQ(copy->PriceSingle(), 2.0f);
  EXPECT_EQ(copy->Currency(), "c");
  EXPECT_EQ(product.Tag(), "old");
}

}  // namespace
