#pragma once
// The local analytics service: each event becomes one JSON line appended to analytics.jsonl in
// the user's data folder, {"time": "2024-05-01T12:00:00Z", "event": "design", "id": "test_event"},
// and one console line. A file that cannot be written is reported once; the console lines go on.

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "engine/services/IAnalytics.h"

namespace engine {

class AnalyticsRecorder final : public IAnalytics {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";
  // The current UTC time in ISO 8601 form; replaceable so tests get fixed lines.
  using UtcClock = std::function<std::string()>;

  explicit AnalyticsRecorder(std::filesystem::path dataFolder, UtcClock clock = UtcNow);

  void Initialize() override;
  void DesignEvent(std::string_view eventId) override;

  const std::filesystem::path& file() const { return file_; }
  static std::string UtcNow();

 private:
  void Append(const std::string& event, std::string_view id);

  std::filesystem::path file_;
  UtcClock clock_;
  std::ofstream out_;
  bool initialized_ = false;
  bool failureReported_ = false;
};

}  // namespace engine
