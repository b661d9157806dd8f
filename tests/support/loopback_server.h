#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace test {

struct HttpRequest {
  std::string method;
  std::string path;
  std::map<std::string, std::string> query;
  std::string body;
};

struct HttpReply {
  std::string body;
  int status = 200;
  std::string location{};  // for a redirect
};

/// A real HTTPS server on a free loopback port, with a certificate made for this run.
class LoopbackServer {
 public:
  /// Runs on the server's threads, several at a time.
  using Handler = std::function<HttpReply(const HttpRequest&)>;

  explicit LoopbackServer(Handler handler);
  ~LoopbackServer();

  /// "127.0.0.1:PORT"
  std::string Host() const;
  std::string Url(const std::string& path) const { return "https://" + Host() + path; }
  /// The certificate to trust, as a PEM file.
  std::string CaFile() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace test
