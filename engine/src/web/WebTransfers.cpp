#include "WebTransfers.h"

#include <curl/curl.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "WebLink.h"
#include "engine/web/WebRequest.h"

namespace engine {

struct WebTransfers::Transfer {
  WebRequest* request = nullptr;
  WebLink link;
  CURL* easy = nullptr;
  std::string body;
  char errorText[CURL_ERROR_SIZE] = {};
};

struct WebTransfers::Outcome {
  WebRequestResult result = WebRequestResult::Success;
  long responseCode = 0;
  std::string error;
};

namespace {

CURLM* Multi(void* handle) { return static_cast<CURLM*>(handle); }

void InitialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("curl could not start");
  });
}

std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* body) {
  static_cast<std::string*>(body)->append(data, size * count);
  return size * count;
}

CURL* NewEasyHandle(const std::string& url, const WebRequestTimeouts& timeouts, std::string& body,
                    char* errorText) {
  CURL* easy = curl_easy_init();
  if (easy == nullptr) throw std::runtime_error("curl could not make a transfer");
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  // A redirect must not reach the local disk or any other protocol.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, timeouts.connectSeconds);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, timeouts.stallSeconds);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
  return easy;
}

std::string CurlError(CURLcode code, const char* errorText) {
  return errorText[0] != '\0' ? std::string(errorText) : std::string(curl_easy_strerror(code));
}

}  // namespace

WebTransfers::WebTransfers(WebRequestTimeouts timeouts) : timeouts_(timeouts) {
  InitialiseCurlOnce();
  multi_ = curl_multi_init();
  if (multi_ == nullptr) throw std::runtime_error("curl could not start");
}

WebTransfers::~WebTransfers() {
  for (auto& transfer : transfers_) {
    if (transfer->easy != nullptr) {
      curl_multi_remove_handle(Multi(multi_), transfer->easy);
      curl_easy_cleanup(transfer->easy);
    }
  }
  curl_multi_cleanup(Multi(multi_));
}

void WebTransfers::Start(WebRequest& request) {
  auto transfer = std::make_unique<Transfer>();
  transfer->request = &request;
  transfer->link = WebLink::Parse(request.url());
  if (transfer->link.kind == WebLink::Kind::Remote) {
    transfer->easy = NewEasyHandle(request.url(), timeouts_, transfer->body, transfer->errorText);
    if (curl_multi_add_handle(Multi(multi_), transfer->easy) != CURLM_OK) {
      curl_easy_cleanup(transfer->easy);
      throw std::runtime_error("curl could not take a transfer");
    }
  }
  transfers_.push_back(std::move(transfer));
}

void WebTransfers::Abort(const WebRequest& request) {
  auto it = std::find_if(transfers_.begin(), transfers_.end(),
                         [&](const std::unique_ptr<Transfer>& t) { return t->request == &request; });
  if (it == transfers_.end()) return;
  if ((*it)->easy != nullptr) {
    curl_multi_remove_handle(Multi(multi_), (*it)->easy);
    curl_easy_cleanup((*it)->easy);
  }
  transfers_.erase(it);
}

void WebTransfers::Poll() {
  int running = 0;
  curl_multi_perform(Multi(multi_), &running);

  // The list is settled before any result goes out.
  std::vector<std::pair<std::unique_ptr<Transfer>, Outcome>> finished;
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    auto it = std::find_if(transfers_.begin(), transfers_.end(),
                           [&](const std::unique_ptr<Transfer>& t) { return t->easy == message->easy_handle; });
    if (it == transfers_.end()) continue;
    Outcome outcome;
    const CURLcode code = message->data.result;
    if (code != CURLE_OK) {
      outcome.result = WebRequestResult::ConnectionError;
      outcome.error = CurlError(code, (*it)->errorText);
    } else {
      curl_easy_getinfo((*it)->easy, CURLINFO_RESPONSE_CODE, &outcome.responseCode);
      if (outcome.responseCode >= 400) {
        outcome.result = WebRequestResult::ProtocolError;
        outcome.error = "HTTP/" + std::to_string(outcome.responseCode);
      }
    }
    curl_multi_remove_handle(Multi(multi_), (*it)->easy);
    curl_easy_cleanup((*it)->easy);
    (*it)->easy = nullptr;
    finished.emplace_back(std::move(*it), std::move(outcome));
    transfers_.erase(it);
  }
  for (auto it = transfers_.begin(); it != transfers_.end();) {
    Transfer& transfer = **it;
    if (transfer.link.kind == WebLink::Kind::Remote) {
      ++it;
      continue;
    }
    Outcome outcome;
    if (transfer.link.kind == WebLink::Kind::Unsupported) {
      outcome.result = WebRequestResult::ConnectionError;
      outcome.error = "Unsupported link";
    } else {
      std::error_code ec;
      std::ifstream in;
      if (std::filesystem::is_regular_file(transfer.link.file, ec)) in.open(transfer.link.file, std::ios::binary);
      if (in) transfer.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      if (!in.is_open() || in.bad()) {
        outcome.result = WebRequestResult::ConnectionError;
        outcome.error = "Cannot read " + transfer.link.file.string();
      }
    }
    finished.emplace_back(std::move(*it), std::move(outcome));
    it = transfers_.erase(it);
  }
  for (auto& [transfer, outcome] : finished) Finish(std::move(transfer), outcome);
}

void WebTransfers::FailAll(const std::string& reason) {
  std::vector<std::unique_ptr<Transfer>> all = std::move(transfers_);
  transfers_.clear();
  Outcome outcome{WebRequestResult::ConnectionError, 0, reason};
  for (auto& transfer : all) {
    if (transfer->easy != nullptr) {
      curl_multi_remove_handle(Multi(multi_), transfer->easy);
      curl_easy_cleanup(transfer->easy);
      transfer->easy = nullptr;
    }
    Finish(std::move(transfer), outcome);
  }
}

void WebTransfers::Finish(std::unique_ptr<Transfer> transfer, const Outcome& outcome) {
  transfer->request->Finish(outcome.result, outcome.responseCode, outcome.error, transfer->body);
}

}  // namespace engine
