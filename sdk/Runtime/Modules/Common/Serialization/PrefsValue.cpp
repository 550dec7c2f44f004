/*
 * Compares two prefs values by the alternative they hold and then by content, taking floats and
 * doubles aside because plain == would call NaN unequal to itself.
 */
#include "Runtime/Modules/Common/Serialization/PrefsValue.h"

#include <cmath>

namespace brenwick5::VorlenGames::CommonModules {
namespace {

template <typename F>
bool SameNumber(F left, F right) {
  return left == right || (std::isnan(left) && std::isnan(right));
}

}  // namespace

bool SameKindAndValue(const PrefsValue& left, const PrefsValue& right) {
  // Past this check both sides hold the same alternative, so the std::get calls below cannot
  // throw.
  if (left.index() != right.index()) return false;
  if (const auto* number = std::get_if<float>(&left)) return SameNumber(*number, std::get<float>(right));
  if (const auto* number = std::get_if<double>(&left)) return SameNumber(*number, std::get<double>(right));
  return left == right;
}

}  // namespace brenwick5::VorlenGames::CommonModules
