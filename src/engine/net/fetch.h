#pragma once

#include <memory>

#include "engine/core/routine.h"
#include "engine/net/web.h"

namespace engine {

/// A web request as a routine's local, so that stopping the routine abandons it.
///
///     engine::Fetch picture({.url = address});
///     co_await picture.Done();
///     if (picture.Reply().error.empty()) Show(picture.Reply().body);
class Fetch {
 public:
  explicit Fetch(WebRequest request);

  /// Ends in a later frame, however quickly the request does.
  Routine Done();
  const WebReply& Reply() const { return reply_; }

 private:
  std::unique_ptr<Transfer> transfer_;
  WebReply reply_;
};

}  // namespace engine
