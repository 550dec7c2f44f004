/*
 * Runs network links on a curl multi handle, reads local files whole, and reports both through
 * WebRequest::Finish. Start parses the link and lists a Transfer; a remote one also gets an easy
 * handle, whose callbacks fill the Transfer's Reception. Poll lets curl work, pairs finished
 * transfers with an Outcome and delivers them at the end. Abort, FailAll and the destructor end
 * transfers early, taking an easy handle off the multi handle before cleaning it up. A Transfer
 * holds a plain pointer to its request, so a request must abort before it dies.
 */
#include "WebTransfers.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

#include "WebLink.h"
#include "engine/web/WebRequest.h"

namespace engine {

namespace {

// What the callbacks of one network transfer see and what they found wrong.
struct Reception {
  // Null for local and unsupported links, so a listed transfer with a non-null handle still has
  // one to clean up.
  CURL* easy = nullptr;
  std::string body;
  std::size_t maxBodyBytes = 0;
  bool bodyTooLarge = false;
  bool refusedDowngrade = false;
};

}  // namespace

// Kept behind a unique_ptr because curl holds the addresses of reception and errorText, which must
// not move while the easy handle lives, even when the list grows.
struct WebTransfers::Transfer {
  WebRequest* request = nullptr;
  WebLink link;
  Reception reception;
  char errorText[CURL_ERROR_SIZE] = {};
};

// The defaults describe a success, so code that fills it in has to touch it only on failure or for
// a response code. Local files keep the code 0.
struct WebTransfers::Outcome {
  WebRequestResult result = WebRequestResult::Success;
  long responseCode = 0;
  std::string error;
};

namespace {

CURLM* Multi(void* handle) { return static_cast<CURLM*>(handle); }

void InitialiseCurlOnce() {
  static std::once_flag once;
  // If this throws, call_once does not count it as done, and the next WebTransfers tries again.
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("curl could not start");
  });
}

// Returning less than it was given makes curl end the transfer.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* target) {
  auto& reception = *static_cast<Reception*>(target);
  const std::size_t bytes = size * count;
  // Compares with the room left, as a sum could overflow. The body never grows past the limit, so
  // the subtraction cannot wrap: with a limit of 100 and 90 held, 10 bytes fit and 11 do not.
  if (bytes > reception.maxBodyBytes - reception.body.size()) {
    reception.bodyTooLarge = true;
    return 0;
  }
  reception.body.append(data, bytes);
  return bytes;
}

// Sees every header of every response on the way, so a redirect is judged before curl follows it.
std::size_t CheckHeader(char* data, std::size_t size, std::size_t count, void* target) {
  auto& reception = *static_cast<Reception*>(target);
  const std::size_t bytes = size * count;
  constexpr std::string_view kName = "location:";
  std::string_view line(data, bytes);
  // The header line has no terminating NUL, so its length is checked before strncasecmp reads it.
  if (line.size() < kName.size() || strncasecmp(data, kName.data(), kName.size()) != 0) return bytes;
  long status = 0;
  curl_easy_getinfo(reception.easy, CURLINFO_RESPONSE_CODE, &status);
  // A Location header outside the 3xx range, such as on a 201, does not redirect.
  if (status < 300 || status > 399) return bytes;
  char* current = nullptr;
  // This is the URL of the current hop, not of the first request, so each step in a chain of
  // redirects is judged against the one before it.
  curl_easy_getinfo(reception.easy, CURLINFO_EFFECTIVE_URL, &current);
  line.remove_prefix(kName.size());
  const std::size_t first = line.find_first_not_of(" \t");
  // A header with nothing after its name becomes an empty location, which does not count as a
  // downgrade.
  line = first == std::string_view::npos ? std::string_view() : line.substr(first);
  if (current != nullptr && WebLink::IsDowngrade(current, line)) {
    reception.refusedDowngrade = true;
    return 0;
  }
  return bytes;
}

// The caller owns the returned handle. The handle keeps pointers to reception and errorText, so
// both must stay in place until it is cleaned up.
CURL* NewEasyHandle(const std::string& url, const WebRequestLimits& limits, Reception& reception, char* errorText) {
  CURL* easy = curl_easy_init();
  if (easy == nullptr) throw std::runtime_error("curl could not make a transfer");
  reception.easy = easy;
  reception.maxBodyBytes = limits.maxBodyBytes;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  // A redirect must not reach the local disk or any other protocol, nor leave https for http.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CheckHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &reception);
  // Keeps curl from using signals for its timeouts, which would affect the whole process.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
  // Less than 1 byte per second for stallSeconds ends the transfer. No total time is set, so a
  // slow download that keeps moving may finish.
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, limits.stallSeconds);
  // The body is handed over as it came: a small compressed body must not unpack past the limit
  // and into memory.
  curl_easy_setopt(easy, CURLOPT_HTTP_CONTENT_DECODING, 0L);
  // A declared length over the limit is refused before any of the body comes.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
  // A response may declare no length, so AppendBody also counts what arrives.
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reception);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
  return easy;
}

std::string TooLarge(std::size_t maxBodyBytes) {
  return "The response body is larger than the limit of " + std::to_string(maxBodyBytes) + " bytes.";
}

// The buffer holds the more detailed text but can be empty, in which case the code's general
// description serves.
std::string CurlError(CURLcode code, const char* errorText) {
  return errorText[0] != '\0' ? std::string(errorText) : std::string(curl_easy_strerror(code));
}

}  // namespace

WebTransfers::WebTransfers(WebRequestLimits limits) : limits_(limits) {
  // Has to come before the first use of curl in this class.
  InitialiseCurlOnce();
  multi_ = curl_multi_init();
  if (multi_ == nullptr) throw std::runtime_error("curl could not start");
}

// Tells no request about its end; FailAll does that and has to be called first. Easy handles leave
// the multi handle before it is cleaned up, the order curl asks for.
WebTransfers::~WebTransfers() {
  for (auto& transfer : transfers_) {
    if (transfer->reception.easy != nullptr) {
      curl_multi_remove_handle(Multi(multi_), transfer->reception.easy);
      curl_easy_cleanup(transfer->reception.easy);
    }
  }
  curl_multi_cleanup(Multi(multi_));
}

// Delivers no result itself. Even an unsupported link or a local file waits for the next Poll, so
// the request is still in progress when this returns.
void WebTransfers::Start(WebRequest& request) {
  auto transfer = std::make_unique<Transfer>();
  transfer->request = &request;
  transfer->link = WebLink::Parse(request.url());
  if (transfer->link.kind == WebLink::Kind::Remote) {
    CURL* easy = NewEasyHandle(request.url(), limits_, transfer->reception, transfer->errorText);
    if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
      // A Transfer does not free its easy handle on destruction, so the handle is cleaned up here
      // before the throw.
      curl_easy_cleanup(easy);
      throw std::runtime_error("curl could not take a transfer");
    }
  }
  transfers_.push_back(std::move(transfer));
}

void WebTransfers::Abort(const WebRequest& request) {
  auto it = std::find_if(transfers_.begin(), transfers_.end(),
                         [&](const std::unique_ptr<Transfer>& t) { return t->request == &request; });
  // A request that is not listed, such as one already finished, is ignored.
  if (it == transfers_.end()) return;
  if ((*it)->reception.easy != nullptr) {
    curl_multi_remove_handle(Multi(multi_), (*it)->reception.easy);
    curl_easy_cleanup((*it)->reception.easy);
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
                           [&](const std::unique_ptr<Transfer>& t) { return t->reception.easy == message->easy_handle; });
    if (it == transfers_.end()) continue;
    Outcome outcome;
    // Copied now, because the message is no longer valid once its handle is removed from the multi
    // handle.
    const CURLcode code = message->data.result;
    const Reception& reception = (*it)->reception;
    // The callbacks' flags are read before the curl code, which would only say that a callback
    // stopped the transfer and hide the reason.
    if (reception.bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      outcome.result = WebRequestResult::DataProcessingError;
      outcome.error = TooLarge(limits_.maxBodyBytes);
    } else if (reception.refusedDowngrade) {
      outcome.result = WebRequestResult::ConnectionError;
      outcome.error = "A redirect from https to http was refused.";
    } else if (code != CURLE_OK) {
      outcome.result = WebRequestResult::ConnectionError;
      outcome.error = CurlError(code, (*it)->errorText);
    } else {
      curl_easy_getinfo((*it)->reception.easy, CURLINFO_RESPONSE_CODE, &outcome.responseCode);
      // To curl a 404 is a completed transfer, so the status is checked here and gives a
      // ProtocolError with "HTTP/404". Its body is not decoded.
      if (outcome.responseCode >= 400) {
        outcome.result = WebRequestResult::ProtocolError;
        outcome.error = "HTTP/" + std::to_string(outcome.responseCode);
      }
    }
    curl_multi_remove_handle(Multi(multi_), (*it)->reception.easy);
    curl_easy_cleanup((*it)->reception.easy);
    (*it)->reception.easy = nullptr;
    // The move leaves a null pointer in the list, so the entry is erased before the next search
    // can dereference it.
    finished.emplace_back(std::move(*it), std::move(outcome));
    transfers_.erase(it);
  }
  // Local and unsupported links end in the first Poll after their Start. A local file is read to
  // its end within this call.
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
      ReadLocalFile(transfer.link.file, transfer.reception.body, outcome);
    }
    finished.emplace_back(std::move(*it), std::move(outcome));
    it = transfers_.erase(it);
  }
  // Finish can run a request's Decode. No loop over transfers_ is active by now, so a request
  // started or aborted from there cannot invalidate an iterator in use.
  for (auto& [transfer, outcome] : finished) Finish(std::move(transfer), outcome);
}

void WebTransfers::ReadLocalFile(const std::filesystem::path& file, std::string& body, Outcome& outcome) const {
  std::error_code ec;
  // A missing path or a directory fails this test and falls through to the error at the end. The
  // error_code overloads report such failures without throwing.
  if (std::filesystem::is_regular_file(file, ec)) {
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (!ec && size > limits_.maxBodyBytes) {
      outcome.result = WebRequestResult::DataProcessingError;
      outcome.error = TooLarge(limits_.maxBodyBytes);
      return;
    }
    std::ifstream in(file, std::ios::binary);
    if (in) body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.is_open() && !in.bad()) return;
  }
  outcome.result = WebRequestResult::ConnectionError;
  outcome.error = "Cannot read " + file.string();
}

void WebTransfers::FailAll(const std::string& reason) {
  // Taken out of the member first, so the list is already empty while the requests receive their
  // results.
  std::vector<std::unique_ptr<Transfer>> all = std::move(transfers_);
  transfers_.clear();
  Outcome outcome{WebRequestResult::ConnectionError, 0, reason};
  for (auto& transfer : all) {
    if (transfer->reception.easy != nullptr) {
      curl_multi_remove_handle(Multi(multi_), transfer->reception.easy);
      curl_easy_cleanup(transfer->reception.easy);
      transfer->reception.easy = nullptr;
    }
    Finish(std::move(transfer), outcome);
  }
}

// Taking the transfer by value keeps the body alive while the request decodes a view of it, and
// frees it on return.
void WebTransfers::Finish(std::unique_ptr<Transfer> transfer, const Outcome& outcome) {
  transfer->request->Finish(outcome.result, outcome.responseCode, outcome.error, transfer->reception.body);
}

}  // namespace engine
