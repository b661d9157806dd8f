#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace engine {

/// One HTTP request. Only http and https addresses are fetched, redirects included.
struct WebRequest {
  std::string url;
  std::optional<std::string> json{};  ///< sent raw as a POST; without it the request is a GET
  std::string caFile{};               ///< authorities to trust in place of the system's
  std::size_t maxBytes = 2 << 20;     ///< a longer reply is an error
  float timeoutSeconds = 30;          ///< real time, for the whole exchange
};

/// How a request ended.
struct WebReply {
  std::string error;  ///< empty on success; holds the number of a status of 400 or more
  std::string body;   ///< kept with an error status too
};

/// A request under way. Destroying it abandons the request.
class Transfer {
 public:
  virtual ~Transfer() = default;

  virtual bool Finished() const = 0;
  /// Call once, after `Finished`.
  virtual WebReply TakeReply() = 0;
};

/// The way out to the network. Reached by `RunState<Web>()`; no call blocks.
class Web {
 public:
  /// The real network. Certificates are always checked.
  static std::unique_ptr<Web> CreateDefault();
  virtual ~Web() = default;

  virtual std::unique_ptr<Transfer> Start(WebRequest request) = 0;
};

}  // namespace engine
