#pragma once

#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "promotion/cache/loader_state.h"
#include "promotion/net/game_info.h"

namespace PromotSystem {

/// A list view's wish for games, pending until the manager can answer it.
struct GetGameInfoRequest {
  /// An empty list marks the end of the pages. With `failed` it does not: the server could not be asked,
  /// `games` is what there is so far, and a new request tries again.
  using Callback = std::function<void(const GameList& games, bool failed)>;

  engine::Ref<engine::Object> item;  ///< the request is dropped with this view
  Callback callback;
  int targetIndex = 0;
  PromotResourceInfoLoaderState state = PromotResourceInfoLoaderState::None;

  bool isDone() const { return state == PromotResourceInfoLoaderState::Success; }
  bool InRequesting() const { return IsUnderWay(state); }
};

using GameInfoRequestPtr = std::shared_ptr<GetGameInfoRequest>;

}  // namespace PromotSystem
