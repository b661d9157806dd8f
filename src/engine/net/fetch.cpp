/*
 * Starts a web request on construction and lets a routine wait until its reply can be taken.
 */
#include "engine/net/fetch.h"

#include "engine/core/run_state.h"

namespace engine {

Fetch::Fetch(WebRequest request) : transfer_(RunState<Web>().Start(std::move(request))) {}

Routine Fetch::Done() {
  co_await NextFrame();
  co_await Until([this] { return transfer_->Finished(); });
  reply_ = transfer_->TakeReply();
}

}  // namespace engine
