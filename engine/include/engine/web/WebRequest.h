#pragma once
// A GET of one link, run by the current world's WebRequestSystem without holding up the frame:
//
//   auto request = AssetBundleWebRequest::Get(link);
//   co_await request->SendWebRequest();
//   if (request->result() == WebRequestResult::Success) Use(request->assetBundle());
//   request->Dispose();
//
// Links: http and https (redirects stay on those two), `file:` links (file:///path, or with
// the host "localhost") and plain absolute paths, both read from the local disk. Anything else
// ends as a ConnectionError. The result arrives at the start of a later frame, never inside
// SendWebRequest. Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "engine/web/WebRequestOperation.h"
#include "engine/web/WebRequestResult.h"

namespace engine {

class WebRequestSystem;

class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  virtual ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  const std::string& url() const { return url_; }

  // Starts the transfer, once per request; throws std::logic_error when the current world has no
  // WebRequestSystem or the request was sent before.
  std::shared_ptr<WebRequestOperation> SendWebRequest();
  // InProgress until the transfer has ended, also before it is sent.
  WebRequestResult result() const { return result_; }
  bool isDone() const { return result_ != WebRequestResult::InProgress; }
  // The server's status, 0 where there was none (local files, no connection).
  long responseCode() const { return responseCode_; }
  // Why the request failed; empty on success.
  const std::string& error() const { return error_; }

  // Stops a transfer still running, which then ends as a ConnectionError, so nothing waits on it
  // for ever. Whatever content was decoded stays with the request. Idempotent.
  void Dispose();

 protected:
  explicit WebRequest(std::string url);

  // Turns the downloaded body into the request's content, on the main thread. Throws
  // ContentDecodeError when the body is not what was asked for.
  virtual void Decode(std::string_view body) = 0;

 private:
  friend class WebRequestSystem;
  friend class WebTransfers;
  // Called by the system when the transfer ends; the body is decoded only for a success.
  void Finish(WebRequestResult transferResult, long responseCode, std::string error, std::string_view body);

  std::string url_;
  WebRequestSystem* system_ = nullptr;
  bool sent_ = false;
  WebRequestResult result_ = WebRequestResult::InProgress;
  long responseCode_ = 0;
  std::string error_;
};

}  // namespace engine
