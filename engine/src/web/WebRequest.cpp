/*
 * Carries one request from sending to its result. SendWebRequest hands it to the current world's
 * system, and Finish later stores the outcome and decodes a successful body. system_ is set only
 * while a transfer is under way, which is how the destructor and Dispose know whether to abort.
 */
#include "engine/web/WebRequest.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/web/ContentDecodeError.h"
#include "engine/web/WebRequestSystem.h"

namespace engine {

WebRequest::WebRequest(std::string url) : url_(std::move(url)) {}

WebRequest::~WebRequest() {
  if (system_ != nullptr) system_->Abort(*this);
}

std::shared_ptr<WebRequestOperation> WebRequest::SendWebRequest() {
  if (sent_) throw std::logic_error("A web request is sent only once.");
  WebRequestSystem* system = WebRequestSystem::Find();
  if (system == nullptr) throw std::logic_error("The current world has no WebRequestSystem.");
  // Start can throw, so the fields are set after it and a failed send may be tried again.
  system->Start(*this);
  system_ = system;
  sent_ = true;
  return std::make_shared<WebRequestOperation>(shared_from_this());
}

void WebRequest::Dispose() {
  if (system_ == nullptr) return;
  system_->Abort(*this);
  Finish(WebRequestResult::ConnectionError, 0, "Aborted", {});
}

void WebRequest::Finish(WebRequestResult transferResult, long responseCode, std::string error,
                        std::string_view body) {
  system_ = nullptr;
  responseCode_ = responseCode;
  error_ = std::move(error);
  if (transferResult == WebRequestResult::Success) {
    try {
      Decode(body);
    } catch (const std::exception& failure) {
      // A body that arrived but cannot be decoded turns the success into an error, with the
      // exception's text.
      transferResult = WebRequestResult::DataProcessingError;
      error_ = failure.what();
    }
  }
  result_ = transferResult;
}

}  // namespace engine
