#pragma once
// An HTTP server for tests on 127.0.0.1 at a free port, in a thread of its own. It answers GET
// requests from a table of paths (anything else is a 404) and stops when destroyed.

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace web_test {

class LocalHttpServer {
 public:
  LocalHttpServer();
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  void Serve(const std::string& path, int status, std::string body);
  // Requests for the path are read and never answered; the connection stays open until the
  // client gives up. Other requests wait meanwhile: one connection is served at a time.
  void Hold(const std::string& path);
  // "http://127.0.0.1:<port><path>"
  std::string Link(std::string_view path) const;
  // A link to a port where nothing listens, so connecting is refused.
  static std::string RefusedLink(std::string_view path);

 private:
  struct Reply {
    int status;
    std::string body;
    bool hold = false;
  };
  void Run();
  void Answer(int connection);

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::map<std::string, Reply> answers_;
  std::thread thread_;
};

}  // namespace web_test
