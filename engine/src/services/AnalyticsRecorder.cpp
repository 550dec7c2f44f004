/*
 * Writes analytics events to a file in the data folder, one JSON object per line, and notes them
 * in the debug log. Initialize must come first, because DesignEvent drops whatever is sent before
 * it. Both go through Append, which opens the file when it is first needed.
 */
#include "engine/services/AnalyticsRecorder.h"

#include <chrono>
#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/console/Debug.h"

namespace engine {

AnalyticsRecorder::AnalyticsRecorder(std::filesystem::path dataFolder, UtcClock clock)
    : file_(std::move(dataFolder) / kFileName), clock_(std::move(clock)) {}

std::string AnalyticsRecorder::UtcNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  // The text takes 20 characters plus the terminator for a four-digit year, so it fits.
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

void AnalyticsRecorder::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  Debug::Log("Analytics: initialised.");
  Append("initialize", {});
}

void AnalyticsRecorder::DesignEvent(std::string_view eventId) {
  if (!initialized_) {
    Debug::LogWarning("Analytics: design event '" + std::string(eventId) + "' sent before initialisation is dropped.");
    return;
  }
  if (eventId.empty()) {
    Debug::LogWarning("Analytics: a design event without an id is dropped.");
    return;
  }
  Debug::Log("Analytics: design event " + std::string(eventId) + ".");
  Append("design", eventId);
}

// Invalid UTF-8 in an id is replaced during the dump, which would otherwise throw.
void AnalyticsRecorder::Append(const std::string& event, std::string_view id) {
  nlohmann::json line = {{"time", clock_()}, {"event", event}};
  if (!id.empty()) line["id"] = std::string(id);
  // Append mode keeps the lines of earlier runs. If opening fails, the next event tries again.
  if (!out_.is_open()) out_.open(file_, std::ios::app);
  // Flushed per line, so the lines written survive a crash.
  if (out_.is_open()) out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
  // The flag limits the error to one per recorder, however many events follow.
  if (!out_.good() && !failureReported_) {
    failureReported_ = true;
    Debug::LogError("Analytics: cannot write " + file_.string() + "; events are only logged.");
  }
}

}  // namespace engine
