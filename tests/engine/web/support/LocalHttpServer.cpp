/*
 * Answers HTTP requests on a loopback port from one background thread. The constructor opens the
 * listening socket and starts Run, which accepts a connection, lets Answer handle it and closes it
 * before taking the next. Tests fill answers_ from their own thread while the server thread reads
 * it, so mutex_ guards the table; stopping_ and bodyBytesSent_ are atomics. Waits for a client are
 * cut into short polls so that the destructor, which sets stopping_ and joins, is not held up by a
 * silent one.
 */
#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace web_test {
namespace {

constexpr int kPollMilliseconds = 20;
constexpr std::size_t kMaxRequestBytes = 16 * 1024;

// A socket bound to 127.0.0.1 at a port the system picks; returns the port.
int BindLoopback(int socketFd) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  if (bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    throw std::runtime_error("cannot bind a loopback socket");
  }
  socklen_t length = sizeof address;
  getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length);
  return ntohs(address.sin_port);
}

// poll also reports a closed or failed connection, so true can mean that the next recv returns 0
// or an error.
bool WaitReadable(int fd) {
  pollfd entry{fd, POLLIN, 0};
  return poll(&entry, 1, kPollMilliseconds) > 0;
}

// send may take only part of the text, hence the loop. MSG_NOSIGNAL turns a client that has left
// into a failed send instead of a SIGPIPE that would end the test process.
void SendAll(int fd, const std::string& text) {
  std::size_t sent = 0;
  while (sent < text.size()) {
    const ssize_t n = send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  if (listener_ < 0) throw std::runtime_error("cannot open a socket");
  port_ = BindLoopback(listener_);
  if (listen(listener_, 16) != 0) throw std::runtime_error("cannot listen");
  // Started last, because Run needs listener_ to be listening already.
  thread_ = std::thread([this] { Run(); });
}

LocalHttpServer::~LocalHttpServer() {
  stopping_ = true;
  // Joined before the close, so that the thread never polls a closed descriptor.
  thread_.join();
  close(listener_);
}

void LocalHttpServer::Serve(const std::string& path, int status, std::string body, std::vector<std::string> headers) {
  std::lock_guard lock(mutex_);
  // Assigning a fresh Reply drops whatever an earlier Serve, ServeFiller or Hold left for this
  // path.
  Reply& reply = answers_[path] = Reply{};
  reply.status = status;
  reply.body = std::move(body);
  reply.headers = std::move(headers);
}

void LocalHttpServer::ServeFiller(const std::string& path, std::size_t bytes, bool declareLength) {
  std::lock_guard lock(mutex_);
  Reply& reply = answers_[path] = Reply{};
  reply.fillerBytes = bytes;
  reply.declareLength = declareLength;
}

void LocalHttpServer::Hold(const std::string& path) {
  std::lock_guard lock(mutex_);
  answers_[path] = Reply{};
  answers_[path].hold = true;
}

std::string LocalHttpServer::Link(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::string LocalHttpServer::RefusedLink(std::string_view path) {
  // Bound but never listening: the port stays taken, so nothing else can appear on it.
  static const int port = [] {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    return BindLoopback(fd);
  }();
  return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
}

void LocalHttpServer::Run() {
  while (!stopping_) {
    if (!WaitReadable(listener_)) continue;
    const int connection = accept(listener_, nullptr, nullptr);
    if (connection < 0) continue;
    Answer(connection);
    close(connection);
  }
}

void LocalHttpServer::Answer(int connection) {
  std::string request;
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < kMaxRequestBytes) {
    if (stopping_) return;
    if (!WaitReadable(connection)) continue;
    char buffer[1024];
    const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
    if (n <= 0) return;
    request.append(buffer, static_cast<std::size_t>(n));
  }
  // "GET /path HTTP/1.1"
  const std::size_t start = request.find(' ') + 1;
  // For "GET /sounds HTTP/1.1" start is 4 and the next space is at 11, so the path is the 7
  // characters "/sounds".
  const std::string path = request.substr(start, request.find(' ', start) - start);
  Reply answer;
  answer.status = 404;
  answer.body = "not here";
  {
    std::lock_guard lock(mutex_);
    // Copied under the lock and sent without it, so a slow client does not block a test that adds
    // paths.
    if (auto it = answers_.find(path); it != answers_.end()) answer = it->second;
  }
  if (answer.hold) {
    // Until the client closes its end (recv reads 0) or the server stops.
    char buffer[256];
    while (!stopping_) {
      if (WaitReadable(connection) && recv(connection, buffer, sizeof buffer, 0) <= 0) return;
    }
    return;
  }
  bodyBytesSent_ = 0;
  const std::size_t length = answer.fillerBytes > 0 ? answer.fillerBytes : answer.body.size();
  std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " Test\r\n";
  // Without this line the body ends where Run closes the connection.
  if (answer.declareLength) head += "Content-Length: " + std::to_string(length) + "\r\n";
  for (const std::string& header : answer.headers) head += header + "\r\n";
  head += "Connection: close\r\n\r\n";
  if (answer.fillerBytes == 0) {
    SendAll(connection, head + answer.body);
    return;
  }
  SendAll(connection, head);
  SendFiller(connection, answer.fillerBytes);
}

// Polls and sends without blocking, so that a client that stops reading cannot keep the thread
// from seeing stopping_. std::min trims the last piece: with 1048577 bytes to send and 1048576
// gone, it is one byte.
void LocalHttpServer::SendFiller(int connection, std::size_t bytes) {
  const std::string chunk(64 * 1024, 'x');
  std::size_t sent = 0;
  while (sent < bytes && !stopping_) {
    pollfd entry{connection, POLLOUT, 0};
    if (poll(&entry, 1, kPollMilliseconds) <= 0) continue;
    const ssize_t n = send(connection, chunk.data(), std::min(chunk.size(), bytes - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) continue;
    if (n <= 0) return;  // the client has gone
    sent += static_cast<std::size_t>(n);
    bodyBytesSent_ = sent;
  }
}

}  // namespace web_test
