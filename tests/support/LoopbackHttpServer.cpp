/*
 * Answers HTTP requests on a background thread so a test can check what a client asked for. The
 * constructor opens the socket and starts Serve, which takes one connection at a time, records its
 * target, then replies and closes, or keeps the connection open while holding. The mutex covers
 * the reply settings and the recorded targets, which the test and the thread share. QueryValue and
 * QueryKeys take recorded targets apart.
 */
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

namespace test {

LoopbackHttpServer::LoopbackHttpServer() {
  listen_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port; getsockname reads the chosen one back for Url.
  addr.sin_port = 0;
  bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  listen(listen_, 16);
  // Started last, since Serve uses listen_ from its first step.
  thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  stop_ = true;
  // Joined before anything is closed: the thread uses held_ and listen_ without a lock.
  thread_.join();
  for (int fd : held_)
    close(fd);
  close(listen_);
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackHttpServer::Respond(int status, std::string body) {
  std::lock_guard<std::mutex> lock(mutex_);
  status_ = status;
  body_ = std::move(body);
}

std::vector<std::string> LoopbackHttpServer::Targets() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return targets_;
}

size_t LoopbackHttpServer::Count() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return targets_.size();
}

void LoopbackHttpServer::Serve() {
  while (!stop_) {
    pollfd p{listen_, POLLIN, 0};
    // A wait of at most 20 ms, so an idle thread soon sees stop_.
    if (poll(&p, 1, 20) <= 0) continue;
    int fd = accept(listen_, nullptr, nullptr);
    if (fd < 0) continue;
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
      pollfd r{fd, POLLIN, 0};
      // A client silent for two seconds ends the read; what has arrived so far is still handled.
      if (poll(&r, 1, 2000) <= 0) break;
      ssize_t n = recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      request.append(buffer, static_cast<size_t>(n));
    }
    // "GET <target> HTTP/1.1"
    const size_t start = request.find(' ');
    const size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
    std::string status;
    std::string body;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // For "GET /log?p0=1 HTTP/1.1" start is 3 and end is 13, which leaves "/log?p0=1". It is
      // recorded before the reply, so a client that has its answer is already counted.
      if (end != std::string::npos) targets_.push_back(request.substr(start + 1, end - start - 1));
      status = std::to_string(status_);
      body = body_;
    }
    if (hold_) {
      held_.push_back(fd);
      continue;
    }
    const std::string response = "HTTP/1.1 " + status +
                                 " Status\r\nContent-Length: " + std::to_string(body.size()) +
                                 "\r\nConnection: close\r\n\r\n" + body;
    // MSG_NOSIGNAL keeps a client that has hung up from raising SIGPIPE in the test process.
    send(fd, response.data(), response.size(), MSG_NOSIGNAL);
    close(fd);
  }
}

namespace {
std::string Decode(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size()) {
      out += static_cast<char>(std::strtol(text.substr(i + 1, 2).c_str(), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Splits without decoding: "/log?p0=a&p1" gives (p0, a) and (p1, "").
std::vector<std::pair<std::string, std::string>> Pairs(const std::string& target) {
  std::vector<std::pair<std::string, std::string>> pairs;
  const size_t q = target.find('?');
  if (q == std::string::npos) return pairs;
  size_t at = q + 1;
  while (at <= target.size()) {
    size_t amp = target.find('&', at);
    if (amp == std::string::npos) amp = target.size();
    const std::string item = target.substr(at, amp - at);
    const size_t eq = item.find('=');
    pairs.emplace_back(item.substr(0, eq), eq == std::string::npos ? "" : item.substr(eq + 1));
    at = amp + 1;
  }
  return pairs;
}
}  // namespace

std::string QueryValue(const std::string& target, const std::string& key) {
  for (const auto& [k, v] : Pairs(target))
    if (k == key) return Decode(v);
  return "";
}

std::vector<std::string> QueryKeys(const std::string& target) {
  std::vector<std::string> keys;
  for (const auto& pair : Pairs(target))
    keys.push_back(pair.first);
  return keys;
}

}  // namespace test
