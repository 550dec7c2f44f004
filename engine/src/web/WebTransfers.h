#pragma once
// The transfers behind a WebRequestSystem: network links on one curl multi handle, which is
// only ever asked to do what it can without waiting, and local files read whole.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/web/WebRequestSystem.h"

namespace engine {

class WebRequest;

class WebTransfers {
 public:
  explicit WebTransfers(WebRequestLimits limits);
  ~WebTransfers();
  WebTransfers(const WebTransfers&) = delete;
  WebTransfers& operator=(const WebTransfers&) = delete;

  void Start(WebRequest& request);
  // Forgets the request's transfer without a result.
  void Abort(const WebRequest& request);
  // Moves every transfer on and gives the finished ones their results.
  void Poll();
  // Ends every transfer still running as a ConnectionError with this reason.
  void FailAll(const std::string& reason);
  std::size_t count() const { return transfers_.size(); }

 private:
  struct Transfer;
  struct Outcome;
  void Finish(std::unique_ptr<Transfer> transfer, const Outcome& outcome);
  // The whole file into `body`, or the failure into `outcome`.
  void ReadLocalFile(const std::filesystem::path& file, std::string& body, Outcome& outcome) const;

  WebRequestLimits limits_;
  void* multi_;  // CURLM, kept out of the header
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
