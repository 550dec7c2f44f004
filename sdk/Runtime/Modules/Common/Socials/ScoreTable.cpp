/*
 * Reads the host's JSON into a list of rows and serves them by index. FromJson checks the outer
 * shape and hands each element to RowOf, which takes the fields through TextField and NumberField.
 * A failure at any level throws before the table exists, so one bad row rejects the whole answer.
 */
#include "Runtime/Modules/Common/Socials/ScoreTable.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "Runtime/Support/Exceptions.h"

namespace brenwick5::VorlenGames::CommonModules {
namespace {

using Json = nlohmann::json;

std::string TextField(const Json& row, const char* key) {
  const auto field = row.find(key);
  // Absent and null both read as empty text; a value of another kind throws with the key in the
  // message.
  if (field == row.end() || field->is_null()) return {};
  if (!field->is_string()) throw std::invalid_argument(std::string("\"") + key + "\" is not text.");
  return field->get<std::string>();
}

int NumberField(const Json& row, const char* key) {
  const auto field = row.find(key);
  if (field == row.end() || field->is_null()) return 0;
  // Must come before the signed test, because is_number_integer is also true for unsigned numbers:
  // 18446744073709551615 read as a signed 64-bit number would become -1 and pass the range check.
  if (field->is_number_unsigned()) {
    const auto number = field->get<std::uint64_t>();
    if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(number);
  } else if (field->is_number_integer()) {
    const auto number = field->get<std::int64_t>();
    if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
      return static_cast<int>(number);
    }
  }
  // Reached by whole numbers out of range, such as 2147483648, and by every other kind, including
  // a fraction written as 5.0.
  throw std::invalid_argument(std::string("\"") + key + "\" is not a 32-bit whole number.");
}

Interfaces::PlayerScore RowOf(const Json& row) {
  if (!row.is_object()) throw std::invalid_argument("A score-table row is a JSON object.");
  return Interfaces::PlayerScore(TextField(row, "name"), NumberField(row, "position"), NumberField(row, "score"),
                                 TextField(row, "pictureURL"));
}

}  // namespace

ScoreTable::ScoreTable(std::vector<Interfaces::PlayerScore> scores) : scores(std::move(scores)) {}

std::shared_ptr<ScoreTable> ScoreTable::FromJson(std::string_view json) {
  const Json document = Json::parse(json);
  std::vector<Interfaces::PlayerScore> rows;
  // For null the rows stay empty, so the caller still gets a table, with Count 0.
  if (!document.is_null()) {
    if (!document.is_array()) throw std::invalid_argument("A score table is a JSON array.");
    rows.reserve(document.size());
    for (const Json& row : document) rows.push_back(RowOf(row));
  }
  return std::make_shared<ScoreTable>(std::move(rows));
}

Interfaces::PlayerScore ScoreTable::operator[](int index) const {
  if (index < 0 || index >= Count()) throw Support::ArgumentOutOfRangeException("index");
  return scores[static_cast<std::size_t>(index)];
}

}  // namespace brenwick5::VorlenGames::CommonModules
