/*
 * Turns a local date-time into colon-separated signature text by splitting it into a calendar date
 * and a time of day and printing both with fixed widths.
 */
#include "Runtime/Modules/Common/Prefs/SignatureExtensions.h"

#include <chrono>
#include <cstdio>

namespace brenwick5::VorlenGames::CommonModules {

std::string SignatureExtensions::ToSignature(Support::LocalDateTime dateTime) {
  using namespace std::chrono;
  // Flooring to whole days leaves a remainder from zero up to just under 24 hours, even for dates
  // before 1970.
  const local_days day = floor<days>(dateTime);
  const year_month_day date{day};
  const hh_mm_ss clock{floor<milliseconds>(dateTime - day)};
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02u:%02u:%02d:%02d:%02d:%03d", static_cast<int>(date.year()) % 100,
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()), static_cast<int>(clock.subseconds().count()));
  return text;
}

}  // namespace brenwick5::VorlenGames::CommonModules
