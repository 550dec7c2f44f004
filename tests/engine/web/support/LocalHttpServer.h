#pragma once
// An HTTP server for tests on 127.0.0.1 at a free port, in a thread of its own. It answers GET
// requests from a table of paths (anything else is a 404) and stops when destroyed.

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace web_test {

class LocalHttpServer {
 public:
  LocalHttpServer();
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  // `headers` are extra lines ("Content-Encoding: gzip"), without line ends.
  void Serve(const std::string& path, int status, std::string body, std::vector<std::string> headers = {});
  // Answers with `bytes` bytes of filler, sent as fast as the client takes them; the length is
  // declared up front or, without it, the body ends when the connection closes.
  void ServeFiller(const std::string& path, std::size_t bytes, bool declareLength);
  // Body bytes of the latest answer that the socket took, so far.
  std::size_t bodyBytesSent() const { return bodyBytesSent_; }
  // Requests for the path are read and never answered; the connection stays open until the
  // client gives up. Other requests wait meanwhile: one connection is served at a time.
  void Hold(const std::string& path);
  // "http://127.0.0.1:<port><path>"
  std::string Link(std::string_view path) const;
  // A link to a port where nothing listens, so connecting is refused.
  static std::string RefusedLink(std::string_view path);

 private:
  struct Reply {
    int status = 200;
    std::string body;
    std::vector<std::string> headers;
    bool hold = false;
    std::size_t fillerBytes = 0;
    bool declareLength = true;
  };
  void Run();
  void Answer(int connection);
  void SendFiller(int connection, std::size_t bytes);

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<std::size_t> bodyBytesSent_{0};
  std::mutex mutex_;
  std::map<std::string, Reply> answers_;
  std::thread thread_;
};

}  // namespace web_test
